#include "rules/perft.h"

#include "rules/commit.h"
#include "rules/generateur.h"
#include "rules/instantane.h"
#include "rules/trait.h"

namespace pionvert {
namespace {

constexpr Entier PIECES_PROMUES[] = {DAME, TOUR, FOU, CAVALIER};

std::uint64_t compter(Partie& partie, int profondeur, const regles::ContexteTrait& contexte) {
  regles::Cibles cibles;
  std::uint64_t total = 0;
  for (Entier depart = 0; depart < 64; ++depart) {
    if (signe(partie.plateau[depart]) != partie.trait) continue;
    regles::etoile_dans(partie, partie.plateau[depart], depart, contexte, cibles);
    partie.case_depart = depart;
    const bool promotion = est_promotion(partie);
    if (profondeur == 1) {
      total += static_cast<std::uint64_t>(cibles.nombre) * (promotion ? 4 : 1);
      continue;
    }
    for (int i = 0; i < cibles.nombre; ++i) {
      for (const Entier piece : PIECES_PROMUES) {
        const regles::Instantane avant(partie);
        partie.case_depart = depart;
        partie.case_arrivee = cibles.cases[i];
        jouer_sur_plateau(partie, piece);
        passer_trait(partie);
        // The next side's context looks at its king anyway: that is the check state the commit
        // would have found.
        const regles::ContexteTrait suivant = regles::contexte_trait(partie);
        partie.etat = suivant.en_echec ? ETAT_ECHEC : ETAT_NORMAL;
        total += compter(partie, profondeur - 1, suivant);
        avant.remettre(partie);
        if (!promotion) break;
      }
    }
  }
  return total;
}

}  // namespace

std::uint64_t perft(Partie& partie, int profondeur) {
  if (profondeur <= 0) return 1;
  return compter(partie, profondeur, regles::contexte_trait(partie));
}

}  // namespace pionvert
