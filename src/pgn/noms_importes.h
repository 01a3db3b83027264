// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players' names of a PGN game made names a new game takes, as a player would have typed them.

#include <optional>
#include <string>

#include "record/partie.h"

namespace pionvert {

struct NomsImportes {
  ParCote<std::string> noms;
  std::optional<std::string> remarque;  // French, one line: each name changed and what it was
};

// For each side the name given (--blancs, --noirs) kept as it is; else the value of its tag
// (UTF-8, nullopt when the tag is missing) with blanks and control characters trimmed at both ends,
// "?" (the PGN standard's unknown player) or nothing made "Blancs" or "Noirs", a control inside a
// space, a character no file name holds '-', a byte order mark or direction mark dropped. Two equal
// names of which one at least comes from a tag get " (Blancs)" and " (Noirs)" on theirs. What is
// left for verifier_noms to refuse: a name beginning with "start", too long, or given as it is.
NomsImportes rendre_noms_valides(const ParCote<std::optional<std::string>>& donnes,
                                 const ParCote<std::optional<std::string>>& etiquettes);

}  // namespace pionvert
