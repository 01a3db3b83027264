// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An engine's child process: started without a shell, spoken to through two pipes, read with a
// timeout, and always stopped and reaped by its owner.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <variant>

namespace pionvert {

using Horloge = std::chrono::steady_clock;

// What one read gave.
enum class Lecture {
  ligne,        // a whole line, in ligne, without its newline
  trop_longue,  // a line over LIGNE_UCI_MAX, dropped whole
  delai,        // nothing more before the deadline
  fin,          // the engine closed its output or died
};

class ProcessusMoteur {
 public:
  // Starts executable with no argument, its standard error thrown away. A French message when
  // it cannot be started.
  static std::variant<ProcessusMoteur, std::string> lancer(const std::string& executable);

  ProcessusMoteur(ProcessusMoteur&& autre) noexcept;
  ProcessusMoteur& operator=(ProcessusMoteur&&) = delete;
  ProcessusMoteur(const ProcessusMoteur&) = delete;
  ProcessusMoteur& operator=(const ProcessusMoteur&) = delete;
  ~ProcessusMoteur();

  // Sends one line; false when the engine no longer reads (it is gone).
  bool ecrire(const std::string& ligne);
  // The next line, waiting until echeance at most.
  Lecture lire(std::string& ligne, Horloge::time_point echeance);
  // "stop" then "quit", a short wait, then SIGKILL; the child is reaped in every case. Done once.
  void arreter();

  pid_t pid() const { return pid_; }
  // The descriptor to watch for the engine's output (a window's notifier); lire reads it.
  int descripteur_sortie() const { return sortie_; }

 private:
  ProcessusMoteur(pid_t pid, int entree, int sortie) : pid_(pid), entree_(entree), sortie_(sortie) {}
  // The line at the head of tampon_, if whole.
  bool extraire(std::string& ligne, Lecture& lu);

  pid_t pid_ = -1;
  int entree_ = -1;  // the engine's standard input, written by us
  int sortie_ = -1;  // its standard output, read by us
  std::string tampon_;
  bool jeter_ = false;  // dropping the rest of a line too long
};

}  // namespace pionvert
