// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers for modal windows: answering a message box as a user would, and clicking widgets.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace pionvert::essai {

// An answer that presses Return where the box has its focus, as a hurried player would.
inline const QString ENTREE = QStringLiteral("<Entrée>");

// While it lives, answers every modal message box as a user would and remembers the last one: the
// n-th box with the button of text reponses[n] (the last one for every later box) or with Return,
// a message without that button with its OK; a question without it is closed through its frame.
class ReponseBoite {
 public:
  explicit ReponseBoite(QString reponse = QString()) : ReponseBoite(QStringList{reponse}) {}
  explicit ReponseBoite(QStringList reponses) : reponses_(std::move(reponses)) {
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!boite) return;
      titre = boite->windowTitle();
      // What the player reads: the box keeps moves whole with invisible word joiners.
      texte = boite->text().remove(QChar(0x2060));
      brute = brute && boite->textFormat() == Qt::PlainText;
      for (const QLabel* etiquette : boite->findChildren<QLabel*>())
        brute = brute && etiquette->textFormat() == Qt::PlainText && !etiquette->openExternalLinks() &&
                !(etiquette->textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard));
      boutons = static_cast<int>(boite->buttons().size());
      largeur = boite->width();
      drapeaux = boite->windowFlags();
      textes << texte;
      ++vues;
      const QString reponse = reponses_.value(qMin(vues, reponses_.size()) - 1);
      if (reponse == ENTREE) {
        QTest::keyClick(boite->focusWidget() ? boite->focusWidget() : boite, Qt::Key_Return);
        return;
      }
      QAbstractButton* choisi = boite->button(QMessageBox::Ok);
      for (QAbstractButton* bouton : boite->buttons())
        if (bouton->text() == reponse) choisi = bouton;
      if (choisi)
        QTest::mouseClick(choisi, Qt::LeftButton);
      else
        boite->close();
    });
    minuterie_.start(5);
  }

  QString titre;
  QString texte;
  QStringList textes;  // every box's text, in order
  int boutons = 0;
  int largeur = 0;
  Qt::WindowFlags drapeaux;
  int vues = 0;
  bool brute = true;  // every box so far showed its text as typed, with no link

 private:
  QStringList reponses_;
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

// What a tooltip shows: Qt reads it as rich text when it looks like HTML.
inline QString texte_de_bulle(const QString& bulle) {
  if (!Qt::mightBeRichText(bulle)) return bulle;
  QTextDocument document;
  document.setHtml(bulle);
  return document.toPlainText();
}

inline void cliquer(QWidget* widget, QPoint ou = QPoint()) {
  QVERIFY(widget);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, ou);
}

// An option button answers a click on its circle or its text, not on the empty space to the right.
inline void cliquer_option(QAbstractButton* option) { cliquer(option, QPoint(8, option->height() / 2)); }

}  // namespace pionvert::essai
