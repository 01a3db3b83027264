// The box after the save: «Ouvrir le dossier» hands the folder to the desktop, «Écrire le
// courriel…» starts xdg-email with a copy of the file under a plain name attached, and a folder or a
// mail that cannot be opened is said, the folder then offered to attach the file by hand.

#include "ui/desktop/fichier_enregistre.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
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
#include "ui/desktop/courriel.h"

using namespace pionvert;
using essai::ReponseBoite;

namespace {

const QString DOSSIER = QStringLiteral("Ouvrir le dossier");
const QString COURRIEL = QStringLiteral("Écrire le courriel…");
const QString OK = QStringLiteral("OK");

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

// A stand-in xdg-email in dossier: it writes its process id into "pid" and its arguments, one a
// line, into "arguments" beside it, and ends with code. The locale is not UTF-8, as on a system
// where xdg-email cut an accented path.
void faux_xdg_email(const QString& dossier, int code) {
  QFile script(dossier + QStringLiteral("/xdg-email"));
  QVERIFY(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\necho $$ > '%1/pid'\nprintf '%s\\n' \"$@\" > '%1/arguments'\nexit %2\n")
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

// Whether the stand-in has ended and been reaped: QProcess reaps it and reports its end in one step.
bool attendu_par_qprocess(const QString& dossier) {
  const QStringList pid = lignes(dossier + QStringLiteral("/pid"));
  return !pid.isEmpty() && ::kill(static_cast<pid_t>(pid.first().toInt()), 0) != 0 && errno == ESRCH;
}

}  // namespace

class FichierEnregistreTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init();
  void ouvrir_le_dossier();
  void dossier_que_rien_n_ouvre();
  void ecrire_le_courriel_data();
  void ecrire_le_courriel();
  void anciennes_copies_effacees();
  void courriel_impossible_data();
  void courriel_impossible();

 private:
  QTemporaryDir racine_;
  QString fichier_;
};

void FichierEnregistreTest::init() {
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
    annoncer_fichier_enregistre(nullptr, fichier_);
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
  annoncer_fichier_enregistre(nullptr, fichier_);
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

// xdg-email gets --utf8 first and a copy every mail client takes whole, in a folder of its own; the
// game's own file stays as it was.
void FichierEnregistreTest::ecrire_le_courriel() {
  QFETCH(QString, nom);
  QFETCH(QString, joint);
  const QString fichier = racine_.filePath(QStringLiteral("Mes parties/") + nom);
  if (fichier != fichier_) {
    QFile::remove(fichier);
    QVERIFY(QFile::copy(fichier_, fichier));
  }
  QTemporaryDir programmes;
  faux_xdg_email(programmes.path(), 0);
  Chemins chemins(programmes.path().toUtf8() + ':' + qgetenv("PATH"));
  const QByteArray langue = qgetenv("LC_ALL");
  qputenv("LC_ALL", "C");
  ReponseBoite boites({COURRIEL, OK});
  annoncer_fichier_enregistre(nullptr, fichier);
  QTRY_COMPARE(lignes(programmes.filePath(QStringLiteral("arguments"))).size(), 5);
  qputenv("LC_ALL", langue);
  const QStringList arguments = lignes(programmes.filePath(QStringLiteral("arguments")));
  QCOMPARE(arguments.mid(0, 4), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                                             QStringLiteral("Pionvert3 : ") + joint, QStringLiteral("--attach")}));
  const QFileInfo copie(arguments[4]);
  QCOMPARE(copie.fileName(), joint);
  QVERIFY(copie.isAbsolute());
  QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z0-9._/-]+$")).match(arguments[4]).hasMatch(),
           qPrintable(arguments[4]));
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
  annoncer_fichier_enregistre(nullptr, fichier_);
  const QString message = QStringLiteral(
                              "Le courriel n'a pas pu être préparé : %1.\n\nJoignez vous-même le fichier\n%2\n"
                              "à un courriel pour votre adversaire ; son dossier va s'ouvrir.")
                              .arg(raison, fichier_);
  QTRY_VERIFY(boites.textes.contains(message));
  QTRY_COMPARE(bureau.ouverts, QList<QUrl>{QUrl::fromLocalFile(racine_.filePath(QStringLiteral("Mes parties")))});
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  QCOMPARE(boites.textes.size(), 3);
}

QTEST_MAIN(FichierEnregistreTest)
#include "fichier_enregistre_test.moc"
