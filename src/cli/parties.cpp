// SPDX-License-Identifier: GPL-3.0-or-later
// parties: the player's games found in the game folder and in the folders given.

#include <chrono>
#include <ctime>
#include <iostream>

#include "cli/commun.h"
#include "cli/temps_parties.h"
#include "games/inventaire.h"
#include "notebook/archive_pgn.h"
#include "notebook/reponse_prete.h"
#include "notebook/resultat_liste.h"

namespace pionvert::cli {

namespace {

// Built when its command runs, not at every start of the tool.
const Syntaxe& syntaxe() {
  static const Syntaxe lue{
      "Usage : pionvert-cli parties [--temps] [--dossier DIR] [--pgn [--carnet]] [DOSSIER…]\n"
      "\n"
      "Liste les parties trouvées dans le dossier des parties et ses sous-dossiers (une\n"
      "seconde partie entre les mêmes joueurs y a le sien, « Alice-Bob 2026-12-25 »),\n"
      "et dans chaque DOSSIER donné (celui des pièces jointes reçues, par exemple), sans\n"
      "leurs sous-dossiers :\n"
      "une ligne par partie, les champs séparés par des tabulations, d'abord celles où\n"
      "c'est à vous de jouer, puis de la plus récente à la plus ancienne.\n"
      "\n"
      "  Tour          à vous, à l'adversaire, ou finie (mat, pat, nulle, ou un\n"
      "                résultat noté par pionvert-cli resultat) ; « à vous\n"
      "                (réponse préparée) » quand le carnet d'analyse de la partie\n"
      "                ou le répertoire a une réponse prête (pionvert-cli carnet)\n"
      "  Blancs, Noirs les deux joueurs\n"
      "  Demi-coups    le nombre de demi-coups du fichier le plus récent\n"
      "  Trait         le camp qui a le trait dans ce fichier\n"
      "  Dernier coup  le dernier demi-coup joué, « aucun » au départ\n"
      "  État          en cours, échec, mat ou pat ; une nulle, que la partie soit\n"
      "                finie (« Partie nulle : quintuple répétition ») ou qu'elle\n"
      "                puisse être réclamée (« en cours ; Nulle possible : triple\n"
      "                répétition ») ; le résultat noté, « gain (abandon) »,\n"
      "                « perte (temps) », « nulle (accord) »\n"
      "  Date          la date du fichier (AAAA-MM-JJ HH:MM, heure locale)\n"
      "  Fichier       le fichier le plus récent de la partie, celui à ouvrir\n"
      "\n"
      "Le sous-dossier « carnets » (les carnets d'analyse) n'est pas lu.\n"
      "Les fichiers d'une même paire de joueurs appartiennent à la même partie quand\n"
      "leurs coups sont le début des siens. C'est à vous de jouer quand le fichier le\n"
      "plus récent vient de l'adversaire : les fichiers hors du dossier des parties\n"
      "sont ceux reçus, ceux du dossier des parties ceux que vous avez écrits. Le\n"
      "sous-dossier « Importées » (les parties importées d'un PGN, et ses propres\n"
      "sous-dossiers) compte parmi les fichiers reçus.\n"
      "\n"
      "Suivent, sous « Fichiers écartés : », les fichiers .sch, .mim et .txt qui ne\n"
      "sont pas des parties (illisibles, abîmés, modèles), chacun avec sa raison.\n"
      "\n"
      "  --dossier DIR   le dossier des parties ; sinon PIONVERT_DOSSIER, sinon\n"
      "                  ~/Pionvert (C:\\Pionvert\\ sous Windows)\n"
      "  --pgn           au lieu de la liste, toutes les parties trouvées en un seul\n"
      "                  PGN, pour une base de parties : chacune depuis son fichier le\n"
      "                  plus récent, Date celle de son premier fichier, les étiquettes\n"
      "                  de son carnet (résultat compris) ; une partie illisible est\n"
      "                  dite sur la sortie d'erreur et laissée de côté\n"
      "  --carnet        avec --pgn, les variantes, commentaires et signes des carnets\n"
      "  --temps         à la place des colonnes ci-dessus, le temps de réflexion :\n"
      "                  Tour, Blancs, Noirs, puis les jours utilisés par vous et par\n"
      "                  l'adversaire, l'attente en cours (« à vous depuis 3 jours »),\n"
      "                  la cadence du carnet (pionvert-cli carnet --temps) et les\n"
      "                  jours qui restent à chacun avant le prochain contrôle, la\n"
      "                  moyenne de jours par coup de chacun, ce qui manque au compte\n"
      "                  (« incomplet : 3 fichiers manquent ») et le fichier. Le temps\n"
      "                  d'un coup court de l'arrivée du fichier auquel il répond (sa\n"
      "                  date, ou sa première ouverture par Pionvert3 si elle est plus\n"
      "                  ancienne) jusqu'au fichier écrit en réponse, transmission\n"
      "                  comprise pour l'adversaire ; en jours entiers, un coup joué\n"
      "                  dans les 24 heures n'en compte aucun.\n",
      0,
      {"dossier"},
      {"temps", "pgn", "carnet"},
      true};
  return lue;
}

std::string couleur(Entier cote) { return cote == BLANC ? "Blancs" : "Noirs"; }

std::string date_locale(std::filesystem::file_time_type date) {
  const std::time_t secondes = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(date));
  std::tm locale{};
  if (localtime_r(&secondes, &locale) == nullptr) return "?";
  char texte[32];
  return std::strftime(texte, sizeof texte, "%Y-%m-%d %H:%M", &locale) > 0 ? texte : "?";
}

void ecrire_partie(const PartieTrouvee& partie, const std::filesystem::path& dossier, const Repertoire* repertoire) {
  const FichierPartie& fichier = partie.plus_recent();
  const TextesListe textes = textes_de_la_liste(partie, dossier, repertoire);
  std::cout << textes.tour << '\t' << affichable(partie.noms[BLANC]) << '\t' << affichable(partie.noms[NOIR]) << '\t'
            << fichier.nbcoups << '\t' << couleur(fichier.trait) << '\t' << affichable(dernier_coup(partie)) << '\t'
            << textes.etat << '\t' << date_locale(fichier.date) << '\t' << affichable(fichier.chemin.string()) << '\n';
}

}  // namespace

int commande_parties(const Mots& mots) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe(), sortie);
  if (!arguments) return sortie;
  const std::vector<std::filesystem::path> autres(arguments->mots.begin(), arguments->mots.end());
  const std::filesystem::path dossier = dossier_de_sortie(*arguments);
  const bool pgn = arguments->drapeaux.count("pgn") != 0;
  if (arguments->drapeaux.count("carnet") != 0 && !pgn) return mauvais_usage("--carnet va avec --pgn", syntaxe());
  if (pgn && arguments->drapeaux.count("temps") != 0)
    return mauvais_usage("--pgn et --temps ne vont pas ensemble", syntaxe());
  const Inventaire inventaire = inventaire_parties(dossier, autres);
  if (pgn) {
    const ArchivePgn archive = archive_pgn(inventaire, dossier, arguments->drapeaux.count("carnet") != 0);
    std::cout << archive.texte;
    for (const PartieEcartee& ecartee : archive.ecartees)
      std::cerr << "pionvert-cli : " << affichable(ecartee.fichier.string()) << " : " << affichable(ecartee.raison)
                << '\n';
    return SORTIE_OK;
  }
  const std::optional<Repertoire> repertoire = repertoire_du_dossier(dossier);

  if (inventaire.parties.empty()) {
    std::cout << "Aucune partie trouvée.\n";
  } else if (arguments->drapeaux.count("temps") != 0) {
    ecrire_temps_des_parties(inventaire, dossier);
  } else {
    std::cout << "Tour\tBlancs\tNoirs\tDemi-coups\tTrait\tDernier coup\tÉtat\tDate\tFichier\n";
    for (const PartieTrouvee& partie : inventaire.parties)
      ecrire_partie(partie, dossier, repertoire ? &*repertoire : nullptr);
  }
  if (!inventaire.ecartes.empty()) {
    std::cout << "\nFichiers écartés :\n";
    for (const FichierEcarte& ecarte : inventaire.ecartes)
      std::cout << affichable(ecarte.chemin.string()) << '\t' << affichable(ecarte.raison) << '\n';
  }
  return SORTIE_OK;
}

}  // namespace pionvert::cli
