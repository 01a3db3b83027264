// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/processus.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include "engine/uci.h"

extern char** environ;

namespace pionvert {

namespace {

constexpr auto ATTENTE_SORTIE = std::chrono::milliseconds(500);

void fermer(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

int millisecondes_avant(Horloge::time_point echeance) {
  const auto reste = std::chrono::ceil<std::chrono::milliseconds>(echeance - Horloge::now()).count();
  return reste <= 0 ? 0 : static_cast<int>(std::min<long long>(reste, 60000));
}

}  // namespace

std::variant<ProcessusMoteur, std::string> ProcessusMoteur::lancer(const std::string& executable) {
  // A write to an engine that died must fail with EPIPE, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  int vers[2], depuis[2];
  if (::pipe2(vers, O_CLOEXEC) != 0) return std::string("impossible de créer un tube vers le moteur");
  if (::pipe2(depuis, O_CLOEXEC) != 0) {
    ::close(vers[0]);
    ::close(vers[1]);
    return std::string("impossible de créer un tube depuis le moteur");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, vers[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, depuis[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The engine gets SIGPIPE back, as any program expects it.
  posix_spawnattr_t attributs;
  posix_spawnattr_init(&attributs);
  sigset_t signaux;
  sigemptyset(&signaux);
  sigaddset(&signaux, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributs, &signaux);
  posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSIGDEF);
  std::string chemin = executable;
  char* arguments[] = {chemin.data(), nullptr};
  pid_t pid = -1;
  const int erreur = ::posix_spawn(&pid, chemin.c_str(), &actions, &attributs, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributs);
  ::close(vers[0]);
  ::close(depuis[1]);
  if (erreur != 0) {
    ::close(vers[1]);
    ::close(depuis[0]);
    return "le moteur « " + executable + " » n'a pas pu être lancé : " + std::strerror(erreur);
  }
  ::fcntl(depuis[0], F_SETFL, O_NONBLOCK);
  return ProcessusMoteur(pid, vers[1], depuis[0]);
}

ProcessusMoteur::ProcessusMoteur(ProcessusMoteur&& autre) noexcept
    : pid_(autre.pid_),
      entree_(autre.entree_),
      sortie_(autre.sortie_),
      tampon_(std::move(autre.tampon_)),
      jeter_(autre.jeter_) {
  autre.pid_ = -1;
  autre.entree_ = -1;
  autre.sortie_ = -1;
}

ProcessusMoteur::~ProcessusMoteur() { arreter(); }

bool ProcessusMoteur::ecrire(const std::string& ligne) {
  if (entree_ < 0) return false;
  const std::string texte = ligne + '\n';
  std::size_t ecrit = 0;
  while (ecrit < texte.size()) {
    const ssize_t n = ::write(entree_, texte.data() + ecrit, texte.size() - ecrit);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    ecrit += static_cast<std::size_t>(n);
  }
  return true;
}

bool ProcessusMoteur::extraire(std::string& ligne, Lecture& lu) {
  const std::size_t fin = tampon_.find('\n');
  if (fin == std::string::npos) {
    if (tampon_.size() > LIGNE_UCI_MAX) {
      tampon_.clear();
      jeter_ = true;
    }
    return false;
  }
  if (jeter_ || fin > LIGNE_UCI_MAX) {
    jeter_ = false;
    tampon_.erase(0, fin + 1);
    lu = Lecture::trop_longue;
    return true;
  }
  ligne.assign(tampon_, 0, fin);
  tampon_.erase(0, fin + 1);
  lu = Lecture::ligne;
  return true;
}

Lecture ProcessusMoteur::lire(std::string& ligne, Horloge::time_point echeance) {
  Lecture lu = Lecture::delai;
  for (;;) {
    if (extraire(ligne, lu)) return lu;
    if (sortie_ < 0) return Lecture::fin;
    pollfd attente{sortie_, POLLIN, 0};
    const int pret = ::poll(&attente, 1, millisecondes_avant(echeance));
    if (pret < 0 && errno == EINTR) continue;
    if (pret == 0) return Lecture::delai;
    char morceau[4096];
    const ssize_t n = ::read(sortie_, morceau, sizeof morceau);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) {
      fermer(sortie_);
      continue;
    }
    tampon_.append(morceau, static_cast<std::size_t>(n));
  }
}

void ProcessusMoteur::arreter() {
  if (pid_ < 0) return;
  ecrire(commande_stop());
  ecrire(commande_quit());
  fermer(entree_);
  const auto echeance = Horloge::now() + ATTENTE_SORTIE;
  int statut = 0;
  pid_t fini = 0;
  while ((fini = ::waitpid(pid_, &statut, WNOHANG)) == 0 && Horloge::now() < echeance)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (fini == 0) {
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, &statut, 0) < 0 && errno == EINTR) {
    }
  }
  fermer(sortie_);
  pid_ = -1;
}

}  // namespace pionvert
