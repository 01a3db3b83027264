// SPDX-License-Identifier: GPL-3.0-or-later
// A move committed and not sent is dropped only when the player says so: the four ways out of the
// game ask first, and act at once when nothing unsent is at stake. The chooser's «Annuler» and the
// new-game dialog's «Quitter» are no way out: they go back to the game, whatever its state.

#include <QMenuBar>

#include "fenetre_essai.h"
#include "ui/board/etiquette.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

enum Sortie { bouton_quitter, case_de_fermeture, annuler_du_choix, quitter_du_depart, autre_fichier, fichier_depose };
enum Etat { chargee, coup_valide, envoyee };

const QString QUESTION_QUITTER =
    QStringLiteral("Le coup e4-e5 est validé mais n'a pas été envoyé.\nQuitter sans l'envoyer ?");
const QString QUESTION_OUVRIR =
    QStringLiteral("Le coup e4-e5 est validé mais n'a pas été envoyé.\nOuvrir un autre fichier sans l'envoyer ?");

}  // namespace

class CoupNonEnvoyeTest : public QObject {
  Q_OBJECT

 private slots:
  // Closing the window is one of the ways out under test, not the end of the tests.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void sorties_data();
  void sorties();
};

void CoupNonEnvoyeTest::sorties_data() {
  QTest::addColumn<int>("sortie");
  QTest::addColumn<int>("etat");
  QTest::addColumn<QString>("reponse");
  QTest::addColumn<QString>("question");  // empty: none asked
  QTest::addColumn<bool>("partie");       // the way out was taken
  const struct {
    const char* nom;
    Sortie sortie;
    const char* confirmation;
    const QString& question;
  } sorties[] = {{"Quitter", bouton_quitter, "Quitter", QUESTION_QUITTER},
                 {"case de fermeture", case_de_fermeture, "Quitter", QUESTION_QUITTER},
                 {"autre fichier", autre_fichier, "Ouvrir", QUESTION_OUVRIR},
                 {"fichier déposé", fichier_depose, "Ouvrir", QUESTION_OUVRIR}};
  for (const auto& s : sorties) {
    QTest::addRow("%s, coup validé, Annuler", s.nom)
        << int(s.sortie) << int(coup_valide) << "Annuler" << s.question << false;
    QTest::addRow("%s, coup validé, %s", s.nom, s.confirmation)
        << int(s.sortie) << int(coup_valide) << s.confirmation << s.question << true;
    QTest::addRow("%s, rien de joué", s.nom) << int(s.sortie) << int(chargee) << "Annuler" << QString() << true;
    QTest::addRow("%s, coup envoyé", s.nom) << int(s.sortie) << int(envoyee) << "Annuler" << QString() << true;
    QTest::addRow("%s, coup validé, Entrée", s.nom)
        << int(s.sortie) << int(coup_valide) << ENTREE << s.question << false;
  }
  const std::pair<const char*, Sortie> retours[] = {{"Annuler du choix", annuler_du_choix},
                                                    {"Quitter du départ", quitter_du_depart}};
  for (const auto& [nom, sortie] : retours) {
    QTest::addRow("%s, rien de joué", nom) << int(sortie) << int(chargee) << "Quitter" << QString() << false;
    QTest::addRow("%s, coup validé", nom) << int(sortie) << int(coup_valide) << "Quitter" << QString() << false;
    QTest::addRow("%s, coup envoyé", nom) << int(sortie) << int(envoyee) << "Quitter" << QString() << false;
  }
}

void CoupNonEnvoyeTest::sorties() {
  QFETCH(int, sortie);
  QFETCH(int, etat);
  QFETCH(QString, reponse);
  QFETCH(QString, question);
  QFETCH(bool, partie);
  DossierDeJeu dossier;
  QVERIFY(QFile::copy(donnee(QStringLiteral("exemple_e4.sch")), dossier.jeu(QStringLiteral("exemple_e4.sch"))));
  ReponseBoite boites(reponse);
  Scenario scenario;
  Fenetre fenetre(fixture(QStringLiteral("prise.sch")));
  if (etat != chargee) {
    fenetre.valider(36, 28);
  }
  if (etat == envoyee) fenetre.appuyer("Envoyer");
  const Partie avant = fenetre.echiquier.partie();
  const QString invite_avant = fenetre.invite();
  const bool envoyer_avant = fenetre.visible("Envoyer");
  const int boites_avant = boites.vues;

  switch (sortie) {
    case bouton_quitter: fenetre.appuyer("Annuler"); break;
    case case_de_fermeture: fenetre.echiquier.close(); break;
    case annuler_du_choix:
      scenario.puis([](QDialog& choix) {
        QTest::mouseClick(choix.findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
      });
      fenetre.echiquier.menuBar()->actions().first()->trigger();
      break;
    case quitter_du_depart:
      scenario.puis(choisir(QStringLiteral("start.sch"))).puis([](QDialog& depart) {
        QTest::mouseClick(depart.findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
      });
      fenetre.echiquier.menuBar()->actions().first()->trigger();
      break;
    case autre_fichier:
      scenario.puis(choisir(QStringLiteral("exemple_e4.sch")));
      fenetre.echiquier.menuBar()->actions().first()->trigger();
      break;
    case fichier_depose: {
      QMimeData donnees;
      donnees.setUrls({QUrl::fromLocalFile(dossier.jeu(QStringLiteral("exemple_e4.sch")))});
      QVERIFY(fenetre.deposer(donnees));
      break;
    }
  }
  QVERIFY(scenario.fini());

  QCOMPARE(boites.vues - boites_avant, question.isEmpty() ? 0 : 1);
  if (!question.isEmpty()) {
    QCOMPARE(boites.texte, question);
    QCOMPARE(boites.boutons, 2);
  }
  bool sortie_prise = false;
  switch (sortie) {
    case case_de_fermeture: sortie_prise = !fenetre.echiquier.isVisible(); break;
    case autre_fichier:
    case fichier_depose: sortie_prise = fenetre.echiquier.partie().nomfic != avant.nomfic; break;
    default: sortie_prise = fenetre.fins == 1;
  }
  QCOMPARE(sortie_prise, partie);
  if (!partie) {
    // Everything as it was: the move on the board, "Envoyer" to send it, the prompt.
    QVERIFY(fenetre.echiquier.partie() == avant);
    QCOMPARE(fenetre.visible("Envoyer"), envoyer_avant);
    QCOMPARE(fenetre.invite(), invite_avant);
    QCOMPARE(fenetre.fins, 0);
  }
}

QTEST_MAIN(CoupNonEnvoyeTest)
#include "coup_non_envoye_test.moc"
