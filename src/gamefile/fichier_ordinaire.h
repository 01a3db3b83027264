// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file that must be a regular file: whole, or block by block as a stream.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>

#ifdef _WIN32
#include <fstream>
#endif

namespace pionvert {

// Puts into octets the bytes of the regular file at chemin, at most taille_max + 1 of them (one
// more than the limit, so the caller can tell a file that is over it). A FIFO, a socket, a
// device or a folder is refused at once, without waiting for a writer or reading forever.
// nullopt on success; otherwise the French reason ("c'est un tube nommé (FIFO), pas un
// fichier", "impossible d'ouvrir le fichier (droits insuffisants)"), octets left empty. date, when
// given, gets the file's last write time, from the file opened (no second lookup of its path).
std::optional<std::string> lire_fichier_ordinaire(const std::filesystem::path& chemin, std::size_t taille_max,
                                                  std::string& octets, std::filesystem::file_time_type* date = nullptr);

// A regular file read block by block, for a std::istream over a file of any size; refuses what
// lire_fichier_ordinaire refuses, with the same reasons.
class TamponFichierOrdinaire : public std::streambuf {
 public:
  TamponFichierOrdinaire() = default;
  ~TamponFichierOrdinaire() override;
  TamponFichierOrdinaire(const TamponFichierOrdinaire&) = delete;
  TamponFichierOrdinaire& operator=(const TamponFichierOrdinaire&) = delete;

  // nullopt once chemin is open; otherwise the French reason.
  std::optional<std::string> ouvrir(const std::filesystem::path& chemin);
  // Why reading stopped before the end of the file, if it did.
  const std::optional<std::string>& faute() const { return faute_; }
  // The open file's last write time.
  std::filesystem::file_time_type date() const { return date_; }

 protected:
  int_type underflow() override;

 private:
  // The next bytes into bloc_: how many, 0 at the end, -1 on a failure told in faute_.
  long lire_bloc();

#ifdef _WIN32
  std::ifstream fichier_;
#else
  int fd_ = -1;
#endif
  std::array<char, 16 * 1024> bloc_{};
  std::optional<std::string> faute_;
  std::filesystem::file_time_type date_{};
};

}  // namespace pionvert
