// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Moteur d'analyse»: which engine runs on the analysis board, with how many threads, how much
// memory and how many lines.

#include <QDialog>

#include "ui/dialogs/reglages_moteur.h"

class QLineEdit;
class QSpinBox;

namespace pionvert {

class DialogueMoteur : public QDialog {
  Q_OBJECT

 public:
  explicit DialogueMoteur(QWidget* parent = nullptr);
  // Shows reglages and waits. OK: writes the fields back into reglages and returns true (the caller
  // keeps them). Annuler, Escape or the close box: false, reglages untouched.
  bool modifier(ReglagesMoteur& reglages);

 private:
  void parcourir();
  // OK: a path given must be an executable file; an empty one leaves the choice to the search.
  void valider();

  QLineEdit* chemin_;
  QSpinBox* threads_;
  QSpinBox* hash_;
  QSpinBox* lignes_;
};

}  // namespace pionvert
