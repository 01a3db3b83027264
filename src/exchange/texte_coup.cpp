#include "exchange/texte_coup.h"

#include "notation/notation.h"

namespace pionvert {

namespace {

bool est_roque(Entier piece, const Coup& coup) {
  const int ecart = zi(coup.arrivee) - zi(coup.depart);
  return valeur_absolue(piece) == ROI && (ecart == 2 || ecart == -2);
}

// A pawn changing column captures, onto a piece or en passant onto an empty square.
bool est_prise(const Partie& partie, Entier piece, const Coup& coup) {
  return partie.plateau[coup.arrivee] != 0 || (valeur_absolue(piece) == PION && zi(coup.arrivee) != zi(coup.depart));
}

}  // namespace

std::string texte_programme(const Partie& partie, const Coup& coup) {
  // The text comes from the same texte_ecrit as a commit, so the tool never spells a move
  // differently from the game file.
  const Entier piece = partie.plateau[coup.depart];
  CoupEcrit ecrit{coup.promue != 0 ? static_cast<Entier>(partie.trait * coup.promue) : piece, coup.depart, coup.arrivee,
                  est_prise(partie, piece, coup), RoqueJoue::aucun};
  if (est_roque(piece, coup))
    ecrit.roque = transf(coup.arrivee, partie.trait)[0] == 'g' ? RoqueJoue::petit : RoqueJoue::grand;
  std::string texte = texte_ecrit(ecrit, partie.trait);
  if (!texte.empty() && texte[0] == ' ') texte.erase(0, 1);
  return texte;
}

std::string texte_uci(const Partie& partie, const Coup& coup) {
  std::string texte = transf(coup.depart, partie.trait) + transf(coup.arrivee, partie.trait);
  if (est_piece_promue(coup.promue))
    texte += lettre_du_camp(LETTRES_ANGLAISES, static_cast<Entier>(NOIR * coup.promue));
  return texte;
}

}  // namespace pionvert
