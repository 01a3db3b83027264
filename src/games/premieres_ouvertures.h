// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the program first opened each received file: what the files cannot tell of a move's
// arrival (a file saved from the mail days after it was first opened keeps the later date).
// Kept in the program's data folder, never beside the games; losing it only loses that hint.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "record/partie.h"

namespace pionvert {

// More openings than years of play bring: past it the oldest are forgotten.
inline constexpr std::size_t OUVERTURES_MAX = 20'000;

// The key of a game file: its names in their colours and its half-moves (empreinte is
// empreintes_des_coups(...)[nbcoups]). It is the file's content as far as a move's arrival goes:
// a copy of the file, in another folder or under another name, has the same key.
std::uint64_t cle_ouverture(const ParCote<std::string>& noms, std::uint64_t empreinte);

struct PremieresOuvertures {
  std::unordered_map<std::uint64_t, std::chrono::sys_seconds> quand;  // cle_ouverture → first opening

  std::optional<std::chrono::sys_seconds> premiere(std::uint64_t cle) const;
};

// $XDG_DATA_HOME/pionvert3/premieres_ouvertures.txt, or ~/.local/share/pionvert3/… when
// XDG_DATA_HOME is unset or not absolute; empty without an absolute HOME either.
std::filesystem::path chemin_des_premieres_ouvertures();

// The openings kept at chemin: none when it is missing, empty, over its limits or not a regular
// file. A damaged line is skipped, the others kept. Writes nothing.
PremieresOuvertures charger_premieres_ouvertures(const std::filesystem::path& chemin);

// Notes that partie (a file just opened) was first opened at quand, unless an earlier opening of
// it is kept; creates chemin's folder and writes the whole store with ecrire_atomiquement.
// nullopt on success or when nothing was to change; otherwise the French reason, the store as
// it was. Two windows noting at once may lose one opening, never the file.
std::optional<std::string> noter_premiere_ouverture(const std::filesystem::path& chemin, const Partie& partie,
                                                    std::chrono::system_clock::time_point quand);

}  // namespace pionvert
