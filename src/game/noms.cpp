#include "game/noms.h"

#include <string_view>

#include "game/vocabulaire.h"

namespace pionvert {

namespace {

bool commence_par_start(const std::string& nom) { return nom.compare(0, 5, "start") == 0; }

bool contient_interdit(std::string_view nom) {
  for (std::size_t i = 0; i < nom.size(); ++i) {
    if (longueur_interdite(nom, i) != 0) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> verifier_noms(const std::string& blancs, const std::string& noirs) {
  if (blancs.empty() || noirs.empty()) return "Il faut saisir un nom pour chaque joueur!";
  if (blancs == noirs) return "Ce sera mieux avec 2 joueurs!";
  if (commence_par_start(blancs) || commence_par_start(noirs)) return "Les noms ne doivent pas commencer par start!";
  if (contient_interdit(blancs) || contient_interdit(noirs))
    return "Les noms ne doivent pas contenir les caractères / \\ : * ? \" < > |";
  return std::nullopt;
}

}  // namespace pionvert
