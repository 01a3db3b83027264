// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While the program runs: the folders of the player's games watched, a burst of changes read
// once, and a game whose new file puts the player to move marked new and announced.

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>

#include "games/coups_nouveaux.h"
#include "ui/desktop/dossiers_des_parties.h"

namespace pionvert {

class Notifications;

class VeilleParties : public QObject {
  Q_OBJECT

 public:
  // fichier_vues keeps, between starts, the games as the program last saw them.
  VeilleParties(Notifications& notifications, std::filesystem::path fichier_vues, QObject* parent = nullptr);

  // Reads the games in the folders dossiers gives (asked again at every reading), counts those
  // with a new move since fichier_vues was written, marks them new, and starts watching.
  void demarrer(std::function<DossiersDesParties()> dossiers);
  // Reads the folders again now: what a watched change does after its pause.
  void verifier();
  // The game as the window opened it: no longer new.
  void vue(const Partie& partie);

  const Inventaire& inventaire() const { return inventaire_; }
  const DossiersDesParties& dossiers() const { return dossiers_; }
  bool nouvelle(const PartieTrouvee& partie) const;
  // A change seen and its reading still to come.
  bool en_attente() const { return pause_.isActive() || seconde_lecture_.isActive(); }
  // At start, the games with a new move since the last start; nullopt when nothing was kept of it
  // (a first start, a damaged file).
  std::optional<int> nouvelles_au_demarrage() const { return au_demarrage_; }

  // The folders a reading watches: the game folder, its subfolders (those of the imported games'
  // folder too), and the others.
  static QStringList dossiers_a_surveiller(const DossiersDesParties& dossiers);

 signals:
  // After every reading, the inventory and the new marks up to date.
  void parties_lues();

 private:
  void changement();
  void lire();
  void surveiller();

  Notifications& notifications_;
  std::filesystem::path fichier_vues_;
  std::function<DossiersDesParties()> source_;
  DossiersDesParties dossiers_;
  Inventaire inventaire_;
  ClesVues vues_;
  ClesVues nouvelles_;
  std::optional<int> au_demarrage_;
  std::size_t ecartes_ = 0;
  QFileSystemWatcher surveillance_;
  QTimer pause_;
  QElapsedTimer depuis_le_premier_;
  QTimer seconde_lecture_;
};

// Where the watcher keeps what it saw: pionvert3/parties_vues under the user's data folder.
std::filesystem::path fichier_des_parties_vues();

}  // namespace pionvert
