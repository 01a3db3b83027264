// SPDX-License-Identifier: GPL-3.0-or-later
// nouvelle: the first file of a new game, sent at once by the player who takes black.

#include <iostream>

#include "cli/commun.h"
#include "gamefile/noms.h"
#include "games/sauvegarde.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli nouvelle MODELE --blancs NOM --noirs NOM [--dossier DIR]\n"
      "                             [--remplacer]\n"
      "\n"
      "Écrit le premier fichier d'une nouvelle partie : le modèle MODELE (position\n"
      "de départ, les Blancs au trait, aucun coup joué) avec les deux noms, compte 0,\n"
      "sous le nom « Blancs-Noirs_0.sch ». C'est le fichier qu'envoie tout de suite\n"
      "le joueur qui prend les Noirs. Écrit le chemin du fichier.\n"
      "\n"
      "Les noms sont vérifiés comme dans la fenêtre : deux noms différents, en UTF-8,\n"
      "qui ne commencent pas par « start », de 100 caractères au plus, sans blanc au\n"
      "début ni à la fin, et sans / \\ : * ? \" < > |, caractère de contrôle, U+FEFF\n"
      "ni caractère de direction du texte (U+202A à U+202E, U+2066 à U+2069).\n"
      "\n"
      "  --blancs NOM    nom du joueur des Blancs\n"
      "  --noirs NOM     nom du joueur des Noirs\n"
      "  --dossier DIR   dossier du fichier écrit ; sinon PIONVERT_DOSSIER, sinon\n"
      "                  ~/Pionvert (C:\\Pionvert\\ sous Windows)\n" +
          AIDE_REMPLACER,
      1,
      {"blancs", "noirs", "dossier"},
      {"remplacer"}};
  return lue;
}

}  // namespace

int commande_nouvelle(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  for (const char* option : {"blancs", "noirs"}) {
    if (arguments->options.count(option) == 0) return mauvais_usage(std::string("--") + option + " manque", syntaxe());
  }
  const std::string& blancs = arguments->options.at("blancs");
  const std::string& noirs = arguments->options.at("noirs");
  if (const auto refus = verifier_noms(blancs, noirs)) return refuser(*refus);

  Partie partie;
  if (!charger(arguments->mots[0], partie)) return SORTIE_REFUS;
  if (partie.nbcoups != 0 || partie.trait != BLANC)
    return refuser("le modèle doit être une position de départ : aucun coup joué, les Blancs au trait");
  partie.noms[BLANC] = blancs;
  partie.noms[NOIR] = noirs;

  PlanSauvegarde plan = planifier_sauvegarde(partie, Sauvegarde::telle_quelle, dossier_de_sortie(*arguments));
  if (!remplacement_permis(plan.constat, *arguments)) return SORTIE_REFUS;
  const ResultatEnvoi envoi = sauvegarder(plan);
  if (!envoi.ok) return refuser(envoi.message);
  std::cout << envoi.chemin.string() << '\n';
  return SORTIE_OK;
}

}  // namespace pionvert::cli
