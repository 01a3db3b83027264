// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/cadence.h"

#include "record/citation.h"
#include "record/nombre.h"

namespace pionvert {

namespace {

constexpr long long SECONDES_PAR_JOUR = 86'400;

std::string_view sans_espaces(std::string_view texte) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  return texte;
}

// A whole number of digits alone, within [minimum, maximum].
std::optional<long long> nombre(std::string_view texte, long long minimum, long long maximum) {
  if (texte.starts_with('-')) return std::nullopt;  // not even "-0"
  const auto valeur = nombre_ecrit<long long>(texte);
  if (!valeur || *valeur < minimum || *valeur > maximum) return std::nullopt;
  return valeur;
}

std::optional<int> jours(std::string_view texte, int minimum) {
  const auto valeur = nombre(texte, minimum, JOURS_CADENCE_MAX);
  return valeur ? std::optional<int>(static_cast<int>(*valeur)) : std::nullopt;
}

// A count of seconds that is a whole number of days, in days.
std::optional<int> jours_en_secondes(std::string_view texte, int minimum) {
  const auto secondes = nombre(texte, minimum * SECONDES_PAR_JOUR, JOURS_CADENCE_MAX * SECONDES_PAR_JOUR);
  if (!secondes || *secondes % SECONDES_PAR_JOUR != 0) return std::nullopt;
  return static_cast<int>(*secondes / SECONDES_PAR_JOUR);
}

// Two numbers around separateur, each read by its own reader.
template <typename Gauche, typename Droite>
std::optional<Cadence> deux_nombres(std::string_view texte, char separateur, FormeCadence forme, Gauche gauche,
                                    Droite droite) {
  const std::size_t place = texte.find(separateur);
  if (place == std::string_view::npos) return std::nullopt;
  const auto a = gauche(texte.substr(0, place));
  const auto b = droite(texte.substr(place + 1));
  if (!a || !b) return std::nullopt;
  Cadence cadence{forme};
  if (forme == FormeCadence::coups_en_jours) {
    cadence.coups = *a;
    cadence.jours = *b;
  } else {
    cadence.jours = *a;
    cadence.increment = *b;
  }
  return cadence;
}

std::optional<int> coups(std::string_view texte) {
  // One move per period is «j/…»: the days of a move are then never carried.
  const auto valeur = nombre(texte, 2, COUPS_CADENCE_MAX);
  return valeur ? std::optional<int>(static_cast<int>(*valeur)) : std::nullopt;
}

// The days one move counts under cadence.
int jours_comptes(const Cadence& cadence, int jours) {
  if (cadence.forme != FormeCadence::jours_et_increment || jours <= JOURS_AVANT_DOUBLE) return jours;
  return JOURS_AVANT_DOUBLE + 2 * (jours - JOURS_AVANT_DOUBLE);
}

PenduleCote pendule_cote(const Cadence& cadence, const std::vector<std::optional<int>>& coups_joues,
                         std::optional<int> en_cours) {
  PenduleCote cote;
  const int joues = static_cast<int>(coups_joues.size());
  int cumul = 0;
  for (int i = 1; i <= joues; ++i) {
    const int jours_du_coup = jours_comptes(cadence, coups_joues[static_cast<std::size_t>(i - 1)].value_or(0));
    cumul += jours_du_coup;
    switch (cadence.forme) {
      case FormeCadence::coups_en_jours:
        if (i % cadence.coups == 0 && cumul > i / cadence.coups * cadence.jours) cote.depasse = true;
        break;
      case FormeCadence::jours_et_increment:
        if (cumul > cadence.jours + cadence.increment * (i - 1)) cote.depasse = true;
        break;
      case FormeCadence::jours_par_coup:
        if (jours_du_coup > cadence.jours) cote.depasse = true;
        break;
    }
  }
  const int courant = en_cours ? jours_comptes(cadence, *en_cours) : 0;
  cote.utilises = cumul + courant;
  switch (cadence.forme) {
    case FormeCadence::coups_en_jours: {
      const int controle = joues / cadence.coups + 1;
      cote.restants = controle * cadence.jours - cote.utilises;
      cote.coups_avant_controle = controle * cadence.coups - joues;
      break;
    }
    case FormeCadence::jours_et_increment:
      cote.restants = cadence.jours + cadence.increment * joues - cote.utilises;
      break;
    case FormeCadence::jours_par_coup: cote.restants = cadence.jours - courant; break;
  }
  if (cote.restants < 0) cote.depasse = true;
  return cote;
}

}  // namespace

std::variant<Cadence, std::string> lire_cadence(std::string_view texte) {
  const std::string_view lu = sans_espaces(texte);
  std::optional<Cadence> cadence;
  if (lu.size() > 2 && (lu[0] == 'j' || lu[0] == 'J') && lu[1] == '/') {
    if (const auto par_coup = jours(lu.substr(2), 1)) cadence = Cadence{FormeCadence::jours_par_coup, 1, *par_coup, 0};
  } else if (lu.find('/') != std::string_view::npos) {
    cadence = deux_nombres(lu, '/', FormeCadence::coups_en_jours, coups, [](auto t) { return jours(t, 1); });
  } else {
    cadence = deux_nombres(
        lu, '+', FormeCadence::jours_et_increment, [](auto t) { return jours(t, 1); },
        [](auto t) { return jours(t, 0); });
  }
  if (cadence) return *cadence;
  return "Cadence illisible : « " + citer(lu) +
         " » ; les formes reconnues sont « 10/50 » (10 coups en 50 jours), « 30+3 » (30 jours, "
         "puis 3 de plus par coup) et « j/5 » (5 jours par coup), de 2 à 100 coups et de 1 à 3650 jours";
}

std::string texte_cadence(const Cadence& cadence) {
  switch (cadence.forme) {
    case FormeCadence::coups_en_jours: return std::to_string(cadence.coups) + "/" + std::to_string(cadence.jours);
    case FormeCadence::jours_et_increment:
      return std::to_string(cadence.jours) + "+" + std::to_string(cadence.increment);
    case FormeCadence::jours_par_coup: break;
  }
  return "j/" + std::to_string(cadence.jours);
}

std::string valeur_time_control(const Cadence& cadence) {
  const auto secondes = [](int jours) { return std::to_string(jours * SECONDES_PAR_JOUR); };
  switch (cadence.forme) {
    case FormeCadence::coups_en_jours: return std::to_string(cadence.coups) + "/" + secondes(cadence.jours);
    case FormeCadence::jours_et_increment: return secondes(cadence.jours) + "+" + secondes(cadence.increment);
    case FormeCadence::jours_par_coup: break;
  }
  return "1/" + secondes(cadence.jours);
}

std::optional<Cadence> cadence_de_time_control(std::string_view valeur) {
  const std::string_view lu = sans_espaces(valeur);
  if (lu.starts_with("1/")) {
    const auto par_coup = jours_en_secondes(lu.substr(2), 1);
    if (!par_coup) return std::nullopt;
    return Cadence{FormeCadence::jours_par_coup, 1, *par_coup, 0};
  }
  if (lu.find('/') != std::string_view::npos)
    return deux_nombres(lu, '/', FormeCadence::coups_en_jours, coups, [](auto t) { return jours_en_secondes(t, 1); });
  return deux_nombres(
      lu, '+', FormeCadence::jours_et_increment, [](auto t) { return jours_en_secondes(t, 1); },
      [](auto t) { return jours_en_secondes(t, 0); });
}

ParCote<PenduleCote> pendule(const Cadence& cadence, const TempsReflexion& temps) {
  ParCote<PenduleCote> cotes;
  for (const Entier camp : {BLANC, NOIR}) {
    const bool court = temps.en_cours && temps.au_trait == camp;
    cotes[camp] = pendule_cote(cadence, temps.coups[camp], court ? std::optional<int>(temps.attente) : std::nullopt);
  }
  return cotes;
}

std::string texte_restant(const PenduleCote& cote) {
  return cote.restants < 0 ? "dépassé de " + texte_jours(-cote.restants) : texte_jours(cote.restants);
}

std::string texte_alerte_temps(const Cadence& cadence, const TempsReflexion& temps, std::string_view adversaire) {
  const ParCote<PenduleCote> cotes = pendule(cadence, temps);
  const Entier joueur = temps.camp_joueur;
  if (!temps.en_cours || (!cotes[joueur].alerte() && !cotes[adverse(joueur)].alerte())) return {};
  std::string texte = "Temps restant : vous " + texte_restant(cotes[joueur]) + ", ";
  return texte.append(adversaire).append(" ").append(texte_restant(cotes[adverse(joueur)]));
}

std::string alerte_temps_du_fichier(const Inventaire& inventaire, const Partie& ouverte, const Cadence& cadence,
                                    const PremieresOuvertures& ouvertures,
                                    std::chrono::system_clock::time_point maintenant) {
  const PartieTrouvee* partie = partie_du_fichier(inventaire, ouverte);
  if (partie == nullptr) return {};
  const TempsReflexion temps = temps_de_reflexion(*partie, ouvertures, maintenant);
  return texte_alerte_temps(cadence, temps, partie->noms[adverse(partie->camp_joueur)]);
}

std::string texte_pendule(const PenduleCote& cote, const Cadence& cadence) {
  std::string texte = texte_restant(cote);
  if (cadence.forme == FormeCadence::coups_en_jours)
    texte +=
        " pour " + std::to_string(cote.coups_avant_controle) + (cote.coups_avant_controle > 1 ? " coups" : " coup");
  return texte;
}

}  // namespace pionvert
