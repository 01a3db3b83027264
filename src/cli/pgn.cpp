// SPDX-License-Identifier: GPL-3.0-or-later
// pgn: the game in PGN, for a chess database.

#include <iostream>

#include "cli/carnet_du_fichier.h"
#include "cli/commun.h"
#include "notebook/ecriture_carnet.h"
#include "notebook/import_carnet.h"
#include "notebook/suivi.h"
#include "pgn/pgn_ecriture.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli pgn FICHIER [--carnet] [--dossier DIR]\n"
      "\n"
      "Écrit la partie de FICHIER en PGN, le format des bases de parties (Scid,\n"
      "ChessX, les sites d'échecs) : les sept étiquettes du standard (Event\n"
      "« Partie par correspondance », White et Black les noms des joueurs, Result),\n"
      "puis les coups en notation algébrique standard, lettres anglaises, et le\n"
      "résultat : 1-0 ou 0-1 après un mat, 1/2-1/2 après un pat ou une nulle que les\n"
      "règles imposent, * sinon. En UTF-8. Un fichier qui n'est pas ce que donnent\n"
      "ses coups est refusé avec ce qui diffère.\n"
      "\n"
      "Une partie importée d'un PGN garde dans son carnet les étiquettes de ce PGN :\n"
      "Event, Site, Date, Round, Result (quand les règles n'ont pas fini la partie),\n"
      "Termination, WhiteElo et BlackElo y remplacent les valeurs fixes. De même, le\n"
      "résultat noté par pionvert-cli resultat y donne Result et Termination.\n"
      "\n"
      "  --carnet        la partie avec son carnet d'analyse : variantes,\n"
      "                  commentaires et annotations (voir pionvert-cli carnet) ;\n"
      "                  un carnet abîmé est alors refusé\n" +
          AIDE_DOSSIER_CARNET,
      1,
      {"dossier"},
      {"carnet"}};
  return lue;
}

}  // namespace

int commande_pgn(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  const std::optional<Historique> historique = historique_de(arguments->mots[0]);
  if (!historique) return SORTIE_REFUS;
  const bool avec_carnet = arguments->drapeaux.count("carnet") != 0;
  // Without a game folder there is no notebook to ask for, and no fault to tell of.
  if (!avec_carnet && dossier_de_sortie(*arguments).empty()) {
    std::cout << texte_pgn(*historique);
    return SORTIE_OK;
  }
  auto lu = carnet_de(*arguments, *historique);
  if (const auto* abime = std::get_if<CarnetAbime>(&lu)) {
    if (avec_carnet) return refuser(abime->message);
    // The game itself is whole: exported with the fixed tags, the notebook left as it is.
    std::cerr << "pionvert-cli : " << abime->message << '\n';
    std::cout << texte_pgn(*historique);
    return SORTIE_OK;
  }
  Carnet& carnet = std::get<Carnet>(lu);
  const auto rang = entree_de_la_partie(carnet.entrees, *historique);
  EntreeCarnet entree;
  if (rang) entree = std::move(carnet.entrees[*rang]);
  if (!avec_carnet) {
    std::cout << texte_pgn(*historique, etiquettes_importees(entree));
    return SORTIE_OK;
  }
  suivre_la_partie(entree, *historique);
  std::cout << texte_entree(entree);
  return SORTIE_OK;
}

}  // namespace pionvert::cli
