// The box after the save: «Ouvrir le dossier» hands the folder to the desktop, «Écrire le
// courriel…» starts xdg-email with the file attached, and a mail that cannot be started is said.

#include "ui/fichier_enregistre.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cerrno>
#include <csignal>

#include "modales.h"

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

// A stand-in xdg-email in dossier: it writes its process id into "pid" and its arguments, one a
// line, into "arguments" beside it, and ends with code.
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
  void init();
  void ouvrir_le_dossier();
  void ecrire_le_courriel();
  void courriel_impossible_data();
  void courriel_impossible();

 private:
  QTemporaryDir racine_;
  QString fichier_;
};

void FichierEnregistreTest::init() {
  fichier_ = racine_.filePath(QStringLiteral("Mes parties/Alice-Bruno_3.sch"));
  QVERIFY(QDir(racine_.path()).mkpath(QStringLiteral("Mes parties")));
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

void FichierEnregistreTest::ecrire_le_courriel() {
  QTemporaryDir programmes;
  faux_xdg_email(programmes.path(), 0);
  Chemins chemins(programmes.path().toUtf8() + ':' + qgetenv("PATH"));
  ReponseBoite boites({COURRIEL, OK});
  annoncer_fichier_enregistre(nullptr, fichier_);
  QTRY_COMPARE(lignes(programmes.filePath(QStringLiteral("arguments"))),
               (QStringList{QStringLiteral("--attach"), fichier_, QStringLiteral("--subject"),
                            QStringLiteral("Pionvert3 : Alice-Bruno_3.sch")}));
  // A command that succeeds is followed by no message.
  QTRY_VERIFY(attendu_par_qprocess(programmes.path()));
  QCOMPARE(boites.vues, 2);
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
  ReponseBoite boites({COURRIEL, OK});
  annoncer_fichier_enregistre(nullptr, fichier_);
  const QString message =
      QStringLiteral(
          "Aucun programme de courriel n'a pu être lancé : %1.\n\nJoignez vous-même le fichier\n%2\n"
          "à un courriel pour votre adversaire.")
          .arg(raison, fichier_);
  QTRY_VERIFY(boites.textes.contains(message));
  QCOMPARE(boites.textes.size(), 3);
}

QTEST_MAIN(FichierEnregistreTest)
#include "fichier_enregistre_test.moc"
