// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/coups_nouveaux.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "gamefile/ecriture_atomique.h"
#include "gamefile/fichier_ordinaire.h"
#include "gamefile/lecture.h"
#include "history/conformite.h"
#include "history/rejeu.h"

namespace pionvert {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ENTETE = "Pionvert3 parties vues 1\n";
constexpr std::size_t CHIFFRES = 16;

std::uint64_t cle(const ParCote<std::string>& noms, std::uint64_t empreinte) {
  std::uint64_t h = 0xCBF29CE484222325ULL;
  // The names' lengths first, so that «Al»/«ice» and «Ali»/«ce» differ.
  const auto ajouter = [&h](std::string_view octets) {
    for (const char c : octets) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
  };
  for (const Entier camp : {BLANC, NOIR}) {
    ajouter(std::to_string(noms[camp].size()) + ':');
    ajouter(noms[camp]);
  }
  h ^= empreinte + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
  return h;
}

std::string en_hexadecimal(std::uint64_t valeur) {
  std::string texte(CHIFFRES, '0');
  for (std::size_t i = CHIFFRES; i-- > 0; valeur >>= 4) texte[i] = "0123456789abcdef"[valeur & 0xF];
  return texte;
}

// The newest file's last half-move in French SAN, when its moves replay.
std::optional<std::string> san_du_dernier(const PartieTrouvee& partie) {
  Partie lue;
  if (lecture_fic_entree(partie.plus_recent().chemin, lue)) return std::nullopt;
  const auto historique = historique_du_fichier(lue).historique;
  if (!historique || historique->demi_coups.empty() || cle_de_partie(lue) != cle_de_partie(partie)) return std::nullopt;
  return historique->demi_coups.back().san_francais;
}

}  // namespace

std::uint64_t cle_de_partie(const PartieTrouvee& partie) { return cle(partie.noms, partie.empreintes.back()); }

std::uint64_t cle_de_partie(const Partie& partie) { return cle(partie.noms, empreintes_des_coups(partie).back()); }

ClesVues cles_des_parties(const Inventaire& inventaire) {
  ClesVues cles;
  for (const PartieTrouvee& partie : inventaire.parties) cles.insert(cle_de_partie(partie));
  return cles;
}

std::vector<const PartieTrouvee*> parties_nouvelles(const Inventaire& inventaire, const ClesVues& vues) {
  std::vector<const PartieTrouvee*> nouvelles;
  for (const PartieTrouvee& partie : inventaire.parties) {
    if (partie.a_vous() && !vues.contains(cle_de_partie(partie))) nouvelles.push_back(&partie);
  }
  return nouvelles;
}

std::string texte_nouveau_coup(const PartieTrouvee& partie) {
  const auto demi_coup = static_cast<std::size_t>(std::max<Entier>(partie.plus_recent().nbcoups, 0));
  const std::string coup = demi_coup == 0 ? dernier_coup(partie)
                                          : texte_numerote(demi_coup, san_du_dernier(partie).value_or(partie.dernier));
  return "Nouveau coup de " + partie.noms[adverse(partie.camp_joueur)] + " : " + coup;
}

std::optional<ClesVues> lire_cles_vues(const fs::path& chemin) {
  std::string octets;
  if (lire_fichier_ordinaire(chemin, ENTETE.size() + CLES_VUES_MAX * (CHIFFRES + 1), octets)) return std::nullopt;
  if (!octets.starts_with(ENTETE) || octets.size() > ENTETE.size() + CLES_VUES_MAX * (CHIFFRES + 1))
    return std::nullopt;
  ClesVues cles;
  for (std::size_t debut = ENTETE.size(); debut < octets.size(); debut += CHIFFRES + 1) {
    const std::string_view ligne = std::string_view(octets).substr(debut, CHIFFRES + 1);
    if (ligne.size() != CHIFFRES + 1 || ligne.back() != '\n') return std::nullopt;
    std::uint64_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(ligne.data(), ligne.data() + CHIFFRES, valeur, 16);
    if (erreur != std::errc() || fin != ligne.data() + CHIFFRES) return std::nullopt;
    cles.insert(valeur);
  }
  return cles;
}

std::optional<std::string> ecrire_cles_vues(const fs::path& chemin, const ClesVues& cles) {
  std::vector<std::uint64_t> triees(cles.begin(), cles.end());
  std::sort(triees.begin(), triees.end());
  triees.resize(std::min(triees.size(), CLES_VUES_MAX));
  std::string octets(ENTETE);
  for (const std::uint64_t valeur : triees) octets += en_hexadecimal(valeur) + '\n';
  std::error_code code;
  fs::create_directories(chemin.parent_path(), code);
  return ecrire_atomiquement(chemin, octets);
}

}  // namespace pionvert
