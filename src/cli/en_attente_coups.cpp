// Placeholder until the command is written.
#include <iostream>

#include "cli/arguments.h"
#include "cli/commandes.h"

namespace pionvert::cli {

int commande_coups(const Mots&) {
  std::cerr << "pionvert-cli : la commande coups n'est pas encore disponible\n";
  return SORTIE_USAGE;
}

}  // namespace pionvert::cli
