// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mail for the game file just written, worded by the core (notebook/texte_courriel.h) from the
// game's history, its notebook entry and the dates of its files.

#include <QString>
#include <chrono>
#include <optional>
#include <vector>

#include "games/inventaire.h"
#include "notebook/texte_courriel.h"
#include "ui/desktop/courriel.h"

namespace pionvert {

// The mail for historique's last half-move, sent in fichier: the opponent is the side to move, the
// subject names the attachment (nom_pour_piece_jointe). The table form takes the dates of the
// game's files among the player's games (dossiers_des_parties) when it is asked; elements.entree
// must outlive the mail's preparation.
Courriel preparer_courriel(const Historique& historique, const QString& fichier, const ElementsCourriel& elements);

// For half-move k of the game that holds fichier, in element k - 1, the day (local time) of its file
// of k half-moves: the player's own file is the day he sent it, the opponent's the day it came. Of
// several files of one count (a file re-sent, copies in two folders), the earliest. nullopt where
// no file is found, and for every half-move when fichier is not in inventaire.
std::vector<std::optional<std::chrono::year_month_day>> dates_des_fichiers(const Inventaire& inventaire,
                                                                           const QString& fichier,
                                                                           std::size_t demi_coups);

}  // namespace pionvert
