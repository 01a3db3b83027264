#include "rules/verification.h"

#include "rules/attaque_case.h"
#include "rules/generateur.h"
#include "rules/selection_gardee.h"

namespace pionvert {

bool etablir_etat(Partie& partie) {
  if (regles::camp_en_echec(partie, adverse(partie.trait))) return false;
  const bool en_echec = regles::camp_en_echec(partie, partie.trait);
  // Castling depends on the check state, so it is set before the moves are counted.
  partie.etat = en_echec ? ETAT_ECHEC : ETAT_NORMAL;
  const regles::SelectionGardee selection(partie);
  if (!regles::a_un_coup_legal(partie)) partie.etat = en_echec ? ETAT_MAT : ETAT_PAT;
  return true;
}

std::optional<DesaccordEtat> accorder_etat(Partie& partie) {
  const Entier annonce = partie.etat;
  if (annonce < ETAT_NORMAL || annonce > ETAT_PAT) return DesaccordEtat::hors_bornes;
  if (!etablir_etat(partie)) return DesaccordEtat::adversaire_en_echec;
  const bool en_echec = partie.etat == ETAT_ECHEC || partie.etat == ETAT_MAT;
  const bool annonce_echec = annonce == ETAT_ECHEC || annonce == ETAT_MAT;
  if (en_echec == annonce_echec) return std::nullopt;
  partie.etat = annonce;
  return en_echec ? DesaccordEtat::echec_non_annonce : DesaccordEtat::echec_annonce_a_tort;
}

}  // namespace pionvert
