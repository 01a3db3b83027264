// SPDX-License-Identifier: GPL-3.0-or-later
// The game file named on the command line.

#include "ui/desktop/ligne_de_commande.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using pionvert::chemin_ligne_de_commande;

class LigneDeCommandeTest : public QObject {
  Q_OBJECT

 private slots:
  void chemin_data();
  void chemin();
  void arguments_rejoints_data();
  void arguments_rejoints();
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

// The program itself, started on a path with spaces (one argument, as a file manager passes it,
// or split at its spaces by a shell), opens it: the window is painted and the program ends on its
// own (PIONVERT_QUITTER_APRES_PEINTURE). A path it could not open would leave it waiting on a
// message box, which the deadline turns into a failure.
void LigneDeCommandeTest::arguments_rejoints_data() {
  QTest::addColumn<bool>("coupe");
  QTest::newRow("un seul argument") << false;
  QTest::newRow("coupé aux espaces") << true;
}

void LigneDeCommandeTest::arguments_rejoints() {
  QFETCH(bool, coupe);
  QTemporaryDir racine;
  QVERIFY(QDir(racine.path()).mkpath(QStringLiteral("Mes parties reçues/jeu")));
  const QString partie = racine.filePath(QStringLiteral("Mes parties reçues/Alice-Bruno_1.sch"));
  QVERIFY(QFile::copy(QStringLiteral(PIONVERT_DONNEES_TEST "/exemple_e4.sch"), partie));

  QProcess programme;
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  environnement.insert(QStringLiteral("HOME"), racine.path());
  environnement.insert(QStringLiteral("PIONVERT_DOSSIER"), racine.filePath(QStringLiteral("Mes parties reçues/jeu")));
  environnement.insert(QStringLiteral("PIONVERT_QUITTER_APRES_PEINTURE"), QStringLiteral("1"));
  environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  programme.setProcessEnvironment(environnement);
  programme.start(QStringLiteral(PIONVERT_PROGRAMME), coupe ? partie.split(u' ') : QStringList{partie});
  const bool fini = programme.waitForFinished(20000);
  if (!fini) programme.kill();
  QVERIFY2(fini, "le programme attend : le fichier n'a pas été ouvert");
  QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
  QCOMPARE(programme.exitCode(), 0);
}

QTEST_GUILESS_MAIN(LigneDeCommandeTest)
#include "ligne_de_commande_test.moc"
