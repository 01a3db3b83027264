// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Exporter en PGN…»: the game written as PGN into a file the player chooses.

#include <QString>
#include <string>
#include <vector>

#include "history/rejeu.h"
#include "pgn/pgn_lecture.h"

class QWidget;

namespace pionvert {

// A save dialog on "<Blancs>-<Noirs>.pgn" in the game folder; a file already there is replaced only
// once the player agrees, and in one step, so that a failure leaves it whole. A failure is told in
// a message. etiquettes are the notebook's for texte_pgn (the noted result among them).
void exporter_pgn(QWidget* parent, const Historique& historique, const std::vector<EtiquettePgn>& etiquettes = {});
// The same for any PGN texte, the dialog on nom.
void exporter_texte_pgn(QWidget* parent, const QString& nom, const std::string& texte);

}  // namespace pionvert
