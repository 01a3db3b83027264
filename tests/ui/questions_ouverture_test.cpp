// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of an opening, from the player's folders: a newer file of the game is offered
// instead, and a file already answered opens for viewing only unless the player wants another move.

#include "fenetre_essai.h"
#include "parties_ecrites.h"
#include "ui/board/etiquette.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

const QString PLUS_RECENT =
    QStringLiteral("Un fichier plus récent de cette partie existe : Alice-Bruno_4.sch.\nL'ouvrir à la place ?");
const QString DEJA_REPONDU = QStringLiteral("Vous avez déjà répondu à ce fichier (Alice-Bruno_3.sch).");

// The files of the scene: "jeu" is the game folder, where the player's own files are; "Downloads",
// in the test's home, holds what the opponent sent.
struct Fichier {
  const char* dossier;
  QStringList coups;
};

const QStringList E4{QStringLiteral("e4")};
const QStringList E5{QStringLiteral("e4"), QStringLiteral("e5")};
const QStringList CF3{QStringLiteral("e4"), QStringLiteral("e5"), QStringLiteral("Nf3")};
const QStringList CC6{QStringLiteral("e4"), QStringLiteral("e5"), QStringLiteral("Nf3"), QStringLiteral("Nc6")};

}  // namespace

Q_DECLARE_METATYPE(QList<Fichier>)

class QuestionsOuvertureTest : public QObject {
  Q_OBJECT

 private slots:
  void ouverture_data();
  void ouverture();
};

void QuestionsOuvertureTest::ouverture_data() {
  QTest::addColumn<QList<Fichier>>("fichiers");
  QTest::addColumn<QStringList>("reponses");
  QTest::addColumn<QStringList>("questions");
  QTest::addColumn<QString>("ouvert");  // the file on screen, relative to the scene
  QTest::addColumn<bool>("jouable");
  const QList<Fichier> sans_suite{{"jeu", E4}, {"Downloads", E5}};
  const QList<Fichier> repondu{{"jeu", E4}, {"Downloads", E5}, {"jeu", CF3}};
  const QList<Fichier> plus_recent{{"Downloads", E5}, {"Downloads", CC6}};
  const QList<Fichier> repondu_puis_plus_recent{{"Downloads", E5}, {"jeu", CF3}, {"Downloads", CC6}};
  const QString recu = QStringLiteral("Downloads/Alice-Bruno_2.sch");
  const QString suivant = QStringLiteral("Downloads/Alice-Bruno_4.sch");
  QTest::newRow("rien de plus") << sans_suite << QStringList{} << QStringList{} << recu << true;
  QTest::newRow("déjà répondu, voir seulement")
      << repondu << QStringList{QStringLiteral("Voir seulement")} << QStringList{DEJA_REPONDU} << recu << false;
  QTest::newRow("déjà répondu, fermé") << repondu << QStringList{QString()} << QStringList{DEJA_REPONDU} << recu
                                       << false;
  QTest::newRow("déjà répondu, jouer un autre coup")
      << repondu << QStringList{QStringLiteral("Jouer un autre coup")} << QStringList{DEJA_REPONDU} << recu << true;
  QTest::newRow("plus récent, ouvert") << plus_recent << QStringList{QStringLiteral("Ouvrir le plus récent")}
                                       << QStringList{PLUS_RECENT} << suivant << true;
  QTest::newRow("plus récent, gardé") << plus_recent << QStringList{QStringLiteral("Garder celui-ci")}
                                      << QStringList{PLUS_RECENT} << recu << true;
  QTest::newRow("plus récent ouvert, rien à redire")
      << repondu_puis_plus_recent << QStringList{QStringLiteral("Ouvrir le plus récent")} << QStringList{PLUS_RECENT}
      << suivant << true;
  QTest::newRow("plus récent gardé, déjà répondu")
      << repondu_puis_plus_recent << QStringList{QStringLiteral("Garder celui-ci"), QStringLiteral("Voir seulement")}
      << QStringList{PLUS_RECENT, DEJA_REPONDU} << recu << false;
  QTest::newRow("plus récent puis déjà répondu, Entrée")
      << repondu_puis_plus_recent << QStringList{ENTREE} << QStringList{PLUS_RECENT, DEJA_REPONDU} << recu << false;
}

void QuestionsOuvertureTest::ouverture() {
  QFETCH(QList<Fichier>, fichiers);
  QFETCH(QStringList, reponses);
  QFETCH(QStringList, questions);
  QFETCH(QString, ouvert);
  QFETCH(bool, jouable);
  DossierDeJeu dossier;
  int minute = 0;
  for (const Fichier& fichier : fichiers) {
    const QString dans = QLatin1String(fichier.dossier) == QLatin1String("jeu") ? dossier.jeu(QString())
                                                                                : dossier.filePath(fichier.dossier);
    QVERIFY(!ecrire_partie(dans, "Alice", "Bruno", fichier.coups, ++minute).isEmpty());
  }

  ReponseBoite boites(reponses);
  Fenetre fenetre(dossier.filePath(QStringLiteral("Downloads/Alice-Bruno_2.sch")));
  QCOMPARE(boites.textes, questions);
  QCOMPARE(QString::fromStdString(fenetre.echiquier.partie().nomfic), dossier.filePath(ouvert));
  QCOMPARE(fenetre.echiquier.plateau_libre(), jouable);
  fenetre.cliquer(51);  // the d-pawn of white, to move in every file of the scene
  QCOMPARE(fenetre.marques().empty(), !jouable);
  if (!jouable) QVERIFY(fenetre.invite().endsWith(QStringLiteral("Déjà répondu : Alice-Bruno_3.sch")));
}

QTEST_MAIN(QuestionsOuvertureTest)
#include "questions_ouverture_test.moc"
