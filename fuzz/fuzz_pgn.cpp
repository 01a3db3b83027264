// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a PGN file: the import refuses them with a message or gives a game whose file
// reads back to it, whose moves replay to that file, and whose PGN imports to the same file.

#include <sstream>
#include <string>

#include "exiger.h"
#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "history/conformite.h"
#include "pgn/importation.h"
#include "pgn/pgn_ecriture.h"

using namespace pionvert;
using fuzz::exiger;

namespace {

std::variant<PartieImportee, ErreurImport> importer(const std::string& texte) {
  std::istringstream flux(texte);
  return importer_pgn(flux, {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const auto importee = importer(std::string(fuzz::texte_de(donnees, taille)));
  if (const auto* erreur = std::get_if<ErreurImport>(&importee)) {
    exiger(!erreur->message.empty());
    return 0;
  }
  const std::string octets = octets_fichier(lignes_fichier(std::get<PartieImportee>(importee).partie));
  Partie relue;
  exiger(!lire_partie(octets, relue));
  const HistoriqueFichier historique = historique_du_fichier(relue);
  exiger(historique.historique.has_value());
  const auto reimportee = importer(texte_pgn(*historique.historique));
  // The program's own PGN is whole: ended by its result, its names kept.
  const auto* reimportee_entiere = std::get_if<PartieImportee>(&reimportee);
  exiger(reimportee_entiere != nullptr && !reimportee_entiere->partie_coupee &&
         !reimportee_entiere->noms_rendus_valides);
  exiger(octets_fichier(lignes_fichier(reimportee_entiere->partie)) == octets);
  return 0;
}
