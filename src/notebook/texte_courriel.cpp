// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/texte_courriel.h"

#include <algorithm>
#include <cstdio>

#include "notebook/conditionnel.h"
#include "notebook/suivi.h"

namespace pionvert {

namespace {

constexpr std::size_t LARGEUR_SAN = 8;
constexpr std::size_t LARGEUR_DATE = 10;

// The side of the player: the one that moved last, the opponent being to move.
Entier camp_du_joueur(const Historique& historique) { return -historique.finale().position.trait; }

// texte, then blanks up to largeur characters (UTF-8: continuation bytes do not count).
std::string colonne(const std::string& texte, std::size_t largeur) {
  const auto caracteres =
      static_cast<std::size_t>(std::count_if(texte.begin(), texte.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  return texte + std::string(largeur > caracteres ? largeur - caracteres : 0, ' ');
}

std::string sans_blancs_a_droite(std::string ligne) {
  ligne.erase(ligne.find_last_not_of(' ') + 1);
  return ligne;
}

std::string date_du_coup(const std::vector<std::optional<std::chrono::year_month_day>>& dates, std::size_t demi_coup) {
  if (demi_coup == 0 || demi_coup > dates.size() || !dates[demi_coup - 1]) return "";
  return date_francaise(*dates[demi_coup - 1]);
}

// The move sent, or what the opponent is to do with a game not begun; nothing for a history that
// starts past the initial position (a file whose moves were not replayed).
std::string ligne_du_coup(const Historique& historique) {
  if (!historique.demi_coups.empty())
    return "Mon coup : " + texte_numerote(historique.demi_coups.size(), historique.demi_coups.back().san_francais) +
           "\n";
  if (historique.depart.position.nbcoups == 0)
    return "Voici notre nouvelle partie : vous avez les Blancs, à vous de jouer.\n";
  return "";
}

bool caractere_local(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '+' || c == '-';
}

bool etiquette_de_domaine(std::string_view etiquette) {
  if (etiquette.empty() || etiquette.front() == '-' || etiquette.back() == '-') return false;
  return std::all_of(etiquette.begin(), etiquette.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

// The path from depart to the first node marked below it, within profondeur moves (the main
// continuation searched first); empty when there is none.
std::vector<const Noeud*> chemin_marque(const Noeud& depart, std::size_t profondeur) {
  if (profondeur == 0) return {};
  for (const auto& enfant : depart.enfants) {
    if (marque_conditionnel(*enfant)) return {enfant.get()};
    std::vector<const Noeud*> suite = chemin_marque(*enfant, profondeur - 1);
    if (suite.empty()) continue;
    suite.insert(suite.begin(), enfant.get());
    return suite;
  }
  return {};
}

}  // namespace

std::string sujet_courriel(const Historique& historique, std::string_view nom_fichier) {
  std::string sujet = "Pionvert3 : ";
  if (!historique.demi_coups.empty())
    sujet += texte_numerote(historique.demi_coups.size(), historique.demi_coups.back().san_francais) + " — ";
  return sujet += nom_fichier;
}

std::optional<std::string> suite_proposee(const Historique& historique, const EntreeCarnet& entree) {
  const Noeud* noeud = suivre(entree.arbre.racine(), coups_de_la_partie(historique));
  if (noeud == nullptr) return std::nullopt;
  const std::vector<const Noeud*> ligne = chemin_marque(*noeud, 2 * PAIRES_PROPOSEES_MAX);
  // Only whole pairs: the mark must be on one of the player's answers.
  if (ligne.empty() || ligne.size() % 2 != 0) return std::nullopt;
  std::string condition;
  for (std::size_t i = 0; i + 1 < ligne.size(); ++i) {
    const auto k = static_cast<std::size_t>(ligne[i]->demi_coup());
    // A move number before White's moves and before the first; Black's otherwise follows on.
    const bool numero = i == 0 || k % 2 == 1;
    if (i > 0) condition += ' ';
    condition += numero ? texte_numerote(k, ligne[i]->san_francais) : ligne[i]->san_francais;
  }
  const Noeud& reponse = *ligne.back();
  return "si " + condition + ", alors " +
         texte_numerote(static_cast<std::size_t>(reponse.demi_coup()), reponse.san_francais);
}

std::string table_des_coups(const Historique& historique,
                            const std::vector<std::optional<std::chrono::year_month_day>>& dates) {
  const bool joueur_blanc = camp_du_joueur(historique) == BLANC;
  std::string table = sans_blancs_a_droite("Coup  " + colonne("Blancs", LARGEUR_SAN) + colonne("Noirs", LARGEUR_SAN) +
                                           colonne("Reçu", LARGEUR_DATE) + "  Envoyé") +
                      "\n";
  const std::size_t n = historique.demi_coups.size();
  for (std::size_t blanc = 1; blanc <= n; blanc += 2) {
    const std::size_t noir = blanc + 1;
    const std::string numero = std::to_string((blanc + 1) / 2);
    std::string ligne = std::string(numero.size() < 4 ? 4 - numero.size() : 0, ' ') + numero + "  ";
    ligne += colonne(historique.demi_coups[blanc - 1].san_francais, LARGEUR_SAN);
    ligne += colonne(noir <= n ? historique.demi_coups[noir - 1].san_francais : "", LARGEUR_SAN);
    ligne += colonne(date_du_coup(dates, joueur_blanc ? (noir <= n ? noir : 0) : blanc), LARGEUR_DATE) + "  ";
    ligne += date_du_coup(dates, joueur_blanc ? blanc : (noir <= n ? noir : 0));
    table += sans_blancs_a_droite(ligne) + "\n";
  }
  return table;
}

std::string corps_courriel(const Historique& historique, const ElementsCourriel& elements, FormeCourriel forme) {
  const Entier joueur = camp_du_joueur(historique);
  std::string annonces;
  for (const std::string& annonce : elements.annonces)
    if (!annonce.empty()) annonces += annonce + "\n";
  if (elements.entree != nullptr)
    if (const auto suite = suite_proposee(historique, *elements.entree))
      annonces += "Coup conditionnel : " + *suite + ".\n";
  if (!elements.temps_reflexion.empty()) annonces += elements.temps_reflexion + "\n";
  // Paragraphs, each of lines, a blank line between two; the table stands apart.
  const bool table = forme == FormeCourriel::table && !historique.demi_coups.empty();
  const std::vector<std::string> paragraphes{
      "Bonjour " + historique.noms[-joueur] + ",\n",
      table ? table_des_coups(historique, elements.dates_des_coups) : ligne_du_coup(historique) + annonces,
      table ? annonces : "",
      "Envoyé le " + date_francaise(elements.date) + ".\nAmicalement,\n" + historique.noms[joueur] + "\n"};
  std::string corps;
  for (const std::string& paragraphe : paragraphes)
    if (!paragraphe.empty()) corps += (corps.empty() ? "" : "\n") + paragraphe;
  return corps;
}

bool adresse_courriel_simple(std::string_view adresse) {
  const std::size_t arobase = adresse.find('@');
  if (adresse.size() > 254 || arobase == std::string_view::npos || arobase == 0) return false;
  const std::string_view local = adresse.substr(0, arobase);
  if (local.front() == '-' || local.front() == '.' || !std::all_of(local.begin(), local.end(), caractere_local))
    return false;
  std::string_view domaine = adresse.substr(arobase + 1);
  int etiquettes = 0;
  for (;;) {
    const std::size_t point = domaine.find('.');
    if (!etiquette_de_domaine(domaine.substr(0, point))) return false;
    ++etiquettes;
    if (point == std::string_view::npos) return etiquettes >= 2;
    domaine.remove_prefix(point + 1);
  }
}

}  // namespace pionvert
