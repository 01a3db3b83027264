// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/import_pgn.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "gamefile/dossier.h"
#include "games/sauvegarde.h"
#include "notebook/import_carnet.h"
#include "pgn/importation_fichier.h"
#include "record/citation.h"
#include "ui/dialogs/accord_remplacement.h"
#include "ui/dialogs/avertir.h"
#include "ui/texte_chemin.h"

namespace pionvert {

std::optional<std::filesystem::path> importer_un_pgn(QWidget* parent, const std::function<bool()>& peut_ouvrir) {
  QFileDialog dialogue(parent, QStringLiteral("Importer un PGN"), texte_de(dossier_par_defaut()),
                       QStringLiteral("Parties PGN (*.pgn);;Tous les fichiers (*)"));
  dialogue.setObjectName(QStringLiteral("ImporterPgn"));
  dialogue.setFileMode(QFileDialog::ExistingFile);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return std::nullopt;
  const QString chemin = dialogue.selectedFiles().first();

  auto importee = importer_fichier_pgn(std::filesystem::path(chemin.toStdU16String()), {});
  // Named as pionvert-cli importer names it.
  const std::string nom = "« " + citer(QFileInfo(chemin).fileName().toStdString()) + " » : ";
  if (const auto* faute = std::get_if<ErreurImport>(&importee)) {
    avertir(parent, QString::fromStdString(nom + faute->message));
    return std::nullopt;
  }
  if (!peut_ouvrir()) return std::nullopt;
  PartieImportee& importation = std::get<PartieImportee>(importee);
  const std::filesystem::path dossier = dossier_par_defaut();
  PlanSauvegarde plan =
      planifier_sauvegarde(importation.partie, Sauvegarde::telle_quelle, dossier_des_importees(dossier));
  if (!remplacement_accepte(parent, plan.constat)) return std::nullopt;
  // Read before anything is written: a damaged notebook refuses the import whole, as the tool does.
  auto carnet = carnet_importe(std::filesystem::path(chemin.toStdU16String()), 1, dossier, importation);
  if (const auto* refus = std::get_if<std::string>(&carnet)) {
    avertir(parent, QString::fromStdString(nom + *refus));
    return std::nullopt;
  }
  const ResultatEnvoi envoi = sauvegarder(plan);
  if (!envoi.ok) {
    avertir(parent, QString::fromStdString(envoi.message));
    return std::nullopt;
  }
  // The file is written all the same: the player judges whether it is the game he meant.
  std::string remarques;
  if (const auto refus = garder_l_importation(std::get<CarnetImporte>(carnet)))
    remarques = nom + "le carnet n'a pas été écrit : " + *refus;
  for (const auto& remarque : {importation.noms_rendus_valides, importation.partie_coupee}) {
    if (remarque) remarques += (remarques.empty() ? "" : "\n") + nom + *remarque;
  }
  if (!remarques.empty()) avertir(parent, QString::fromStdString(remarques));
  return envoi.chemin;
}

}  // namespace pionvert
