// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the commands that read a game's notebook share: its notebook and the help of --dossier.

#include <string>
#include <variant>

#include "cli/arguments.h"
#include "history/rejeu.h"
#include "notebook/carnet.h"

namespace pionvert::cli {

// The notebook of the game in the folder of --dossier (else the default one), or why it cannot be read.
std::variant<Carnet, CarnetAbime> carnet_de(const Arguments& arguments, const Historique& historique);

// The help lines of --dossier for the commands that read the notebook.
inline const std::string AIDE_DOSSIER_CARNET =
    "  --dossier DIR   le dossier des parties, dont le sous-dossier « carnets »\n"
    "                  tient les carnets ; sinon PIONVERT_DOSSIER, sinon\n"
    "                  ~/Pionvert (C:\\Pionvert\\ sous Windows)\n";

}  // namespace pionvert::cli
