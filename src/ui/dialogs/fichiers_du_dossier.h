// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the chooser's file list shows of a folder: the files of the game-file pattern in natural
// order, and which of them to preselect.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pionvert {

// Natural order: runs of digits compare as numbers (…_2, _3, …, _10, _11), the rest without
// regard to case; true when a comes before b.
bool avant_dans_l_ordre_naturel(const QString& a, const QString& b);

struct FichiersDuDossier {
  QStringList noms;  // *.sch, *.mim and *.txt, whatever their case, in natural order
  // The newest file the player has to answer (the newest of a game waiting for him, as the
  // inventory tells), else the most recently modified one that is not a template; empty if none.
  QString plus_recent;
  QDateTime date_recente;   // its modification time
  bool a_repondre = false;  // plus_recent is one to answer
};

FichiersDuDossier fichiers_du_dossier(const QString& dossier);

}  // namespace pionvert
