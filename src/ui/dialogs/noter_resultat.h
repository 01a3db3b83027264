// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Noter le résultat…»: what the player learned by mail or from a tournament director, gain, perte
// or nulle, and why. Made once, shown again with its choice kept.

#include <QDialog>
#include <optional>

#include "notebook/resultat.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace pionvert {

class NoterResultat : public QDialog {
  Q_OBJECT

 public:
  explicit NoterResultat(QWidget* parent = nullptr);

  // The end chosen for the player of side camp_joueur, without its date; nullopt when he cancels.
  std::optional<ResultatPartie> demander(Entier camp_joueur);

 private:
  // OK only for an end that can be (no win by agreement, no draw by resignation).
  void verifier();
  std::optional<ResultatPartie> choisi(Entier camp_joueur) const;

  QRadioButton* gain_;
  QRadioButton* perte_;
  QRadioButton* nulle_;
  QComboBox* raison_;
  QPushButton* ok_;
};

}  // namespace pionvert
