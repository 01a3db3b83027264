// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/suivi.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "pgn/pgn_ecriture.h"

namespace pionvert {

namespace {

// The common length of the game's moves and the entry's played moves, when one is the start of
// the other. The analysis after the played moves may go another way than the game did.
std::optional<std::size_t> accord(const EntreeCarnet& entree, const std::vector<Coup>& coups) {
  const std::size_t joues = coups_joues(entree);
  std::size_t k = 0;
  for (const Noeud* noeud : ligne_principale(entree.arbre.racine())) {
    if (k == coups.size() || k == joues) break;
    if (noeud->coup != coups[k]) return std::nullopt;
    ++k;
  }
  return k;
}

std::size_t rang_roster(const std::string& nom) {
  static constexpr std::array<std::string_view, 7> roster{"Event", "Site", "Date", "Round", "White", "Black", "Result"};
  return static_cast<std::size_t>(std::find(roster.begin(), roster.end(), nom) - roster.begin());
}

}  // namespace

std::vector<Coup> coups_de_la_partie(const Historique& historique) {
  std::vector<Coup> coups;
  coups.reserve(historique.demi_coups.size());
  for (const DemiCoupJoue& demi : historique.demi_coups) coups.push_back(demi.coup);
  return coups;
}

std::size_t coups_joues(const EntreeCarnet& entree) {
  const std::size_t ligne = ligne_principale(entree.arbre.racine()).size();
  const std::string* compte = valeur_etiquette(entree, "PlyCount");
  std::size_t n = 0;
  if (compte == nullptr || std::from_chars(compte->data(), compte->data() + compte->size(), n).ec != std::errc())
    return ligne;
  return std::min(n, ligne);
}

std::optional<std::size_t> entree_de_la_partie(const std::vector<EntreeCarnet>& entrees, const Historique& historique) {
  const std::vector<Coup> coups = coups_de_la_partie(historique);
  std::optional<std::size_t> meilleure;
  std::pair<std::size_t, std::size_t> meilleur_rang{0, 0};
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    const std::optional<std::size_t> commun = accord(entrees[i], coups);
    if (!commun) continue;
    // An entry whose played moves the game has all passed is this game's; one ahead of the game
    // is another game that began the same way.
    const std::size_t joues = coups_joues(entrees[i]);
    const std::pair<std::size_t, std::size_t> rang{joues <= coups.size() ? joues + 1 : 0, *commun};
    if (!meilleure || rang > meilleur_rang) {
      meilleure = i;
      meilleur_rang = rang;
    }
  }
  return meilleure;
}

Noeud& suivre_la_partie(EntreeCarnet& entree, const Historique& historique) {
  Noeud* noeud = &entree.arbre.racine();
  for (const Coup& coup : coups_de_la_partie(historique)) {
    // The game's moves replay, so the rules cannot refuse them; the tree's size limit can.
    auto ajoute = entree.arbre.ajouter(*noeud, coup);
    if (!std::holds_alternative<Noeud*>(ajoute)) break;
    noeud = std::get<Noeud*>(ajoute);
  }
  entree.arbre.promouvoir(*noeud);
  // The PGN export's values for what the game file does not know.
  for (const auto& [nom, valeur] :
       {std::pair{"Event", "Partie par correspondance"}, {"Site", "?"}, {"Date", "????.??.??"}, {"Round", "-"}}) {
    if (valeur_etiquette(entree, nom) == nullptr) poser_etiquette(entree, nom, valeur);
  }
  poser_etiquette(entree, "White", historique.noms[BLANC]);
  poser_etiquette(entree, "Black", historique.noms[NOIR]);
  const std::string resultat = resultat_pgn(historique);
  if (resultat != "*" || valeur_etiquette(entree, "Result") == nullptr) {
    poser_etiquette(entree, "Result", resultat);
    entree.resultat = resultat;
  }
  poser_etiquette(entree, "PlyCount", std::to_string(noeud->demi_coup()));
  // The export format puts the Seven Tag Roster first, in its order.
  std::stable_sort(
      entree.etiquettes.begin(), entree.etiquettes.end(),
      [](const EtiquettePgn& a, const EtiquettePgn& b) { return rang_roster(a.nom) < rang_roster(b.nom); });
  return *noeud;
}

EntreeCarnet& entree_suivie(std::vector<EntreeCarnet>& entrees, const Historique& historique) {
  const std::optional<std::size_t> trouvee = entree_de_la_partie(entrees, historique);
  if (trouvee) {
    suivre_la_partie(entrees[*trouvee], historique);
    return entrees[*trouvee];
  }
  EntreeCarnet& nouvelle = entrees.emplace_back();
  suivre_la_partie(nouvelle, historique);
  return nouvelle;
}

}  // namespace pionvert
