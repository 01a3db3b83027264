// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/lecture_coup.h"

#include <vector>

#include "notation/notation.h"
#include "notation/texte_coup.h"
#include "record/citation.h"
#include "rules/lecture_san.h"

namespace pionvert {

namespace {

// Without surrounding blanks and verdict suffixes; "O-O" as typed by habit becomes "0-0".
std::string sans_verdict(std::string_view texte) {
  std::string propre(sans_blancs(texte, " \t", " \t+#"));
  if (propre == "O-O") return "0-0";
  if (propre == "O-O-O") return "0-0-0";
  return propre;
}

// The lower-case letter of a promotion piece that ends a UCI move.
bool lettre_uci_de_promotion(char c) {
  return c >= 'a' && c <= 'z' &&
         est_piece_promue(magnitude_de_lettre(LETTRES_ANGLAISES, static_cast<char>(c - 'a' + 'A')));
}

// "e2-e4" (the pawn's blank left out, as a player types it), "Cg1-f3", "Fc4xf7", "0-0", "0-0-0".
bool forme_programme(std::string_view t) {
  const std::optional<CoupEcrit> ecrit = lire_texte_tape(t);
  return ecrit && ecrit->suffixe.empty();
}

// "e2e4", "e7e8q".
bool forme_uci(std::string_view t) {
  if (t.size() == 5 && lettre_uci_de_promotion(t[4])) t.remove_suffix(1);
  return t.size() == 4 && est_nom_de_case(t.substr(0, 2)) && est_nom_de_case(t.substr(2));
}

// A promotion typed without its piece: "e7-e8" or "e7e8".
bool promotion_sans_piece(const Partie& partie, const Coup& coup, const std::string& texte) {
  return coup.promue != 0 &&
         (texte == texte_programme(partie, coup).substr(1) || texte == texte_uci(partie, coup).substr(0, 4));
}

}  // namespace

std::optional<Coup> lire_coup(Partie& partie, std::string_view texte, std::string& erreur) {
  const std::string propre = sans_verdict(texte);
  const std::vector<Coup> legaux = coups_legaux(partie);
  for (const Coup& coup : legaux) {
    if (propre == texte_programme(partie, coup) || propre == texte_uci(partie, coup)) return coup;
  }
  const std::string cite = "« " + citer(texte) + " »";
  const std::vector<Langue> langues{Langue::anglais, Langue::francais};
  const bool san = decouper_san(texte, Langue::anglais) || decouper_san(texte, Langue::francais);
  if (!forme_programme(propre) && !forme_uci(propre) && san) {
    LectureSan lecture = lire_san(partie, texte, langues);
    if (!lecture.coup) erreur = std::move(lecture.erreur);
    return lecture.coup;
  }
  if (!forme_programme(propre) && !forme_uci(propre)) {
    erreur = "coup illisible : " + cite +
             " (exemples : e2-e4, Cg1-f3, Fc4xf7, 0-0, De7-e8, ou e2e4, e7e8q, ou e4, Nf3, Cf3, Fxf7+, e8=D)";
  } else if (legaux.empty()) {
    erreur = "aucun coup n'est possible dans cette position";
  } else {
    erreur = "le coup " + cite + " n'est pas légal dans cette position";
    for (const Coup& coup : legaux) {
      if (promotion_sans_piece(partie, coup, propre)) {
        erreur = "le coup " + cite + " est une promotion : nommez la pièce choisie, par exemple D" +
                 texte_programme(partie, coup).substr(1) + " ou " + texte_uci(partie, coup);
        break;
      }
    }
  }
  return std::nullopt;
}

}  // namespace pionvert
