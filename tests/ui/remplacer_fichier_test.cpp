// SPDX-License-Identifier: GPL-3.0-or-later
// No file of another game is replaced without a word: the save asks over another game or another
// move of this one, rewrites the same bytes at once, and a second game between the same names goes
// into its own folder.

#include <QDate>

#include "fenetre_essai.h"
#include "parties_ecrites.h"
#include "ui/board/etiquette.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

enum Existant { rien, autre_partie, autre_coup, memes_octets };

// prise.sch after e4-e5, as the save writes it.
QByteArray apres_e5() {
  DossierDeJeu dossier;
  ReponseBoite boites;
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  fenetre.valider(36, 28);
  fenetre.appuyer("Envoyer");
  return contenu(dossier.jeu(QStringLiteral("Blancs-Noirs_3.sch")));
}

}  // namespace

class RemplacerFichierTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void envoi_sur_un_fichier_existant_data();
  void envoi_sur_un_fichier_existant();
  void seconde_partie_recue();
  void seconde_partie_commencee();

 private:
  QByteArray attendu_;
};

void RemplacerFichierTest::initTestCase() {
  attendu_ = apres_e5();
  QVERIFY(!attendu_.isEmpty());
}

void RemplacerFichierTest::envoi_sur_un_fichier_existant_data() {
  QTest::addColumn<int>("existant");
  QTest::addColumn<QString>("reponse");
  QTest::addColumn<QString>("question");  // empty: none asked
  QTest::addColumn<bool>("ecrit");
  const QString autre_partie_question =
      QStringLiteral("Le fichier Blancs-Noirs_3.sch existe déjà et contient une autre partie.\nLe remplacer ?");
  const QString autre_coup_question =
      QStringLiteral("Le fichier Blancs-Noirs_3.sch contient un autre coup de cette partie (e4xd5).\nLe remplacer ?");
  QTest::newRow("fichier nouveau") << int(rien) << "Annuler" << QString() << true;
  QTest::newRow("autre partie, Annuler") << int(autre_partie) << "Annuler" << autre_partie_question << false;
  QTest::newRow("autre partie, Remplacer") << int(autre_partie) << "Remplacer" << autre_partie_question << true;
  QTest::newRow("autre coup, Annuler") << int(autre_coup) << "Annuler" << autre_coup_question << false;
  QTest::newRow("autre coup, Remplacer") << int(autre_coup) << "Remplacer" << autre_coup_question << true;
  QTest::newRow("mêmes octets, envoyé à nouveau") << int(memes_octets) << "Annuler" << QString() << true;
  QTest::newRow("autre partie, Entrée") << int(autre_partie) << ENTREE << autre_partie_question << false;
  QTest::newRow("autre coup, Entrée") << int(autre_coup) << ENTREE << autre_coup_question << false;
}

void RemplacerFichierTest::envoi_sur_un_fichier_existant() {
  QFETCH(int, existant);
  QFETCH(QString, reponse);
  QFETCH(QString, question);
  QFETCH(bool, ecrit);
  DossierDeJeu dossier;
  const QString cible = dossier.jeu(QStringLiteral("Blancs-Noirs_3.sch"));
  if (existant == autre_partie) ecrire(cible, contenu(fixture(QStringLiteral("captures.sch"))));
  if (existant == memes_octets) ecrire(cible, attendu_);
  if (existant == autre_coup) {
    // The same position played the other way: e4xd5 sent first.
    ReponseBoite boites;
    Fenetre premiere(fixture(QStringLiteral("prise.sch")));
    premiere.valider(36, 27);
    premiere.appuyer("Envoyer");
  }
  const QByteArray avant = contenu(cible);

  // The player's own answer already in the folder: he chooses to play another move.
  const bool deja_repondu = existant == autre_coup || existant == memes_octets;
  ReponseBoite boites(deja_repondu ? QStringList{QStringLiteral("Jouer un autre coup"), reponse}
                                   : QStringList{reponse});
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  fenetre.valider(36, 28);
  const Partie jouee = fenetre.echiquier.partie();
  fenetre.appuyer("Envoyer");

  QCOMPARE(boites.textes.contains(question), !question.isEmpty());
  QCOMPARE(boites.textes.filter(QStringLiteral("Le remplacer ?")).size(), question.isEmpty() ? 0 : 1);
  if (ecrit) {
    QCOMPARE(contenu(cible), attendu_);
    QVERIFY(!fenetre.visible("Envoyer"));
    QCOMPARE(fenetre.invite(), QStringLiteral("Fichier écrit : Blancs-Noirs_3.sch — à envoyer à Noirs"));
  } else {
    // The file stays, and so do the committed move and "Envoyer".
    QCOMPARE(contenu(cible), avant);
    QVERIFY(fenetre.echiquier.partie() == jouee);
    QVERIFY(fenetre.visible("Envoyer"));
    QCOMPARE(fenetre.invite(), QStringLiteral("Coup validé : cliquez sur Envoyer"));
  }
}

// Bob's game folder holds the first game Alice-Bob, the fool's mate; the second one comes into his
// downloads. His answers go to the second game's own folder, without a question, and the first
// game's files stay as they were.
void RemplacerFichierTest::seconde_partie_recue() {
  DossierDeJeu dossier;
  const QString premiere_2 = essai::ecrire_partie(dossier.jeu(QString()), "Alice", "Bob", {"f3", "e5"});
  const QString premiere_4 = essai::ecrire_partie(dossier.jeu(QString()), "Alice", "Bob", {"f3", "e5", "g4", "Qh4#"});
  const QByteArray avant_2 = contenu(premiere_2);
  const QByteArray avant_4 = contenu(premiere_4);
  const QString recus = dossier.filePath(QStringLiteral("Downloads"));
  const QString propre = dossier.jeu(QStringLiteral("Alice-Bob ") + QDate::currentDate().toString(Qt::ISODate));

  // Bob's two first moves, each from the file Alice sent: e5, then Cc6 (his view: e7 is 51).
  const QList<std::pair<QStringList, std::pair<int, int>>> tours{{{"e4"}, {51, 35}}, {{"e4", "e5", "Bc4"}, {62, 45}}};
  for (const auto& [coups, cases] : tours) {
    const QString recu = essai::ecrire_partie(recus, "Alice", "Bob", coups);
    QVERIFY(!recu.isEmpty());
    ReponseBoite boites;
    Fenetre fenetre(recu);
    fenetre.cliquer(cases.first);
    fenetre.cliquer(cases.second);
    fenetre.appuyer("Valider");
    fenetre.appuyer("Envoyer");
    // Only the box that names the file written: no replace question, no opening question.
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY2(boites.textes.first().startsWith(QStringLiteral("La partie est enregistrée dans le fichier")),
             qPrintable(boites.textes.first()));
    const QString ecrit = QDir(propre).filePath(QStringLiteral("Alice-Bob_%1.sch").arg(coups.size() + 1));
    QVERIFY2(QFile::exists(ecrit), qPrintable(ecrit));
  }
  QCOMPARE(contenu(premiere_2), avant_2);
  QCOMPARE(contenu(premiere_4), avant_4);
}

// Alice starts a second game with Bob from the template while the first one's files are in her
// game folder: once she has said to go on with the same names, her first move goes to the new
// game's own folder without a replace question, and the first game's files stay as they were.
void RemplacerFichierTest::seconde_partie_commencee() {
  DossierDeJeu dossier;
  const QString premiere_1 = essai::ecrire_partie(dossier.jeu(QString()), "Alice", "Bob", {"f3"});
  const QString premiere_3 = essai::ecrire_partie(dossier.jeu(QString()), "Alice", "Bob", {"f3", "e5", "g4"});
  const QByteArray avant_1 = contenu(premiere_1);
  const QByteArray avant_3 = contenu(premiere_3);
  ReponseBoite boites;
  Scenario scenario;
  scenario.puis(choisir(QStringLiteral("start.sch"))).puis(defier(QStringLiteral("Alice"), QStringLiteral("Bob"), 0));
  Fenetre fenetre{QString()};
  QVERIFY(scenario.fini());
  QCOMPARE(boites.vues, 0);  // nothing can be overwritten: no word on the names at the start
  QCOMPARE(fenetre.echiquier.scene().nomja().texte(), QStringLiteral("Bob"));
  fenetre.cliquer(52);  // e2-e4
  fenetre.cliquer(36);
  fenetre.appuyer("Valider");
  fenetre.appuyer("Envoyer");
  QCOMPARE(boites.textes.filter(QStringLiteral("Le remplacer ?")).size(), 0);
  const QString propre = dossier.jeu(QStringLiteral("Alice-Bob ") + QDate::currentDate().toString(Qt::ISODate));
  QVERIFY(QFile::exists(QDir(propre).filePath(QStringLiteral("Alice-Bob_1.sch"))));
  QCOMPARE(contenu(premiere_1), avant_1);
  QCOMPARE(contenu(premiere_3), avant_3);
}

QTEST_MAIN(RemplacerFichierTest)
#include "remplacer_fichier_test.moc"
