// pgn: the game in PGN, for a chess database.

#include <iostream>

#include "cli/commun.h"
#include "pgn/pgn_ecriture.h"

namespace pionvert::cli {

namespace {

const Syntaxe syntaxe{
    "Usage : pionvert-cli pgn FICHIER\n"
    "\n"
    "Écrit la partie de FICHIER en PGN, le format des bases de parties (Scid,\n"
    "ChessX, les sites d'échecs) : les sept étiquettes du standard (Event\n"
    "« Partie par correspondance », White et Black les noms des joueurs, Result),\n"
    "puis les coups en notation algébrique standard, lettres anglaises, et le\n"
    "résultat : 1-0 ou 0-1 après un mat, 1/2-1/2 après un pat ou une nulle que les\n"
    "règles imposent, * sinon. En UTF-8. Un fichier qui n'est pas ce que donnent\n"
    "ses coups est refusé avec ce qui diffère.\n"};

}  // namespace

int commande_pgn(const Mots& mots) {
  return repondre_sur_historique(mots, syntaxe,
                                 [](const Historique& historique) { std::cout << texte_pgn(historique); });
}

}  // namespace pionvert::cli
