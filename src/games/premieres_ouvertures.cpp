// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/premieres_ouvertures.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "gamefile/ecriture_atomique.h"
#include "gamefile/fichier_ordinaire.h"
#include "gamefile/raison_systeme.h"
#include "games/inventaire.h"

namespace pionvert {

namespace fs = std::filesystem;

namespace {

// One line a file: 16 hexadecimal digits of the key, a space, the Unix time in seconds.
constexpr std::size_t LIGNE_MAX = 40;
constexpr std::size_t TAILLE_MAX = OUVERTURES_MAX * LIGNE_MAX;

std::uint64_t fnv(std::uint64_t h, std::string_view texte) {
  for (const char c : texte) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
  return (h ^ 0xFFU) * 0x100000001B3ULL;  // the end of a name, so that "ab"+"c" is not "a"+"bc"
}

std::optional<std::pair<std::uint64_t, std::chrono::sys_seconds>> lire_ligne(std::string_view ligne) {
  const std::size_t espace = ligne.find(' ');
  if (espace != 16) return std::nullopt;
  std::uint64_t cle = 0;
  long long secondes = 0;
  const char* fin_cle = ligne.data() + espace;
  const char* fin = ligne.data() + ligne.size();
  if (std::from_chars(ligne.data(), fin_cle, cle, 16).ptr != fin_cle) return std::nullopt;
  if (std::from_chars(fin_cle + 1, fin, secondes).ptr != fin || secondes < 0) return std::nullopt;
  return std::pair{cle, std::chrono::sys_seconds(std::chrono::seconds(secondes))};
}

std::string texte_du_magasin(const PremieresOuvertures& ouvertures) {
  std::vector<std::pair<std::uint64_t, std::chrono::sys_seconds>> lignes(ouvertures.quand.begin(),
                                                                         ouvertures.quand.end());
  std::sort(lignes.begin(), lignes.end());  // the same store, the same bytes
  std::string texte;
  texte.reserve(lignes.size() * 32);
  for (const auto& [cle, quand] : lignes) {
    char hex[17];
    const auto fin = std::to_chars(hex, hex + 16, cle, 16).ptr;
    texte.append(static_cast<std::size_t>(16 - (fin - hex)), '0').append(hex, fin);
    texte += ' ' + std::to_string(quand.time_since_epoch().count()) + '\n';
  }
  return texte;
}

// The oldest openings forgotten, so that the store stays within OUVERTURES_MAX.
void oublier_les_plus_anciennes(PremieresOuvertures& ouvertures) {
  if (ouvertures.quand.size() <= OUVERTURES_MAX) return;
  std::vector<std::chrono::sys_seconds> dates;
  dates.reserve(ouvertures.quand.size());
  for (const auto& entree : ouvertures.quand) dates.push_back(entree.second);
  const auto limite = dates.begin() + static_cast<std::ptrdiff_t>(dates.size() - OUVERTURES_MAX);
  std::nth_element(dates.begin(), limite, dates.end());
  const std::chrono::sys_seconds seuil = *limite;
  std::erase_if(ouvertures.quand, [&](const auto& entree) { return entree.second < seuil; });
  // Equal dates at the threshold may leave a few too many.
  for (auto it = ouvertures.quand.begin(); ouvertures.quand.size() > OUVERTURES_MAX;)
    it = it->second == seuil ? ouvertures.quand.erase(it) : std::next(it);
}

}  // namespace

std::uint64_t cle_ouverture(const ParCote<std::string>& noms, std::uint64_t empreinte) {
  std::uint64_t h = fnv(fnv(0xCBF29CE484222325ULL, noms[BLANC]), noms[NOIR]);
  for (int octet = 0; octet < 8; ++octet) h = (h ^ ((empreinte >> (8 * octet)) & 0xFFU)) * 0x100000001B3ULL;
  return h;
}

std::optional<std::chrono::sys_seconds> PremieresOuvertures::premiere(std::uint64_t cle) const {
  const auto trouvee = quand.find(cle);
  if (trouvee == quand.end()) return std::nullopt;
  return trouvee->second;
}

fs::path chemin_des_premieres_ouvertures() {
  fs::path donnees;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
    donnees = xdg;
  } else if (const char* maison = std::getenv("HOME"); maison != nullptr && fs::path(maison).is_absolute()) {
    donnees = fs::path(maison) / ".local" / "share";
  } else {
    return {};
  }
  return donnees / "pionvert3" / "premieres_ouvertures.txt";
}

PremieresOuvertures charger_premieres_ouvertures(const fs::path& chemin) {
  PremieresOuvertures ouvertures;
  std::string octets;
  if (chemin.empty() || lire_fichier_ordinaire(chemin, TAILLE_MAX, octets) || octets.size() > TAILLE_MAX)
    return ouvertures;
  std::string_view reste = octets;
  while (!reste.empty()) {
    const std::size_t fin = std::min(reste.find('\n'), reste.size());
    if (const auto lue = lire_ligne(reste.substr(0, fin))) {
      const auto [place, nouvelle] = ouvertures.quand.insert(*lue);
      if (!nouvelle) place->second = std::min(place->second, lue->second);
    }
    reste.remove_prefix(std::min(fin + 1, reste.size()));
  }
  oublier_les_plus_anciennes(ouvertures);
  return ouvertures;
}

std::optional<std::string> noter_premiere_ouverture(const fs::path& chemin, const Partie& partie,
                                                    std::chrono::system_clock::time_point quand) {
  if (chemin.empty()) return "aucun dossier de données : ni XDG_DATA_HOME ni HOME n'est un chemin absolu";
  PremieresOuvertures ouvertures = charger_premieres_ouvertures(chemin);
  const std::uint64_t cle = cle_ouverture(partie.noms, empreintes_des_coups(partie).back());
  const auto secondes = std::chrono::floor<std::chrono::seconds>(quand);
  const auto [place, nouvelle] = ouvertures.quand.try_emplace(cle, secondes);
  if (!nouvelle) {
    if (place->second <= secondes) return std::nullopt;
    place->second = secondes;
  }
  oublier_les_plus_anciennes(ouvertures);
  std::error_code code;
  fs::create_directories(chemin.parent_path(), code);
  if (code) return "impossible de créer le dossier des données : " + raison_systeme(code);
  return ecrire_atomiquement(chemin, texte_du_magasin(ouvertures));
}

}  // namespace pionvert
