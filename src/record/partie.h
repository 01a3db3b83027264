// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one game record: its position and what the file adds to it.

#include <string>
#include <vector>

#include "record/position.h"

namespace pionvert {

// The record is its position (the rules take it as one, with no conversion at each call) plus
// the file's lines, the players' names and the move texts.
struct Partie : Position {
  std::vector<std::string> lignes;  // file lines, lignes[1..14 + nbcoups]
  ParCote<std::string> noms;
  std::vector<std::string> coups;  // coups[1..nbcoups], coups[nbcoups + 1] while a move is pending
  std::string nomfic;

  bool operator==(const Partie&) const = default;
};

}  // namespace pionvert
