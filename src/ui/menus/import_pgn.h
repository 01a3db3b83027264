// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Importer un PGN…»: a game of a PGN file made into the game file its last mover would have sent,
// as pionvert-cli importer makes it.

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace pionvert {

// The PGN file chosen in an open dialog; its first game read, then peut_ouvrir asked (whether the
// game on screen may give way), then the file written into the game folder, another file replaced
// only with the player's word. The path written; nullopt when the player cancels, or when a message
// has said why nothing was written.
std::optional<std::filesystem::path> importer_un_pgn(QWidget* parent, const std::function<bool()>& peut_ouvrir);

}  // namespace pionvert
