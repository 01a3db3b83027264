#include "game/dossier.h"

#include <cstdlib>

namespace pionvert {

std::filesystem::path dossier_par_defaut() {
  if (const char* dossier = std::getenv("PIONVERT_DOSSIER"); dossier != nullptr && *dossier != '\0') return dossier;
#ifdef _WIN32
  return "C:\\Pionvert\\";
#else
  const char* maison = std::getenv("HOME");
  return std::filesystem::path(maison != nullptr ? maison : "") / "Pionvert";
#endif
}

std::string nom_sur(std::string_view nom) {
  std::string sur;
  for (std::size_t i = 0; i < nom.size(); ++i) {
    const std::size_t interdite = longueur_interdite(nom, i);
    if (interdite == 0) {
      sur += nom[i];
    } else {
      sur += '_';
      i += interdite - 1;
    }
  }
  if (!sur.empty() && sur.front() == '.') sur.front() = '_';
  return sur;
}

std::string nom_fichier_sortie(const Partie& partie) {
  return nom_sur(partie.noms[BLANC]) + "-" + nom_sur(partie.noms[NOIR]) + "_" + std::to_string(partie.nbcoups) + ".sch";
}

}  // namespace pionvert
