// The box after the save: «Ouvrir le dossier» hands the folder to the desktop, «Écrire le
// courriel…» starts xdg-email with the opponent's address (asked once and kept), the prepared
// subject and body and a copy of the file under a plain name attached, and a folder or a mail that
// cannot be opened is said, the folder then offered to attach the file by hand.

#include "ui/desktop/fichier_enregistre.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>

#include "modales.h"
#include "parties_ecrites.h"
#include "ui/desktop/adresses.h"
#include "ui/desktop/courriel.h"
#include "ui/desktop/courriel_du_coup.h"
#include "ui/desktop/reglages.h"

using namespace pionvert;
using essai::ReponseBoite;

namespace {

const QString DOSSIER = QStringLiteral("Ouvrir le dossier");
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

// Stands for the desktop's file manager.
class Bureau : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> ouverts;

 public slots:
  void ouvrir(const QUrl& adresse) { ouverts << adresse; }
};

// PATH as the test sets it, put back afterwards.
class Chemins {
 public:
  explicit Chemins(const QByteArray& chemins) : ancien_(qgetenv("PATH")) { qputenv("PATH", chemins); }
  ~Chemins() { qputenv("PATH", ancien_); }

 private:
  QByteArray ancien_;
};

QByteArray contenu(const QString& chemin) {
  QFile fichier(chemin);
  return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// A stand-in xdg-email in dossier: it writes its process id into "pid", its arguments, each ended
// by a NUL (the body holds line ends), into "arguments" beside it, adds a line to "appels", and
// ends with code. The locale is not UTF-8, as on a system
// where xdg-email cut an accented path.
void faux_xdg_email(const QString& dossier, int code) {
  QFile script(dossier + QStringLiteral("/xdg-email"));
  QVERIFY(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\necho $$ > '%1/pid'\nprintf '%s\\0' \"$@\" > '%1/arguments'\n"
                              "echo >> '%1/appels'\nexit %2\n")
                   .arg(dossier)
                   .arg(code)
                   .toUtf8());
  script.close();
  QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QStringList lignes(const QString& chemin) {
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(fichier.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The stand-in's arguments, once it has written them all.
QStringList arguments_de(const QString& dossier) {
  QStringList arguments = QString::fromUtf8(contenu(dossier + QStringLiteral("/arguments"))).split(QChar(0));
  if (arguments.size() < 2) return {};
  arguments.removeLast();  // after the last NUL
  return arguments;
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
      if (table->isChecked() != en_table) essai::cliquer_option(table);
      essai::cliquer(dialogue->findChild<QPushButton*>(QStringLiteral("Enregistrer")));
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

// Whether the stand-in has ended and been reaped: QProcess reaps it and reports its end in one step.
bool attendu_par_qprocess(const QString& dossier) {
  const QStringList pid = lignes(dossier + QStringLiteral("/pid"));
  return !pid.isEmpty() && ::kill(static_cast<pid_t>(pid.first().toInt()), 0) != 0 && errno == ESRCH;
}

}  // namespace

class FichierEnregistreTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void ouvrir_le_dossier();
  void dossier_que_rien_n_ouvre();
  void ecrire_le_courriel_data();
  void ecrire_le_courriel();
  void anciennes_copies_effacees();
  void courriel_impossible_data();
  void courriel_impossible();
  void adresse_demandee_une_fois_data();
  void adresse_demandee_une_fois();
  void adresse_refusee_data();
  void adresse_refusee();
  void corps_en_table();
  void modifier_l_adresse();
  void dates_des_fichiers_de_la_partie();

 private:
  // Runs the box with courriel, «Écrire le courriel…» then OK, and waits for xdg-email's arguments.
  void ecrire(const QString& programmes, const Courriel& courriel);

  QTemporaryDir maison_;
  QTemporaryDir racine_;
  QString fichier_;
};

void FichierEnregistreTest::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  // The settings, where addresses are kept, in a home of the test's own.
  qputenv("HOME", maison_.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", maison_.filePath(QStringLiteral("config")).toUtf8());
}

void FichierEnregistreTest::ecrire(const QString& programmes, const Courriel& courriel) {
  QFile::remove(programmes + QStringLiteral("/arguments"));
  ReponseBoite boites({COURRIEL, OK});
  annoncer_fichier_enregistre(nullptr, fichier_, courriel);
  QTRY_VERIFY(!arguments_de(programmes).isEmpty());
  QTRY_VERIFY(attendu_par_qprocess(programmes));
}

void FichierEnregistreTest::init() {
  QSettings reglages = reglages_du_programme();
  reglages.clear();
  reglages.setValue(QStringLiteral("adresses/Bruno"), QStringLiteral("bruno@exemple.fr"));
  fichier_ = racine_.filePath(QStringLiteral("Mes parties/Alice-Bruno_3.sch"));
  QVERIFY(QDir(racine_.path()).mkpath(QStringLiteral("Mes parties")));
  QFile partie(fichier_);
  QVERIFY(partie.open(QIODevice::WriteOnly));
  partie.write("la partie\r\n");
}

void FichierEnregistreTest::ouvrir_le_dossier() {
  Bureau bureau;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &bureau, "ouvrir");
  {
    ReponseBoite boites({DOSSIER, OK});
    annoncer_fichier_enregistre(nullptr, fichier_, courriel_pour());
    QCOMPARE(boites.vues, 2);  // the box comes back after the folder is shown
    QCOMPARE(boites.boutons, 3);
    QCOMPARE(boites.texte,
             QStringLiteral("La partie est enregistrée dans le fichier\n%1\n\nEnvoyez ce fichier à votre adversaire.")
                 .arg(fichier_));
  }
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  QCOMPARE(bureau.ouverts, QList<QUrl>{QUrl::fromLocalFile(racine_.filePath(QStringLiteral("Mes parties")))});
}

// The desktop offers nothing to open a folder with (no handler, no file manager offscreen).
void FichierEnregistreTest::dossier_que_rien_n_ouvre() {
  ReponseBoite boites({DOSSIER, OK});
  annoncer_fichier_enregistre(nullptr, fichier_, courriel_pour());
  QCOMPARE(boites.vues, 3);
  QCOMPARE(boites.textes.value(1), QStringLiteral("Aucun gestionnaire de fichiers n'a pu ouvrir le dossier\n%1\n"
                                                  "Ouvrez-le vous-même pour joindre le fichier à un courriel.")
                                       .arg(racine_.filePath(QStringLiteral("Mes parties"))));
}

void FichierEnregistreTest::ecrire_le_courriel_data() {
  QTest::addColumn<QString>("nom");
  QTest::addColumn<QString>("joint");  // the name of the copy the mail client gets
  QTest::newRow("nom simple") << QStringLiteral("Alice-Bruno_3.sch") << QStringLiteral("Alice-Bruno_3.sch");
  QTest::newRow("virgule") << QStringLiteral("Dupont, Jean-Bob_3.sch") << QStringLiteral("Dupont__Jean-Bob_3.sch");
  QTest::newRow("apostrophe") << QStringLiteral("O'Neil-Bob_3.sch") << QStringLiteral("O_Neil-Bob_3.sch");
  QTest::newRow("signe égal") << QStringLiteral("a=b-Bob_3.sch") << QStringLiteral("a_b-Bob_3.sch");
  QTest::newRow("accents") << QStringLiteral("Jérôme-Chloé_3.sch") << QStringLiteral("Jerome-Chloe_3.sch");
  QTest::newRow("tiret en tête") << QStringLiteral("-x-Bob_3.sch") << QStringLiteral("_-x-Bob_3.sch");
}

// xdg-email gets --utf8 first, the prepared subject, which names the attachment, and body, a copy
// every mail client takes whole, in a folder of its own, and the kept address last; the game's own
// file stays as it was.
void FichierEnregistreTest::ecrire_le_courriel() {
  QFETCH(QString, nom);
  QFETCH(QString, joint);
  const QString fichier = racine_.filePath(QStringLiteral("Mes parties/") + nom);
  if (fichier != fichier_) {
    QFile::remove(fichier);
    QVERIFY(QFile::copy(fichier_, fichier));
  }
  Historique nouvelle;  // a new game taken with black: Bruno has White and the first move
  nouvelle.noms[BLANC] = "Bruno";
  nouvelle.noms[NOIR] = "Alice";
  ElementsCourriel elements;
  elements.date = std::chrono::year{2027} / 3 / 12;
  const Courriel courriel = preparer_courriel(nouvelle, fichier, elements);
  QCOMPARE(courriel.adversaire, QStringLiteral("Bruno"));
  QTemporaryDir programmes;
  faux_xdg_email(programmes.path(), 0);
  Chemins chemins(programmes.path().toUtf8() + ':' + qgetenv("PATH"));
  const QByteArray langue = qgetenv("LC_ALL");
  qputenv("LC_ALL", "C");
  ReponseBoite boites({COURRIEL, OK});
  annoncer_fichier_enregistre(nullptr, fichier, courriel);
  QTRY_COMPARE(arguments_de(programmes.path()).size(), 8);
  qputenv("LC_ALL", langue);
  const QStringList arguments = arguments_de(programmes.path());
  QCOMPARE(arguments.mid(0, 6),
           (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Pionvert3 : ") + joint,
                        QStringLiteral("--body"), courriel.corps, QStringLiteral("--attach")}));
  QCOMPARE(arguments[7], QStringLiteral("bruno@exemple.fr"));
  const QFileInfo copie(arguments[6]);
  QCOMPARE(copie.fileName(), joint);
  QVERIFY(copie.isAbsolute());
  QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z0-9._/-]+$")).match(arguments[6]).hasMatch(),
           qPrintable(arguments[6]));
  const QFileDevice::Permissions autres =
      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  QCOMPARE(QFile(copie.absolutePath()).permissions() & autres, QFileDevice::Permissions());
  QCOMPARE(contenu(copie.absoluteFilePath()), contenu(fichier_));
  QCOMPARE(contenu(fichier), QByteArray("la partie\r\n"));
  // A command that succeeds is followed by no message.
  QTRY_VERIFY(attendu_par_qprocess(programmes.path()));
  QCOMPARE(boites.vues, 2);
}

// At the start, the copies of mails over a day old go; a newer one may still be in a mail.
void FichierEnregistreTest::anciennes_copies_effacees() {
  const QString cache =
      QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/pionvert3/courriel");
  const QString ancienne = cache + QStringLiteral("/ancienne");
  const QString recente = cache + QStringLiteral("/recente");
  for (const QString& dossier : {ancienne, recente}) {
    QVERIFY(QDir().mkpath(dossier));
    QFile copie(dossier + QStringLiteral("/Alice-Bob_3.sch"));
    QVERIFY(copie.open(QIODevice::WriteOnly));
  }
  std::filesystem::last_write_time(ancienne.toStdString(),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(25));
  effacer_anciennes_pieces_jointes();
  QVERIFY(!QFileInfo::exists(ancienne));
  QVERIFY(QFileInfo::exists(recente + QStringLiteral("/Alice-Bob_3.sch")));
  QDir(recente).removeRecursively();
}

void FichierEnregistreTest::courriel_impossible_data() {
  QTest::addColumn<int>("code");  // the stand-in's exit code; -1: no xdg-email on PATH
  QTest::addColumn<QString>("raison");
  QTest::newRow("xdg-email absent") << -1 << QStringLiteral("la commande xdg-email (paquet xdg-utils) est introuvable");
  QTest::newRow("aucun programme de courriel") << 3 << QStringLiteral("aucun programme de courriel n'est configuré");
  QTest::newRow("échec du programme") << 4 << QStringLiteral("xdg-email a échoué (code 4)");
}

void FichierEnregistreTest::courriel_impossible() {
  QFETCH(int, code);
  QFETCH(QString, raison);
  QTemporaryDir programmes;
  if (code >= 0) faux_xdg_email(programmes.path(), code);
  Chemins chemins(code >= 0 ? programmes.path().toUtf8() + ':' + qgetenv("PATH") : programmes.path().toUtf8());
  Bureau bureau;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &bureau, "ouvrir");
  ReponseBoite boites({COURRIEL, OK});
  annoncer_fichier_enregistre(nullptr, fichier_, courriel_pour());
  const QString message = QStringLiteral(
                              "Le courriel n'a pas pu être préparé : %1.\n\nJoignez vous-même le fichier\n%2\n"
                              "à un courriel pour votre adversaire ; son dossier va s'ouvrir.")
                              .arg(raison, fichier_);
  QTRY_VERIFY(boites.textes.contains(message));
  QTRY_COMPARE(bureau.ouverts, QList<QUrl>{QUrl::fromLocalFile(racine_.filePath(QStringLiteral("Mes parties")))});
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  QCOMPARE(boites.textes.size(), 3);
}

void FichierEnregistreTest::adresse_demandee_une_fois_data() {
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
void FichierEnregistreTest::adresse_demandee_une_fois() {
  QFETCH(QString, adversaire);
  QFETCH(QString, voisin);
  QTemporaryDir programmes;
  faux_xdg_email(programmes.path(), 0);
  Chemins chemins(programmes.path().toUtf8() + ':' + qgetenv("PATH"));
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

void FichierEnregistreTest::adresse_refusee_data() {
  QTest::addColumn<QString>("adresse");
  QTest::newRow("avec un nom") << QStringLiteral("Bob <bob@exemple.fr>");
  QTest::newRow("deux adresses") << QStringLiteral("bob@exemple.fr, eve@exemple.fr");
  QTest::newRow("lue comme une option") << QStringLiteral("-oBob@exemple.fr");
  QTest::newRow("champ ajouté") << QStringLiteral("bob@exemple.fr?cc=eve@exemple.fr");
  QTest::newRow("vide") << QString();
}

// Anything but one plain address is refused with a message, the dialog stays for another try, and
// cancelled, nothing is kept and no mail is started.
void FichierEnregistreTest::adresse_refusee() {
  QFETCH(QString, adresse);
  QTemporaryDir programmes;
  faux_xdg_email(programmes.path(), 0);
  Chemins chemins(programmes.path().toUtf8() + ':' + qgetenv("PATH"));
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
  QCOMPARE(contenu(programmes.filePath(QStringLiteral("appels"))), QByteArray("\n"));
}

// Chosen in the dialog, the table form is kept for that opponent and sent from then on.
void FichierEnregistreTest::corps_en_table() {
  QTemporaryDir programmes;
  faux_xdg_email(programmes.path(), 0);
  Chemins chemins(programmes.path().toUtf8() + ':' + qgetenv("PATH"));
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
void FichierEnregistreTest::modifier_l_adresse() {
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
void FichierEnregistreTest::dates_des_fichiers_de_la_partie() {
  const QString jeu = racine_.filePath(QStringLiteral("jeu"));
  const QString recus = racine_.filePath(QStringLiteral("recus"));
  const QStringList coups{QStringLiteral("e4"), QStringLiteral("e5"), QStringLiteral("Nf3"), QStringLiteral("Nc6"),
                          QStringLiteral("Bb5")};
  constexpr int JOUR = 24 * 60;  // the files are dated from 01/12/2026 at noon
  QVERIFY(!essai::ecrire_partie(jeu, "Alice", "Bruno", coups.mid(0, 1), 0).isEmpty());
  QVERIFY(!essai::ecrire_partie(recus, "Alice", "Bruno", coups.mid(0, 2), 3 * JOUR).isEmpty());
  QVERIFY(!essai::ecrire_partie(jeu, "Alice", "Bruno", coups.mid(0, 2), 5 * JOUR).isEmpty());  // a copy, later
  const QString envoye = essai::ecrire_partie(jeu, "Alice", "Bruno", coups, 9 * JOUR);
  QVERIFY(!envoye.isEmpty());
  QVERIFY(!essai::ecrire_partie(jeu, "Alice", "Chloé", coups.mid(0, 3), JOUR).isEmpty());  // another game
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

QTEST_MAIN(FichierEnregistreTest)
#include "fichier_enregistre_test.moc"
