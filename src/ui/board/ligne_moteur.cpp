// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/ligne_moteur.h"

#include <cstdlib>

namespace pionvert {

QString texte_score_moteur(const Score& score) {
  QString borne;
  if (score.borne_basse) borne = QStringLiteral("≥ ");
  if (score.borne_haute) borne = QStringLiteral("≤ ");
  if (!score.mat) return borne + QString::fromStdString(texte_score(score, ','));
  const QString mat = QStringLiteral("Mat en %1").arg(std::abs(score.valeur));
  return borne + (score.valeur < 0 ? mat + QStringLiteral(" pour les Noirs") : mat);
}

QString texte_ligne_moteur(const Position& position, const LigneAnalyse& ligne, bool tout) {
  const bool coupee = !tout && ligne.san_francais.size() > COUPS_MONTRES;
  const std::vector<std::string> montres(
      ligne.san_francais.begin(), coupee ? ligne.san_francais.begin() + COUPS_MONTRES : ligne.san_francais.end());
  QString texte = texte_score_moteur(ligne.score) + QStringLiteral("  (prof. %1)  ").arg(ligne.profondeur) +
                  QString::fromStdString(texte_ligne(position, montres, "…"));
  if (coupee) texte += QStringLiteral(" …");
  return texte;
}

}  // namespace pionvert
