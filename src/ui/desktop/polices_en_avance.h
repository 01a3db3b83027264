// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font configuration read ahead: fontconfig parses its configuration files and loads its font
// caches once per process, milliseconds that Qt would spend at the window's first text. Read on a
// thread of its own while the window is being built, which needs no font until it shows a game.

#include <thread>

namespace pionvert {

class PolicesEnAvance {
 public:
  // Starts the reading; the application is made already (its locale is set).
  PolicesEnAvance();
  // Waits for the reading, when it has not ended yet.
  ~PolicesEnAvance();
  PolicesEnAvance(const PolicesEnAvance&) = delete;
  PolicesEnAvance& operator=(const PolicesEnAvance&) = delete;

 private:
  std::thread lecture_;
};

}  // namespace pionvert
