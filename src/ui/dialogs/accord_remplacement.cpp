// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/accord_remplacement.h"

#include <QString>

#include "ui/dialogs/avertir.h"

namespace pionvert {

bool remplacement_accepte(QWidget* parent, const ConstatRemplacement& constat) {
  return !accord_necessaire(constat) ||
         confirmer(parent, QString::fromStdString(decrire_remplacement(constat)) + QStringLiteral("\nLe remplacer ?"),
                   QStringLiteral("Remplacer"), QStringLiteral("Annuler"));
}

}  // namespace pionvert
