// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mail the player sends with his game file: its subject and a short body in French, which
// he reads, edits and sends himself. Pure text; the window hands it to the mail client.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/rejeu.h"
#include "notebook/lecture_carnet.h"
#include "notebook/resultat.h"

namespace pionvert {

// Conditional moves proposed at most: past this, a line of the notebook is analysis, not an offer.
inline constexpr std::size_t PAIRES_PROPOSEES_MAX = 3;

// What the mail says besides the move; every part may be left empty.
struct ElementsCourriel {
  std::chrono::year_month_day date;      // the day the mail is written
  std::vector<std::string> annonces;     // a draw offer, a claim…, one line each, as worded by their callers
  std::string temps_reflexion;           // one line, empty for none
  const EntreeCarnet* entree = nullptr;  // the game's notebook entry, for a proposed continuation
  // Table form only: for half-move k, dates_des_coups[k - 1], the day the player received it
  // (the opponent's) or sent it (his own); missing or nullopt when unknown.
  std::vector<std::optional<std::chrono::year_month_day>> dates_des_coups;
};

enum class FormeCourriel {
  lettre,  // «Mon coup : 12…Cf6»
  table,   // the whole game as the international federation's record: move, White, Black, received, sent
};

// «Pionvert3 : 12…Cf6 — Alice-Bob_24.sch»: the last half-move of historique (the one sent), in
// French letters, and nom_fichier as given; «Pionvert3 : Alice-Bob_0.sch» before the first move.
std::string sujet_courriel(const Historique& historique, std::string_view nom_fichier);

// The conditional move the player proposes, to save a round trip: in entree, from the node of the
// game's last half-move (main line or variation), the line down to the first of his answers he
// marked (conditionnel.h; the main continuation searched first), at most PAIRES_PROPOSEES_MAX
// pairs of the opponent's move and his answer. «si 13.Fg5, alors 13…h6», «si 13.Fg5 h6 14.Fh4,
// alors 14…g5». nullopt when nothing is marked there, the mark is on an opponent's move, or the
// entry does not reach the game's position: analysis alone never binds him.
std::optional<std::string> suite_proposee(const Historique& historique, const EntreeCarnet& entree);

// The game as the record card writes it, one row per move number: «Coup», «Blancs», «Noirs»,
// «Reçu» (the opponent's move of the row), «Envoyé» (the player's), in columns of blanks.
std::string table_des_coups(const Historique& historique,
                            const std::vector<std::optional<std::chrono::year_month_day>>& dates);

// The body: the greeting to the opponent (the side to move after the last half-move), the move
// sent in the forme asked (none for a history without moves that starts past the initial
// position: the file's moves were not replayed), the announcements, the proposed continuation,
// the reflection time, the date, the player's name. Lines end with "\n".
std::string corps_courriel(const Historique& historique, const ElementsCourriel& elements, FormeCourriel forme);

// One plain address, «alice@exemple.fr»: ASCII letters, digits and «._+-» before the «@», not
// beginning with «-» or «.» (xdg-email would take an option), and after it at least two labels of
// letters, digits and inner «-». Anything a mail program
// could read as a second address, a name or a header (blanks, «,», «<», «?», «%», quotes) fails.
bool adresse_courriel_simple(std::string_view adresse);

}  // namespace pionvert
