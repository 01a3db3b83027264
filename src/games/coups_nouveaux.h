// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// New moves noticed: which games changed since the program last looked, kept between starts as
// the keys of the positions it has seen, and the words that announce one.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "games/inventaire.h"

namespace pionvert {

using ClesVues = std::unordered_set<std::uint64_t>;

// Past this, the keys kept are cut (far more games than a player has under way).
inline constexpr std::size_t CLES_VUES_MAX = 20000;

// A game at its newest file: its names in their colours and every half-move of that file. The
// same for a game found and for the record of one of its files.
std::uint64_t cle_de_partie(const PartieTrouvee& partie);
std::uint64_t cle_de_partie(const Partie& partie);

// The key of every game of inventaire.
ClesVues cles_des_parties(const Inventaire& inventaire);

// The games of inventaire waiting for the player whose key is not among vues, in the
// inventory's order.
std::vector<const PartieTrouvee*> parties_nouvelles(const Inventaire& inventaire, const ClesVues& vues);

// «Nouveau coup de Bob : 23…Cf6»: the player's opponent and the newest file's last half-move,
// numbered, in French SAN when the file's moves replay (the file is read again), otherwise as
// the file writes it.
std::string texte_nouveau_coup(const PartieTrouvee& partie);

// The keys kept at chemin; nullopt when there is no such file or it is damaged or too large, so
// that the caller starts afresh (no game file is touched either way).
std::optional<ClesVues> lire_cles_vues(const std::filesystem::path& chemin);

// Keeps cles at chemin (its folder made when missing) by the safe save, at most CLES_VUES_MAX of
// them. nullopt on success, otherwise the French reason; chemin is then as it was.
std::optional<std::string> ecrire_cles_vues(const std::filesystem::path& chemin, const ClesVues& cles);

}  // namespace pionvert
