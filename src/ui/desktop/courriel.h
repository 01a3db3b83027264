// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new mail in the user's own mail client with a game file attached, through xdg-email; or, when
// that cannot be done, the file's folder, to attach it by hand. The program prepares the mail; the
// user reads, edits and sends it.

#include <QString>
#include <functional>

class QWidget;

namespace pionvert {

// What the mail says (courriel_du_coup.h words it for the game just sent).
struct Courriel {
  QString adversaire;  // whose address it goes to (adresses.h)
  QString sujet;       // «Pionvert3 : 12…Cf6 — Alice-Bob_24.sch»
  QString corps;       // a letter
  // The same with the game as the federation's record table; made only when that form is asked,
  // since it reads the dates of the game's files.
  std::function<QString()> corps_table;
};

// The opponent's address kept, else asked (adresses.h; cancelled, nothing is done); then copies
// fichier under a plain ASCII name (nom_pour_piece_jointe) into a folder of its own, mode 700,
// under the user's cache, and starts `xdg-email --utf8 --subject <sujet> --body <corps, or
// corps_table() as kept for him> --attach <copy> <address>`, found on PATH, with no shell in
// between; returns at once. xdg-email hands the path on to the mail client inside a text of its
// own, where a comma, a quote, an equals sign or an accent would cut it or spill it into another
// field: the copy's name holds none, and the game's own file stays as it is. When the copy cannot be made, xdg-email is
// missing, cannot start, or ends on an error (no mail client set up), a message box over parent says that the file must
// be attached by hand, then its folder is opened. The command is left running when the program ends: the mail client
// may be its child.
void ecrire_courriel(QWidget* parent, const QString& fichier, const Courriel& courriel);

// fichier's folder in the desktop's file manager; when nothing opens it, a message box says so.
void ouvrir_dossier(QWidget* parent, const QString& fichier);

// The attachment's name: accents dropped (é → e), every character but ASCII letters, digits, '.',
// '_' and '-' made '_', no leading '-' or '.'; the extension kept.
QString nom_pour_piece_jointe(const QString& nom);

// Removes the copies of earlier mails, once a day old, so that a mail still being written by
// another window keeps its attachment. Run at the program's start.
void effacer_anciennes_pieces_jointes();

}  // namespace pionvert
