// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/carnet.h"

#include <cstdio>
#include <functional>
#include <sstream>

#include "gamefile/dossier.h"
#include "gamefile/ecriture_atomique.h"
#include "gamefile/fichier_ordinaire.h"
#include "gamefile/raison_systeme.h"
#include "notebook/ecriture_carnet.h"
#include "record/citation.h"

namespace fs = std::filesystem;

namespace pionvert {

namespace {

// By its name alone: the folder is always carnets/, and a long path would be cut by citer.
std::string nomme(const fs::path& chemin) { return "« " + citer(chemin.filename().string()) + " »"; }

std::string illisible(const fs::path& chemin, const std::string& raison) {
  return "Le carnet " + nomme(chemin) + " est illisible : " + raison;
}

// The bytes at chemin, or why they cannot be read as a notebook; nullopt octets for no file.
std::optional<std::string> lire_octets(const fs::path& chemin, std::optional<std::string>& octets) {
  std::error_code faute;
  const fs::file_status statut = fs::symlink_status(chemin, faute);
  if (statut.type() == fs::file_type::not_found) return std::nullopt;
  if (statut.type() == fs::file_type::symlink) return "c'est un lien symbolique, pas un fichier";
  std::string lus;
  if (auto raison = lire_fichier_ordinaire(chemin, TAILLE_CARNET_MAX, lus)) return raison;
  if (lus.size() > TAILLE_CARNET_MAX)
    return "il passe " + std::to_string(TAILLE_CARNET_MAX / (1024 * 1024)) + " Mo, bien plus qu'un carnet";
  octets = std::move(lus);
  return std::nullopt;
}

EtatFichier etat_de(const std::optional<std::string>& octets) {
  if (!octets) return {};
  return {true, octets->size(), std::hash<std::string_view>{}(*octets)};
}

}  // namespace

fs::path chemin_carnet(const fs::path& dossier_jeu, std::string_view blancs, std::string_view noirs) {
  return dossier_des_carnets(dossier_jeu) / (prefixe_fichier(blancs, noirs) + ".pgn");
}

fs::path chemin_repertoire(const fs::path& dossier_jeu) { return dossier_des_carnets(dossier_jeu) / "repertoire.pgn"; }

std::variant<Carnet, CarnetAbime> charger_carnet(const fs::path& chemin, const CoupsConnus* connus) {
  std::optional<std::string> octets;
  if (auto raison = lire_octets(chemin, octets)) return CarnetAbime{chemin, illisible(chemin, *raison)};
  Carnet carnet{chemin, {}, etat_de(octets)};
  if (!octets) return carnet;
  std::istringstream flux(*octets);
  auto lu = lire_carnet(flux, connus);
  if (auto* faute = std::get_if<ErreurPgn>(&lu)) {
    const std::string ligne = faute->ligne > 0 ? "ligne " + std::to_string(faute->ligne) + ", " : "";
    return CarnetAbime{chemin, illisible(chemin, ligne + faute->message)};
  }
  carnet.entrees = std::get<std::vector<EntreeCarnet>>(std::move(lu));
  return carnet;
}

std::variant<EtatFichier, std::string> etat_fichier(const fs::path& chemin) {
  std::optional<std::string> octets;
  if (auto raison = lire_octets(chemin, octets)) return *raison;
  return etat_de(octets);
}

std::optional<std::string> enregistrer_carnet(Carnet& carnet) {
  const auto maintenant = etat_fichier(carnet.chemin);
  if (!std::holds_alternative<EtatFichier>(maintenant) || std::get<EtatFichier>(maintenant) != carnet.lu)
    return "Le carnet " + nomme(carnet.chemin) +
           " a changé depuis sa lecture (une autre fenêtre ?) : rien n'est écrit, rouvrez la partie pour le relire";
  std::error_code faute;
  fs::create_directories(carnet.chemin.parent_path(), faute);
  if (faute) return "Le carnet " + nomme(carnet.chemin) + " ne peut pas être écrit : " + raison_systeme(faute);
  const std::string texte = texte_carnet(carnet.entrees);
  if (auto echec = ecrire_atomiquement(carnet.chemin, texte))
    return "Le carnet " + nomme(carnet.chemin) + " ne peut pas être écrit : " + *echec;
  carnet.lu = etat_de(texte);
  return std::nullopt;
}

std::variant<fs::path, std::string> mettre_de_cote(const fs::path& chemin,
                                                   std::chrono::system_clock::time_point quand) {
  const auto jour = std::chrono::floor<std::chrono::days>(quand);
  const std::chrono::year_month_day date{jour};
  const std::chrono::hh_mm_ss heure{std::chrono::floor<std::chrono::seconds>(quand - jour)};
  char horodatage[32];
  std::snprintf(horodatage, sizeof horodatage, "%04d%02u%02u-%02ld%02ld%02lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long>(heure.hours().count()), static_cast<long>(heure.minutes().count()),
                static_cast<long long>(heure.seconds().count()));
  const std::string base = chemin.stem().string() + ".abime-" + horodatage;
  for (int n = 1; n < 100; ++n) {
    std::string nom = base;
    if (n > 1) nom.append("-").append(std::to_string(n));
    const fs::path cible = chemin.parent_path() / nom.append(".pgn");
    std::error_code faute;
    if (fs::symlink_status(cible, faute).type() != fs::file_type::not_found) continue;
    fs::rename(chemin, cible, faute);
    if (faute) return "Le carnet " + nomme(chemin) + " ne peut pas être mis de côté : " + raison_systeme(faute);
    return cible;
  }
  return "Le carnet " + nomme(chemin) + " ne peut pas être mis de côté : trop de carnets abîmés du même instant";
}

}  // namespace pionvert
