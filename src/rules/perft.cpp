// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/perft.h"

#include <algorithm>

#include "rules/commit.h"
#include "rules/generateur.h"

namespace pionvert {
namespace {

constexpr Entier PIECES_PROMUES[] = {DAME, TOUR, FOU, CAVALIER};

// What a move and the turn passed change, kept once per position for all its moves, to take
// each back: of the captured pieces, which perft never reads, only the count and the one entry a
// capture may write (a copy of the whole position costs more than the move). The board is kept
// turned too, so that each move's turn is a copy.
class Retour {
 public:
  explicit Retour(const Position& position)
      : plateau_(position.plateau),
        petit_roque_perdu_(position.petit_roque_perdu),
        grand_roque_perdu_(position.grand_roque_perdu),
        en_passant_(position.en_passant),
        trait_(position.trait),
        etat_(position.etat),
        nbcoups_(position.nbcoups),
        nbprises_(position.nbprises[trait_]),
        prise_(nbprises_ < MAX_PRISES ? position.prises[trait_][entree()] : Entier{0}) {
    copie_tournee(plateau_, tourne_);
  }

  void rendre(Position& position) const {
    position.plateau = plateau_;
    position.petit_roque_perdu = petit_roque_perdu_;
    position.grand_roque_perdu = grand_roque_perdu_;
    position.en_passant = en_passant_;
    position.trait = trait_;
    position.etat = etat_;
    position.nbcoups = nbcoups_;
    position.nbprises[trait_] = nbprises_;
    if (nbprises_ < MAX_PRISES) position.prises[trait_][entree()] = prise_;
  }

  // passer_trait after the move the board change wrote as ecrit, played from the position kept
  // here: the board copied from the turned one kept, then the move's squares written in from
  // what the board change says rather than read back. Castling and en passant change the
  // departure's row too.
  void passer_trait(Position& position, const CoupJoue& ecrit) const {
    auto& plateau = position.plateau;
    const Entier depart = ecrit.depart, arrivee = ecrit.arrivee;
    const bool rangee = ecrit.roque != Roque::aucun || (ecrit.prise && plateau_[arrivee] == 0);
    const int debut = 8 * zj(depart);
    std::array<std::int8_t, 8> ligne;
    if (rangee) std::copy_n(plateau.begin() + debut, 8, ligne.begin());
    plateau = tourne_;
    plateau[case_tournee(depart)] = 0;
    plateau[case_tournee(arrivee)] = ecrit.piece;
    if (rangee) std::reverse_copy(ligne.begin(), ligne.end(), plateau.begin() + (56 - debut));
    ++position.nbcoups;
    position.trait = adverse(position.trait);
  }

 private:
  std::size_t entree() const { return static_cast<std::size_t>(nbprises_ + 1); }

  Plateau plateau_, tourne_;
  ParCote<Entier> petit_roque_perdu_, grand_roque_perdu_;
  std::array<Entier, 3> en_passant_;
  Entier trait_, etat_, nbcoups_, nbprises_, prise_;
};

std::uint64_t compter(Position& position, int profondeur, Feuilles feuilles, const regles::ContexteTrait& contexte);

// The count below the move depart -> arrivee, just played and the turn passed.
std::uint64_t suite(Position& position, int profondeur, Feuilles feuilles, const regles::ContexteTrait& avant,
                    Entier depart, Entier arrivee) {
  // The next side's context looks at its king anyway: that is the check state the commit would
  // have found (nombre_de_coups_apres sets it the same way).
  if (profondeur == 1 && feuilles == Feuilles::comptees) {
    return regles::nombre_de_coups_apres(avant, position, depart, arrivee);
  }
  const regles::ContexteTrait contexte = regles::contexte_apres(avant, position, depart, arrivee);
  position.etat = contexte.en_echec ? ETAT_ECHEC : ETAT_NORMAL;
  return compter(position, profondeur, feuilles, contexte);
}

std::uint64_t compter(Position& position, int profondeur, Feuilles feuilles, const regles::ContexteTrait& contexte) {
  if (profondeur == 1 && feuilles == Feuilles::comptees) return regles::nombre_de_coups(position, contexte);
  std::uint64_t total = 0;
  const Retour retour(position);  // every move starts from the position as it is now
  for (const Entier depart : regles::CasesDuMasque{contexte.pieces}) {
    const MasqueCases cibles = regles::etoile_dans(position, position.plateau[depart], depart, contexte);
    const bool promotion = est_promotion(position, depart);
    for (const Entier arrivee : regles::CasesDuMasque{cibles}) {
      for (const Entier piece : PIECES_PROMUES) {
        retour.passer_trait(position, jouer_sur_plateau(position, {depart, arrivee, piece}));
        total += profondeur == 1 ? 1 : suite(position, profondeur - 1, feuilles, contexte, depart, arrivee);
        retour.rendre(position);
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
