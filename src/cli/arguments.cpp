// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

namespace pionvert::cli {

std::optional<Arguments> analyser(const std::vector<std::string>& mots, const std::set<std::string>& options_a_valeur,
                                  const std::set<std::string>& drapeaux_permis, std::string& erreur) {
  Arguments resultat;
  for (std::size_t i = 0; i < mots.size(); ++i) {
    const std::string& mot = mots[i];
    if (mot == "--help" || mot == "-h") {
      resultat.aide = true;
    } else if (mot.size() > 2 && mot.rfind("--", 0) == 0) {
      const std::string nom = mot.substr(2);
      if (options_a_valeur.count(nom) != 0) {
        if (i + 1 >= mots.size()) {
          erreur = "l'option " + mot + " attend une valeur";
          return std::nullopt;
        }
        resultat.options[nom] = mots[++i];
      } else if (drapeaux_permis.count(nom) != 0) {
        resultat.drapeaux.insert(nom);
      } else {
        erreur = "option inconnue : " + mot;
        return std::nullopt;
      }
    } else {
      resultat.mots.push_back(mot);
    }
  }
  return resultat;
}

}  // namespace pionvert::cli
