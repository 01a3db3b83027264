#include "rules/commit.h"

#include "notation/mots_etat.h"
#include "notation/notation.h"
#include "rules/attaques.h"
#include "rules/etoile.h"
#include "rules/mat.h"
#include "rules/selection_gardee.h"

namespace pionvert {
namespace {

void perdre(Entier& droit) { droit = AUCUNE; }

void noter_prise(Partie& partie, Entier piece) {
  partie.prise_faite = VRAI;
  Entier& nombre = partie.nbprises[partie.trait];
  if (nombre >= MAX_PRISES) return;  // only a damaged file can get here
  ++nombre;
  partie.prises[partie.trait][static_cast<std::size_t>(nombre)] = piece;
}

void roquer(Partie& partie, Entier depart, Entier arrivee) {
  const Entier trait = partie.trait;
  const Entier d = static_cast<Entier>(zi(arrivee) > zi(depart) ? 1 : -1);
  const bool petit = d == -trait;
  const Entier coin = petit ? coin_petit_roque(trait) : coin_grand_roque(trait);
  partie.plateau[coin] = 0;
  partie.plateau[depart + d] = piece_du_camp(trait, TOUR);
  (petit ? partie.coup_petit_roque : partie.coup_grand_roque) = VRAI;
}

void droits_des_coins(Partie& partie, Entier depart, Entier arrivee) {
  const Entier trait = partie.trait, autre = adverse(trait);
  if (depart == coin_petit_roque(trait)) perdre(partie.petit_roque_perdu[trait]);
  if (depart == coin_grand_roque(trait)) perdre(partie.grand_roque_perdu[trait]);
  // A capture on the opponent's corner takes that rook's right with it.
  if (arrivee == case_tournee(coin_petit_roque(autre))) perdre(partie.petit_roque_perdu[autre]);
  if (arrivee == case_tournee(coin_grand_roque(autre))) perdre(partie.grand_roque_perdu[autre]);
}

// After a double step, the squares beside the pawn from which the opponent may take it, in
// the opponent's view (the board turned 180 degrees).
void en_passant_pour_l_adversaire(Partie& partie, Entier depart, Entier arrivee) {
  partie.en_passant[1] = partie.en_passant[2] = AUCUNE;
  if (partie.plateau[depart] != piece_du_camp(partie.trait, PION) || zj(depart) - zj(arrivee) != 2) return;
  const Entier x = zi(depart), y = zj(arrivee);
  if (x != 7) partie.en_passant[1] = case_tournee(position(static_cast<Entier>(x + 1), y));
  if (x != 0) partie.en_passant[2] = case_tournee(position(static_cast<Entier>(x - 1), y));
}

// Everything before the check test and the notation: promotion, capture record, castling rook
// and rights, en passant removal and squares.
void preparer_coup(Partie& partie, Entier piece_promue) {
  auto& plateau = partie.plateau;
  const Entier trait = partie.trait, depart = partie.case_depart, arrivee = partie.case_arrivee;
  partie.prise_faite = partie.coup_petit_roque = partie.coup_grand_roque = FAUX;
  if (est_promotion(partie)) plateau[depart] = static_cast<Entier>(trait * piece_promue);
  const bool prise = plateau[arrivee] != 0;
  if (prise) noter_prise(partie, plateau[arrivee]);
  if (plateau[depart] == piece_du_camp(trait, ROI)) {
    perdre(partie.petit_roque_perdu[trait]);
    perdre(partie.grand_roque_perdu[trait]);
    const int colonnes = zi(arrivee) - zi(depart);
    if (colonnes == 2 || colonnes == -2) roquer(partie, depart, arrivee);
  }
  droits_des_coins(partie, depart, arrivee);
  if (!prise && plateau[depart] == piece_du_camp(trait, PION)) {
    const int dx = zi(arrivee) - zi(depart);
    if ((dx == 1 && depart == partie.en_passant[1]) || (dx == -1 && depart == partie.en_passant[2])) {
      const Entier prise_en_passant = position(zi(arrivee), zj(depart));
      noter_prise(partie, plateau[prise_en_passant]);
      plateau[prise_en_passant] = 0;
    }
  }
  en_passant_pour_l_adversaire(partie, depart, arrivee);
}

void deplacer_piece(Partie& partie) {
  partie.plateau[partie.case_arrivee] = partie.plateau[partie.case_depart];
  partie.plateau[partie.case_depart] = 0;
}

// Why the selected move may not be committed; the record is left as it was.
std::optional<RefusCoup> refus_du_coup(Partie& partie, Entier piece_promue) {
  if (auto refus = refus_de_la_partie(partie)) return refus;
  const Entier depart = partie.case_depart, arrivee = partie.case_arrivee;
  if (depart < 0 || depart > 63 || arrivee < 0 || arrivee > 63) return RefusCoup::case_hors_plateau;
  if (signe(partie.plateau[depart]) != partie.trait) return RefusCoup::pas_une_piece_au_trait;
  if (est_promotion(partie) && !est_piece_promue(piece_promue)) return RefusCoup::piece_promue_invalide;
  const regles::SelectionGardee selection(partie);
  etoile(partie, partie.plateau[depart], depart);
  if (partie.cible_possible[arrivee] != VRAI) return RefusCoup::destination_illegale;
  return std::nullopt;
}

}  // namespace

std::optional<RefusCoup> refus_de_la_partie(const Partie& partie) {
  if (partie.etat == ETAT_MAT || partie.etat == ETAT_PAT) return RefusCoup::partie_finie;
  if (partie.nbcoups >= MAX_COUPS) return RefusCoup::limite_atteinte;
  return std::nullopt;
}

void jouer_sur_plateau(Partie& partie, Entier piece_promue) {
  preparer_coup(partie, piece_promue);
  deplacer_piece(partie);
}

ResultatCoup valider_coup(Partie& partie, Entier piece_promue) {
  if (auto refus = refus_du_coup(partie, piece_promue)) return {refus};
  preparer_coup(partie, piece_promue);
  // On the board as it now stands: castling rook moved, en passant pawn taken.
  partie.etat = test_echec(partie, partie.trait) == VRAI ? ETAT_ECHEC : ETAT_NORMAL;
  ecrire_coup(partie);
  deplacer_piece(partie);
  std::string& texte = partie.coups[static_cast<std::size_t>(partie.nbcoups + 1)];
  const bool echec = partie.etat == ETAT_ECHEC;
  bool sans_coup = false;
  {
    // The mate test walks the other side's pieces; the move stays selected.
    const regles::SelectionGardee selection(partie);
    sans_coup = test_du_mat(partie) == VRAI;
  }
  effacer_cibles_possible(partie);
  if (sans_coup) {
    partie.etat = echec ? ETAT_MAT : ETAT_PAT;
    if (echec) texte += "#";
    return {std::nullopt, echec ? Verdict::mat : Verdict::pat};
  }
  texte += echec ? "+" : " ";
  return {std::nullopt, echec ? Verdict::echec : Verdict::aucun};
}

std::string texte_verdict(Verdict verdict) {
  switch (verdict) {
    case Verdict::echec: return std::string(mot_etat(MOTS_VERDICT, ETAT_ECHEC));
    case Verdict::mat: return std::string(mot_etat(MOTS_VERDICT, ETAT_MAT));
    case Verdict::pat: return std::string(mot_etat(MOTS_VERDICT, ETAT_PAT));
    case Verdict::aucun: break;
  }
  return "";
}

std::string texte_du_refus(RefusCoup refus) {
  switch (refus) {
    case RefusCoup::partie_finie: return "la partie est finie";
    case RefusCoup::limite_atteinte:
      return "la partie compte déjà " + std::to_string(MAX_COUPS) + " demi-coups, le plus qu'un fichier puisse tenir";
    case RefusCoup::case_hors_plateau: return "sa case de départ ou d'arrivée n'est pas sur l'échiquier";
    case RefusCoup::pas_une_piece_au_trait: return "sa case de départ ne tient pas de pièce du camp au trait";
    case RefusCoup::piece_promue_invalide:
      return "la pièce de la promotion n'est ni une dame, ni une tour, ni un fou, ni un cavalier";
    case RefusCoup::destination_illegale: return "la pièce choisie ne peut pas aller sur cette case";
  }
  return "";
}

}  // namespace pionvert
