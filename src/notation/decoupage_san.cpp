// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/san.h"

namespace pionvert {

namespace {

// The magnitude a SAN letter stands for in langue, 0 when none.
Entier piece_de_lettre(char lettre, Langue langue) {
  for (Entier magnitude = ROI; magnitude <= CAVALIER; ++magnitude) {
    if (lettre != '\0' && lettre_san(magnitude, langue) == lettre) return magnitude;
  }
  return 0;
}

std::optional<Roque> roque_ecrit(std::string_view t) {
  if (t == "O-O" || t == "0-0") return Roque::petit;
  if (t == "O-O-O" || t == "0-0-0") return Roque::grand;
  return std::nullopt;
}

}  // namespace

std::string_view sans_annotations(std::string_view texte) {
  texte = sans_blancs(texte, " \t", "");
  while (!texte.empty()) {
    if (texte.size() >= 4 && texte.substr(texte.size() - 4) == "e.p.") {
      texte.remove_suffix(4);
    } else if (std::string_view(" \t+#!?").find(texte.back()) != std::string_view::npos) {
      texte.remove_suffix(1);
    } else {
      break;
    }
  }
  return texte;
}

std::optional<SanLu> decouper_san(std::string_view texte, Langue langue) {
  std::string_view t = sans_annotations(texte);
  SanLu san;
  if (const auto roque = roque_ecrit(t)) {
    san.piece = ROI;
    san.roque = *roque;
    return san;
  }
  if (!t.empty() && t[0] >= 'A' && t[0] <= 'Z') {
    san.piece = piece_de_lettre(t[0], langue);
    if (san.piece == 0) return std::nullopt;
    t.remove_prefix(1);
  }
  if (!t.empty() && t.back() >= 'A' && t.back() <= 'Z') {
    san.promue = piece_de_lettre(t.back(), langue);
    if (san.piece != PION || san.promue < DAME) return std::nullopt;
    t.remove_suffix(1);
    if (!t.empty() && t.back() == '=') t.remove_suffix(1);
  }
  if (t.size() < 2 || !est_nom_de_case(t.substr(t.size() - 2))) return std::nullopt;
  san.arrivee = std::string(t.substr(t.size() - 2));
  t.remove_suffix(2);
  if (!t.empty() && (t.back() == 'x' || t.back() == ':')) t.remove_suffix(1);
  if (!t.empty() && est_lettre_de_colonne(t[0])) {
    san.colonne = t[0];
    t.remove_prefix(1);
  }
  if (!t.empty() && est_chiffre_de_rangee(t[0])) {
    san.rangee = t[0];
    t.remove_prefix(1);
  }
  if (!t.empty()) return std::nullopt;
  return san;
}

}  // namespace pionvert
