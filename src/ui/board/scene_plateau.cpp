// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/scene_plateau.h"

#include <QApplication>
#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QPalette>
#include <QPen>

#include "history/rejeu.h"
#include "ui/board/etiquette.h"
#include "ui/board/image_piece.h"
#include "ui/board/marque_dernier_coup.h"
#include "ui/board/unites_fenetre.h"
#include "ui/dialogs/texte_brut.h"

namespace pionvert {

namespace {

const QColor BLANC_CASE{255, 255, 255};  // cc
const QColor VERT{0, 128, 0};            // cf, also the window's background
const QColor BLEU_FOND{0, 0, 128};
const QColor ROUGE{255, 0, 0};
const QColor VERT_CHOIX{0, 255, 0};
const QColor CYAN_CLAIR{192, 255, 255};
// Around every mark and the check square: dark enough to stand out on the white and on the green.
const QColor CONTOUR{0, 0, 0};
const QColor ROUGE_ECHEC{255, 90, 90};

// Bottom to top.
enum Couche : int {
  FOND,
  FOND1,
  BANDES,
  CARRES,
  DERNIER_COUP,
  TEINTE_ECHEC,
  CASE_CHOISIE,
  CIBLES,
  PIECES,
  ECHEC,
  NOMS,
  PRISES,
  COORDONNEES
};

// Line widths at the design size: a mark's coloured ring, and the outline on each side of it; the
// chosen destination's wider, so that its green reads on the green squares too.
constexpr qreal TRAIT_CIBLE = epaisseur(3);
constexpr qreal CONTOUR_CIBLE = epaisseur(2);
constexpr qreal TRAIT_CHOISIE = epaisseur(5);
constexpr qreal CONTOUR_CHOISIE = epaisseur(4);
// The chosen piece's square: a black frame and a white one inside it, each reading on one of the
// two square colours.
constexpr qreal TRAIT_CASE_CHOISIE = epaisseur(2);

// A ring of width trait with its outline, inside the square at place and off the frame of the
// last move's tint, so that its outline never merges into that frame.
void tracer_cible(QGraphicsEllipseItem& cible, const QRectF& place, qreal trait, qreal contour) {
  const qreal retrait = trait / 2 + contour + epaisseur(2);
  const QRectF cercle = place.adjusted(retrait, retrait, -retrait, -retrait);
  QPen bord = cible.pen();
  bord.setWidthF(trait);
  cible.setPen(bord);
  cible.setRect(cercle);
  auto* autour = static_cast<QGraphicsEllipseItem*>(cible.childItems().front());
  autour->setPen(QPen(CONTOUR, trait + 2 * contour));
  autour->setRect(cercle);
}

QFont comic(qreal points, bool italique = false) {
  QFont police(QStringLiteral("Comic Sans MS"));
  police.setPointSizeF(points);
  police.setItalic(italique);
  return police;
}

// The system's font at the size of a default label; set in points so that it scales.
QFont police_par_defaut() {
  QFont police = QApplication::font();
  police.setPointSizeF(9);
  return police;
}

QGraphicsRectItem* rectangle(QGraphicsScene& scene, const QRectF& place, const QPen& bord, const QBrush& fond,
                             Couche couche) {
  auto* item = scene.addRect(place, bord, fond);
  item->setZValue(couche);
  return item;
}

}  // namespace

ScenePlateau::ScenePlateau(const Pieces& pieces, QObject* parent) : QGraphicsScene(ZONE_UNITES, parent) {
  setBackgroundBrush(VERT);
  const QColor couleur_fenetre = QApplication::palette().color(QPalette::Window);
  rectangle(*this, {0.5, 0.5, 11, 11.5}, QPen(Qt::white, epaisseur(5)), BLEU_FOND, FOND);
  rectangle(*this, {2, 2, 8, 8}, Qt::NoPen, VERT, FOND1);
  rectangle(*this, {5, 0.8, 5, 1}, Qt::NoPen, couleur_fenetre, BANDES);   // fdht
  rectangle(*this, {2, 10.7, 5, 1}, Qt::NoPen, couleur_fenetre, BANDES);  // fdbs

  for (int i = 0; i < 64; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const QRectF place = case_en_unites(static_cast<Entier>(i));
    const bool claire = (zi(static_cast<Entier>(i)) + zj(static_cast<Entier>(i))) % 2 == 0;
    // The pen lies inside the square so squares do not overlap.
    const qreal bord = epaisseur(1);
    carre_[k] = rectangle(*this, place.adjusted(bord / 2, bord / 2, -bord / 2, -bord / 2), QPen(VERT, bord),
                          claire ? BLANC_CASE : VERT, CARRES);
    cible_[k] = addEllipse(QRectF(), QPen(ROUGE));
    cible_[k]->setZValue(CIBLES);
    auto* contour = new QGraphicsEllipseItem(cible_[k]);
    contour->setFlag(QGraphicsItem::ItemStacksBehindParent);
    tracer_cible(*cible_[k], place, TRAIT_CIBLE, CONTOUR_CIBLE);
    cible_[k]->hide();
    echiq_[k] = new ImagePiece(pieces, 1);
    echiq_[k]->setPos(place.topLeft());
    echiq_[k]->setZValue(PIECES);
    addItem(echiq_[k]);
  }

  dernier_coup_ = new MarqueDernierCoup;
  dernier_coup_->setZValue(DERNIER_COUP);
  addItem(dernier_coup_);

  const qreal b = TRAIT_CASE_CHOISIE;
  case_choisie_ = rectangle(*this, QRectF(0, 0, 1, 1).adjusted(b / 2, b / 2, -b / 2, -b / 2), QPen(CONTOUR, b),
                            Qt::NoBrush, CASE_CHOISIE);
  auto* interieur =
      new QGraphicsRectItem(QRectF(0, 0, 1, 1).adjusted(1.5 * b, 1.5 * b, -1.5 * b, -1.5 * b), case_choisie_);
  interieur->setPen(QPen(BLANC_CASE, b));
  case_choisie_->hide();

  const qreal bord_echec = epaisseur(2);
  teinte_echec_ =
      rectangle(*this, QRectF(0, 0, 1, 1).adjusted(bord_echec / 2, bord_echec / 2, -bord_echec / 2, -bord_echec / 2),
                QPen(CONTOUR, bord_echec), ROUGE_ECHEC, TEINTE_ECHEC);
  teinte_echec_->hide();

  // Deeper than one unit, down toward the list: a verdict and a prompt of two lines fit in it.
  labelechec_ =
      new Etiquette({11.75, 1.5, 5, 1.4}, {police_par_defaut(), QApplication::palette().color(QPalette::WindowText),
                                           Qt::AlignLeft | Qt::AlignTop, couleur_fenetre, false, true});
  labelechec_->setZValue(ECHEC);
  addItem(labelechec_);
  nomja_ = new Etiquette({1, 0.9, 3.8, 0.8}, {comic(11.25), Qt::white, Qt::AlignLeft | Qt::AlignVCenter, {}, true});
  nomjj_ = new Etiquette({7.2, 10.8, 3.8, 0.8}, {comic(11.25), Qt::white, Qt::AlignRight | Qt::AlignVCenter, {}, true});
  nomja_->ecrire(QStringLiteral("haut"));
  nomjj_->ecrire(QStringLiteral("bas"));
  for (auto* nom : {nomja_, nomjj_}) {
    nom->setZValue(NOMS);
    addItem(nom);
  }

  for (auto* bande : {&prbl_, &prno_}) {
    for (auto*& image : *bande) {
      image = new ImagePiece(pieces, 0.5, ImagePiece::Dessin::cerne);
      image->setZValue(PRISES);
      image->hide();
      addItem(image);
    }
  }

  const Etiquette::Style style_coordonnee{comic(12, true), CYAN_CLAIR, Qt::AlignHCenter | Qt::AlignTop, {}, false};
  for (int p = 0; p < 8; ++p) {
    const auto k = static_cast<std::size_t>(p);
    lcol_[k] = new Etiquette({p + 2.0, 10, 1, 0.7}, style_coordonnee);
    llig_[k] = new Etiquette({1.3, p + 2.2, 0.7, 1}, style_coordonnee);
    for (auto* etiquette : {lcol_[k], llig_[k]}) {
      etiquette->setZValue(COORDONNEES);
      addItem(etiquette);
    }
  }
}

void ScenePlateau::poser_pieces(const Position& partie) { poser_pieces(partie, partie.trait); }

void ScenePlateau::poser_pieces(const Position& partie, Entier camp_du_bas) {
  const Plateau plateau = plateau_vu_par(partie, camp_du_bas);
  for (std::size_t s = 0; s < 64; ++s) echiq_[s]->poser(plateau[s]);
  affiche_bande(prbl_, partie, BLANC, camp_du_bas == BLANC);
  affiche_bande(prno_, partie, NOIR, camp_du_bas == NOIR);
  montrer_cibles({});
}

void ScenePlateau::affiche_bande(std::array<ImagePiece*, MAX_PRISES>& bande, const Position& partie, Entier cote,
                                 bool en_bas) {
  const int nombre = partie.nbprises[cote];
  for (int k = 0; k < MAX_PRISES; ++k) {
    ImagePiece& image = *bande[static_cast<std::size_t>(k)];
    const int c = k < 10 ? k : k - 10;
    const bool seconde_rangee = k >= 10;
    image.setPos(en_bas ? QPointF(2 + c / 2.0, seconde_rangee ? 11.2 : 10.7)
                        : QPointF(5 + c / 2.0, seconde_rangee ? 1.3 : 0.8));
    if (k < nombre) {
      image.poser(partie.prises[cote][static_cast<std::size_t>(k + 1)]);
      image.show();
    } else {
      image.hide();
    }
  }
}

void ScenePlateau::placer_textes(const VuePartie& vue) {
  for (std::size_t p = 0; p < 8; ++p) {
    lcol_[p]->ecrire(QString::fromStdString(vue.lettres[p]));
    llig_[p]->ecrire(QString::fromStdString(vue.chiffres[p]));
  }
  // A name too long for its label ends in "…"; the tooltip holds it whole.
  for (auto [etiquette, nom] : {std::pair{nomjj_, &vue.nom_bas}, {nomja_, &vue.nom_haut}}) {
    etiquette->ecrire(QString::fromStdString(*nom));
    etiquette->setToolTip(bulle_brute(etiquette->texte()));
  }
  ecrire_echec(QString::fromStdString(vue.texte_echec));
}

void ScenePlateau::marquer_echec(Entier case_roi) {
  teinte_echec_->setVisible(case_roi >= 0);
  if (case_roi >= 0) teinte_echec_->setPos(case_en_unites(case_roi).topLeft());
}

void ScenePlateau::marquer_dernier_coup(std::optional<CasesCoup> depart_arrivee) {
  dernier_coup_->montrer(depart_arrivee);
}

void ScenePlateau::ecrire_echec(const QString& texte) { labelechec_->ecrire(texte); }

void ScenePlateau::montrer_cibles(MasqueCases cibles, Entier case_choisie) {
  for (std::size_t i = 0; i < 64; ++i) cible_[i]->setVisible(contient(cibles, static_cast<int>(i)));
  case_choisie_->setVisible(cibles != 0 && case_choisie >= 0 && case_choisie < 64);
  if (case_choisie_->isVisible()) case_choisie_->setPos(case_en_unites(case_choisie).topLeft());
}

void ScenePlateau::cibles(Entier cc) {
  for (std::size_t i = 0; i < 64; ++i) {
    const bool choisie = static_cast<Entier>(i) == cc;
    QPen bord = cible_[i]->pen();
    bord.setColor(choisie ? VERT_CHOIX : ROUGE);
    cible_[i]->setPen(bord);
    tracer_cible(*cible_[i], case_en_unites(static_cast<Entier>(i)), choisie ? TRAIT_CHOISIE : TRAIT_CIBLE,
                 choisie ? CONTOUR_CHOISIE : CONTOUR_CIBLE);
  }
}

}  // namespace pionvert
