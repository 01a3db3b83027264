// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/fen_verifiee.h"

#include "notation/fen.h"
#include "record/citation.h"
#include "rules/verification.h"

namespace pionvert {

namespace {

// The French message of a refusal, the player's text quoted.
std::string message(const RefusFen& refus) {
  switch (refus.faute) {
    case FauteFen::champs:
      return "FEN : il faut de 2 à 6 champs séparés par des blancs, pas " + std::to_string(refus.nombre) + ".";
    case FauteFen::trait: return "FEN : le trait « " + citer(refus.texte) + " » doit être « w » ou « b ».";
    case FauteFen::rangees: return "FEN : le placement doit avoir 8 rangées.";
    case FauteFen::piece: return "FEN : « " + refus.texte + " » n'est pas une pièce (KQRBNP, kqrbnp).";
    case FauteFen::rangee_incomplete:
      return "FEN : la rangée " + std::to_string(refus.nombre) + " du placement n'a pas 8 cases.";
    case FauteFen::roques:
      return "FEN : les droits de roque « " + citer(refus.texte) + " » s'écrivent avec K, Q, k, q ou « - ».";
    case FauteFen::en_passant:
      return "FEN : la case de prise en passant « " + citer(refus.texte) +
             " » doit être « - » ou une case de la rangée " + std::to_string(refus.nombre) + ".";
    case FauteFen::horloge: return "FEN : le compteur des cinquante coups doit être un entier.";
    case FauteFen::numero:
      return "FEN : le numéro du coup doit être un entier de 1 à " + std::to_string(MAX_COUPS / 2 + 1) + ".";
  }
  return "";
}

std::optional<std::string> verifier_position(const Partie& partie) {
  for (const Entier camp : {BLANC, NOIR}) {
    int rois = 0;
    for (const Entier piece : partie.plateau) rois += piece == piece_du_camp(camp, ROI);
    if (rois != 1) return std::string("FEN : chaque camp doit avoir un roi et un seul.");
  }
  for (Entier i = 0; i < 64; ++i) {
    if ((zj(i) == 0 || zj(i) == 7) && valeur_absolue(partie.plateau[i]) == PION)
      return std::string("FEN : un pion sur la première ou la dernière rangée.");
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> lire_position_fen(std::string_view fen, Partie& partie) {
  if (const auto refus = lire_texte_fen(fen, partie)) return message(*refus);
  return std::nullopt;
}

std::optional<std::string> lire_fen(std::string_view fen, Partie& partie) {
  Partie lue;
  if (auto faute = lire_position_fen(fen, lue)) return faute;
  if (auto faute = verifier_position(lue)) return faute;
  if (!etablir_etat(lue)) return std::string("FEN : le camp qui n'a pas le trait est en échec.");
  partie = std::move(lue);
  return std::nullopt;
}

}  // namespace pionvert
