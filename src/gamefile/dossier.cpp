// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/dossier.h"

#include <cstdlib>

#include "record/citation.h"

namespace pionvert {

std::filesystem::path dossier_par_defaut() {
  if (const char* dossier = std::getenv("PIONVERT_DOSSIER"); dossier != nullptr && *dossier != '\0') return dossier;
#ifdef _WIN32
  return "C:\\Pionvert\\";
#else
  const char* maison = std::getenv("HOME");
  if (maison == nullptr || !std::filesystem::path(maison).is_absolute()) return {};
  return std::filesystem::path(maison) / "Pionvert";
#endif
}

std::filesystem::path dossier_des_importees(const std::filesystem::path& dossier_jeu) {
  return dossier_jeu.empty() ? dossier_jeu : dossier_jeu / u8"Importées";
}

std::filesystem::path dossier_des_carnets(const std::filesystem::path& dossier_jeu) { return dossier_jeu / "carnets"; }

std::string raison_sans_dossier() {
  const char* maison = std::getenv("HOME");
  if (maison == nullptr || *maison == '\0' || std::filesystem::path(maison).is_absolute())
    return "ni PIONVERT_DOSSIER ni HOME n'est défini";
  return "HOME (« " + citer(maison) + " ») n'est pas un chemin absolu, et PIONVERT_DOSSIER n'est pas défini";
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

std::string prefixe_fichier(std::string_view blancs, std::string_view noirs) {
  return nom_sur(blancs) + "-" + nom_sur(noirs);
}

std::string nom_fichier(std::string_view blancs, std::string_view noirs, int nbcoups) {
  return prefixe_fichier(blancs, noirs) + "_" + std::to_string(nbcoups) + ".sch";
}

std::string nom_fichier_sortie(const Partie& partie) {
  return nom_fichier(partie.noms[BLANC], partie.noms[NOIR], partie.nbcoups);
}

}  // namespace pionvert
