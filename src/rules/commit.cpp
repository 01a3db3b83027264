#include "rules/commit.h"

#include "notation/mots_etat.h"
#include "notation/notation.h"
#include "rules/attaques.h"
#include "rules/etoile.h"
#include "rules/mat.h"

namespace pionvert {
namespace {

void perdre(Entier& droit) { droit = AUCUNE; }

void noter_prise(Position& position, Entier piece, CoupJoue& ecrit) {
  ecrit.prise = true;
  Entier& nombre = position.nbprises[position.trait];
  if (nombre >= MAX_PRISES) return;  // only a damaged file can get here
  ++nombre;
  position.prises[position.trait][static_cast<std::size_t>(nombre)] = piece;
}

Roque roquer(Position& position, Entier depart, Entier arrivee) {
  const Entier trait = position.trait;
  const Entier d = static_cast<Entier>(zi(arrivee) > zi(depart) ? 1 : -1);
  const bool petit = d == -trait;
  const Entier coin = petit ? coin_petit_roque(trait) : coin_grand_roque(trait);
  position.plateau[coin] = 0;
  position.plateau[depart + d] = piece_du_camp(trait, TOUR);
  return petit ? Roque::petit : Roque::grand;
}

void droits_des_coins(Position& position, Entier depart, Entier arrivee) {
  const Entier trait = position.trait, autre = adverse(trait);
  if (depart == coin_petit_roque(trait)) perdre(position.petit_roque_perdu[trait]);
  if (depart == coin_grand_roque(trait)) perdre(position.grand_roque_perdu[trait]);
  // A capture on the opponent's corner takes that rook's right with it.
  if (arrivee == case_tournee(coin_petit_roque(autre))) perdre(position.petit_roque_perdu[autre]);
  if (arrivee == case_tournee(coin_grand_roque(autre))) perdre(position.grand_roque_perdu[autre]);
}

// After a double step, the squares beside the pawn from which the opponent may take it, in
// the opponent's view (the board turned 180 degrees).
void en_passant_pour_l_adversaire(Position& position, Entier depart, Entier arrivee) {
  position.en_passant[1] = position.en_passant[2] = AUCUNE;
  if (position.plateau[depart] != piece_du_camp(position.trait, PION) || zj(depart) - zj(arrivee) != 2) return;
  const Entier x = zi(depart), y = zj(arrivee);
  if (x != 7) position.en_passant[1] = case_tournee(pionvert::position(static_cast<Entier>(x + 1), y));
  if (x != 0) position.en_passant[2] = case_tournee(pionvert::position(static_cast<Entier>(x - 1), y));
}

// Everything before the check test: promotion, capture record, castling rook and rights, en
// passant removal and squares. Returns what the move's text says.
CoupJoue preparer_coup(Position& position, const Coup& coup) {
  auto& plateau = position.plateau;
  const Entier trait = position.trait, depart = coup.depart, arrivee = coup.arrivee;
  CoupJoue ecrit{0, depart, arrivee, false, Roque::aucun};
  if (est_promotion(position, depart)) plateau[depart] = static_cast<Entier>(trait * coup.promue);
  const bool prise = plateau[arrivee] != 0;
  if (prise) noter_prise(position, plateau[arrivee], ecrit);
  if (plateau[depart] == piece_du_camp(trait, ROI)) {
    perdre(position.petit_roque_perdu[trait]);
    perdre(position.grand_roque_perdu[trait]);
    const int colonnes = zi(arrivee) - zi(depart);
    if (colonnes == 2 || colonnes == -2) ecrit.roque = roquer(position, depart, arrivee);
  }
  droits_des_coins(position, depart, arrivee);
  if (!prise && plateau[depart] == piece_du_camp(trait, PION)) {
    const int dx = zi(arrivee) - zi(depart);
    if ((dx == 1 && depart == position.en_passant[1]) || (dx == -1 && depart == position.en_passant[2])) {
      const Entier prise_en_passant = pionvert::position(zi(arrivee), zj(depart));
      noter_prise(position, plateau[prise_en_passant], ecrit);
      plateau[prise_en_passant] = 0;
    }
  }
  en_passant_pour_l_adversaire(position, depart, arrivee);
  ecrit.piece = plateau[depart];
  return ecrit;
}

void deplacer_piece(Position& position, const Coup& coup) {
  position.plateau[coup.arrivee] = position.plateau[coup.depart];
  position.plateau[coup.depart] = 0;
}

// Why the move may not be committed, from the position's context when the caller has it; the
// position is left as it was (the generator tries its moves on it in place).
std::optional<RefusCoup> refus_du_coup(Position& position, const Coup& coup, const regles::ContexteTrait* contexte) {
  if (auto refus = refus_de_la_partie(position)) return refus;
  const Entier depart = coup.depart, arrivee = coup.arrivee;
  if (depart < 0 || depart > 63 || arrivee < 0 || arrivee > 63) return RefusCoup::case_hors_plateau;
  if (signe(position.plateau[depart]) != position.trait) return RefusCoup::pas_une_piece_au_trait;
  if (est_promotion(position, depart) && !est_piece_promue(coup.promue)) return RefusCoup::piece_promue_invalide;
  const auto cibles = [&] {
    if (contexte == nullptr) return etoile(position, position.plateau[depart], depart);
    return regles::etoile_dans(position, position.plateau[depart], depart, *contexte);
  };
  if (!contient(cibles(), arrivee)) return RefusCoup::destination_illegale;
  return std::nullopt;
}

ResultatCoup commettre(Position& position, const Coup& coup, regles::ContexteTrait* contexte) {
  if (auto refus = refus_du_coup(position, coup, contexte)) return {refus, Verdict::aucun, {}};
  ResultatCoup resultat;
  resultat.ecrit = preparer_coup(position, coup);
  bool mat = false;
  if (contexte == nullptr) {
    // On the board as it now stands: castling rook moved, en passant pawn taken.
    position.etat = test_echec(position, coup, position.trait) == VRAI ? ETAT_ECHEC : ETAT_NORMAL;
    deplacer_piece(position, coup);
    mat = test_du_mat(position) == VRAI;
  } else {
    deplacer_piece(position, coup);
    mat = test_du_mat(position, coup, *contexte) == VRAI;
  }
  const bool echec = position.etat == ETAT_ECHEC;
  if (mat) {
    position.etat = echec ? ETAT_MAT : ETAT_PAT;
    resultat.verdict = echec ? Verdict::mat : Verdict::pat;
  } else {
    resultat.verdict = echec ? Verdict::echec : Verdict::aucun;
  }
  return resultat;
}

ResultatCoup commettre(Partie& partie, const Coup& coup, regles::ContexteTrait* contexte) {
  const ResultatCoup resultat = commettre(static_cast<Position&>(partie), coup, contexte);
  if (resultat.refus) return resultat;
  ecrire_coup(partie, resultat.ecrit);
  std::string& texte = partie.coups[static_cast<std::size_t>(partie.nbcoups + 1)];
  switch (resultat.verdict) {
    case Verdict::mat: texte += "#"; break;
    case Verdict::echec: texte += "+"; break;
    case Verdict::aucun: texte += " "; break;
    case Verdict::pat: break;  // the file has never had a mark for it
  }
  return resultat;
}

}  // namespace

std::optional<RefusCoup> refus_de_la_partie(const Position& position) {
  if (position.etat == ETAT_MAT || position.etat == ETAT_PAT) return RefusCoup::partie_finie;
  if (position.nbcoups >= MAX_COUPS) return RefusCoup::limite_atteinte;
  return std::nullopt;
}

void jouer_sur_plateau(Position& position, const Coup& coup) {
  preparer_coup(position, coup);
  deplacer_piece(position, coup);
}

ResultatCoup valider_coup(Position& position, const Coup& coup) { return commettre(position, coup, nullptr); }

ResultatCoup valider_coup(Partie& partie, const Coup& coup) { return commettre(partie, coup, nullptr); }

ResultatCoup valider_coup(Partie& partie, const Coup& coup, regles::ContexteTrait& contexte) {
  return commettre(partie, coup, &contexte);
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
