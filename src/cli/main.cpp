// SPDX-License-Identifier: GPL-3.0-or-later
// pionvert-cli: look at and play correspondence game files from a terminal.

#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "record/citation.h"

namespace {

using namespace pionvert::cli;

struct Commande {
  const char* nom;
  const char* arguments;
  const char* resume;
  int (*executer)(const Mots&);
};

constexpr Commande commandes[] = {
    {"afficher", "FICHIER", "l'échiquier vu par le camp au trait", commande_afficher},
    {"fen", "FICHIER", "la position en notation FEN", commande_fen},
    {"coups", "FICHIER [--uci]", "les coups légaux du camp au trait", commande_coups},
    {"jouer", "FICHIER COUP [--dossier DIR] [--remplacer]", "joue COUP et écrit le fichier suivant", commande_jouer},
    {"nouvelle", "MODELE --blancs NOM --noirs NOM [--dossier DIR] [--remplacer]", "le fichier d'une nouvelle partie",
     commande_nouvelle},
    {"perft", "FICHIER N", "le nombre de positions à la profondeur N", commande_perft},
    {"verifier", "FICHIER", "si le fichier est bien ce que donnent ses coups", commande_verifier},
    {"historique", "FICHIER", "chaque demi-coup : le coup, sa notation SAN, la position FEN", commande_historique},
    {"nulle", "FICHIER", "les conditions de nulle réunies après le dernier demi-coup", commande_nulle},
    {"parties", "[--temps] [--dossier DIR] [--pgn [--carnet]] [DOSSIER…]",
     "vos parties, d'abord celles où c'est à vous de jouer", commande_parties},
    {"pgn", "FICHIER [--carnet] [--dossier DIR]", "la partie en PGN, avec son carnet d'analyse sur demande",
     commande_pgn},
    {"importer", "PARTIE.pgn [--partie N] [--blancs NOM] [--noirs NOM] [--dossier DIR] [--remplacer]",
     "le fichier de partie d'une partie PGN, ses commentaires et variantes dans son carnet", commande_importer},
    {"carnet", "FICHIER [--ajouter LIGNE [--commentaire TEXTE] | --reponse | --temps CADENCE] [--dossier DIR]",
     "le carnet d'analyse de la partie, une ligne à y ajouter, la réponse préparée", commande_carnet},
    {"analyser", "FICHIER [--profondeur N | --temps SECONDES] [--lignes K] [--moteur CHEMIN]",
     "les meilleures lignes d'un moteur d'analyse UCI, lancé sur demande seulement", commande_analyser},
    {"resultat", "FICHIER [(nulle|gain|perte|abandon) [--raison RAISON] [--date AAAA-MM-JJ] | --proposer-nulle]",
     "le résultat de la partie, noté dans son carnet, et la nulle proposée", commande_resultat},
};

void usage(std::ostream& sortie) {
  sortie << "Usage : pionvert-cli COMMANDE [ARGUMENTS]\n\nCommandes :\n";
  for (const Commande& commande : commandes)
    sortie << "  " << commande.nom << ' ' << commande.arguments << "\n      " << commande.resume << '\n';
  sortie << "\n« pionvert-cli COMMANDE --help » décrit une commande.\n"
            "« pionvert-cli --version » donne la version.\n"
            "Statut de sortie : 0 fait, 1 entrée refusée, 2 usage incorrect.\n";
}

int executer(const std::vector<std::string>& mots) {
  if (mots.empty()) {
    usage(std::cerr);
    return SORTIE_USAGE;
  }
  if (mots[0] == "--help" || mots[0] == "-h" || mots[0] == "aide") {
    usage(std::cout);
    return SORTIE_OK;
  }
  if (mots[0] == "--version") {
    std::cout << "pionvert-cli (Pionvert3) " PIONVERT_VERSION "\n";
    return SORTIE_OK;
  }
  for (const Commande& commande : commandes) {
    if (mots[0] == commande.nom) return commande.executer(Mots(mots.begin() + 1, mots.end()));
  }
  std::cerr << "pionvert-cli : commande inconnue « " << pionvert::citer(mots[0]) << " »\n\n";
  usage(std::cerr);
  return SORTIE_USAGE;
}

// What was printed must have been written: a full disk behind standard output is a failure too.
int statut_apres_sortie(int statut) {
  std::cout.flush();
  if (std::cout) return statut;
  std::cerr << "pionvert-cli : la sortie standard n'a pas pu être écrite.\n";
  return statut == SORTIE_OK ? SORTIE_REFUS : statut;
}

}  // namespace

int main(int argc, char** argv) {
  return statut_apres_sortie(executer(std::vector<std::string>(argv + 1, argv + argc)));
}
