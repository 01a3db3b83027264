// SPDX-License-Identifier: GPL-3.0-or-later
// carnet: the game's analysis notebook, printed, added to, and its prepared answer.

#include <iostream>

#include "cli/carnet_du_fichier.h"
#include "cli/commun.h"
#include "notebook/cadence_carnet.h"
#include "notebook/ecriture_carnet.h"
#include "notebook/ligne_san.h"
#include "notebook/reponse.h"
#include "notebook/suivi.h"
#include "record/citation.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli carnet FICHIER [--dossier DIR]\n"
      "        pionvert-cli carnet FICHIER --ajouter LIGNE [--commentaire TEXTE] [--dossier DIR]\n"
      "        pionvert-cli carnet FICHIER --reponse [--dossier DIR]\n"
      "        pionvert-cli carnet FICHIER --temps CADENCE [--dossier DIR]\n"
      "\n"
      "Le carnet d'analyse de la partie de FICHIER : un fichier PGN par paire de\n"
      "joueurs, « carnets/Blancs-Noirs.pgn » dans le dossier des parties, une partie\n"
      "PGN par partie entre eux, les coups joués en ligne principale, l'analyse en\n"
      "variantes, commentaires et annotations. Rien n'en va jamais dans un fichier\n"
      "de partie.\n"
      "\n"
      "Sans option, écrit en PGN la partie du carnet qui suit celle de FICHIER ;\n"
      "quand il n'y en a pas encore, le dit et sort avec le statut 1.\n"
      "\n"
      "  --ajouter LIGNE      ajoute au carnet la ligne de coups LIGNE, jouée depuis\n"
      "                       la position de FICHIER, en notation algébrique (SAN),\n"
      "                       lettres anglaises ou françaises, numéros de coup permis\n"
      "                       (« 24.Fg5 Cbd7 25.Dd2 ») ; un coup qui suit le coup de\n"
      "                       l'adversaire prépare votre réponse. Un coup illisible,\n"
      "                       illégal ou ambigu refuse toute la ligne, en le nommant,\n"
      "                       et rien n'est écrit. Écrit ensuite le carnet de la partie.\n"
      "  --commentaire TEXTE  le commentaire du dernier coup de la ligne (sans\n"
      "                       --ajouter, du dernier coup de FICHIER)\n"
      "  --reponse            la réponse préparée à la position de FICHIER : le coup\n"
      "                       tel que le fichier l'écrit, sa notation SAN en lettres\n"
      "                       françaises et d'où il vient (carnet ou répertoire, le\n"
      "                       fichier « carnets/repertoire.pgn »), séparés par des\n"
      "                       tabulations (« Fg5-h4\tFh4\tcarnet ») ; statut 1 quand\n"
      "                       il n'y en a pas. Le coup n'est jamais joué : jouer le fait.\n"
      "  --temps CADENCE      la cadence de la partie, gardée dans le carnet (étiquette\n"
      "                       PGN TimeControl, en secondes) : « 10/50 » (10 coups en\n"
      "                       50 jours, les jours non utilisés reportés au contrôle\n"
      "                       suivant), « 30+3 » (30 jours, puis 3 de plus après chaque\n"
      "                       coup ; au-delà de 20 jours sur un coup, les jours comptent\n"
      "                       double) ou « j/5 » (5 jours par coup) ; « aucune » l'ôte.\n"
      "                       pionvert-cli parties --temps montre ce qu'il en reste.\n" +
          AIDE_DOSSIER_CARNET +
          "\n"
          "Un carnet abîmé (pas du PGN, un lien, trop grand) est refusé avec sa ligne,\n"
          "et n'est jamais réécrit.\n",
      1,
      {"ajouter", "commentaire", "dossier", "temps"},
      {"reponse"}};
  return lue;
}

std::string sans_blancs(std::string texte) {
  while (!texte.empty() && texte.back() == ' ') texte.pop_back();
  return texte;
}

int afficher_entree(Carnet& carnet, const Historique& historique) {
  const auto rang = entree_de_la_partie(carnet.entrees, historique);
  if (!rang) return refuser("La partie n'a pas encore de carnet dans " + affichable(carnet.chemin.string()) + ".");
  EntreeCarnet& entree = carnet.entrees[*rang];
  suivre_la_partie(entree, historique);
  std::cout << texte_entree(entree);
  return SORTIE_OK;
}

int ajouter(Carnet& carnet, const Historique& historique, const Arguments& arguments) {
  std::optional<Cadence> cadence;
  const auto temps = arguments.options.find("temps");
  if (temps != arguments.options.end() && temps->second != "aucune") {
    auto lue = lire_cadence(temps->second);
    if (const auto* refus = std::get_if<std::string>(&lue)) return refuser(*refus + ". Rien n'a été écrit.");
    cadence = std::get<Cadence>(lue);
  }
  EntreeCarnet& entree = entree_suivie(carnet.entrees, historique);
  Noeud* noeud = &suivre_la_partie(entree, historique);
  if (const auto ligne = arguments.options.find("ajouter"); ligne != arguments.options.end()) {
    auto ajoutee = ajouter_ligne(entree.arbre, *noeud, ligne->second);
    if (const auto* refus = std::get_if<std::string>(&ajoutee))
      return refuser("« " + citer(ligne->second) + " » : " + *refus + " Rien n'a été écrit.");
    noeud = std::get<Noeud*>(ajoutee);
  }
  if (const auto texte = arguments.options.find("commentaire"); texte != arguments.options.end())
    commenter(*noeud, texte->second);
  if (temps != arguments.options.end()) poser_cadence(entree, cadence);
  if (const auto refus = enregistrer_carnet(carnet)) return refuser(*refus);
  std::cout << texte_entree(entree);
  return SORTIE_OK;
}

int repondre(const Carnet& carnet, const Historique& historique, const Arguments& arguments) {
  auto repertoire = charger_repertoire(chemin_repertoire(dossier_de_sortie(arguments)));
  if (const auto* abime = std::get_if<CarnetAbime>(&repertoire)) return refuser(abime->message);
  const auto rang = entree_de_la_partie(carnet.entrees, historique);
  const auto reponse =
      reponse_preparee(historique, rang ? &carnet.entrees[*rang] : nullptr, &std::get<Repertoire>(repertoire));
  if (!reponse) return refuser("Aucune réponse préparée à cette position, ni dans le carnet ni dans le répertoire.");
  std::cout << affichable(sans_blancs(reponse->texte_fichier)) << '\t' << reponse->san_francais << '\t'
            << (reponse->source == SourceReponse::carnet ? "carnet" : "répertoire") << '\n';
  return SORTIE_OK;
}

}  // namespace

int commande_carnet(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  const bool ajout = arguments->options.count("ajouter") != 0 || arguments->options.count("commentaire") != 0 ||
                     arguments->options.count("temps") != 0;
  const bool reponse = arguments->drapeaux.count("reponse") != 0;
  if (ajout && reponse) return mauvais_usage("--reponse ne va pas avec --ajouter, --commentaire ni --temps", syntaxe());
  const std::optional<Historique> historique = historique_de(arguments->mots[0]);
  if (!historique) return SORTIE_REFUS;
  auto lu = carnet_de(*arguments, *historique);
  if (const auto* abime = std::get_if<CarnetAbime>(&lu)) return refuser(abime->message);
  Carnet& carnet = std::get<Carnet>(lu);
  if (reponse) return repondre(carnet, *historique, *arguments);
  if (ajout) return ajouter(carnet, *historique, *arguments);
  return afficher_entree(carnet, *historique);
}

}  // namespace pionvert::cli
