// SPDX-License-Identifier: GPL-3.0-or-later
// "Mes parties": the listing of the player's games and files set apart, the game chosen, and the
// window opening it from its «Partie» menu.

#include "ui/dialogs/mes_parties.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "fenetre_essai.h"
#include "parties_ecrites.h"
#include "ui/board/etiquette.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

// The text of column colonne, row by row, the rows the filter hides left out.
QStringList colonne(QTreeWidget* arbre, int colonne) {
  QStringList textes;
  for (int i = 0; i < arbre->topLevelItemCount(); ++i)
    if (!arbre->topLevelItem(i)->isHidden()) textes << arbre->topLevelItem(i)->text(colonne);
  return textes;
}

// The rows, their cells joined, the columns of time left out: the wait runs with the clock.
QStringList lignes(QTreeWidget* arbre) {
  QStringList textes;
  for (int i = 0; i < arbre->topLevelItemCount(); ++i) {
    QStringList cellules;
    for (int c = 0; c < arbre->columnCount(); ++c)
      if (c < 7 || c > 10) cellules << arbre->topLevelItem(i)->text(c);
    textes << cellules.join(u'|');
  }
  return textes;
}

}  // namespace

class MesPartiesTest : public QObject {
  Q_OBJECT

 private slots:
  void liste_puis_ouvre();
  void aucune_partie();
  void selon_les_carnets_data();
  void selon_les_carnets();
  void depuis_la_fenetre();
  void tri_filtre_et_export();
  void temps_et_cadence();
};

// The game waiting for the player comes first, whatever the dates; a file set apart shows with the
// reader's reason; the chosen row gives its newest file.
void MesPartiesTest::liste_puis_ouvre() {
  QTemporaryDir racine;
  const QString jeu = racine.filePath(QStringLiteral("jeu"));
  const QString recus = racine.filePath(QStringLiteral("recus"));
  ecrire_partie(jeu, "Alice", "Bruno", {QStringLiteral("e4")}, 1);
  const QString a_vous = ecrire_partie(recus, "Alice", "Bruno", {QStringLiteral("e4"), QStringLiteral("e5")}, 2);
  const QString attente =
      ecrire_partie(jeu, "Alice", "Denis", {QStringLiteral("d4"), QStringLiteral("d5"), QStringLiteral("c4")}, 9);
  QVERIFY(!a_vous.isEmpty() && !attente.isEmpty());
  QFile notes(QDir(recus).filePath(QStringLiteral("notes.txt")));
  QVERIFY(notes.open(QIODevice::WriteOnly));
  notes.write("Bonjour\r\n");
  notes.close();

  const Inventaire inventaire = inventaire_parties(jeu.toStdString(), {recus.toStdString()});
  MesParties dialogue;
  dialogue.lister(inventaire, {jeu, recus});
  auto* parties = dialogue.findChild<QTreeWidget*>(QStringLiteral("Parties"));
  auto* ecartes = dialogue.findChild<QTreeWidget*>(QStringLiteral("Ecartes"));
  const QString date =
      QLocale(QLocale::French).toString(QDateTime(QDate(2026, 12, 1), QTime(12, 2)), QLocale::ShortFormat);
  const QStringList attendues{
      QStringLiteral("à vous|Alice|Bruno|2|Blancs|e7-e5|en cours|%1|Alice-Bruno_2.sch").arg(date),
      QStringLiteral("à l'adversaire|Alice|Denis|3|Noirs|c2-c4|en cours|%1|Alice-Denis_3.sch")
          .arg(QLocale(QLocale::French).toString(QDateTime(QDate(2026, 12, 1), QTime(12, 9)), QLocale::ShortFormat))};
  QCOMPARE(lignes(parties), attendues);
  QVERIFY(parties->topLevelItem(0)->font(0).bold());
  QVERIFY(!parties->topLevelItem(1)->font(0).bold());
  QVERIFY(dialogue.findChild<QLabel*>(QStringLiteral("Dossiers"))->text().endsWith(jeu + QStringLiteral(", ") + recus));

  QCOMPARE(ecartes->topLevelItemCount(), 1);
  QCOMPARE(ecartes->topLevelItem(0)->text(0), QDir::toNativeSeparators(notes.fileName()));
  QCOMPARE(ecartes->topLevelItem(0)->text(1), QString::fromStdString(inventaire.ecartes.front().raison));
  QVERIFY(!ecartes->topLevelItem(0)->text(1).isEmpty());

  dialogue.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
  QVERIFY(!ecartes->isHidden());
  const QRect seconde = parties->visualItemRect(parties->topLevelItem(1));
  QTest::mouseClick(parties->viewport(), Qt::LeftButton, Qt::NoModifier, seconde.center());
  QTest::mouseDClick(parties->viewport(), Qt::LeftButton, Qt::NoModifier, seconde.center());
  QCOMPARE(dialogue.result(), int(QDialog::Accepted));
  QCOMPARE(dialogue.fichier_choisi(), QDir::toNativeSeparators(attente));
}

void MesPartiesTest::selon_les_carnets_data() {
  QTest::addColumn<QString>("bruno");  // the notebooks of Alice's games with Bruno and Eric
  QTest::addColumn<QString>("eric");
  QTest::addColumn<QStringList>("lignes");  // opponent:Tour:État, then «:gras» for a bold row
  // A game whose notebook answers the opponent's last move says so in its Tour column; the one
  // waiting for the opponent does not, even with a notebook.
  QTest::newRow("reponse_preparee") << QStringLiteral("[PlyCount \"2\"]\n\n1. e4 e5 2. Nf3 *\n")
                                    << QStringLiteral("[PlyCount \"1\"]\n\n1. c4 e5 2. Nc3 *\n")
                                    << QStringList{QStringLiteral("Bruno:à vous (réponse préparée):en cours:gras"),
                                                   QStringLiteral("Denis:à vous:en cours:gras"),
                                                   QStringLiteral("Eric:à l'adversaire:en cours")};
  // A game whose end the notebook holds is finished, whoever is to move, and says who won and how.
  QTest::newRow("resultat_note")
      << QStringLiteral("[Result \"1-0\"]\n[Raison \"abandon\"]\n[PlyCount \"2\"]\n\n1. e4 e5 1-0\n")
      << QStringLiteral("[Result \"1/2-1/2\"]\n[Raison \"accord\"]\n[PlyCount \"1\"]\n\n1. c4 1/2-1/2\n")
      << QStringList{QStringLiteral("Bruno:finie:gain (abandon)"), QStringLiteral("Denis:à vous:en cours:gras"),
                     QStringLiteral("Eric:finie:nulle (accord)")};
}

void MesPartiesTest::selon_les_carnets() {
  QFETCH(QString, bruno);
  QFETCH(QString, eric);
  QFETCH(QStringList, lignes);
  QTemporaryDir racine;
  const QString jeu = racine.filePath(QStringLiteral("jeu"));
  const QString recus = racine.filePath(QStringLiteral("recus"));
  ecrire_partie(recus, "Alice", "Bruno", {QStringLiteral("e4"), QStringLiteral("e5")}, 2);
  ecrire_partie(recus, "Alice", "Denis", {QStringLiteral("d4"), QStringLiteral("d5")}, 3);
  ecrire_partie(jeu, "Alice", "Eric", {QStringLiteral("c4")}, 4);
  QVERIFY(QDir().mkpath(jeu + QStringLiteral("/carnets")));
  ecrire(jeu + QStringLiteral("/carnets/Alice-Bruno.pgn"), bruno.toUtf8());
  ecrire(jeu + QStringLiteral("/carnets/Alice-Eric.pgn"), eric.toUtf8());

  MesParties dialogue;
  dialogue.lister(inventaire_parties(jeu.toStdString(), {recus.toStdString()}), {jeu, recus}, jeu.toStdString());
  QStringList vues;
  auto* parties = dialogue.findChild<QTreeWidget*>(QStringLiteral("Parties"));
  for (int i = 0; i < parties->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* ligne = parties->topLevelItem(i);
    vues << ligne->text(2) + u':' + ligne->text(0) + u':' + ligne->text(6) +
                (ligne->font(0).bold() ? QStringLiteral(":gras") : QString());
  }
  vues.sort();
  QCOMPARE(vues, lignes);
}

void MesPartiesTest::aucune_partie() {
  QTemporaryDir racine;
  MesParties dialogue;
  dialogue.lister(inventaire_parties(racine.path().toStdString(), {}), {racine.path()});
  dialogue.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
  QCOMPARE(dialogue.findChild<QLabel*>(QStringLiteral("Dossiers"))->text(),
           QStringLiteral("Aucune partie trouvée dans : ") + racine.path());
  QVERIFY(!dialogue.findChild<QPushButton*>(QStringLiteral("Ouvrir"))->isEnabled());
  QVERIFY(dialogue.findChild<QTreeWidget*>(QStringLiteral("Ecartes"))->isHidden());
}

// The window reads the game folder, the downloads folder and the open file's folder, and opens the
// game chosen.
void MesPartiesTest::depuis_la_fenetre() {
  DossierDeJeu dossier;
  const QString telechargements = dossier.filePath(QStringLiteral("Downloads"));
  const QString ailleurs = dossier.filePath(QStringLiteral("ailleurs"));
  ecrire_partie(dossier.jeu(QString()), "Alice", "Bruno", {QStringLiteral("e4")}, 1);
  const QString recu =
      ecrire_partie(telechargements, "Alice", "Bruno", {QStringLiteral("e4"), QStringLiteral("e5")}, 2);
  QVERIFY(QDir().mkpath(ailleurs));
  QVERIFY(QFile::copy(fixture(QStringLiteral("prise.sch")), ailleurs + QStringLiteral("/prise.sch")));

  Fenetre fenetre(ailleurs + QStringLiteral("/prise.sch"));
  QStringList vues;
  Scenario scenario;
  scenario.puis([&vues](QDialog& dialogue) {
    vues << dialogue.findChild<QLabel*>(QStringLiteral("Dossiers"))->text();
    auto* parties = dialogue.findChild<QTreeWidget*>(QStringLiteral("Parties"));
    const auto lignes = parties->findItems(QStringLiteral("Alice-Bruno_2.sch"), Qt::MatchExactly, 12);
    if (lignes.isEmpty()) return dialogue.reject();  // the game received is missing: checked below
    parties->setCurrentItem(lignes.first());
    QTest::mouseClick(dialogue.findChild<QPushButton*>(QStringLiteral("Ouvrir")), Qt::LeftButton);
  });
  QMenu* menu = fenetre.echiquier.menuBar()->actions().last()->menu();
  QCOMPARE(menu->actions().first()->text(), QStringLiteral("Mes parties…"));
  menu->actions().first()->trigger();
  QVERIFY(scenario.fini());
  const QStringList lus{QDir::cleanPath(dossier.jeu(QString())), telechargements, ailleurs};
  QCOMPARE(vues, QStringList{QStringLiteral("Parties trouvées dans : ") + lus.join(QStringLiteral(", "))});
  QCOMPARE(QString::fromStdString(fenetre.echiquier.partie().nomfic), recu);
  QCOMPARE(fenetre.echiquier.scene().nomjj().texte(), QStringLiteral("Alice"));
  QVERIFY(fenetre.echiquier.plateau_libre());
}

// A click on a header sorts by it (again: the other way), equals kept in the inventory's order;
// the filter shows the games in progress, the player's, the finished ones; «Tout exporter en PGN…»
// writes every game listed into the file chosen.
void MesPartiesTest::tri_filtre_et_export() {
  QTemporaryDir racine;
  const QString jeu = racine.filePath(QStringLiteral("jeu"));
  const QString recus = racine.filePath(QStringLiteral("recus"));
  ecrire_partie(recus, "Alice", "Bruno", {QStringLiteral("e4"), QStringLiteral("e5")}, 2);
  ecrire_partie(jeu, "Alice", "Denis", {QStringLiteral("d4"), QStringLiteral("d5"), QStringLiteral("c4")}, 9);
  ecrire_partie(recus, "Zoé", "Denis",
                {QStringLiteral("f3"), QStringLiteral("e5"), QStringLiteral("g4"), QStringLiteral("Qh4#")}, 5);
  MesParties dialogue;
  dialogue.lister(inventaire_parties(jeu.toStdString(), {recus.toStdString()}), {jeu, recus}, jeu.toStdString());
  dialogue.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
  auto* parties = dialogue.findChild<QTreeWidget*>(QStringLiteral("Parties"));
  QCOMPARE(colonne(parties, 2),
           (QStringList{QStringLiteral("Bruno"), QStringLiteral("Denis"), QStringLiteral("Denis")}));
  QCOMPARE(colonne(parties, 1).last(), QStringLiteral("Zoé"));

  QHeaderView* entetes = parties->header();
  const auto trier = [&](int colonne_) {
    QTest::mouseClick(
        entetes->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(entetes->sectionViewportPosition(colonne_) + entetes->sectionSize(colonne_) / 2, entetes->height() / 2));
  };
  trier(3);  // Demi-coups: 2, 3, 4
  QCOMPARE(colonne(parties, 3), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
  trier(3);
  QCOMPARE(colonne(parties, 3), (QStringList{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2")}));
  trier(1);  // Blancs: the two Alice games in the inventory's order, then Zoé
  QCOMPARE(colonne(parties, 2),
           (QStringList{QStringLiteral("Bruno"), QStringLiteral("Denis"), QStringLiteral("Denis")}));
  QCOMPARE(colonne(parties, 1), (QStringList{QStringLiteral("Alice"), QStringLiteral("Alice"), QStringLiteral("Zoé")}));

  auto* filtre = dialogue.findChild<QComboBox*>(QStringLiteral("FiltreParties"));
  const std::pair<int, QStringList> filtres[] = {
      {1, {QStringLiteral("Bruno"), QStringLiteral("Denis")}},
      {2, {QStringLiteral("Bruno")}},
      {3, {QStringLiteral("Denis")}},
      {0, {QStringLiteral("Bruno"), QStringLiteral("Denis"), QStringLiteral("Denis")}}};
  for (const auto& [choix, noirs] : filtres) {
    filtre->setCurrentIndex(choix);
    QCOMPARE(colonne(parties, 2), noirs);
  }
  filtre->setCurrentIndex(3);
  QCOMPARE(colonne(parties, 1), QStringList{QStringLiteral("Zoé")});
  QVERIFY(parties->currentItem() && !parties->currentItem()->isHidden());
  filtre->setCurrentIndex(0);

  const QString pgn = racine.filePath(QStringLiteral("toutes.pgn"));
  ReponseBoite boites(QStringLiteral("Sans"));
  Scenario scenario;
  scenario.puis(fichier(QStringLiteral("Mes parties.pgn"), pgn));
  QTest::mouseClick(dialogue.findChild<QPushButton*>(QStringLiteral("ToutExporter")), Qt::LeftButton);
  QVERIFY(scenario.fini());
  QCOMPARE(boites.vues, 1);
  const QString ecrit = QString::fromUtf8(contenu(pgn));
  QCOMPARE(ecrit.count(QStringLiteral("[Event ")), 3);
  QVERIFY2(ecrit.contains(QStringLiteral("[White \"Zoé\"]")), qPrintable(ecrit));
  QVERIFY(ecrit.contains(QStringLiteral("2. g4 Qh4# 0-1")));
}

// The days each side used, from the files' dates; «Cadence…» sets the game's time limit in its
// notebook and the days left show; a limit not understood is refused and nothing is written.
void MesPartiesTest::temps_et_cadence() {
  QTemporaryDir racine;
  const QString jeu = racine.filePath(QStringLiteral("jeu"));
  const QString recus = racine.filePath(QStringLiteral("recus"));
  constexpr int jour = 24 * 60;
  ecrire_partie(jeu, "Alice", "Bruno", {QStringLiteral("e4")}, 0);
  ecrire_partie(recus, "Alice", "Bruno", {QStringLiteral("e4"), QStringLiteral("e5")}, 3 * jour);
  ecrire_partie(jeu, "Alice", "Bruno", {QStringLiteral("e4"), QStringLiteral("e5"), QStringLiteral("Nf3")},
                5 * jour + 60);
  MesParties dialogue;
  dialogue.lister(inventaire_parties(jeu.toStdString(), {recus.toStdString()}), {jeu, recus}, jeu.toStdString());
  dialogue.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
  auto* parties = dialogue.findChild<QTreeWidget*>(QStringLiteral("Parties"));
  QTreeWidgetItem* ligne = parties->topLevelItem(0);
  QCOMPARE(ligne->text(7), QStringLiteral("2 jours"));  // Alice: from Bruno's file to her answer
  QCOMPARE(ligne->text(8), QStringLiteral("3 jours"));  // Bruno: from her file to his, sent included
  QVERIFY2(ligne->text(9).startsWith(QStringLiteral("à l'adversaire depuis")), qPrintable(ligne->text(9)));
  QCOMPARE(ligne->text(10), QString());

  const QString carnet = jeu + QStringLiteral("/carnets/Alice-Bruno.pgn");
  const auto saisir = [&](const QString& cadence) {
    Scenario scenario;
    scenario.puis([cadence](QDialog& saisie) {
      QVERIFY(saisie.objectName() == QStringLiteral("SaisieCadence"));
      saisie.findChild<QLineEdit*>()->setText(cadence);
      saisie.accept();
    });
    QTest::mouseClick(dialogue.findChild<QPushButton*>(QStringLiteral("Cadence")), Qt::LeftButton);
    QVERIFY(scenario.fini());
  };
  {
    ReponseBoite boites;
    saisir(QStringLiteral("dix jours"));
    QCOMPARE(boites.vues, 1);
    QVERIFY2(boites.texte.contains(QStringLiteral("La cadence n'est pas changée")), qPrintable(boites.texte));
    QVERIFY(!QFile::exists(carnet));
  }
  saisir(QStringLiteral("j/5"));
  QVERIFY(contenu(carnet).contains("[TimeControl \"1/432000\"]"));
  ligne = parties->topLevelItem(0);
  QVERIFY2(ligne->text(10).startsWith(QStringLiteral("vous ")) && ligne->text(10).contains(QStringLiteral("Bruno ")),
           qPrintable(ligne->text(10)));
}

QTEST_MAIN(MesPartiesTest)
#include "mes_parties_test.moc"
