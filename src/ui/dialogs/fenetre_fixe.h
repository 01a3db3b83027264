// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three dialogs share one frame: fixed size, a caption and a close box, no minimise or maximise.

class QDialog;
class QString;

namespace pionvert {

void fixer_fenetre(QDialog& dialogue, const QString& titre, int largeur_twips, int hauteur_twips);

}  // namespace pionvert
