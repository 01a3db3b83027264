#include "game/fichier_ordinaire.h"

#include <cerrno>

#include "game/raison_systeme.h"

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pionvert {

namespace {

constexpr std::size_t TAILLE_BLOC = 16 * 1024;

#ifdef _WIN32
std::optional<std::string> lire(const std::filesystem::path& chemin, std::size_t taille_max, std::string& octets) {
  std::error_code code;
  const auto nature = std::filesystem::status(chemin, code).type();
  if (code) return "impossible d'ouvrir le fichier (" + raison_systeme(code) + ")";
  if (nature == std::filesystem::file_type::directory) return "c'est un dossier, pas un fichier";
  if (nature != std::filesystem::file_type::regular) return "ce n'est pas un fichier ordinaire";
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier) return "impossible d'ouvrir le fichier";
  char bloc[TAILLE_BLOC];
  while (octets.size() <= taille_max && fichier.read(bloc, sizeof bloc).gcount() > 0)
    octets.append(bloc, static_cast<std::size_t>(fichier.gcount()));
  if (fichier.bad()) return "impossible de lire le fichier";
  return std::nullopt;
}
#else
std::optional<std::string> nature_refusee(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return "c'est un dossier, pas un fichier";
  if (S_ISFIFO(mode)) return "c'est un tube nommé (FIFO), pas un fichier";
  if (S_ISSOCK(mode)) return "c'est une socket, pas un fichier";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "c'est un périphérique, pas un fichier";
  return "ce n'est pas un fichier ordinaire";
}

std::optional<std::string> lire_descripteur(int fd, std::size_t taille_max, std::string& octets) {
  struct stat etat {};
  if (::fstat(fd, &etat) != 0) return "impossible de lire le fichier (" + raison_errno(errno) + ")";
  if (auto refus = nature_refusee(etat.st_mode)) return refus;
  // The file is regular: reads go back to the usual blocking kind.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  char bloc[TAILLE_BLOC];
  while (octets.size() <= taille_max) {
    const ssize_t lus = ::read(fd, bloc, sizeof bloc);
    if (lus < 0 && errno == EINTR) continue;
    if (lus < 0) return "impossible de lire le fichier (" + raison_errno(errno) + ")";
    if (lus == 0) break;
    octets.append(bloc, static_cast<std::size_t>(lus));
  }
  return std::nullopt;
}

std::optional<std::string> lire(const std::filesystem::path& chemin, std::size_t taille_max, std::string& octets) {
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
  auto faute = lire_descripteur(fd, taille_max, octets);
  ::close(fd);
  return faute;
}
#endif

}  // namespace

std::optional<std::string> lire_fichier_ordinaire(const std::filesystem::path& chemin, std::size_t taille_max,
                                                  std::string& octets) {
  octets.clear();
  auto faute = lire(chemin, taille_max, octets);
  if (faute) octets.clear();
  return faute;
}

}  // namespace pionvert
