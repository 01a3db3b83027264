// SPDX-License-Identifier: GPL-3.0-or-later
// importer: a game of a PGN file made into the game file its players would have sent.

#include <charconv>
#include <filesystem>
#include <iostream>

#include "cli/commun.h"
#include "gamefile/dossier.h"
#include "games/sauvegarde.h"
#include "notation/mots_etat.h"
#include "notebook/import_carnet.h"
#include "pgn/importation_fichier.h"
#include "record/citation.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli importer PARTIE.pgn [--partie N] [--blancs NOM] [--noirs NOM]\n"
      "                              [--dossier DIR] [--remplacer]\n"
      "\n"
      "Lit une partie d'un fichier PGN (la première, ou la N-ième) et écrit le\n"
      "fichier de partie qu'aurait envoyé le joueur du dernier coup, tel que jouer\n"
      "l'écrirait après les mêmes coups depuis une nouvelle partie. Écrit le chemin\n"
      "du fichier sur la première ligne, puis le verdict du dernier coup quand il y\n"
      "en a un. Le fichier va dans le sous-dossier « Importées » du dossier des\n"
      "parties : comme un fichier reçu, c'est à vous d'y jouer le coup suivant, et\n"
      "votre réponse va dans le dossier des parties.\n"
      "\n"
      "Les coups en notation algébrique standard (SAN), en lettres anglaises\n"
      "(K Q R B N) ou, pour toute la partie, françaises (R D T F C). Ce que le\n"
      "fichier de partie ne peut tenir va dans le carnet d'analyse de la partie\n"
      "(voir pionvert-cli carnet) : commentaires, variantes, annotations et les\n"
      "étiquettes Event, Site, Date, Round, Result, Termination, WhiteElo et\n"
      "BlackElo, que pionvert-cli pgn écrit ensuite. Un carnet abîmé refuse\n"
      "l'import, et rien n'est écrit. Seules les\n"
      "parties d'échecs (pas d'autre Variant) depuis la position de départ sont\n"
      "lues, 999 demi-coups au plus. Une faute est refusée avec sa ligne du PGN et\n"
      "rien n'est écrit.\n"
      "\n"
      "Les noms viennent des étiquettes White et Black, rendus valides : blancs\n"
      "du début et de la fin ôtés, « ? » ou une étiquette absente devient Blancs\n"
      "ou Noirs, un caractère qu'un nom de fichier ne peut contenir devient « - »,\n"
      "deux noms égaux reçoivent (Blancs) et (Noirs). Un nom changé est dit sur la\n"
      "sortie d'erreur, comme une partie qui semble coupée (sans marque de fin, ou\n"
      "une fin qui n'est pas celle de l'étiquette Result) ; le fichier est écrit.\n"
      "\n"
      "  --partie N      la N-ième partie du fichier (1 pour la première)\n"
      "  --blancs NOM    le nom des Blancs, au lieu de l'étiquette White, vérifié\n"
      "                  comme pour une nouvelle partie\n"
      "  --noirs NOM     le nom des Noirs, au lieu de l'étiquette Black, de même\n"
      "  --dossier DIR   le dossier des parties, sous lequel le fichier est écrit\n"
      "                  dans « Importées » ; sinon PIONVERT_DOSSIER, sinon\n"
      "                  ~/Pionvert (C:\\Pionvert\\ sous Windows)\n" +
          AIDE_REMPLACER,
      1,
      {"partie", "blancs", "noirs", "dossier"},
      {"remplacer"}};
  return lue;
}

std::optional<int> numero_de_partie(const Arguments& arguments) {
  const auto option = arguments.options.find("partie");
  if (option == arguments.options.end()) return 1;
  int numero = 0;
  const std::string& texte = option->second;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), numero);
  if (erreur != std::errc() || fin != texte.data() + texte.size() || numero < 1) return std::nullopt;
  return numero;
}

std::optional<std::string> option(const Arguments& arguments, const std::string& nom) {
  const auto trouvee = arguments.options.find(nom);
  return trouvee == arguments.options.end() ? std::nullopt : std::optional<std::string>(trouvee->second);
}

std::string texte_etat(Entier etat) { return std::string(mot_etat(MOTS_VERDICT, etat)); }

}  // namespace

int commande_importer(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  const std::optional<int> numero = numero_de_partie(*arguments);
  if (!numero) return mauvais_usage("--partie attend un entier à partir de 1", syntaxe());
  const std::string& chemin = arguments->mots[0];
  // Named as the reader names game files: by the file name, cut to what a message can hold.
  const std::string fichier = std::filesystem::path(chemin).filename().string();
  const std::string nom = "« " + citer(fichier.empty() ? chemin : fichier) + " »";

  auto importee = importer_fichier_pgn(chemin, {*numero, option(*arguments, "blancs"), option(*arguments, "noirs")});
  if (const auto* faute = std::get_if<ErreurImport>(&importee)) {
    std::string message = nom + " : " + faute->message;
    if (faute->faute == FauteImport::noms) message += " (--blancs et --noirs donnent d'autres noms)";
    return refuser(message);
  }

  PartieImportee& importation = std::get<PartieImportee>(importee);
  const std::filesystem::path dossier = dossier_de_sortie(*arguments);
  PlanSauvegarde plan =
      planifier_sauvegarde(std::move(importation.partie), Sauvegarde::telle_quelle, dossier_des_importees(dossier));
  if (!remplacement_permis(plan.constat, *arguments)) return SORTIE_REFUS;
  // Read before anything is written: a damaged notebook refuses the import whole.
  auto carnet = carnet_importe(chemin, *numero, dossier, importation);
  if (const auto* refus = std::get_if<std::string>(&carnet)) return refuser(nom + " : " + *refus);
  const ResultatEnvoi envoi = sauvegarder(plan);
  if (!envoi.ok) return refuser(envoi.message);
  if (const auto refus = garder_l_importation(std::get<CarnetImporte>(carnet)))
    return refuser(envoi.chemin.string() + " est écrit, mais pas son carnet : " + *refus);
  std::cout << envoi.chemin.string() << '\n';
  if (const std::string verdict = texte_etat(plan.partie.etat); !verdict.empty()) std::cout << verdict << '\n';
  // Said beside the file written, which stays: the player decides whether it is what he wanted.
  if (importation.noms_rendus_valides)
    std::cerr << "pionvert-cli : " << nom << " : " << *importation.noms_rendus_valides
              << " (--blancs et --noirs en donnent d'autres)\n";
  if (importation.partie_coupee) std::cerr << "pionvert-cli : " << nom << " : " << *importation.partie_coupee << '\n';
  laisser_a_la_sortie(std::move(carnet));
  laisser_a_la_sortie(std::move(importee));
  return SORTIE_OK;
}

}  // namespace pionvert::cli
