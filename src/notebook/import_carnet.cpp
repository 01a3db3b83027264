// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/import_carnet.h"

#include <array>
#include <fstream>

#include "notebook/suivi.h"

namespace pionvert {

namespace {

constexpr std::array<const char*, 10> GARDEES{"Event", "Site",   "Date",        "Round",    "White",
                                              "Black", "Result", "Termination", "WhiteElo", "BlackElo"};

}  // namespace

namespace {

std::variant<EntreeCarnet, ErreurPgn> etiquettes_gardees(std::variant<EntreeCarnet, ErreurPgn> lue) {
  if (auto* entree = std::get_if<EntreeCarnet>(&lue)) entree->etiquettes = etiquettes_importees(*entree);
  return lue;
}

}  // namespace

std::variant<EntreeCarnet, ErreurPgn> entree_importee(std::istream& flux, int numero, const CoupsConnus* connus) {
  return etiquettes_gardees(lire_entree(flux, numero, connus));
}

std::vector<EtiquettePgn> etiquettes_importees(const EntreeCarnet& entree) {
  std::vector<EtiquettePgn> etiquettes;
  for (const char* nom : GARDEES) {
    if (const std::string* valeur = valeur_etiquette(entree, nom)) etiquettes.push_back({nom, *valeur, 0});
  }
  return etiquettes;
}

std::variant<CarnetImporte, std::string> carnet_importe(const std::filesystem::path& pgn, int numero,
                                                        const std::filesystem::path& dossier_jeu,
                                                        PartieImportee& importation) {
  const Historique& historique = importation.historique;
  if (dossier_jeu.empty()) return "pas de carnet : " + raison_sans_dossier();
  const CoupsConnus connus{historique, importation.textes};
  auto carnet = charger_carnet(chemin_carnet(dossier_jeu, historique.noms[BLANC], historique.noms[NOIR]), &connus);
  if (auto* abime = std::get_if<CarnetAbime>(&carnet)) return abime->message;
  std::vector<EntreeCarnet>& entrees = std::get<Carnet>(carnet).entrees;
  const std::optional<std::size_t> remplacee = entree_de_la_partie(entrees, historique);
  if (remplacee) entrees[*remplacee] = EntreeCarnet();
  std::variant<EntreeCarnet, ErreurPgn> entree;
  if (importation.lexemes) {
    LexiquePgn lexique(*std::move(importation.lexemes));
    importation.lexemes.reset();
    entree = etiquettes_gardees(lire_entree(lexique, 1, &connus));
  } else {
    std::ifstream flux(pgn, std::ios::binary);
    entree = entree_importee(flux, numero, &connus);
  }
  std::optional<EntreeCarnet> gardee;
  if (auto* lue = std::get_if<EntreeCarnet>(&entree)) gardee = std::move(*lue);
  return CarnetImporte{std::move(std::get<Carnet>(carnet)), remplacee, std::move(gardee), &historique};
}

std::optional<std::string> garder_l_importation(CarnetImporte& importe) {
  if (!importe.entree) return std::nullopt;
  suivre_la_partie(*importe.entree, *importe.historique);
  std::vector<EntreeCarnet>& entrees = importe.carnet.entrees;
  if (importe.remplacee)
    entrees[*importe.remplacee] = std::move(*importe.entree);
  else
    entrees.push_back(std::move(*importe.entree));
  return enregistrer_carnet(importe.carnet);
}

}  // namespace pionvert
