// SPDX-License-Identifier: GPL-3.0-or-later
// The mail of a move sent from the window: its subject names the move and the file, its body the
// move and the conditional move analysed past it in the notebook, addressed to the opponent's kept
// address.

#include <QTest>

#include "faux_xdg_email.h"
#include "fenetre_essai.h"
#include "ui/desktop/reglages.h"

using namespace pionvert;
using namespace pionvert::essai;

class CourrielEnvoyeTest : public QObject {
  Q_OBJECT

 private slots:
  void coup_et_suite_du_carnet_data();
  void coup_et_suite_du_carnet();
};

void CourrielEnvoyeTest::coup_et_suite_du_carnet_data() {
  QTest::addColumn<bool>("analyser");
  QTest::addColumn<bool>("proposer");
  QTest::addColumn<QString>("debut");
  QTest::newRow("suite_analysee") << true << false
                                  << QStringLiteral(
                                         "Bonjour Noirs,\n\nMon coup : 9.exd5\n"
                                         "Coup conditionnel : si 9…Dxd5, alors 10.Ce4.\n"
                                         "Temps de réflexion : vous 0 jour, Noirs 0 jour (incomplet : 16 "
                                         "fichiers manquent)\n\nEnvoyé le ");
  QTest::newRow("nulle_proposee_avec_le_coup")
      << false << true << QStringLiteral("Bonjour Noirs,\n\nMon coup : 9.exd5\nJe vous propose la nulle.\n");
}

// italienne.sch, white to move: 9.exd5 committed, 9…Dxd5 10.Ce4 analysed after it and 10.Ce4
// marked, or a draw offered with it, then sent. Squares in white's view: 36 e4, 27 d5, 3 d8, 51 d2.
void CourrielEnvoyeTest::coup_et_suite_du_carnet() {
  QFETCH(bool, analyser);
  QFETCH(bool, proposer);
  QFETCH(QString, debut);
  DossierDeJeu dossier;
  const QByteArray reglages = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
  reglages_du_programme().setValue(QStringLiteral("adresses/Noirs"), QStringLiteral("noirs@exemple.fr"));
  FauxXdgEmail programmes;
  Fenetre fenetre(italienne());
  fenetre.valider(36, 27);
  if (analyser) {
    QTest::keyClick(&fenetre.echiquier, Qt::Key_A);
    QVERIFY(fenetre.echiquier.en_analyse());
    for (const int case_ : {3, 27, 51, 36}) fenetre.cliquer(case_);
    // Analysis alone proposes nothing: the player marks his answer.
    auto& liste = *fenetre.echiquier.findChild<QListWidget*>(QStringLiteral("ListeAnalyse"));
    choisir_au_menu(liste, QStringLiteral("10.Ce4"), QStringLiteral("Proposer au courriel (coup conditionnel)"));
    QVERIFY(liste.findItems(QStringLiteral("10.Ce4 [coup conditionnel]"), Qt::MatchExactly).size() == 1);
    fenetre.appuyer("RevenirALaPartie");
    QVERIFY(!fenetre.echiquier.en_analyse());
  }
  if (proposer) {
    ReponseBoite boites(QStringLiteral("Proposer"));
    QAction* entree = entree_du_menu(fenetre, QStringLiteral("Proposer la nulle"));
    QVERIFY(entree && entree->isEnabled());
    entree->trigger();
    QCOMPARE(boites.vues, 1);
  }
  {
    ReponseBoite boites({QStringLiteral("Écrire le courriel…"), QStringLiteral("OK")});
    fenetre.appuyer("Envoyer");
    QCOMPARE(boites.vues, 2);
  }
  QTRY_COMPARE(arguments_de(programmes.path()).size(), 8);
  const QStringList arguments = arguments_de(programmes.path());
  QCOMPARE(arguments.value(2), QStringLiteral("Pionvert3 : 9.exd5 — Blancs-Noirs_17.sch"));
  const QString corps = arguments.value(4);
  QVERIFY2(corps.startsWith(debut), qPrintable(corps));
  QVERIFY2(corps.endsWith(QStringLiteral(".\nAmicalement,\nBlancs\n")), qPrintable(corps));
  QCOMPARE(arguments.value(7), QStringLiteral("noirs@exemple.fr"));
  QTRY_VERIFY(attendu_par_qprocess(programmes.path()));
  if (reglages.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", reglages);
}

QTEST_MAIN(CourrielEnvoyeTest)
#include "courriel_envoye_test.moc"
