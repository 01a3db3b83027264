// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/reponse.h"

#include "notebook/suivi.h"
#include "rules/commit.h"

namespace pionvert {

namespace {

// The move as the commit writes it into the file.
std::string texte_du_fichier(const Position& position, const Coup& coup) {
  Partie partie;
  static_cast<Position&>(partie) = position;
  partie.coups.resize(static_cast<std::size_t>(position.nbcoups) + 2);
  if (valider_coup(partie, coup).refus) return "";
  return partie.coups[static_cast<std::size_t>(position.nbcoups) + 1];
}

}  // namespace

Repertoire::Repertoire(std::vector<EntreeCarnet> entrees, EtatFichier lu) : entrees_(std::move(entrees)), lu_(lu) {
  std::vector<const Noeud*> a_voir;
  for (const EntreeCarnet& entree : entrees_) a_voir.push_back(&entree.arbre.racine());
  // Depth first, main line before variations, without recursion however deep the files go.
  while (!a_voir.empty()) {
    const Noeud* noeud = a_voir.back();
    a_voir.pop_back();
    if (noeud->enfants.empty()) continue;
    coups_.try_emplace(cle_position(noeud->position), noeud->enfants.front().get());
    for (auto enfant = noeud->enfants.rbegin(); enfant != noeud->enfants.rend(); ++enfant)
      a_voir.push_back(enfant->get());
  }
}

const Noeud* Repertoire::coup(const Position& position) const {
  const auto trouve = coups_.find(cle_position(position));
  return trouve == coups_.end() ? nullptr : trouve->second;
}

std::variant<Repertoire, CarnetAbime> charger_repertoire(const std::filesystem::path& chemin, Repertoire deja) {
  const auto etat = etat_fichier(chemin);
  if (deja.lu().existe && std::holds_alternative<EtatFichier>(etat) && std::get<EtatFichier>(etat) == deja.lu())
    return deja;
  auto lu = charger_carnet(chemin);
  if (auto* abime = std::get_if<CarnetAbime>(&lu)) return std::move(*abime);
  Carnet& carnet = std::get<Carnet>(lu);
  return Repertoire(std::move(carnet.entrees), carnet.lu);
}

std::optional<ReponsePreparee> reponse_preparee(const Historique& historique, const EntreeCarnet* entree,
                                                const Repertoire* repertoire) {
  const std::size_t k = historique.demi_coups.size();
  if (k == 0) return std::nullopt;
  const Position& position = historique.finale().position;
  const Noeud* reponse = nullptr;
  SourceReponse source = SourceReponse::carnet;
  if (entree != nullptr) {
    const Noeud* ici = suivre(entree->arbre.racine(), coups_de_la_partie(historique));
    if (ici != nullptr && !ici->enfants.empty()) reponse = ici->enfants.front().get();
  }
  if (reponse == nullptr && repertoire != nullptr) {
    reponse = repertoire->coup(position);
    source = SourceReponse::repertoire;
  }
  if (reponse == nullptr) return std::nullopt;
  ReponsePreparee preparee{
      reponse->coup, reponse->san, reponse->san_francais, texte_du_fichier(position, reponse->coup), source, ""};
  const std::string coup = texte_numerote(k + 1, reponse->san_francais);
  preparee.message = source == SourceReponse::carnet
                         ? "Réponse préparée à " + texte_numerote(k, historique.demi_coups.back().san_francais) +
                               " : " + coup + " — Valider pour la jouer"
                         : "Coup du répertoire : " + coup + " — Valider pour le jouer";
  return preparee;
}

}  // namespace pionvert
