// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the start-up benchmark: with PIONVERT_QUITTER_APRES_PEINTURE=1 in the environment the program
// ends as soon as its window has been painted once, so the time from process start to exit measures
// the start-up up to the first full frame.

#include <functional>

class QWidget;

namespace pionvert {

// Does nothing unless the variable is set; otherwise quits the application's event loop once
// fenetre and its children have been painted and flushed to the screen for the first time.
void quitter_apres_premiere_peinture(QWidget& fenetre);
// Runs action once, when fenetre and its children have been painted for the first time.
void apres_premiere_peinture(QWidget& fenetre, std::function<void()> action);

}  // namespace pionvert
