// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/texte_coup.h"

#include "notation/notation.h"

namespace pionvert {

// Through the writer the commit uses, so the tool never spells a move differently from the file.
std::string texte_programme(const Partie& partie, const Coup& coup) {
  const Entier piece = partie.plateau[coup.depart];
  CoupEcrit ecrit;
  if (est_roque(piece, coup.depart, coup.arrivee)) {
    ecrit.roque = transf(coup.arrivee, partie.trait)[0] == 'g' ? Roque::petit : Roque::grand;
  } else {
    // A promotion is written with the letter of the piece chosen.
    ecrit.piece = coup.promue != 0 ? coup.promue : valeur_absolue(piece);
    ecrit.depart = transf(coup.depart, partie.trait);
    ecrit.prise = est_prise(partie.plateau, coup.depart, coup.arrivee);
    ecrit.arrivee = transf(coup.arrivee, partie.trait);
  }
  return ecrire_texte_tape(ecrit);
}

std::string texte_uci(const Partie& partie, const Coup& coup) {
  std::string texte = transf(coup.depart, partie.trait) + transf(coup.arrivee, partie.trait);
  if (est_piece_promue(coup.promue))
    texte += lettre_du_camp(LETTRES_ANGLAISES, static_cast<Entier>(NOIR * coup.promue));
  return texte;
}

}  // namespace pionvert
