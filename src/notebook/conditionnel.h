// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's conditional move, marked by him on the last move of a line of his notebook: a
// conditional move binds him, so none is ever proposed from analysis he did not mark. The mark is
// a command in the move's comment, «{[%conditionnel]}», as PGN comments carry such commands; other
// programs keep it as part of the comment.

#include <string>
#include <string_view>

#include "notebook/arbre.h"

namespace pionvert {

inline constexpr std::string_view MARQUE_CONDITIONNEL = "[%conditionnel]";

bool marque_conditionnel(const Noeud& noeud);
// Puts or takes off the mark, the rest of the comment kept.
void marquer_conditionnel(Noeud& noeud, bool marque);
// The comment as the player wrote it, the mark left out.
std::string commentaire_du_joueur(const Noeud& noeud);
// Sets the comment the player wrote (as commenter does), the mark kept.
void commenter_en_gardant_la_marque(Noeud& noeud, std::string_view texte);

}  // namespace pionvert
