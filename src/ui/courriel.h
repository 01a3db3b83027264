#pragma once
// A new mail in the user's own mail client with a game file attached, through xdg-email. The user
// writes and sends it; the program sends nothing.

class QString;
class QWidget;

namespace pionvert {

// Starts `xdg-email --attach fichier --subject "Pionvert3 : <file name>"`, found on PATH, with no
// shell in between, and returns at once. When xdg-email is missing, cannot start, or ends on an
// error (no mail client set up), a message box over parent says so and names the file to attach by
// hand. The command is left running when the program ends: the mail client may be its child.
void ecrire_courriel(QWidget* parent, const QString& fichier);

}  // namespace pionvert
