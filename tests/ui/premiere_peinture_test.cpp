// The start-up benchmark's hook: the event loop ends after the window's first paint, only when asked.

#include "ui/premiere_peinture.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

namespace pionvert {
namespace {

class PremierePeintureTest : public QObject {
  Q_OBJECT

  // Runs the event loop with the hook on a fresh window; true when the hook ended it.
  static bool fin_par_la_peinture(const char* valeur) {
    qputenv("PIONVERT_QUITTER_APRES_PEINTURE", valeur);
    QLabel fenetre(QStringLiteral("Pionvert3"));
    quitter_apres_premiere_peinture(fenetre);
    bool peinte = false;
    fenetre.installEventFilter(new RelevePeinture(peinte, &fenetre));
    fenetre.show();
    QTimer garde;
    bool garde_echue = false;
    garde.callOnTimeout([&] {
      garde_echue = true;
      QCoreApplication::quit();
    });
    garde.start(1000);
    QCoreApplication::exec();
    qunsetenv("PIONVERT_QUITTER_APRES_PEINTURE");
    return peinte && !garde_echue;
  }

  class RelevePeinture : public QObject {
   public:
    RelevePeinture(bool& peinte, QObject* parent) : QObject(parent), peinte_(peinte) {}
    bool eventFilter(QObject*, QEvent* evenement) override {
      if (evenement->type() == QEvent::Paint) peinte_ = true;
      return false;
    }

   private:
    bool& peinte_;
  };

 private slots:
  void fin_apres_la_premiere_image() { QVERIFY(fin_par_la_peinture("1")); }
  void sans_la_variable_rien_ne_change() { QVERIFY(!fin_par_la_peinture("0")); }
};

}  // namespace
}  // namespace pionvert

QTEST_MAIN(pionvert::PremierePeintureTest)
#include "premiere_peinture_test.moc"
