// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number read from a text that is that number and nothing else, for every field the program
// reads one from (a file's counts, FEN, UCI, tags, the command line); each caller adds its bounds.

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace pionvert {

// The number texte is, whole: no blank or other character before or after it, no '+', a '-' only
// for a signed Nombre; nullopt when it is not one or Nombre cannot hold it.
template <typename Nombre>
std::optional<Nombre> nombre_ecrit(std::string_view texte) {
  Nombre valeur{};
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
  return valeur;
}

}  // namespace pionvert
