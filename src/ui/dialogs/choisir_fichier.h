// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Boîte de dialogue": the game file to open, among the *.sch, *.mim and *.txt files of a folder,
// listed in natural order (…_9, _10, _11), the game file last written chosen. Both lists follow the
// folders as files and subfolders come and go.

#include <QDateTime>
#include <QDialog>
#include <QString>

class QComboBox;
class QFileSystemWatcher;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pionvert {

class Depart;
struct FichiersDuDossier;

class ChoisirFichier : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Quitter = 2;  // exec() result of "Annuler" (or of depart's "Quitter")
  explicit ChoisirFichier(Depart& depart, QWidget* parent = nullptr);
  // exec(): Accepted with label_fic() the chosen file's path; when its name begins with "start" the
  // chooser has shown depart modally (hidden first) and returns Accepted only if depart was accepted
  // (then modele() is true and depart's values are set), Rejected if depart was closed through its frame,
  // Quitter if depart's Quitter was pressed. Rejected when the chooser is closed through its frame.
  // OK is disabled while no file is selected; a double click on a file is OK.
  QString label_fic() const;
  bool modele() const;
  // Folder shown at the first showing (default: the process's current folder), its game file last
  // written chosen, else its first file. Kept between showings.
  void aller_au_dossier(const QString& dossier);

 protected:
  // Files written since the last showing appear. The game file last written is chosen when it was
  // written since then; otherwise the selection is kept when its file still exists.
  void showEvent(QShowEvent* evenement) override;
  void hideEvent(QHideEvent* evenement) override;

 private:
  void Drive1_Change(int index);
  void Dir1_Change();
  void OKButton_Click();
  void CancelButton_Click();
  QString choisi() const;
  // Fills a folder's item with its subfolders, once (the tree is read as the user opens it), and
  // watches the folder from then on.
  void remplir(QTreeWidgetItem* item);
  // A filled item's subfolders as they now are.
  void rafraichir(QTreeWidgetItem* item);
  // A watched folder changed: its subfolders in the tree and, if it is the current one, the file list.
  void dossier_change(const QString& dossier);
  // Shows folder in the tree, under the drive that holds it, without touching the file list.
  void ouvrir_arbre(const QString& dossier);
  // Takes the tree's current item as the folder, its subfolders shown.
  void ouvrir_courant();
  // Lists the matching files of the current folder, selecting the one named selection if present.
  FichiersDuDossier lister_fichiers(const QString& selection);
  // Selects the game file last written, or else the first file.
  void choisir_le_plus_recent(const FichiersDuDossier& fichiers);

  Depart& depart_;
  QComboBox* drive1_;
  QTreeWidget* dir1_;
  QListWidget* file1_;
  QPushButton* ok_;
  QFileSystemWatcher* veilleur_;
  QString dossier_;
  QString label_fic_;
  bool modele_ = false;
  QDateTime cache_le_;  // when the chooser was last hidden
};

}  // namespace pionvert
