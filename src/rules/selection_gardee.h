#pragma once
// The player's selection (the marked targets and the chosen move) put back when the guard
// leaves scope, around a search that walks the generator over other pieces.

#include <array>

#include "game/partie.h"

namespace pionvert::regles {

class SelectionGardee {
 public:
  explicit SelectionGardee(Partie& partie)
      : partie_(partie), cibles_(partie.cible_possible), depart_(partie.case_depart), arrivee_(partie.case_arrivee) {}
  ~SelectionGardee() {
    partie_.cible_possible = cibles_;
    partie_.case_depart = depart_;
    partie_.case_arrivee = arrivee_;
  }
  SelectionGardee(const SelectionGardee&) = delete;
  SelectionGardee& operator=(const SelectionGardee&) = delete;

 private:
  Partie& partie_;
  std::array<Entier, 64> cibles_;
  Entier depart_, arrivee_;
};

}  // namespace pionvert::regles
