// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ligne_analyse.h"

#include <cstdlib>

#include "notation/texte_coup.h"
#include "rules/commit.h"
#include "rules/coups.h"
#include "rules/san_du_coup.h"
#include "rules/trait.h"

namespace pionvert {

namespace {

// The legal move of the side to move that coup_uci names, if any.
std::optional<Coup> coup_legal(const Partie& partie, const std::string& coup_uci) {
  for (const Coup& coup : coups_legaux(partie)) {
    if (texte_uci(partie, coup) == coup_uci) return coup;
  }
  return std::nullopt;
}

}  // namespace

Score score_des_blancs(const Score& score, Entier trait) {
  if (trait == BLANC) return score;
  Score vu = score;
  vu.valeur = -score.valeur;
  vu.borne_basse = score.borne_haute;
  vu.borne_haute = score.borne_basse;
  return vu;
}

std::string texte_score(const Score& score, char separateur) {
  if (score.mat) return std::string("#").append(std::to_string(score.valeur));
  const int absolu = std::abs(score.valeur);
  std::string texte(1, score.valeur < 0 ? '-' : '+');
  texte += std::to_string(absolu / 100);
  texte += separateur;
  if (absolu % 100 < 10) texte += '0';
  texte += std::to_string(absolu % 100);
  return texte;
}

std::optional<LigneAnalyse> ligne_analyse(const Position& position, const InfoUci& info) {
  if (!info.profondeur || !info.score || info.pv.empty()) return std::nullopt;
  LigneAnalyse ligne;
  ligne.rang = info.rang.value_or(1);
  ligne.profondeur = *info.profondeur;
  ligne.score = score_des_blancs(*info.score, position.trait);
  Partie travail;
  static_cast<Position&>(travail) = position;
  for (const std::string& texte : info.pv) {
    const std::optional<Coup> coup = coup_legal(travail, texte);
    if (!coup) break;
    std::string anglais = san_sans_suffixe(travail, *coup, Langue::anglais);
    std::string francais = san_sans_suffixe(travail, *coup, Langue::francais);
    const ResultatCoup resultat = valider_coup(static_cast<Position&>(travail), *coup);
    if (resultat.refus) break;
    ligne.san_anglais.push_back(anglais + suffixe_san(resultat.verdict));
    ligne.san_francais.push_back(francais + suffixe_san(resultat.verdict));
    ligne.coups.push_back(*coup);
    passer_trait(travail);
  }
  if (ligne.coups.empty()) return std::nullopt;
  return ligne;
}

std::string texte_ligne(const Position& position, const std::vector<std::string>& san, std::string_view points) {
  std::string texte;
  int numero = position.nbcoups / 2 + 1;
  bool blanc = position.trait == BLANC;
  for (std::size_t k = 0; k < san.size(); ++k) {
    if (!texte.empty()) texte += ' ';
    if (blanc) {
      texte += std::to_string(numero);
      texte += '.';
    } else if (k == 0) {
      texte += std::to_string(numero);
      texte += points;
    }
    texte += san[k];
    if (!blanc) ++numero;
    blanc = !blanc;
  }
  return texte;
}

}  // namespace pionvert
