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

// Seconds written with decimals or without ("90", "0.5", "2.25") as whole milliseconds, the
// digits past the third decimal dropped; nullopt when texte is not that, or its whole seconds
// take more than six digits. Read by hand: the library's floating-point reading would load the maths library at
// every start of the tool.
inline std::optional<int> millisecondes_ecrites(std::string_view texte) {
  const std::size_t point = texte.find('.');
  const std::string_view entiere = texte.substr(0, point);
  const std::string_view decimales = point == std::string_view::npos ? std::string_view() : texte.substr(point + 1);
  const auto chiffres = [](std::string_view partie) {
    return partie.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (entiere.size() + decimales.size() == 0 || entiere.size() > 6 || !chiffres(entiere) || !chiffres(decimales))
    return std::nullopt;
  int millisecondes = 0;
  for (char chiffre : entiere) millisecondes = millisecondes * 10 + (chiffre - '0');
  for (std::size_t i = 0; i < 3; ++i)
    millisecondes = millisecondes * 10 + (i < decimales.size() ? decimales[i] - '0' : 0);
  return millisecondes;
}

}  // namespace pionvert
