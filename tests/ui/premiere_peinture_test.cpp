// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's hook: the event loop ends after the window's first paint, only when asked.

#include "ui/board/premiere_peinture.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

namespace pionvert {
namespace {

// What the event loop went through.
struct Deroulement {
  bool peinte = false;        // the window was painted
  bool fin_demandee = false;  // someone asked the loop to end (the hook, since the test does not)
};

// Watches the application's events. Two rounds of zero timers after the first paint, the hook's
// own zero timer has run: the test then ends the loop itself, without a request, so no deadline
// decides the outcome. The long one only stops a loop that never paints.
class Temoin : public QObject {
 public:
  Temoin(Deroulement& deroulement, QWidget& fenetre) : QObject(&fenetre), deroulement_(deroulement), fenetre_(fenetre) {
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(30000, this, [] { QCoreApplication::exit(); });
  }
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::Quit) deroulement_.fin_demandee = true;
    if (!deroulement_.peinte && evenement->type() == QEvent::Paint && objet == &fenetre_) {
      deroulement_.peinte = true;
      QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [] { QCoreApplication::exit(); }); });
    }
    return false;
  }

 private:
  Deroulement& deroulement_;
  QWidget& fenetre_;
};

class PremierePeintureTest : public QObject {
  Q_OBJECT

  // Runs the event loop with the hook on a fresh window.
  static Deroulement boucle(const char* valeur) {
    qputenv("PIONVERT_QUITTER_APRES_PEINTURE", valeur);
    QLabel fenetre(QStringLiteral("Pionvert3"));
    quitter_apres_premiere_peinture(fenetre);
    Deroulement deroulement;
    new Temoin(deroulement, fenetre);
    fenetre.show();
    QCoreApplication::exec();
    qunsetenv("PIONVERT_QUITTER_APRES_PEINTURE");
    return deroulement;
  }

 private slots:
  void fin_apres_la_premiere_image() {
    const Deroulement deroulement = boucle("1");
    QVERIFY(deroulement.peinte);
    QVERIFY(deroulement.fin_demandee);
  }
  void sans_la_variable_rien_ne_change() {
    const Deroulement deroulement = boucle("0");
    QVERIFY(deroulement.peinte);
    QVERIFY(!deroulement.fin_demandee);
  }
};

}  // namespace
}  // namespace pionvert

QTEST_MAIN(pionvert::PremierePeintureTest)
#include "premiere_peinture_test.moc"
