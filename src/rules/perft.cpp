#include "rules/perft.h"

#include "rules/commit.h"
#include "rules/generateur.h"
#include "rules/trait.h"

namespace pionvert {
namespace {

constexpr Entier PIECES_PROMUES[] = {DAME, TOUR, FOU, CAVALIER};

std::uint64_t compter(Position& position, int profondeur, const regles::ContexteTrait& contexte) {
  std::uint64_t total = 0;
  for (const Entier depart : regles::CasesDuMasque{contexte.pieces}) {
    const MasqueCases cibles = regles::etoile_dans(position, position.plateau[depart], depart, contexte);
    const bool promotion = est_promotion(position, depart);
    if (profondeur == 1) {
      total += static_cast<std::uint64_t>(regles::nombre_de_cases(cibles)) * (promotion ? 4 : 1);
      continue;
    }
    for (const Entier arrivee : regles::CasesDuMasque{cibles}) {
      for (const Entier piece : PIECES_PROMUES) {
        const Position avant = position;
        jouer_sur_plateau(position, {depart, arrivee, piece});
        passer_trait(position);
        // The next side's context looks at its king anyway: that is the check state the commit
        // would have found.
        const regles::ContexteTrait suivant = regles::contexte_apres(contexte, position, depart, arrivee);
        position.etat = suivant.en_echec ? ETAT_ECHEC : ETAT_NORMAL;
        total += compter(position, profondeur - 1, suivant);
        position = avant;
        if (!promotion) break;
      }
    }
  }
  return total;
}

}  // namespace

std::uint64_t perft(Position& position, int profondeur) {
  if (profondeur <= 0) return 1;
  return compter(position, profondeur, regles::contexte_trait(position));
}

}  // namespace pionvert
