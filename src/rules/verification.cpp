// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/verification.h"

#include "rules/attaque_case.h"
#include "rules/generateur.h"

namespace pionvert {

bool etablir_etat(Position& position) {
  if (regles::camp_en_echec(position, adverse(position.trait))) return false;
  const bool en_echec = regles::camp_en_echec(position, position.trait);
  // Castling depends on the check state, so it is set before the moves are counted.
  position.etat = en_echec ? ETAT_ECHEC : ETAT_NORMAL;
  if (!regles::a_un_coup_legal(position)) position.etat = en_echec ? ETAT_MAT : ETAT_PAT;
  return true;
}

std::optional<DesaccordEtat> accorder_etat(Position& position) {
  const Entier annonce = position.etat;
  if (annonce < ETAT_NORMAL || annonce > ETAT_PAT) return DesaccordEtat::hors_bornes;
  if (!etablir_etat(position)) return DesaccordEtat::adversaire_en_echec;
  const bool en_echec = position.etat == ETAT_ECHEC || position.etat == ETAT_MAT;
  const bool annonce_echec = annonce == ETAT_ECHEC || annonce == ETAT_MAT;
  if (en_echec == annonce_echec) return std::nullopt;
  position.etat = annonce;
  return en_echec ? DesaccordEtat::echec_non_annonce : DesaccordEtat::echec_annonce_a_tort;
}

}  // namespace pionvert
