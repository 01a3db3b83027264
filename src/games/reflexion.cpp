// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/reflexion.h"

#include <algorithm>

namespace pionvert {

namespace {

using std::chrono::sys_seconds;

constexpr std::chrono::hours JOUR{24};

int jours_entiers(sys_seconds depuis, sys_seconds jusqua) {
  return jusqua <= depuis ? 0 : static_cast<int>((jusqua - depuis) / JOUR);
}

// Half-move k (from 1) is white's when odd: every game starts from the initial position.
Entier camp_du_demi_coup(std::size_t k) { return k % 2 == 1 ? BLANC : NOIR; }

// The earliest known date of each half-move count of partie, 0 to its newest.
std::vector<std::optional<sys_seconds>> dates_par_compte(const PartieTrouvee& partie,
                                                         const PremieresOuvertures& ouvertures) {
  std::vector<std::optional<sys_seconds>> dates(static_cast<std::size_t>(partie.plus_recent().nbcoups) + 1);
  const auto garder = [](std::optional<sys_seconds>& date, sys_seconds autre) {
    if (!date || autre < *date) date = autre;
  };
  for (const FichierPartie& fichier : partie.fichiers) {
    const auto k = static_cast<std::size_t>(fichier.nbcoups);
    if (k >= dates.size()) continue;
    garder(dates[k], std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(fichier.date)));
    const bool de_l_adversaire = k > 0 && camp_du_demi_coup(k) != partie.camp_joueur;
    if (de_l_adversaire && k < partie.empreintes.size()) {
      if (const auto ouverte = ouvertures.premiere(cle_ouverture(partie.noms, partie.empreintes[k])))
        garder(dates[k], *ouverte);
    }
  }
  return dates;
}

}  // namespace

TempsReflexion temps_de_reflexion(const PartieTrouvee& partie, const PremieresOuvertures& ouvertures,
                                  std::chrono::system_clock::time_point maintenant) {
  TempsReflexion temps;
  temps.camp_joueur = partie.camp_joueur;
  const std::vector<std::optional<sys_seconds>> dates = dates_par_compte(partie, ouvertures);
  // A game sent before its first move (by black, from a template) has a file 0; otherwise it
  // began with white's first move, which nothing before it can time.
  const std::size_t debut = dates[0] || dates.size() == 1 ? 0 : 1;
  std::optional<sys_seconds> precedente;  // the latest date so far
  for (std::size_t k = debut; k < dates.size(); ++k) {
    if (!dates[k]) {
      ++temps.manquants;
      if (k > 0) temps.coups[camp_du_demi_coup(k)].push_back(std::nullopt);
      continue;
    }
    sys_seconds date = *dates[k];
    if (precedente && date < *precedente) {
      ++temps.desordres;
      date = *precedente;
    }
    if (k > 0) {
      std::optional<int> jours;
      if (k == debut)
        jours = 0;
      else if (dates[k - 1])
        jours = jours_entiers(*precedente, date);
      temps.coups[camp_du_demi_coup(k)].push_back(jours);
    }
    precedente = date;
  }
  for (const Entier camp : {BLANC, NOIR}) {
    for (const auto& jours : temps.coups[camp]) temps.jours[camp] += jours.value_or(0);
  }
  temps.en_cours = !partie.finie();
  temps.au_trait = partie.plus_recent().trait;
  if (temps.en_cours && precedente)
    temps.attente = jours_entiers(*precedente, std::chrono::floor<std::chrono::seconds>(maintenant));
  return temps;
}

const PartieTrouvee* partie_du_fichier(const Inventaire& inventaire, const Partie& ouverte) {
  const std::uint64_t empreinte = empreintes_des_coups(ouverte).back();
  const auto n = static_cast<std::size_t>(std::max<Entier>(ouverte.nbcoups, 0));
  const auto sienne =
      std::find_if(inventaire.parties.begin(), inventaire.parties.end(), [&](const PartieTrouvee& partie) {
        return partie.noms == ouverte.noms && n < partie.empreintes.size() && partie.empreintes[n] == empreinte;
      });
  return sienne == inventaire.parties.end() ? nullptr : &*sienne;
}

std::string texte_jours(int jours) { return std::to_string(jours) + (jours == 0 || jours == 1 ? " jour" : " jours"); }

std::string texte_attente(const TempsReflexion& temps) {
  if (!temps.en_cours) return {};
  const std::string qui = temps.au_trait == temps.camp_joueur ? "à vous" : "à l'adversaire";
  return qui + (temps.attente == 0 ? " depuis aujourd'hui" : " depuis " + texte_jours(temps.attente));
}

std::string texte_incomplet(const TempsReflexion& temps) {
  if (temps.manquants == 0) return {};
  if (temps.manquants == 1) return "incomplet : 1 fichier manque";
  return "incomplet : " + std::to_string(temps.manquants) + " fichiers manquent";
}

std::string texte_temps_de_reflexion(const TempsReflexion& temps, std::string_view adversaire) {
  std::string texte = "Temps de réflexion : vous " + texte_jours(temps.jours[temps.camp_joueur]) + ", ";
  texte.append(adversaire).append(" ").append(texte_jours(temps.jours[adverse(temps.camp_joueur)]));
  if (temps.manquants > 0) texte += " (" + texte_incomplet(temps) + ")";
  return texte;
}

std::string texte_moyenne(std::optional<double> moyenne) {
  if (!moyenne) return "-";
  // Rounded half up, an average of days never being negative: no call into the maths library,
  // which the tool then does not load.
  const long dixiemes = static_cast<long>(*moyenne * 10 + 0.5);
  const std::string texte = std::to_string(dixiemes / 10) + "," + std::to_string(dixiemes % 10);
  return texte + (dixiemes < 20 ? " jour" : " jours");
}

std::optional<double> moyenne_par_coup(const TempsReflexion& temps, Entier camp) {
  const auto& coups = temps.coups[camp];
  const auto connus = std::count_if(coups.begin(), coups.end(), [](const auto& jours) { return jours.has_value(); });
  if (connus == 0) return std::nullopt;
  return static_cast<double>(temps.jours[camp]) / static_cast<double>(connus);
}

}  // namespace pionvert
