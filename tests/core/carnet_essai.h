// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notebook trees built from lines of SAN, and their movetext as the notebook writes it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "notebook/ecriture_carnet.h"
#include "notebook/lecture_carnet.h"

namespace pionvert::essai {

// The node reached by playing the moves (SAN, English letters) from depuis, each added to the tree.
inline Noeud& jouer_ligne(Arbre& arbre, Noeud& depuis, const std::vector<std::string>& coups) {
  Noeud* noeud = &depuis;
  for (const std::string& san : coups) {
    auto ajoute = arbre.ajouter_san(*noeud, san);
    EXPECT_TRUE(std::holds_alternative<Noeud*>(ajoute)) << san << " : " << std::get<std::string>(ajoute);
    if (!std::holds_alternative<Noeud*>(ajoute)) break;
    noeud = std::get<Noeud*>(ajoute);
  }
  return *noeud;
}

// The movetext of a tree on one line, without its result.
inline std::string coups_ecrits(const Arbre& arbre) {
  std::string texte = texte_des_coups(arbre, "*");
  for (char& c : texte) c = c == '\n' ? ' ' : c;
  texte.resize(texte.size() - 2);  // "*" and the line end
  if (!texte.empty()) texte.pop_back();
  return texte;
}

// Every game of a PGN text, which must read.
inline std::vector<EntreeCarnet> lu(const std::string& pgn) {
  std::istringstream flux(pgn);
  auto lecture = lire_carnet(flux);
  EXPECT_TRUE(std::holds_alternative<std::vector<EntreeCarnet>>(lecture))
      << std::get<ErreurPgn>(lecture).ligne << " : " << std::get<ErreurPgn>(lecture).message;
  if (!std::holds_alternative<std::vector<EntreeCarnet>>(lecture)) return {};
  return std::get<std::vector<EntreeCarnet>>(std::move(lecture));
}

}  // namespace pionvert::essai
