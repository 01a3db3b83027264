#include "game/noms.h"

#include <algorithm>
#include <string_view>

namespace pionvert {

namespace {

bool commence_par_start(const std::string& nom) { return nom.compare(0, 5, "start") == 0; }

bool caractere_interdit(char c) {
  const auto octet = static_cast<unsigned char>(c);
  return octet < 0x20 || octet == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

bool contient_interdit(const std::string& nom) { return std::any_of(nom.begin(), nom.end(), caractere_interdit); }

}  // namespace

std::optional<std::string> verifier_noms(const std::string& blancs, const std::string& noirs) {
  if (blancs.empty() || noirs.empty()) return "Il faut saisir un nom pour chaque joueur!";
  if (blancs == noirs) return "Ce sera mieux avec 2 joueurs!";
  if (commence_par_start(blancs) || commence_par_start(noirs)) return "Les noms ne doivent pas commencer par start!";
  if (contient_interdit(blancs) || contient_interdit(noirs))
    return "Les noms ne doivent pas contenir les caractères / \\ : * ? \" < > |";
  return std::nullopt;
}

}  // namespace pionvert
