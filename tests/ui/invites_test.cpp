// SPDX-License-Identifier: GPL-3.0-or-later
// The window says where the game stands: the check label holds the verdict over the prompt of the
// turn, and the king in check or mated has its square tinted.

#include <QGraphicsRectItem>
#include <QMenuBar>

#include "fenetre_essai.h"
#include "parties_ecrites.h"
#include "ui/board/etiquette.h"
#include "ui/board/unites_fenetre.h"

using namespace pionvert;
using namespace pionvert::essai;

class InvitesTest : public QObject {
  Q_OBJECT

 private slots:
  void invite_de_chaque_etat_data();
  void invite_de_chaque_etat();
  void invite_d_une_partie_ecrite_data();
  void invite_d_une_partie_ecrite();
  void fichier_ecrit_jusqu_au_suivant();
  void temps_restant_data();
  void temps_restant();
};

void InvitesTest::invite_de_chaque_etat_data() {
  QTest::addColumn<QString>("fichier");
  QTest::addColumn<QList<int>>("clics");
  QTest::addColumn<QStringList>("boutons");
  QTest::addColumn<QString>("texte");
  QTest::addColumn<int>("roi_teinte");  // -1: no tint
  const QString prise = fixture(QStringLiteral("prise.sch"));
  const QString noirs_en_echec = donnee(QStringLiteral("captures/noirs_en_echec.sch"));
  const QString mat = donnee(QStringLiteral("mat_du_berger.sch"));
  QTest::newRow("chargée, Blancs au trait")
      << prise << QList<int>{} << QStringList{} << QStringLiteral("À vous de jouer (Blancs)") << -1;
  QTest::newRow("chargée, Noirs en échec") << noirs_en_echec << QList<int>{} << QStringList{}
                                           << QStringLiteral("Echec au roi!\nÀ vous de jouer (Noirs)") << 50;
  QTest::newRow("chargée, mat") << mat << QList<int>{} << QStringList{}
                                << QStringLiteral("Echec et mat!\nPartie terminée") << 59;
  QTest::newRow("pièce choisie") << prise << QList<int>{36, 28} << QStringList{}
                                 << QStringLiteral("À vous de jouer (Blancs)") << -1;
  QTest::newRow("coup validé") << prise << QList<int>{36, 28} << QStringList{"Valider"}
                               << QStringLiteral("Coup validé : cliquez sur Envoyer") << -1;
  // Fb5+: the opponent's king, on e8 at the top, is the one in check.
  QTest::newRow("coup validé qui met en échec")
      << prise << QList<int>{61, 25} << QStringList{"Valider"}
      << QStringLiteral("Echec au Roi\nCoup validé : cliquez sur Envoyer") << 4;
  QTest::newRow("envoyé") << prise << QList<int>{61, 25} << QStringList{"Valider", "Envoyer"}
                          << QStringLiteral("Fichier écrit : Blancs-Noirs_3.sch — à envoyer à Noirs") << 4;
  QTest::newRow("repris") << prise << QList<int>{61, 25} << QStringList{"Valider", "Reprendre"}
                          << QStringLiteral("À vous de jouer (Blancs)") << -1;
  // The draws of the history when nothing more urgent is to be said: in place of the side to move.
  const QString triple = fixture(QStringLiteral("triple_repetition.sch"));
  QTest::newRow("nulle possible") << triple << QList<int>{} << QStringList{}
                                  << QStringLiteral("Nulle possible : triple répétition") << -1;
  QTest::newRow("partie nulle") << fixture(QStringLiteral("quintuple_repetition.sch")) << QList<int>{} << QStringList{}
                                << QStringLiteral("Partie nulle : quintuple répétition") << -1;
  QTest::newRow("nulle possible, coup validé") << triple << QList<int>{62, 45} << QStringList{"Valider"}
                                               << QStringLiteral("Coup validé : cliquez sur Envoyer") << -1;
  QTest::newRow("repris en échec") << noirs_en_echec << QList<int>{50, 51} << QStringList{"Valider", "Reprendre"}
                                   << QStringLiteral("Echec au roi!\nÀ vous de jouer (Noirs)") << 50;
}

void InvitesTest::invite_de_chaque_etat() {
  QFETCH(QString, fichier);
  QFETCH(QList<int>, clics);
  QFETCH(QStringList, boutons);
  QFETCH(QString, texte);
  QFETCH(int, roi_teinte);
  DossierDeJeu dossier;
  ReponseBoite boites;
  Fenetre fenetre(fichier);
  for (const int index : clics) fenetre.cliquer(index);
  for (const QString& bouton : boutons) fenetre.appuyer(qPrintable(bouton));
  const ScenePlateau& scene = fenetre.echiquier.scene();
  QCOMPARE(scene.labelechec().texte(), texte);
  // Every line is seen whole at the opening size.
  QCOMPARE(scene.labelechec().lignes_affichees(PIXELS_PAR_UNITE_MODELE).join(u' '),
           QString(texte).replace(u'\n', u' '));
  QCOMPARE(scene.teinte_echec().isVisible(), roi_teinte >= 0);
  if (roi_teinte >= 0)
    QCOMPARE(scene.teinte_echec().sceneBoundingRect().center(),
             QPointF(zi(static_cast<Entier>(roi_teinte)) + 2.5, zj(static_cast<Entier>(roi_teinte)) + 2.5));
}

// Games played through the commit and written, then opened by the side to move.
void InvitesTest::invite_d_une_partie_ecrite_data() {
  QTest::addColumn<QStringList>("coups");
  QTest::addColumn<QString>("texte");
  // The file holds «Cb7xa8»: only the history says it was a pawn.
  const QStringList promotion{"e4", "d5", "exd5", "c6", "dxc6", "Nf6", "cxb7", "Nbd7", "bxa8=N"};
  QTest::newRow("promotion reçue") << promotion << QStringLiteral("5.bxa8=C, promotion");
  QTest::newRow("coup suivant la promotion")
      << (promotion + QStringList{"e6"}) << QStringLiteral("À vous de jouer (Blancs)");
  // The knights come and go: 999 half-moves, the most a file can hold, the last one white's.
  QStringList va_et_vient;
  const QStringList aller_retour{"Nf3", "Nf6", "Ng1", "Ng8"};
  while (va_et_vient.size() < MAX_COUPS) va_et_vient << aller_retour.value(va_et_vient.size() % 4);
  QTest::newRow("limite atteinte") << va_et_vient << QStringLiteral("Limite de 999 demi-coups");
}

void InvitesTest::invite_d_une_partie_ecrite() {
  QFETCH(QStringList, coups);
  QFETCH(QString, texte);
  DossierDeJeu dossier;
  ReponseBoite boites;
  const QString chemin = ecrire_partie(dossier.filePath(QStringLiteral("recus")), "Alice", "Bob", coups);
  QVERIFY(!chemin.isEmpty());
  Fenetre fenetre(chemin);
  QCOMPARE(fenetre.invite(), texte);
  QCOMPARE(fenetre.echiquier.scene().labelechec().lignes_affichees(PIXELS_PAR_UNITE_MODELE).join(u'\n'), texte);
  // A game the commit would refuse offers no target, so no «Valider» that would do nothing.
  fenetre.cliquer(coups.size() % 2 == 1 ? 48 : 55);  // the h pawn, h7 for black, h2 for white
  QCOMPARE(fenetre.marques().empty(), coups.size() == MAX_COUPS);
  QCOMPARE(boites.vues, 0);
}

// After a save the prompt keeps saying what was written and to whom it goes, whatever the player
// does, until another file is opened.
void InvitesTest::fichier_ecrit_jusqu_au_suivant() {
  DossierDeJeu dossier;
  ReponseBoite boites;
  ecrire(dossier.jeu(QStringLiteral("abime.sch")), contenu(fixture(QStringLiteral("abime.sch"))));
  QVERIFY(QFile::copy(donnee(QStringLiteral("exemple_e4.sch")), dossier.jeu(QStringLiteral("exemple_e4.sch"))));
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  fenetre.valider(36, 28);
  fenetre.appuyer("Envoyer");
  QTRY_COMPARE(boites.vues, 1);  // the saved file's message
  fenetre.echiquier.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&fenetre.echiquier));
  const QString ecrit = QStringLiteral("Fichier écrit : Blancs-Noirs_3.sch — à envoyer à Noirs");
  const Etiquette& label = fenetre.echiquier.scene().labelechec();
  QCOMPARE(label.texte(), ecrit);
  fenetre.cliquer(44);
  QCOMPARE(label.texte(), ecrit);
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Left);
  QVERIFY(label.texte().startsWith(QStringLiteral("Position après")));
  QTest::keyClick(&fenetre.echiquier, Qt::Key_End);
  QCOMPARE(label.texte(), ecrit);
  Scenario scenario;
  QAction* fichier = fenetre.echiquier.menuBar()->actions().first();
  scenario.puis(fermer());
  fichier->trigger();
  QCOMPARE(label.texte(), ecrit);
  scenario.puis(choisir(QStringLiteral("abime.sch")));
  fichier->trigger();
  QVERIFY(boites.texte.contains(QStringLiteral("ligne")));  // refused: the game stays
  QCOMPARE(label.texte(), ecrit);
  scenario.puis(choisir(QStringLiteral("exemple_e4.sch")));
  fichier->trigger();
  QVERIFY(scenario.fini());
  QCOMPARE(label.texte(), QStringLiteral("À vous de jouer (Noirs)"));
}

QTEST_MAIN(InvitesTest)
// A time limit in the game's notebook: the prompt gives both sides' days once fewer than five are
// left to one of them, counted from the received file's date, and the opening is noted.
void InvitesTest::temps_restant_data() {
  QTest::addColumn<QString>("cadence");  // the notebook's TimeControl
  QTest::addColumn<int>("heures");       // since the file came
  QTest::addColumn<QString>("texte");
  QTest::newRow("j/5, deux jours pris") << "1/432000" << 49
                                        << QStringLiteral("Temps restant : vous 3 jours, Alice 5 jours");
  QTest::newRow("j/5, moins d'un jour") << "1/432000" << 23 << QStringLiteral("À vous de jouer (Noirs)");
  // 26 days on one move count 32: 30 − 32.
  QTest::newRow("30+3 dépassé par le double")
      << "2592000+259200" << 24 * 26 + 1 << QStringLiteral("Temps restant : vous dépassé de 2 jours, Alice 33 jours");
  QTest::newRow("limite en heures ignorée") << "40/7200" << 49 << QStringLiteral("À vous de jouer (Noirs)");
}

void InvitesTest::temps_restant() {
  QFETCH(QString, cadence);
  QFETCH(int, heures);
  QFETCH(QString, texte);
  DossierDeJeu dossier;
  ReponseBoite boites;
  const QString chemin = ecrire_partie(dossier.filePath(QStringLiteral("recus")), "Alice", "Bob", {"e4"});
  QVERIFY(!chemin.isEmpty());
  QFile fichier(chemin);
  QVERIFY(fichier.open(QIODevice::ReadWrite));
  QVERIFY(fichier.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * heures), QFileDevice::FileModificationTime));
  fichier.close();
  QDir().mkpath(dossier.jeu(QStringLiteral("carnets")));
  ecrire(dossier.jeu(QStringLiteral("carnets/Alice-Bob.pgn")),
         "[White \"Alice\"]\n[Black \"Bob\"]\n[TimeControl \"" + cadence.toUtf8() + "\"]\n\n*\n");
  Fenetre fenetre(chemin);
  QCOMPARE(fenetre.invite(), texte);
  QCOMPARE(fenetre.echiquier.scene().labelechec().lignes_affichees(PIXELS_PAR_UNITE_MODELE).join(u' '), texte);
  QCOMPARE(boites.vues, 0);
  QVERIFY(QFile::exists(dossier.filePath(QStringLiteral("donnees/pionvert3/premieres_ouvertures.txt"))));
}

#include "invites_test.moc"
