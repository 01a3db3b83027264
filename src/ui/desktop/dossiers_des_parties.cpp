// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/dossiers_des_parties.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "gamefile/dossier.h"
#include "ui/texte_chemin.h"

namespace pionvert {

namespace {

std::filesystem::path chemin(const QString& texte) { return std::filesystem::path(texte.toStdU16String()); }

// The same folder under another spelling (a trailing slash, a link) is one folder.
QString identite(const QString& dossier) {
  const QString canonique = QFileInfo(dossier).canonicalFilePath();
  return canonique.isEmpty() ? QDir::cleanPath(QDir(dossier).absolutePath()) : canonique;
}

}  // namespace

QStringList DossiersDesParties::noms() const {
  QStringList noms{QDir::toNativeSeparators(texte_de(jeu))};
  for (const auto& autre : autres) noms << QDir::toNativeSeparators(texte_de(autre));
  return noms;
}

DossiersDesParties dossiers_des_parties(const QString& fichier_ouvert) {
  return dossiers_des_parties_et(fichier_ouvert.isEmpty() ? QString() : QFileInfo(fichier_ouvert).absolutePath());
}

DossiersDesParties dossiers_des_parties_et(const QString& dossier) {
  DossiersDesParties dossiers{dossier_par_defaut(), {}};
  QStringList vus{identite(texte_de(dossiers.jeu))};
  const auto ajouter = [&](const QString& dossier) {
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir() || vus.contains(identite(dossier))) return;
    vus << identite(dossier);
    dossiers.autres.push_back(chemin(dossier));
  };
  ajouter(texte_de(dossier_des_importees(dossiers.jeu)));
  ajouter(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
  ajouter(dossier);
  return dossiers;
}

}  // namespace pionvert
