#include "pgn/pgn_ecriture.h"

#include <vector>

#include "history/nulle.h"

namespace pionvert {

namespace {

constexpr std::size_t LARGEUR = 79;

std::string etiquette(const std::string& nom, const std::string& valeur) {
  std::string texte = "[" + nom + " \"";
  for (const char c : valeur) {
    if (c == '"' || c == '\\') texte += '\\';
    texte += c;
  }
  return texte + "\"]\n";
}

// Words joined by blanks, a new line before any word that would pass the width.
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

}  // namespace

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
  std::string texte = etiquette("Event", "Partie par correspondance") + etiquette("Site", "?") +
                      etiquette("Date", "????.??.??") + etiquette("Round", "-") + etiquette("White", noms[BLANC]) +
                      etiquette("Black", noms[NOIR]) + etiquette("Result", resultat) + '\n';
  std::vector<std::string> mots;
  for (std::size_t k = 1; k <= historique.demi_coups.size(); ++k) {
    if (k % 2 == 1) mots.push_back(std::to_string((k + 1) / 2) + ".");
    mots.push_back(historique.demi_coups[k - 1].san);
  }
  mots.push_back(resultat);
  return texte + lignes_de(mots) + '\n';
}

}  // namespace pionvert
