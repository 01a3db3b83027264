// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message boxes: title "Pionvert3-15", modal, wide enough for their title to show
// whole in the frame, without minimise or maximise buttons; their text shown as typed (texte_brut.h).

#include <QString>

class QMessageBox;
class QWidget;

namespace pionvert {

// A message with one OK button.
void avertir(QWidget* parent, const QString& texte);

// A question with two answers; true when the player chose `oui`. `non` is the default button and
// what Escape or the frame's close box answer, so a hurried key loses nothing. texte says what is
// at stake, then the question on a line of its own.
bool confirmer(QWidget* parent, const QString& texte, const QString& oui, const QString& non);

// Gives a box with answers of its own the program's title, frame and plain text; its text and
// buttons are set first.
void habiller_boite(QMessageBox& boite);

}  // namespace pionvert
