#include "rules/perft.h"

#include "rules/commit.h"
#include "rules/generateur.h"
#include "rules/trait.h"

namespace pionvert {
namespace {

// What a half-move and the passing of the turn change in the record.
class Instantane {
 public:
  explicit Instantane(const Partie& partie)
      : plateau_(partie.plateau),
        prises_(partie.prises),
        nbprises_(partie.nbprises),
        petit_roque_perdu_(partie.petit_roque_perdu),
        grand_roque_perdu_(partie.grand_roque_perdu),
        en_passant_(partie.en_passant),
        trait_(partie.trait),
        etat_(partie.etat),
        nbcoups_(partie.nbcoups),
        prise_faite_(partie.prise_faite),
        coup_petit_roque_(partie.coup_petit_roque),
        coup_grand_roque_(partie.coup_grand_roque) {}

  void remettre(Partie& partie) const {
    partie.plateau = plateau_;
    partie.prises = prises_;
    partie.nbprises = nbprises_;
    partie.petit_roque_perdu = petit_roque_perdu_;
    partie.grand_roque_perdu = grand_roque_perdu_;
    partie.en_passant = en_passant_;
    partie.trait = trait_;
    partie.etat = etat_;
    partie.nbcoups = nbcoups_;
    partie.prise_faite = prise_faite_;
    partie.coup_petit_roque = coup_petit_roque_;
    partie.coup_grand_roque = coup_grand_roque_;
  }

 private:
  std::array<Entier, 64> plateau_;
  ParCote<std::array<Entier, MAX_PRISES + 1>> prises_;
  ParCote<Entier> nbprises_, petit_roque_perdu_, grand_roque_perdu_;
  std::array<Entier, 3> en_passant_;
  Entier trait_, etat_, nbcoups_, prise_faite_, coup_petit_roque_, coup_grand_roque_;
};

constexpr Entier PIECES_PROMUES[] = {DAME, TOUR, FOU, CAVALIER};

}  // namespace

std::uint64_t perft(Partie& partie, int profondeur) {
  if (profondeur <= 0) return 1;
  const regles::ContexteTrait contexte = regles::contexte_trait(partie);
  regles::Cibles cibles;
  std::uint64_t total = 0;
  for (Entier depart = 0; depart < 64; ++depart) {
    if (signe(partie.plateau[depart]) != partie.trait) continue;
    regles::etoile_dans(partie, partie.plateau[depart], depart, contexte, cibles);
    partie.case_depart = depart;
    const bool promotion = est_promotion(partie);
    if (profondeur == 1) {
      total += static_cast<std::uint64_t>(cibles.nombre) * (promotion ? 4 : 1);
      continue;
    }
    for (int i = 0; i < cibles.nombre; ++i) {
      for (const Entier piece : PIECES_PROMUES) {
        const Instantane avant(partie);
        partie.case_depart = depart;
        partie.case_arrivee = cibles.cases[i];
        jouer_sur_plateau(partie, piece);
        passer_trait(partie);
        total += perft(partie, profondeur - 1);
        avant.remettre(partie);
        if (!promotion) break;
      }
    }
  }
  return total;
}

}  // namespace pionvert
