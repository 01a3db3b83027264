// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes that keep everything readable: the window's smallest size, message boxes as wide as their
// title needs and without minimise or maximise buttons, names too long for their label cut with "…".

#include <QFontMetrics>

#include "fenetre_essai.h"
#include "ui/board/etiquette.h"
#include "ui/board/unites_fenetre.h"

using namespace pionvert;
using namespace pionvert::essai;

class TaillesTest : public QObject {
  Q_OBJECT

 private slots:
  void taille_minimale();
  void boite_de_message();
  void nom_trop_long();
};

void TaillesTest::taille_minimale() {
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  fenetre.echiquier.resize(100, 80);
  QTRY_COMPARE(fenetre.echiquier.size(), QSize(340, 260));
  // The texts keep a size that reads, the board's names cut short rather than overflowing.
  const qreal pixels_par_unite = fenetre.echiquier.vue().transform().m11();
  QVERIFY(pixels_par_unite < PIXELS_PAR_UNITE_MODELE / 2);
  QCOMPARE(fenetre.bouton("Annuler")->font().pixelSize(), POLICE_MINIMALE);
  QCOMPARE(fenetre.echiquier.scene().labelechec().lignes_affichees(pixels_par_unite).join(u' '),
           QStringLiteral("À vous de jouer (Blancs)"));
}

void TaillesTest::boite_de_message() {
  ReponseBoite boites;
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  fenetre.cliquer(4);  // an opponent's piece: the reminder
  QCOMPARE(boites.vues, 1);
  QCOMPARE(boites.titre, QStringLiteral("Pionvert3-15"));
  // The title, the window's icon and its close box find room in the frame.
  QVERIFY(boites.largeur >= QFontMetrics(QApplication::font()).horizontalAdvance(boites.titre) + 150);
  QVERIFY(!(boites.drapeaux & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void TaillesTest::nom_trop_long() {
  DossierDeJeu dossier;
  const QString long_nom = QStringLiteral("Jean-Christophe de La Tour d'Auvergne-Lauraguais");
  QByteArray octets = contenu(fixture(QStringLiteral("prise.sch")));
  octets.replace(0, octets.indexOf("\r\n"), long_nom.toUtf8());
  const QString chemin = dossier.filePath(QStringLiteral("long.sch"));
  ecrire(chemin, octets);
  Fenetre fenetre(chemin);
  const Etiquette& nom = fenetre.echiquier.scene().nomjj();
  QCOMPARE(nom.texte(), long_nom);
  const QStringList lignes = nom.lignes_affichees(PIXELS_PAR_UNITE_MODELE);
  QCOMPARE(lignes.size(), 1);
  QVERIFY(lignes.first().endsWith(u'…'));
  QVERIFY(long_nom.startsWith(lignes.first().chopped(1)));
  QCOMPARE(essai::texte_de_bulle(nom.toolTip()), long_nom);
  // A name that fits is drawn whole.
  QCOMPARE(fenetre.echiquier.scene().nomja().lignes_affichees(PIXELS_PAR_UNITE_MODELE), QStringList{"Noirs"});
}

QTEST_MAIN(TaillesTest)
#include "tailles_test.moc"
