// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every game the player has, in one PGN file for a chess database: «Tout exporter en PGN…» and
// `pionvert-cli parties --pgn`.

#include <filesystem>
#include <string>
#include <vector>

#include "games/inventaire.h"

namespace pionvert {

// A game left out of the archive, and why, in French.
struct PartieEcartee {
  std::filesystem::path fichier;
  std::string raison;
};

struct ArchivePgn {
  std::string texte;  // one PGN game per game exported, in the inventory's order
  int parties = 0;
  std::vector<PartieEcartee> ecartees;
};

// Each game of inventaire from its newest file, replayed, with the tags of its notebook entry (in
// dossier_jeu's carnets/, when dossier_jeu is not empty) kept as `pgn FICHIER` keeps them, and
// Date the day of its oldest file found unless the entry knows it; with avec_carnet, the entry's
// variations, comments and glyphs too. A game whose newest file cannot be read or does not replay
// is left out with its reason; a damaged notebook costs only its tags and variations. Each
// notebook is read once and never written.
ArchivePgn archive_pgn(const Inventaire& inventaire, const std::filesystem::path& dossier_jeu, bool avec_carnet);

}  // namespace pionvert
