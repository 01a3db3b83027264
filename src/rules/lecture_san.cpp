// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/lecture_san.h"

#include <algorithm>

#include "notation/texte_coup.h"
#include "record/citation.h"
#include "rules/commit.h"
#include "rules/etoile.h"

namespace pionvert {

namespace {

void ajouter_sans_double(std::vector<Coup>& coups, const Coup& coup) {
  if (std::find(coups.begin(), coups.end(), coup) == coups.end()) coups.push_back(coup);
}

std::string liste(const Partie& partie, const std::vector<Coup>& coups) {
  std::string texte;
  for (std::size_t i = 0; i < coups.size(); ++i) {
    if (i != 0) texte += i + 1 == coups.size() ? " ou " : ", ";
    texte += texte_programme(partie, coups[i]);
  }
  return texte;
}

}  // namespace

CoupsDesignes coups_designes(Partie& partie, const SanLu& san, const regles::ContexteTrait* contexte) {
  CoupsDesignes designes;
  const Entier trait = partie.trait;
  const Entier piece = piece_du_camp(trait, san.piece);
  // The side's own squares when the context gives them, a few of the 64, in the same order.
  const MasqueCases cases = contexte != nullptr ? contexte->pieces : ~MasqueCases{0};
  for (const Entier depart : regles::CasesDuMasque{cases}) {
    if (partie.plateau[depart] != piece) continue;
    Entier arrivee;
    if (san.roque != Roque::aucun) {
      // The h-file is column 7 in white's view and column 0 in black's.
      const int vers_h = trait == BLANC ? 1 : -1;
      const int colonne = zi(depart) + 2 * (san.roque == Roque::petit ? vers_h : -vers_h);
      if (!sur_plateau(colonne, zj(depart))) continue;
      arrivee = position(static_cast<Entier>(colonne), zj(depart));
    } else {
      // The square's name as letters, not as a string made for each piece.
      const char colonne = lettre_colonne(zi(depart), trait);
      const char colonne_voulue = san.colonne != 0 ? san.colonne : san.piece == PION ? san.arrivee[0] : colonne;
      if (colonne != colonne_voulue || (san.rangee != 0 && chiffre_rangee(zj(depart), trait) != san.rangee)) continue;
      arrivee = case_nommee(san.arrivee, trait);
    }
    const auto cibles = [&] {
      if (contexte == nullptr) return etoile(partie, piece, depart);
      return regles::etoile_dans(partie, piece, depart, *contexte);  // tried on the board in place
    };
    if (!contient(cibles(), arrivee)) continue;
    const bool promotion = est_promotion(partie, depart);
    if (promotion && san.promue == 0) {
      designes.promotion_sans_piece = true;
    } else if (promotion == (san.promue != 0)) {
      designes.coups.push_back({depart, arrivee, san.promue});
    }
  }
  return designes;
}

LectureSan lire_san(Partie& partie, std::string_view texte, const std::vector<Langue>& langues,
                    const regles::ContexteTrait* contexte) {
  LectureSan lecture;
  std::vector<Coup> coups;
  bool sans_piece = false, lisible = false;
  for (const Langue langue : langues) {
    const std::optional<SanLu> san = decouper_san(texte, langue);
    if (!san) continue;
    lisible = true;
    CoupsDesignes designes = coups_designes(partie, *san, contexte);
    // One letter set's moves are distinct: the first set's are taken whole, without a copy.
    if (coups.empty())
      coups = std::move(designes.coups);
    else
      for (const Coup& coup : designes.coups) ajouter_sans_double(coups, coup);
    sans_piece = sans_piece || designes.promotion_sans_piece;
  }
  if (coups.size() == 1) {
    lecture.coup = coups[0];
    return lecture;
  }
  const std::string cite = "« " + citer(texte) + " »";
  if (coups.size() > 1) {
    lecture.erreur = "le coup " + cite + " est ambigu : il peut désigner " + liste(partie, coups);
  } else if (sans_piece) {
    std::string exemple(sans_annotations(texte));
    exemple += '=';
    exemple += lettre_san(DAME, langues.front());
    lecture.erreur = "le coup " + cite + " est une promotion : nommez la pièce choisie, par exemple " + exemple;
  } else if (lisible) {
    lecture.erreur = "le coup " + cite + " n'est pas légal dans cette position";
  } else {
    lecture.erreur = "coup illisible : " + cite;
  }
  return lecture;
}

}  // namespace pionvert
