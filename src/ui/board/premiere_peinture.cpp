#include "ui/board/premiere_peinture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pionvert {

namespace {

// Widgets of one window are painted in one pass and flushed together; a zero timer started from
// the first paint runs once that pass is over.
class PremierePeinture : public QObject {
 public:
  explicit PremierePeinture(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre) {}

  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (!vue_ && evenement->type() == QEvent::Paint) {
      const auto* widget = qobject_cast<QWidget*>(objet);
      if (widget && widget->window() == &fenetre_) {
        vue_ = true;
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
      }
    }
    return false;
  }

 private:
  QWidget& fenetre_;
  bool vue_ = false;
};

}  // namespace

void quitter_apres_premiere_peinture(QWidget& fenetre) {
  if (qEnvironmentVariableIntValue("PIONVERT_QUITTER_APRES_PEINTURE") != 1) return;
  QCoreApplication::instance()->installEventFilter(new PremierePeinture(fenetre));
}

}  // namespace pionvert
