// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/dossier_de_jeu.h"

#include <QDir>
#include <QFile>

#include "gamefile/dossier.h"
#include "ui/texte_chemin.h"

namespace pionvert {

QString preparer_dossier_de_jeu() {
  const QString dossier = texte_de(dossier_par_defaut());
  if (!QDir().mkpath(dossier)) return {};
  const QString modele = QDir(dossier).filePath(QStringLiteral("start.sch"));
  if (!QFileInfo::exists(modele) && QFile::copy(QStringLiteral(":/assets/start.sch"), modele)) {
    // A copy from the resources is read-only, like them.
    QFile::setPermissions(modele, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  return dossier;
}

}  // namespace pionvert
