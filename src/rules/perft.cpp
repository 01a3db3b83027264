#include "rules/perft.h"

#include "rules/commit.h"
#include "rules/generateur.h"
#include "rules/trait.h"

namespace pionvert {
namespace {

constexpr Entier PIECES_PROMUES[] = {DAME, TOUR, FOU, CAVALIER};

std::uint64_t compter(Position& position, int profondeur, Feuilles feuilles, const regles::ContexteTrait& contexte);

// The count below the move depart -> arrivee, just played and the turn passed.
std::uint64_t suite(Position& position, int profondeur, Feuilles feuilles, const regles::ContexteTrait& avant,
                    Entier depart, Entier arrivee) {
  // The next side's context looks at its king anyway: that is the check state the commit would
  // have found.
  const regles::ContexteTrait contexte = regles::contexte_apres(avant, position, depart, arrivee);
  position.etat = contexte.en_echec ? ETAT_ECHEC : ETAT_NORMAL;
  return compter(position, profondeur, feuilles, contexte);
}

std::uint64_t compter(Position& position, int profondeur, Feuilles feuilles, const regles::ContexteTrait& contexte) {
  std::uint64_t total = 0;
  for (const Entier depart : regles::CasesDuMasque{contexte.pieces}) {
    const MasqueCases cibles = regles::etoile_dans(position, position.plateau[depart], depart, contexte);
    const bool promotion = est_promotion(position, depart);
    if (profondeur == 1 && feuilles == Feuilles::comptees) {
      total += static_cast<std::uint64_t>(regles::nombre_de_cases(cibles)) * (promotion ? 4 : 1);
      continue;
    }
    for (const Entier arrivee : regles::CasesDuMasque{cibles}) {
      for (const Entier piece : PIECES_PROMUES) {
        const Position avant = position;
        jouer_sur_plateau(position, {depart, arrivee, piece});
        passer_trait(position);
        total += profondeur == 1 ? 1 : suite(position, profondeur - 1, feuilles, contexte, depart, arrivee);
        position = avant;
        if (!promotion) break;
      }
    }
  }
  return total;
}

}  // namespace

std::uint64_t perft(Position& position, int profondeur, Feuilles feuilles) {
  if (profondeur <= 0) return 1;
  return compter(position, profondeur, feuilles, regles::contexte_trait(position));
}

}  // namespace pionvert
