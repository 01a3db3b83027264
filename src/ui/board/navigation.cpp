// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/navigation.h"

namespace pionvert {

void Navigation::recommencer(std::size_t demi_coups) {
  demi_coups_ = demi_coups;
  vue_.reset();
}

bool Navigation::aller(std::size_t k) {
  const std::optional<std::size_t> avant = vue_;
  vue_ = k < demi_coups_ ? std::optional(k) : std::nullopt;
  return vue_ != avant;
}

bool Navigation::reculer() {
  const std::size_t ici = vue_.value_or(demi_coups_);
  return ici > 0 && aller(ici - 1);
}

bool Navigation::avancer() { return vue_ && aller(*vue_ + 1); }

bool Navigation::au_debut() { return aller(0); }

bool Navigation::a_la_partie() { return aller(demi_coups_); }

}  // namespace pionvert
