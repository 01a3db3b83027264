// SPDX-License-Identifier: GPL-3.0-or-later
// A file dragged onto the window opens as the chooser opens one: a game file at once, a template
// through the new-game dialog, a damaged file refused in words; anything but one local file is
// refused before the drop.

#include "fenetre_essai.h"
#include "ui/board/etiquette.h"

using namespace pionvert;
using namespace pionvert::essai;

class FichierDeposeTest : public QObject {
  Q_OBJECT

 private slots:
  void glisser_data();
  void glisser();
  void modele();
};

void FichierDeposeTest::glisser_data() {
  QTest::addColumn<QStringList>("fichiers");  // fixtures, or a web address
  QTest::addColumn<QString>("texte");         // a path as plain text
  QTest::addColumn<bool>("pris");
  QTest::addColumn<QString>("ouvert");  // the file then on screen
  QTest::addColumn<bool>("message");    // the reader's refusal said in a box
  const QString italienne = QStringLiteral("italienne.sch");
  const QString abime = QStringLiteral("abime.sch");
  const QString prise = QStringLiteral("prise.sch");
  QTest::newRow("un fichier de partie") << QStringList{italienne} << QString() << true << italienne << false;
  QTest::newRow("un fichier abîmé") << QStringList{abime} << QString() << true << prise << true;
  QTest::newRow("deux fichiers") << QStringList{italienne, abime} << QString() << false << prise << false;
  QTest::newRow("adresse web") << QStringList{QStringLiteral("https://exemple.fr/Blancs-Noirs_10.sch")} << QString()
                               << false << prise << false;
  QTest::newRow("chemin en texte") << QStringList{} << italienne << false << prise << false;
}

void FichierDeposeTest::glisser() {
  QFETCH(QStringList, fichiers);
  QFETCH(QString, texte);
  QFETCH(bool, pris);
  QFETCH(QString, ouvert);
  QFETCH(bool, message);
  DossierDeJeu dossier;
  ReponseBoite boites;
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  const Partie avant = fenetre.echiquier.partie();
  QMimeData donnees;
  QList<QUrl> adresses;
  for (const QString& fichier : fichiers)
    adresses << (fichier.contains(u':') ? QUrl(fichier) : QUrl::fromLocalFile(fixture(fichier)));
  if (!adresses.isEmpty()) donnees.setUrls(adresses);
  if (!texte.isEmpty()) donnees.setText(fixture(texte));

  QCOMPARE(fenetre.deposer(donnees), pris);
  QCOMPARE(QString::fromStdString(fenetre.echiquier.partie().nomfic), fixture(ouvert));
  QCOMPARE(boites.vues, message ? 1 : 0);
  if (message) QCOMPARE(boites.texte.left(10), QStringLiteral("abime.sch,"));
  if (ouvert == QStringLiteral("prise.sch")) QVERIFY(fenetre.echiquier.partie() == avant);
  QVERIFY(fenetre.echiquier.plateau_libre());
}

void FichierDeposeTest::modele() {
  DossierDeJeu dossier;
  const QString modele = dossier.jeu(QStringLiteral("start.sch"));
  QVERIFY(QFile::copy(QStringLiteral(":/assets/start.sch"), modele));
  ReponseBoite boites;
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  Scenario scenario;
  scenario.puis(defier(QStringLiteral("Alice"), QStringLiteral("Bruno"), 1));
  QMimeData donnees;
  donnees.setUrls({QUrl::fromLocalFile(modele)});
  QVERIFY(fenetre.deposer(donnees));
  QVERIFY(scenario.fini());
  QCOMPARE(fenetre.echiquier.scene().nomjj().texte(), QStringLiteral("Alice"));
  QCOMPARE(fenetre.echiquier.scene().nomja().texte(), QStringLiteral("Bruno"));
  QVERIFY(fenetre.visible("Envoyer"));
  QCOMPARE(boites.vues, 0);
}

QTEST_MAIN(FichierDeposeTest)
#include "fichier_depose_test.moc"
