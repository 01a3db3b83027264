// SPDX-License-Identifier: GPL-3.0-or-later
// The game's end from the «Partie» menu, chosen with the mouse: the draw offered, accepted and
// claimed, the game resigned and a result noted; each asked first, nothing done on «Annuler», the
// notebook on disk after each, and a finished game only looked at, then and when opened again.

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "fenetre_essai.h"
#include "parties_ecrites.h"
#include "ui/board/etiquette.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

// italienne.sch: 16 half-moves between «Blancs» and «Noirs», white to move; 9.exd5 is e4 (36)
// to d5 (27).

QString etiquette(const EntreeCarnet& entree, const char* nom) {
  const std::string* valeur = valeur_etiquette(entree, nom);
  return valeur == nullptr ? QStringLiteral("(aucune)") : QString::fromStdString(*valeur);
}

// Today as the window writes it.
QString date_du_jour() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

// The entry chosen, first declined (nothing written, nothing changed), then agreed with `oui`.
void refuser_puis_accepter(Fenetre& fenetre, const DossierDeJeu& dossier, const QString& texte, const QString& oui,
                           const QString& question) {
  const QString avant = fenetre.invite();
  {
    ReponseBoite boites(QStringLiteral("Annuler"));
    choisir(fenetre, texte);
    QTRY_COMPARE(boites.vues, 1);
    QVERIFY2(boites.texte.contains(question), qPrintable(boites.texte));
    QVERIFY(boites.brute);
  }
  QVERIFY(!std::filesystem::exists(chemin_du_carnet(dossier)));
  QCOMPARE(fenetre.invite(), avant);
  ReponseBoite boites(oui);
  choisir(fenetre, texte);
  QTRY_COMPARE(boites.vues, 1);
  QTRY_VERIFY(std::filesystem::exists(chemin_du_carnet(dossier)));
}

// The game is only looked at: no target for a piece, no «Valider» nor «Envoyer», the end told.
void verifier_finie(Fenetre& fenetre, const QString& invite) {
  QCOMPARE(fenetre.invite(), invite);
  fenetre.cliquer(36);  // italienne's e4 pawn, which could take on d5
  QVERIFY(fenetre.marques().empty());
  QVERIFY(!fenetre.visible("Valider"));
  QVERIFY(!fenetre.visible("Envoyer"));
  for (const char* texte : {"Proposer la nulle", "Accepter la nulle", "Abandonner", "Noter le résultat…"})
    QVERIFY2(!entree_du_menu(fenetre, QString::fromUtf8(texte))->isEnabled(), texte);
}

}  // namespace

class ResultatPartieTest : public QObject {
  Q_OBJECT

 private slots:
  void proposer_seule();
  void proposer_avec_le_coup_valide();
  void accepter_puis_rouvrir();
  void reclamer_la_triple_repetition();
  void abandonner_avec_un_coup_valide();
  void noter_le_gain_au_temps();
};

// White to move: the offer goes with his next move, 17, and cannot be made twice.
void ResultatPartieTest::proposer_seule() {
  DossierDeJeu dossier;
  Fenetre fenetre(italienne());
  const QString invite = fenetre.invite();
  refuser_puis_accepter(fenetre, dossier, QStringLiteral("Proposer la nulle"), QStringLiteral("Proposer"),
                        QStringLiteral("ne se reprend pas : elle tient jusqu'au prochain coup de l'adversaire.\n"
                                       "Proposer la nulle ?"));
  const EntreeCarnet entree = entree_sur_disque(dossier);
  QCOMPARE(etiquette(entree, "NulleProposee"), QStringLiteral("17"));
  QCOMPARE(etiquette(entree, "Result"), QStringLiteral("*"));
  QVERIFY(!entree_du_menu(fenetre, QStringLiteral("Proposer la nulle"))->isEnabled());
  // The game goes on.
  QCOMPARE(fenetre.invite(), invite);
  fenetre.cliquer(36);
  QVERIFY(!fenetre.marques().empty());
}

// The move committed stays so, to be sent with the offer.
void ResultatPartieTest::proposer_avec_le_coup_valide() {
  DossierDeJeu dossier;
  Fenetre fenetre(italienne());
  fenetre.valider(36, 27);
  QVERIFY(fenetre.visible("Envoyer"));
  ReponseBoite boites(QStringLiteral("Proposer"));
  choisir(fenetre, QStringLiteral("Proposer la nulle"));
  QTRY_COMPARE(boites.vues, 1);
  QVERIFY2(boites.texte.endsWith(QStringLiteral("Proposer la nulle avec le coup e4xd5 ?")), qPrintable(boites.texte));
  QTRY_VERIFY(std::filesystem::exists(chemin_du_carnet(dossier)));
  QCOMPARE(etiquette(entree_sur_disque(dossier), "NulleProposee"), QStringLiteral("17"));
  QVERIFY(fenetre.visible("Envoyer"));
  QCOMPARE(fenetre.invite(), QStringLiteral("Coup validé : cliquez sur Envoyer"));
}

void ResultatPartieTest::accepter_puis_rouvrir() {
  DossierDeJeu dossier;
  const QString invite = QStringLiteral("Partie nulle par accord (%1)").arg(date_du_jour());
  {
    Fenetre fenetre(italienne());
    refuser_puis_accepter(fenetre, dossier, QStringLiteral("Accepter la nulle"), QStringLiteral("Accepter"),
                          QStringLiteral("La partie finit nulle par accord.\nAccepter la nulle proposée par Noirs ?"));
    const EntreeCarnet entree = entree_sur_disque(dossier);
    QCOMPARE(etiquette(entree, "Result"), QStringLiteral("1/2-1/2"));
    QCOMPARE(etiquette(entree, "Termination"), QStringLiteral("normal"));
    QCOMPARE(etiquette(entree, "Raison"), QStringLiteral("accord"));
    QCOMPARE(etiquette(entree, "EndDate"), QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
    QCOMPARE(QString::fromStdString(entree.resultat), QStringLiteral("1/2-1/2"));
    verifier_finie(fenetre, invite);
  }
  ReponseBoite boites;
  Fenetre rouverte(italienne());
  verifier_finie(rouverte, invite);
  QCOMPARE(boites.vues, 0);
  // Its PGN says how it ended.
  choisir(rouverte, QStringLiteral("Copier le PGN"));
  QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("[Result \"1/2-1/2\"]\n")));
  const QString pgn = QGuiApplication::clipboard()->text();
  QVERIFY2(pgn.contains(QStringLiteral("[Termination \"normal\"]\n")), qPrintable(pgn));
  QVERIFY2(pgn.endsWith(QStringLiteral(" 1/2-1/2\n\n")), qPrintable(pgn));
}

// Offered only when the rule holds.
void ResultatPartieTest::reclamer_la_triple_repetition() {
  DossierDeJeu dossier;
  {
    Fenetre fenetre(italienne());
    QVERIFY(!entree_du_menu(fenetre, QStringLiteral("Réclamer la nulle"))->isEnabled());
  }
  Fenetre fenetre(fixture(QStringLiteral("triple_repetition.sch")));
  QVERIFY(entree_du_menu(fenetre, QStringLiteral("Réclamer la nulle"))->isEnabled());
  const QString invite = QStringLiteral("Partie nulle par triple répétition (%1)").arg(date_du_jour());
  refuser_puis_accepter(fenetre, dossier, QStringLiteral("Réclamer la nulle"), QStringLiteral("Réclamer"),
                        invite + QStringLiteral(".\nRéclamer la nulle ?"));
  const EntreeCarnet entree = entree_sur_disque(dossier);
  QCOMPARE(etiquette(entree, "Result"), QStringLiteral("1/2-1/2"));
  QCOMPARE(etiquette(entree, "Raison"), QStringLiteral("repetition"));
  QCOMPARE(fenetre.invite(), invite);
  QVERIFY(!entree_du_menu(fenetre, QStringLiteral("Réclamer la nulle"))->isEnabled());
}

// The move committed is dropped: the game ended before it.
void ResultatPartieTest::abandonner_avec_un_coup_valide() {
  DossierDeJeu dossier;
  Fenetre fenetre(italienne());
  fenetre.valider(36, 27);
  refuser_puis_accepter(fenetre, dossier, QStringLiteral("Abandonner"), QStringLiteral("Abandonner"),
                        QStringLiteral("Le coup validé ne sera pas envoyé.\nLa partie est perdue.\n"
                                       "Abandonner la partie contre Noirs ?"));
  const EntreeCarnet entree = entree_sur_disque(dossier);
  QCOMPARE(etiquette(entree, "Result"), QStringLiteral("0-1"));
  QCOMPARE(etiquette(entree, "Raison"), QStringLiteral("abandon"));
  QCOMPARE(fenetre.liste().size(), 8);  // the 16 half-moves of the file, not the one committed
  verifier_finie(fenetre, QStringLiteral("Vous avez perdu : vous avez abandonné (%1)").arg(date_du_jour()));
}

// What the player learned by mail: Bob lost on time. A win by agreement cannot be chosen.
void ResultatPartieTest::noter_le_gain_au_temps() {
  DossierDeJeu dossier;
  const QString chemin = ecrire_partie(dossier.filePath(QStringLiteral("recus")), "Alice", "Bob", {"e4", "e5"});
  QVERIFY(!chemin.isEmpty());
  Fenetre fenetre(chemin);
  bool ok_par_accord = true;
  Scenario scenario;
  scenario.puis([&](QDialog& dialogue) {
    cliquer_option(dialogue.findChild<QRadioButton*>(QStringLiteral("Gain")));
    auto* raison = dialogue.findChild<QComboBox*>(QStringLiteral("Raison"));
    raison->setCurrentIndex(raison->findText(QStringLiteral("accord")));
    ok_par_accord = dialogue.findChild<QPushButton*>(QStringLiteral("OKButton"))->isEnabled();
    raison->setCurrentIndex(raison->findText(QStringLiteral("temps dépassé")));
    QTest::mouseClick(dialogue.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
  });
  ReponseBoite boites(QStringLiteral("Noter"));
  choisir(fenetre, QStringLiteral("Noter le résultat…"));
  QTRY_VERIFY(scenario.fini());
  QTRY_COMPARE(boites.vues, 1);
  QVERIFY(!ok_par_accord);
  const QString invite = QStringLiteral("Vous avez gagné : temps dépassé par Bob (%1)").arg(date_du_jour());
  QCOMPARE(boites.texte, invite + QStringLiteral(".\nNoter ce résultat ? La partie est alors finie."));
  const std::filesystem::path carnet = chemin_carnet(dossier.jeu(QString()).toStdString(), "Alice", "Bob");
  QTRY_VERIFY(std::filesystem::exists(carnet));
  auto lu = charger_carnet(carnet);
  QVERIFY(std::holds_alternative<Carnet>(lu));
  const EntreeCarnet& entree = std::get<Carnet>(lu).entrees.at(0);
  QCOMPARE(etiquette(entree, "Result"), QStringLiteral("1-0"));
  QCOMPARE(etiquette(entree, "Termination"), QStringLiteral("time forfeit"));
  QCOMPARE(fenetre.invite(), invite);
}

QTEST_MAIN(ResultatPartieTest)
#include "resultat_partie_test.moc"
