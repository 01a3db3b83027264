// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file in one step, so that a failure or a crash at any moment leaves it whole.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pionvert {

// Writes octets into a temporary file of chemin's folder that this call alone creates (a
// unique name, created exclusively, never through a link), flushes it to the disk, renames it
// over chemin (a link at chemin is replaced, never followed) and flushes the folder. A regular
// file replaced keeps its permission bits; a new file gets those of the umask. Temporaries of
// chemin left over a minute ago by a save that was killed are removed first.
// nullopt on success; otherwise the French reason ("l'écriture a échoué (le disque est
// plein)"), chemin as it was and only this call's temporary removed.
std::optional<std::string> ecrire_atomiquement(const std::filesystem::path& chemin, std::string_view octets);

}  // namespace pionvert
