// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/notation.h"

namespace pionvert {

namespace {

constexpr std::string_view PETIT_ROQUE = "0-0";
constexpr std::string_view GRAND_ROQUE = "0-0-0";
// The letters a move text may begin with, by magnitude ROI..PION; the pawn's is a blank.
constexpr std::string_view LETTRES_DE_COUP = "RDTFC ";

}  // namespace

std::string_view lettre_piece(Entier piece) {
  const Entier magnitude = valeur_absolue(piece);
  if (magnitude < ROI || magnitude > PION) return {};
  return {LETTRES_DE_COUP.data() + magnitude - 1, 1};
}

std::string_view sep(Entier bol) { return bol == VRAI ? "x" : "-"; }

namespace {

// The magnitude each first byte of a move text names, 0 when it begins none: one look per text.
constexpr std::array<Entier, 256> MAGNITUDE_DE_LETTRE = [] {
  std::array<Entier, 256> table{};
  for (std::size_t rang = 0; rang < LETTRES_DE_COUP.size(); ++rang)
    table[static_cast<unsigned char>(LETTRES_DE_COUP[rang])] = static_cast<Entier>(rang + 1);
  return table;
}();

// A square's name as transf gives it, held without a string of its own.
struct NomCase {
  std::array<char, 2> lettres{};
  std::size_t taille = 0;
  operator std::string_view() const { return {lettres.data(), taille}; }
};

NomCase nom_case(Entier intt, Entier trait) {
  if (!sur_plateau(zi(intt), zj(intt))) return {};
  return {{lettre_colonne(zi(intt), trait), chiffre_rangee(zj(intt), trait)}, 2};
}

// Room for the longest text of a committed half-move, "Cg1-f3" or "0-0-0": no string is made
// before the one it ends in.
struct Tampon {
  std::array<char, 6> octets{};
  std::size_t taille = 0;
  void operator+=(char octet) { octets[taille++] = octet; }
  void operator+=(std::string_view morceau) {
    if (morceau.size() == 2) {  // a square's name, written without a loop
      octets[taille] = morceau[0];
      octets[taille + 1] = morceau[1];
      taille += 2;
    } else {
      for (const char octet : morceau) octets[taille++] = octet;
    }
  }
  operator std::string_view() const { return {octets.data(), taille}; }
};

// The move itself, appended to sortie, a string or a Tampon.
template <class Sortie>
void poser_coup(Sortie& sortie, Roque roque, Entier piece, std::string_view depart, bool prise,
                std::string_view arrivee) {
  if (roque != Roque::aucun) {
    sortie += roque == Roque::petit ? PETIT_ROQUE : GRAND_ROQUE;
    return;
  }
  sortie += lettre_piece(piece);
  sortie += depart;
  sortie += sep(prise ? VRAI : FAUX);
  sortie += arrivee;
}

Tampon tampon_du_coup(const CoupJoue& coup, Entier trait) {
  Tampon tampon;
  poser_coup(tampon, coup.roque, coup.piece, nom_case(coup.depart, trait), coup.prise, nom_case(coup.arrivee, trait));
  return tampon;
}

}  // namespace

std::string ecrire_texte_coup(const CoupEcrit& ecrit) {
  std::string texte;
  poser_coup(texte, ecrit.roque, ecrit.piece, ecrit.depart, ecrit.prise, ecrit.arrivee);
  texte += ecrit.suffixe;
  return texte;
}

std::optional<CoupEcrit> lire_texte_coup(std::string_view texte) {
  // Filled where it is returned: a replay reads every half-move so.
  std::optional<CoupEcrit> lu;
  if (texte.starts_with(PETIT_ROQUE)) {
    const bool grand = texte.starts_with(GRAND_ROQUE);
    CoupEcrit& ecrit = lu.emplace();
    ecrit.roque = grand ? Roque::grand : Roque::petit;
    ecrit.piece = ROI;
    ecrit.suffixe = texte.substr(grand ? GRAND_ROQUE.size() : PETIT_ROQUE.size());
    return lu;
  }
  if (texte.size() < 6) return lu;
  const Entier piece = MAGNITUDE_DE_LETTRE[static_cast<unsigned char>(texte[0])];
  if (piece == 0 || !est_lettre_de_colonne(texte[1]) || !est_chiffre_de_rangee(texte[2]) ||
      (texte[3] != '-' && texte[3] != 'x') || !est_lettre_de_colonne(texte[4]) || !est_chiffre_de_rangee(texte[5]))
    return lu;
  CoupEcrit& ecrit = lu.emplace();
  ecrit.piece = piece;
  // Two bytes each, stored in the string's own room.
  ecrit.depart.push_back(texte[1]);
  ecrit.depart.push_back(texte[2]);
  ecrit.prise = texte[3] == 'x';
  ecrit.arrivee.push_back(texte[4]);
  ecrit.arrivee.push_back(texte[5]);
  ecrit.suffixe.assign(texte.data() + 6, texte.size() - 6);
  return lu;
}

std::string ecrire_texte_tape(const CoupEcrit& ecrit) {
  std::string texte = ecrire_texte_coup(ecrit);
  if (texte.starts_with(' ')) texte.erase(0, 1);
  return texte;
}

std::optional<CoupEcrit> lire_texte_tape(std::string_view texte) {
  if (auto ecrit = lire_texte_coup(texte)) return ecrit;
  std::string avec_blanc(1, ' ');
  avec_blanc += texte;
  return lire_texte_coup(avec_blanc);
}

std::string texte_du_coup(const CoupJoue& coup, Entier trait) { return std::string(tampon_du_coup(coup, trait)); }

void ecrire_coup(Partie& partie, const CoupJoue& coup) {
  const auto indice = static_cast<std::size_t>(partie.nbcoups + 1);
  const Tampon texte = tampon_du_coup(coup, partie.trait);
  // Made in its place when the record grows by it, as it does a move at a time.
  if (partie.coups.size() > indice) {
    partie.coups[indice] = texte;
    return;
  }
  partie.coups.resize(indice);
  partie.coups.emplace_back(texte);
}

}  // namespace pionvert
