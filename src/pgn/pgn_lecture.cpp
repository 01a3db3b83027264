// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn/pgn_lecture.h"

#include <algorithm>
#include <optional>

#include "pgn/pgn_lexique.h"

namespace pionvert {

bool numero_de_coup(const std::string& symbole) {
  return std::all_of(symbole.begin(), symbole.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<ErreurPgn> faute_parmi_les_coups(const LexemePgn& lexeme) {
  switch (lexeme.sorte) {
    case SortePgn::inconnu: return ErreurPgn{lexeme.ligne, lexeme.texte};
    case SortePgn::crochet_ouvrant:
    case SortePgn::crochet_fermant:
    case SortePgn::chaine: return ErreurPgn{lexeme.ligne, "« " + lexeme.texte + " » inattendu parmi les coups"};
    default: return std::nullopt;
  }
}

namespace {

// Takes the rest of "e.p." after its "e", when it follows.
bool sauter_en_passant(LexiquePgn& lexique) {
  if (lexique.regarder().sorte != SortePgn::point) return false;
  lexique.suivant();
  if (lexique.regarder().sorte == SortePgn::symbole && lexique.regarder().texte == "p") lexique.suivant();
  if (lexique.regarder().sorte == SortePgn::point) lexique.suivant();
  return true;
}

// Passes over one game, keeping nothing: its end is its termination marker, or the tag section
// of the next game. False when no game is left.
bool sauter_partie(LexiquePgn& lexique) {
  bool commencee = false, dans_etiquette = false, coups_vus = false;
  int profondeur = 0;
  for (;;) {
    const LexemePgn& prochain = lexique.regarder();
    if (prochain.sorte == SortePgn::fin) return commencee;
    if (prochain.sorte == SortePgn::crochet_ouvrant && profondeur == 0 && coups_vus) return true;
    const LexemePgn lexeme = lexique.suivant();
    commencee = true;
    switch (lexeme.sorte) {
      case SortePgn::crochet_ouvrant: dans_etiquette = true; break;
      case SortePgn::crochet_fermant: dans_etiquette = false; break;
      case SortePgn::parenthese_ouvrante:
        ++profondeur;
        coups_vus = true;
        break;
      case SortePgn::parenthese_fermante: profondeur = std::max(0, profondeur - 1); break;
      case SortePgn::resultat:
        if (!dans_etiquette && profondeur == 0) return true;
        break;
      case SortePgn::symbole: coups_vus = coups_vus || !dans_etiquette; break;
      default: break;
    }
  }
}

ErreurPgn erreur(const LexemePgn& lexeme, const std::string& message) { return {lexeme.ligne, message}; }

std::variant<EtiquettePgn, ErreurPgn> lire_etiquette(LexiquePgn& lexique) {
  lexique.suivant();  // [
  EtiquettePgn etiquette;
  const LexemePgn nom = lexique.suivant();
  etiquette.ligne = nom.ligne;
  if (nom.sorte != SortePgn::symbole) return erreur(nom, "un nom d'étiquette est attendu après « [ »");
  etiquette.nom = nom.texte;
  const LexemePgn valeur = lexique.suivant();
  if (valeur.sorte == SortePgn::inconnu) return erreur(valeur, valeur.texte);
  if (valeur.sorte != SortePgn::chaine)
    return erreur(valeur, "la valeur de l'étiquette " + nom.texte + " doit être entre guillemets");
  etiquette.valeur = valeur.texte;
  const LexemePgn fermant = lexique.suivant();
  if (fermant.sorte != SortePgn::crochet_fermant)
    return erreur(fermant, "« ] » est attendu après la valeur de l'étiquette " + nom.texte);
  return etiquette;
}

}  // namespace

std::optional<ErreurPgn> lire_etiquettes(LexiquePgn& lexique, std::vector<EtiquettePgn>& etiquettes) {
  std::size_t octets = 0;
  while (lexique.regarder().sorte == SortePgn::crochet_ouvrant) {
    auto lue = lire_etiquette(lexique);
    if (auto* faute = std::get_if<ErreurPgn>(&lue)) return *faute;
    EtiquettePgn& etiquette = std::get<EtiquettePgn>(lue);
    if (etiquettes.size() == ETIQUETTES_MAX)
      return ErreurPgn{etiquette.ligne,
                       "la partie a plus de " + std::to_string(ETIQUETTES_MAX) + " étiquettes, bien plus qu'une vraie"};
    octets += etiquette.nom.size() + etiquette.valeur.size();
    if (octets > OCTETS_ETIQUETTES_MAX)
      return ErreurPgn{etiquette.ligne, "les étiquettes de la partie passent " + std::to_string(OCTETS_ETIQUETTES_MAX) +
                                            " octets, bien plus que celles d'une vraie"};
    etiquettes.push_back(std::move(etiquette));
  }
  return std::nullopt;
}

namespace {

std::variant<PartiePgn, ErreurPgn> lire_partie(LexiquePgn& lexique, std::size_t max_coups) {
  PartiePgn partie;
  if (auto faute = lire_etiquettes(lexique, partie.etiquettes)) return *faute;
  int profondeur = 0;
  int ouverture = 0;  // the line of the outermost open variation
  for (;;) {
    const LexemePgn& prochain = lexique.regarder();
    if (prochain.sorte == SortePgn::fin || (prochain.sorte == SortePgn::crochet_ouvrant && profondeur == 0)) break;
    const LexemePgn lexeme = lexique.suivant();
    if (auto faute = faute_parmi_les_coups(lexeme)) return *faute;
    switch (lexeme.sorte) {
      case SortePgn::parenthese_ouvrante:
        if (profondeur++ == 0) ouverture = lexeme.ligne;
        break;
      case SortePgn::parenthese_fermante:
        if (profondeur == 0) return erreur(lexeme, "« ) » ferme une variante qui n'a pas été ouverte");
        --profondeur;
        break;
      case SortePgn::resultat:
        if (profondeur == 0) {
          partie.resultat = lexeme.texte;
          return partie;
        }
        break;
      case SortePgn::symbole:
        if (profondeur > 0 || numero_de_coup(lexeme.texte)) break;
        if (lexeme.texte == "e" && sauter_en_passant(lexique)) break;
        if (partie.coups.size() >= max_coups)
          return erreur(lexeme, "la partie dépasse " + std::to_string(max_coups) +
                                    " demi-coups, le plus qu'un fichier de partie puisse contenir");
        partie.coups.push_back({lexeme.texte, lexeme.ligne});
        break;
      default: break;  // move number periods, NAGs, "!" and "?"
    }
  }
  if (profondeur > 0) return ErreurPgn{ouverture, "la variante ouverte par « ( » n'est jamais fermée"};
  return partie;
}

std::string compte_parties(int nombre) {
  if (nombre == 0) return "le fichier ne contient aucune partie";
  if (nombre == 1) return "le fichier ne contient qu'une partie";
  return "le fichier ne contient que " + std::to_string(nombre) + " parties";
}

}  // namespace

std::variant<PartiePgn, ErreurPgn> lire_partie_pgn(std::istream& flux, int numero, std::size_t max_coups) {
  LexiquePgn lexique(flux);
  for (int precedentes = 0; precedentes + 1 < numero; ++precedentes) {
    if (!sauter_partie(lexique)) return ErreurPgn{0, compte_parties(precedentes)};
  }
  // The notebook's reader reads the games before numero its own way: only the first is copied.
  if (numero == 1) lexique.copier();
  if (lexique.regarder().sorte == SortePgn::fin) return ErreurPgn{0, compte_parties(numero - 1)};
  auto lue = lire_partie(lexique, max_coups);
  if (auto* partie = std::get_if<PartiePgn>(&lue)) partie->lexemes = lexique.copie();
  return lue;
}

}  // namespace pionvert
