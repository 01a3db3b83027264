// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/export_pgn.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "gamefile/dossier.h"
#include "gamefile/ecriture_atomique.h"
#include "pgn/pgn_ecriture.h"
#include "ui/dialogs/avertir.h"
#include "ui/texte_chemin.h"

namespace pionvert {

void exporter_pgn(QWidget* parent, const Historique& historique, const std::vector<EtiquettePgn>& etiquettes) {
  const ParCote<std::string>& noms = historique.noms;
  exporter_texte_pgn(parent, QString::fromStdString(prefixe_fichier(noms[BLANC], noms[NOIR]) + ".pgn"),
                     texte_pgn(historique, etiquettes));
}

void exporter_texte_pgn(QWidget* parent, const QString& nom, const std::string& texte) {
  QFileDialog dialogue(parent, QStringLiteral("Exporter en PGN"), texte_de(dossier_par_defaut()),
                       QStringLiteral("Parties PGN (*.pgn)"));
  dialogue.setObjectName(QStringLiteral("ExporterPgn"));
  dialogue.setAcceptMode(QFileDialog::AcceptSave);
  dialogue.setDefaultSuffix(QStringLiteral("pgn"));
  // The question is the program's own, in French, with its title.
  dialogue.setOption(QFileDialog::DontConfirmOverwrite);
  dialogue.selectFile(nom);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
  const QString chemin = dialogue.selectedFiles().first();
  if (QFileInfo::exists(chemin) &&
      !confirmer(parent, QStringLiteral("Le fichier %1 existe déjà.\nLe remplacer ?").arg(QFileInfo(chemin).fileName()),
                 QStringLiteral("Remplacer"), QStringLiteral("Annuler")))
    return;
  if (const auto faute = ecrire_atomiquement(std::filesystem::path(chemin.toStdU16String()), texte))
    avertir(parent, QStringLiteral("Le PGN n'a pas été écrit dans %1 : %2")
                        .arg(QDir::toNativeSeparators(chemin), QString::fromStdString(*faute)));
}

}  // namespace pionvert
