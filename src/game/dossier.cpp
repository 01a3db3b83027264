#include "game/dossier.h"

#include <cstdlib>

namespace pionvert {

namespace {

bool interdit(unsigned char octet) {
  return octet < 0x20 || octet == 0x7F ||
         std::string_view("/\\:*?\"<>|").find(static_cast<char>(octet)) != std::string_view::npos;
}

// U+0080..U+009F, the C1 control characters, are two bytes in UTF-8: C2 80..C2 9F.
bool controle_c1(std::string_view nom, std::size_t i) {
  return static_cast<unsigned char>(nom[i]) == 0xC2 && i + 1 < nom.size() &&
         static_cast<unsigned char>(nom[i + 1]) >= 0x80 && static_cast<unsigned char>(nom[i + 1]) <= 0x9F;
}

}  // namespace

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
    if (controle_c1(nom, i)) {
      sur += '_';
      ++i;
    } else {
      sur += interdit(static_cast<unsigned char>(nom[i])) ? '_' : nom[i];
    }
  }
  if (!sur.empty() && sur.front() == '.') sur.front() = '_';
  return sur;
}

std::string nom_fichier_sortie(const Partie& partie) {
  return nom_sur(partie.noms[BLANC]) + "-" + nom_sur(partie.noms[NOIR]) + "_" + std::to_string(partie.nbcoups) + ".sch";
}

}  // namespace pionvert
