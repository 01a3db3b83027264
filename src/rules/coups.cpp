#include "rules/coups.h"

#include "rules/commit.h"
#include "rules/generateur.h"

namespace pionvert {

std::vector<Coup> coups_legaux(Partie& partie) {
  std::vector<Coup> coups;
  const regles::ContexteTrait contexte = regles::contexte_trait(partie);
  for (const Entier depart : regles::CasesDuMasque{contexte.pieces}) {
    const std::uint64_t cibles = regles::etoile_dans(partie, partie.plateau[depart], depart, contexte);
    partie.case_depart = depart;
    const bool promotion = est_promotion(partie);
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
