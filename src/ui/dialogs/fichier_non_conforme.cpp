// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/fichier_non_conforme.h"

#include "ui/dialogs/avertir.h"

namespace pionvert {

bool proposer_reprise(QWidget* parent, const QString& ecart, bool reprise_possible) {
  if (!reprise_possible) {
    avertir(parent, ecart);
    return false;
  }
  return confirmer(
      parent, ecart + QStringLiteral("\nReprendre la position que donnent ses coups, celle que l'adversaire a jouée ?"),
      QStringLiteral("Reprendre depuis les coups"), QStringLiteral("Jouer le fichier tel quel"));
}

bool ecrire_malgre_l_ecart(QWidget* parent) {
  return confirmer(parent,
                   QStringLiteral("Ce fichier ne correspond pas à ses coups : le fichier suivant garderait sa "
                                  "position telle qu'elle est.\nL'écrire quand même ?"),
                   QStringLiteral("Écrire"), QStringLiteral("Annuler"));
}

}  // namespace pionvert
