#pragma once
// Test positions written as FEN (placement, side, castling, en passant target), stored the way
// the game holds them: board and en passant squares in the view of the side to move.

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

#include "game/partie.h"
#include "rules/geometrie.h"
#include "rules/verification.h"

namespace pionvert::essai {

// etat is left 0: the position as a file could claim it.
inline Partie depuis_fen(const std::string& fen) {
  std::istringstream mots(fen);
  std::string placement, cote, roques = "-", passant = "-";
  mots >> placement >> cote >> roques >> passant;
  Partie partie;
  partie.trait = cote == "b" ? NOIR : BLANC;
  int i = 0;
  for (const char c : placement) {
    if (c == '/') continue;
    if (std::isdigit(static_cast<unsigned char>(c))) {
      i += c - '0';
      continue;
    }
    const std::string lettres = "kqrbnp";
    const auto code = static_cast<Entier>(lettres.find(static_cast<char>(std::tolower(c))) + 1);
    const Entier vue = partie.trait == BLANC ? static_cast<Entier>(i) : case_tournee(static_cast<Entier>(i));
    partie.plateau[vue] = std::isupper(static_cast<unsigned char>(c)) ? static_cast<Entier>(-code) : code;
    ++i;
  }
  const auto droit = [&](char c) { return roques.find(c) == std::string::npos ? AUCUNE : Entier{0}; };
  partie.petit_roque_perdu[BLANC] = droit('K');
  partie.petit_roque_perdu[NOIR] = droit('k');
  partie.grand_roque_perdu[BLANC] = droit('Q');
  partie.grand_roque_perdu[NOIR] = droit('q');
  if (passant != "-") {
    // The squares beside the pawn that has just passed over the target square.
    const auto cible = static_cast<Entier>(passant[0] - 'a' + 8 * ('8' - passant[1]));
    const Entier x = zi(partie.trait == BLANC ? cible : case_tournee(cible));
    if (x >= 1) partie.en_passant[1] = position(static_cast<Entier>(x - 1), 3);
    if (x <= 6) partie.en_passant[2] = position(static_cast<Entier>(x + 1), 3);
  }
  copie_plateau(partie);
  return partie;
}

// The same with the true check state, as a loaded file has it.
inline Partie jouable(const std::string& fen) {
  Partie partie = depuis_fen(fen);
  if (accorder_etat(partie)) partie.etat = ETAT_ECHEC;  // refused only for a side in check said not to be
  const auto refus = accorder_etat(partie);
  EXPECT_FALSE(refus) << fen << " : " << refus.value_or("");
  return partie;
}

// A square named as on a real board ("e4"), in the view of the side to move.
inline Entier case_nommee(const Partie& partie, const std::string& nom) {
  const auto blanc = static_cast<Entier>(nom[0] - 'a' + 8 * ('8' - nom[1]));
  return partie.trait == BLANC ? blanc : case_tournee(blanc);
}

}  // namespace pionvert::essai
