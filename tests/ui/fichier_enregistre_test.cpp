// SPDX-License-Identifier: GPL-3.0-or-later
// The box after the save: «Ouvrir le dossier» hands the folder to the desktop, «Écrire le
// courriel…» starts xdg-email with the prepared subject and body, a copy of the file under a plain
// name attached and the opponent's kept address (adresse_courriel_test.cpp: how it is asked), and
// a folder or a mail that cannot be opened is said, the folder then offered to attach the file by hand.

#include "ui/desktop/fichier_enregistre.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <chrono>
#include <filesystem>

#include "faux_xdg_email.h"
#include "modales.h"
#include "ui/desktop/courriel.h"
#include "ui/desktop/courriel_du_coup.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

const QString DOSSIER = QStringLiteral("Ouvrir le dossier");
const QString COURRIEL = QStringLiteral("Écrire le courriel…");
const QString OK = QStringLiteral("OK");

// What the window hands over for a game with Bruno.
Courriel courriel_pour() {
  return {QStringLiteral("Bruno"),
          QStringLiteral("Pionvert3 : 2.Cf3 — Alice-Bruno_3.sch"),
          QStringLiteral("Bonjour Bruno,\n\nMon coup : 2.Cf3\n"),
          {}};
}

// Stands for the desktop's file manager.
class Bureau : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> ouverts;

 public slots:
  void ouvrir(const QUrl& adresse) { ouverts << adresse; }
};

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

 private:
  QTemporaryDir maison_;
  QTemporaryDir racine_;
  QString fichier_;
};

void FichierEnregistreTest::initTestCase() { maison_de_l_essai(maison_); }

void FichierEnregistreTest::init() {
  seule_l_adresse_de_bruno();
  fichier_ = racine_.filePath(QStringLiteral("Mes parties/Alice-Bruno_3.sch"));
  QVERIFY(QDir(racine_.path()).mkpath(QStringLiteral("Mes parties")));
  poser_fichier_de_partie(fichier_);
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
  FauxXdgEmail programmes;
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
  QCOMPARE(octets_du_fichier(copie.absoluteFilePath()), octets_du_fichier(fichier_));
  QCOMPARE(octets_du_fichier(fichier), QByteArray("la partie\r\n"));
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

QTEST_MAIN(FichierEnregistreTest)
#include "fichier_enregistre_test.moc"
