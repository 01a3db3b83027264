#pragma once
// What the chooser's file list shows of a folder: the files of the game-file pattern in natural
// order, and which of them is the game file last written.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pionvert {

// Natural order: runs of digits compare as numbers (…_2, _3, …, _10, _11), the rest without
// regard to case; true when a comes before b.
bool avant_dans_l_ordre_naturel(const QString& a, const QString& b);

struct FichiersDuDossier {
  QStringList noms;        // *.sch, *.mim and *.txt, whatever their case, in natural order
  QString plus_recent;     // the most recently modified one that is not a template ("start…"); empty if none
  QDateTime date_recente;  // its modification time
};

FichiersDuDossier fichiers_du_dossier(const QString& dossier);

}  // namespace pionvert
