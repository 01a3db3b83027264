// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/dossier_partie.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "gamefile/dossier.h"
#include "gamefile/lecture.h"
#include "history/position_initiale.h"

namespace pionvert {

namespace fs = std::filesystem;

namespace {

enum class Lien { meme_partie, autre_partie };

// How the game file at chemin stands to partie: a file of other names, or unreadable, is no
// game of these players and is left out (nullopt).
std::optional<Lien> lien(const fs::path& chemin, const Partie& partie) {
  Partie lue;
  if (lecture_fic_entree(chemin, lue) || lue.noms != partie.noms) return std::nullopt;
  const auto n = static_cast<std::size_t>(partie.nbcoups);
  const auto m = static_cast<std::size_t>(lue.nbcoups);
  std::size_t k = 1;  // the first half-move that differs
  // Looked at where they are, not copied for each comparison.
  const auto coup = [](const Partie& p, std::size_t i) {
    return i < p.coups.size() ? std::string_view(p.coups[i]) : std::string_view();
  };
  while (k <= std::min(n, m) && coup(lue, k) == coup(partie, k)) ++k;
  if (k > std::min(n, m)) return Lien::meme_partie;  // one begins the other
  return k < n || m > n ? Lien::autre_partie : Lien::meme_partie;
}

// The game files of these names in dossier ("<Blancs>-<Noirs>_<n>.sch").
std::vector<fs::path> fichiers_des_noms(const fs::path& dossier, const Partie& partie) {
  const std::string debut = prefixe_fichier(partie.noms[BLANC], partie.noms[NOIR]) + "_";
  std::vector<fs::path> fichiers;
  std::error_code code;
  for (fs::directory_iterator entree(dossier, code), fin; !code && entree != fin; entree.increment(code)) {
    const std::string nom = entree->path().filename().string();
    std::error_code genre;
    if (nom.starts_with(debut) && nom.ends_with(".sch") && entree->is_regular_file(genre))
      fichiers.push_back(entree->path());
  }
  return fichiers;
}

// 0: no file of this game nor of another; 1: files of this game only; -1: a file of another game.
int accueil(const fs::path& dossier, const Partie& partie) {
  int resultat = 0;
  for (const fs::path& fichier : fichiers_des_noms(dossier, partie)) {
    const auto sien = lien(fichier, partie);
    if (sien == Lien::autre_partie) return -1;
    if (sien == Lien::meme_partie) resultat = 1;
  }
  return resultat;
}

std::string date_du_jour() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  char texte[16] = "";
  if (localtime_r(&maintenant, &local) != nullptr) std::strftime(texte, sizeof texte, "%Y-%m-%d", &local);
  return texte;
}

// The folder of the file loaded, when it is the game folder or one of its subfolders other than
// the imported games' one: an answer to an imported game is the player's own file.
std::optional<fs::path> dossier_charge(const Partie& partie, const fs::path& dossier_jeu) {
  if (partie.nomfic.empty()) return std::nullopt;
  const fs::path dossier = fs::path(partie.nomfic).parent_path();
  std::error_code code;
  if (fs::equivalent(dossier, dossier_des_importees(dossier_jeu), code)) return std::nullopt;
  if (fs::equivalent(dossier, dossier_jeu, code) || fs::equivalent(dossier.parent_path(), dossier_jeu, code))
    return dossier;
  return std::nullopt;
}

// A file of these names past the count 0: a game between them has begun there.
bool partie_commencee(const fs::path& dossier, const Partie& partie) {
  const std::string premier = nom_fichier(partie.noms[BLANC], partie.noms[NOIR], 0);
  for (const fs::path& fichier : fichiers_des_noms(dossier, partie))
    if (fichier.filename().string() != premier) return true;
  return false;
}

// The game's own folder: with reprendre, the one that already holds its files; otherwise, or
// when none does, a new one of this day's name (" (2)"… when taken).
fs::path dossier_propre(const Partie& partie, const fs::path& dossier_jeu, bool reprendre) {
  const std::string prefixe = prefixe_fichier(partie.noms[BLANC], partie.noms[NOIR]) + " ";
  std::vector<fs::path> siens;
  std::error_code code;
  for (fs::directory_iterator entree(dossier_jeu, code), fin; !code && entree != fin; entree.increment(code)) {
    std::error_code genre;
    if (entree->path().filename().string().starts_with(prefixe) && entree->is_directory(genre))
      siens.push_back(entree->path());
  }
  std::sort(siens.begin(), siens.end());
  for (const fs::path& sien : siens)
    if (reprendre && accueil(sien, partie) > 0) return sien;
  const std::string nom = prefixe + date_du_jour();
  for (int rang = 1;; ++rang) {
    const fs::path dossier = dossier_jeu / (rang == 1 ? nom : nom + " (" + std::to_string(rang) + ")");
    std::error_code absent;
    if (!fs::exists(dossier, absent) || (fs::is_directory(dossier, absent) && accueil(dossier, partie) == 0))
      return dossier;
  }
}

}  // namespace

fs::path dossier_pour_enregistrer(const Partie& partie, const fs::path& dossier_jeu) {
  if (dossier_jeu.empty()) return dossier_jeu;
  // A new game between players who already have one: its own folder from its first file, as
  // nothing in its moves would tell it from the other game's first moves.
  // A record past its first half-move was not loaded from a template: its file is not read again.
  const bool nouvelle = partie.nbcoups <= 1 && !partie.nomfic.empty() && fichier_modele(partie.nomfic);
  if (nouvelle) return partie_commencee(dossier_jeu, partie) ? dossier_propre(partie, dossier_jeu, false) : dossier_jeu;
  // Next to the file answered, when it lies in the player's folders and holds no other game.
  if (const auto charge = dossier_charge(partie, dossier_jeu); charge && accueil(*charge, partie) >= 0) return *charge;
  if (accueil(dossier_jeu, partie) >= 0) return dossier_jeu;
  return dossier_propre(partie, dossier_jeu, true);
}

}  // namespace pionvert
