// "Mes parties": the listing of the player's games and files set apart, and the game chosen.

#include "ui/mes_parties.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "parties_ecrites.h"

using namespace pionvert;
using essai::ecrire_partie;

namespace {

QStringList lignes(QTreeWidget* arbre) {
  QStringList textes;
  for (int i = 0; i < arbre->topLevelItemCount(); ++i) {
    QStringList cellules;
    for (int c = 0; c < arbre->columnCount(); ++c) cellules << arbre->topLevelItem(i)->text(c);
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
  const QString date = QLocale(QLocale::French).toString(QDateTime(QDate(2026, 12, 1), QTime(12, 2)), QLocale::ShortFormat);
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
  QCOMPARE(ecartes->topLevelItem(0)->text(1),
           QString::fromStdString(inventaire.ecartes.front().raison));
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

QTEST_MAIN(MesPartiesTest)
#include "mes_parties_test.moc"
