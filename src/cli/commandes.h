// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of pionvert-cli. Each takes the words after its name, prints its result on
// standard output, its refusals in French on standard error, and returns the exit status.

#include <string>
#include <vector>

namespace pionvert::cli {

using Mots = std::vector<std::string>;

int commande_afficher(const Mots& mots);
int commande_fen(const Mots& mots);
int commande_coups(const Mots& mots);
int commande_jouer(const Mots& mots);
int commande_nouvelle(const Mots& mots);
int commande_perft(const Mots& mots);
int commande_verifier(const Mots& mots);
int commande_historique(const Mots& mots);
int commande_nulle(const Mots& mots);
int commande_parties(const Mots& mots);
int commande_pgn(const Mots& mots);
int commande_importer(const Mots& mots);
int commande_carnet(const Mots& mots);
int commande_analyser(const Mots& mots);
int commande_resultat(const Mots& mots);

}  // namespace pionvert::cli
