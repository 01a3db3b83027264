// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helper: plays the user's part in the dialogs the code under test opens modally. Each step
// acts on the next modal dialog to appear (message boxes are left to ReponseBoite, modales.h).

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <deque>
#include <functional>

namespace pionvert::essai {

class Scenario {
 public:
  using Etape = std::function<void(QDialog&)>;

  Scenario() {
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { regarder(); });
    minuterie_.start(5);
  }
  Scenario& puis(Etape etape) {
    etapes_.push_back(std::move(etape));
    return *this;
  }
  bool fini() const { return etapes_.empty(); }
  // Names of the dialogs that came up with no step left for them (closed through their frame).
  QStringList imprevus;

 private:
  void regarder() {
    auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialogue || en_main_.contains(dialogue) || qobject_cast<QMessageBox*>(dialogue)) return;
    // A dialog is handled once per showing.
    en_main_.insert(dialogue);
    QObject::connect(
        dialogue, &QDialog::finished, &minuterie_, [this, dialogue] { en_main_.remove(dialogue); },
        Qt::SingleShotConnection);
    QObject::connect(dialogue, &QObject::destroyed, &minuterie_, [this, dialogue] { en_main_.remove(dialogue); });
    if (etapes_.empty()) {
      imprevus << dialogue->objectName();
      dialogue->reject();
      return;
    }
    // Run from its own timer: a step that opens another dialog does not stop this one watching.
    QTimer::singleShot(0, dialogue, [dialogue, etape = std::move(etapes_.front())] { etape(*dialogue); });
    etapes_.pop_front();
  }

  QTimer minuterie_;
  std::deque<Etape> etapes_;
  QSet<QDialog*> en_main_;
};

}  // namespace pionvert::essai
