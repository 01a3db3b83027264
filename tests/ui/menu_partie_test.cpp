// SPDX-License-Identifier: GPL-3.0-or-later
// The «Partie» menu, opened and chosen with the mouse: the PGN exported into a file or copied, the
// FEN of the position on the board copied, a PGN game imported and opened.

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

#include "fenetre_essai.h"
#include "gamefile/lecture.h"
#include "history/conformite.h"
#include "pgn/pgn_ecriture.h"
#include "ui/board/etiquette.h"
#include "ui/board/marque_dernier_coup.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

// italienne.sch: 1.e4 e5 2.Cf3 Cc6 3.Fc4 Fc5 4.c3 Cf6 5.d4 exd4 6.cxd4 Fb4+ 7.Fd2 Fxd2+ 8.Cbxd2 d5,
// white to move.

QString pgn_de(const QString& chemin) {
  Partie partie;
  if (lecture_fic_entree(chemin.toStdString(), partie)) qFatal("%s illisible", qPrintable(chemin));
  return QString::fromStdString(texte_pgn(*historique_du_fichier(partie).historique));
}

QString presse_papiers() { return QGuiApplication::clipboard()->text(); }

// «Mes parties…» opened from the menu: the folders it read, and the turn of the game whose newest
// file is named nom («» when it is not listed).
struct VueMesParties {
  QString dossiers;
  QString tour;
};

void voir_mes_parties(Fenetre& fenetre, const QString& nom, VueMesParties& vue) {
  Scenario scenario;
  scenario.puis([&](QDialog& dialogue) {
    vue.dossiers = dialogue.findChild<QLabel*>(QStringLiteral("Dossiers"))->text();
    const auto lignes =
        dialogue.findChild<QTreeWidget*>(QStringLiteral("Parties"))->findItems(nom, Qt::MatchExactly, 12);
    vue.tour = lignes.isEmpty() ? QString() : lignes.first()->text(0);
    dialogue.reject();
  });
  choisir(fenetre, QStringLiteral("Mes parties…"));
  QVERIFY(scenario.fini());
}

}  // namespace

class MenuPartieTest : public QObject {
  Q_OBJECT

 private slots:
  void exporter_pgn();
  void exporter_par_dessus_un_fichier();
  void exporter_dans_un_dossier_impossible();
  void copier_pgn_et_fen();
  void sans_historique_ni_pgn_ni_lecture();
  void importer_pgn();
  void importer_refuse();
  void importer_avec_remarques();
};

// Offered as "<Blancs>-<Noirs>.pgn" in the game folder; written where the player says.
void MenuPartieTest::exporter_pgn() {
  DossierDeJeu dossier;
  Fenetre fenetre(italienne());
  Scenario scenario;
  const QString cible = dossier.filePath(QStringLiteral("Ma partie.pgn"));
  scenario.puis([&](QDialog& dialogue) {
    QCOMPARE(qobject_cast<QFileDialog*>(&dialogue)->directory().absolutePath(),
             QDir(dossier.filePath(QStringLiteral("parties"))).absolutePath());
    fichier(QStringLiteral("Blancs-Noirs.pgn"), cible)(dialogue);
  });
  choisir(fenetre, QStringLiteral("Exporter en PGN…"));
  QVERIFY(scenario.fini());
  const QString ecrit = QString::fromUtf8(contenu(cible));
  QCOMPARE(ecrit, pgn_de(italienne()));
  QVERIFY(ecrit.startsWith(QStringLiteral("[Event \"Partie par correspondance\"]\n")));
  QVERIFY(ecrit.contains(QStringLiteral("7. Bd2 Bxd2+\n8. Nbxd2 d5 *\n")));
}

// A file already there is replaced only with the player's word.
void MenuPartieTest::exporter_par_dessus_un_fichier() {
  DossierDeJeu dossier;
  const QString cible = dossier.filePath(QStringLiteral("ancien.pgn"));
  ecrire(cible, "ancien");
  Fenetre fenetre(italienne());
  for (const QString& reponse : {QStringLiteral("Annuler"), ENTREE, QStringLiteral("Remplacer")}) {
    ReponseBoite boites(reponse);
    Scenario scenario;
    scenario.puis(fichier(QString(), cible));
    choisir(fenetre, QStringLiteral("Exporter en PGN…"));
    QVERIFY(scenario.fini());
    QCOMPARE(boites.vues, 1);
    QCOMPARE(boites.texte, QStringLiteral("Le fichier ancien.pgn existe déjà.\nLe remplacer ?"));
    QCOMPARE(contenu(cible) == "ancien", reponse != QStringLiteral("Remplacer"));
  }
  QCOMPARE(QString::fromUtf8(contenu(cible)), pgn_de(italienne()));
}

void MenuPartieTest::exporter_dans_un_dossier_impossible() {
  DossierDeJeu dossier;
  const QString pas_un_dossier = dossier.filePath(QStringLiteral("fichier"));
  ecrire(pas_un_dossier, "x");
  Fenetre fenetre(italienne());
  ReponseBoite boites;
  Scenario scenario;
  scenario.puis(fichier(QString(), pas_un_dossier + QStringLiteral("/partie.pgn")));
  choisir(fenetre, QStringLiteral("Exporter en PGN…"));
  QVERIFY(scenario.fini());
  QCOMPARE(boites.vues, 1);
  QVERIFY2(boites.texte.startsWith(QStringLiteral("Le PGN n'a pas été écrit dans ")), qPrintable(presse_papiers()));
  QCOMPARE(contenu(pas_un_dossier), QByteArray("x"));
}

// The PGN of the game's last file, never a move not sent; the FEN of what the board shows.
void MenuPartieTest::copier_pgn_et_fen() {
  DossierDeJeu dossier;
  ReponseBoite boites;
  Fenetre fenetre(italienne());
  const QString pgn_charge = pgn_de(italienne());
  choisir(fenetre, QStringLiteral("Copier le PGN"));
  QCOMPARE(presse_papiers(), pgn_charge);
  choisir(fenetre, QStringLiteral("Copier la FEN"));
  QCOMPARE(presse_papiers(), QStringLiteral("r1bqk2r/ppp2ppp/2n2n2/3p4/2BPP3/5N2/PP1N1PPP/R2QK2R w KQkq d6 0 9"));

  // A past position, with its own clock and move number.
  fenetre.echiquier.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&fenetre.echiquier));
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Left);
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Left);
  choisir(fenetre, QStringLiteral("Copier la FEN"));
  QCOMPARE(presse_papiers(), QStringLiteral("r1bqk2r/pppp1ppp/2n2n2/8/2BPP3/5N2/PP1b1PPP/RN1QK2R w KQkq - 0 8"));
  QTest::keyClick(&fenetre.echiquier, Qt::Key_End);

  // 9.exd5 committed: the FEN is the position the opponent will receive; the PGN waits for it.
  const QString apres_exd5 = QStringLiteral("r1bqk2r/ppp2ppp/2n2n2/3P4/2BP4/5N2/PP1N1PPP/R2QK2R b KQkq - 0 9");
  fenetre.valider(36, 27);
  choisir(fenetre, QStringLiteral("Copier la FEN"));
  QCOMPARE(presse_papiers(), apres_exd5);
  choisir(fenetre, QStringLiteral("Copier le PGN"));
  QCOMPARE(presse_papiers(), pgn_charge);

  fenetre.appuyer("Envoyer");
  choisir(fenetre, QStringLiteral("Copier le PGN"));
  QVERIFY2(presse_papiers().endsWith(QStringLiteral("8. Nbxd2 d5 9. exd5 *\n\n")), qPrintable(presse_papiers()));
  choisir(fenetre, QStringLiteral("Copier la FEN"));
  QCOMPARE(presse_papiers(), apres_exd5);
  QCOMPARE(boites.vues, 1);  // the saved file's message
}

// A file that is not what its moves give has no PGN: a message says why, no dialog opens. Its
// FEN is the file's, with the clock at 0.
void MenuPartieTest::sans_historique_ni_pgn_ni_lecture() {
  DossierDeJeu dossier;
  const QString chemin = italienne_retouchee(dossier);
  ReponseBoite boites;
  Scenario scenario;
  Fenetre fenetre(chemin);
  QTRY_COMPARE(boites.vues, 1);
  for (const QString& entree : {QStringLiteral("Exporter en PGN…"), QStringLiteral("Copier le PGN")}) {
    QGuiApplication::clipboard()->clear();
    choisir(fenetre, entree);
    QVERIFY2(boites.texte.startsWith(QStringLiteral("Le PGN de cette partie ne peut pas être écrit.\nLe fichier "
                                                    "ne correspond pas à ses coups : ")),
             qPrintable(presse_papiers()));
    QVERIFY(presse_papiers().isEmpty());
  }
  QCOMPARE(boites.vues, 3);
  QVERIFY(scenario.imprevus.isEmpty());
  choisir(fenetre, QStringLiteral("Copier la FEN"));
  QCOMPARE(presse_papiers(), QStringLiteral("r1bqk2r/ppp2ppp/2n2n2/3p4/2BPP3/5N2/PP1N1PPP/R2QK2R w KQkq d6 0 9"));
}

// The game's file written into «Importées» in the game folder, as pionvert-cli importer writes
// it, then opened; a committed move not sent is dropped only once the player agrees. The prompt
// and «Mes parties» agree that the player is to move, and, once he sent his answer into the game
// folder, that the opponent is.
void MenuPartieTest::importer_pgn() {
  DossierDeJeu dossier;
  const QString pgn = dossier.filePath(QStringLiteral("espagnole.pgn"));
  ecrire(pgn,
         "[Event \"?\"]\n[White \"Alice\"]\n[Black \"Bruno\"]\n\n"
         "1. e4 e5 2. Nf3 {le plus joué} Nc6 3. Bb5 (3. Bc4) a6 *\n");
  const QString ecrit = dossier.jeu(QStringLiteral("Importées/Alice-Bruno_6.sch"));
  Fenetre fenetre(italienne());
  fenetre.valider(36, 27);
  {
    ReponseBoite boites(QStringLiteral("Annuler"));
    Scenario scenario;
    scenario.puis(fichier(QString(), pgn));
    choisir(fenetre, QStringLiteral("Importer un PGN…"));
    QVERIFY(scenario.fini());
    QCOMPARE(boites.vues, 1);
    QVERIFY(boites.texte.startsWith(QStringLiteral("Le coup e4xd5 est validé mais n'a pas été envoyé.")));
    QVERIFY(!QFile::exists(ecrit));
    QVERIFY(fenetre.visible("Envoyer"));
  }
  {
    ReponseBoite boites(QStringLiteral("Ouvrir"));
    Scenario scenario;
    scenario.puis(fichier(QString(), pgn));
    choisir(fenetre, QStringLiteral("Importer un PGN…"));
    QVERIFY(scenario.fini());
    QCOMPARE(boites.vues, 1);
    QVERIFY(QFile::exists(ecrit));
    QCOMPARE(QString::fromStdString(fenetre.echiquier.partie().nomfic), ecrit);
    QCOMPARE(fenetre.liste(), (QStringList{"  e2-e4  /  e7-e5 ", " Cg1-f3  / Cb8-c6 ", " Ff1-b5  /  a7-a6 "}));
    const ScenePlateau& scene = fenetre.echiquier.scene();
    QCOMPARE(scene.nomjj().texte(), QStringLiteral("Alice"));
    QCOMPARE(scene.labelechec().texte(), QStringLiteral("À vous de jouer (Blancs)"));
    QCOMPARE(scene.dernier_coup().cases(), (CasesCoup{8, 16}));
    QVERIFY(!fenetre.visible("Envoyer"));
    QVERIFY(fenetre.echiquier.plateau_libre());
  }
  // What the game file cannot hold went into the game's notebook, in the game folder.
  QCOMPARE(contenu(dossier.jeu(QStringLiteral("carnets/Alice-Bruno.pgn"))),
           QByteArray("[Event \"?\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"-\"]\n[White \"Alice\"]\n"
                      "[Black \"Bruno\"]\n[Result \"*\"]\n[PlyCount \"6\"]\n\n"
                      "1. e4 e5 2. Nf3 {le plus joué} 2... Nc6 3. Bb5 (3. Bc4) 3... a6 *\n\n"));

  VueMesParties vue;
  voir_mes_parties(fenetre, QStringLiteral("Alice-Bruno_6.sch"), vue);
  QCOMPARE(vue.tour, QStringLiteral("à vous"));
  QVERIFY2(vue.dossiers.endsWith(QStringLiteral(", ") + QDir::toNativeSeparators(QFileInfo(ecrit).absolutePath())),
           qPrintable(vue.dossiers));
  fenetre.cliquer(25);  // Fb5-a4
  fenetre.cliquer(32);
  fenetre.appuyer("Valider");
  {
    ReponseBoite boites;
    fenetre.appuyer("Envoyer");
    QCOMPARE(boites.vues, 1);
  }
  QVERIFY(QFile::exists(dossier.jeu(QStringLiteral("Alice-Bruno_7.sch"))));
  voir_mes_parties(fenetre, QStringLiteral("Alice-Bruno_7.sch"), vue);
  QCOMPARE(vue.tour, QStringLiteral("à l'adversaire"));
}

// A PGN the core refuses is named with its line, and nothing is written; the game on screen stays.
void MenuPartieTest::importer_refuse() {
  DossierDeJeu dossier;
  const QString pgn = dossier.filePath(QStringLiteral("faute.pgn"));
  ecrire(pgn, "[White \"Alice\"]\n[Black \"Bruno\"]\n\n1. e4 e5\n2. Ke3 *\n");
  Fenetre fenetre(italienne());
  const Partie avant = fenetre.echiquier.partie();
  ReponseBoite boites;
  Scenario scenario;
  scenario.puis(fichier(QString(), pgn));
  choisir(fenetre, QStringLiteral("Importer un PGN…"));
  QVERIFY(scenario.fini());
  QCOMPARE(boites.vues, 1);
  QVERIFY2(boites.texte.startsWith(QStringLiteral("« faute.pgn » : ligne 5 du PGN")), qPrintable(presse_papiers()));
  QVERIFY(QDir(dossier.jeu(QString())).entryList({QStringLiteral("*.sch")}).isEmpty());
  QVERIFY(!QFileInfo::exists(dossier.jeu(QStringLiteral("Importées"))));
  QVERIFY(fenetre.echiquier.partie() == avant);
}

// An unknown player and a text cut short: the file is written and opened, and the box after the
// import says both, in the words of pionvert-cli importer.
void MenuPartieTest::importer_avec_remarques() {
  DossierDeJeu dossier;
  const QString pgn = dossier.filePath(QStringLiteral("coupee.pgn"));
  ecrire(pgn, "[White \"?\"]\n[Black \"Bruno \"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3\n");
  Fenetre fenetre(italienne());
  ReponseBoite boites;
  Scenario scenario;
  scenario.puis(fichier(QString(), pgn));
  choisir(fenetre, QStringLiteral("Importer un PGN…"));
  QVERIFY(scenario.fini());
  QTRY_COMPARE(boites.vues, 1);
  QCOMPARE(boites.texte,
           QStringLiteral("« coupee.pgn » : noms des joueurs rendus valides : « Blancs » de l'étiquette White « ? », "
                          "« Bruno » de l'étiquette Black « Bruno  »\n"
                          "« coupee.pgn » : la partie semble coupée : son texte finit sans marque de fin (1-0, 0-1, "
                          "1/2-1/2 ou *) ; 3 demi-coups lus"));
  const QString ecrit = dossier.jeu(QStringLiteral("Importées/Blancs-Bruno_3.sch"));
  QTRY_COMPARE(QString::fromStdString(fenetre.echiquier.partie().nomfic), ecrit);
}

QTEST_MAIN(MenuPartieTest)
#include "menu_partie_test.moc"
