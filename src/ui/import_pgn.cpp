#include "ui/import_pgn.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "exchange/dossier_partie.h"
#include "exchange/importation_fichier.h"
#include "game/citation.h"
#include "game/dossier.h"
#include "game/ecriture.h"
#include "game/remplacement.h"
#include "ui/accord_remplacement.h"
#include "ui/avertir.h"

namespace pionvert {

std::optional<std::filesystem::path> importer_un_pgn(QWidget* parent, const std::function<bool()>& peut_ouvrir) {
  QFileDialog dialogue(parent, QStringLiteral("Importer un PGN"),
                       QString::fromStdU16String(dossier_par_defaut().u16string()),
                       QStringLiteral("Parties PGN (*.pgn);;Tous les fichiers (*)"));
  dialogue.setObjectName(QStringLiteral("ImporterPgn"));
  dialogue.setFileMode(QFileDialog::ExistingFile);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return std::nullopt;
  const QString chemin = dialogue.selectedFiles().first();

  auto importee = importer_fichier_pgn(std::filesystem::path(chemin.toStdU16String()), {});
  if (const auto* faute = std::get_if<ErreurImport>(&importee)) {
    // Named as pionvert-cli importer names it.
    const std::string nom = citer(QFileInfo(chemin).fileName().toStdString());
    avertir(parent, QString::fromStdString("« " + nom + " » : " + faute->message));
    return std::nullopt;
  }
  if (!peut_ouvrir()) return std::nullopt;
  Partie& partie = std::get<Partie>(importee);
  const std::filesystem::path dossier = dossier_pour_enregistrer(partie, dossier_par_defaut());
  if (!remplacement_accepte(parent, remplacement_enregistrer(partie, dossier))) return std::nullopt;
  const ResultatEnvoi envoi = enregistrer(partie, dossier);
  if (!envoi.ok) {
    avertir(parent, QString::fromStdString(envoi.message));
    return std::nullopt;
  }
  return envoi.chemin;
}

}  // namespace pionvert
