#include "rules/coups.h"

#include <bit>

#include "rules/commit.h"
#include "rules/generateur.h"

namespace pionvert {

std::vector<Coup> coups_legaux(Partie& partie) {
  std::vector<Coup> coups;
  const regles::ContexteTrait contexte = regles::contexte_trait(partie);
  regles::Cibles cibles;
  for (Entier depart = 0; depart < 64; ++depart) {
    if (signe(partie.plateau[depart]) != partie.trait) continue;
    regles::etoile_dans(partie, partie.plateau[depart], depart, contexte, cibles);
    partie.case_depart = depart;
    const bool promotion = est_promotion(partie);
    for (std::uint64_t reste = cibles.marquees; reste != 0; reste &= reste - 1) {
      const auto arrivee = static_cast<Entier>(std::countr_zero(reste));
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
