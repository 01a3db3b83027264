// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/fichiers_du_dossier.h"

#include <QDir>
#include <algorithm>

#include "ui/desktop/dossiers_des_parties.h"
#include "ui/texte_chemin.h"

namespace pionvert {

namespace {

// The run of digits that starts at debut.
QStringView nombre(const QString& texte, qsizetype debut) {
  qsizetype fin = debut;
  while (fin < texte.size() && texte[fin].isDigit()) ++fin;
  return QStringView(texte).mid(debut, fin - debut);
}

// Two runs of digits as numbers of any length: leading zeros aside, the longer is the larger.
int comparer_nombres(QStringView a, QStringView b) {
  const auto sans_zeros = [](QStringView n) {
    qsizetype k = 0;
    while (k + 1 < n.size() && n[k] == u'0') ++k;
    return n.mid(k);
  };
  const QStringView x = sans_zeros(a);
  const QStringView y = sans_zeros(b);
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x.compare(y);
}

}  // namespace

bool avant_dans_l_ordre_naturel(const QString& a, const QString& b) {
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      const QStringView x = nombre(a, i);
      const QStringView y = nombre(b, j);
      if (const int ordre = comparer_nombres(x, y); ordre != 0) return ordre < 0;
      i += x.size();
      j += y.size();
    } else {
      const QChar x = a[i].toCaseFolded();
      const QChar y = b[j].toCaseFolded();
      if (x != y) return x < y;
      ++i;
      ++j;
    }
  }
  if (i < a.size() || j < b.size()) return j < b.size();
  return a < b;  // equal but for case or leading zeros: a fixed order all the same
}

FichiersDuDossier fichiers_du_dossier(const QString& dossier) {
  QDir repertoire(dossier);
  repertoire.setNameFilters(QStringLiteral("*.sch;*.mim;*.txt").split(u';'));
  repertoire.setFilter(QDir::Files);
  // What the inventory says of this folder's files, the player's folders read with it: the
  // templates, and the newest file of each game waiting for him.
  const Inventaire inventaire = dossiers_des_parties_et(dossier).inventaire();
  const auto ici = [&](const std::filesystem::path& chemin) {
    return QFileInfo(texte_de(chemin)).absolutePath() == QDir(dossier).absolutePath();
  };
  QStringList modeles;
  for (const FichierEcarte& ecarte : inventaire.ecartes)
    if (ecarte.modele && ici(ecarte.chemin)) modeles << texte_de(ecarte.chemin.filename());
  FichiersDuDossier resultat;
  for (const PartieTrouvee& partie : inventaire.parties) {
    const FichierPartie& recent = partie.plus_recent();
    // The games waiting for him come first in the inventory, and within them the newest.
    if (!partie.a_vous() || !ici(recent.chemin)) continue;
    resultat.plus_recent = texte_de(recent.chemin.filename());
    resultat.date_recente = QFileInfo(texte_de(recent.chemin)).lastModified();
    resultat.a_repondre = true;
    break;
  }
  for (const QFileInfo& fichier : repertoire.entryInfoList()) {
    resultat.noms << fichier.fileName();
    if (resultat.a_repondre || modeles.contains(fichier.fileName())) continue;
    if (resultat.plus_recent.isEmpty() || fichier.lastModified() > resultat.date_recente) {
      resultat.plus_recent = fichier.fileName();
      resultat.date_recente = fichier.lastModified();
    }
  }
  std::sort(resultat.noms.begin(), resultat.noms.end(), avant_dans_l_ordre_naturel);
  return resultat;
}

}  // namespace pionvert
