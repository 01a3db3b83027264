#pragma once
// "Boîte de dialogue": the game file to open, among the *.sch, *.mim and *.txt files of a folder.

#include <QDialog>
#include <QString>

class QComboBox;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pionvert {

class Depart;

class ChoisirFichier : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Quitter = 2;  // exec() result of "Annuler" (or of depart's "Quitter")
  explicit ChoisirFichier(Depart& depart, QWidget* parent = nullptr);
  // exec(): Accepted with label_fic() the chosen file's path; when its name begins with "start" the
  // chooser has shown depart modally (hidden first) and returns Accepted only if depart was accepted
  // (then modele() is true and depart's values are set), Rejected if depart was closed through its frame,
  // Quitter if depart's Quitter was pressed. Rejected when the chooser is closed through its frame.
  // OK is disabled while no file is selected.
  QString label_fic() const;
  bool modele() const;
  // Folder shown at the first showing (default: the process's current folder). Kept between showings.
  void aller_au_dossier(const QString& dossier);

 protected:
  // Files written since the last showing appear; the selection is kept when its file still exists.
  void showEvent(QShowEvent* evenement) override;

 private:
  void Drive1_Change(int index);
  void Dir1_Change();
  void OKButton_Click();
  void CancelButton_Click();
  // Shows folder in the tree, under the drive that holds it, without touching the file list.
  void ouvrir_arbre(const QString& dossier);
  // Takes the tree's current item as the folder, its subfolders shown.
  void ouvrir_courant();
  // Lists the matching files of the current folder, selecting the one named selection if present.
  void lister_fichiers(const QString& selection);

  Depart& depart_;
  QComboBox* drive1_;
  QTreeWidget* dir1_;
  QListWidget* file1_;
  QPushButton* ok_;
  QString dossier_;
  QString label_fic_;
  bool modele_ = false;
};

}  // namespace pionvert
