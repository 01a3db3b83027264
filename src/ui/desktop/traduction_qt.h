// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts in French (the file dialogs' buttons, columns and questions), as the program's.

class QApplication;

namespace pionvert {

// Installs Qt's French catalogue when the system has it (Debian: qt6-translations-l10n); without it
// those texts stay in English and nothing else changes.
void traduire_qt(QApplication& application);

}  // namespace pionvert
