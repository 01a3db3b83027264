// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn/pgn_ecriture.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "history/nulle.h"

namespace pionvert {

namespace {

constexpr std::size_t LARGEUR = 79;

bool resultat_valide(const std::string& valeur) {
  return valeur == "1-0" || valeur == "0-1" || valeur == "1/2-1/2" || valeur == "*";
}

}  // namespace

std::string ligne_etiquette(const std::string& nom, const std::string& valeur) {
  std::string texte = "[" + nom + " \"";
  for (const char c : valeur) {
    if (c == '"' || c == '\\') texte += '\\';
    texte += c;
  }
  return texte + "\"]\n";
}

std::string lignes_de(const std::vector<std::string>& mots) {
  std::string texte, ligne;
  for (const std::string& mot : mots) {
    if (!ligne.empty() && ligne.size() + 1 + mot.size() > LARGEUR) {
      texte.append(ligne) += '\n';
      ligne.clear();
    }
    // Appended in place: a temporary per word costs more than the word.
    if (!ligne.empty()) ligne += ' ';
    ligne += mot;
  }
  texte.append(ligne) += '\n';
  return texte;
}

std::string resultat_pgn(const Historique& historique) {
  const Position& finale = historique.finale().position;
  if (finale.etat == ETAT_MAT) return finale.trait == NOIR ? "1-0" : "0-1";
  if (finale.etat == ETAT_PAT || conditions_nulle(historique, historique.demi_coups.size()).partie_nulle())
    return "1/2-1/2";
  return "*";
}

std::string texte_pgn(const Historique& historique, const std::vector<EtiquettePgn>& etiquettes) {
  const ParCote<std::string>& noms = historique.noms;
  std::vector<std::pair<std::string, std::string>> roster{{"Event", "Partie par correspondance"},
                                                          {"Site", "?"},
                                                          {"Date", "????.??.??"},
                                                          {"Round", "-"},
                                                          {"White", noms[BLANC]},
                                                          {"Black", noms[NOIR]},
                                                          {"Result", resultat_pgn(historique)}};
  std::string autres;
  for (const EtiquettePgn& etiquette : etiquettes) {
    const auto place =
        std::find_if(roster.begin(), roster.end(), [&](const auto& e) { return e.first == etiquette.nom; });
    if (place == roster.end())
      autres += ligne_etiquette(etiquette.nom, etiquette.valeur);
    else if (etiquette.nom != "White" && etiquette.nom != "Black" &&
             (etiquette.nom != "Result" || (place->second == "*" && resultat_valide(etiquette.valeur))))
      place->second = etiquette.valeur;
  }
  const std::string resultat = roster.back().second;
  std::string texte;
  for (const auto& [nom, valeur] : roster) texte += ligne_etiquette(nom, valeur);
  texte += autres + '\n';
  std::vector<std::string> mots;
  for (std::size_t k = 1; k <= historique.demi_coups.size(); ++k) {
    if (k % 2 == 1) mots.push_back(std::to_string((k + 1) / 2) + ".");
    mots.push_back(historique.demi_coups[k - 1].san);
  }
  mots.push_back(resultat);
  return texte + lignes_de(mots) + '\n';
}

}  // namespace pionvert
