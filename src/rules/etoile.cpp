#include "rules/etoile.h"

#include "rules/attaque_case.h"
#include "rules/attaques.h"
#include "rules/coup_provisoire.h"
#include "rules/generateur.h"
#include "rules/tables.h"

namespace pionvert {
namespace regles {
namespace {

constexpr Entier case_du_roi(Entier trait) { return trait == BLANC ? 60 : 59; }

// One call of etoile: the candidates of one piece, each kept when the attack tests accept it.
// With a single king of trait and the expected piece on pos, the tests are answered from the
// king outward: a piece that is not the king can uncover its king only along the line from the
// king through its square, unless the king is already attacked.
class Generateur {
 public:
  Generateur(Partie& partie, Entier z, Entier pos, const ContexteTrait& contexte, Cibles& cibles)
      : partie_(partie),
        plateau_(partie.plateau),
        trait_(partie.trait),
        pos_(pos),
        x_(zi(pos)),
        y_(zj(pos)),
        contexte_(contexte),
        cibles_(cibles) {
    rapide_ = contexte.roi_unique && plateau_[pos] == trait_ * valeur_absolue(z);
    if (rapide_ && valeur_absolue(z) != ROI && !contexte.en_echec) clouage_ = direction_du_clouage();
  }

  void generer(Entier magnitude) {
    switch (magnitude) {
      case ROI: roi(); break;
      case DAME: rayons(0, 8); break;
      case TOUR: rayons(4, 8); break;
      case FOU: rayons(0, 4); break;
      case CAVALIER: cavalier(); break;
      case PION: pion(); break;
      default: break;
    }
  }

 private:
  bool libre(Entier s) const { return signe(plateau_[s]) != trait_; }  // empty or the opponent's
  bool adverse(Entier s) const { return signe(plateau_[s]) == -trait_; }

  // The line from the king through pos along which the piece on pos is pinned, or none.
  int direction_du_clouage() const {
    const Entier roi = contexte_.roi;
    const int d = TABLES.direction[roi][pos_];
    if (d == AUCUNE_DIRECTION) return AUCUNE_DIRECTION;
    for (int s = roi + pas(d); s != pos_; s += pas(d)) {
      if (plateau_[s] != 0) return AUCUNE_DIRECTION;
    }
    const Entier glisseur = static_cast<Entier>(-trait_ * (est_diagonale(d) ? FOU : TOUR));
    int s = pos_;
    for (int i = 0; i < TABLES.longueur[pos_][d]; ++i) {
      s += pas(d);
      const Entier piece = plateau_[s];
      if (piece == 0) continue;
      return piece == glisseur || piece == -trait_ * DAME ? d : AUCUNE_DIRECTION;
    }
    return AUCUNE_DIRECTION;
  }

  void poser_coup(Entier s) {
    partie_.case_depart = pos_;
    partie_.case_arrivee = s;
  }

  bool accepte(Entier s) {
    poser_coup(s);
    if (!rapide_) return test_echec(partie_, static_cast<Entier>(-trait_)) == FAUX;
    if (!contexte_.en_echec) return clouage_ == AUCUNE_DIRECTION || TABLES.direction[contexte_.roi][s] == clouage_;
    const CoupProvisoire essai(plateau_, pos_, s);
    return !case_attaquee(plateau_, contexte_.roi, attaquants_echec(static_cast<Entier>(-trait_), trait_));
  }

  bool accepte_roi(Entier s) {
    poser_coup(s);
    if (!rapide_) {
      const Entier echec = test_echec(partie_, static_cast<Entier>(-trait_));
      const Entier roi_attaque = test_roi(partie_);
      return echec == FAUX && roi_attaque == FAUX;
    }
    // What test_echec and test_roi see together: every opponent piece, its king next to s.
    const CoupProvisoire essai(plateau_, pos_, s);
    return !case_attaquee(plateau_, s, {static_cast<Entier>(-trait_), -1, 7, true});
  }

  // The taken pawn is off the board too, so a line opened by both pawns leaving the row counts.
  bool accepte_en_passant(Entier s, Entier prise) {
    poser_coup(s);
    return test_echec_sans(partie_, static_cast<Entier>(-trait_), prise) == FAUX;
  }

  void marquer(Entier s) {
    const std::uint64_t bit = std::uint64_t{1} << s;
    if ((cibles_.marquees & bit) != 0) return;
    cibles_.marquees |= bit;
    cibles_.cases[cibles_.nombre++] = s;
  }

  void essayer(Entier s) {
    if (accepte(s)) marquer(s);
  }

  void rayons(int premiere, int fin) {
    for (int d = premiere; d < fin; ++d) {
      int s = pos_;
      for (int i = 0; i < TABLES.longueur[pos_][d]; ++i) {
        s += pas(d);
        if (libre(static_cast<Entier>(s))) essayer(static_cast<Entier>(s));
        if (plateau_[s] != 0) break;
      }
    }
  }

  void cavalier() {
    for (int j = 0; j < TABLES.nombre_sauts[pos_]; ++j) {
      const Entier s = TABLES.saut[pos_][j];
      if (libre(s)) essayer(s);
    }
  }

  void roi() {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (!sur_plateau(x_ + dx, y_ + dy)) continue;
        const Entier s = position(static_cast<Entier>(x_ + dx), static_cast<Entier>(y_ + dy));
        if (libre(s) && accepte_roi(s)) marquer(s);
      }
    }
    // Only from the home square: a damaged file may claim a right the position cannot have.
    if (partie_.etat != ETAT_NORMAL || pos_ != case_du_roi(trait_)) return;
    if (partie_.petit_roque_perdu[trait_] == 0) roque(static_cast<Entier>(-trait_), 3);
    if (partie_.grand_roque_perdu[trait_] == 0) roque(trait_, 4);
  }

  // Castling toward column direction d with the rook distance_coin columns away.
  void roque(Entier d, int distance_coin) {
    const auto case_a = [&](int colonnes) { return position(static_cast<Entier>(x_ + colonnes * d), y_); };
    if (plateau_[case_a(distance_coin)] != TOUR * trait_) return;
    const Entier s1 = case_a(1), s2 = case_a(2);
    if (plateau_[s1] != 0 || !accepte_roi(s1)) return;
    if (plateau_[s2] != 0 || !accepte_roi(s2)) return;
    if (distance_coin == 4 && plateau_[case_a(3)] != 0) return;
    marquer(s2);
  }

  void pion() {
    if (y_ == 0) return;  // a damaged file: no square ahead of a pawn on the far row
    const Entier devant = position(x_, static_cast<Entier>(y_ - 1));
    if (plateau_[devant] == 0) essayer(devant);
    if (x_ >= 1 && adverse(static_cast<Entier>(devant - 1))) essayer(static_cast<Entier>(devant - 1));
    if (x_ <= 6 && adverse(static_cast<Entier>(devant + 1))) essayer(static_cast<Entier>(devant + 1));
    if (y_ == 6 && plateau_[position(x_, 5)] == 0 && plateau_[position(x_, 4)] == 0) essayer(position(x_, 4));
    if (pos_ == partie_.en_passant[1] && x_ <= 6) en_passant(1);
    if (pos_ == partie_.en_passant[2] && x_ >= 1) en_passant(-1);
  }

  // Offered only onto an empty square beside an opponent's pawn, which is what a double step
  // leaves; a damaged file's square is skipped otherwise.
  void en_passant(int dx) {
    const Entier s = position(static_cast<Entier>(x_ + dx), static_cast<Entier>(y_ - 1));
    const Entier prise = position(static_cast<Entier>(x_ + dx), y_);
    if (plateau_[s] != 0 || plateau_[prise] != -PION * trait_) return;
    if (accepte_en_passant(s, prise)) marquer(s);
  }

  Partie& partie_;
  std::array<Entier, 64>& plateau_;
  const Entier trait_;
  const Entier pos_;
  const Entier x_, y_;
  const ContexteTrait& contexte_;
  Cibles& cibles_;
  bool rapide_ = false;
  int clouage_ = AUCUNE_DIRECTION;
};

}  // namespace

ContexteTrait contexte_trait(const Partie& partie) {
  ContexteTrait contexte;
  int rois = 0;
  const Attaquants adverses = attaquants_echec(static_cast<Entier>(-partie.trait), partie.trait);
  for (Entier k = 0; k < 64; ++k) {
    if (partie.plateau[k] != partie.trait * ROI) continue;
    contexte.roi = k;
    ++rois;
    contexte.en_echec = contexte.en_echec || case_attaquee(partie.plateau, k, adverses);
  }
  contexte.roi_unique = rois == 1;
  return contexte;
}

void etoile_dans(Partie& partie, Entier z, Entier pos, const ContexteTrait& contexte, Cibles& cibles) {
  cibles.nombre = 0;
  cibles.marquees = 0;
  Generateur(partie, z, pos, contexte, cibles).generer(valeur_absolue(z));
}

bool a_un_coup_legal(Partie& partie) {
  const ContexteTrait contexte = contexte_trait(partie);
  Cibles cibles;
  for (Entier p = 0; p < 64; ++p) {
    if (signe(partie.plateau[p]) != partie.trait) continue;
    etoile_dans(partie, partie.plateau[p], p, contexte, cibles);
    if (cibles.nombre > 0) return true;
  }
  return false;
}

}  // namespace regles

void effacer_cibles_possible(Partie& partie) { partie.cible_possible.fill(FAUX); }

void etoile(Partie& partie, Entier z, Entier pos) {
  regles::Cibles cibles;
  regles::etoile_dans(partie, z, pos, regles::contexte_trait(partie), cibles);
  for (int s = 0; s < 64; ++s) partie.cible_possible[s] = (cibles.marquees >> s & 1) != 0 ? VRAI : FAUX;
}

}  // namespace pionvert
