// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/premiere_peinture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace pionvert {

namespace {

// Widgets of one window are painted in one pass and flushed together; a zero timer started from
// the first paint runs once that pass is over.
class PremierePeinture : public QObject {
 public:
  PremierePeinture(QWidget& fenetre, std::function<void()> action)
      : QObject(&fenetre), fenetre_(fenetre), action_(std::move(action)) {}

  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (!vue_ && evenement->type() == QEvent::Paint) {
      const auto* widget = qobject_cast<QWidget*>(objet);
      if (widget && widget->window() == &fenetre_) {
        vue_ = true;
        QTimer::singleShot(0, this, [this] {
          action_();
          deleteLater();
        });
      }
    }
    return false;
  }

 private:
  QWidget& fenetre_;
  std::function<void()> action_;
  bool vue_ = false;
};

}  // namespace

void apres_premiere_peinture(QWidget& fenetre, std::function<void()> action) {
  QCoreApplication::instance()->installEventFilter(new PremierePeinture(fenetre, std::move(action)));
}

void quitter_apres_premiere_peinture(QWidget& fenetre) {
  if (qEnvironmentVariableIntValue("PIONVERT_QUITTER_APRES_PEINTURE") != 1) return;
  apres_premiere_peinture(fenetre, [] { QCoreApplication::quit(); });
}

}  // namespace pionvert
