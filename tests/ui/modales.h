#pragma once
// Test helpers for modal windows: answering a message box as a user would, and clicking widgets.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace pionvert::essai {

// While it lives, answers every modal message box with a click on OK and remembers the last one.
class ReponseBoite {
 public:
  ReponseBoite() {
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!boite) return;
      titre = boite->windowTitle();
      texte = boite->text();
      boutons = static_cast<int>(boite->buttons().size());
      ++vues;
      QTest::mouseClick(boite->button(QMessageBox::Ok), Qt::LeftButton);
    });
    minuterie_.start(5);
  }

  QString titre;
  QString texte;
  int boutons = 0;
  int vues = 0;

 private:
  QTimer minuterie_;
};

// Runs action once the modal loop about to start is running. When a check inside the action fails
// the window is closed, so that the test fails instead of waiting forever.
template <typename Action>
void pendant_modal(Action action) {
  QTimer::singleShot(0, [action] {
    QPointer<QWidget> fenetre = QApplication::activeModalWidget();
    action();
    if (fenetre && fenetre->isVisible() && QTest::currentTestFailed()) fenetre->close();
  });
}

inline void cliquer(QWidget* widget, QPoint ou = QPoint()) {
  QVERIFY(widget);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, ou);
}

// An option button answers a click on its circle or its text, not on the empty space to the right.
inline void cliquer_option(QAbstractButton* option) { cliquer(option, QPoint(8, option->height() / 2)); }

}  // namespace pionvert::essai
