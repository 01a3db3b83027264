// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mes parties": the player's games found in his folders, those waiting for him first (sorted by
// any column, filtered: in progress, his turn, finished), and the files set apart with the reader's
// reason. Choosing a game gives its newest file to open; every game can be exported in one PGN.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "gamefile/dossier.h"
#include "games/inventaire.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace pionvert {

class MesParties : public QDialog {
  Q_OBJECT

 public:
  explicit MesParties(QWidget* parent = nullptr);
  // Lists inventaire, the folders it read named above the games. The files set apart have a
  // section of their own, shown only when there are some. A game with a prepared answer in the
  // notebooks of dossier_jeu says so in its Tour column.
  void lister(const Inventaire& inventaire, const QStringList& dossiers,
              const std::filesystem::path& dossier_jeu = dossier_par_defaut());
  // The games with a new move (their Tour column says «à vous (nouveau)»), and how many had one at
  // start, said above the list when known; for the next lister.
  struct Nouveautes {
    std::function<bool(const PartieTrouvee&)> nouvelle;
    std::optional<int> au_demarrage;
  };
  void signaler(Nouveautes nouveautes) { nouveautes_ = std::move(nouveautes); }
  // After exec() returned Accepted: the newest file of the game chosen («Ouvrir» or a double click).
  QString fichier_choisi() const { return fichier_choisi_; }

 private:
  void ouvrir();
  // Shows only the games the filter asks for.
  void filtrer();
  // «Tout exporter en PGN…»: every game listed in one PGN file, with the notebooks if wished.
  void tout_exporter();
  // The game of the row chosen and shown, null when none.
  const PartieTrouvee* partie_choisie() const;
  // «Cadence…»: the chosen game's time limit, kept in its notebook.
  void changer_la_cadence();

  Inventaire inventaire_;
  QStringList noms_des_dossiers_;
  std::filesystem::path dossier_jeu_;
  QLabel* dossiers_;
  QComboBox* filtre_;
  QLabel* au_demarrage_;
  Nouveautes nouveautes_;
  QTreeWidget* parties_;
  QLabel* titre_ecartes_;
  QTreeWidget* ecartes_;
  QPushButton* ouvrir_;
  QPushButton* cadence_;
  QPushButton* adresse_;
  QString fichier_choisi_;
};

}  // namespace pionvert
