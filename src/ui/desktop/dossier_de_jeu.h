// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game folder as the chooser first shows it: where the files are written, with a new-game
// template waiting in it.

#include <QString>

namespace pionvert {

// The game folder (dossier_par_defaut), made when missing, and given start.sch from the copy built
// into the program (":/assets/start.sch") when it holds none. An empty text when the folder cannot
// be made; a template that cannot be written is left out.
QString preparer_dossier_de_jeu();

}  // namespace pionvert
