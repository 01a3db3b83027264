// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/remplacement.h"

#include <string_view>

#include "gamefile/champs.h"
#include "gamefile/dossier.h"
#include "gamefile/ecriture.h"
#include "gamefile/fichier_ordinaire.h"
#include "gamefile/lecture.h"

namespace pionvert {

namespace {

// The same game up to its last half-move, which differs: both players' names and every earlier
// move agree.
bool autre_dernier_coup(const Partie& la, const Partie& ici) {
  const auto n = static_cast<std::size_t>(ici.nbcoups);
  if (n == 0 || la.nbcoups != ici.nbcoups || la.noms != ici.noms) return false;
  if (la.coups.size() <= n || ici.coups.size() <= n) return false;
  for (std::size_t k = 1; k < n; ++k)
    if (la.coups[k] != ici.coups[k]) return false;
  return la.coups[n] != ici.coups[n];
}

}  // namespace

ConstatRemplacement remplacement_enregistrer(const Partie& partie, const std::filesystem::path& dossier,
                                             const std::string& octets) {
  ConstatRemplacement constat;
  constat.chemin = dossier / nom_fichier_sortie(partie);
  // The save replaces the name, not what a link points to: only a file of its own can be lost.
  std::error_code code;
  const std::filesystem::file_status etat = std::filesystem::symlink_status(constat.chemin, code);
  if (!std::filesystem::is_regular_file(etat) || std::filesystem::hard_link_count(constat.chemin, code) != 1)
    return constat;
  constat.genre = Remplacement::autre_partie;
  std::string la;
  if (lire_fichier_ordinaire(constat.chemin, TAILLE_FICHIER_MAX, la)) return constat;
  if (la == octets) {
    constat.genre = Remplacement::identique;
    return constat;
  }
  Partie existante;
  if (lire_partie(la, existante) || !autre_dernier_coup(existante, partie)) return constat;
  constat.genre = Remplacement::autre_coup;
  constat.coup = sans_blancs(existante.coups[static_cast<std::size_t>(existante.nbcoups)]);
  return constat;
}

bool accord_necessaire(const ConstatRemplacement& constat) {
  return constat.genre == Remplacement::autre_coup || constat.genre == Remplacement::autre_partie;
}

std::string decrire_remplacement(const ConstatRemplacement& constat) {
  const std::string fichier = "Le fichier " + constat.chemin.filename().string();
  switch (constat.genre) {
    case Remplacement::autre_partie: return fichier + " existe déjà et contient une autre partie.";
    case Remplacement::autre_coup: return fichier + " contient un autre coup de cette partie (" + constat.coup + ").";
    default: return {};
  }
}

}  // namespace pionvert
