// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/titre_fenetre.h"

#include "ui/dialogs/texte_brut.h"

namespace pionvert {

QString titre_sans_partie() { return QStringLiteral("Pionvert3"); }

QString titre_fenetre(const Partie& partie, const Historique* historique) {
  QString titre =
      QString::fromStdString(partie.noms[BLANC]) + QStringLiteral(" – ") + QString::fromStdString(partie.noms[NOIR]);
  if (historique && !historique->demi_coups.empty()) {
    const std::size_t k = historique->demi_coups.size();
    titre +=
        QStringLiteral(", ") + QString::fromStdString(texte_numerote(k, historique->demi_coups.back().san_francais));
  }
  // The names come from the file: "[*]" in one must stay as typed.
  return titre_brut(titre) + QStringLiteral(" — ") + titre_sans_partie();
}

}  // namespace pionvert
