#pragma once
// Records and fixtures shared by the game-file tests, built by hand rather than by the reader.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "game/partie.h"
#include "rules/trait.h"

namespace pionvert {

// Readable failures for comparisons of whole records.
inline void PrintTo(const Partie& partie, std::ostream* os) {
  auto liste = [os](const char* nom, const auto& valeurs) {
    *os << "\n  " << nom << ":";
    for (const auto& v : valeurs) *os << " [" << v << "]";
  };
  liste("plateau", partie.plateau);
  liste("plateau_copie", partie.plateau_copie);
  *os << "\n  trait " << partie.trait << " etat " << partie.etat << " roques " << partie.petit_roque_perdu[BLANC] << " "
      << partie.petit_roque_perdu[NOIR] << " " << partie.grand_roque_perdu[BLANC] << " "
      << partie.grand_roque_perdu[NOIR] << " en passant " << partie.en_passant[1] << " " << partie.en_passant[2]
      << " nbcoups " << partie.nbcoups << " prise_faite " << partie.prise_faite << " roque joue "
      << partie.coup_petit_roque << " " << partie.coup_grand_roque << " cases " << partie.case_depart << " "
      << partie.case_arrivee;
  for (Entier cote : {BLANC, NOIR}) {
    *os << "\n  prises " << cote << " (" << partie.nbprises[cote] << "):";
    for (Entier p : partie.prises[cote]) *os << " " << p;
  }
  *os << "\n  noms [" << partie.noms[BLANC] << "] [" << partie.noms[NOIR] << "] nomfic [" << partie.nomfic << "]";
  liste("coups", partie.coups);
  liste("lignes", partie.lignes);
  liste("cible_possible", partie.cible_possible);
}

}  // namespace pionvert

namespace pionvert::exemples {

inline std::filesystem::path donnees(const std::string& nom) {
  return std::filesystem::path(PIONVERT_DONNEES_TEST) / nom;
}

inline std::filesystem::path modele() {
  return std::filesystem::path(PIONVERT_DONNEES_TEST).parent_path().parent_path() / "assets" / "start.sch";
}

inline std::string octets(const std::filesystem::path& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// The initial position, white to move at the bottom, as a template holds it.
inline Partie position_initiale() {
  Partie partie;
  partie.plateau = {3, 5, 4, 2, 1,  4,  5,  3,  6,  6,  6,  6,  6,  6,  6,  6,  0,  0,  0,  0, 0, 0,
                    0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 0, 0,
                    0, 0, 0, 0, -6, -6, -6, -6, -6, -6, -6, -6, -3, -5, -4, -2, -1, -4, -5, -3};
  partie.plateau_copie = partie.plateau;
  partie.noms[BLANC] = "Blancs";
  partie.noms[NOIR] = "Noirs";
  partie.trait = BLANC;
  partie.en_passant = {0, AUCUNE, AUCUNE};
  partie.coups = {""};
  return partie;
}

// White has just committed e2-e4 and not yet sent it: white's view, the move pending.
inline Partie apres_e2_e4_en_attente() {
  Partie partie = position_initiale();
  partie.noms[BLANC] = "Alice";
  partie.noms[NOIR] = "Bruno";
  partie.plateau[52] = 0;
  partie.plateau[36] = -PION;
  partie.en_passant = {0, 26, 28};
  partie.coups = {"", " e2-e4 "};
  return partie;
}

// The same game as black finds it on loading the file white sent.
inline Partie apres_e2_e4_chargee() {
  Partie partie = apres_e2_e4_en_attente();
  passer_trait(partie);
  partie.plateau_copie = partie.plateau;
  return partie;
}

}  // namespace pionvert::exemples
