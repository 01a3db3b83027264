// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/ligne_san.h"

#include <sstream>
#include <vector>

#include "rules/commit.h"
#include "rules/lecture_san.h"
#include "rules/trait.h"

namespace pionvert {

namespace {

// The move of a word once its move number is taken off; empty for a number alone. Digits with no
// period after them are no move number: they are left for lire_san to refuse.
std::string_view sans_numero(std::string_view mot) {
  std::size_t chiffres = 0;
  while (chiffres < mot.size() && mot[chiffres] >= '0' && mot[chiffres] <= '9') ++chiffres;
  std::size_t i = chiffres;
  for (;;) {
    if (mot.substr(i, 1) == ".") {
      i += 1;
    } else if (mot.substr(i, 3) == "…") {
      i += 3;
    } else {
      break;
    }
  }
  return chiffres == 0 || i == chiffres ? mot : mot.substr(i);
}

}  // namespace

std::variant<Noeud*, std::string> ajouter_ligne(Arbre& arbre, Noeud& depuis, std::string_view ligne) {
  Partie travail;
  static_cast<Position&>(travail) = depuis.position;
  std::vector<Coup> coups;
  std::istringstream mots{std::string(ligne)};
  for (std::string mot; mots >> mot;) {
    const std::string_view san = sans_numero(mot);
    if (san.empty()) continue;
    const LectureSan lu = lire_san(travail, san, {Langue::anglais, Langue::francais});
    if (!lu.coup) return lu.erreur;
    if (auto refus = valider_coup(static_cast<Position&>(travail), *lu.coup).refus) return texte_du_refus(*refus);
    passer_trait(travail);
    coups.push_back(*lu.coup);
  }
  if (arbre.taille() + coups.size() > NOEUDS_MAX)
    return "l'analyse passerait " + std::to_string(NOEUDS_MAX) + " coups, le plus qu'un carnet puisse tenir";
  Noeud* noeud = &depuis;
  for (const Coup& coup : coups) noeud = std::get<Noeud*>(arbre.ajouter(*noeud, coup));
  return noeud;
}

}  // namespace pionvert
