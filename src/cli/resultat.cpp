// SPDX-License-Identifier: GPL-3.0-or-later
// resultat: how the game ended when its file cannot say it, and the player's draw offer, kept in
// the game's notebook.

#include "notebook/resultat.h"

#include <iostream>

#include "cli/carnet_du_fichier.h"
#include "cli/commun.h"
#include "history/nulle.h"
#include "notebook/resultat_liste.h"
#include "notebook/suivi.h"
#include "pgn/pgn_ecriture.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli resultat FICHIER [--dossier DIR]\n"
      "        pionvert-cli resultat FICHIER (nulle|gain|perte|abandon) [--raison RAISON]\n"
      "                              [--date AAAA-MM-JJ] [--dossier DIR]\n"
      "        pionvert-cli resultat FICHIER --proposer-nulle [--dossier DIR]\n"
      "\n"
      "Le résultat d'une partie que son fichier ne peut pas dire (nulle par accord,\n"
      "abandon, temps dépassé, décision de l'arbitre, nulle réclamée), gardé dans le\n"
      "carnet d'analyse de la partie (voir pionvert-cli carnet) : étiquettes PGN Result\n"
      "et Termination, que pionvert-cli pgn exporte, Raison et EndDate (le jour de la\n"
      "fin). Le fichier de partie n'est jamais modifié. Une partie finie ne se joue plus, et pionvert-cli parties la "
      "dit\n"
      "« finie », avec son résultat (« gain (abandon) »).\n"
      "\n"
      "Sans autre mot, écrit le résultat noté (« Partie nulle par accord\n"
      "(12/03/2027) ») ; statut 1 quand il n'y en a pas.\n"
      "\n"
      "  nulle     la partie est nulle (par accord sans --raison : vous acceptez la\n"
      "            nulle que l'adversaire a proposée)\n"
      "  gain      vous avez gagné (par abandon de l'adversaire sans --raison)\n"
      "  perte     vous avez perdu (par abandon sans --raison)\n"
      "  abandon   vous abandonnez\n"
      "\n"
      "  --raison RAISON   accord, abandon, temps, arbitre, repetition ou 50coups ; une\n"
      "                    nulle réclamée (repetition, 50coups) est refusée quand la\n"
      "                    règle n'est pas réunie après le dernier demi-coup\n"
      "  --date AAAA-MM-JJ le jour de la fin ; sans elle, aujourd'hui\n"
      "  --proposer-nulle  propose la nulle avec votre coup : le dernier que vous avez\n"
      "                    envoyé quand c'est à l'adversaire, sinon le prochain ; elle\n"
      "                    tient jusqu'au coup suivant de l'adversaire et ne se\n"
      "                    reprend pas\n" +
          AIDE_DOSSIER_CARNET +
          "\n"
          "Votre camp est celui du fichier reçu (hors du dossier des parties), ou de celui\n"
          "que vous avez écrit. Une partie déjà finie, par les règles ou par un résultat\n"
          "noté, est refusée, comme un carnet abîmé ; rien n'est alors écrit.\n",
      1,
      {"raison", "date", "dossier"},
      {"proposer-nulle"},
      true};
  return lue;
}

// The player's side in the game of chemin: the inventory's, over the game folder and the file's
// own folder; else the side to move, as for a file received.
Entier camp_du_joueur(const std::filesystem::path& chemin, const std::filesystem::path& dossier, Entier trait) {
  std::error_code faute;
  const std::filesystem::path absolu = std::filesystem::absolute(chemin, faute);
  return camp_du_fichier(inventaire_parties(dossier, {absolu.parent_path()}), absolu).value_or(trait);
}

// Why the draw rule of a claim does not hold after the last half-move, nullopt when it does.
std::optional<std::string> reclamation_refusee(RaisonFin raison, const Historique& historique) {
  const ConditionsNulle nulle = conditions_nulle(historique, historique.demi_coups.size());
  if (raison == RaisonFin::repetition && !nulle.triple_repetition)
    return "la nulle ne peut pas être réclamée : la position n'est pas apparue trois fois";
  if (raison == RaisonFin::cinquante_coups && !nulle.cinquante_coups)
    return "la nulle ne peut pas être réclamée : il n'y a pas eu 50 coups sans prise ni coup de pion";
  return std::nullopt;
}

// The result the words ask for, or nullopt, the usage fault printed in sortie.
std::optional<ResultatPartie> resultat_demande(const Arguments& arguments, Entier camp, int& sortie) {
  const std::string& mot = arguments.mots[1];
  ResultatPartie resultat{Issue::nulle, RaisonFin::accord, std::nullopt};
  const Issue gain = camp == BLANC ? Issue::gain_blancs : Issue::gain_noirs;
  const Issue perte = camp == BLANC ? Issue::gain_noirs : Issue::gain_blancs;
  if (mot == "gain" || mot == "perte" || mot == "abandon") {
    resultat = {mot == "gain" ? gain : perte, RaisonFin::abandon, std::nullopt};
  } else if (mot != "nulle") {
    sortie = mauvais_usage("« " + affichable(mot) + " » n'est ni nulle, ni gain, ni perte, ni abandon", syntaxe());
    return std::nullopt;
  }
  if (const auto option = arguments.options.find("raison"); option != arguments.options.end()) {
    const auto raison = raison_du_mot(option->second);
    if (!raison || *raison == RaisonFin::mat || *raison == RaisonFin::pat ||
        (mot == "abandon" && *raison != RaisonFin::abandon)) {
      sortie = mauvais_usage("raison « " + affichable(option->second) + " » inconnue ici", syntaxe());
      return std::nullopt;
    }
    resultat.raison = *raison;
  }
  if (const auto refus = refus_resultat(resultat.issue, resultat.raison)) {
    sortie = mauvais_usage(*refus, syntaxe());
    return std::nullopt;
  }
  if (const auto option = arguments.options.find("date"); option != arguments.options.end()) {
    resultat.date = lire_date(option->second, '-');
    if (!resultat.date) {
      sortie = mauvais_usage("date « " + affichable(option->second) + " » : AAAA-MM-JJ attendu", syntaxe());
      return std::nullopt;
    }
  } else {
    resultat.date = aujourd_hui();
  }
  return resultat;
}

}  // namespace

int commande_resultat(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  const bool proposer = arguments->drapeaux.count("proposer-nulle") != 0;
  const bool noter = arguments->mots.size() == 2;
  if (arguments->mots.size() > 2 || (proposer && noter))
    return mauvais_usage("un seul de nulle, gain, perte, abandon ou --proposer-nulle", syntaxe());
  if (!noter && (arguments->options.count("raison") != 0 || arguments->options.count("date") != 0))
    return mauvais_usage("--raison et --date vont avec nulle, gain, perte ou abandon", syntaxe());
  const std::optional<Historique> historique = historique_de(arguments->mots[0]);
  if (!historique) return SORTIE_REFUS;
  const std::filesystem::path dossier = dossier_de_sortie(*arguments);
  const Entier camp = camp_du_joueur(arguments->mots[0], dossier, historique->finale().position.trait);
  std::optional<ResultatPartie> resultat;
  if (noter && !(resultat = resultat_demande(*arguments, camp, sortie))) return sortie;

  auto lu = carnet_de(*arguments, *historique);
  if (const auto* abime = std::get_if<CarnetAbime>(&lu)) return refuser(abime->message);
  Carnet& carnet = std::get<Carnet>(lu);
  const auto rang = entree_de_la_partie(carnet.entrees, *historique);
  const std::optional<ResultatPartie> note = rang ? resultat_note(carnet.entrees[*rang]) : std::nullopt;
  if (!noter && !proposer) {
    if (!note) return refuser("Aucun résultat n'est noté pour cette partie.");
    std::cout << affichable(texte_resultat(*note, camp, historique->noms)) << '\n';
    return SORTIE_OK;
  }
  if (const std::string selon_les_regles = resultat_pgn(*historique); selon_les_regles != "*")
    return refuser("La partie est déjà finie selon les règles (" + selon_les_regles + ") ; rien n'a été écrit.");
  if (note)
    return refuser("La partie est déjà finie : " + affichable(texte_resultat(*note, camp, historique->noms)) +
                   " ; rien n'a été écrit.");
  if (resultat) {
    if (const auto refus = reclamation_refusee(resultat->raison, *historique)) return refuser(*refus + ".");
  }

  EntreeCarnet& entree = entree_suivie(carnet.entrees, *historique);
  const std::size_t nbcoups = historique->demi_coups.size();
  if (proposer) {
    const std::size_t demi_coup = nulle_proposee(entree, nbcoups).value_or(demi_coup_de_l_offre(nbcoups, camp));
    proposer_nulle(entree, demi_coup);
    if (const auto refus = enregistrer_carnet(carnet)) return refuser(*refus);
    std::cout << "Nulle proposée avec le demi-coup " << demi_coup << ".\n";
    return SORTIE_OK;
  }
  noter_resultat(entree, *resultat);
  if (const auto refus = enregistrer_carnet(carnet)) return refuser(*refus);
  std::cout << affichable(texte_resultat(*resultat, camp, historique->noms)) << '\n';
  return SORTIE_OK;
}

}  // namespace pionvert::cli
