// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a move written in standard algebraic notation, with English or French letters: the
// text, split by decouper_san, matched against the legal moves the rules engine gives.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notation/san.h"
#include "record/partie.h"
#include "rules/coups.h"
#include "rules/generateur.h"

namespace pionvert {

struct CoupsDesignes {
  std::vector<Coup> coups;            // the legal moves san names, in square order of the departure
  bool promotion_sans_piece = false;  // it names a legal promotion without its piece
};

// The legal moves of the side to move that san can mean, each checked by etoile (from the
// position's context when the caller carries it).
CoupsDesignes coups_designes(Partie& partie, const SanLu& san, const regles::ContexteTrait* contexte = nullptr);

struct LectureSan {
  std::optional<Coup> coup;
  std::string erreur;  // French, when no single legal move is meant
};

// The one legal move texte names in any of langues (a move meant in both letter sets counts
// once). Otherwise the reason in French: unreadable, not legal, a promotion without its piece,
// or ambiguous with the moves it could mean. contexte, when given, is the position's.
LectureSan lire_san(Partie& partie, std::string_view texte, const std::vector<Langue>& langues,
                    const regles::ContexteTrait* contexte = nullptr);

}  // namespace pionvert
