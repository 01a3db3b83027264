// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/resultat.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

#include "record/nombre.h"

namespace pionvert {

namespace {

struct Raison {
  RaisonFin raison;
  std::string_view mot;
  std::string_view termination;
  std::string_view nulle;  // «Partie nulle par accord»
  std::string_view court;  // «accord» in «nulle (accord)»
};

constexpr std::array<Raison, 8> RAISONS{{
    {RaisonFin::accord, "accord", "normal", "Partie nulle par accord", "accord"},
    {RaisonFin::abandon, "abandon", "normal", "", "abandon"},
    {RaisonFin::temps, "temps", "time forfeit", "Partie nulle au temps", "temps"},
    {RaisonFin::arbitre, "arbitre", "adjudication", "Partie nulle par décision de l'arbitre", "arbitre"},
    {RaisonFin::repetition, "repetition", "normal", "Partie nulle par triple répétition", "triple répétition"},
    {RaisonFin::cinquante_coups, "50coups", "normal", "Partie nulle par la règle des 50 coups", "50 coups"},
    {RaisonFin::mat, "mat", "normal", "", "mat"},
    {RaisonFin::pat, "pat", "normal", "Partie nulle par pat", "pat"},
}};

const Raison* raison_de(RaisonFin raison) {
  const auto place = std::find_if(RAISONS.begin(), RAISONS.end(), [&](const Raison& r) { return r.raison == raison; });
  return place == RAISONS.end() ? nullptr : &*place;
}

constexpr std::array<std::pair<Issue, std::string_view>, 3> ISSUES{
    {{Issue::gain_blancs, "1-0"}, {Issue::gain_noirs, "0-1"}, {Issue::nulle, "1/2-1/2"}}};

std::string_view texte_issue(Issue issue) {
  return std::find_if(ISSUES.begin(), ISSUES.end(), [&](const auto& i) { return i.first == issue; })->second;
}

void retirer_etiquette(EntreeCarnet& entree, std::string_view nom) {
  std::erase_if(entree.etiquettes, [&](const EtiquettePgn& etiquette) { return etiquette.nom == nom; });
}

// What Termination alone tells of the reason.
RaisonFin raison_de_termination(const EntreeCarnet& entree, Issue issue) {
  const std::string* termination = valeur_etiquette(entree, "Termination");
  if (termination == nullptr) return RaisonFin::inconnue;
  for (const RaisonFin raison : {RaisonFin::temps, RaisonFin::arbitre}) {
    if (*termination == raison_de(raison)->termination && !refus_resultat(issue, raison)) return raison;
  }
  return RaisonFin::inconnue;
}

Entier vainqueur(Issue issue) { return issue == Issue::gain_blancs ? BLANC : NOIR; }

std::string suffixe_date(const ResultatPartie& resultat) {
  return resultat.date ? " (" + date_francaise(*resultat.date) + ")" : "";
}

std::chrono::year_month_day jour_de(std::time_t secondes) {
  std::tm local{};
  localtime_r(&secondes, &local);
  return {std::chrono::year{local.tm_year + 1900}, std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
          std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

}  // namespace

std::optional<RaisonFin> raison_du_mot(std::string_view mot) {
  for (const Raison& raison : RAISONS) {
    if (raison.mot == mot) return raison.raison;
  }
  return std::nullopt;
}

std::optional<std::string> refus_resultat(Issue issue, RaisonFin raison) {
  const bool nulle = issue == Issue::nulle;
  switch (raison) {
    case RaisonFin::accord:
    case RaisonFin::repetition:
    case RaisonFin::cinquante_coups:
    case RaisonFin::pat:
      if (!nulle) return "une fin par " + std::string(raison_de(raison)->court) + " est une nulle, pas un gain";
      break;
    case RaisonFin::abandon:
    case RaisonFin::mat:
      if (nulle) return "une fin par " + std::string(raison_de(raison)->court) + " n'est pas une nulle";
      break;
    default: break;
  }
  return std::nullopt;
}

std::optional<ResultatPartie> resultat_note(const EntreeCarnet& entree) {
  const std::string* valeur = valeur_etiquette(entree, "Result");
  if (valeur == nullptr) return std::nullopt;
  const auto issue = std::find_if(ISSUES.begin(), ISSUES.end(), [&](const auto& i) { return i.second == *valeur; });
  if (issue == ISSUES.end()) return std::nullopt;
  ResultatPartie resultat{issue->first, RaisonFin::inconnue, std::nullopt};
  const std::string* mot = valeur_etiquette(entree, "Raison");
  const auto raison = mot == nullptr ? std::nullopt : raison_du_mot(*mot);
  resultat.raison =
      raison && !refus_resultat(resultat.issue, *raison) ? *raison : raison_de_termination(entree, resultat.issue);
  if (const std::string* date = valeur_etiquette(entree, "EndDate")) resultat.date = lire_date(*date, '.');
  return resultat;
}

void noter_resultat(EntreeCarnet& entree, const ResultatPartie& resultat) {
  const std::string issue(texte_issue(resultat.issue));
  poser_etiquette(entree, "Result", issue);
  entree.resultat = issue;
  if (const Raison* raison = raison_de(resultat.raison)) {
    poser_etiquette(entree, "Termination", std::string(raison->termination));
    poser_etiquette(entree, "Raison", std::string(raison->mot));
  } else {
    retirer_etiquette(entree, "Termination");
    retirer_etiquette(entree, "Raison");
  }
  if (resultat.date)
    poser_etiquette(entree, "EndDate", date_pgn(*resultat.date));
  else
    retirer_etiquette(entree, "EndDate");
  retirer_etiquette(entree, "NulleProposee");
}

std::size_t demi_coup_de_l_offre(std::size_t nbcoups, Entier camp_joueur) {
  // White plays the odd half-moves.
  const Entier au_trait = nbcoups % 2 == 0 ? BLANC : NOIR;
  return au_trait == camp_joueur ? nbcoups + 1 : nbcoups;
}

void proposer_nulle(EntreeCarnet& entree, std::size_t demi_coup) {
  poser_etiquette(entree, "NulleProposee", std::to_string(demi_coup));
}

std::optional<std::size_t> nulle_proposee(const EntreeCarnet& entree, std::size_t nbcoups) {
  if (resultat_note(entree)) return std::nullopt;
  const std::string* valeur = valeur_etiquette(entree, "NulleProposee");
  if (valeur == nullptr) return std::nullopt;
  const auto demi_coup = nombre_ecrit<std::size_t>(*valeur);
  if (!demi_coup || nbcoups > *demi_coup) return std::nullopt;
  return demi_coup;
}

std::string texte_resultat(const ResultatPartie& resultat, Entier camp_joueur, const ParCote<std::string>& noms) {
  const Raison* raison = raison_de(resultat.raison);
  if (resultat.issue == Issue::nulle)
    return std::string(raison == nullptr ? "Partie nulle" : raison->nulle) + suffixe_date(resultat);
  const Entier perdant = adverse(vainqueur(resultat.issue));
  const bool gagne = perdant != camp_joueur;
  std::string cause;
  switch (resultat.raison) {
    case RaisonFin::abandon: cause = gagne ? "abandon de " + noms[perdant] : "vous avez abandonné"; break;
    case RaisonFin::temps: cause = gagne ? "temps dépassé par " + noms[perdant] : "temps dépassé"; break;
    case RaisonFin::arbitre: cause = "décision de l'arbitre"; break;
    case RaisonFin::mat: cause = "mat"; break;
    default: break;
  }
  const std::string tete = gagne ? "Vous avez gagné" : "Vous avez perdu";
  return tete + (cause.empty() ? "" : " : " + cause) + suffixe_date(resultat);
}

std::string texte_resultat_court(const ResultatPartie& resultat, Entier camp_joueur) {
  std::string texte = resultat.issue == Issue::nulle             ? "nulle"
                      : vainqueur(resultat.issue) == camp_joueur ? "gain"
                                                                 : "perte";
  if (const Raison* raison = raison_de(resultat.raison)) texte.append(" (").append(raison->court).append(")");
  return texte;
}

std::optional<std::string> texte_pour_courriel(const EntreeCarnet& entree, Entier camp_joueur, std::size_t nbcoups) {
  if (const auto resultat = resultat_note(entree)) {
    switch (resultat->raison) {
      case RaisonFin::abandon:
        if (vainqueur(resultat->issue) != camp_joueur) return "J'abandonne.";
        break;
      case RaisonFin::accord: return "J'accepte la nulle.";
      case RaisonFin::repetition:
      case RaisonFin::cinquante_coups:
        return "Je réclame la nulle (" + std::string(raison_de(resultat->raison)->court) + ").";
      default: break;
    }
    return std::nullopt;
  }
  if (nulle_proposee(entree, nbcoups)) return "Je vous propose la nulle.";
  return std::nullopt;
}

std::optional<std::chrono::year_month_day> lire_date(std::string_view texte, char separateur) {
  if (texte.size() != 10 || texte[4] != separateur || texte[7] != separateur) return std::nullopt;
  const auto annee = nombre_ecrit<std::size_t>(texte.substr(0, 4));
  const auto mois = nombre_ecrit<std::size_t>(texte.substr(5, 2));
  const auto jour = nombre_ecrit<std::size_t>(texte.substr(8, 2));
  if (!annee || !mois || !jour) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(*annee)),
                                         std::chrono::month(static_cast<unsigned>(*mois)),
                                         std::chrono::day(static_cast<unsigned>(*jour))};
  if (!date.ok()) return std::nullopt;
  return date;
}

std::string date_pgn(std::chrono::year_month_day date) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04d.%02u.%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return texte;
}

std::string date_francaise(std::chrono::year_month_day date) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
  return texte;
}

std::chrono::year_month_day jour_local(std::filesystem::file_time_type date) {
  return jour_de(std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(date)));
}

std::chrono::year_month_day aujourd_hui() { return jour_de(std::time(nullptr)); }

}  // namespace pionvert
