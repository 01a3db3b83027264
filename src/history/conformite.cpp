// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/conformite.h"

#include <vector>

#include "gamefile/champs.h"
#include "gamefile/ecriture.h"
#include "notation/mots_etat.h"

namespace pionvert {

namespace {

const std::string PREFIXE = "Le fichier ne correspond pas à ses coups : ";
constexpr std::size_t CASES_NOMMEES = 4;

std::string piece_en_mots(Entier piece) {
  static const char* const noms[] = {"une case vide", "un roi",      "une dame", "une tour",
                                     "un fou",        "un cavalier", "un pion"};
  const Entier magnitude = valeur_absolue(piece);
  if (magnitude < ROI || magnitude > PION) return noms[0];
  const bool feminin = magnitude == DAME || magnitude == TOUR;
  return std::string(noms[magnitude]) +
         (piece < 0 ? (feminin ? " blanche" : " blanc") : (feminin ? " noire" : " noir"));
}

std::string cote_en_mots(Entier cote) { return cote == BLANC ? "les Blancs" : "les Noirs"; }

std::string comparaison(const std::string& quoi, const std::string& coups, const std::string& fichier) {
  return quoi + " : " + coups + " d'après les coups, " + fichier + " dans le fichier";
}

void comparer_plateaux(const Position& rejouee, const Position& lue, std::vector<std::string>& ecarts) {
  const auto attendu = plateau_vu_par(rejouee, BLANC), trouve = plateau_vu_par(lue, BLANC);
  std::size_t differentes = 0;
  for (Entier s = 0; s < 64; ++s) {
    if (attendu[s] == trouve[s]) continue;
    if (++differentes <= CASES_NOMMEES)
      ecarts.push_back(comparaison("en " + transf(s, BLANC), piece_en_mots(attendu[s]), piece_en_mots(trouve[s])));
  }
  if (differentes == CASES_NOMMEES + 1) ecarts.emplace_back("et une autre case de l'échiquier");
  if (differentes > CASES_NOMMEES + 1)
    ecarts.push_back("et " + std::to_string(differentes - CASES_NOMMEES) + " autres cases de l'échiquier");
}

std::string prises_citees(const Position& partie, Entier cote) { return "« " + ligne_prises(partie, cote) + " »"; }

std::string etat_en_mots(Entier etat) { return std::string(mot_etat(MOTS_PHRASE, etat)); }

// A right matters only while the king and that rook stand where castling needs them.
void comparer_roques(const Position& rejouee, const Position& lue, std::vector<std::string>& ecarts) {
  const auto plateau = plateau_vu_par(lue, BLANC);
  for (const Entier cote : {BLANC, NOIR}) {
    const Entier roi = cote == BLANC ? CASE_E1 : CASE_E8;
    for (const bool petit : {true, false}) {
      const Entier coin = cote == BLANC ? (petit ? CASE_H1 : CASE_A1) : (petit ? CASE_H8 : CASE_A8);
      const Entier attendu = (petit ? rejouee.petit_roque_perdu : rejouee.grand_roque_perdu)[cote];
      const Entier trouve = (petit ? lue.petit_roque_perdu : lue.grand_roque_perdu)[cote];
      if (attendu == trouve || plateau[roi] != piece_du_camp(cote, ROI) || plateau[coin] != piece_du_camp(cote, TOUR))
        continue;
      const std::string quoi = std::string("le droit de ") + (petit ? "petit" : "grand") + " roque des " +
                               (cote == BLANC ? "Blancs" : "Noirs") + " (ligne 3)";
      ecarts.push_back(comparaison(quoi, attendu == 0 ? "permis" : "perdu", trouve == 0 ? "permis" : "perdu"));
    }
  }
}

}  // namespace

std::optional<std::string> ecart_avec_fichier(const Historique& historique, const Partie& partie) {
  const Position& rejouee = historique.finale().position;
  std::vector<std::string> ecarts;
  comparer_plateaux(rejouee, partie, ecarts);
  if (rejouee.trait != partie.trait)
    ecarts.push_back(comparaison("le trait (ligne 3)", cote_en_mots(rejouee.trait), cote_en_mots(partie.trait)));
  for (const Entier cote : {BLANC, NOIR}) {
    const std::string attendu = prises_citees(rejouee, cote), trouve = prises_citees(partie, cote);
    if (attendu == trouve) continue;
    const std::string quoi =
        "les pièces prises par " + cote_en_mots(cote) + (cote == BLANC ? " (ligne 5)" : " (ligne 6)");
    ecarts.push_back(comparaison(quoi, attendu, trouve));
  }
  if (rejouee.en_passant != partie.en_passant) {
    const auto cases = [](const Position& p) {
      return "« " + champ2(p.en_passant[1]) + champ2(p.en_passant[2]) + " »";
    };
    ecarts.push_back(comparaison("les cases de prise en passant (ligne 3)", cases(rejouee), cases(partie)));
  }
  if (rejouee.etat != partie.etat)
    ecarts.push_back(comparaison("l'état d'échec (ligne 3)", etat_en_mots(rejouee.etat), etat_en_mots(partie.etat)));
  comparer_roques(rejouee, partie, ecarts);
  if (ecarts.empty()) return std::nullopt;
  std::string message = PREFIXE;
  for (std::size_t i = 0; i < ecarts.size(); ++i) message += (i == 0 ? "" : " ; ") + ecarts[i];
  return message + ".";
}

HistoriqueFichier historique_du_fichier(const Partie& partie) {
  HistoriqueFichier resultat;
  auto rejeu = rejouer(partie);
  if (auto* refus = std::get_if<RefusRejeu>(&rejeu)) {
    resultat.ecart = PREFIXE + refus->message + ".";
    return resultat;
  }
  Historique& historique = std::get<Historique>(rejeu);
  if (auto ecart = ecart_avec_fichier(historique, partie)) {
    resultat.ecart = *ecart;
    return resultat;
  }
  resultat.historique = std::move(historique);
  return resultat;
}

std::optional<Partie> partie_selon_ses_coups(const Partie& partie) {
  const auto rejeu = rejouer(partie);
  const auto* historique = std::get_if<Historique>(&rejeu);
  if (!historique) return std::nullopt;
  Partie selon_les_coups;
  static_cast<Position&>(selon_les_coups) = historique->finale().position;
  selon_les_coups.noms = partie.noms;
  selon_les_coups.coups = partie.coups;
  selon_les_coups.nomfic = partie.nomfic;
  selon_les_coups.lignes = lignes_fichier(selon_les_coups);
  return selon_les_coups;
}

}  // namespace pionvert
