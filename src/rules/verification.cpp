#include "rules/verification.h"

#include <string>

#include "rules/attaque_case.h"
#include "rules/generateur.h"

namespace pionvert {
namespace {

std::string nom_etat(Entier etat) {
  switch (etat) {
    case ETAT_NORMAL: return "00 (pas d'échec)";
    case ETAT_ECHEC: return "01 (échec)";
    case ETAT_MAT: return "02 (échec et mat)";
    default: return "03 (pat)";
  }
}

// Whether the side to move has a legal move, the record left as it was.
bool peut_jouer(Partie& partie) {
  const auto cibles = partie.cible_possible;
  const Entier depart = partie.case_depart, arrivee = partie.case_arrivee;
  const bool peut = regles::a_un_coup_legal(partie);
  partie.cible_possible = cibles;
  partie.case_depart = depart;
  partie.case_arrivee = arrivee;
  return peut;
}

}  // namespace

std::optional<std::string> accorder_etat(Partie& partie) {
  const Entier etat = partie.etat;
  if (etat < ETAT_NORMAL || etat > ETAT_PAT) {
    return "Ligne 3 : l'état de la partie (caractères 3 et 4) doit valoir 00, 01, 02 ou 03, pas " +
           std::to_string(etat) + ".";
  }
  if (regles::camp_en_echec(partie, static_cast<Entier>(-partie.trait))) {
    return std::string(
        "Ligne 3 : le camp qui vient de jouer a laissé son roi en échec ; cette position ne peut pas "
        "se produire.");
  }
  const bool en_echec = regles::camp_en_echec(partie, partie.trait);
  if (en_echec && (etat == ETAT_NORMAL || etat == ETAT_PAT)) {
    return "Ligne 3 : l'état " + nom_etat(etat) + " ne convient pas, le camp au trait est en échec.";
  }
  if (!en_echec && (etat == ETAT_ECHEC || etat == ETAT_MAT)) {
    return "Ligne 3 : l'état " + nom_etat(etat) + " ne convient pas, le camp au trait n'est pas en échec.";
  }
  // Castling depends on the check state, so it is set before the moves are counted.
  partie.etat = en_echec ? ETAT_ECHEC : ETAT_NORMAL;
  if (!peut_jouer(partie)) partie.etat = en_echec ? ETAT_MAT : ETAT_PAT;
  return std::nullopt;
}

}  // namespace pionvert
