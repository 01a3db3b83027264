// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game brought in from a PGN file on the disk, for the tool and the window alike.

#include <filesystem>
#include <variant>

#include "pgn/importation.h"

namespace pionvert {

// importer_pgn over the regular file at chemin, read block by block whatever its size. A file that
// cannot be opened or read gives an ErreurImport of faute lecture, line 0, with the French reason.
std::variant<PartieImportee, ErreurImport> importer_fichier_pgn(const std::filesystem::path& chemin,
                                                                const OptionsImport& options);

}  // namespace pionvert
