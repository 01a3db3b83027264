// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board area of the main window in its 17 x 13 units: frame, board, last move and check tints,
// the chosen piece's frame, target marks, pieces, capture strips, names, coordinates and check text, stacked from
// bottom to top in that order (the check text, names, strips and coordinates over the board).

#include <QGraphicsScene>
#include <array>
#include <optional>

#include "gamefile/vue.h"
#include "record/partie.h"
#include "ui/board/vue_historique.h"

class QGraphicsEllipseItem;
class QGraphicsRectItem;

namespace pionvert {

class Etiquette;
class ImagePiece;
class MarqueDernierCoup;
class Pieces;

class ScenePlateau : public QGraphicsScene {
 public:
  explicit ScenePlateau(const Pieces& pieces, QObject* parent = nullptr);

  // Squares, pieces and both capture strips of partie as its side to move sees it (strip
  // pictures beyond the counts hidden); every target mark hidden.
  void poser_pieces(const Position& partie);
  // The same as camp_du_bas sees it: that side's pieces and captures at the bottom.
  void poser_pieces(const Position& partie, Entier camp_du_bas);
  // Coordinate letters and digits, names and check text of a loaded game.
  void placer_textes(const VuePartie& vue);
  void ecrire_echec(const QString& texte);
  // A red tint under the piece of case_roi, the king in check or mated; none when -1.
  void marquer_echec(Entier case_roi);
  // The tint of the last move's departure and arrival squares (displayed board); none hides it.
  void marquer_dernier_coup(std::optional<CasesCoup> depart_arrivee);
  // A mark is shown exactly on the squares of cibles; while one is, the square of case_choisie
  // (the piece whose destinations they are, -1 for none) is framed.
  void montrer_cibles(MasqueCases cibles, Entier case_choisie = -1);
  // Every mark red; the mark of cc green and wider unless cc is -1. Visibility unchanged.
  void cibles(Entier cc);

  // What the window shows, for the tests.
  const QGraphicsEllipseItem& cible(int i) const { return *cible_[static_cast<std::size_t>(i)]; }
  const QGraphicsRectItem& carre(int i) const { return *carre_[static_cast<std::size_t>(i)]; }
  const ImagePiece& echiq(int i) const { return *echiq_[static_cast<std::size_t>(i)]; }
  // The strip of white's captures (black pieces) and of black's captures.
  const std::array<ImagePiece*, MAX_PRISES>& prbl() const { return prbl_; }
  const std::array<ImagePiece*, MAX_PRISES>& prno() const { return prno_; }
  const QGraphicsRectItem& teinte_echec() const { return *teinte_echec_; }
  const QGraphicsRectItem& case_choisie() const { return *case_choisie_; }
  const MarqueDernierCoup& dernier_coup() const { return *dernier_coup_; }
  const Etiquette& nomja() const { return *nomja_; }
  const Etiquette& nomjj() const { return *nomjj_; }
  const Etiquette& labelechec() const { return *labelechec_; }
  const Etiquette& lcol(int p) const { return *lcol_[static_cast<std::size_t>(p)]; }
  const Etiquette& llig(int p) const { return *llig_[static_cast<std::size_t>(p)]; }

 private:
  void affiche_bande(std::array<ImagePiece*, MAX_PRISES>& bande, const Position& partie, Entier cote, bool en_bas);

  std::array<QGraphicsRectItem*, 64> carre_{};
  std::array<QGraphicsEllipseItem*, 64> cible_{};
  std::array<ImagePiece*, 64> echiq_{};
  QGraphicsRectItem* teinte_echec_ = nullptr;
  QGraphicsRectItem* case_choisie_ = nullptr;
  MarqueDernierCoup* dernier_coup_ = nullptr;
  std::array<ImagePiece*, MAX_PRISES> prbl_{};
  std::array<ImagePiece*, MAX_PRISES> prno_{};
  Etiquette* labelechec_ = nullptr;
  Etiquette* nomja_ = nullptr;
  Etiquette* nomjj_ = nullptr;
  std::array<Etiquette*, 8> lcol_{};
  std::array<Etiquette*, 8> llig_{};
};

}  // namespace pionvert
