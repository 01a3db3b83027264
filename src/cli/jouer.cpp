// SPDX-License-Identifier: GPL-3.0-or-later
// jouer: plays one half-move and writes the next game file, as the window's save does.

#include <iostream>
#include <string>

#include "cli/commun.h"
#include "gamefile/vue.h"
#include "games/sauvegarde.h"
#include "history/conformite.h"
#include "notebook/carnet.h"
#include "notebook/resultat.h"
#include "notebook/suivi.h"
#include "record/citation.h"
#include "rules/commit.h"
#include "rules/lecture_coup.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli jouer FICHIER COUP [--dossier DIR] [--remplacer]\n"
      "\n"
      "Joue COUP dans la partie de FICHIER et écrit le fichier suivant, à envoyer à\n"
      "l'adversaire, sous le nom « Blancs-Noirs_N.sch ». Écrit le chemin du fichier\n"
      "sur la première ligne, puis le verdict (Echec au Roi, Echec et Mat!, Pat!)\n"
      "sur une deuxième ligne quand il y en a un.\n"
      "\n"
      "COUP dans la notation du programme (e2-e4, Cg1-f3, Fc4xf7, 0-0, 0-0-0 ; une\n"
      "promotion par la lettre de la pièce choisie : De7-e8, Te7-e8, Fe7-e8, Ce7-e8)\n"
      "ou en UCI (e2e4, e1g1, e7e8q) ou en notation algébrique standard, lettres\n"
      "anglaises ou françaises (e4, Nf3 ou Cf3, Bxf7+ ou Fxf7+, O-O, e8=Q ou e8=D).\n"
      "Un coup illégal ou illisible, une notation qui peut désigner plusieurs coups\n"
      "(ils sont nommés), ou une partie déjà finie (par les règles, ou par le\n"
      "résultat que son carnet note, voir pionvert-cli resultat), est refusé et rien\n"
      "n'est écrit.\n"
      "Un fichier qui ne correspond pas à ses coups est signalé sur la sortie\n"
      "d'erreur, et le coup est joué dans la position que donne le fichier.\n"
      "\n"
      "  --dossier DIR   dossier du fichier écrit ; sinon PIONVERT_DOSSIER, sinon\n"
      "                  ~/Pionvert (C:\\Pionvert\\ sous Windows)\n" +
          AIDE_REMPLACER,
      2,
      {"dossier"},
      {"remplacer"}};
  return lue;
}

std::string texte_refus(RefusCoup refus, const Partie& partie, const std::string& coup) {
  switch (refus) {
    case RefusCoup::partie_finie: return texte_du_refus(refus) + " (" + vue_partie(partie).texte_echec + ")";
    case RefusCoup::limite_atteinte: return texte_du_refus(refus);
    default: return "le coup « " + citer(coup) + " » n'a pas pu être joué : " + texte_du_refus(refus);
  }
}

// The end noted in the game's notebook in dossier, in the words of the side to move; nullopt when
// none is noted, or the notebook cannot be read (the game then goes on as its file says).
std::optional<std::string> fin_notee(const Partie& partie, const Historique* historique,
                                     const std::filesystem::path& dossier) {
  if (!historique || dossier.empty()) return std::nullopt;
  const auto lu = charger_carnet(chemin_carnet(dossier, partie.noms[BLANC], partie.noms[NOIR]));
  const Carnet* carnet = std::get_if<Carnet>(&lu);
  if (!carnet) return std::nullopt;
  const auto rang = entree_de_la_partie(carnet->entrees, *historique);
  const auto note = rang ? resultat_note(carnet->entrees[*rang]) : std::nullopt;
  if (!note) return std::nullopt;
  return texte_resultat(*note, partie.trait, partie.noms);
}

}  // namespace

int commande_jouer(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  Partie partie;
  if (!charger(arguments->mots[0], partie)) return SORTIE_REFUS;
  // Warned as the window warns: the player may mean to answer the position he was sent.
  const HistoriqueFichier historique = historique_du_fichier(partie);
  if (!historique.historique) std::cerr << "pionvert-cli : " << affichable(historique.ecart) << '\n';
  // The game's own refusals come before the move text is read; so does an end the notebook holds,
  // as the window opens such a game for viewing only.
  if (const auto refus = refus_de_la_partie(partie)) return refuser(texte_refus(*refus, partie, arguments->mots[1]));
  if (const auto fin =
          fin_notee(partie, historique.historique ? &*historique.historique : nullptr, dossier_de_sortie(*arguments)))
    return refuser("La partie est finie : " + affichable(*fin) + " ; aucun coup n'est joué.");

  std::string erreur;
  const std::optional<Coup> coup = lire_coup(partie, arguments->mots[1], erreur);
  if (!coup) return refuser(erreur);
  const ResultatCoup resultat = valider_coup(partie, *coup);
  if (resultat.refus) return refuser(texte_refus(*resultat.refus, partie, arguments->mots[1]));

  PlanSauvegarde plan = planifier_sauvegarde(std::move(partie), Sauvegarde::coup_joue, dossier_de_sortie(*arguments));
  if (!remplacement_permis(plan.constat, *arguments)) return SORTIE_REFUS;
  const ResultatEnvoi envoi = sauvegarder(plan);
  if (!envoi.ok) return refuser(envoi.message);
  std::cout << envoi.chemin.string() << '\n';
  const std::string texte = texte_verdict(resultat.verdict);
  if (!texte.empty()) std::cout << texte << '\n';
  return SORTIE_OK;
}

}  // namespace pionvert::cli
