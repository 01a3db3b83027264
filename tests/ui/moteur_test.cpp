// SPDX-License-Identifier: GPL-3.0-or-later
// The engine on the analysis board, with real events and a scripted fake engine: off at every
// start and absent outside analysis, its lines shown once turned on, a click on one adding it to
// the notebook, a move on the board followed, and no process left once analysis ends; an engine
// that cannot start or dies is said, and the toggle goes back off.

#include <QLabel>

#include "../core/moteur_factice.h"
#include "fenetre_essai.h"
#include "ui/board/ligne_moteur.h"
#include "ui/dialogs/reglages_moteur.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

// italienne.sch, white to move after 8…d5: the first search finds 9.exd5 Cxd5 10.Db3 and a mate
// by 9.Fxd5 as its second line; every later one, after 9.exd5, 9…Cxd5.
ScriptMoteur script_italienne() {
  ScriptMoteur script;
  script.sur_go =
      "if [ $n = 1 ]; then echo 'info depth 12 score cp 45 pv e4d5 f6d5 d1b3'; "
      "echo 'info depth 12 multipv 2 score mate 3 pv c4d5'; "
      "else echo 'info depth 7 score cp -10 pv f6d5'; fi";
  script.sur_stop = "echo 'bestmove 0000'";
  return script;
}

QListWidget& liste(Fenetre& fenetre, const char* nom) {
  return *fenetre.echiquier.findChild<QListWidget*>(QLatin1String(nom));
}

void analyser(Fenetre& fenetre) {
  activer(fenetre);
  QTest::keyClick(&fenetre.echiquier, Qt::Key_A);
  QVERIFY(fenetre.echiquier.en_analyse());
}

void utiliser_le_moteur(const QString& chemin) {
  ReglagesMoteur reglages;
  reglages.chemin = chemin;
  ecrire_reglages_moteur(reglages);
}

// The stand-in engine of script_italienne, written in dossier, as the engine of the settings.
void utiliser_le_moteur_d_italienne(const DossierDeJeu& dossier) {
  utiliser_le_moteur(
      QString::fromStdString(ecrire_moteur_factice(dossier.filePath("moteur.sh").toStdString(), script_italienne())));
}

}  // namespace

class MoteurTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void eteint_au_depart();
  void lignes_ajoutees_au_carnet_et_coup_suivi();
  void arrete_en_quittant_l_analyse();
  void moteur_refuse_data();
  void moteur_refuse();
  void textes_des_scores_data();
  void textes_des_scores();

 private:
  QTemporaryDir reglages_;
};

// The settings of every case live in a folder of the test, never in the user's.
void MoteurTest::initTestCase() { qputenv("XDG_CONFIG_HOME", reglages_.path().toUtf8()); }

// A engine set in the settings does not start by itself; the toggle shows only in analysis.
void MoteurTest::eteint_au_depart() {
  DossierDeJeu dossier;
  utiliser_le_moteur_d_italienne(dossier);
  Fenetre fenetre(italienne());
  QVERIFY(!fenetre.echiquier.findChild<QPushButton*>(QStringLiteral("Moteur")));
  analyser(fenetre);
  QPushButton* bouton = fenetre.bouton("Moteur");
  QVERIFY(bouton->isVisible());
  QVERIFY(!bouton->isChecked());
  QVERIFY(!fenetre.echiquier.moteur_en_marche());
  QVERIFY(aucun_enfant());
  QVERIFY(!fenetre.echiquier.findChild<QLabel*>(QStringLiteral("MarqueMoteur"))->isVisible());
  QVERIFY(!liste(fenetre, "LignesMoteur").isVisible());
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Escape);
  QVERIFY(!bouton->isVisible());
}

void MoteurTest::lignes_ajoutees_au_carnet_et_coup_suivi() {
  DossierDeJeu dossier;
  ReponseBoite boites;
  utiliser_le_moteur_d_italienne(dossier);
  Fenetre fenetre(italienne());
  analyser(fenetre);
  fenetre.appuyer("Moteur");
  QVERIFY(fenetre.echiquier.moteur_en_marche());
  QVERIFY(fenetre.echiquier.findChild<QLabel*>(QStringLiteral("MarqueMoteur"))->isVisible());
  QListWidget& lignes = liste(fenetre, "LignesMoteur");
  QTRY_COMPARE(lignes_de(lignes), (QStringList{QStringLiteral("+0,45  (prof. 12)  9.exd5 Cxd5 10.Db3"),
                                               QStringLiteral("Mat en 3  (prof. 12)  9.Fxd5")}));

  // The first line into the notebook, from the position on the board, which stays.
  const Noeud* ici = fenetre.echiquier.noeud_analyse();
  QTest::mouseClick(lignes.viewport(), Qt::LeftButton, Qt::NoModifier, lignes.visualItemRect(lignes.item(0)).center());
  QCOMPARE(fenetre.echiquier.noeud_analyse(), ici);
  QCOMPARE(lignes_de(liste(fenetre, "ListeAnalyse")).mid(16),
           (QStringList{QStringLiteral("9.exd5"), QStringLiteral("9…Cxd5"), QStringLiteral("10.Db3")}));
  QCOMPARE(entree_sur_disque(dossier).arbre.taille(), std::size_t{19});

  // A move on the board: the engine follows it.
  fenetre.cliquer(36);
  fenetre.cliquer(27);
  QCOMPARE(fenetre.echiquier.noeud_analyse()->san, std::string("exd5"));
  QTRY_COMPARE(lignes_de(lignes), QStringList{QStringLiteral("+0,10  (prof. 7)  9…Cxd5")});
  QCOMPARE(boites.vues, 0);
}

// Off by its toggle, by leaving analysis, by opening another file, by «Quitter»: the process is
// gone each time, and the toggle is off again when analysis starts anew.
void MoteurTest::arrete_en_quittant_l_analyse() {
  DossierDeJeu dossier;
  utiliser_le_moteur_d_italienne(dossier);
  Fenetre fenetre(italienne());
  analyser(fenetre);
  fenetre.appuyer("Moteur");
  QTRY_VERIFY(liste(fenetre, "LignesMoteur").count() == 2);
  fenetre.appuyer("Moteur");
  QVERIFY(!fenetre.echiquier.moteur_en_marche());
  QVERIFY(aucun_enfant());
  QVERIFY(!liste(fenetre, "LignesMoteur").isVisible());

  fenetre.appuyer("Moteur");
  QVERIFY(fenetre.echiquier.moteur_en_marche());
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Escape);
  QVERIFY(!fenetre.echiquier.en_analyse());
  QVERIFY(!fenetre.echiquier.moteur_en_marche());
  QVERIFY(aucun_enfant());
  analyser(fenetre);
  QVERIFY(!fenetre.bouton("Moteur")->isChecked());
  QVERIFY(!fenetre.echiquier.moteur_en_marche());

  fenetre.appuyer("Moteur");
  QMimeData donnees;
  donnees.setUrls({QUrl::fromLocalFile(fixture(QStringLiteral("prise.sch")))});
  QVERIFY(fenetre.deposer(donnees));
  QVERIFY(!fenetre.echiquier.en_analyse());
  QVERIFY(!fenetre.echiquier.moteur_en_marche());
  QVERIFY(aucun_enfant());

  analyser(fenetre);
  fenetre.appuyer("Moteur");
  QVERIFY(fenetre.echiquier.moteur_en_marche());
  fenetre.appuyer("Annuler");
  QCOMPARE(fenetre.fins, 1);
  QVERIFY(!fenetre.echiquier.moteur_en_marche());
  QVERIFY(aucun_enfant());
}

void MoteurTest::moteur_refuse_data() {
  QTest::addColumn<QString>("script");  // the engine's answer to uci; empty: not an executable
  QTest::addColumn<QString>("attendu");
  QTest::newRow("pas_un_executable") << QString() << QStringLiteral("ne peut pas être lancé");
  QTest::newRow("sort_aussitot") << QStringLiteral("exit 0") << QStringLiteral("s'est arrêté");
  QTest::newRow("meurt_en_cherchant") << QStringLiteral(
                                             "echo uciok; read -r x; read -r x; read -r x; echo readyok; exit 3")
                                      << QStringLiteral("s'est arrêté");
}

// The message says why, the toggle is off again, and no process is left.
void MoteurTest::moteur_refuse() {
  QFETCH(QString, script);
  QFETCH(QString, attendu);
  DossierDeJeu dossier;
  ReponseBoite boites;
  QString chemin = dossier.filePath("moteur.txt");
  ecrire(chemin, "pas un programme");
  if (!script.isEmpty()) {
    ScriptMoteur moteur;
    moteur.sur_uci = script.toStdString();
    chemin = QString::fromStdString(ecrire_moteur_factice(dossier.filePath("moteur.sh").toStdString(), moteur));
  }
  utiliser_le_moteur(chemin);
  Fenetre fenetre(italienne());
  analyser(fenetre);
  fenetre.appuyer("Moteur");
  QTRY_COMPARE(boites.vues, 1);
  QVERIFY2(boites.texte.contains(attendu), qPrintable(boites.texte));
  QVERIFY(boites.brute);
  QTRY_VERIFY(!fenetre.echiquier.moteur_en_marche());
  QVERIFY(!fenetre.bouton("Moteur")->isChecked());
  QVERIFY(aucun_enfant());
  QVERIFY(fenetre.echiquier.en_analyse());
}

void MoteurTest::textes_des_scores_data() {
  QTest::addColumn<bool>("mat");
  QTest::addColumn<int>("valeur");
  QTest::addColumn<bool>("borne_basse");
  QTest::addColumn<QString>("texte");
  QTest::newRow("avantage_blanc") << false << 45 << false << QStringLiteral("+0,45");
  QTest::newRow("avantage_noir") << false << -120 << false << QStringLiteral("-1,20");
  QTest::newRow("egalite") << false << 0 << false << QStringLiteral("+0,00");
  QTest::newRow("borne") << false << 7 << true << QStringLiteral("≥ +0,07");
  QTest::newRow("mat_des_blancs") << true << 3 << false << QStringLiteral("Mat en 3");
  QTest::newRow("mat_des_noirs") << true << -2 << false << QStringLiteral("Mat en 2 pour les Noirs");
}

void MoteurTest::textes_des_scores() {
  QFETCH(bool, mat);
  QFETCH(int, valeur);
  QFETCH(bool, borne_basse);
  QFETCH(QString, texte);
  QCOMPARE(texte_score_moteur(Score{mat, valeur, borne_basse, false}), texte);
}

QTEST_MAIN(MoteurTest)
#include "moteur_test.moc"
