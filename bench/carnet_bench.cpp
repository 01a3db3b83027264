// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "history/rejeu.h"
#include "notebook/carnet.h"
#include "notebook/ecriture_carnet.h"
#include "notebook/reponse.h"
#include "notebook/suivi.h"
#include "rules/commit.h"
#include "rules/coups.h"
#include "rules/trait.h"

namespace pionvert::banc {
namespace {

namespace fs = std::filesystem;

// Up to longueur random legal moves from noeud, chosen by the rules engine; the last node reached.
Noeud& prolonger(Arbre& arbre, Noeud& noeud, int longueur, std::mt19937& hasard) {
  Noeud* n = &noeud;
  for (int i = 0; i < longueur; ++i) {
    const std::vector<Coup> coups = coups_legaux(n->position);
    if (coups.empty()) break;
    auto ajoute = arbre.ajouter(*n, coups[hasard() % coups.size()]);
    if (!std::holds_alternative<Noeud*>(ajoute)) break;
    n = std::get<Noeud*>(ajoute);
  }
  return *n;
}

// The game's history along the main line's first demi_coups moves.
Historique historique_de(const EntreeCarnet& entree, std::size_t demi_coups) {
  Partie partie;
  static_cast<Position&>(partie) = entree.arbre.racine().position;
  partie.noms[BLANC] = "Alice";
  partie.noms[NOIR] = "Bruno";
  partie.coups = {""};
  const std::vector<const Noeud*> ligne = ligne_principale(entree.arbre.racine());
  Historique historique;
  // The replay wants the file's texts: the moves played again through the commit.
  for (std::size_t k = 0; k < demi_coups && k < ligne.size(); ++k) {
    partie.coups.resize(static_cast<std::size_t>(partie.nbcoups) + 2);
    valider_coup(partie, ligne[k]->coup);
    passer_trait(partie);
  }
  auto rejeu = rejouer(partie);
  if (!std::holds_alternative<Historique>(rejeu)) throw std::runtime_error(std::get<RefusRejeu>(rejeu).message);
  return std::get<Historique>(std::move(rejeu));
}

struct Fichiers {
  fs::path dossier;
  Historique partie;
};

// A notebook of three games, the game's own with 2,000 analysed half-moves (a main line of 60
// and variations of 12 from every one of its moves, some with a comment), and a repertoire of
// 10,000 positions with moves, written once into a temporary game folder.
const Fichiers& fichiers() {
  static const Fichiers prets = [] {
    std::mt19937 hasard(2026);
    std::vector<EntreeCarnet> carnet(3);
    for (EntreeCarnet& entree : carnet) prolonger(entree.arbre, entree.arbre.racine(), 40, hasard);
    EntreeCarnet& jeu = carnet[1];
    jeu.arbre = Arbre();
    prolonger(jeu.arbre, jeu.arbre.racine(), 60, hasard);
    for (std::size_t k = 0; jeu.arbre.taille() < 2000; k = (k + 1) % 60) {
      Noeud& depuis = const_cast<Noeud&>(*ligne_principale(jeu.arbre.racine())[k]);
      commenter(prolonger(jeu.arbre, depuis, 12, hasard), "une idée à vérifier avant d'envoyer");
    }
    std::vector<EntreeCarnet> repertoire;
    // Each game's positions with a move: its main line and eight variations near its end.
    for (std::size_t positions = 0; positions < 10'000; positions += 59 + 8 * 3) {
      EntreeCarnet& entree = repertoire.emplace_back();
      Noeud& fin = prolonger(entree.arbre, entree.arbre.racine(), 60, hasard);
      for (int v = 0; v < 8; ++v) prolonger(entree.arbre, *fin.parent->parent, 5, hasard);
    }
    Fichiers f{fs::temp_directory_path() / ("pionvert_banc_carnet_" + std::to_string(std::random_device{}())),
               historique_de(jeu, 30)};
    fs::create_directories(dossier_des_carnets(f.dossier));
    Carnet ecrit{chemin_carnet(f.dossier, "Alice", "Bruno"), std::move(carnet), {}};
    Carnet rep{chemin_repertoire(f.dossier), std::move(repertoire), {}};
    if (enregistrer_carnet(ecrit) || enregistrer_carnet(rep)) throw std::runtime_error("écriture impossible");
    return f;
  }();
  return prets;
}

// What the opening of a game file adds for the notebook: both files read, the game's entry
// found and followed, the prepared answer looked for. With garder_le_repertoire, the repertoire
// of the previous opening is kept when its file has not changed, as the window does.
void ouvrir(benchmark::State& etat, bool garder_le_repertoire) {
  const Fichiers& f = fichiers();
  Repertoire deja;
  std::size_t noeuds = 0, positions = 0;
  for (auto _ : etat) {
    auto carnet = charger_carnet(chemin_carnet(f.dossier, "Alice", "Bruno"));
    auto repertoire = charger_repertoire(chemin_repertoire(f.dossier), std::move(deja));
    if (!std::holds_alternative<Carnet>(carnet) || !std::holds_alternative<Repertoire>(repertoire)) {
      etat.SkipWithError("fichier refusé");
      break;
    }
    EntreeCarnet& entree = entree_suivie(std::get<Carnet>(carnet).entrees, f.partie);
    noeuds = entree.arbre.taille();
    positions = std::get<Repertoire>(repertoire).taille();
    benchmark::DoNotOptimize(reponse_preparee(f.partie, &entree, &std::get<Repertoire>(repertoire)));
    deja = garder_le_repertoire ? std::get<Repertoire>(std::move(repertoire)) : Repertoire();
  }
  etat.counters["demi_coups_analyses"] = static_cast<double>(noeuds);
  etat.counters["positions_repertoire"] = static_cast<double>(positions);
}

// The first file opened in a session: the repertoire read and replayed too.
void BM_CarnetEtRepertoirePremiereOuverture(benchmark::State& etat) { ouvrir(etat, false); }
// Every other file opened: the target is under 5 ms.
void BM_CarnetEtRepertoireOuvertureSuivante(benchmark::State& etat) { ouvrir(etat, true); }
BENCHMARK(BM_CarnetEtRepertoirePremiereOuverture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarnetEtRepertoireOuvertureSuivante)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pionvert::banc
