// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/notation.h"

namespace pionvert {

namespace {

constexpr std::string_view PETIT_ROQUE = "0-0";
constexpr std::string_view GRAND_ROQUE = "0-0-0";
// The letters a move text may begin with; the pawn's is a blank.
constexpr std::string_view LETTRES_DE_COUP = "RDTFC ";

}  // namespace

std::string lettre_piece(Entier piece) {
  const Entier magnitude = valeur_absolue(piece);
  if (magnitude == PION) return " ";
  if (magnitude < ROI || magnitude > PION) return "";
  return {lettre_piece_dans(LETTRES_FRANCAISES, piece)};
}

std::string sep(Entier bol) { return bol == VRAI ? "x" : "-"; }

std::string ecrire_texte_coup(const CoupEcrit& ecrit) {
  std::string texte;
  if (ecrit.roque != Roque::aucun) {
    texte = ecrit.roque == Roque::petit ? PETIT_ROQUE : GRAND_ROQUE;
  } else {
    // Appended in place: every half-move of a replay is written so.
    texte = lettre_piece(ecrit.piece);
    texte += ecrit.depart;
    texte += sep(ecrit.prise ? VRAI : FAUX);
    texte += ecrit.arrivee;
  }
  texte += ecrit.suffixe;
  return texte;
}

std::optional<CoupEcrit> lire_texte_coup(std::string_view texte) {
  CoupEcrit ecrit;
  if (texte.starts_with(PETIT_ROQUE)) {
    const bool grand = texte.starts_with(GRAND_ROQUE);
    ecrit.roque = grand ? Roque::grand : Roque::petit;
    ecrit.piece = ROI;
    ecrit.suffixe = texte.substr(grand ? GRAND_ROQUE.size() : PETIT_ROQUE.size());
    return ecrit;
  }
  if (texte.size() < 6 || LETTRES_DE_COUP.find(texte[0]) == std::string_view::npos ||
      !est_nom_de_case(texte.substr(1, 2)) || (texte[3] != '-' && texte[3] != 'x') ||
      !est_nom_de_case(texte.substr(4, 2)))
    return std::nullopt;
  ecrit.piece = texte[0] == ' ' ? PION : magnitude_de_lettre(LETTRES_FRANCAISES, texte[0]);
  ecrit.depart = texte.substr(1, 2);
  ecrit.prise = texte[3] == 'x';
  ecrit.arrivee = texte.substr(4, 2);
  ecrit.suffixe = texte.substr(6);
  return ecrit;
}

std::string ecrire_texte_tape(const CoupEcrit& ecrit) {
  const std::string texte = ecrire_texte_coup(ecrit);
  return texte.starts_with(' ') ? texte.substr(1) : texte;
}

std::optional<CoupEcrit> lire_texte_tape(std::string_view texte) {
  if (auto ecrit = lire_texte_coup(texte)) return ecrit;
  std::string avec_blanc(1, ' ');
  avec_blanc += texte;
  return lire_texte_coup(avec_blanc);
}

std::string texte_du_coup(const CoupJoue& coup, Entier trait) {
  CoupEcrit ecrit;
  ecrit.roque = coup.roque;
  if (coup.roque == Roque::aucun) {
    ecrit.piece = valeur_absolue(coup.piece);
    ecrit.depart = transf(coup.depart, trait);
    ecrit.prise = coup.prise;
    ecrit.arrivee = transf(coup.arrivee, trait);
  }
  return ecrire_texte_coup(ecrit);
}

void ecrire_coup(Partie& partie, const CoupJoue& coup) {
  const auto indice = static_cast<std::size_t>(partie.nbcoups + 1);
  if (partie.coups.size() <= indice) partie.coups.resize(indice + 1);
  partie.coups[indice] = texte_du_coup(coup, partie.trait);
}

}  // namespace pionvert
