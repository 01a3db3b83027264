// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis board with real events: entered from the game and from a past position, moves of
// both sides and a variation into the notebook, Échap back to the game as it was; the notebook on
// disk; a prepared answer selected when the file opens; a damaged notebook set aside.

#include <QMenu>

#include "fenetre_essai.h"
#include "notebook/carnet.h"
#include "notebook/suivi.h"
#include "ui/board/etiquette.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

// italienne.sch: 1.e4 e5 2.Cf3 Cc6 3.Fc4 Fc5 4.c3 Cf6 5.d4 exd4 6.cxd4 Fb4+ 7.Fd2 Fxd2+ 8.Cbxd2 d5,
// white (the player, at the bottom) to move. Squares in white's view: 36 e4, 27 d5, 3 d8, 51 d2, 34 c4.

const QString INVITE_ANALYSE = QStringLiteral("Analyse — rien n'est envoyé ; Échap pour revenir à la partie");

QListWidget& liste_analyse(Fenetre& fenetre) {
  return *fenetre.echiquier.findChild<QListWidget*>(QStringLiteral("ListeAnalyse"));
}

QStringList fichiers_de_partie(const DossierDeJeu& dossier) {
  return QDir(dossier.jeu(QString())).entryList({QStringLiteral("*.sch")}, QDir::Files);
}

// Plays italienne's 9.exd5 Dxd5 10.Ce4, and 10.Fxd5 as a variation, in analysis from the game.
void jouer_une_variante(Fenetre& fenetre) {
  QTest::keyClick(&fenetre.echiquier, Qt::Key_A);
  for (const int case_ : {36, 27, 3, 27, 51, 36}) fenetre.cliquer(case_);
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Left);
  fenetre.cliquer(34);
  fenetre.cliquer(27);
}

}  // namespace

class AnalyseTest : public QObject {
  Q_OBJECT

 private slots:
  void depuis_la_partie_avec_un_coup_valide();
  void depuis_une_position_passee();
  void menu_d_un_coup();
  void reponse_preparee_choisie_a_l_ouverture();
  void carnet_abime_mis_de_cote();
};

// A committed, unsent move: the analysis goes on from it, black and white both move, a second
// white move makes a variation; Échap gives back the committed move with «Envoyer», and only the
// notebook was written.
void AnalyseTest::depuis_la_partie_avec_un_coup_valide() {
  DossierDeJeu dossier;
  ReponseBoite boites;
  Fenetre fenetre(italienne());
  activer(fenetre);
  fenetre.valider(36, 27);
  const Partie jouee = fenetre.echiquier.partie();
  const QString invite_jouee = fenetre.invite();
  const auto dessin_joue = plateau_dessine(fenetre);

  QTest::keyClick(&fenetre.echiquier, Qt::Key_A);
  QVERIFY(fenetre.echiquier.en_analyse());
  QCOMPARE(fenetre.invite(), INVITE_ANALYSE);
  QCOMPARE(plateau_dessine(fenetre), dessin_joue);
  for (const char* bouton : {"Valider", "Envoyer", "Reprendre"}) QVERIFY(!fenetre.visible(bouton));
  QVERIFY(fenetre.visible("RevenirALaPartie"));

  // Black: the queen takes on d5, with the same marks as play.
  fenetre.cliquer(3);
  QVERIFY(fenetre.marques().count(27) == 1);
  fenetre.cliquer(27);
  // White: the knight to e4, then back one move and the bishop takes instead.
  fenetre.cliquer(51);
  fenetre.cliquer(36);
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Left);
  fenetre.cliquer(34);
  fenetre.cliquer(27);
  QListWidget& liste = liste_analyse(fenetre);
  const QStringList attendues = lignes_de(liste);
  QVERIFY2(attendues.mid(attendues.size() - 4) == (QStringList{QStringLiteral("9.exd5"), QStringLiteral("9…Dxd5"),
                                                               QStringLiteral("10.Ce4"), QStringLiteral("  (10.Fxd5")}),
           qPrintable(attendues.join(u'|')));
  QCOMPARE(liste.currentItem()->text(), QStringLiteral("  (10.Fxd5"));
  // ↑ goes to the main continuation, a click on a row to its position.
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Up);
  QCOMPARE(liste.currentItem()->text(), QStringLiteral("10.Ce4"));
  QTest::mouseClick(liste.viewport(), Qt::LeftButton, Qt::NoModifier,
                    liste.visualItemRect(liste.item(liste.count() - 3)).center());
  QCOMPARE(liste.currentItem()->text(), QStringLiteral("9…Dxd5"));
  QCOMPARE(fenetre.echiquier.noeud_analyse()->san, std::string("Qxd5"));

  QTest::keyClick(&fenetre.echiquier, Qt::Key_Escape);
  QVERIFY(!fenetre.echiquier.en_analyse());
  QVERIFY(fenetre.echiquier.partie() == jouee);
  QCOMPARE(plateau_dessine(fenetre), dessin_joue);
  QCOMPARE(fenetre.invite(), invite_jouee);
  QVERIFY(fenetre.visible("Envoyer"));
  QVERIFY(fenetre.visible("Reprendre"));
  QCOMPARE(boites.vues, 0);
  QVERIFY(fichiers_de_partie(dossier).isEmpty());

  // On disk: the game's sixteen moves, then 9.exd5 Qxd5 10.Ne4 (10.Bxd5).
  const EntreeCarnet entree = entree_sur_disque(dossier);
  const Noeud* noeud = &entree.arbre.racine();
  for (int i = 0; i < 18 && noeud; ++i) noeud = noeud->enfants.empty() ? nullptr : noeud->enfants.front().get();
  QVERIFY(noeud);
  QCOMPARE(noeud->san, std::string("Qxd5"));
  QCOMPARE(noeud->enfants.size(), std::size_t{2});
  QCOMPARE(noeud->enfants[0]->san, std::string("Ne4"));
  QCOMPARE(noeud->enfants[1]->san, std::string("Bxd5"));

  // The committed move still goes out as it was.
  fenetre.appuyer("Envoyer");
  QCOMPARE(fichiers_de_partie(dossier), QStringList{QStringLiteral("Blancs-Noirs_17.sch")});
}

// From a past position of the history view (after 7…Fxd2+), black's answer as white, then back
// to the game itself, free to play.
void AnalyseTest::depuis_une_position_passee() {
  DossierDeJeu dossier;
  ReponseBoite boites;
  Fenetre fenetre(italienne());
  activer(fenetre);
  const auto dessin_partie = plateau_dessine(fenetre);
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Left);
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Left);
  const auto dessin_passe = plateau_dessine(fenetre);
  // Through the menu this time.
  QAction* analyser = entree_du_menu(fenetre, QStringLiteral("Analyser"));
  QVERIFY(analyser);
  analyser->trigger();
  QVERIFY(fenetre.echiquier.en_analyse());
  QCOMPARE(plateau_dessine(fenetre), dessin_passe);
  QCOMPARE(fenetre.invite(), INVITE_ANALYSE);
  QCOMPARE(fenetre.echiquier.noeud_analyse()->demi_coup(), 14);
  // White takes back with the queen (d1, square 59) instead of the knight.
  fenetre.cliquer(59);
  fenetre.cliquer(51);
  QCOMPARE(fenetre.echiquier.noeud_analyse()->san_francais, std::string("Dxd2"));
  QCOMPARE(fenetre.echiquier.noeud_analyse()->parent->enfants.size(), std::size_t{2});
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Home);
  QCOMPARE(fenetre.echiquier.noeud_analyse()->demi_coup(), 0);
  QTest::keyClick(&fenetre.echiquier, Qt::Key_End);
  QCOMPARE(fenetre.echiquier.noeud_analyse()->demi_coup(), 16);

  fenetre.appuyer("RevenirALaPartie");
  QVERIFY(fenetre.echiquier.plateau_libre());
  QCOMPARE(plateau_dessine(fenetre), dessin_partie);
  fenetre.cliquer(36);
  QCOMPARE(fenetre.marques(), (Cases{27, 28}));
  QCOMPARE(boites.vues, 0);
  QVERIFY(entree_sur_disque(dossier).arbre.taille() == 17);
}

// The context menu on a row: a glyph, a comment shown as typed, the variation made the main line,
// the other deleted; the game's own moves cannot be deleted. The notebook follows each change.
void AnalyseTest::menu_d_un_coup() {
  DossierDeJeu dossier;
  ReponseBoite boites;
  Fenetre fenetre(italienne());
  activer(fenetre);
  jouer_une_variante(fenetre);
  QListWidget& liste = liste_analyse(fenetre);
  QVERIFY(
      choisir_au_menu(liste, QStringLiteral("1.e4"), QString()).contains(QStringLiteral("Supprimer à partir d'ici")));

  choisir_au_menu(liste, QStringLiteral("10.Ce4"), QStringLiteral("!?"));
  Scenario commentaire;
  commentaire.puis([](QDialog& saisie) {
    saisie.findChild<QLineEdit*>()->setText(QStringLiteral("<b>fort</b>\nsur deux lignes"));
    QTest::keyClick(saisie.findChild<QLineEdit*>(), Qt::Key_Return);
  });
  choisir_au_menu(liste, QStringLiteral("10.Ce4 !?"), QStringLiteral("Commenter…"));
  QVERIFY(commentaire.fini());
  QVERIFY(lignes_de(liste).contains(QStringLiteral("10.Ce4 !? {<b>fort</b> sur deux lignes}")));

  choisir_au_menu(liste, QStringLiteral("  (10.Fxd5"), QStringLiteral("Faire la ligne principale"));
  QCOMPARE(lignes_de(liste).mid(liste.count() - 2),
           (QStringList{QStringLiteral("10.Fxd5"), QStringLiteral("  (10.Ce4 !? {<b>fort</b> sur deux lignes}")}));
  QCOMPARE(entree_sur_disque(dossier).arbre.taille(), std::size_t{20});

  choisir_au_menu(liste, QStringLiteral("  (10.Ce4 !? {<b>fort</b> sur deux lignes}"),
                  QStringLiteral("Supprimer à partir d'ici"));
  QCOMPARE(lignes_de(liste).last(), QStringLiteral("10.Fxd5"));
  QCOMPARE(fenetre.echiquier.noeud_analyse()->san, std::string("Bxd5"));
  QCOMPARE(entree_sur_disque(dossier).arbre.taille(), std::size_t{19});
  QCOMPARE(boites.vues, 0);
}

// The notebook answers 8…d5 with 9.exd5: the pawn selected, d5 marked, the prompt says so; the
// player validates himself.
void AnalyseTest::reponse_preparee_choisie_a_l_ouverture() {
  DossierDeJeu dossier;
  ReponseBoite boites;
  QDir(dossier.jeu(QString())).mkdir(QStringLiteral("carnets"));
  ecrire(QString::fromStdString(chemin_du_carnet(dossier).string()),
         "[White \"Blancs\"]\n[Black \"Noirs\"]\n[PlyCount \"15\"]\n\n"
         "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. c3 Nf6 5. d4 exd4 6. cxd4 Bb4+ 7. Bd2 Bxd2+ 8. Nbxd2 d5 9. exd5 *\n\n");
  Fenetre fenetre(italienne());
  activer(fenetre);
  QCOMPARE(fenetre.invite(), QStringLiteral("Réponse préparée à 8…d5 : 9.exd5 — Valider pour la jouer"));
  QCOMPARE(fenetre.marques(), (Cases{27, 28}));
  QCOMPARE(fenetre.vertes(), (Cases{27}));
  QVERIFY(fenetre.visible("Valider"));
  QVERIFY(!fenetre.visible("Envoyer"));
  fenetre.appuyer("Valider");
  QCOMPARE(fenetre.invite(), QStringLiteral("Coup validé : cliquez sur Envoyer"));
  QVERIFY(fichiers_de_partie(dossier).isEmpty());
  QCOMPARE(boites.vues, 0);
}

// A notebook that is not PGN: said on opening, the game plays; analysis starts a new notebook once
// the old one is set aside.
void AnalyseTest::carnet_abime_mis_de_cote() {
  DossierDeJeu dossier;
  ReponseBoite boites(QStringList{QString(), QStringLiteral("Nouveau carnet")});
  QDir(dossier.jeu(QString())).mkdir(QStringLiteral("carnets"));
  const QString carnet = QString::fromStdString(chemin_du_carnet(dossier).string());
  ecrire(carnet, "[White \"Blancs\"\n1. e4 {\n");
  Fenetre fenetre(italienne());
  activer(fenetre);
  QTRY_COMPARE(boites.vues, 1);
  QVERIFY2(boites.texte.contains(QStringLiteral("Blancs-Noirs.pgn")), qPrintable(boites.texte));
  QVERIFY(boites.brute);
  fenetre.cliquer(36);
  QCOMPARE(fenetre.marques(), (Cases{27, 28}));

  QTest::keyClick(&fenetre.echiquier, Qt::Key_A);
  QCOMPARE(boites.vues, 2);
  QVERIFY(fenetre.echiquier.en_analyse());
  activer(fenetre);
  fenetre.cliquer(36);
  fenetre.cliquer(27);
  QCOMPARE(entree_sur_disque(dossier).arbre.taille(), std::size_t{17});
  const QStringList cote = QDir(dossier.jeu(QStringLiteral("carnets"))).entryList({QStringLiteral("*.abime-*")});
  QCOMPARE(cote.size(), 1);
  QCOMPARE(contenu(QDir(dossier.jeu(QStringLiteral("carnets"))).filePath(cote.first())),
           QByteArray("[White \"Blancs\"\n1. e4 {\n"));
  QTest::keyClick(&fenetre.echiquier, Qt::Key_Escape);
  QCOMPARE(fenetre.marques(), (Cases{27, 28}));
}

QTEST_MAIN(AnalyseTest)
#include "analyse_test.moc"
