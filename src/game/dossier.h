#pragma once
// Where game files are written and how they are named.

#include <filesystem>
#include <string>
#include <string_view>

#include "game/partie.h"

namespace pionvert {

// PIONVERT_DOSSIER when set; otherwise C:\Pionvert\ on Windows and ~/Pionvert elsewhere.
std::filesystem::path dossier_par_defaut();

// A name made fit for a file name: / \ : * ? " < > | and control characters become '_', and
// so does a leading dot, so the path never leaves its folder.
std::string nom_sur(std::string_view nom);

// "<white>-<black>_<nbcoups>.sch" with safe names and the count without leading zeros.
std::string nom_fichier_sortie(const Partie& partie);

}  // namespace pionvert
