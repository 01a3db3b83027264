// SPDX-License-Identifier: GPL-3.0-or-later
// analyser: the best lines of an analysis engine on the game's position, run only when asked.

#include <iostream>

#include "cli/commun.h"
#include "engine/moteur.h"
#include "record/citation.h"
#include "record/nombre.h"
#include "rules/coups.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli analyser FICHIER [--profondeur N | --temps SECONDES] [--lignes K] [--moteur CHEMIN]\n"
      "\n"
      "Demande à un moteur d'analyse UCI ses meilleures lignes sur la position de\n"
      "FICHIER et écrit une ligne par variante, quatre champs séparés par des\n"
      "tabulations : son rang, l'évaluation du point de vue des Blancs (+0.45,\n"
      "-1.20 ; #3 quand les Blancs matent en 3 coups, #-2 quand ils sont matés en 2),\n"
      "la profondeur atteinte et la variante en notation SAN (lettres anglaises),\n"
      "gardée tant que ses coups sont légaux. Aucun moteur ne tourne sans cette\n"
      "commande et rien n'est envoyé ailleurs.\n"
      "\n"
      "  --profondeur N    cherche jusqu'à la profondeur N, 1 à 99 (18 sans option) ;\n"
      "                    arrêtée au bout de 30 secondes, elle donne ce qu'elle a\n"
      "  --temps SECONDES  cherche pendant SECONDES secondes, 0.1 à 3600\n"
      "  --lignes K        le nombre de variantes, 1 à 16 (3 sans option)\n"
      "  --moteur CHEMIN   l'exécutable du moteur ; sans option, stockfish dans le\n"
      "                    PATH, sinon /usr/games/stockfish\n"
      "\n"
      "Statut 1 quand aucun moteur n'est trouvé, qu'il s'arrête ou qu'il ne répond\n"
      "pas à temps.\n",
      1,
      {"profondeur", "temps", "lignes", "moteur"}};
  return lue;
}

template <typename Nombre>
std::optional<Nombre> lire_nombre(const std::string& texte, Nombre minimum, Nombre maximum) {
  const auto valeur = nombre_ecrit<Nombre>(texte);
  if (!valeur || !(*valeur >= minimum && *valeur <= maximum)) return std::nullopt;
  return valeur;
}

// The request the options make; nullopt, the fault in erreur, when one is unreadable.
std::optional<DemandeAnalyse> demande_des_options(const Arguments& arguments, std::string& erreur) {
  DemandeAnalyse demande;
  const auto& options = arguments.options;
  if (options.count("profondeur") && options.count("temps")) {
    erreur = "--profondeur et --temps ne vont pas ensemble";
    return std::nullopt;
  }
  if (auto it = options.find("profondeur"); it != options.end()) {
    const auto profondeur = lire_nombre<int>(it->second, 1, 99);
    if (!profondeur) erreur = "profondeur illisible : « " + citer(it->second) + " » (un entier de 1 à 99)";
    demande.limite = Profondeur{profondeur.value_or(1)};
  }
  if (auto it = options.find("temps"); it != options.end()) {
    auto duree = millisecondes_ecrites(it->second);
    if (duree && (*duree < 100 || *duree > 3'600'000)) duree.reset();
    if (!duree) erreur = "temps illisible : « " + citer(it->second) + " » (des secondes, de 0.1 à 3600)";
    demande.limite = Duree{duree.value_or(1000)};
  }
  if (auto it = options.find("lignes"); it != options.end()) {
    const auto lignes = lire_nombre<int>(it->second, 1, LIGNES_MAX);
    if (!lignes) erreur = "nombre de lignes illisible : « " + citer(it->second) + " » (un entier de 1 à 16)";
    demande.lignes = lignes.value_or(1);
  }
  if (!erreur.empty()) return std::nullopt;
  return demande;
}

}  // namespace

int commande_analyser(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  std::string erreur;
  const auto demande = demande_des_options(*arguments, erreur);
  if (!demande) return mauvais_usage(erreur, syntaxe());
  Partie partie;
  if (!charger(arguments->mots[0], partie)) return SORTIE_REFUS;
  if (coups_legaux(partie).empty()) return refuser("la partie est finie : il n'y a rien à analyser");
  std::optional<std::string> explicite;
  if (auto it = arguments->options.find("moteur"); it != arguments->options.end()) explicite = it->second;
  const auto moteur = trouver_moteur(explicite, erreur);
  if (!moteur) return refuser(affichable(erreur));
  auto pret = demarrer_moteur(*moteur, *demande);
  if (auto* refus = std::get_if<std::string>(&pret)) return refuser(affichable(*refus));
  const auto resultat = analyser_position(std::get<MoteurPret>(pret), partie, *demande);
  if (const auto* refus = std::get_if<std::string>(&resultat)) return refuser(affichable(*refus));
  for (const LigneAnalyse& ligne : std::get<std::vector<LigneAnalyse>>(resultat)) {
    std::cout << ligne.rang << '\t' << texte_score(ligne.score) << '\t' << ligne.profondeur << '\t'
              << texte_ligne(partie, ligne.san_anglais) << '\n';
  }
  return SORTIE_OK;
}

}  // namespace pionvert::cli
