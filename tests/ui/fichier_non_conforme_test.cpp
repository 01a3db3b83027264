// SPDX-License-Identifier: GPL-3.0-or-later
// A file that is not what its moves give (here italienne.sch with a white queen added on a6): the
// window says so for as long as it shows it, asks before writing a file from it, and offers the
// position of its moves, which is what the opponent really played.

#include <QMenu>
#include <QMenuBar>

#include "fenetre_essai.h"
#include "gamefile/lecture.h"
#include "history/conformite.h"
#include "ui/board/etiquette.h"
#include "ui/board/image_piece.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

const QString NON_CONFORME = QStringLiteral("Fichier non conforme à ses coups");
const QString JOUER_TEL_QUEL = QStringLiteral("Jouer le fichier tel quel");
const QString REPRENDRE = QStringLiteral("Reprendre depuis les coups");

QString dame_en_trop() { return fixture(QStringLiteral("dame_en_trop.sch")); }

Partie lue(const QString& chemin) {
  Partie partie;
  [&] { QVERIFY(!lecture_fic_entree(std::filesystem::path(chemin.toStdU16String()), partie)); }();
  return partie;
}

QAction* entree_reprendre(Echiquier& echiquier) {
  for (QAction* action : echiquier.menuBar()->actions().last()->menu()->actions())
    if (action->text() == REPRENDRE) return action;
  return nullptr;
}

}  // namespace

class FichierNonConformeTest : public QObject {
  Q_OBJECT

 private slots:
  void invite_durable();
  void envoyer_demande_data();
  void envoyer_demande();
  void reprendre_depuis_les_coups_data();
  void reprendre_depuis_les_coups();
  void coups_qui_ne_se_rejouent_pas();
};

// Played as it is, the game keeps saying what it is, through a selection, a commit and its undoing.
void FichierNonConformeTest::invite_durable() {
  DossierDeJeu dossier;
  ReponseBoite boites(JOUER_TEL_QUEL);
  Fenetre fenetre(dame_en_trop());
  QTRY_COMPARE(boites.vues, 1);
  QVERIFY2(boites.texte.startsWith(QStringLiteral("Le fichier ne correspond pas à ses coups : en a6 : une case vide "
                                                  "d'après les coups, une dame blanche dans le fichier")),
           qPrintable(boites.texte));
  QCOMPARE(boites.boutons, 2);
  QVERIFY(fenetre.echiquier.partie() == lue(dame_en_trop()));
  QCOMPARE(fenetre.invite(), NON_CONFORME);
  QVERIFY(entree_reprendre(fenetre.echiquier)->isEnabled());
  QCOMPARE(fenetre.echiquier.windowTitle(), QStringLiteral("Blancs – Noirs — Pionvert3"));
  fenetre.cliquer(36);
  fenetre.cliquer(28);
  QCOMPARE(fenetre.invite(), NON_CONFORME);
  fenetre.appuyer("Valider");
  QCOMPARE(fenetre.invite(), NON_CONFORME);
  QVERIFY(!entree_reprendre(fenetre.echiquier)->isEnabled());
  fenetre.appuyer("Reprendre");
  QCOMPARE(fenetre.invite(), NON_CONFORME);
  QVERIFY(entree_reprendre(fenetre.echiquier)->isEnabled());
  QCOMPARE(boites.vues, 1);
}

void FichierNonConformeTest::envoyer_demande_data() {
  QTest::addColumn<QString>("reponse");
  QTest::addColumn<bool>("ecrit");
  QTest::newRow("Annuler, la réponse par défaut") << QStringLiteral("Annuler") << false;
  QTest::newRow("fermée par son cadre") << QString() << false;
  QTest::newRow("Écrire") << QStringLiteral("Écrire") << true;
}

void FichierNonConformeTest::envoyer_demande() {
  QFETCH(QString, reponse);
  QFETCH(bool, ecrit);
  DossierDeJeu dossier;
  ReponseBoite boites(QStringList{JOUER_TEL_QUEL, reponse, QString()});
  Fenetre fenetre(dame_en_trop());
  QTRY_COMPARE(boites.vues, 1);
  fenetre.valider(36, 28);
  const Partie jouee = fenetre.echiquier.partie();
  fenetre.appuyer("Envoyer");
  QCOMPARE(boites.textes.value(1),
           QStringLiteral("Ce fichier ne correspond pas à ses coups : le fichier suivant garderait sa position telle "
                          "qu'elle est.\nL'écrire quand même ?"));
  const QString fichier = dossier.jeu(QStringLiteral("Blancs-Noirs_17.sch"));
  QCOMPARE(QFile::exists(fichier), ecrit);
  QCOMPARE(QDir(dossier.jeu(QString())).entryList({QStringLiteral("*.sch")}, QDir::Files).size(), ecrit ? 1 : 0);
  if (!ecrit) {
    // The move stays committed, to be sent after all or taken back.
    QVERIFY(fenetre.echiquier.partie() == jouee);
    QVERIFY(fenetre.visible("Envoyer"));
    QCOMPARE(fenetre.invite(), NON_CONFORME);
    return;
  }
  QVERIFY(!fenetre.visible("Envoyer"));
  QCOMPARE(fenetre.invite(), QStringLiteral("Fichier écrit : Blancs-Noirs_17.sch — à envoyer à Noirs"));
}

void FichierNonConformeTest::reprendre_depuis_les_coups_data() {
  QTest::addColumn<bool>("par_le_menu");
  QTest::newRow("bouton de la boîte") << false;
  QTest::newRow("menu Partie") << true;
}

// The position of the moves is italienne.sch's own; the names, the moves and the file stay.
void FichierNonConformeTest::reprendre_depuis_les_coups() {
  QFETCH(bool, par_le_menu);
  DossierDeJeu dossier;
  ReponseBoite boites(QStringList{par_le_menu ? JOUER_TEL_QUEL : REPRENDRE, QString()});
  Fenetre fenetre(dame_en_trop());
  QTRY_COMPARE(boites.vues, 1);
  if (par_le_menu) {
    QCOMPARE(fenetre.invite(), NON_CONFORME);
    entree_reprendre(fenetre.echiquier)->trigger();
  }
  QTRY_COMPARE(fenetre.invite(), QStringLiteral("À vous de jouer (Blancs)"));
  Partie attendue = lue(italienne());
  attendue.nomfic = dame_en_trop().toStdString();
  QVERIFY(fenetre.echiquier.partie() == attendue);
  QCOMPARE(fenetre.echiquier.scene().echiq(16).code(), Entier(0));  // no queen on a6
  QVERIFY(!entree_reprendre(fenetre.echiquier)->isEnabled());
  QCOMPARE(fenetre.echiquier.windowTitle(), QStringLiteral("Blancs – Noirs, 8…d5 — Pionvert3"));

  // Played and sent without a question: the file written is what its moves give.
  fenetre.valider(36, 28);
  fenetre.appuyer("Envoyer");
  QCOMPARE(boites.vues, 2);  // the saved file's message only
  const QString ecrit = dossier.jeu(QStringLiteral("Blancs-Noirs_17.sch"));
  QVERIFY(QFile::exists(ecrit));
  QCOMPARE(historique_du_fichier(lue(ecrit)).ecart, std::string());
}

// Moves that do not replay give no position to take: the box only tells, the entry stays off.
void FichierNonConformeTest::coups_qui_ne_se_rejouent_pas() {
  DossierDeJeu dossier;
  QByteArray octets = contenu(italienne());
  octets.replace("\r\n e2-e4 \r\n", "\r\n e2-e5 \r\n");
  const QString chemin = dossier.jeu(QStringLiteral("coup_faux.sch"));
  ecrire(chemin, octets);
  ReponseBoite boites;
  Fenetre fenetre(chemin);
  QTRY_COMPARE(boites.vues, 1);
  QCOMPARE(boites.boutons, 1);
  QVERIFY2(boites.texte.contains(QStringLiteral("ligne 15")), qPrintable(boites.texte));
  QCOMPARE(fenetre.invite(), NON_CONFORME);
  QVERIFY(!entree_reprendre(fenetre.echiquier)->isEnabled());
}

QTEST_MAIN(FichierNonConformeTest)
#include "fichier_non_conforme_test.moc"
