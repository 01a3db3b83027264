// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Lancez un défi": the two players' names and the colour the user takes, for a new game.

#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace pionvert {

// The colour the user takes in a new game: with white he moves first, with black the template
// goes out at once, as loaded.
enum class CouleurPrise { blancs, noirs };

class Depart : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Quitter = 2;  // exec() result of the "Quitter" button
  explicit Depart(QWidget* parent = nullptr);
  // exec(): Accepted after OK with valid names; Rejected when closed through the frame; Quitter.
  // After Accepted: debut() is the colour the user takes (nullopt before a first OK), nbdeb() the
  // white name, nndeb() the black name. Contents kept between showings.
  std::optional<CouleurPrise> debut() const;
  QString nbdeb() const;
  QString nndeb() const;

 private:
  void Option1_Click(int index);
  void OKButton_Click();
  void CancelButton_Click();

  QLineEdit* nombstart_;
  QLineEdit* nomnstart_;
  QRadioButton* option1_[2];
  int choix_couleur_ = 0;
  std::optional<CouleurPrise> debut_;
  QString nbdeb_;
  QString nndeb_;
};

}  // namespace pionvert
