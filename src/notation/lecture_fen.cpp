// SPDX-License-Identifier: GPL-3.0-or-later
#include <sstream>
#include <vector>

#include "notation/fen.h"
#include "record/nombre.h"

namespace pionvert {

namespace {

std::optional<RefusFen> lire_placement(std::string_view texte, Partie& partie) {
  Entier i = 0;
  for (int rang = 0; rang < 8; ++rang) {
    const std::size_t fin = texte.find('/');
    if ((fin == std::string_view::npos) != (rang == 7)) return RefusFen{FauteFen::rangees};
    int cases = 0;
    for (const char c : texte.substr(0, fin)) {
      if (c >= '1' && c <= '8') {
        cases += c - '0';
        i = static_cast<Entier>(i + (c - '0'));
        continue;
      }
      const bool blanc = c >= 'A' && c <= 'Z', noir = c >= 'a' && c <= 'z';
      const Entier magnitude =
          blanc || noir ? magnitude_de_lettre(LETTRES_ANGLAISES, blanc ? c : static_cast<char>(c - 'a' + 'A')) : 0;
      if (magnitude == 0) return RefusFen{FauteFen::piece, std::string(1, c)};
      if (++cases > 8) break;
      partie.plateau[case_du_trait(i++, partie.trait)] = static_cast<Entier>((blanc ? BLANC : NOIR) * magnitude);
    }
    if (cases != 8) return RefusFen{FauteFen::rangee_incomplete, "", 8 - rang};
    texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
  }
  return std::nullopt;
}

std::optional<RefusFen> lire_roques(std::string_view texte, Partie& partie) {
  const auto droit = [&](char c) { return texte.find(c) == std::string_view::npos ? AUCUNE : Entier{0}; };
  if (texte != "-" && texte.find_first_not_of("KQkq") != std::string_view::npos)
    return RefusFen{FauteFen::roques, std::string(texte)};
  partie.petit_roque_perdu[BLANC] = droit('K');
  partie.petit_roque_perdu[NOIR] = droit('k');
  partie.grand_roque_perdu[BLANC] = droit('Q');
  partie.grand_roque_perdu[NOIR] = droit('q');
  return std::nullopt;
}

// The squares beside the pawn that has just passed over the target, from which a pawn of the
// side to move may take it.
std::optional<RefusFen> lire_en_passant(std::string_view texte, Partie& partie) {
  partie.en_passant = {0, AUCUNE, AUCUNE};
  if (texte == "-") return std::nullopt;
  const char rangee = partie.trait == BLANC ? '6' : '3';
  if (texte.size() != 2 || texte[0] < 'a' || texte[0] > 'h' || texte[1] != rangee)
    return RefusFen{FauteFen::en_passant, std::string(texte), rangee - '0'};
  const Entier x = zi(case_du_trait(static_cast<Entier>(texte[0] - 'a'), partie.trait));
  if (x >= 1) partie.en_passant[1] = position(static_cast<Entier>(x - 1), 3);
  if (x <= 6) partie.en_passant[2] = position(static_cast<Entier>(x + 1), 3);
  return std::nullopt;
}

std::optional<int> lire_entier(std::string_view texte) {
  const auto valeur = nombre_ecrit<int>(texte);
  if (!valeur || *valeur < 0) return std::nullopt;
  return valeur;
}

std::optional<RefusFen> lire_numero(const std::vector<std::string>& champs, Partie& partie) {
  if (champs.size() > 4 && !lire_entier(champs[4])) return RefusFen{FauteFen::horloge};
  if (champs.size() <= 5) return std::nullopt;
  const auto numero = lire_entier(champs[5]);
  const int nbcoups = numero ? 2 * (*numero - 1) + (partie.trait == NOIR) : -1;
  if (!numero || *numero < 1 || nbcoups > MAX_COUPS) return RefusFen{FauteFen::numero};
  partie.nbcoups = static_cast<Entier>(nbcoups);
  return std::nullopt;
}

}  // namespace

std::optional<RefusFen> lire_texte_fen(std::string_view fen, Partie& partie) {
  std::istringstream flux{std::string(fen)};
  std::vector<std::string> champs;
  for (std::string champ; flux >> champ;) champs.push_back(champ);
  if (champs.size() < 2 || champs.size() > 6) return RefusFen{FauteFen::champs, "", static_cast<int>(champs.size())};
  if (champs[1] != "w" && champs[1] != "b") return RefusFen{FauteFen::trait, champs[1]};

  Partie lue;
  lue.trait = champs[1] == "w" ? BLANC : NOIR;
  if (auto faute = lire_placement(champs[0], lue)) return faute;
  if (auto faute = lire_roques(champs.size() > 2 ? champs[2] : "-", lue)) return faute;
  if (auto faute = lire_en_passant(champs.size() > 3 ? champs[3] : "-", lue)) return faute;
  if (auto faute = lire_numero(champs, lue)) return faute;
  partie = std::move(lue);
  return std::nullopt;
}

}  // namespace pionvert
