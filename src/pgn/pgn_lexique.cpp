// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn/pgn_lexique.h"

#include <cstdio>
#include <string_view>

namespace pionvert {

namespace {

constexpr int FIN = std::char_traits<char>::eof();

// No tag value or move comes near this; a longer one is not kept, whatever the file's size.
constexpr std::size_t LONGUEUR_MAX = 4096;

// c added to texte while it stays within LONGUEUR_MAX; false once it would pass.
bool ajouter(std::string& texte, int c) {
  if (texte.size() >= LONGUEUR_MAX) return false;
  texte += static_cast<char>(c);
  return true;
}

std::string trop_long(const char* quoi) {
  return std::string(quoi) + " de plus de " + std::to_string(LONGUEUR_MAX) + " octets";
}

bool est_blanc(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool est_alnum(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool est_chiffre(int c) { return c >= '0' && c <= '9'; }
bool est_annotation(int c) { return c == '!' || c == '?'; }
bool continue_symbole(int c) {
  return est_alnum(c) || c == '_' || c == '+' || c == '#' || c == '=' || c == ':' || c == '-' || c == '/';
}

std::string nom_caractere(int c) {
  if (c >= 0x21 && c < 0x7F) return "« " + std::string(1, static_cast<char>(c)) + " »";
  char hexa[8];
  std::snprintf(hexa, sizeof hexa, "0x%02X", static_cast<unsigned>(c) & 0xFFu);
  return std::string("l'octet ") + hexa;
}

}  // namespace

LexiquePgn::LexiquePgn(std::istream& flux, bool garder_commentaires)
    : tampon_(flux.rdbuf()), garder_commentaires_(garder_commentaires) {
  static constexpr unsigned char marque[] = {0xEF, 0xBB, 0xBF};
  for (const unsigned char octet : marque) {
    if (voir() != octet) return;
    lire();
  }
}

LexiquePgn::LexiquePgn(std::vector<LexemePgn> copie) : rejoues_(std::move(copie)) {}

void LexiquePgn::copier() {
  copie_.emplace();
  copie_->reserve(1024);  // a game of a few hundred half-moves without growing
}

void LexiquePgn::garder_copie(const LexemePgn& lexeme) {
  octets_copie_ += sizeof lexeme + lexeme.texte.size();
  if (octets_copie_ > COPIE_MAX) {
    copie_.reset();
    return;
  }
  copie_->push_back(lexeme);
}

int LexiquePgn::voir() { return tampon_ == nullptr ? FIN : tampon_->sgetc(); }

int LexiquePgn::lire() {
  const int c = tampon_ == nullptr ? FIN : tampon_->sbumpc();
  if (c == FIN) return c;
  debut_de_ligne_ = c == '\n';
  if (c == '\n') ++ligne_;
  return c;
}

bool LexiquePgn::sauter_blancs_et_commentaires(LexemePgn& faute) {
  for (int c = voir(); c != FIN; c = voir()) {
    if (est_blanc(c)) {
      lire();
    } else if (c == ';' || (c == '%' && debut_de_ligne_)) {
      while (voir() != FIN && voir() != '\n') lire();
    } else if (c == '{' && !garder_commentaires_) {
      // Skipped, but copied as the reader keeping them gives it; left open, it is the fault.
      bool ferme = false;
      LexemePgn commentaire = lire_commentaire(ferme);
      if (!ferme) {
        faute = std::move(commentaire);
        return false;
      }
      if (copie_) garder_copie(commentaire);
    } else {
      break;
    }
  }
  return true;
}

LexemePgn& LexiquePgn::lire_suite(LexemePgn& lexeme, bool (*en_fait_partie)(int), SortePgn sorte, const char* quoi) {
  bool entier = true;
  while (en_fait_partie(voir())) entier = ajouter(lexeme.texte, lire()) && entier;
  lexeme.sorte = entier ? sorte : SortePgn::inconnu;
  if (!entier) lexeme.texte = trop_long(quoi);
  return lexeme;
}

LexemePgn LexiquePgn::lire_commentaire(bool& ferme) {
  LexemePgn lexeme;
  lexeme.ligne = ligne_;
  lire();  // {
  int c;
  bool entier = true;
  while ((c = lire()) != FIN && c != '}') entier = ajouter(lexeme.texte, c) && entier;
  lexeme.sorte = c == FIN || !entier ? SortePgn::inconnu : SortePgn::commentaire;
  ferme = c != FIN;
  if (c == FIN) lexeme.texte = "le commentaire ouvert par « { » n'est jamais fermé";
  if (c != FIN && !entier) lexeme.texte = trop_long("un commentaire");
  return lexeme;
}

LexemePgn LexiquePgn::lire_lexeme() {
  if (tampon_ == nullptr)
    return prochain_rejoue_ < rejoues_.size() ? std::move(rejoues_[prochain_rejoue_++]) : LexemePgn{};
  LexemePgn lexeme;
  if (!sauter_blancs_et_commentaires(lexeme)) return lexeme;
  lexeme.ligne = ligne_;
  const int c = voir();
  if (c == FIN) return lexeme;
  if (c == '{') {
    bool ferme = false;
    return lire_commentaire(ferme);
  }
  switch (c) {
    case '[': lexeme.sorte = SortePgn::crochet_ouvrant; break;
    case ']': lexeme.sorte = SortePgn::crochet_fermant; break;
    case '(': lexeme.sorte = SortePgn::parenthese_ouvrante; break;
    case ')': lexeme.sorte = SortePgn::parenthese_fermante; break;
    case '.': lexeme.sorte = SortePgn::point; break;
    case '*': lexeme.sorte = SortePgn::resultat; break;
    default: break;
  }
  if (lexeme.sorte != SortePgn::fin) {
    lexeme.texte = static_cast<char>(lire());
    return lexeme;
  }
  if (c == '"') {
    lire();
    int d;
    bool entiere = true;
    while ((d = lire()) != FIN && d != '"') {
      if (d == '\\' && (voir() == '"' || voir() == '\\')) d = lire();
      entiere = ajouter(lexeme.texte, d) && entiere;
    }
    lexeme.sorte = d == FIN || !entiere ? SortePgn::inconnu : SortePgn::chaine;
    if (d == FIN) lexeme.texte = "la chaîne ouverte par « \" » n'est jamais fermée";
    if (d != FIN && !entiere) lexeme.texte = trop_long("une chaîne");
    return lexeme;
  }
  if (c == '$') {
    lexeme.texte = static_cast<char>(lire());
    return lire_suite(lexeme, est_chiffre, SortePgn::nag, "un NAG");
  }
  if (c == '!' || c == '?') return lire_suite(lexeme, est_annotation, SortePgn::annotation, "une annotation");
  if (est_alnum(c) || c == '-') {
    if (lire_suite(lexeme, continue_symbole, SortePgn::symbole, "un mot").sorte == SortePgn::inconnu) return lexeme;
    // As views, which compare sizes first: a string's == with a literal compares its bytes.
    const std::string_view mot = lexeme.texte;
    const bool fin_de_partie = mot == "1-0" || mot == "0-1" || mot == "1/2-1/2";
    lexeme.sorte = fin_de_partie ? SortePgn::resultat : SortePgn::symbole;
    return lexeme;
  }
  lire();
  lexeme.sorte = SortePgn::inconnu;
  lexeme.texte = "caractère inattendu : " + nom_caractere(c);
  return lexeme;
}

LexemePgn LexiquePgn::produire() {
  LexemePgn lexeme = lire_lexeme();
  if (copie_) garder_copie(lexeme);
  return lexeme;
}

LexemePgn LexiquePgn::suivant() {
  // One object returned, so that the token is moved once out of en_attente_ and not again.
  LexemePgn lexeme = en_attente_ ? std::move(*en_attente_) : produire();
  en_attente_.reset();
  return lexeme;
}

const LexemePgn& LexiquePgn::regarder() {
  if (!en_attente_) en_attente_ = produire();
  return *en_attente_;
}

}  // namespace pionvert
