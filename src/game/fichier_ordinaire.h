#pragma once
// Reading a whole file that must be a regular file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace pionvert {

// Puts into octets the bytes of the regular file at chemin, at most taille_max + 1 of them (one
// more than the limit, so the caller can tell a file that is over it). A FIFO, a socket, a
// device or a folder is refused at once, without waiting for a writer or reading forever.
// nullopt on success; otherwise the French reason ("c'est un tube nommé (FIFO), pas un
// fichier", "impossible d'ouvrir le fichier (droits insuffisants)"), octets left empty.
std::optional<std::string> lire_fichier_ordinaire(const std::filesystem::path& chemin, std::size_t taille_max,
                                                  std::string& octets);

}  // namespace pionvert
