// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/fenetre_fixe.h"

#include <QDialog>
#include <QString>

#include "ui/board/unites.h"

namespace pionvert {

void fixer_fenetre(QDialog& dialogue, const QString& titre, int largeur_twips, int hauteur_twips) {
  dialogue.setWindowTitle(titre);
  dialogue.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
  dialogue.setFixedSize(pixels(largeur_twips), pixels(hauteur_twips));
  dialogue.setModal(true);
}

}  // namespace pionvert
