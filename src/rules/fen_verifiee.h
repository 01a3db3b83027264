// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Forsyth-Edwards notation of a position read, with French messages, and checked as a position
// a game can reach; the text itself is written and read in notation/fen.h.

#include <optional>
#include <string>
#include <string_view>

#include "notation/fen.h"
#include "record/partie.h"

namespace pionvert {

// lire_texte_fen with its fault in French, the text quoted: any placement of pieces is taken, as
// the rules' own tests need. nullopt on success; otherwise the message and partie unchanged.
std::optional<std::string> lire_position_fen(std::string_view fen, Partie& partie);

// The same for a position that can arise in a game, with its true check state in etat: each side
// has one king, no pawn stands on the first or last rank, the side not to move is not in check.
std::optional<std::string> lire_fen(std::string_view fen, Partie& partie);

}  // namespace pionvert
