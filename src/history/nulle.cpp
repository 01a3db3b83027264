// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/nulle.h"

namespace pionvert {

namespace {

constexpr int CINQUANTE_COUPS = 100;  // in half-moves
constexpr int SOIXANTE_QUINZE_COUPS = 150;

int repetitions(const Historique& historique, std::size_t k) {
  const PositionJouee& position = historique.position(k);
  int fois = 1;
  // A capture or a pawn move can never be undone: no earlier position can come back.
  for (std::size_t ecart = 2; ecart <= k && static_cast<int>(ecart) <= position.horloge; ecart += 2) {
    if (meme_position(historique.position(k - ecart), position)) ++fois;
  }
  return fois;
}

}  // namespace

bool meme_position(const PositionJouee& a, const PositionJouee& b) {
  const Position &p = a.position, &q = b.position;
  return p.trait == q.trait && p.plateau == q.plateau && p.petit_roque_perdu == q.petit_roque_perdu &&
         p.grand_roque_perdu == q.grand_roque_perdu && a.prise_en_passant == b.prise_en_passant &&
         (!a.prise_en_passant || p.en_passant == q.en_passant);
}

bool materiel_insuffisant(const Position& position) {
  int cavaliers = 0;
  bool fou_sur_clair = false, fou_sur_fonce = false;
  for (Entier s = 0; s < 64; ++s) {
    switch (valeur_absolue(position.plateau[s])) {
      case 0:
      case ROI: break;
      case CAVALIER: ++cavaliers; break;
      case FOU: ((s % 8 + s / 8) % 2 == 0 ? fou_sur_clair : fou_sur_fonce) = true; break;
      default: return false;
    }
  }
  const bool fous = fou_sur_clair || fou_sur_fonce;
  if (cavaliers == 0) return !(fou_sur_clair && fou_sur_fonce);
  return cavaliers == 1 && !fous;
}

ConditionsNulle conditions_nulle(const Historique& historique, std::size_t k) {
  ConditionsNulle conditions;
  const PositionJouee& position = historique.position(k);
  if (position.position.etat == ETAT_MAT) return conditions;
  const int fois = repetitions(historique, k);
  conditions.triple_repetition = fois >= 3;
  conditions.quintuple_repetition = fois >= 5;
  conditions.cinquante_coups = position.horloge >= CINQUANTE_COUPS;
  conditions.soixante_quinze_coups = position.horloge >= SOIXANTE_QUINZE_COUPS;
  conditions.materiel_insuffisant = materiel_insuffisant(position.position);
  return conditions;
}

std::vector<std::string> noms_conditions(const ConditionsNulle& conditions) {
  std::vector<std::string> noms;
  if (conditions.triple_repetition) noms.emplace_back("triple-repetition");
  if (conditions.quintuple_repetition) noms.emplace_back("quintuple-repetition");
  if (conditions.cinquante_coups) noms.emplace_back("50-coups");
  if (conditions.soixante_quinze_coups) noms.emplace_back("75-coups");
  if (conditions.materiel_insuffisant) noms.emplace_back("materiel-insuffisant");
  return noms;
}

std::vector<std::string> textes_nulle(const ConditionsNulle& conditions) {
  std::vector<std::string> textes;
  if (conditions.materiel_insuffisant) textes.emplace_back("Partie nulle : matériel insuffisant");
  if (conditions.quintuple_repetition) textes.emplace_back("Partie nulle : quintuple répétition");
  if (conditions.soixante_quinze_coups) textes.emplace_back("Partie nulle : 75 coups");
  if (conditions.triple_repetition && !conditions.quintuple_repetition)
    textes.emplace_back("Nulle possible : triple répétition");
  if (conditions.cinquante_coups && !conditions.soixante_quinze_coups)
    textes.emplace_back("Nulle possible : 50 coups sans prise ni coup de pion");
  return textes;
}

}  // namespace pionvert
