// The game file named on the command line.

#include "ui/ligne_de_commande.h"

#include <QTest>

using pionvert::chemin_ligne_de_commande;

class LigneDeCommandeTest : public QObject {
  Q_OBJECT

 private slots:
  void chemin_data();
  void chemin();
};

void LigneDeCommandeTest::chemin_data() {
  QTest::addColumn<QString>("texte");
  QTest::addColumn<QString>("chemin");
  QTest::newRow("sans guillemets") << "C:\\Parties\\a-b_3.sch"
                                   << "C:\\Parties\\a-b_3.sch";
  QTest::newRow("entre guillemets") << "\"/home/u/Mes parties/a-b_3.sch\""
                                    << "/home/u/Mes parties/a-b_3.sch";
  QTest::newRow("guillemet au début seulement") << "\"a-b_3.sch"
                                                << "\"a-b_3.sch";
  QTest::newRow("guillemet à la fin seulement") << "a-b_3.sch\""
                                                << "a-b_3.sch\"";
  QTest::newRow("un seul guillemet") << "\""
                                     << "\"";
  QTest::newRow("guillemets vides") << "\"\""
                                    << "";
  QTest::newRow("guillemets intérieurs gardés") << "\"a \"b\" c\""
                                                << "a \"b\" c";
}

void LigneDeCommandeTest::chemin() {
  QFETCH(QString, texte);
  QFETCH(QString, chemin);
  QCOMPARE(chemin_ligne_de_commande(texte), chemin);
}

QTEST_GUILESS_MAIN(LigneDeCommandeTest)
#include "ligne_de_commande_test.moc"
