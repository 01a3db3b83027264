// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command-line words of one command: positional words, "--name value" options and flags.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pionvert::cli {

inline constexpr int SORTIE_OK = 0;
inline constexpr int SORTIE_REFUS = 1;
inline constexpr int SORTIE_USAGE = 2;

struct Arguments {
  std::vector<std::string> mots;
  std::map<std::string, std::string> options;
  std::set<std::string> drapeaux;
  bool aide = false;
};

// Splits words; options_a_valeur names the options that take a value (without "--"),
// drapeaux_permis the flags. nullopt, with a French message in erreur, on an unknown option or
// an option missing its value.
std::optional<Arguments> analyser(const std::vector<std::string>& mots, const std::set<std::string>& options_a_valeur,
                                  const std::set<std::string>& drapeaux_permis, std::string& erreur);

}  // namespace pionvert::cli
