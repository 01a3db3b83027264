// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/ecriture_atomique.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>

#include "gamefile/dossier.h"
#include "gamefile/raison_systeme.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pionvert {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t LONGUEUR_ALEA = 8;
constexpr std::string_view FIN_TEMPORAIRE = ".tmp";
// No save takes this long: a temporary this old belongs to a save that was killed.
constexpr auto AGE_ABANDON = std::chrono::minutes(1);

#ifdef _WIN32
int creer_exclusif(const fs::path& temporaire, const fs::path&) {
  int fd = -1;
  _wsopen_s(&fd, temporaire.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _SH_DENYRW,
            _S_IREAD | _S_IWRITE);
  return fd;
}
long ecrire_morceau(int fd, std::string_view octets) {
  return _write(fd, octets.data(), static_cast<unsigned>(std::min<std::size_t>(octets.size(), 1u << 30)));
}
int vider_sur_disque(int fd) { return _commit(fd); }
int fermer(int fd) { return _close(fd); }
std::error_code renommer(const fs::path& de, const fs::path& vers) {
  if (MoveFileExW(de.c_str(), vers.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  return {static_cast<int>(GetLastError()), std::system_category()};
}
// MOVEFILE_WRITE_THROUGH has already flushed the rename.
void vider_dossier(const fs::path&) {}
#else
// With the permission bits of the regular file it is to replace (never wider than those, whatever
// the umask), otherwise with the umask's usual bits of a new file.
int creer_exclusif(const fs::path& temporaire, const fs::path& cible) {
  struct stat etat {};
  const bool remplace = ::lstat(cible.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
  const mode_t bits = remplace ? (etat.st_mode & 0777) : 0666;
  const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, bits);
  // The umask may have narrowed them; a file system without permission bits keeps its own.
  if (fd >= 0 && remplace) static_cast<void>(::fchmod(fd, bits));
  return fd;
}
long ecrire_morceau(int fd, std::string_view octets) { return ::write(fd, octets.data(), octets.size()); }
int vider_sur_disque(int fd) { return ::fsync(fd); }
int fermer(int fd) { return ::close(fd); }
std::error_code renommer(const fs::path& de, const fs::path& vers) {
  if (::rename(de.c_str(), vers.c_str()) == 0) return {};
  return {errno, std::generic_category()};
}
// The rename is done by then: a folder that cannot be flushed changes nothing for the caller.
void vider_dossier(const fs::path& dossier) {
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  static_cast<void>(::fsync(fd));
  ::close(fd);
}
#endif

// ".<name>.", the name cut between two UTF-8 sequences so that ".<name>.<letters>.tmp" stays
// within the limit.
std::string debut_temporaire(const std::string& nom) {
  std::size_t longueur = std::min(nom.size(), NOM_FICHIER_MAX - 2 - LONGUEUR_ALEA - FIN_TEMPORAIRE.size());
  while (longueur > 0 && longueur < nom.size() && (static_cast<unsigned char>(nom[longueur]) & 0xC0) == 0x80)
    --longueur;
  std::string debut = ".";  // step by step: GCC 12 warns falsely on a chain of + here
  debut.append(nom, 0, longueur);
  debut += '.';
  return debut;
}

std::string lettres_au_hasard() {
  std::random_device alea;
  std::uint64_t nombre = (std::uint64_t{alea()} << 32) | alea();
  std::string lettres;
  for (std::size_t i = 0; i < LONGUEUR_ALEA; ++i, nombre /= ALPHABET.size())
    lettres += ALPHABET[nombre % ALPHABET.size()];
  return lettres;
}

bool est_temporaire_de(const std::string& nom, const std::string& debut) {
  return nom.size() == debut.size() + LONGUEUR_ALEA + FIN_TEMPORAIRE.size() && nom.starts_with(debut) &&
         nom.ends_with(FIN_TEMPORAIRE) &&
         std::all_of(nom.begin() + static_cast<std::ptrdiff_t>(debut.size()),
                     nom.end() - static_cast<std::ptrdiff_t>(FIN_TEMPORAIRE.size()),
                     [](char c) { return ALPHABET.find(c) != std::string_view::npos; });
}

// Only regular files of the pattern, untouched for a minute; removing one never touches what a
// link planted there would lead to.
void retirer_abandonnes(const fs::path& dossier, const std::string& debut) {
  const auto limite = fs::file_time_type::clock::now() - AGE_ABANDON;
  std::error_code code;
  for (fs::directory_iterator entree(dossier, code), fin; !code && entree != fin; entree.increment(code)) {
    const fs::path& chemin = entree->path();
    if (!est_temporaire_de(chemin.filename().string(), debut)) continue;
    std::error_code faute;
    if (fs::symlink_status(chemin, faute).type() != fs::file_type::regular) continue;
    const auto date = fs::last_write_time(chemin, faute);
    if (!faute && date < limite) fs::remove(chemin, faute);
  }
}

std::optional<std::string> ecrire_tout(int fd, std::string_view reste) {
  while (!reste.empty()) {
    const long ecrits = ecrire_morceau(fd, reste);
    if (ecrits < 0 && errno == EINTR) continue;
    if (ecrits <= 0) return "l'écriture a échoué (" + raison_errno(ecrits < 0 ? errno : EIO) + ")";
    reste.remove_prefix(static_cast<std::size_t>(ecrits));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ecrire_atomiquement(const fs::path& chemin, std::string_view octets) {
  const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
  const std::string debut = debut_temporaire(chemin.filename().string());
  retirer_abandonnes(dossier, debut);

  fs::path temporaire;
  int fd = -1;
  for (int essai = 0; essai < 100 && fd < 0; ++essai) {
    temporaire = dossier / (debut + lettres_au_hasard() + std::string(FIN_TEMPORAIRE));
    fd = creer_exclusif(temporaire, chemin);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return "impossible de créer un fichier temporaire dans le dossier (" + raison_errno(errno) + ")";

  std::optional<std::string> faute = ecrire_tout(fd, octets);
  if (!faute && vider_sur_disque(fd) != 0)
    faute = "le fichier n'a pas pu être écrit sur le disque (" + raison_errno(errno) + ")";
  if (fermer(fd) != 0 && !faute) faute = "l'écriture a échoué (" + raison_errno(errno) + ")";
  if (!faute) {
    if (const std::error_code code = renommer(temporaire, chemin))
      faute = code.default_error_condition() == std::errc::is_a_directory
                  ? "un dossier porte déjà ce nom"
                  : "impossible de remplacer le fichier (" + raison_systeme(code) + ")";
  }
  if (faute) {
    std::error_code ignore;
    fs::remove(temporaire, ignore);
    return faute;
  }
  vider_dossier(dossier);
  return std::nullopt;
}

}  // namespace pionvert
