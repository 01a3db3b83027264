// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a loaded game shows besides the board: coordinates, names, check text, move list.
// The window and the command-line tool both take it from here.

#include <array>
#include <string>
#include <vector>

#include "record/partie.h"

namespace pionvert {

struct VuePartie {
  std::array<std::string, 8> lettres;   // file letter under display column 0..7
  std::array<std::string, 8> chiffres;  // rank digit beside display row 0..7
  std::string nom_bas;                  // the side to move
  std::string nom_haut;
  std::string texte_echec;  // "", "Echec au roi!", "Echec et mat!" or "Pat!"
  std::vector<std::string> liste_coups;
};

VuePartie vue_partie(const Partie& partie);

// The square of cote's king when etat says that king is in check or mated, otherwise -1. etat
// speaks of trait after a load and of the other side after a commit: cote says which is meant.
Entier case_roi_en_echec(const Position& partie, Entier cote);

}  // namespace pionvert
