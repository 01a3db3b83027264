// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/coups.h"

#include "rules/commit.h"
#include "rules/generateur.h"

namespace pionvert {

std::vector<Coup> coups_legaux(const Position& position) {
  std::vector<Coup> coups;
  Position essai = position;  // the generator tries its moves on the board in place
  const regles::ContexteTrait contexte = regles::contexte_trait(essai);
  for (const Entier depart : regles::CasesDuMasque{contexte.pieces}) {
    const MasqueCases cibles = regles::etoile_dans(essai, essai.plateau[depart], depart, contexte);
    const bool promotion = est_promotion(essai, depart);
    for (const Entier arrivee : regles::CasesDuMasque{cibles}) {
      if (!promotion) {
        coups.push_back({depart, arrivee, 0});
        continue;
      }
      for (const Entier piece : {DAME, TOUR, FOU, CAVALIER}) coups.push_back({depart, arrivee, piece});
    }
  }
  return coups;
}

}  // namespace pionvert
