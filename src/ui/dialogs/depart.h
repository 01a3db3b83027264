#pragma once
// "Lancez un défi": the two players' names and the colour the user takes, for a new game.

#include <QDialog>
#include <QString>

class QLineEdit;
class QRadioButton;

namespace pionvert {

class Depart : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Quitter = 2;  // exec() result of the "Quitter" button
  explicit Depart(QWidget* parent = nullptr);
  // exec(): Accepted after OK with valid names; Rejected when closed through the frame; Quitter.
  // After Accepted: debut() is "0" (user plays white) or "1" (black), nbdeb() the white name,
  // nndeb() the black name. Contents kept between showings.
  QString debut() const;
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
  QString debut_;
  QString nbdeb_;
  QString nndeb_;
};

}  // namespace pionvert
