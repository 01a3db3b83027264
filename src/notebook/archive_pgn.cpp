// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/archive_pgn.h"

#include <map>
#include <optional>

#include "gamefile/lecture.h"
#include "history/conformite.h"
#include "notebook/carnet.h"
#include "notebook/ecriture_carnet.h"
#include "notebook/import_carnet.h"
#include "notebook/resultat.h"
#include "notebook/suivi.h"
#include "pgn/pgn_ecriture.h"

namespace pionvert {

ArchivePgn archive_pgn(const Inventaire& inventaire, const std::filesystem::path& dossier_jeu, bool avec_carnet) {
  ArchivePgn archive;
  // One notebook per pair of players: read at its first game, kept for the others.
  std::map<std::filesystem::path, std::optional<Carnet>> carnets;
  for (const PartieTrouvee& trouvee : inventaire.parties) {
    const std::filesystem::path& chemin = trouvee.plus_recent().chemin;
    Partie partie;
    if (const auto refus = lecture_fic_entree(chemin, partie)) {
      archive.ecartees.push_back({chemin, refus->message});
      continue;
    }
    const HistoriqueFichier historique = historique_du_fichier(partie);
    if (!historique.historique) {
      archive.ecartees.push_back({chemin, historique.ecart});
      continue;
    }
    // The notebook's entry is changed in memory only: the notebook on disk is never written.
    EntreeCarnet sans_carnet;
    EntreeCarnet* trouvee_au_carnet = nullptr;
    if (!dossier_jeu.empty()) {
      const auto fichier_carnet = chemin_carnet(dossier_jeu, trouvee.noms[BLANC], trouvee.noms[NOIR]);
      auto [place, neuf] = carnets.try_emplace(fichier_carnet);
      if (neuf)
        if (auto lu = charger_carnet(fichier_carnet); auto* carnet = std::get_if<Carnet>(&lu))
          place->second = std::move(*carnet);
      if (place->second)
        if (const auto rang = entree_de_la_partie(place->second->entrees, *historique.historique))
          trouvee_au_carnet = &place->second->entrees[*rang];
    }
    EntreeCarnet& entree = trouvee_au_carnet ? *trouvee_au_carnet : sans_carnet;
    // A date the notebook does not know ("????.??.??" included) is the first file's.
    const std::string* date = valeur_etiquette(entree, "Date");
    if (!date || date->find('?') != std::string::npos)
      poser_etiquette(entree, "Date", date_pgn(jour_local(trouvee.fichiers.back().date)));
    if (avec_carnet) {
      suivre_la_partie(entree, *historique.historique);
      archive.texte += texte_entree(entree);
    } else {
      archive.texte += texte_pgn(*historique.historique, etiquettes_importees(entree));
    }
    ++archive.parties;
  }
  return archive;
}

}  // namespace pionvert
