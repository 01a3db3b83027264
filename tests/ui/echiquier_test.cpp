// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven with the mouse: selection and marks, commit, promotion, save, start-up.

#include "ui/echiquier.h"

#include <QDir>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "fenetre_essai.h"
#include "ui/board/etiquette.h"
#include "ui/board/image_piece.h"
#include "ui/board/pieces.h"

using namespace pionvert;
using namespace pionvert::essai;

Q_DECLARE_METATYPE(Cases)

class EchiquierTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void coin_de_chaque_case_d_angle_data();
  void coin_de_chaque_case_d_angle();
  void controles_suivent_les_unites();
  void pieces_nettes_a_toute_taille_data();
  void pieces_nettes_a_toute_taille();
  void ouverture_et_dessin();
  void bandes_de_prises_et_noirs_au_trait();

  void marques_data();
  void marques();
  void rappel_sur_une_piece_adverse();
  void roques_data();
  void roques();

  void tour_complet_depuis_le_modele();
  void noirs_envoient_le_modele_tout_de_suite();
  void promotion_en_cavalier();
  void promotion_fermee_ne_joue_rien();
  void reprendre_rend_la_position_chargee();
  void echec_de_l_enregistrement_garde_envoyer();
  void entree_valide_data();
  void entree_valide();
  void titre_nomme_la_partie_data();
  void titre_nomme_la_partie();

  void chargement_remet_tout_a_zero();
  void fichier_illisible();
  void sortir_sans_partie_data();
  void sortir_sans_partie();
  void quitter_la_partie();
  void choix_dans_le_dossier_de_jeu();
  void chemin_entre_guillemets_data();
  void chemin_entre_guillemets();

 private:
  std::unique_ptr<DossierDeJeu> dossier_;
};

void EchiquierTest::init() {
  dossier_ = std::make_unique<DossierDeJeu>();
  QVERIFY(dossier_->isValid());
}

void EchiquierTest::cleanup() { dossier_.reset(); }

void EchiquierTest::coin_de_chaque_case_d_angle_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QSize>("taille");
  // The smallest size the window takes, the opening size, a large one.
  for (const QSize taille : {QSize(340, 260), QSize(680, 520), QSize(1360, 900)}) {
    const QByteArray suffixe = " " + QByteArray::number(taille.width()) + "x" + QByteArray::number(taille.height());
    QTest::newRow("a8 en haut à gauche" + suffixe) << 0 << taille;
    QTest::newRow("h8 en haut à droite" + suffixe) << 7 << taille;
    QTest::newRow("a1 en bas à gauche" + suffixe) << 56 << taille;
    QTest::newRow("h1 en bas à droite" + suffixe) << 63 << taille;
  }
}

// Outlines reach over the neighbouring squares; the square must come from the position alone.
void EchiquierTest::coin_de_chaque_case_d_angle() {
  QFETCH(int, index);
  QFETCH(QSize, taille);
  ReponseBoite boites;  // the black corners answer with the reminder
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  fenetre.echiquier.resize(taille);
  QTRY_COMPARE(fenetre.echiquier.size(), taille);
  QSignalSpy clics(&fenetre.echiquier.vue(), &VuePlateau::case_cliquee);
  for (const QPointF coin : {QPointF(0.04, 0.04), QPointF(0.96, 0.04), QPointF(0.04, 0.96), QPointF(0.96, 0.96)}) {
    fenetre.cliquer(index, coin);
    QCOMPARE(clics.size(), 1);
    QCOMPARE(clics.takeFirst().at(0).value<Entier>(), index);
  }
  // Just outside the board nothing is clicked.
  const QPointF dehors(zi(static_cast<Entier>(index)) == 0 ? -0.04 : 1.04,
                       zj(static_cast<Entier>(index)) == 0 ? -0.04 : 1.04);
  fenetre.cliquer(index, dehors);
  QCOMPARE(clics.size(), 0);
}

void EchiquierTest::controles_suivent_les_unites() {
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  for (const QSize taille : {QSize(680, 520), QSize(1200, 700), QSize(700, 1000)}) {
    fenetre.echiquier.resize(taille);
    QTRY_COMPARE(fenetre.echiquier.size(), taille);
    VuePlateau& vue = fenetre.echiquier.vue();
    const QRect quitter = fenetre.bouton("Annuler")->geometry();
    QVERIFY(qAbs(quitter.left() - vue.point_ecran({12.5, 9}).x()) <= 1);
    QVERIFY(qAbs(quitter.top() - vue.point_ecran({12.5, 9}).y()) <= 1);
    QVERIFY(qAbs(quitter.right() + 1 - vue.point_ecran({15.5, 9.75}).x()) <= 1);
    // The aspect is kept: a unit is as wide as it is high.
    const QPoint origine = vue.point_ecran({0, 0});
    const QPoint bout = vue.point_ecran({17, 13});
    QVERIFY(qAbs((bout.x() - origine.x()) * 13.0 / 17.0 - (bout.y() - origine.y())) <= 2);
    QVERIFY(origine.x() >= 0 && origine.y() >= 0 && bout.x() <= vue.width() && bout.y() <= vue.height());
  }
}

void EchiquierTest::pieces_nettes_a_toute_taille_data() {
  QTest::addColumn<QSize>("taille");
  QTest::newRow("à l'ouverture") << QSize(680, 520);
  QTest::newRow("agrandie") << QSize(1151, 901);
  QTest::newRow("réduite") << QSize(433, 377);
}

// A square shows the piece's picture rendered at the square's size on screen, pixel for pixel.
void EchiquierTest::pieces_nettes_a_toute_taille() {
  QFETCH(QSize, taille);
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  fenetre.echiquier.resize(taille);
  QTRY_COMPARE(fenetre.echiquier.size(), taille);
  VuePlateau& vue = fenetre.echiquier.vue();
  const QImage ecran = vue.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int cote = vue.point_ecran({3, 0}).x() - vue.point_ecran({2, 0}).x();
  QVERIFY(cote >= 20);
  // e1 is a dark square: green under the white king.
  QImage attendu(cote, cote, QImage::Format_RGB32);
  attendu.fill(QColor(0, 128, 0));
  {
    QPainter peintre(&attendu);
    peintre.drawPixmap(0, 0, Pieces().image(-ROI, cote));
  }
  const QPoint coin = vue.point_ecran({6, 9});
  QCOMPARE(ecran.copy(QRect(coin, QSize(cote, cote))), attendu);
}

void EchiquierTest::ouverture_et_dessin() {
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  Echiquier& echiquier = fenetre.echiquier;
  QCOMPARE(echiquier.windowTitle(), QStringLiteral("Blancs – Noirs, 1…d5 — Pionvert3"));
  // Once shown, the window takes its opening size with the frame counted.
  QTRY_COMPARE(echiquier.frameGeometry().size(), QSize(680, 520));
  const auto actions = echiquier.menuBar()->actions();
  QCOMPARE(actions.size(), 2);
  QCOMPARE(actions.first()->text(), QStringLiteral("Fichier"));
  QVERIFY(!actions.first()->menu());
  QCOMPARE(actions.last()->text(), QStringLiteral("Partie"));
  QVERIFY(actions.last()->menu());

  const ScenePlateau& scene = echiquier.scene();
  QCOMPARE(scene.carre(0).brush().color(), QColor(255, 255, 255));
  QCOMPARE(scene.carre(1).brush().color(), QColor(0, 128, 0));
  QCOMPARE(scene.carre(63).brush().color(), QColor(255, 255, 255));
  QCOMPARE(scene.echiq(36).code(), Entier(-PION));
  QCOMPARE(scene.echiq(27).code(), Entier(PION));
  QCOMPARE(scene.echiq(60).code(), Entier(-ROI));
  QCOMPARE(scene.echiq(35).code(), Entier(0));
  // Stacked bottom to top: squares, marks, pieces, then the texts and strips.
  QVERIFY(scene.carre(0).zValue() < scene.cible(0).zValue());
  QVERIFY(scene.cible(0).zValue() < scene.echiq(0).zValue());
  QVERIFY(scene.echiq(0).zValue() < scene.nomjj().zValue());
  QCOMPARE(scene.lcol(0).texte(), QStringLiteral("a"));
  QCOMPARE(scene.llig(0).texte(), QStringLiteral("8"));
  QCOMPARE(scene.nomjj().texte(), QStringLiteral("Blancs"));
  QCOMPARE(scene.nomja().texte(), QStringLiteral("Noirs"));
  QCOMPARE(fenetre.liste(), QStringList{QStringLiteral("  e2-e4  /  d7-d5 ")});
  QVERIFY(fenetre.visible("Annuler"));
  QVERIFY(!fenetre.visible("Valider"));
  QVERIFY(!fenetre.visible("Envoyer"));
  QVERIFY(!fenetre.visible("Reprendre"));
  QVERIFY(fenetre.marques().empty());
}

void EchiquierTest::bandes_de_prises_et_noirs_au_trait() {
  ReponseBoite boites;  // a position set by hand: not what its moves give
  Fenetre fenetre(fixture(QStringLiteral("captures.sch")));
  const ScenePlateau& scene = fenetre.echiquier.scene();
  // Black to move: its captures (white pieces) under the board, h and 1 at the top left.
  QCOMPARE(scene.lcol(0).texte(), QStringLiteral("h"));
  QCOMPARE(scene.llig(0).texte(), QStringLiteral("1"));
  QCOMPARE(scene.nomjj().texte(), QStringLiteral("Bruno"));
  QCOMPARE(scene.nomja().texte(), QStringLiteral("Alice"));
  QCOMPARE(scene.carre(0).brush().color(), QColor(255, 255, 255));
  const auto& prbl = scene.prbl();
  const auto& prno = scene.prno();
  for (int k = 0; k < MAX_PRISES; ++k) {
    QCOMPARE(prbl[static_cast<std::size_t>(k)]->isVisible(), k < 11);
    QCOMPARE(prno[static_cast<std::size_t>(k)]->isVisible(), k < 3);
  }
  QCOMPARE(prbl[0]->code(), Entier(DAME));
  QCOMPARE(prbl[10]->code(), Entier(PION));
  QCOMPARE(prno[2]->code(), Entier(-CAVALIER));
  QCOMPARE(prbl[9]->pos(), QPointF(9.5, 0.8));
  QCOMPARE(prbl[10]->pos(), QPointF(5, 1.3));
  QCOMPARE(prno[0]->pos(), QPointF(2, 10.7));
  QCOMPARE(fenetre.liste().size(), 21);
  QCOMPARE(fenetre.liste().last(), QStringLiteral(" Dh8xg7 "));
  // The latest moves are in sight once the window is shown, and still after a resize.
  auto* liste = fenetre.echiquier.findChild<QListWidget*>(QStringLiteral("ListeCoups"));
  const auto derniere_visible = [liste] {
    return liste->viewport()->rect().contains(liste->visualItemRect(liste->item(liste->count() - 1)));
  };
  QTRY_VERIFY(derniere_visible());
  fenetre.echiquier.resize(520, 400);
  QTRY_VERIFY(derniere_visible());
}

void EchiquierTest::marques_data() {
  QTest::addColumn<QList<int>>("clics");
  QTest::addColumn<Cases>("visibles");
  QTest::addColumn<Cases>("vertes");
  QTest::addColumn<bool>("valider");
  QTest::addColumn<int>("choisie");  // the framed square of the chosen piece, -1 for none
  // prise.sch: 1. e4 d5, white to move; the e4 pawn may go to e5 or take on d5.
  QTest::newRow("pièce sans destination") << QList<int>{56} << Cases{} << Cases{} << false << -1;
  QTest::newRow("pièce choisie") << QList<int>{36} << Cases{27, 28} << Cases{} << false << 36;
  QTest::newRow("case vide hors destinations") << QList<int>{36, 44} << Cases{27, 28} << Cases{} << false << 36;
  QTest::newRow("destination choisie") << QList<int>{36, 28} << Cases{27, 28} << Cases{28} << true << 36;
  QTest::newRow("prise d'une pièce adverse") << QList<int>{36, 27} << Cases{27, 28} << Cases{27} << true << 36;
  QTest::newRow("deux destinations de suite") << QList<int>{36, 28, 27} << Cases{27, 28} << Cases{27} << true << 36;
  QTest::newRow("la verte cliquée à nouveau") << QList<int>{36, 28, 28} << Cases{27, 28} << Cases{28} << true << 36;
  QTest::newRow("destination puis case vide") << QList<int>{36, 28, 44} << Cases{27, 28} << Cases{} << false << 36;
  QTest::newRow("autre pièce après une destination")
      << QList<int>{36, 28, 62} << Cases{45, 47, 52} << Cases{} << false << 62;
}

void EchiquierTest::marques() {
  QFETCH(QList<int>, clics);
  QFETCH(Cases, visibles);
  QFETCH(Cases, vertes);
  QFETCH(bool, valider);
  QFETCH(int, choisie);
  ReponseBoite boites;
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  for (int index : clics) fenetre.cliquer(index);
  QCOMPARE(fenetre.marques(), visibles);
  QCOMPARE(fenetre.vertes(), vertes);
  QCOMPARE(fenetre.visible("Valider"), valider);
  if (valider) QCOMPARE(int(fenetre.echiquier.case_arrivee()), *vertes.begin());
  const QGraphicsRectItem& cadre = fenetre.echiquier.scene().case_choisie();
  QCOMPARE(cadre.isVisible(), choisie >= 0);
  if (choisie >= 0)
    QCOMPARE(cadre.pos(), QPointF(zi(static_cast<Entier>(choisie)) + 2, zj(static_cast<Entier>(choisie)) + 2));
  for (int i = 0; i < 64; ++i) QCOMPARE(contient(fenetre.echiquier.cibles_marquees(), i), visibles.count(i) == 1);
  QCOMPARE(boites.vues, 0);
}

void EchiquierTest::rappel_sur_une_piece_adverse() {
  ReponseBoite boites;
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  fenetre.cliquer(4);  // the black king, nothing selected
  QCOMPARE(boites.vues, 1);
  QCOMPARE(boites.titre, QStringLiteral("Pionvert3-15"));
  QCOMPARE(boites.texte, QStringLiteral("Jouer avec vos pièces!"));
  QCOMPARE(boites.boutons, 1);
  // With a piece selected, an opponent piece out of its reach gets the reminder too, and the
  // marks stay.
  fenetre.cliquer(36);
  fenetre.cliquer(28);
  fenetre.cliquer(3);
  QCOMPARE(boites.vues, 2);
  QCOMPARE(fenetre.marques(), (Cases{27, 28}));
  QVERIFY(fenetre.vertes().empty());
  QVERIFY(!fenetre.visible("Valider"));
}

void EchiquierTest::roques_data() {
  QTest::addColumn<QByteArray>("statut");
  QTest::addColumn<Cases>("visibles");
  QTest::newRow("les deux roques") << QByteArray("-100009900999999") << Cases{58, 59, 61, 62};
  QTest::newRow("petit roque perdu") << QByteArray("-100999900999999") << Cases{58, 59, 61};
  QTest::newRow("grand roque perdu") << QByteArray("-100009999999999") << Cases{59, 61, 62};
}

void EchiquierTest::roques() {
  QFETCH(QByteArray, statut);
  QFETCH(Cases, visibles);
  QByteArray octets = contenu(fixture(QStringLiteral("roque.sch")));
  octets.replace("-100009900999999", statut);
  const QString chemin = dossier_->filePath(QStringLiteral("roque.sch"));
  ecrire(chemin, octets);
  ReponseBoite boites;  // a position set by hand: not what its moves give
  Fenetre fenetre(chemin);
  fenetre.cliquer(60);
  QCOMPARE(fenetre.marques(), visibles);
  if (!visibles.count(62)) return;
  fenetre.cliquer(62);
  fenetre.appuyer("Valider");
  const ScenePlateau& scene = fenetre.echiquier.scene();
  QCOMPARE(scene.echiq(62).code(), Entier(-ROI));
  QCOMPARE(scene.echiq(61).code(), Entier(-TOUR));
  QCOMPARE(scene.echiq(63).code(), Entier(0));
  QCOMPARE(fenetre.liste().last(), QStringLiteral("    0-0 "));
}

void EchiquierTest::tour_complet_depuis_le_modele() {
  ReponseBoite boites;
  Scenario scenario;
  // The dialogs of the first start come up in the middle of the screen, where the board will be.
  QList<QPoint> centres;
  const auto au_centre = [&centres](Scenario::Etape etape) {
    return [&centres, etape](QDialog& dialogue) {
      centres << dialogue.frameGeometry().center();
      etape(dialogue);
    };
  };
  scenario.puis(au_centre(choisir(QStringLiteral("start.sch"))))
      .puis(au_centre(defier(QStringLiteral("Alice"), QStringLiteral("Bruno"), 0)));
  Fenetre fenetre{QString()};
  QVERIFY(scenario.fini());
  QVERIFY(scenario.imprevus.isEmpty());
  const QPoint milieu = fenetre.echiquier.screen()->availableGeometry().center();
  QCOMPARE(centres.size(), 2);
  for (const QPoint centre : centres) QVERIFY((centre - milieu).manhattanLength() <= 8);
  QVERIFY(fenetre.echiquier.partie_chargee());
  QCOMPARE(fenetre.echiquier.scene().nomjj().texte(), QStringLiteral("Alice"));
  QCOMPARE(fenetre.echiquier.scene().nomja().texte(), QStringLiteral("Bruno"));
  QCOMPARE(fenetre.echiquier.windowTitle(), QStringLiteral("Alice – Bruno — Pionvert3"));
  QVERIFY(!fenetre.visible("Envoyer"));

  fenetre.cliquer(52);
  fenetre.cliquer(36);
  QVERIFY(fenetre.visible("Valider"));
  fenetre.appuyer("Valider");
  QVERIFY(!fenetre.visible("Valider"));
  QVERIFY(fenetre.visible("Envoyer"));
  QVERIFY(fenetre.visible("Reprendre"));
  QVERIFY(fenetre.marques().empty());
  QCOMPARE(fenetre.liste(), QStringList{QStringLiteral("  e2-e4 ")});
  QCOMPARE(fenetre.echiquier.scene().echiq(36).code(), Entier(-PION));

  // One move a turn: the board takes no second one.
  fenetre.cliquer(51);
  QVERIFY(fenetre.marques().empty());
  QCOMPARE(boites.vues, 0);

  fenetre.appuyer("Envoyer");
  const QString ecrit = dossier_->jeu(QStringLiteral("Alice-Bruno_1.sch"));
  QCOMPARE(contenu(ecrit), contenu(donnee(QStringLiteral("exemple_e4.sch"))));
  QCOMPARE(boites.vues, 1);
  QVERIFY(boites.texte.contains(QDir::toNativeSeparators(ecrit)));
  QVERIFY(!fenetre.visible("Envoyer"));
  QVERIFY(!fenetre.visible("Reprendre"));
  fenetre.cliquer(51);
  QVERIFY(fenetre.marques().empty());
  QCOMPARE(fenetre.fins, 0);
}

void EchiquierTest::noirs_envoient_le_modele_tout_de_suite() {
  ReponseBoite boites;
  Scenario scenario;
  scenario.puis(choisir(QStringLiteral("start.sch")))
      .puis(defier(QStringLiteral("Hélène"), QStringLiteral("Bruno"), 1));
  Fenetre fenetre{QString()};
  QVERIFY(scenario.fini());
  QVERIFY(fenetre.visible("Envoyer"));
  QVERIFY(!fenetre.visible("Reprendre"));
  QCOMPARE(fenetre.invite(), QStringLiteral("Cliquer sur Envoyer"));
  QCOMPARE(fenetre.echiquier.scene().nomjj().texte(), QStringLiteral("Hélène"));
  // Nothing to play before the template is sent to white.
  fenetre.cliquer(52);
  QVERIFY(fenetre.marques().empty());

  fenetre.appuyer("Envoyer");
  QByteArray attendu = contenu(QStringLiteral(":/assets/start.sch"));
  // Names that fit in Windows-1252 are written in it.
  attendu.replace(0, attendu.indexOf("\r\n-1"), "H\xe9l\xe8ne\r\nBruno");
  QCOMPARE(contenu(dossier_->jeu(QStringLiteral("Hélène-Bruno_0.sch"))), attendu);
  QCOMPARE(attendu.count("\r\n"), 14);
  QVERIFY(!fenetre.visible("Envoyer"));
  QCOMPARE(fenetre.invite(), QStringLiteral("Fichier écrit : Hélène-Bruno_0.sch — à envoyer à Hélène"));
  QCOMPARE(boites.vues, 1);
}

void EchiquierTest::promotion_en_cavalier() {
  ReponseBoite boites;  // a position set by hand: not what its moves give
  Scenario scenario;
  scenario.puis([](QDialog& choix) {
    QCOMPARE(choix.objectName(), QStringLiteral("ChoixPromotion"));
    QTest::mouseClick(choix.findChild<QWidget*>(QStringLiteral("promocavalier")), Qt::LeftButton);
  });
  Fenetre fenetre(guillemets(fixture(QStringLiteral("promotion.sch"))));
  fenetre.valider(9, 1);
  QVERIFY(scenario.fini());
  QCOMPARE(fenetre.echiquier.partie().plateau[1], Entier(-CAVALIER));
  QCOMPARE(fenetre.echiquier.scene().echiq(1).code(), Entier(-CAVALIER));
  QCOMPARE(fenetre.echiquier.scene().echiq(9).code(), Entier(0));
  QCOMPARE(fenetre.liste().last(), QStringLiteral(" Cb7-b8 "));
  QVERIFY(fenetre.visible("Envoyer"));
}

void EchiquierTest::promotion_fermee_ne_joue_rien() {
  ReponseBoite boites;  // a position set by hand: not what its moves give
  Scenario scenario;
  scenario.puis(fermer());
  Fenetre fenetre(fixture(QStringLiteral("promotion.sch")));
  const Partie avant = fenetre.echiquier.partie();
  fenetre.cliquer(9);
  fenetre.cliquer(1);
  const Partie choisie = fenetre.echiquier.partie();
  fenetre.appuyer("Valider");
  QVERIFY(scenario.fini());
  QVERIFY(fenetre.echiquier.partie() == choisie);
  QCOMPARE(fenetre.echiquier.partie().plateau, avant.plateau);
  QVERIFY(fenetre.visible("Valider"));
  QVERIFY(!fenetre.visible("Envoyer"));
  QCOMPARE(fenetre.vertes(), Cases{1});
  QVERIFY(fenetre.echiquier.plateau_libre());
}

void EchiquierTest::reprendre_rend_la_position_chargee() {
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  const Partie chargee = fenetre.echiquier.partie();
  const QStringList liste = fenetre.liste();
  fenetre.valider(36, 27);
  QVERIFY(fenetre.echiquier.scene().prbl()[0]->isVisible());
  QCOMPARE(fenetre.liste().size(), 2);
  fenetre.appuyer("Reprendre");
  QVERIFY(fenetre.echiquier.partie() == chargee);
  QCOMPARE(fenetre.liste(), liste);
  QVERIFY(!fenetre.echiquier.scene().prbl()[0]->isVisible());
  QCOMPARE(fenetre.echiquier.scene().echiq(27).code(), Entier(PION));
  QVERIFY(!fenetre.visible("Envoyer"));
  QVERIFY(!fenetre.visible("Reprendre"));
  // Another move may be chosen.
  fenetre.cliquer(36);
  fenetre.cliquer(28);
  QVERIFY(fenetre.visible("Valider"));
}

void EchiquierTest::echec_de_l_enregistrement_garde_envoyer() {
  // The output folder cannot be made: a file stands where it should be.
  const QString bloque = dossier_->filePath(QStringLiteral("bloque"));
  ecrire(bloque, "x");
  qputenv("PIONVERT_DOSSIER", (bloque + QStringLiteral("/parties")).toUtf8());
  ReponseBoite boites;
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  fenetre.valider(36, 28);
  const Partie jouee = fenetre.echiquier.partie();
  fenetre.appuyer("Envoyer");
  QCOMPARE(boites.vues, 1);
  QVERIFY(!boites.texte.isEmpty());
  QVERIFY(fenetre.echiquier.partie() == jouee);
  QVERIFY(fenetre.visible("Envoyer"));

  // Once the folder can be written, the same move is saved.
  qputenv("PIONVERT_DOSSIER", dossier_->jeu(QString()).toUtf8());
  fenetre.appuyer("Envoyer");
  QCOMPARE(boites.vues, 2);
  QVERIFY(QFile::exists(dossier_->jeu(QStringLiteral("Blancs-Noirs_3.sch"))));
  QVERIFY(!fenetre.visible("Envoyer"));
}

void EchiquierTest::entree_valide_data() {
  QTest::addColumn<int>("touche");
  QTest::addColumn<int>("modificateurs");
  QTest::newRow("Entrée") << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("Entrée du pavé numérique") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// The key commits the move chosen, as «Valider» does, and does nothing while «Valider» is hidden.
void EchiquierTest::entree_valide() {
  QFETCH(int, touche);
  QFETCH(int, modificateurs);
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  fenetre.echiquier.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&fenetre.echiquier));
  const auto appuyer = [&] {
    QTest::keyClick(&fenetre.echiquier, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
  };
  const Partie chargee = fenetre.echiquier.partie();
  const QStringList liste = fenetre.liste();
  appuyer();
  QVERIFY(fenetre.echiquier.partie() == chargee);
  fenetre.cliquer(36);
  appuyer();
  QCOMPARE(fenetre.liste(), liste);
  QVERIFY(!fenetre.visible("Envoyer"));
  fenetre.cliquer(28);
  appuyer();
  QVERIFY(fenetre.visible("Envoyer"));
  QCOMPARE(fenetre.echiquier.partie().plateau[28], Entier(-PION));
  const Partie jouee = fenetre.echiquier.partie();
  appuyer();
  QVERIFY(fenetre.echiquier.partie() == jouee);
}

void EchiquierTest::titre_nomme_la_partie_data() {
  QTest::addColumn<QList<int>>("clics");
  QTest::addColumn<QStringList>("boutons");
  QTest::addColumn<QString>("titre");
  QTest::newRow("chargée") << QList<int>{} << QStringList{} << QStringLiteral("Blancs – Noirs, 1…d5 — Pionvert3");
  QTest::newRow("pièce choisie") << QList<int>{36, 28} << QStringList{}
                                 << QStringLiteral("Blancs – Noirs, 1…d5 — Pionvert3");
  QTest::newRow("coup validé") << QList<int>{36, 28} << QStringList{"Valider"}
                               << QStringLiteral("Blancs – Noirs, 2.e5 — Pionvert3");
  QTest::newRow("envoyé") << QList<int>{36, 28} << QStringList{"Valider", "Envoyer"}
                          << QStringLiteral("Blancs – Noirs, 2.e5 — Pionvert3");
  QTest::newRow("repris") << QList<int>{36, 28} << QStringList{"Valider", "Reprendre"}
                          << QStringLiteral("Blancs – Noirs, 1…d5 — Pionvert3");
}

void EchiquierTest::titre_nomme_la_partie() {
  QFETCH(QList<int>, clics);
  QFETCH(QStringList, boutons);
  QFETCH(QString, titre);
  ReponseBoite boites;
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  for (const int index : clics) fenetre.cliquer(index);
  for (const QString& bouton : boutons) fenetre.appuyer(qPrintable(bouton));
  QCOMPARE(fenetre.echiquier.windowTitle(), titre);
}

void EchiquierTest::chargement_remet_tout_a_zero() {
  // The first file of a game taken with black: no half-move, and names of its own (no template).
  QFile modele(QStringLiteral(":/assets/start.sch"));
  QVERIFY(modele.open(QIODevice::ReadOnly));
  QFile vide(dossier_->jeu(QStringLiteral("vide.sch")));
  QVERIFY(vide.open(QIODevice::WriteOnly));
  vide.write(modele.readAll().replace("Blancs\r\nNoirs", "Alice\r\nBob"));
  vide.close();
  ReponseBoite boites;  // a position set by hand: not what its moves give
  Fenetre fenetre(fixture(QStringLiteral("captures.sch")));
  Scenario scenario;
  fenetre.cliquer(54);  // black's b7 pawn to b6
  fenetre.cliquer(46);
  QVERIFY(fenetre.visible("Valider"));
  scenario.puis(choisir(QStringLiteral("vide.sch")));
  fenetre.echiquier.menuBar()->actions().first()->trigger();
  QVERIFY(scenario.fini());
  const ScenePlateau& scene = fenetre.echiquier.scene();
  QVERIFY(fenetre.liste().isEmpty());
  QVERIFY(fenetre.marques().empty());
  QVERIFY(!fenetre.visible("Valider"));
  QVERIFY(!fenetre.visible("Envoyer"));
  for (int k = 0; k < MAX_PRISES; ++k) {
    QVERIFY(!scene.prbl()[static_cast<std::size_t>(k)]->isVisible());
    QVERIFY(!scene.prno()[static_cast<std::size_t>(k)]->isVisible());
  }
  QCOMPARE(scene.lcol(0).texte(), QStringLiteral("a"));
  QCOMPARE(scene.nomjj().texte(), QStringLiteral("Alice"));
  QCOMPARE(scene.labelechec().texte(), QStringLiteral("À vous de jouer (Blancs)"));
  QCOMPARE(fenetre.echiquier.partie().nomfic, dossier_->jeu(QStringLiteral("vide.sch")).toStdString());
}

void EchiquierTest::fichier_illisible() {
  ecrire(dossier_->jeu(QStringLiteral("abime.sch")), contenu(fixture(QStringLiteral("abime.sch"))));
  QVERIFY(QFile::copy(fixture(QStringLiteral("prise.sch")), dossier_->jeu(QStringLiteral("prise.sch"))));
  ReponseBoite boites;
  {
    // At the first start the reader's message is shown and the chooser comes back.
    Scenario scenario;
    scenario.puis(choisir(QStringLiteral("prise.sch")));
    Fenetre fenetre(fixture(QStringLiteral("abime.sch")));
    QVERIFY(scenario.fini());
    QCOMPARE(boites.vues, 1);
    QVERIFY(boites.texte.contains(QStringLiteral("ligne")));
    QVERIFY(fenetre.echiquier.partie_chargee());

    // Through "Fichier" the game on screen stays as it was.
    fenetre.cliquer(36);
    const Partie avant = fenetre.echiquier.partie();
    // The same chooser comes back, on the previous choice.
    scenario.puis([](QDialog& choix) {
      const auto choisis = choix.findChild<QListWidget*>(QStringLiteral("File1"))->selectedItems();
      QCOMPARE(choisis.size(), 1);
      QCOMPARE(choisis.first()->text(), QStringLiteral("prise.sch"));
      choisir(QStringLiteral("abime.sch"))(choix);
    });
    fenetre.echiquier.menuBar()->actions().first()->trigger();
    QCOMPARE(boites.vues, 2);
    QVERIFY(fenetre.echiquier.partie() == avant);
    QCOMPARE(fenetre.marques(), (Cases{27, 28}));

    // So it does when the chooser is closed through its frame.
    scenario.puis(fermer());
    fenetre.echiquier.menuBar()->actions().first()->trigger();
    QVERIFY(scenario.fini());
    QVERIFY(fenetre.echiquier.partie() == avant);
    QCOMPARE(fenetre.fins, 0);

    // So it does after "Annuler" in the chooser.
    scenario.puis([](QDialog& choix) {
      QTest::mouseClick(choix.findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
    });
    fenetre.echiquier.menuBar()->actions().first()->trigger();
    QVERIFY(scenario.fini());
    QVERIFY(fenetre.echiquier.partie() == avant);
    QCOMPARE(fenetre.fins, 0);
  }
}

void EchiquierTest::sortir_sans_partie_data() {
  QTest::addColumn<bool>("modele");     // the new-game dialog is the one left
  QTest::addColumn<QString>("bouton");  // empty: closed through its frame
  QTest::newRow("choix fermé") << false << QString();
  QTest::newRow("Annuler du choix") << false << QStringLiteral("CancelButton");
  QTest::newRow("départ fermé") << true << QString();
  QTest::newRow("Quitter du départ") << true << QStringLiteral("CancelButton");
}

// At start-up, with no game to go back to, leaving a dialog ends the program.
void EchiquierTest::sortir_sans_partie() {
  QFETCH(bool, modele);
  QFETCH(QString, bouton);
  Scenario scenario;
  if (modele) scenario.puis(choisir(QStringLiteral("start.sch")));
  scenario.puis([bouton](QDialog& dialogue) {
    if (bouton.isEmpty())
      fermer()(dialogue);
    else
      QTest::mouseClick(dialogue.findChild<QPushButton*>(bouton), Qt::LeftButton);
  });
  Fenetre fenetre{QString()};
  QVERIFY(scenario.fini());
  QCOMPARE(fenetre.fins, 1);
  QVERIFY(!fenetre.echiquier.partie_chargee());
  QCOMPARE(fenetre.echiquier.windowTitle(), QStringLiteral("Pionvert3"));
}

void EchiquierTest::quitter_la_partie() {
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  fenetre.appuyer("Annuler");
  QCOMPARE(fenetre.fins, 1);
}

// Started without a file, from anywhere: the chooser opens in the game folder, which the program
// makes and gives its template when it has none; a template already there is kept.
void EchiquierTest::choix_dans_le_dossier_de_jeu() {
  QVERIFY(QDir(dossier_->jeu(QString())).removeRecursively());
  const QString modele = dossier_->jeu(QStringLiteral("start.sch"));
  for (const QByteArray& present : {QByteArray(), QByteArray("le modèle du joueur")}) {
    if (!present.isEmpty()) ecrire(modele, present);
    QStringList liste;
    QString choisi;
    Scenario scenario;
    scenario.puis([&](QDialog& choix) {
      auto* fichiers = choix.findChild<QListWidget*>(QStringLiteral("File1"));
      for (int i = 0; i < fichiers->count(); ++i) liste << fichiers->item(i)->text();
      choisi = fichiers->currentItem() ? fichiers->currentItem()->text() : QString();
      choix.close();
    });
    Fenetre fenetre{QString()};
    QVERIFY(scenario.fini());
    QCOMPARE(liste, QStringList{"start.sch"});
    QCOMPARE(choisi, QStringLiteral("start.sch"));
    QCOMPARE(contenu(modele), present.isEmpty() ? contenu(QStringLiteral(":/assets/start.sch")) : present);
    QVERIFY(QFileInfo(modele).permissions() & QFile::WriteOwner);  // not read-only like the resources
  }
}

void EchiquierTest::chemin_entre_guillemets_data() {
  QTest::addColumn<QString>("ligne");
  const QString chemin = fixture(QStringLiteral("prise.sch"));
  QTest::newRow("sans guillemets") << chemin;
  QTest::newRow("entre guillemets") << guillemets(chemin);
}

void EchiquierTest::chemin_entre_guillemets() {
  QFETCH(QString, ligne);
  Scenario scenario;  // a chooser showing up would fail the test
  Fenetre fenetre(ligne);
  QVERIFY(scenario.imprevus.isEmpty());
  QVERIFY(fenetre.echiquier.partie_chargee());
  QCOMPARE(QString::fromStdString(fenetre.echiquier.partie().nomfic), fixture(QStringLiteral("prise.sch")));
}

QTEST_MAIN(EchiquierTest)
#include "echiquier_test.moc"
