// jouer: plays one half-move and writes the next game file, as the window's save does.

#include <iostream>
#include <string>

#include "cli/commun.h"
#include "game/ecriture.h"
#include "game/vue.h"
#include "notation/lecture_coup.h"
#include "rules/commit.h"

namespace pionvert::cli {

namespace {

const Syntaxe syntaxe{
    "Usage : pionvert-cli jouer FICHIER COUP [--dossier DIR]\n"
    "\n"
    "Joue COUP dans la partie de FICHIER et écrit le fichier suivant, à envoyer à\n"
    "l'adversaire, sous le nom « Blancs-Noirs_N.sch ». Écrit le chemin du fichier\n"
    "sur la première ligne, puis le verdict (Echec au Roi, Echec et Mat!, Pat!)\n"
    "sur une deuxième ligne quand il y en a un.\n"
    "\n"
    "COUP dans la notation du programme (e2-e4, Cg1-f3, Fc4xf7, 0-0, 0-0-0 ; une\n"
    "promotion par la lettre de la pièce choisie : De7-e8, Te7-e8, Fe7-e8, Ce7-e8)\n"
    "ou en UCI (e2e4, e1g1, e7e8q). Un coup illégal ou illisible, ou une partie\n"
    "déjà finie, est refusé et rien n'est écrit.\n"
    "\n"
    "  --dossier DIR   dossier du fichier écrit ; sinon PIONVERT_DOSSIER, sinon\n"
    "                  ~/Pionvert (C:\\Pionvert\\ sous Windows)\n",
    2,
    {"dossier"},
    {}};

}  // namespace

int commande_jouer(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe, sortie);
  if (!arguments) return sortie;
  Partie partie;
  if (!charger(arguments->mots[0], partie)) return SORTIE_REFUS;
  if (partie_finie(partie)) return refuser("la partie est finie (" + vue_partie(partie).texte_echec + ")");
  if (partie.nbcoups >= MAX_COUPS)
    return refuser("la partie compte déjà " + std::to_string(MAX_COUPS) +
                   " demi-coups, le plus qu'un fichier puisse tenir");

  std::string erreur;
  const std::optional<Coup> coup = lire_coup(partie, arguments->mots[1], erreur);
  if (!coup) return refuser(erreur);
  partie.case_depart = coup->depart;
  partie.case_arrivee = coup->arrivee;
  const std::optional<Verdict> verdict = valider_coup(partie, coup->promue);
  if (!verdict) return refuser("le coup « " + arguments->mots[1] + " » n'a pas pu être joué");

  const ResultatEnvoi envoi = envoyer(partie, false, dossier_de_sortie(*arguments));
  if (!envoi.ok) return refuser(envoi.message);
  std::cout << envoi.chemin.string() << '\n';
  const std::string texte = texte_verdict(*verdict);
  if (!texte.empty()) std::cout << texte << '\n';
  return SORTIE_OK;
}

}  // namespace pionvert::cli
