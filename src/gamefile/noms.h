// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks a new game's player names must pass: the new-game dialog, the tool's nouvelle and
// any other way of starting a game ask this one function.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pionvert {

// The longest name a new game takes, in characters.
inline constexpr std::size_t NOM_JOUEUR_MAX = 100;

// nullopt when both names (UTF-8, as typed, compared exactly) may start a game; otherwise the
// French message of the first check that fails, in this order:
//   1. a name is empty: "Il faut saisir un nom pour chaque joueur!";
//   2. the names are equal: "Ce sera mieux avec 2 joueurs!";
//   3. a name begins with "start": "Les noms ne doivent pas commencer par start!";
//   4. a name is not valid UTF-8;
//   5. a name holds a character refused: / \ : * ? " < > |, a control character (C0, DEL, C1),
//      the byte order mark U+FEFF, a bidirectional override or isolate (U+202A..U+202E,
//      U+2066..U+2069), the message listing them all;
//   6. a name begins or ends with a blank (a space of any kind);
//   7. a name holds more than NOM_JOUEUR_MAX characters;
//   8. the two names make a file name too long by the last half-move a file can hold.
// Messages 4 to 7 say which name. A name that passes is written and read back identical by both
// players' programs, and the game's files can always be named.
std::optional<std::string> verifier_noms(const std::string& blancs, const std::string& noirs);

// The check of a name read from a file (UTF-8, as decoded), which goes into the answer's file
// name: nullopt, or the French fault of what no honest program writes in a name: empty, not
// valid UTF-8, a control character, a byte order mark, a bidirectional override or isolate, or
// longer than a file name can hold (NOM_FICHIER_MAX bytes), as in «le nom des Blancs contient un
// caractère de direction du texte (U+202E).». Every name verifier_noms accepts passes.
std::optional<std::string> faute_nom_recu(std::string_view nom, const std::string& camp);

}  // namespace pionvert
