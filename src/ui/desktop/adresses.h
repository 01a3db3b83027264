// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The opponents' mail addresses, asked once per opponent and kept in the settings (group
// "adresses", one key per opponent's name), with the form of the mail's body chosen for him.

#include <QString>
#include <optional>

class QWidget;

namespace pionvert {

struct AdresseAdversaire {
  QString adresse;        // one plain address (adresse_courriel_simple)
  bool en_table = false;  // the body as the federation's record table rather than a letter
};

// What is kept for adversaire; nullopt when nothing is, or what is kept is not one plain address
// (a hand-edited file): it is then asked again.
std::optional<AdresseAdversaire> adresse_retenue(const QString& adversaire);

// A small dialog, the kept address and form filled in, to give or change them; anything but one
// plain address is refused with a message and the dialog stays. True when the player saved, false
// when he cancelled (nothing changes) or the settings cannot be written (said in a message box).
bool modifier_adresse(QWidget* parent, const QString& adversaire);

}  // namespace pionvert
