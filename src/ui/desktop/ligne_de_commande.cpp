// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/ligne_de_commande.h"

namespace pionvert {

QString chemin_ligne_de_commande(const QString& texte) {
  if (texte.size() >= 2 && texte.startsWith(u'"') && texte.endsWith(u'"')) return texte.mid(1, texte.size() - 2);
  return texte;
}

}  // namespace pionvert
