// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an engine's output on the initial position: each line is read or refused, and
// every line of analysis kept is within its bounds, its moves legal and written in SAN.

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/ligne_analyse.h"
#include "engine/uci.h"
#include "exiger.h"
#include "history/position_initiale.h"

using namespace pionvert;
using fuzz::exiger;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  static const Partie depart = position_initiale();
  std::string_view reste = fuzz::texte_de(donnees, taille);
  while (!reste.empty()) {
    const std::size_t fin = std::min(reste.find('\n'), reste.size());
    const LigneUci lu = lire_ligne_uci(reste.substr(0, fin));
    reste.remove_prefix(std::min(fin + 1, reste.size()));
    if (const auto* refus = std::get_if<LigneRefusee>(&lu)) exiger(!refus->raison.empty());
    const auto* info = std::get_if<InfoUci>(&lu);
    if (info == nullptr) continue;
    exiger(info->pv.size() <= PV_MAX);
    const auto ligne = ligne_analyse(depart, *info);
    if (!ligne) continue;
    exiger(!ligne->coups.empty() && ligne->coups.size() <= info->pv.size());
    exiger(ligne->san_anglais.size() == ligne->coups.size() && ligne->san_francais.size() == ligne->coups.size());
    exiger(std::abs(ligne->score.valeur) <= (ligne->score.mat ? MAT_MAX : CENTIEMES_MAX));
  }
  return 0;
}
