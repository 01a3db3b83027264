#include "pgn/pgn_ecriture.h"

#include <vector>

#include "history/nulle.h"

namespace pionvert {

namespace {

constexpr std::size_t LARGEUR = 79;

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
      texte += ligne + '\n';
      ligne.clear();
    }
    ligne += (ligne.empty() ? "" : " ") + mot;
  }
  return texte + ligne + '\n';
}

std::string resultat_pgn(const Historique& historique) {
  const Position& finale = historique.finale().position;
  if (finale.etat == ETAT_MAT) return finale.trait == NOIR ? "1-0" : "0-1";
  if (finale.etat == ETAT_PAT || conditions_nulle(historique, historique.demi_coups.size()).partie_nulle())
    return "1/2-1/2";
  return "*";
}

std::string texte_pgn(const Historique& historique) {
  const ParCote<std::string>& noms = historique.noms;
  const std::string resultat = resultat_pgn(historique);
  std::string texte = ligne_etiquette("Event", "Partie par correspondance") + ligne_etiquette("Site", "?") +
                      ligne_etiquette("Date", "????.??.??") + ligne_etiquette("Round", "-") +
                      ligne_etiquette("White", noms[BLANC]) + ligne_etiquette("Black", noms[NOIR]) +
                      ligne_etiquette("Result", resultat) + '\n';
  std::vector<std::string> mots;
  for (std::size_t k = 1; k <= historique.demi_coups.size(); ++k) {
    if (k % 2 == 1) mots.push_back(std::to_string((k + 1) / 2) + ".");
    mots.push_back(historique.demi_coups[k - 1].san);
  }
  mots.push_back(resultat);
  return texte + lignes_de(mots) + '\n';
}

}  // namespace pionvert
