// Commands not written yet answer with a usage error.
#include <iostream>

#include "cli/arguments.h"
#include "cli/commandes.h"

namespace pionvert::cli {

namespace {
int pas_encore(const char* nom) {
  std::cerr << "pionvert-cli : la commande " << nom << " n'est pas encore disponible\n";
  return SORTIE_USAGE;
}
}  // namespace

int commande_afficher(const Mots&) { return pas_encore("afficher"); }
int commande_fen(const Mots&) { return pas_encore("fen"); }
int commande_coups(const Mots&) { return pas_encore("coups"); }
int commande_jouer(const Mots&) { return pas_encore("jouer"); }
int commande_nouvelle(const Mots&) { return pas_encore("nouvelle"); }
int commande_perft(const Mots&) { return pas_encore("perft"); }

}  // namespace pionvert::cli
