// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/generateur.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "donnees_perft.h"
#include "gamefile/lecture.h"
#include "rules/commit.h"
#include "rules/coups.h"
#include "rules/fen_verifiee.h"
#include "rules/trait.h"

namespace pionvert {
namespace {

// Every piece of the side to move, in every position profondeur half-moves down the tree: the
// full attack tests (taken when a side has not exactly one king, or the square holds another
// piece than the one asked for) mark the same squares as the path from the king outward. On the
// way, the context carried down as perft carries it (only the rows of each move read again) is
// the one read from the whole board, and the moves counted without listing them (free pawns as
// one set) are as many as the full tests mark.
void comparer_les_chemins(Partie& partie, const regles::ContexteTrait& reporte, int profondeur,
                          const std::string& nom) {
  const regles::ContexteTrait depuis_le_roi = regles::contexte_trait(partie);
  ASSERT_EQ(reporte, depuis_le_roi) << nom << ", contexte reporté, " << ecrire_fen(partie);
  regles::ContexteTrait sans_roi_unique = depuis_le_roi;
  sans_roi_unique.roi_unique = false;
  std::uint64_t coups = 0;
  for (Entier depart = 0; depart < 64; ++depart) {
    if (signe(partie.plateau[depart]) != partie.trait) continue;
    const std::uint64_t completes = regles::etoile_dans(partie, partie.plateau[depart], depart, sans_roi_unique);
    ASSERT_EQ(completes, regles::etoile_dans(partie, partie.plateau[depart], depart, depuis_le_roi))
        << nom << ", case " << depart << ", " << ecrire_fen(partie);
    coups += static_cast<std::uint64_t>(std::popcount(completes)) * (est_promotion(partie, depart) ? 4 : 1);
  }
  ASSERT_EQ(regles::nombre_de_coups(partie, depuis_le_roi), coups) << nom << ", " << ecrire_fen(partie);
  if (profondeur == 0) return;
  for (const Coup& coup : coups_legaux(partie)) {
    Partie suivante = partie;
    jouer_sur_plateau(suivante, coup);
    passer_trait(suivante);
    const regles::ContexteTrait suivant = regles::contexte_apres(depuis_le_roi, suivante, coup.depart, coup.arrivee);
    suivante.etat = suivant.en_echec ? ETAT_ECHEC : ETAT_NORMAL;
    comparer_les_chemins(suivante, suivant, profondeur - 1, nom);
  }
}

TEST(Generateur, AttaquesCompletesEtCheminRapideSurLesPositionsPerft) {
  for (const auto& position : essai::lire_positions_perft()) {
    Partie partie;
    ASSERT_FALSE(lire_partie(position.fichier, partie)) << position.nom;
    comparer_les_chemins(partie, regles::contexte_trait(partie), 2, position.nom);
  }
}

// None of those brings the kings together within a few half-moves; these endgames do, where a
// king's step next to the other king is refused by test_roi alone.
TEST(Generateur, AttaquesCompletesEtCheminRapideRoisFaceAFace) {
  for (const char* fen : {"8/8/3k4/8/3K4/8/8/8 w - -", "8/8/8/2kp4/8/2K5/3P4/8 w - -", "4k3/8/4K3/4P3/8/8/8/8 b - -",
                          "7k/5K2/6P1/8/8/8/8/8 b - -", "8/8/8/8/8/1k6/8/K1R5 w - -"}) {
    Partie partie;
    ASSERT_EQ(lire_fen(fen, partie), std::nullopt) << fen;
    comparer_les_chemins(partie, regles::contexte_trait(partie), 3, fen);
  }
}

}  // namespace
}  // namespace pionvert
