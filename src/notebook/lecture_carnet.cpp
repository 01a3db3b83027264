// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/lecture_carnet.h"

#include <optional>

#include "pgn/pgn_lexique.h"

namespace pionvert {

namespace {

ErreurPgn erreur(const LexemePgn& lexeme, const std::string& message) { return {lexeme.ligne, message}; }

// The number of "$n", at most three digits taken (no NAG passes 255).
int nag_lu(const std::string& texte) {
  int nag = 0;
  for (std::size_t i = 1; i < texte.size() && i <= 3; ++i) nag = nag * 10 + (texte[i] - '0');
  return texte.size() > 4 ? -1 : nag;
}

// Bounds a stream of any length cannot pass: each needs a move or a comment per step, and the
// notebook's own are far within them.
constexpr std::size_t PROFONDEUR_MAX = 1000;               // variations inside variations
constexpr std::size_t COMMENTAIRE_MAX = 4096;              // one move's comments together
constexpr std::size_t COMMENTAIRES_MAX = 8 * 1024 * 1024;  // all of them

// Where a line of moves stands: the node after its last move, and the one before it, from which
// a variation of that move starts (nullptr before the line's first move).
struct Ligne {
  Noeud* courant = nullptr;
  Noeud* avant = nullptr;
};

class LecteurPartie {
 public:
  LecteurPartie(LexiquePgn& lexique, EntreeCarnet& entree, std::size_t& noeuds, const CoupsConnus* connus)
      : lexique_(lexique), entree_(entree), noeuds_(noeuds), connus_(connus) {
    lignes_.push_back({&entree.arbre.racine(), nullptr});
    if (connus_ != nullptr) chemin_connu_.push_back(&entree.arbre.racine());
  }

  std::optional<ErreurPgn> lire() {
    for (;;) {
      const LexemePgn& prochain = lexique_.regarder();
      if (prochain.sorte == SortePgn::fin || (prochain.sorte == SortePgn::crochet_ouvrant && lignes_.size() == 1))
        break;
      const LexemePgn lexeme = lexique_.suivant();
      if (auto faute = lire_lexeme(lexeme)) return faute;
      if (fini_) return std::nullopt;
    }
    if (lignes_.size() > 1) return ErreurPgn{ouverture_, "la variante ouverte par « ( » n'est jamais fermée"};
    return std::nullopt;
  }

 private:
  std::optional<ErreurPgn> lire_lexeme(const LexemePgn& lexeme) {
    Ligne& ligne = lignes_.back();
    if (auto faute = faute_parmi_les_coups(lexeme)) return faute;
    switch (lexeme.sorte) {
      case SortePgn::parenthese_ouvrante:
        if (ligne.avant == nullptr) return erreur(lexeme, "« ( » ouvre une variante avant tout coup");
        if (lignes_.size() == 1) ouverture_ = lexeme.ligne;
        if (lignes_.size() > PROFONDEUR_MAX)
          return erreur(lexeme, "plus de " + std::to_string(PROFONDEUR_MAX) + " variantes les unes dans les autres");
        lignes_.push_back({ligne.avant, nullptr});
        return std::nullopt;
      case SortePgn::parenthese_fermante:
        if (lignes_.size() == 1) return erreur(lexeme, "« ) » ferme une variante qui n'a pas été ouverte");
        lignes_.pop_back();
        return std::nullopt;
      case SortePgn::resultat:
        if (lignes_.size() == 1) {
          entree_.resultat = lexeme.texte;
          fini_ = true;
        }
        return std::nullopt;
      case SortePgn::commentaire: return commenter_ici(ligne, lexeme);
      case SortePgn::nag: annoter(ligne, nag_lu(lexeme.texte)); return std::nullopt;
      case SortePgn::annotation: annoter(ligne, nag_du_glyphe(lexeme.texte).value_or(-1)); return std::nullopt;
      case SortePgn::symbole:
        if (numero_de_coup(lexeme.texte)) return std::nullopt;
        return jouer(ligne, lexeme);
      default: return std::nullopt;  // move number periods
    }
  }

  std::optional<ErreurPgn> jouer(Ligne& ligne, const LexemePgn& lexeme) {
    if (noeuds_ >= NOEUDS_MAX)
      return erreur(lexeme,
                    "le fichier passe " + std::to_string(NOEUDS_MAX) + " coups, le plus qu'un carnet puisse tenir");
    const std::size_t avant = entree_.arbre.taille();
    auto ajoute = ajouter(*ligne.courant, lexeme.texte);
    if (auto* faute = std::get_if<std::string>(&ajoute)) return erreur(lexeme, *faute);  // it names the move
    noeuds_ += entree_.arbre.taille() - avant;
    ligne.avant = ligne.courant;
    ligne.courant = std::get<Noeud*>(ajoute);
    if (!en_attente_.empty()) {
      commenter(*ligne.courant, en_attente_);
      en_attente_.clear();
    }
    return std::nullopt;
  }

  // The move texte played from noeud: a node of the known game's when noeud is on its path and
  // texte names its next half-move, without playing it again.
  std::variant<Noeud*, std::string> ajouter(Noeud& noeud, const std::string& texte) {
    const auto k = static_cast<std::size_t>(noeud.demi_coup());
    if (connus_ == nullptr || k >= chemin_connu_.size() || chemin_connu_[k] != &noeud ||
        k >= connus_->historique.demi_coups.size())
      return entree_.arbre.ajouter_san(noeud, texte);
    const DemiCoupJoue& demi = connus_->historique.demi_coups[k];
    if (texte != demi.san && (k >= connus_->textes.size() || texte != connus_->textes[k]))
      return entree_.arbre.ajouter_san(noeud, texte);
    auto ajoute = entree_.arbre.ajouter_joue(noeud, demi);
    if (auto* suivant = std::get_if<Noeud*>(&ajoute); suivant != nullptr && k + 1 == chemin_connu_.size())
      chemin_connu_.push_back(*suivant);
    return ajoute;
  }

  // A NAG belongs to the move before it; one before the line's first move has none and is dropped.
  void annoter(const Ligne& ligne, int nag) {
    if (ligne.avant != nullptr) ajouter_nag(*ligne.courant, nag);
  }

  // A comment at the start of a variation waits for its first move; several after a move are joined.
  std::optional<ErreurPgn> commenter_ici(const Ligne& ligne, const LexemePgn& lexeme) {
    const bool en_attente = ligne.avant == nullptr && lignes_.size() > 1;
    std::string texte = en_attente ? en_attente_ : ligne.courant->commentaire;
    texte += (texte.empty() ? "" : " ") + lexeme.texte;
    octets_commentaires_ += lexeme.texte.size();
    if (texte.size() > COMMENTAIRE_MAX)
      return erreur(lexeme, "les commentaires d'un coup passent " + std::to_string(COMMENTAIRE_MAX) + " octets");
    if (octets_commentaires_ > COMMENTAIRES_MAX)
      return erreur(lexeme, "les commentaires passent " + std::to_string(COMMENTAIRES_MAX / (1024 * 1024)) + " Mo");
    if (en_attente) {
      en_attente_ = std::move(texte);
    } else {
      commenter(*ligne.courant, texte);
    }
    return std::nullopt;
  }

  LexiquePgn& lexique_;
  EntreeCarnet& entree_;
  std::size_t& noeuds_;
  const CoupsConnus* connus_;
  std::vector<Noeud*> chemin_connu_;  // [k] the node after the known game's first k half-moves
  std::vector<Ligne> lignes_;
  std::string en_attente_;
  std::size_t octets_commentaires_ = 0;
  int ouverture_ = 0;
  bool fini_ = false;
};

}  // namespace

const std::string* valeur_etiquette(const EntreeCarnet& entree, std::string_view nom) {
  for (const EtiquettePgn& etiquette : entree.etiquettes) {
    if (etiquette.nom == nom) return &etiquette.valeur;
  }
  return nullptr;
}

void poser_etiquette(EntreeCarnet& entree, const std::string& nom, const std::string& valeur) {
  for (EtiquettePgn& etiquette : entree.etiquettes) {
    if (etiquette.nom == nom) {
      etiquette.valeur = valeur;
      return;
    }
  }
  entree.etiquettes.push_back({nom, valeur, 0});
}

namespace {

// The next game at the lexer's place, its moves counted in noeuds.
std::variant<EntreeCarnet, ErreurPgn> lire_suivante(LexiquePgn& lexique, std::size_t& noeuds,
                                                    const CoupsConnus* connus) {
  const int ligne = lexique.regarder().ligne;
  EntreeCarnet entree;
  if (auto faute = lire_etiquettes(lexique, entree.etiquettes)) return *faute;
  const std::string* mise_en_place = valeur_etiquette(entree, "SetUp");
  if (mise_en_place != nullptr && *mise_en_place == "1")
    return ErreurPgn{ligne, "la partie part d'une position posée, et non de la position initiale"};
  if (auto faute = LecteurPartie(lexique, entree, noeuds, connus).lire()) return *faute;
  return entree;
}

}  // namespace

std::variant<std::vector<EntreeCarnet>, ErreurPgn> lire_carnet(std::istream& flux, const CoupsConnus* connus) {
  LexiquePgn lexique(flux, true);
  std::vector<EntreeCarnet> entrees;
  std::size_t noeuds = 0;
  while (lexique.regarder().sorte != SortePgn::fin) {
    if (entrees.size() == PARTIES_CARNET_MAX)
      return ErreurPgn{lexique.regarder().ligne, "le fichier passe " + std::to_string(PARTIES_CARNET_MAX) + " parties"};
    auto lue = lire_suivante(lexique, noeuds, connus);
    if (auto* faute = std::get_if<ErreurPgn>(&lue)) return *faute;
    entrees.push_back(std::get<EntreeCarnet>(std::move(lue)));
  }
  return entrees;
}

std::variant<EntreeCarnet, ErreurPgn> lire_entree(std::istream& flux, int numero, const CoupsConnus* connus) {
  LexiquePgn lexique(flux, true);
  return lire_entree(lexique, numero, connus);
}

std::variant<EntreeCarnet, ErreurPgn> lire_entree(LexiquePgn& lexique, int numero, const CoupsConnus* connus) {
  for (int n = 1;; ++n) {
    if (lexique.regarder().sorte == SortePgn::fin)
      return ErreurPgn{0, "le fichier n'a pas de partie " + std::to_string(numero)};
    std::size_t noeuds = 0;
    auto lue = lire_suivante(lexique, noeuds, connus);
    if (n == numero || std::holds_alternative<ErreurPgn>(lue)) return lue;
  }
}

}  // namespace pionvert
