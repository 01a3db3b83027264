// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helper: game files written as the players' programs would write them, played in memory from
// the initial position through the commit, only the last file written.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

#include "gamefile/ecriture.h"
#include "history/position_initiale.h"
#include "rules/commit.h"
#include "rules/lecture_san.h"
#include "rules/trait.h"

namespace pionvert::essai {

// The file the last mover sends after coups (SAN, English letters), in dossier (made when
// missing), dated minutes after a fixed moment; its path, empty when a move was refused.
inline QString ecrire_partie(const QString& dossier, const char* blancs, const char* noirs, const QStringList& coups,
                             int minutes = 0) {
  Partie partie = position_initiale();
  partie.noms[BLANC] = blancs;
  partie.noms[NOIR] = noirs;
  for (const QString& texte : coups) {
    const LectureSan lecture = lire_san(partie, texte.toStdString(), {Langue::anglais});
    if (!lecture.coup) return {};
    if (valider_coup(partie, *lecture.coup).refus) return {};
    passer_trait(partie);
  }
  QDir().mkpath(dossier);
  const ResultatEnvoi envoi = enregistrer(partie, std::filesystem::path(dossier.toStdU16String()));
  if (!envoi.ok) return {};
  const QString chemin = QString::fromStdU16String(envoi.chemin.u16string());
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadWrite) ||
      !fichier.setFileTime(QDateTime(QDate(2026, 12, 1), QTime(12, 0)).addSecs(60 * minutes),
                           QFileDevice::FileModificationTime))
    return {};
  return chemin;
}

}  // namespace pionvert::essai
