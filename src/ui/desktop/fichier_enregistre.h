// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box that says where the game file was written, with two ways to send it on: its folder in
// the file manager, or a new mail with the file attached. The program itself sends nothing.

class QString;
class QWidget;

namespace pionvert {

struct Courriel;

// Shown until OK or its close box: after «Ouvrir le dossier» or «Écrire le courriel…» (which
// prepares courriel) it comes back, so the player can still take the other way, or the first one
// again. A folder that no file manager opens is said in a message box; so is a mail that cannot be
// started (courriel.h).
void annoncer_fichier_enregistre(QWidget* parent, const QString& fichier, const Courriel& courriel);

}  // namespace pionvert
