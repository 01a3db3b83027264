// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a game file's bytes (CR LF), read and replaced one by one.

#include <string>

namespace pionvert::essai {

// Where line numero (1-based) begins.
inline std::size_t debut_de_ligne(const std::string& octets, int numero) {
  std::size_t debut = 0;
  for (int n = 1; n < numero; ++n) debut = octets.find("\r\n", debut) + 2;
  return debut;
}

inline std::string ligne(const std::string& octets, int numero) {
  const std::size_t debut = debut_de_ligne(octets, numero);
  return octets.substr(debut, octets.find("\r\n", debut) - debut);
}

// octets with line numero replaced by texte.
inline std::string ligne_remplacee(const std::string& octets, int numero, const std::string& texte) {
  const std::size_t debut = debut_de_ligne(octets, numero);
  return octets.substr(0, debut) + texte + octets.substr(octets.find("\r\n", debut));
}

}  // namespace pionvert::essai
