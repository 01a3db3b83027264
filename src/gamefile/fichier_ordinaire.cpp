// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/fichier_ordinaire.h"

#include <cerrno>
#include <chrono>

#include "gamefile/raison_systeme.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pionvert {

namespace {

#ifndef _WIN32
std::optional<std::string> nature_refusee(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return "c'est un dossier, pas un fichier";
  if (S_ISFIFO(mode)) return "c'est un tube nommé (FIFO), pas un fichier";
  if (S_ISSOCK(mode)) return "c'est une socket, pas un fichier";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "c'est un périphérique, pas un fichier";
  return "ce n'est pas un fichier ordinaire";
}
#endif

}  // namespace

#ifdef _WIN32
TamponFichierOrdinaire::~TamponFichierOrdinaire() = default;

std::optional<std::string> TamponFichierOrdinaire::ouvrir(const std::filesystem::path& chemin) {
  std::error_code code;
  const auto nature = std::filesystem::status(chemin, code).type();
  if (code) return "impossible d'ouvrir le fichier (" + raison_systeme(code) + ")";
  if (nature == std::filesystem::file_type::directory) return "c'est un dossier, pas un fichier";
  if (nature != std::filesystem::file_type::regular) return "ce n'est pas un fichier ordinaire";
  fichier_.open(chemin, std::ios::binary);
  if (!fichier_) return "impossible d'ouvrir le fichier";
  date_ = std::filesystem::last_write_time(chemin, code);
  return std::nullopt;
}

long TamponFichierOrdinaire::lire_bloc() {
  fichier_.read(bloc_.data(), static_cast<std::streamsize>(bloc_.size()));
  if (fichier_.bad()) {
    faute_ = "impossible de lire le fichier";
    return -1;
  }
  return static_cast<long>(fichier_.gcount());
}
#else
TamponFichierOrdinaire::~TamponFichierOrdinaire() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> TamponFichierOrdinaire::ouvrir(const std::filesystem::path& chemin) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer forever.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int numero = errno;
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) == 0) {  // a socket cannot be opened at all
      if (auto refus = nature_refusee(etat.st_mode)) return refus;
    }
    return "impossible d'ouvrir le fichier (" + raison_errno(numero) + ")";
  }
  struct stat etat {};
  std::optional<std::string> refus;
  if (::fstat(fd, &etat) != 0) {
    refus = "impossible de lire le fichier (" + raison_errno(errno) + ")";
  } else {
    refus = nature_refusee(etat.st_mode);
  }
  if (refus) {
    ::close(fd);
    return refus;
  }
  // The file is regular: reads go back to the usual blocking kind.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  const auto depuis_1970 = std::chrono::seconds(etat.st_mtim.tv_sec) + std::chrono::nanoseconds(etat.st_mtim.tv_nsec);
  date_ = std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(depuis_1970));
  return std::nullopt;
}

long TamponFichierOrdinaire::lire_bloc() {
  for (;;) {
    const ssize_t lus = ::read(fd_, bloc_.data(), bloc_.size());
    if (lus >= 0) return static_cast<long>(lus);
    if (errno == EINTR) continue;
    faute_ = "impossible de lire le fichier (" + raison_errno(errno) + ")";
    return -1;
  }
}
#endif

TamponFichierOrdinaire::int_type TamponFichierOrdinaire::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (faute_) return traits_type::eof();
  const long lus = lire_bloc();
  if (lus <= 0) return traits_type::eof();
  setg(bloc_.data(), bloc_.data(), bloc_.data() + lus);
  return traits_type::to_int_type(*gptr());
}

std::optional<std::string> lire_fichier_ordinaire(const std::filesystem::path& chemin, std::size_t taille_max,
                                                  std::string& octets, std::filesystem::file_time_type* date) {
  octets.clear();
  TamponFichierOrdinaire tampon;
  if (auto faute = tampon.ouvrir(chemin)) return faute;
  char bloc[16 * 1024];
  while (octets.size() <= taille_max) {
    const std::streamsize lus = tampon.sgetn(bloc, sizeof bloc);
    if (lus <= 0) break;
    octets.append(bloc, static_cast<std::size_t>(lus));
  }
  if (tampon.faute()) {
    octets.clear();
    return tampon.faute();
  }
  if (date != nullptr) *date = tampon.date();
  return std::nullopt;
}

}  // namespace pionvert
