// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the window's mail tests: a stand-in for xdg-email on PATH, which records how it was called,
// and the settings and game file the box after the save works on.

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>

#include "ui/desktop/reglages.h"

namespace pionvert::essai {

// PATH as the test sets it, put back afterwards.
class Chemins {
 public:
  explicit Chemins(const QByteArray& chemins) : ancien_(qgetenv("PATH")) { qputenv("PATH", chemins); }
  ~Chemins() { qputenv("PATH", ancien_); }

 private:
  QByteArray ancien_;
};

// The bytes of the file at chemin; none when it cannot be read.
inline QByteArray octets_du_fichier(const QString& chemin) {
  QFile fichier(chemin);
  return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// A stand-in xdg-email in dossier: it writes its process id into "pid", its arguments, each ended
// by a NUL (the body holds line ends), into "arguments" beside it, adds a line to "appels", and
// ends with code.
inline void faux_xdg_email(const QString& dossier, int code) {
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

// While it lives, the stand-in, ending with code, in a folder of its own put first on PATH.
class FauxXdgEmail {
 public:
  explicit FauxXdgEmail(int code = 0) : chemins_(dossier_.path().toUtf8() + ':' + qgetenv("PATH")) {
    faux_xdg_email(dossier_.path(), code);
  }
  // Its folder, where it writes what it was given.
  QString path() const { return dossier_.path(); }

 private:
  QTemporaryDir dossier_;
  Chemins chemins_;
};

// The lines of the file at chemin, empty ones left out.
inline QStringList lignes(const QString& chemin) {
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(fichier.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The stand-in's arguments, once it has written them all.
inline QStringList arguments_de(const QString& dossier) {
  QStringList arguments = QString::fromUtf8(octets_du_fichier(dossier + QStringLiteral("/arguments"))).split(QChar(0));
  if (arguments.size() < 2) return {};
  arguments.removeLast();  // after the last NUL
  return arguments;
}

// Whether the stand-in has ended and been reaped: QProcess reaps it and reports its end in one step.
inline bool attendu_par_qprocess(const QString& dossier) {
  const QStringList pid = lignes(dossier + QStringLiteral("/pid"));
  return !pid.isEmpty() && ::kill(static_cast<pid_t>(pid.first().toInt()), 0) != 0 && errno == ESRCH;
}

// The settings, where addresses are kept, in maison, a home of the test's own.
inline void maison_de_l_essai(const QTemporaryDir& maison) {
  QStandardPaths::setTestModeEnabled(true);
  qputenv("HOME", maison.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", maison.filePath(QStringLiteral("config")).toUtf8());
}

// Bruno's address is known; nobody else's.
inline void seule_l_adresse_de_bruno() {
  QSettings reglages = reglages_du_programme();
  reglages.clear();
  reglages.setValue(QStringLiteral("adresses/Bruno"), QStringLiteral("bruno@exemple.fr"));
}

// The game file the box speaks of: one line is enough, it is only copied.
inline void poser_fichier_de_partie(const QString& chemin) {
  QFile partie(chemin);
  QVERIFY(partie.open(QIODevice::WriteOnly));
  partie.write("la partie\r\n");
}

}  // namespace pionvert::essai
