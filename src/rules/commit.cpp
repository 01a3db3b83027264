// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/commit.h"

#include "notation/mots_etat.h"
#include "notation/notation.h"
#include "rules/attaques.h"
#include "rules/etoile.h"
#include "rules/mat.h"

namespace pionvert {
namespace {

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
  resultat.ecrit = regles::preparer_coup(position, coup);
  bool mat = false;
  if (contexte == nullptr) {
    // On the board as it now stands: castling rook moved, en passant pawn taken.
    position.etat = test_echec(position, coup, position.trait) == VRAI ? ETAT_ECHEC : ETAT_NORMAL;
    regles::deplacer_piece(position, coup);
    mat = test_du_mat(position) == VRAI;
  } else {
    regles::deplacer_piece(position, coup);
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
