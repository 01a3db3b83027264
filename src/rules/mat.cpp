// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/mat.h"

#include "rules/generateur.h"
#include "rules/trait.h"

namespace pionvert {
namespace {

// The other side to move, on the board turned into its view, for as long as the guard lives.
class VueAdverse {
 public:
  explicit VueAdverse(Position& position) : position_(position) { changer_de_camp(position_); }
  ~VueAdverse() { changer_de_camp(position_); }
  VueAdverse(const VueAdverse&) = delete;
  VueAdverse& operator=(const VueAdverse&) = delete;

 private:
  Position& position_;
};

}  // namespace

Entier test_du_mat(Position& position) {
  const VueAdverse vue(position);
  return regles::a_un_coup_legal(position) ? FAUX : VRAI;
}

Entier test_du_mat(Position& position, const Coup& coup, regles::ContexteTrait& contexte) {
  const VueAdverse vue(position);
  contexte = regles::contexte_apres(contexte, position, coup.depart, coup.arrivee);
  position.etat = contexte.en_echec ? ETAT_ECHEC : ETAT_NORMAL;
  return regles::a_un_coup_legal(position, contexte) ? FAUX : VRAI;
}

}  // namespace pionvert
