#pragma once
// What a half-move and the passing of the turn change in the record, kept to be put back: perft
// walks the tree with it, the benchmarks commit the same move again and again.

#include <array>

#include "game/partie.h"

namespace pionvert::regles {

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

  // Everything above as it was; the move texts, the marks and the selection are not touched.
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

}  // namespace pionvert::regles
