// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/moteur.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "notation/fen.h"

namespace pionvert {

namespace {

bool executable(const std::string& chemin) {
  std::error_code ignore;
  return std::filesystem::is_regular_file(chemin, ignore) && ::access(chemin.c_str(), X_OK) == 0;
}

std::optional<std::string> sur_le_path(const std::string& nom) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::istringstream dossiers{std::string(path)};
  for (std::string dossier; std::getline(dossiers, dossier, ':');) {
    if (dossier.empty()) continue;
    const std::string chemin = dossier + '/' + nom;
    if (executable(chemin)) return chemin;
  }
  return std::nullopt;
}

// Reads lines until one satisfies voulu; the reason it did not come otherwise.
template <typename Voulu>
std::optional<std::string> attendre(ProcessusMoteur& processus, Horloge::time_point echeance, const char* quoi,
                                    Voulu voulu) {
  for (std::string ligne;;) {
    switch (processus.lire(ligne, echeance)) {
      case Lecture::ligne:
        if (voulu(lire_ligne_uci(ligne))) return std::nullopt;
        break;
      case Lecture::trop_longue: break;
      case Lecture::delai: return std::string("le moteur n'a pas répondu à temps (") + quoi + ")";
      case Lecture::fin: return std::string("le moteur s'est arrêté (") + quoi + ")";
    }
  }
}

}  // namespace

std::optional<std::string> trouver_moteur(const std::optional<std::string>& explicite, std::string& erreur) {
  if (explicite) {
    if (executable(*explicite)) return explicite;
    erreur = "le moteur « " + *explicite + " » n'est pas un fichier exécutable";
    return std::nullopt;
  }
  if (auto chemin = sur_le_path("stockfish")) return chemin;
  if (executable("/usr/games/stockfish")) return "/usr/games/stockfish";
  erreur = MOTEUR_ABSENT;
  return std::nullopt;
}

std::vector<std::string> commandes_reglages(const DemandeAnalyse& demande) {
  return {commande_option("Threads", demande.threads), commande_option("Hash", demande.hash),
          commande_option("MultiPV", std::clamp(demande.lignes, 1, LIGNES_MAX)), commande_isready()};
}

std::variant<MoteurPret, std::string> demarrer_moteur(const std::string& executable, const DemandeAnalyse& demande,
                                                      const DelaisMoteur& delais) {
  auto lance = ProcessusMoteur::lancer(executable);
  if (auto* erreur = std::get_if<std::string>(&lance)) return *erreur;
  MoteurPret moteur{std::move(std::get<ProcessusMoteur>(lance)), {}};
  ProcessusMoteur& processus = moteur.processus;
  if (!processus.ecrire(commande_uci())) return std::string("le moteur s'est arrêté (uci)");
  auto erreur = attendre(processus, Horloge::now() + delais.poignee, "uciok", [&](const LigneUci& lu) {
    if (const auto* id = std::get_if<IdUci>(&lu); id && id->champ == "name") moteur.nom = id->valeur;
    return std::holds_alternative<UciOk>(lu);
  });
  if (erreur) return *erreur;
  for (const std::string& commande : commandes_reglages(demande))
    if (!processus.ecrire(commande)) return std::string("le moteur s'est arrêté (isready)");
  erreur = attendre(processus, Horloge::now() + delais.poignee, "readyok",
                    [](const LigneUci& lu) { return std::holds_alternative<ReadyOk>(lu); });
  if (erreur) return *erreur;
  return moteur;
}

std::variant<std::vector<LigneAnalyse>, std::string> analyser_position(MoteurPret& moteur, const Position& position,
                                                                       const DemandeAnalyse& demande,
                                                                       const DelaisMoteur& delais) {
  ProcessusMoteur& processus = moteur.processus;
  processus.ecrire(commande_ucinewgame());
  processus.ecrire(commande_position(ecrire_fen(position), {}));
  if (!processus.ecrire(commande_go(demande.limite))) return std::string("le moteur s'est arrêté (go)");
  // A search with a time of its own must end by it; one without is stopped at delais.recherche.
  const auto* duree = std::get_if<Duree>(&demande.limite);
  const auto echeance =
      Horloge::now() + (duree ? std::chrono::milliseconds(duree->millisecondes) + delais.marge : delais.recherche);
  std::map<int, LigneAnalyse> lignes;
  const auto garder = [&](const LigneUci& lu) {
    if (const auto* info = std::get_if<InfoUci>(&lu)) {
      auto ligne = ligne_analyse(position, *info);
      if (ligne && ligne->rang <= LIGNES_MAX) lignes[ligne->rang] = std::move(*ligne);
    }
    return std::holds_alternative<MeilleurCoup>(lu);
  };
  auto erreur = attendre(processus, echeance, "bestmove", garder);
  if (erreur && !duree && processus.ecrire(commande_stop()))
    erreur = attendre(processus, Horloge::now() + delais.marge, "bestmove", garder);
  if (erreur) return *erreur;
  if (lignes.empty()) return std::string("le moteur n'a donné aucune ligne utilisable");
  std::vector<LigneAnalyse> resultat;
  for (auto& [rang, ligne] : lignes) resultat.push_back(std::move(ligne));
  return resultat;
}

}  // namespace pionvert
