// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records and fixtures shared by the game-file tests, built by hand rather than by the reader.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <type_traits>

#include "record/partie.h"
#include "rules/trait.h"

namespace pionvert {

template <typename Valeurs>
void lister(std::ostream* os, const char* nom, const Valeurs& valeurs) {
  *os << "\n  " << nom << ":";
  for (const auto& v : valeurs) {
    // A square's piece is a byte, which a stream would print as a character.
    if constexpr (std::is_integral_v<std::decay_t<decltype(v)>>)
      *os << " [" << static_cast<int>(v) << "]";
    else
      *os << " [" << v << "]";
  }
}

// Readable failures for comparisons of positions and of whole records.
inline void PrintTo(const Position& partie, std::ostream* os) {
  lister(os, "plateau", partie.plateau);
  *os << "\n  trait " << partie.trait << " etat " << partie.etat << " roques " << partie.petit_roque_perdu[BLANC] << " "
      << partie.petit_roque_perdu[NOIR] << " " << partie.grand_roque_perdu[BLANC] << " "
      << partie.grand_roque_perdu[NOIR] << " en passant " << partie.en_passant[1] << " " << partie.en_passant[2]
      << " nbcoups " << partie.nbcoups;
  for (Entier cote : {BLANC, NOIR}) {
    *os << "\n  prises " << cote << " (" << partie.nbprises[cote] << "):";
    for (Entier p : partie.prises[cote]) *os << " " << p;
  }
}

inline void PrintTo(const Partie& partie, std::ostream* os) {
  PrintTo(static_cast<const Position&>(partie), os);
  *os << "\n  noms [" << partie.noms[BLANC] << "] [" << partie.noms[NOIR] << "] nomfic [" << partie.nomfic << "]";
  lister(os, "coups", partie.coups);
  lister(os, "lignes", partie.lignes);
}

}  // namespace pionvert

namespace pionvert::exemples {

inline std::filesystem::path donnees(const std::string& nom) {
  return std::filesystem::path(PIONVERT_DONNEES_TEST) / nom;
}

inline std::filesystem::path modele() {
  return std::filesystem::path(PIONVERT_DONNEES_TEST).parent_path().parent_path() / "assets" / "start.sch";
}

inline std::string octets(const std::filesystem::path& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// The initial position, white to move at the bottom, as a template holds it.
inline Partie position_initiale() {
  Partie partie;
  partie.plateau = {3, 5, 4, 2, 1,  4,  5,  3,  6,  6,  6,  6,  6,  6,  6,  6,  0,  0,  0,  0, 0, 0,
                    0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 0, 0,
                    0, 0, 0, 0, -6, -6, -6, -6, -6, -6, -6, -6, -3, -5, -4, -2, -1, -4, -5, -3};
  partie.noms[BLANC] = "Blancs";
  partie.noms[NOIR] = "Noirs";
  partie.trait = BLANC;
  partie.en_passant = {0, AUCUNE, AUCUNE};
  partie.coups = {""};
  return partie;
}

// White has just committed e2-e4 and not yet sent it: white's view, the move pending.
inline Partie apres_e2_e4_en_attente() {
  Partie partie = position_initiale();
  partie.noms[BLANC] = "Alice";
  partie.noms[NOIR] = "Bruno";
  partie.plateau[52] = 0;
  partie.plateau[36] = -PION;
  partie.en_passant = {0, 26, 28};
  partie.coups = {"", " e2-e4 "};
  return partie;
}

// The same game as black finds it on loading the file white sent.
inline Partie apres_e2_e4_chargee() {
  Partie partie = apres_e2_e4_en_attente();
  passer_trait(partie);
  return partie;
}

}  // namespace pionvert::exemples
