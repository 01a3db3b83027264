#include "exchange/lecture_san.h"

#include <algorithm>

#include "exchange/texte_coup.h"
#include "game/citation.h"
#include "rules/commit.h"
#include "rules/etoile.h"

namespace pionvert {

namespace {

// The magnitude a SAN letter stands for in langue, 0 when none.
Entier piece_de_lettre(char lettre, Langue langue) {
  for (Entier magnitude = ROI; magnitude <= CAVALIER; ++magnitude) {
    if (lettre != '\0' && lettre_san(magnitude, langue) == lettre) return magnitude;
  }
  return 0;
}

// Without blanks, check and mate signs, "!" and "?" marks and an en passant mark.
std::string_view nettoyer(std::string_view texte) {
  const auto debut = texte.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  texte.remove_prefix(debut);
  while (!texte.empty()) {
    if (texte.size() >= 4 && texte.substr(texte.size() - 4) == "e.p.") {
      texte.remove_suffix(4);
    } else if (std::string_view(" \t+#!?").find(texte.back()) != std::string_view::npos) {
      texte.remove_suffix(1);
    } else {
      break;
    }
  }
  return texte;
}

std::optional<Roque> roque_ecrit(std::string_view t) {
  if (t == "O-O" || t == "0-0") return Roque::petit;
  if (t == "O-O-O" || t == "0-0-0") return Roque::grand;
  return std::nullopt;
}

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

std::optional<SanLu> decouper_san(std::string_view texte, Langue langue) {
  std::string_view t = nettoyer(texte);
  SanLu san;
  if (const auto roque = roque_ecrit(t)) {
    san.piece = ROI;
    san.roque = *roque;
    return san;
  }
  if (!t.empty() && t[0] >= 'A' && t[0] <= 'Z') {
    san.piece = piece_de_lettre(t[0], langue);
    if (san.piece == 0) return std::nullopt;
    t.remove_prefix(1);
  }
  if (!t.empty() && t.back() >= 'A' && t.back() <= 'Z') {
    san.promue = piece_de_lettre(t.back(), langue);
    if (san.piece != PION || san.promue < DAME) return std::nullopt;
    t.remove_suffix(1);
    if (!t.empty() && t.back() == '=') t.remove_suffix(1);
  }
  if (t.size() < 2 || !est_nom_de_case(t.substr(t.size() - 2))) return std::nullopt;
  san.arrivee = std::string(t.substr(t.size() - 2));
  t.remove_suffix(2);
  if (!t.empty() && (t.back() == 'x' || t.back() == ':')) t.remove_suffix(1);
  if (!t.empty() && est_lettre_de_colonne(t[0])) {
    san.colonne = t[0];
    t.remove_prefix(1);
  }
  if (!t.empty() && est_chiffre_de_rangee(t[0])) {
    san.rangee = t[0];
    t.remove_prefix(1);
  }
  if (!t.empty()) return std::nullopt;
  return san;
}

CoupsDesignes coups_designes(Partie& partie, const SanLu& san) {
  CoupsDesignes designes;
  const Entier trait = partie.trait;
  const Entier piece = piece_du_camp(trait, san.piece);
  for (Entier depart = 0; depart < 64; ++depart) {
    if (partie.plateau[depart] != piece) continue;
    Entier arrivee;
    if (san.roque != Roque::aucun) {
      // The h-file is column 7 in white's view and column 0 in black's.
      const int vers_h = trait == BLANC ? 1 : -1;
      const int colonne = zi(depart) + 2 * (san.roque == Roque::petit ? vers_h : -vers_h);
      if (!sur_plateau(colonne, zj(depart))) continue;
      arrivee = position(static_cast<Entier>(colonne), zj(depart));
    } else {
      const std::string nom = transf(depart, trait);
      const char colonne_voulue = san.colonne != 0 ? san.colonne : san.piece == PION ? san.arrivee[0] : nom[0];
      if (nom[0] != colonne_voulue || (san.rangee != 0 && nom[1] != san.rangee)) continue;
      arrivee = case_nommee(san.arrivee, trait);
    }
    if (!contient(etoile(partie, piece, depart), arrivee)) continue;
    const bool promotion = est_promotion(partie, depart);
    if (promotion && san.promue == 0) {
      designes.promotion_sans_piece = true;
    } else if (promotion == (san.promue != 0)) {
      designes.coups.push_back({depart, arrivee, san.promue});
    }
  }
  return designes;
}

LectureSan lire_san(Partie& partie, std::string_view texte, const std::vector<Langue>& langues) {
  LectureSan lecture;
  std::vector<Coup> coups;
  bool sans_piece = false, lisible = false;
  for (const Langue langue : langues) {
    const std::optional<SanLu> san = decouper_san(texte, langue);
    if (!san) continue;
    lisible = true;
    CoupsDesignes designes = coups_designes(partie, *san);
    for (const Coup& coup : designes.coups) ajouter_sans_double(coups, coup);
    sans_piece = sans_piece || designes.promotion_sans_piece;
  }
  const std::string cite = "« " + citer(texte) + " »";
  if (coups.size() == 1) {
    lecture.coup = coups[0];
  } else if (coups.size() > 1) {
    lecture.erreur = "le coup " + cite + " est ambigu : il peut désigner " + liste(partie, coups);
  } else if (sans_piece) {
    std::string exemple(nettoyer(texte));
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
