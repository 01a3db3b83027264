// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn/importation_fichier.h"

#include <istream>

#include "gamefile/fichier_ordinaire.h"

namespace pionvert {

std::variant<PartieImportee, ErreurImport> importer_fichier_pgn(const std::filesystem::path& chemin,
                                                                const OptionsImport& options) {
  TamponFichierOrdinaire tampon;
  if (auto faute = tampon.ouvrir(chemin)) return ErreurImport{0, *faute, FauteImport::lecture};
  std::istream flux(&tampon);
  auto importee = importer_pgn(flux, options);
  // A read that stopped early looks like the end of the text: its reason comes first.
  if (tampon.faute()) return ErreurImport{0, *tampon.faute(), FauteImport::lecture};
  return importee;
}

}  // namespace pionvert
