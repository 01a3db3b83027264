// SPDX-License-Identifier: GPL-3.0-or-later
// The last move on the board, and the file that is not what its moves give.

#include <QMenuBar>

#include "fenetre_essai.h"
#include "gamefile/lecture.h"
#include "ui/board/marque_dernier_coup.h"

using namespace pionvert;
using namespace pionvert::essai;

// italienne.sch: 1.e4 e5 2.Cf3 Cc6 3.Fc4 Fc5 4.c3 Cf6 5.d4 exd4 6.cxd4 Fb4+ 7.Fd2 Fxd2+ 8.Cbxd2 d5,
// white to move; its king may castle short.

class DernierCoupTest : public QObject {
  Q_OBJECT

 private slots:
  void marque_data();
  void marque();
  void fichier_different_de_ses_coups_data();
  void fichier_different_de_ses_coups();
  void fichier_different_ouvert_par_le_menu();
};

void DernierCoupTest::marque_data() {
  QTest::addColumn<QString>("fichier");
  QTest::addColumn<QList<int>>("clics");
  QTest::addColumn<QStringList>("boutons");
  QTest::addColumn<QList<int>>("cases");
  const QString noirs_en_echec = donnee(QStringLiteral("captures/noirs_en_echec.sch"));
  QTest::newRow("chargée : le coup des Noirs, d7-d5")
      << italienne() << QList<int>{} << QStringList{} << QList<int>{11, 27};
  // Seen from black's side: 7.Dd1-f3+ goes from the top row to the sixth.
  QTest::newRow("chargée, Noirs au trait : le coup des Blancs")
      << noirs_en_echec << QList<int>{} << QStringList{} << QList<int>{4, 18};
  QTest::newRow("aucun coup joué") << donnee(QStringLiteral("partie/Alice-Bob_0.sch")) << QList<int>{} << QStringList{}
                                   << QList<int>{};
  QTest::newRow("pièce choisie : toujours le coup reçu")
      << italienne() << QList<int>{36} << QStringList{} << QList<int>{11, 27};
  QTest::newRow("validé : le coup du joueur")
      << italienne() << QList<int>{36, 27} << QStringList{"Valider"} << QList<int>{36, 27};
  QTest::newRow("petit roque validé : les cases du roi")
      << italienne() << QList<int>{60, 62} << QStringList{"Valider"} << QList<int>{60, 62};
  QTest::newRow("envoyé : le coup envoyé")
      << italienne() << QList<int>{60, 62} << QStringList{"Valider", "Envoyer"} << QList<int>{60, 62};
  QTest::newRow("repris : de nouveau le coup reçu")
      << italienne() << QList<int>{60, 62} << QStringList{"Valider", "Reprendre"} << QList<int>{11, 27};
}

void DernierCoupTest::marque() {
  QFETCH(QString, fichier);
  QFETCH(QList<int>, clics);
  QFETCH(QStringList, boutons);
  QFETCH(QList<int>, cases);
  DossierDeJeu dossier;
  ReponseBoite boites;
  Fenetre fenetre(fichier);
  for (const int index : clics) fenetre.cliquer(index);
  for (const QString& bouton : boutons) fenetre.appuyer(qPrintable(bouton));
  QCOMPARE(cases_marquees(fenetre), cases);
  // Only the saved game's own message: every one of these files is what its moves give.
  QCOMPARE(boites.vues, boutons.contains(QStringLiteral("Envoyer")) ? 1 : 0);
}

void DernierCoupTest::fichier_different_de_ses_coups_data() {
  QTest::addColumn<QByteArray>("avant");
  QTest::addColumn<QByteArray>("apres");
  QTest::addColumn<QString>("ecart");  // empty: the file is what its moves give
  QTest::newRow("fichier intact") << QByteArray() << QByteArray() << QString();
  QTest::newRow("pièce ajoutée") << QByteArray("0000000000-50000\r") << QByteArray("0000000000-50005\r")
                                 << QStringLiteral("en h3 : une case vide d'après les coups, un cavalier noir");
  QTest::newRow("pièces prises changées")
      << QByteArray("\n02-6-4\r") << QByteArray("\n02-6-5\r")
      << QStringLiteral("les pièces prises par les Noirs (ligne 6) : « 02-6-4 » d'après les coups");
  QTest::newRow("ligne de coup changée") << QByteArray(" e2-e4 \r") << QByteArray(" d2-d4 \r")
                                         << QStringLiteral("ligne 19, le coup « Ff1-c4");
  // King and rook on their home squares: the right matters.
  QTest::newRow("droit de roque changé") << QByteArray("-100000000002628") << QByteArray("-100990000002628")
                                         << QStringLiteral("le droit de petit roque des Blancs (ligne 3)");
}

// Opened as before, board and all, with a message saying what differs; no last move is marked,
// since it comes from the moves.
void DernierCoupTest::fichier_different_de_ses_coups() {
  QFETCH(QByteArray, avant);
  QFETCH(QByteArray, apres);
  QFETCH(QString, ecart);
  DossierDeJeu dossier;
  QByteArray octets = contenu(italienne());
  QVERIFY(octets.contains(avant));
  octets.replace(avant, apres);
  const QString chemin = dossier.jeu(QStringLiteral("italienne.sch"));
  ecrire(chemin, octets);
  Partie lue;
  QVERIFY(!lecture_fic_entree(chemin.toStdString(), lue));

  ReponseBoite boites;
  Fenetre fenetre(chemin);
  QTRY_COMPARE(boites.vues, ecart.isEmpty() ? 0 : 1);
  QVERIFY(fenetre.echiquier.partie() == lue);
  QVERIFY(fenetre.echiquier.plateau_libre());
  if (ecart.isEmpty()) return;
  QCOMPARE(boites.titre, QStringLiteral("Pionvert3-15"));
  QVERIFY2(boites.texte.startsWith(QStringLiteral("Le fichier ne correspond pas à ses coups : ")),
           qPrintable(boites.texte));
  QVERIFY2(boites.texte.contains(ecart), qPrintable(boites.texte));
  QVERIFY(cases_marquees(fenetre).isEmpty());
}

// Through "Fichier", over a game already open, the message comes at once.
void DernierCoupTest::fichier_different_ouvert_par_le_menu() {
  DossierDeJeu dossier;
  italienne_retouchee(dossier);
  ReponseBoite boites;
  Fenetre fenetre(italienne());
  Scenario scenario;
  scenario.puis(choisir(QStringLiteral("change.sch")));
  fenetre.echiquier.menuBar()->actions().first()->trigger();
  QVERIFY(scenario.fini());
  QCOMPARE(boites.vues, 1);
  QVERIFY(boites.texte.contains(QStringLiteral("les pièces prises par les Noirs")));
  QCOMPARE(QString::fromStdString(fenetre.echiquier.partie().nomfic), dossier.jeu(QStringLiteral("change.sch")));
}

QTEST_MAIN(DernierCoupTest)
#include "dernier_coup_test.moc"
