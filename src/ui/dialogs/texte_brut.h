// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text shown as typed. Qt guesses rich text from a text that looks like HTML; a name, a move line,
// a file name or a PGN tag comes from outside, so every box, label, tooltip and title of the
// program goes through here: nothing is ever read as markup, and no link is ever made.

#include <QString>

class QLabel;
class QMessageBox;

namespace pionvert {

// Plain text, no link opened or followed; text selection, where the label had it, is kept.
void en_texte_brut(QLabel& etiquette);
// The same for the box's labels, and no line of the box breaks inside a move («Cg8-f6»).
void en_texte_brut(QMessageBox& boite);

// A tooltip that Qt shows exactly as texte, line ends and spaces kept.
QString bulle_brute(const QString& texte);

// A window title shown as texte: Qt reads "[*]" in a title as the place of its modified mark.
QString titre_brut(const QString& texte);

// texte with a word joiner after the hyphen of every move («e2-e4»), which Qt's line breaking
// honours; the joiner is invisible.
QString sans_coupure_dans_les_coups(const QString& texte);

}  // namespace pionvert
