#include "exchange/fen.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "game/citation.h"
#include "rules/verification.h"

namespace pionvert {

namespace {

// The square of the standard board (0 = a8, 63 = h1) in the view of side trait.
Entier case_du_trait(Entier standard, Entier trait) { return trait == BLANC ? standard : case_tournee(standard); }

std::string placement(const Position& partie) {
  std::string texte;
  for (Entier rang = 0; rang < 8; ++rang) {
    int vides = 0;
    for (Entier colonne = 0; colonne < 8; ++colonne) {
      const Entier piece = partie.plateau[case_du_trait(position(colonne, rang), partie.trait)];
      if (piece == 0) {
        ++vides;
        continue;
      }
      if (vides != 0) texte += static_cast<char>('0' + vides);
      vides = 0;
      texte += lettre_du_camp(LETTRES_ANGLAISES, piece);
    }
    if (vides != 0) texte += static_cast<char>('0' + vides);
    if (rang != 7) texte += '/';
  }
  return texte;
}

std::string roques(const Position& partie) {
  std::string texte;
  if (partie.petit_roque_perdu[BLANC] == FAUX) texte += 'K';
  if (partie.grand_roque_perdu[BLANC] == FAUX) texte += 'Q';
  if (partie.petit_roque_perdu[NOIR] == FAUX) texte += 'k';
  if (partie.grand_roque_perdu[NOIR] == FAUX) texte += 'q';
  return texte.empty() ? "-" : texte;
}

// en_passant holds the squares from which a pawn of the side to move may take; the target is
// the square it takes on, one row up and one column over.
std::string prise_en_passant(const Position& partie) {
  for (int sens : {1, 2}) {
    const Entier depart = partie.en_passant[static_cast<std::size_t>(sens)];
    if (depart < 0 || depart > 63) continue;
    const int colonne = zi(depart) + (sens == 1 ? 1 : -1);
    const int rang = zj(depart) - 1;
    if (sur_plateau(colonne, rang))
      return transf(position(static_cast<Entier>(colonne), static_cast<Entier>(rang)), partie.trait);
  }
  return "-";
}

std::optional<std::string> lire_placement(std::string_view texte, Partie& partie) {
  Entier i = 0;
  for (int rang = 0; rang < 8; ++rang) {
    const std::size_t fin = texte.find('/');
    if ((fin == std::string_view::npos) != (rang == 7)) return "FEN : le placement doit avoir 8 rangées.";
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
      if (magnitude == 0) return "FEN : « " + std::string(1, c) + " » n'est pas une pièce (KQRBNP, kqrbnp).";
      if (++cases > 8) break;
      partie.plateau[case_du_trait(i++, partie.trait)] = static_cast<Entier>((blanc ? BLANC : NOIR) * magnitude);
    }
    if (cases != 8) return "FEN : la rangée " + std::to_string(8 - rang) + " du placement n'a pas 8 cases.";
    texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
  }
  return std::nullopt;
}

std::optional<std::string> lire_roques(std::string_view texte, Partie& partie) {
  const auto droit = [&](char c) { return texte.find(c) == std::string_view::npos ? AUCUNE : Entier{0}; };
  if (texte != "-" && texte.find_first_not_of("KQkq") != std::string_view::npos)
    return "FEN : les droits de roque « " + citer(texte) + " » s'écrivent avec K, Q, k, q ou « - ».";
  partie.petit_roque_perdu[BLANC] = droit('K');
  partie.petit_roque_perdu[NOIR] = droit('k');
  partie.grand_roque_perdu[BLANC] = droit('Q');
  partie.grand_roque_perdu[NOIR] = droit('q');
  return std::nullopt;
}

// The squares beside the pawn that has just passed over the target, from which a pawn of the
// side to move may take it.
std::optional<std::string> lire_en_passant(std::string_view texte, Partie& partie) {
  partie.en_passant = {0, AUCUNE, AUCUNE};
  if (texte == "-") return std::nullopt;
  const char rangee = partie.trait == BLANC ? '6' : '3';
  if (texte.size() != 2 || texte[0] < 'a' || texte[0] > 'h' || texte[1] != rangee)
    return "FEN : la case de prise en passant « " + citer(texte) + " » doit être « - » ou une case de la rangée " +
           rangee + ".";
  const Entier x = zi(case_du_trait(static_cast<Entier>(texte[0] - 'a'), partie.trait));
  if (x >= 1) partie.en_passant[1] = position(static_cast<Entier>(x - 1), 3);
  if (x <= 6) partie.en_passant[2] = position(static_cast<Entier>(x + 1), 3);
  return std::nullopt;
}

std::optional<int> lire_entier(std::string_view texte) {
  int valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (erreur != std::errc() || fin != texte.data() + texte.size() || valeur < 0) return std::nullopt;
  return valeur;
}

std::optional<std::string> lire_numero(const std::vector<std::string>& champs, Partie& partie) {
  if (champs.size() > 4 && !lire_entier(champs[4])) return "FEN : le compteur des cinquante coups doit être un entier.";
  if (champs.size() <= 5) return std::nullopt;
  const auto numero = lire_entier(champs[5]);
  const int nbcoups = numero ? 2 * (*numero - 1) + (partie.trait == NOIR) : -1;
  if (!numero || *numero < 1 || nbcoups > MAX_COUPS)
    return "FEN : le numéro du coup doit être un entier de 1 à " + std::to_string(MAX_COUPS / 2 + 1) + ".";
  partie.nbcoups = static_cast<Entier>(nbcoups);
  return std::nullopt;
}

std::optional<std::string> verifier_position(const Partie& partie) {
  for (const Entier camp : {BLANC, NOIR}) {
    int rois = 0;
    for (const Entier piece : partie.plateau) rois += piece == piece_du_camp(camp, ROI);
    if (rois != 1) return std::string("FEN : chaque camp doit avoir un roi et un seul.");
  }
  for (Entier i = 0; i < 64; ++i) {
    if ((zj(i) == 0 || zj(i) == 7) && valeur_absolue(partie.plateau[i]) == PION)
      return std::string("FEN : un pion sur la première ou la dernière rangée.");
  }
  return std::nullopt;
}

}  // namespace

std::string ecrire_fen(const Position& partie) { return ecrire_fen(partie, 0); }

std::string ecrire_fen(const Position& partie, int horloge) {
  return placement(partie) + ' ' + (partie.trait == BLANC ? 'w' : 'b') + ' ' + roques(partie) + ' ' +
         prise_en_passant(partie) + ' ' + std::to_string(horloge) + ' ' + std::to_string(partie.nbcoups / 2 + 1);
}

std::optional<std::string> lire_position_fen(std::string_view fen, Partie& partie) {
  std::istringstream flux{std::string(fen)};
  std::vector<std::string> champs;
  for (std::string champ; flux >> champ;) champs.push_back(champ);
  if (champs.size() < 2 || champs.size() > 6)
    return "FEN : il faut de 2 à 6 champs séparés par des blancs, pas " + std::to_string(champs.size()) + ".";
  if (champs[1] != "w" && champs[1] != "b")
    return "FEN : le trait « " + citer(champs[1]) + " » doit être « w » ou « b ».";

  Partie lue;
  lue.trait = champs[1] == "w" ? BLANC : NOIR;
  if (auto faute = lire_placement(champs[0], lue)) return faute;
  if (auto faute = lire_roques(champs.size() > 2 ? champs[2] : "-", lue)) return faute;
  if (auto faute = lire_en_passant(champs.size() > 3 ? champs[3] : "-", lue)) return faute;
  if (auto faute = lire_numero(champs, lue)) return faute;
  partie = std::move(lue);
  return std::nullopt;
}

std::optional<std::string> lire_fen(std::string_view fen, Partie& partie) {
  Partie lue;
  if (auto faute = lire_position_fen(fen, lue)) return faute;
  if (auto faute = verifier_position(lue)) return faute;
  if (!etablir_etat(lue)) return std::string("FEN : le camp qui n'a pas le trait est en échec.");
  partie = std::move(lue);
  return std::nullopt;
}

}  // namespace pionvert
