// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where game files are written and how they are named.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "record/partie.h"

namespace pionvert {

// The usual limit of a file name, in bytes.
inline constexpr std::size_t NOM_FICHIER_MAX = 255;

// PIONVERT_DOSSIER when set; otherwise C:\Pionvert\ on Windows and ~/Pionvert elsewhere. Empty
// when neither PIONVERT_DOSSIER nor an absolute HOME is set: the save then refuses rather than
// write under the current folder.
std::filesystem::path dossier_par_defaut();

// Where imported games are written: the subfolder «Importées» of dossier_jeu (empty when
// dossier_jeu is). An imported game is one the player goes on with, as if received: its files
// are read as received ones, not as his own.
std::filesystem::path dossier_des_importees(const std::filesystem::path& dossier_jeu);

// Where the analysis notebooks are kept: dossier_jeu/carnets, never read as game files.
std::filesystem::path dossier_des_carnets(const std::filesystem::path& dossier_jeu);

// Why dossier_par_defaut is empty, in French: «ni PIONVERT_DOSSIER ni HOME n'est défini», or
// «HOME (« maison ») n'est pas un chemin absolu, et PIONVERT_DOSSIER n'est pas défini».
std::string raison_sans_dossier();

// A name made fit for a file name: / \ : * ? " < > | and control characters become '_', and
// so does a leading dot, so the path never leaves its folder.
std::string nom_sur(std::string_view nom);

// "<white>-<black>" with safe names: what every file name of a game between them begins with.
std::string prefixe_fichier(std::string_view blancs, std::string_view noirs);

// "<white>-<black>_<nbcoups>.sch" with safe names and the count without leading zeros.
std::string nom_fichier(std::string_view blancs, std::string_view noirs, int nbcoups);
// The same for the game's names and count.
std::string nom_fichier_sortie(const Partie& partie);

}  // namespace pionvert
