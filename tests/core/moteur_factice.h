// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted fake engines for the tests: a /bin/sh loop that answers uci, isready, go and stop as
// told and leaves on quit. Standard library only, so the window tests use it too.

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace pionvert::essai {

struct ScriptMoteur {
  std::string sur_uci = "echo 'id name Factice'; echo uciok";
  std::string sur_go;    // shell lines run on "go …"; $n counts the searches from 1
  std::string sur_stop;  // on "stop"; nothing when empty
};

// Writes the engine as chemin, executable; its path.
inline std::string ecrire_moteur_factice(const std::filesystem::path& chemin, const ScriptMoteur& script) {
  std::ofstream(chemin) << "#!/bin/sh\n"
                           "n=0\n"
                           "while read -r ligne; do\n"
                           "  case \"$ligne\" in\n"
                           "    uci) "
                        << script.sur_uci
                        << " ;;\n"
                           "    isready) echo readyok ;;\n"
                           "    go*) n=$((n+1)); "
                        << script.sur_go << " ;;\n"
                        << (script.sur_stop.empty() ? std::string() : "    stop) " + script.sur_stop + " ;;\n")
                        << "    quit) exit 0 ;;\n"
                           "  esac\n"
                           "done\n";
  ::chmod(chemin.c_str(), 0755);
  return chemin.string();
}

// True when this process has no child at all, running or waiting to be reaped.
inline bool aucun_enfant() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

}  // namespace pionvert::essai
