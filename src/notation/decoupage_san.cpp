// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/san.h"

namespace pionvert {

namespace {

// The magnitude each byte stands for as a SAN letter in a language, 0 when none: one look a letter.
using LettresSan = std::array<Entier, 256>;

constexpr LettresSan lettres_san(Langue langue) {
  LettresSan table{};
  for (Entier magnitude = ROI; magnitude <= CAVALIER; ++magnitude)
    table[static_cast<unsigned char>(lettre_san(magnitude, langue))] = magnitude;
  return table;
}

constexpr LettresSan LETTRES_SAN_ANGLAISES = lettres_san(Langue::anglais);
constexpr LettresSan LETTRES_SAN_FRANCAISES = lettres_san(Langue::francais);

Entier piece_de_lettre(char lettre, Langue langue) {
  return (langue == Langue::anglais ? LETTRES_SAN_ANGLAISES
                                    : LETTRES_SAN_FRANCAISES)[static_cast<unsigned char>(lettre)];
}

std::optional<Roque> roque_ecrit(std::string_view t) {
  if (t == "O-O" || t == "0-0") return Roque::petit;
  if (t == "O-O-O" || t == "0-0-0") return Roque::grand;
  return std::nullopt;
}

// The signs sans_annotations takes off the end of a move, one look each.
constexpr std::array<bool, 256> SIGNES_FINAUX = [] {
  std::array<bool, 256> table{};
  for (const char signe : std::string_view(" \t+#!?")) table[static_cast<unsigned char>(signe)] = true;
  return table;
}();

}  // namespace

std::string_view sans_annotations(std::string_view texte) {
  while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) texte.remove_prefix(1);
  while (!texte.empty()) {
    if (texte.ends_with("e.p.")) {
      texte.remove_suffix(4);
    } else if (SIGNES_FINAUX[static_cast<unsigned char>(texte.back())]) {
      texte.remove_suffix(1);
    } else {
      break;
    }
  }
  return texte;
}

std::optional<SanLu> decouper_san(std::string_view texte, Langue langue) {
  std::string_view t = sans_annotations(texte);
  // Filled where it is returned: an import splits every half-move so.
  std::optional<SanLu> lu;
  if (const auto roque = roque_ecrit(t)) {
    SanLu& san = lu.emplace();
    san.piece = ROI;
    san.roque = *roque;
    return lu;
  }
  Entier piece = PION;
  if (!t.empty() && t[0] >= 'A' && t[0] <= 'Z') {
    piece = piece_de_lettre(t[0], langue);
    if (piece == 0) return lu;
    t.remove_prefix(1);
  }
  Entier promue = 0;
  if (!t.empty() && t.back() >= 'A' && t.back() <= 'Z') {
    promue = piece_de_lettre(t.back(), langue);
    if (piece != PION || promue < DAME) return lu;
    t.remove_suffix(1);
    if (!t.empty() && t.back() == '=') t.remove_suffix(1);
  }
  if (t.size() < 2 || !est_lettre_de_colonne(t[t.size() - 2]) || !est_chiffre_de_rangee(t.back())) return lu;
  const char arrivee[2] = {t[t.size() - 2], t.back()};
  t.remove_suffix(2);
  if (!t.empty() && (t.back() == 'x' || t.back() == ':')) t.remove_suffix(1);
  char colonne = 0, rangee = 0;
  if (!t.empty() && est_lettre_de_colonne(t[0])) {
    colonne = t[0];
    t.remove_prefix(1);
  }
  if (!t.empty() && est_chiffre_de_rangee(t[0])) {
    rangee = t[0];
    t.remove_prefix(1);
  }
  if (!t.empty()) return lu;
  SanLu& san = lu.emplace();
  san.piece = piece;
  san.colonne = colonne;
  san.rangee = rangee;
  // Two bytes, stored in the string's own room.
  san.arrivee.push_back(arrivee[0]);
  san.arrivee.push_back(arrivee[1]);
  san.promue = promue;
  return lu;
}

}  // namespace pionvert
