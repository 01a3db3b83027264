// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game file named on the command line.

#include <QString>

namespace pionvert {

// The whole argument text, less a surrounding pair of double quotes when it has one (a shell has
// usually removed them already).
QString chemin_ligne_de_commande(const QString& texte);

}  // namespace pionvert
