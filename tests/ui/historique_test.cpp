// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping through the game with the keys and the move list: the position after a half-move from
// the player's side, read-only, and back to the game.

#include <QFontMetrics>

#include "fenetre_essai.h"
#include "gamefile/lecture.h"
#include "history/conformite.h"
#include "ui/board/etiquette.h"
#include "ui/board/image_piece.h"
#include "ui/board/marque_dernier_coup.h"
#include "ui/board/unites_fenetre.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

// italienne.sch: 1.e4 e5 2.Cf3 Cc6 3.Fc4 Fc5 4.c3 Cf6 5.d4 exd4 6.cxd4 Fb4+ 7.Fd2 Fxd2+ 8.Cbxd2 d5,
// white to move.

const Historique& historique_italienne() {
  static const Historique historique = [] {
    Partie partie;
    if (lecture_fic_entree(italienne().toStdString(), partie)) qFatal("italienne.sch illisible");
    return *historique_du_fichier(partie).historique;
  }();
  return historique;
}

QListWidget& liste(Fenetre& fenetre) {
  return *fenetre.echiquier.findChild<QListWidget*>(QStringLiteral("ListeCoups"));
}

// A real click on white's (colonne 0) or black's (colonne 1) half-move of a line of the list.
void cliquer_ligne(Fenetre& fenetre, int ligne, int colonne) {
  QListWidget& coups = liste(fenetre);
  const QRect rect = coups.visualItemRect(coups.item(ligne));
  const int caractere = QFontMetrics(coups.font()).horizontalAdvance(u'x');
  const QPoint point(rect.left() + caractere * (colonne == 0 ? 5 : 14), rect.center().y());
  QTest::mouseClick(coups.viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

// Keys by their names on the keyboard, and "ligne L blancs" / "ligne L noirs" for a click.
void agir(Fenetre& fenetre, const QString& action) {
  static const QMap<QString, Qt::Key> touches{{QStringLiteral("←"), Qt::Key_Left},
                                              {QStringLiteral("→"), Qt::Key_Right},
                                              {QStringLiteral("Début"), Qt::Key_Home},
                                              {QStringLiteral("Fin"), Qt::Key_End},
                                              {QStringLiteral("Échap"), Qt::Key_Escape}};
  if (touches.contains(action)) {
    QTest::keyClick(&fenetre.echiquier, touches[action]);
    return;
  }
  const QStringList mots = action.split(u' ');
  cliquer_ligne(fenetre, mots[1].toInt(), mots[2] == QStringLiteral("blancs") ? 0 : 1);
}

int visibles(const std::array<ImagePiece*, MAX_PRISES>& bande) {
  return static_cast<int>(
      std::count_if(bande.begin(), bande.end(), [](const ImagePiece* p) { return p->isVisible(); }));
}

}  // namespace

class HistoriqueTest : public QObject {
  Q_OBJECT

 private slots:
  void pas_a_pas_data();
  void pas_a_pas();
  void pendant_un_coup_valide();
  void choix_garde_pendant_la_lecture();
  void historique_indisponible();
};

void HistoriqueTest::pas_a_pas_data() {
  QTest::addColumn<QStringList>("actions");
  QTest::addColumn<int>("demi_coup");  // -1: the game itself
  QTest::addColumn<QString>("invite");
  QTest::addColumn<QList<int>>("marque");
  QTest::addColumn<int>("roi_en_echec");  // -1: none
  const QString retour = QStringLiteral(" — Fin pour revenir");
  QTest::newRow("← : avant le dernier coup")
      << QStringList{"←"} << 15 << QStringLiteral("Position après 8.Cbxd2") + retour << QList<int>{57, 51} << -1;
  QTest::newRow("← ← : le roi blanc en échec")
      << QStringList{"←", "←"} << 14 << QStringLiteral("Position après 7…Fxd2+") + retour << QList<int>{33, 51} << 60;
  QTest::newRow("Début : la position de départ")
      << QStringList{"Début"} << 0 << QStringLiteral("Position de départ") + retour << QList<int>{} << -1;
  QTest::newRow("Début → : le premier coup")
      << QStringList{"Début", "→"} << 1 << QStringLiteral("Position après 1.e4") + retour << QList<int>{52, 36} << -1;
  QTest::newRow("clic sur 4…Cf6") << QStringList{"ligne 3 noirs"} << 8
                                  << QStringLiteral("Position après 4…Cf6") + retour << QList<int>{6, 21} << -1;
  QTest::newRow("clic sur 2.Cf3 puis ←") << QStringList{"ligne 1 blancs", "←"} << 2
                                         << QStringLiteral("Position après 1…e5") + retour << QList<int>{12, 28} << -1;
  const QString partie = QStringLiteral("À vous de jouer (Blancs)");
  const QList<int> recu{11, 27};
  QTest::newRow("Fin revient") << QStringList{"←", "←", "Fin"} << -1 << partie << recu << -1;
  QTest::newRow("Échap revient") << QStringList{"Début", "Échap"} << -1 << partie << recu << -1;
  QTest::newRow("→ après l'avant-dernier revient") << QStringList{"←", "→"} << -1 << partie << recu << -1;
  QTest::newRow("clic sur la dernière ligne revient")
      << QStringList{"Début", "ligne 7 noirs"} << -1 << partie << recu << -1;
  QTest::newRow("→ et Fin dans la partie : rien") << QStringList{"→", "Fin"} << -1 << partie << recu << -1;
}

void HistoriqueTest::pas_a_pas() {
  QFETCH(QStringList, actions);
  QFETCH(int, demi_coup);
  QFETCH(QString, invite);
  QFETCH(QList<int>, marque);
  QFETCH(int, roi_en_echec);
  DossierDeJeu dossier;
  ReponseBoite boites;
  Fenetre fenetre(italienne());
  activer(fenetre);
  const Partie chargee = fenetre.echiquier.partie();
  for (const QString& action : actions) agir(fenetre, action);

  const ScenePlateau& scene = fenetre.echiquier.scene();
  QCOMPARE(scene.labelechec().texte(), invite);
  QCOMPARE(cases_marquees(fenetre), marque);
  QCOMPARE(scene.teinte_echec().isVisible(), roi_en_echec >= 0);
  if (roi_en_echec >= 0)
    QCOMPARE(scene.teinte_echec().sceneBoundingRect().center(),
             case_en_unites(static_cast<Entier>(roi_en_echec)).center());
  const QList<QListWidgetItem*> choisies = liste(fenetre).selectedItems();
  if (demi_coup < 0) {
    QCOMPARE(plateau_dessine(fenetre), chargee.plateau);
    QVERIFY(fenetre.echiquier.plateau_libre());
    QVERIFY(choisies.isEmpty());
    fenetre.cliquer(36);
    QCOMPARE(fenetre.marques(), (Cases{27, 28}));
    QCOMPARE(boites.vues, 0);
    return;
  }
  // The position after that half-move, white at the bottom, with its captures.
  const PositionJouee& position = historique_italienne().position(static_cast<std::size_t>(demi_coup));
  QCOMPARE(plateau_dessine(fenetre), plateau_vu_par(position.position, BLANC));
  QCOMPARE(visibles(scene.prbl()), static_cast<int>(position.position.nbprises[BLANC]));
  QCOMPARE(visibles(scene.prno()), static_cast<int>(position.position.nbprises[NOIR]));
  QCOMPARE(choisies.size(), demi_coup == 0 ? 0 : 1);
  if (demi_coup > 0) QCOMPARE(liste(fenetre).row(choisies.first()), (demi_coup - 1) / 2);

  // Read-only: a white piece shows no destination and the game is untouched.
  QVERIFY(!fenetre.echiquier.plateau_libre());
  for (const int piece : {52, 57, 60}) fenetre.cliquer(piece);
  QVERIFY(fenetre.marques().empty());
  QVERIFY(fenetre.echiquier.partie() == chargee);
  for (const char* bouton : {"Valider", "Envoyer", "Reprendre"}) QVERIFY(!fenetre.visible(bouton));
  QCOMPARE(boites.vues, 0);
}

// After a commit the list holds the pending move: ← shows the position as loaded, with the buttons
// as they were; Fin comes back to the move; "Envoyer" pressed meanwhile sends that move.
void HistoriqueTest::pendant_un_coup_valide() {
  DossierDeJeu dossier;
  ReponseBoite boites;
  Fenetre fenetre(italienne());
  activer(fenetre);
  fenetre.valider(36, 27);
  const Partie jouee = fenetre.echiquier.partie();
  const ScenePlateau& scene = fenetre.echiquier.scene();

  agir(fenetre, QStringLiteral("←"));
  QCOMPARE(scene.labelechec().texte(), QStringLiteral("Position après 8…d5 — Fin pour revenir"));
  QCOMPARE(plateau_dessine(fenetre), historique_italienne().finale().position.plateau);
  QCOMPARE(cases_marquees(fenetre), (QList<int>{11, 27}));
  QVERIFY(fenetre.visible("Envoyer"));
  QVERIFY(fenetre.visible("Reprendre"));

  agir(fenetre, QStringLiteral("Fin"));
  QCOMPARE(scene.labelechec().texte(), QStringLiteral("Coup validé : cliquez sur Envoyer"));
  QCOMPARE(plateau_dessine(fenetre), jouee.plateau);
  QCOMPARE(cases_marquees(fenetre), (QList<int>{36, 27}));

  agir(fenetre, QStringLiteral("Début"));
  fenetre.appuyer("Envoyer");
  QVERIFY(QFile::exists(dossier.jeu(QStringLiteral("Blancs-Noirs_17.sch"))));
  QCOMPARE(scene.labelechec().texte(), QStringLiteral("Fichier écrit : Blancs-Noirs_17.sch — à envoyer à Noirs"));
  QCOMPARE(plateau_dessine(fenetre), jouee.plateau);
  QCOMPARE(boites.vues, 1);  // the saved file's message
}

// A destination chosen before stepping back is there again on coming back, "Valider" with it.
void HistoriqueTest::choix_garde_pendant_la_lecture() {
  DossierDeJeu dossier;
  Fenetre fenetre(italienne());
  activer(fenetre);
  fenetre.cliquer(36);
  fenetre.cliquer(27);
  agir(fenetre, QStringLiteral("←"));
  QVERIFY(fenetre.marques().empty());
  QVERIFY(fenetre.visible("Valider"));
  agir(fenetre, QStringLiteral("Échap"));
  QCOMPARE(fenetre.marques(), (Cases{27, 28}));
  QCOMPARE(fenetre.vertes(), Cases{27});
  fenetre.appuyer("Valider");
  QCOMPARE(fenetre.echiquier.partie().plateau[27], Entier(-PION));
}

// A file that is not what its moves give cannot be stepped through, and says why.
void HistoriqueTest::historique_indisponible() {
  DossierDeJeu dossier;
  const QString chemin = italienne_retouchee(dossier);
  ReponseBoite boites;
  Fenetre fenetre(chemin);
  activer(fenetre);
  QTRY_COMPARE(boites.vues, 1);  // the opening's message
  const Partie chargee = fenetre.echiquier.partie();
  agir(fenetre, QStringLiteral("←"));
  QCOMPARE(boites.vues, 2);
  QVERIFY2(boites.texte.startsWith(QStringLiteral(
               "Les positions de la partie ne peuvent pas être revues.\nLe fichier ne correspond pas à ses coups : ")),
           qPrintable(boites.texte));
  agir(fenetre, QStringLiteral("ligne 2 blancs"));
  QCOMPARE(boites.vues, 3);
  QCOMPARE(plateau_dessine(fenetre), chargee.plateau);
  QCOMPARE(fenetre.invite(), QStringLiteral("Fichier non conforme à ses coups"));
  QVERIFY(fenetre.echiquier.plateau_libre());
  agir(fenetre, QStringLiteral("Fin"));  // already at the game: nothing to say
  QCOMPARE(boites.vues, 3);
}

QTEST_MAIN(HistoriqueTest)
#include "historique_test.moc"
