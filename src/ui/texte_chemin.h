// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A path as the window shows and hands it on, whatever its characters.

#include <QString>
#include <filesystem>

namespace pionvert {

inline QString texte_de(const std::filesystem::path& chemin) { return QString::fromStdU16String(chemin.u16string()); }

}  // namespace pionvert
