#include "rules/perft.h"

#include "rules/commit.h"
#include "rules/generateur.h"
#include "rules/instantane.h"
#include "rules/trait.h"

namespace pionvert {
namespace {

constexpr Entier PIECES_PROMUES[] = {DAME, TOUR, FOU, CAVALIER};

std::uint64_t compter(Partie& partie, int profondeur, const regles::ContexteTrait& contexte) {
  std::uint64_t total = 0;
  for (const Entier depart : regles::CasesDuMasque{contexte.pieces}) {
    const std::uint64_t cibles = regles::etoile_dans(partie, partie.plateau[depart], depart, contexte);
    partie.case_depart = depart;
    const bool promotion = est_promotion(partie);
    if (profondeur == 1) {
      total += static_cast<std::uint64_t>(regles::nombre_de_cases(cibles)) * (promotion ? 4 : 1);
      continue;
    }
    for (const Entier arrivee : regles::CasesDuMasque{cibles}) {
      for (const Entier piece : PIECES_PROMUES) {
        const regles::Instantane avant(partie);
        partie.case_depart = depart;
        partie.case_arrivee = arrivee;
        jouer_sur_plateau(partie, piece);
        passer_trait(partie);
        // The next side's context looks at its king anyway: that is the check state the commit
        // would have found.
        const regles::ContexteTrait suivant = regles::contexte_apres(contexte, partie, depart, arrivee);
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
