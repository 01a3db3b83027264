// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analysis tree as the move list shows it: one row per half-move, in the order PGN reads them
// (a move, then its variations indented under it, then the main line again).

#include <QString>
#include <vector>

#include "notebook/arbre.h"

namespace pionvert {

struct LigneAnalyse {
  Noeud* noeud;
  QString texte;  // «  (12…Cf6 !? {un commentaire}»: plain text, never markup
};

std::vector<LigneAnalyse> lignes_analyse(Noeud& racine);

}  // namespace pionvert
