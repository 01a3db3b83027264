#pragma once
// The one game record.

#include <array>
#include <string>
#include <vector>

#include "game/vocabulaire.h"

namespace pionvert {

// Check state of the side to move (after a commit: of the side receiving the turn).
inline constexpr Entier ETAT_NORMAL = 0;
inline constexpr Entier ETAT_ECHEC = 1;
inline constexpr Entier ETAT_MAT = 2;
inline constexpr Entier ETAT_PAT = 3;

// The three-digit count of the file holds at most 999 half-moves.
inline constexpr int MAX_COUPS = 999;
inline constexpr int MAX_PRISES = 20;

// An array indexed by side, -1 (white) and 1 (black); the middle index is unused.
template <typename T>
struct ParCote {
  std::array<T, 3> valeurs{};
  constexpr T& operator[](int cote) { return valeurs[static_cast<std::size_t>(cote + 1)]; }
  constexpr const T& operator[](int cote) const { return valeurs[static_cast<std::size_t>(cote + 1)]; }
  bool operator==(const ParCote&) const = default;
};

// The game being played. The board and every stored square are in the view of the side to
// move (`trait`), which sits at the bottom and plays toward row 0; castling rights and captured
// pieces are held by colour. One-based arrays keep index 0 unused.
struct Partie {
  std::array<Entier, 64> plateau{};
  std::array<Entier, 64> plateau_copie{};
  ParCote<std::array<Entier, MAX_PRISES + 1>> prises{};  // prises[s][1..nbprises[s]]
  ParCote<Entier> nbprises{};
  Entier prise_faite = FAUX;
  std::vector<std::string> lignes;  // file lines, lignes[1..14 + nbcoups]
  ParCote<std::string> noms;
  Entier trait = BLANC;
  Entier etat = ETAT_NORMAL;
  std::vector<std::string> coups;  // coups[1..nbcoups], coups[nbcoups + 1] while a move is pending
  Entier nbcoups = 0;
  ParCote<Entier> petit_roque_perdu{};
  ParCote<Entier> grand_roque_perdu{};
  Entier coup_petit_roque = FAUX;
  Entier coup_grand_roque = FAUX;
  std::array<Entier, 3> en_passant{0, AUCUNE, AUCUNE};  // [1] toward column + 1, [2] toward column - 1
  std::array<Entier, 64> cible_possible{};
  Entier case_depart = 0;
  Entier case_arrivee = 0;
  std::string nomfic;

  // The knight's eight jumps as column and row offsets, entries 1..8.
  static constexpr std::array<Entier, 9> saut_cavalier_x{0, -2, -1, 1, 2, 2, 1, -1, -2};
  static constexpr std::array<Entier, 9> saut_cavalier_y{0, -1, -2, -2, -1, 1, 2, 2, 1};

  bool operator==(const Partie&) const = default;
};

}  // namespace pionvert
