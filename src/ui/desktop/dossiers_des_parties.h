// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window looks for the player's games, for «Mes parties» and the questions of an opening.

#include <QString>
#include <QStringList>

#include "games/inventaire.h"

namespace pionvert {

struct DossiersDesParties {
  std::filesystem::path jeu;                  // the game folder, where the player's own files are written
  std::vector<std::filesystem::path> autres;  // where received files are
  // Every folder, the game folder first, as the player reads them.
  QStringList noms() const;
  Inventaire inventaire() const { return inventaire_parties(jeu, autres); }
};

// The game folder, then, when they exist, the imported games' folder (its files count as received)
// and the downloads folder (where mail clients save attachments), and the folder of fichier_ouvert
// (none when empty), each folder once.
DossiersDesParties dossiers_des_parties(const QString& fichier_ouvert);
// The same with the folder dossier itself (none when empty) in place of a file's folder.
DossiersDesParties dossiers_des_parties_et(const QString& dossier);

}  // namespace pionvert
