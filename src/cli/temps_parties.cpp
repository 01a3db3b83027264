// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/temps_parties.h"

#include <chrono>
#include <iostream>

#include "cli/commun.h"
#include "games/cadence.h"
#include "games/reflexion.h"
#include "notebook/cadence_carnet.h"

namespace pionvert::cli {

namespace {

std::string ou_tiret(const std::string& texte) { return texte.empty() ? "-" : texte; }

std::string remarques(const TempsReflexion& temps) {
  std::string texte = texte_incomplet(temps);
  if (temps.desordres > 0)
    texte += (texte.empty() ? "" : " ; ") + std::string("dates dans le désordre : ") + std::to_string(temps.desordres);
  return ou_tiret(texte);
}

}  // namespace

void ecrire_temps_des_parties(const Inventaire& inventaire, const std::filesystem::path& dossier_jeu) {
  const PremieresOuvertures ouvertures = charger_premieres_ouvertures(chemin_des_premieres_ouvertures());
  const auto maintenant = std::chrono::system_clock::now();
  std::cout << "Tour\tBlancs\tNoirs\tVous\tAdversaire\tAttente\tCadence\tReste vous\tReste adversaire\t"
               "Moyenne vous\tMoyenne adversaire\tRemarques\tFichier\n";
  for (const PartieTrouvee& partie : inventaire.parties) {
    const TempsReflexion temps = temps_de_reflexion(partie, ouvertures, maintenant);
    const Entier joueur = temps.camp_joueur;
    std::cout << texte_tour(partie) << '\t' << affichable(partie.noms[BLANC]) << '\t' << affichable(partie.noms[NOIR])
              << '\t' << texte_jours(temps.jours[joueur]) << '\t' << texte_jours(temps.jours[adverse(joueur)]) << '\t'
              << ou_tiret(texte_attente(temps)) << '\t';
    if (const auto cadence = cadence_de_la_partie(partie, dossier_jeu)) {
      const ParCote<PenduleCote> cotes = pendule(*cadence, temps);
      std::cout << texte_cadence(*cadence) << '\t' << texte_pendule(cotes[joueur], *cadence) << '\t'
                << texte_pendule(cotes[adverse(joueur)], *cadence) << '\t';
    } else {
      std::cout << "-\t-\t-\t";
    }
    std::cout << texte_moyenne(moyenne_par_coup(temps, joueur)) << '\t'
              << texte_moyenne(moyenne_par_coup(temps, adverse(joueur))) << '\t' << remarques(temps) << '\t'
              << affichable(partie.plus_recent().chemin.string()) << '\n';
  }
}

}  // namespace pionvert::cli
