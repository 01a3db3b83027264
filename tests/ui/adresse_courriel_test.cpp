// SPDX-License-Identifier: GPL-3.0-or-later
// The opponent's address for the mail: asked in a small dialog the first time, kept in the settings
// under his name, refused unless it is one plain address, changed later; the body's table form
// chosen there; and the dates the table takes from the game's files.

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "faux_xdg_email.h"
#include "modales.h"
#include "parties_ecrites.h"
#include "ui/desktop/adresses.h"
#include "ui/desktop/courriel.h"
#include "ui/desktop/courriel_du_coup.h"
#include "ui/desktop/fichier_enregistre.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

const QString COURRIEL = QStringLiteral("Écrire le courriel…");
const QString OK = QStringLiteral("OK");
const QString ANNULER = QStringLiteral("<Annuler>");

// What the window hands over for a game with Bruno.
Courriel courriel_pour(const QString& adversaire = QStringLiteral("Bruno")) {
  return {adversaire, QStringLiteral("Pionvert3 : 2.Cf3 — Alice-Bruno_3.sch"),
          QStringLiteral("Bonjour %1,\n\nMon coup : 2.Cf3\n").arg(adversaire), [adversaire] {
            return QStringLiteral("Bonjour %1,\n\nCoup  Blancs  Noirs\n   1  e4      e5\n").arg(adversaire);
          }};
}

// While it lives, answers the address dialog as a player would: the n-th time with reponses[n]
// typed over what it shows (ANNULER: «Annuler»), the table box ticked when en_table.
class ReponseAdresse {
 public:
  explicit ReponseAdresse(QStringList reponses, bool en_table = false) : reponses_(std::move(reponses)) {
    QObject::connect(&minuterie_, &QTimer::timeout, [this, en_table] {
      auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialogue || dialogue->objectName() != QStringLiteral("AdresseCourriel")) return;
      auto* adresse = dialogue->findChild<QLineEdit*>(QStringLiteral("Adresse"));
      auto* table = dialogue->findChild<QCheckBox*>(QStringLiteral("CourrielEnTable"));
      if (!adresse || !table) return;
      for (const QLabel* etiquette : dialogue->findChildren<QLabel*>())
        brute = brute && etiquette->textFormat() == Qt::PlainText;
      montre << adresse->text();
      tables << table->isChecked();
      const QString reponse = reponses_.value(qMin(montre.size(), reponses_.size()) - 1);
      if (reponse == ANNULER) {
        dialogue->reject();
        return;
      }
      adresse->clear();
      QTest::keyClicks(adresse, reponse);
      if (table->isChecked() != en_table) cliquer_option(table);
      cliquer(dialogue->findChild<QPushButton*>(QStringLiteral("Enregistrer")));
    });
    minuterie_.start(5);
  }

  QStringList montre;  // the address the dialog showed, each time
  QList<bool> tables;  // whether its table box was ticked
  bool brute = true;   // its labels showed their text as typed

 private:
  QStringList reponses_;
  QTimer minuterie_;
};

}  // namespace

class AdresseCourrielTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void adresse_demandee_une_fois_data();
  void adresse_demandee_une_fois();
  void adresse_refusee_data();
  void adresse_refusee();
  void corps_en_table();
  void modifier_l_adresse();
  void dates_des_fichiers_de_la_partie();

 private:
  // Runs the box after the save with courriel, «Écrire le courriel…» then OK, and waits for
  // xdg-email's arguments.
  void ecrire(const QString& programmes, const Courriel& courriel);

  QTemporaryDir maison_;
  QTemporaryDir racine_;
  QString fichier_;
};

void AdresseCourrielTest::initTestCase() {
  maison_de_l_essai(maison_);
  fichier_ = racine_.filePath(QStringLiteral("Alice-Bruno_3.sch"));
  poser_fichier_de_partie(fichier_);
}

void AdresseCourrielTest::init() { seule_l_adresse_de_bruno(); }

void AdresseCourrielTest::ecrire(const QString& programmes, const Courriel& courriel) {
  QFile::remove(programmes + QStringLiteral("/arguments"));
  ReponseBoite boites({COURRIEL, OK});
  annoncer_fichier_enregistre(nullptr, fichier_, courriel);
  QTRY_VERIFY(!arguments_de(programmes).isEmpty());
  QTRY_VERIFY(attendu_par_qprocess(programmes));
}

void AdresseCourrielTest::adresse_demandee_une_fois_data() {
  QTest::addColumn<QString>("adversaire");
  QTest::addColumn<QString>("voisin");  // another name, which the settings could take for his
  QTest::newRow("nom simple") << QStringLiteral("Bob") << QStringLiteral("bob");
  QTest::newRow("barre, lue comme un groupe") << QStringLiteral("Dupont/Jean") << QStringLiteral("Dupont");
  QTest::newRow("barre inverse, lue comme une barre")
      << QStringLiteral("Dupont\\Jean") << QStringLiteral("Dupont/Jean");
  QTest::newRow("barre finale") << QStringLiteral("Bob/") << QStringLiteral("Bob");
  QTest::newRow("signes") << QStringLiteral("a = ?%;,") << QStringLiteral("a = ?%");
  QTest::newRow("accents") << QStringLiteral("Chloé") << QStringLiteral("Chloe");
  QTest::newRow("balises") << QStringLiteral("<b>Bob</b>") << QStringLiteral("Bob");
}

// The first mail to an opponent asks his address; the next ones take it from the settings, kept
// under his name alone.
void AdresseCourrielTest::adresse_demandee_une_fois() {
  QFETCH(QString, adversaire);
  QFETCH(QString, voisin);
  FauxXdgEmail programmes;
  ReponseAdresse reponses({QStringLiteral("  bob@exemple.fr ")});
  ecrire(programmes.path(), courriel_pour(adversaire));
  QCOMPARE(arguments_de(programmes.path()).last(), QStringLiteral("bob@exemple.fr"));
  QCOMPARE(reponses.montre, QStringList{QString()});
  QVERIFY(reponses.brute);
  ecrire(programmes.path(), courriel_pour(adversaire));
  const QStringList seconds = arguments_de(programmes.path());
  QCOMPARE(seconds.last(), QStringLiteral("bob@exemple.fr"));
  QCOMPARE(seconds.value(4), courriel_pour(adversaire).corps);
  QCOMPARE(reponses.montre.size(), 1);
  QCOMPARE(adresse_retenue(QStringLiteral("Bruno"))->adresse, QStringLiteral("bruno@exemple.fr"));
  QVERIFY(!adresse_retenue(voisin));
}

void AdresseCourrielTest::adresse_refusee_data() {
  QTest::addColumn<QString>("adresse");
  QTest::newRow("avec un nom") << QStringLiteral("Bob <bob@exemple.fr>");
  QTest::newRow("deux adresses") << QStringLiteral("bob@exemple.fr, eve@exemple.fr");
  QTest::newRow("lue comme une option") << QStringLiteral("-oBob@exemple.fr");
  QTest::newRow("champ ajouté") << QStringLiteral("bob@exemple.fr?cc=eve@exemple.fr");
  QTest::newRow("vide") << QString();
}

// Anything but one plain address is refused with a message, the dialog stays for another try, and
// cancelled, nothing is kept and no mail is started.
void AdresseCourrielTest::adresse_refusee() {
  QFETCH(QString, adresse);
  FauxXdgEmail programmes;
  {
    ReponseAdresse reponses({adresse, ANNULER});
    ReponseBoite boites({COURRIEL, OK});
    annoncer_fichier_enregistre(nullptr, fichier_, courriel_pour(QStringLiteral("Bob")));
    QCOMPARE(reponses.montre, (QStringList{QString(), adresse}));
    QCOMPARE(boites.textes.value(1),
             QStringLiteral("« %1 » n'est pas une adresse de courriel simple.\n"
                            "Donnez une seule adresse, sans nom ni virgule, comme alice@exemple.fr.")
                 .arg(adresse.trimmed()));
    QCOMPARE(boites.vues, 3);  // the box, the refusal, the box again
  }
  QVERIFY(!adresse_retenue(QStringLiteral("Bob")));
  // The next mail, to someone else, is the first one started.
  ecrire(programmes.path(), courriel_pour());
  QCOMPARE(arguments_de(programmes.path()).last(), QStringLiteral("bruno@exemple.fr"));
  QCOMPARE(octets_du_fichier(programmes.path() + QStringLiteral("/appels")), QByteArray("\n"));
}

// Chosen in the dialog, the table form is kept for that opponent and sent from then on.
void AdresseCourrielTest::corps_en_table() {
  FauxXdgEmail programmes;
  const Courriel courriel = courriel_pour(QStringLiteral("Bob"));
  ReponseAdresse reponses({QStringLiteral("bob@exemple.fr")}, true);
  for (int fois = 0; fois < 2; ++fois) {
    ecrire(programmes.path(), courriel);
    QCOMPARE(arguments_de(programmes.path()).value(4), courriel.corps_table());
  }
  QCOMPARE(reponses.montre.size(), 1);
  ecrire(programmes.path(), courriel_pour());
  QCOMPARE(arguments_de(programmes.path()).value(4), courriel_pour().corps);
}

// «Mes parties» changes a kept address: the dialog shows it, a new one replaces it, «Annuler»
// keeps it.
void AdresseCourrielTest::modifier_l_adresse() {
  const QString bruno = QStringLiteral("Bruno");
  {
    ReponseAdresse reponses({QStringLiteral("bruno@ailleurs.fr")}, true);
    QVERIFY(modifier_adresse(nullptr, bruno));
    QCOMPARE(reponses.montre, QStringList{QStringLiteral("bruno@exemple.fr")});
    QCOMPARE(reponses.tables, QList<bool>{false});
  }
  QCOMPARE(adresse_retenue(bruno)->adresse, QStringLiteral("bruno@ailleurs.fr"));
  QVERIFY(adresse_retenue(bruno)->en_table);
  {
    ReponseAdresse reponses({ANNULER});
    QVERIFY(!modifier_adresse(nullptr, bruno));
    QCOMPARE(reponses.montre, QStringList{QStringLiteral("bruno@ailleurs.fr")});
    QCOMPARE(reponses.tables, QList<bool>{true});
  }
  QCOMPARE(adresse_retenue(bruno)->adresse, QStringLiteral("bruno@ailleurs.fr"));
}

// The table's dates: each half-move's file, the player's in the game folder, the opponent's
// received; the earliest of two files of one count; none for a count whose file is gone.
void AdresseCourrielTest::dates_des_fichiers_de_la_partie() {
  const QString jeu = racine_.filePath(QStringLiteral("jeu"));
  const QString recus = racine_.filePath(QStringLiteral("recus"));
  const QStringList coups{QStringLiteral("e4"), QStringLiteral("e5"), QStringLiteral("Nf3"), QStringLiteral("Nc6"),
                          QStringLiteral("Bb5")};
  constexpr int JOUR = 24 * 60;  // the files are dated from 01/12/2026 at noon
  QVERIFY(!ecrire_partie(jeu, "Alice", "Bruno", coups.mid(0, 1), 0).isEmpty());
  QVERIFY(!ecrire_partie(recus, "Alice", "Bruno", coups.mid(0, 2), 3 * JOUR).isEmpty());
  QVERIFY(!ecrire_partie(jeu, "Alice", "Bruno", coups.mid(0, 2), 5 * JOUR).isEmpty());  // a copy, later
  const QString envoye = ecrire_partie(jeu, "Alice", "Bruno", coups, 9 * JOUR);
  QVERIFY(!envoye.isEmpty());
  QVERIFY(!ecrire_partie(jeu, "Alice", "Chloé", coups.mid(0, 3), JOUR).isEmpty());  // another game
  const Inventaire inventaire = inventaire_parties(jeu.toStdU16String(), {recus.toStdU16String()});
  using namespace std::chrono;
  const std::vector<std::optional<year_month_day>> attendu{year{2026} / 12 / 1, year{2026} / 12 / 4, std::nullopt,
                                                           std::nullopt, year{2026} / 12 / 10};
  QVERIFY(dates_des_fichiers(inventaire, envoye, 5) == attendu);
  QVERIFY(dates_des_fichiers(inventaire, racine_.filePath(QStringLiteral("ailleurs.sch")), 2) ==
          (std::vector<std::optional<year_month_day>>(2)));
  QDir(jeu).removeRecursively();
  QDir(recus).removeRecursively();
}

QTEST_MAIN(AdresseCourrielTest)
#include "adresse_courriel_test.moc"
