// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the reader of the move list stands: at the game itself, or at the position after one of
// its half-moves, which the board shows read-only.

#include <cstddef>
#include <optional>

namespace pionvert {

class Navigation {
 public:
  // A list of demi_coups half-moves, and back at the game.
  void recommencer(std::size_t demi_coups);

  // The half-move after which the position is shown (0 for the start); nullopt at the game.
  std::optional<std::size_t> demi_coup() const { return vue_; }

  // Each returns whether what is shown changed. The position after the last half-move is the
  // game itself.
  bool aller(std::size_t k);
  bool reculer();  // from the game, to the position before its last half-move
  bool avancer();
  bool au_debut();
  bool a_la_partie();

 private:
  std::size_t demi_coups_ = 0;
  std::optional<std::size_t> vue_;
};

}  // namespace pionvert
