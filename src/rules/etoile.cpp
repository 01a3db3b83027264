// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/etoile.h"

#include <bit>

#include "rules/attaque_case.h"
#include "rules/attaques.h"
#include "rules/commit.h"
#include "rules/generateur.h"
#include "rules/portees.h"
#include "rules/tables.h"

namespace pionvert {
namespace regles {
namespace {

// Whether a piece of the opponent of trait, among adverses (its pieces, one taken left out), attacks
// s, occupees being the squares that hold a piece; its king counts next to s when avec_roi. What
// case_attaquee answers, from the context's masks.
bool attaquee(const ContexteTrait& contexte, std::uint64_t occupees, std::uint64_t adverses, Entier s, bool avec_roi) {
  const std::uint64_t rois = avec_roi ? contexte.rois : 0;
  if (((TABLES.sauts[s] & contexte.cavaliers) | (TABLES.pions_preneurs[s] & contexte.pions) |
       (TABLES.pas_du_roi[s] & rois)) &
      adverses) {
    return true;
  }
  // Most squares see no opponent's queen, rook or bishop on any line: their rays are not walked.
  const std::uint64_t en_diagonale = contexte.diagonales & adverses, en_ligne = contexte.droites & adverses;
  if ((TABLES.lignes_diagonales[s] & en_diagonale) != 0 && (diagonales(s, occupees) & en_diagonale) != 0) return true;
  return (TABLES.lignes_droites[s] & en_ligne) != 0 && (droites(s, occupees) & en_ligne) != 0;
}

// Whether the step of trait's one king, on roi, onto the square s that holds no piece of trait is
// safe: what test_echec and test_roi see together, every opponent piece, its king next to s. The
// board needs no trial move: looking from s, only roi leaves the occupied squares. Out of line:
// the count asks it only for a king with one step or castling, and inlined it weighs on the
// count's common path.
[[gnu::noinline]] bool pas_sur(const ContexteTrait& contexte, Entier roi, Entier s) {
  return !attaquee(contexte, (contexte.pieces | contexte.adverses) & ~masque(roi), contexte.adverses & ~masque(s), s,
                   true);
}

// The steps of trait's one king, on roi, onto squares no opponent piece attacks: what
// test_echec and test_roi see together, every opponent piece, its king next to the square. The
// board needs no trial move: looking from the square, only roi leaves the occupied squares.
// Inline: the count asks it for every position.
[[gnu::always_inline]] inline std::uint64_t pas_surs(const ContexteTrait& contexte, Entier roi) {
  std::uint64_t candidates = TABLES.pas_du_roi[roi] & ~contexte.pieces;
  if (candidates == 0) return 0;
  // One square alone, as for a king tucked in, is looked at from there.
  if ((candidates & (candidates - 1)) == 0) {
    return pas_sur(contexte, roi, static_cast<Entier>(std::countr_zero(candidates))) ? candidates : 0;
  }
  // What the opponent's pawns, knights and king attack, for all the squares at once (a piece
  // taken on its square attacks none of them from there, nor that square).
  const std::uint64_t pions = contexte.pions & contexte.adverses;
  std::uint64_t attaquees = (pions & ~COLONNE_7) << 9 | (pions & ~COLONNE_0) << 7;
  for (const Entier s : CasesDuMasque{contexte.cavaliers & contexte.adverses}) attaquees |= TABLES.sauts[s];
  for (const Entier s : CasesDuMasque{contexte.rois & contexte.adverses}) attaquees |= TABLES.pas_du_roi[s];
  candidates &= ~attaquees;
  const std::uint64_t occupees = (contexte.pieces | contexte.adverses) & ~masque(roi);
  const std::uint64_t en_diagonale = contexte.diagonales & contexte.adverses;
  const std::uint64_t en_ligne = contexte.droites & contexte.adverses;
  // Each of the opponent's queens, rooks and bishops on a line through a candidate takes its
  // reach off them, walked only along its rays that meet them, rather than a look from each
  // square along every line.
  for (const Entier s : CasesDuMasque{en_diagonale}) {
    if ((TABLES.lignes_diagonales[s] & candidates) != 0) candidates &= ~diagonales(s, occupees, candidates);
  }
  for (const Entier s : CasesDuMasque{en_ligne}) {
    if ((TABLES.lignes_droites[s] & candidates) != 0) candidates &= ~droites(s, occupees, candidates);
  }
  return candidates;
}

// Whether the king of trait on pos may castle one way or the other, should the squares allow
// it: out of check, from the home square (a damaged file may claim a right the position cannot
// have), with a right kept and the squares up to its corner empty. Inline in the count, where
// a call would cost what the answer saves.
[[gnu::always_inline]] inline bool peut_roquer(const Position& position, std::uint64_t occupees, Entier pos) {
  const Entier trait = position.trait;
  const bool petit = position.petit_roque_perdu[trait] == 0, grand = position.grand_roque_perdu[trait] == 0;
  if (!(petit || grand) || position.etat != ETAT_NORMAL || pos != case_du_roi(trait)) return false;
  // The squares between the king and each corner (the short side toward column - trait).
  const std::uint64_t petit_cote = masque(pos - trait) | masque(pos - 2 * trait);
  const std::uint64_t grand_cote = masque(pos + trait) | masque(pos + 2 * trait) | masque(pos + 3 * trait);
  return (petit && (occupees & petit_cote) == 0) || (grand && (occupees & grand_cote) == 0);
}

// The squares the king of trait on pos, which peut_roquer allows, castles onto, pas being its
// steps found legal and accepte the test of its step onto the square two columns away: toward
// column - trait with the rook three columns away, toward + trait with it four away. Shared by
// the generator and the count, which test that step each their own way.
template <typename Accepte>
[[gnu::always_inline]] inline std::uint64_t roques(const Position& position, Entier pos, std::uint64_t pas,
                                                   Accepte accepte) {
  const auto& plateau = position.plateau;
  const Entier trait = position.trait;
  std::uint64_t arrivees = 0;
  const auto roque = [&](Entier d, int distance_coin) {
    const auto case_a = [&](int colonnes) { return static_cast<Entier>(pos + colonnes * d); };
    if (plateau[case_a(distance_coin)] != piece_du_camp(trait, TOUR)) return;
    // The king's step onto s1 has been tried already.
    const Entier s1 = case_a(1), s2 = case_a(2);
    if (plateau[s1] != 0 || (pas & masque(s1)) == 0 || plateau[s2] != 0) return;
    if (distance_coin == 4 && plateau[case_a(3)] != 0) return;
    if (accepte(s2)) arrivees |= masque(s2);
  };
  if (position.petit_roque_perdu[trait] == 0) roque(static_cast<Entier>(-trait), 3);
  if (position.grand_roque_perdu[trait] == 0) roque(trait, 4);
  return arrivees;
}

// One call of etoile: the candidates of one piece, each kept when the attack tests accept it.
// With a single king of trait and the expected piece on pos, the tests are answered from the
// king outward: a piece that is not the king can uncover its king only along the line from the
// king through its square, and answers a check only on the checker's square or between it and
// the king.
class Generateur {
 public:
  Generateur(Position& position, Entier z, Entier pos, const ContexteTrait& contexte)
      : position_(position),
        plateau_(position.plateau),
        trait_(position.trait),
        pos_(pos),
        x_(zi(pos)),
        y_(zj(pos)),
        contexte_(contexte),
        occupees_(contexte.pieces | contexte.adverses) {
    rapide_ = contexte.roi_unique && plateau_[pos] == trait_ * valeur_absolue(z);
    // A pinned piece keeps to the line from its king through pos.
    if (rapide_ && valeur_absolue(z) != ROI && (contexte.clouees & masque(pos)) != 0) {
      permises_ = TABLES.rayon[contexte.roi][TABLES.direction[contexte.roi][pos]];
    }
  }

  std::uint64_t generer(Entier magnitude) {
    switch (magnitude) {
      case ROI: roi(); break;
      case DAME:
      case TOUR:
      case FOU:
      case CAVALIER: essayer(portee(magnitude, pos_, occupees_) & ~contexte_.pieces); break;
      case PION: pion(); break;
      default: break;
    }
    return marquees_;
  }

 private:
  bool accepte_roi(Entier s) {
    if (!rapide_) {
      const Entier echec = test_echec(position_, {pos_, s}, adverse(trait_));
      const Entier roi_attaque = test_roi(position_, {pos_, s});
      return echec == FAUX && roi_attaque == FAUX;
    }
    return pas_sur(contexte_, pos_, s);
  }

  // The taken pawn is off the board too, so a line opened by both pawns leaving the row counts.
  bool accepte_en_passant(Entier s, Entier prise) {
    if (!rapide_) return test_echec_sans(position_, {pos_, s}, adverse(trait_), prise) == FAUX;
    const std::uint64_t occupees = (occupees_ & ~masque(pos_) & ~masque(prise)) | masque(s);
    return !attaquee(contexte_, occupees, contexte_.adverses & ~masque(prise), contexte_.roi, false);
  }

  // Candidates of a piece that is not the king, none holding a piece of trait. On the fast path,
  // the pin and the check alone decide, for all of them at once.
  void essayer(std::uint64_t candidates) {
    if (candidates == 0) return;
    if (rapide_) {
      marquees_ |= candidates & permises_ & contexte_.parades;
      return;
    }
    for (const Entier s : CasesDuMasque{candidates}) {
      if (test_echec(position_, {pos_, s}, adverse(trait_)) == FAUX) marquees_ |= masque(s);
    }
  }

  void roi() {
    if (rapide_) {
      marquees_ |= pas_surs(contexte_, pos_);
    } else {
      for (const Entier s : CasesDuMasque{TABLES.pas_du_roi[pos_] & ~contexte_.pieces}) {
        if (accepte_roi(s)) marquees_ |= masque(s);
      }
    }
    if (!peut_roquer(position_, occupees_, pos_)) return;
    marquees_ |= roques(position_, pos_, marquees_, [this](Entier s) { return accepte_roi(s); });
  }

  void pion() {
    if (y_ == 0) return;  // a damaged file: no square ahead of a pawn on the far row
    std::uint64_t candidates = 0;
    for (const std::uint64_t cases : pas_des_pions(masque(pos_), occupees_, contexte_.adverses)) candidates |= cases;
    essayer(candidates);
    if (pos_ == position_.en_passant[1] && x_ <= 6) en_passant(1);
    if (pos_ == position_.en_passant[2] && x_ >= 1) en_passant(-1);
  }

  // Offered only onto an empty square beside an opponent's pawn, which is what a double step
  // leaves; a damaged file's square is skipped otherwise.
  void en_passant(int dx) {
    const Entier s = position(static_cast<Entier>(x_ + dx), static_cast<Entier>(y_ - 1));
    const Entier prise = position(static_cast<Entier>(x_ + dx), y_);
    if (plateau_[s] != 0 || plateau_[prise] != piece_du_camp(adverse(trait_), PION)) return;
    if (accepte_en_passant(s, prise)) marquees_ |= masque(s);
  }

  Position& position_;
  Plateau& plateau_;
  const Entier trait_;
  const Entier pos_;
  const Entier x_, y_;
  const ContexteTrait& contexte_;
  const std::uint64_t occupees_;
  bool rapide_ = false;
  std::uint64_t permises_ = TOUTES_LES_CASES;
  std::uint64_t marquees_ = 0;
};

// The masks of MasquesPieces as one array, in their order, to change them all at once (the
// compiler does two at a time).
using Champs = std::array<std::uint64_t, 7>;

// For each piece code as a side sees it (its own pieces above 0), all ones in the masks that
// hold it, in the masks' order.
constexpr auto APPARTENANCES = [] {
  std::array<Champs, 2 * PION + 1> table{};
  for (int code = -PION; code <= PION; ++code) {
    const int m = code < 0 ? -code : code;
    const auto tout = [](bool oui) { return oui ? TOUTES_LES_CASES : 0; };
    table[static_cast<std::size_t>(code + PION)] = {tout(code > 0),
                                                    tout(code < 0),
                                                    tout(m == ROI),
                                                    tout(m == PION),
                                                    tout(m == CAVALIER),
                                                    tout(m == FOU || m == DAME),
                                                    tout(m == TOUR || m == DAME)};
  }
  return table;
}();

// The masks of square s, holding piece, for a side camp, and of the squares videes emptied in
// the same pass. Only codes -PION..PION ever stand on a board. Inline, as completer: each
// move's context pays their call otherwise.
[[gnu::always_inline]] inline void lire_masques(MasquesPieces& masques, Entier piece, Entier camp, int s,
                                                std::uint64_t videes) {
  const Champs& appartenances = APPARTENANCES[static_cast<std::size_t>(piece * camp + PION)];
  const std::uint64_t changees = masque(s) | videes;
  auto champs = std::bit_cast<Champs>(masques);
  for (std::size_t i = 0; i < champs.size(); ++i) {
    champs[i] = (champs[i] & ~changees) | (appartenances[i] & masque(s));
  }
  masques = std::bit_cast<MasquesPieces>(champs);
}

// Square s of trait's view read again from the board into both views' masks, and the square
// videe (s itself for none) emptied beside it.
void lire_case(ContexteTrait& contexte, const Position& position, int s, int videe) {
  const Entier piece = position.plateau[s];
  lire_masques(contexte, piece, position.trait, s, masque(videe));
  lire_masques(contexte.vues_de_l_adversaire, piece, adverse(position.trait), case_tournee(static_cast<Entier>(s)),
               masque(case_tournee(static_cast<Entier>(videe))));
}

void lire_rangee(ContexteTrait& contexte, const Position& position, int y) {
  for (int x = 0; x < 8; ++x) lire_case(contexte, position, 8 * y + x, 8 * y + x);
}

// What the masks say of trait's king. With one king, the opponent's queens, rooks and bishops
// on its lines give at once those that check it and the pieces of trait pinned to it (each the
// one piece between such a piece and the king), and the check's answers: the checker's square
// and those between it and the king, none against two checkers.
[[gnu::always_inline]] inline void completer(ContexteTrait& contexte) {
  const std::uint64_t occupees = contexte.pieces | contexte.adverses;
  const std::uint64_t rois = contexte.rois & contexte.pieces;
  contexte.roi_unique = rois != 0 && (rois & (rois - 1)) == 0;  // std::has_single_bit: a library call on x86-64
  contexte.roi = -1;
  contexte.en_echec = false;
  contexte.clouees = 0;
  contexte.parades = TOUTES_LES_CASES;
  if (!contexte.roi_unique) {
    for (const Entier k : CasesDuMasque{rois}) {
      contexte.roi = k;
      contexte.en_echec = contexte.en_echec || attaquee(contexte, occupees, contexte.adverses, k, false);
    }
    return;
  }
  const Entier roi = static_cast<Entier>(std::countr_zero(rois));
  contexte.roi = roi;
  std::uint64_t echecs =
      ((TABLES.sauts[roi] & contexte.cavaliers) | (TABLES.pions_preneurs[roi] & contexte.pions)) & contexte.adverses;
  // Each of the opponent's queens, rooks and bishops on a line from the king checks it with no
  // piece between them, and pins the one piece of trait between them.
  const std::uint64_t tireurs =
      ((TABLES.lignes_diagonales[roi] & contexte.diagonales) | (TABLES.lignes_droites[roi] & contexte.droites)) &
      contexte.adverses;
  for (const Entier s : CasesDuMasque{tireurs}) {
    const int d = TABLES.direction[roi][s];
    const std::uint64_t entre = TABLES.rayon[roi][d] & ~TABLES.rayon[s][d] & ~masque(s) & occupees;
    if (entre == 0) {
      echecs |= masque(s);
    } else if ((entre & (entre - 1)) == 0) {
      contexte.clouees |= entre & contexte.pieces;
    }
  }
  if (echecs == 0) return;
  contexte.en_echec = true;
  if ((echecs & (echecs - 1)) != 0) {
    contexte.parades = 0;
    return;
  }
  const int s = std::countr_zero(echecs);
  const int d = TABLES.direction[roi][s];
  contexte.parades = d == AUCUNE_DIRECTION ? echecs : TABLES.rayon[roi][d] & ~TABLES.rayon[s][d];
}

// contexte_apres, its opponent's view left empty unless avec_l_adversaire, which only a move
// played from it would read. Inline in both callers, each with its own case alone.
[[gnu::always_inline]] inline ContexteTrait apres(const ContexteTrait& avant, const Position& position, Entier depart,
                                                  Entier arrivee, bool avec_l_adversaire) {
  ContexteTrait contexte;
  // The side to move is the one that saw the board from the other side.
  static_cast<MasquesPieces&>(contexte) = avant.vues_de_l_adversaire;
  // Castling moves its rook and en passant takes a pawn on the departure's row, read again in
  // both views; any other move changes its two squares alone.
  const Entier piece = valeur_absolue(position.plateau[case_tournee(arrivee)]);
  const int colonnes = zi(arrivee) - zi(depart);
  const bool prise_en_passant = piece == PION && colonnes != 0 && (avant.adverses & masque(arrivee)) == 0;
  if ((piece == ROI && (colonnes == 2 || colonnes == -2)) || prise_en_passant) {
    contexte.vues_de_l_adversaire = avant;
    lire_rangee(contexte, position, 7 - zj(depart));
    lire_case(contexte, position, case_tournee(arrivee), case_tournee(arrivee));
  } else if (avec_l_adversaire) {
    contexte.vues_de_l_adversaire = avant;
    lire_case(contexte, position, case_tournee(arrivee), case_tournee(depart));
  } else {
    lire_masques(contexte, position.plateau[case_tournee(arrivee)], position.trait, case_tournee(arrivee),
                 masque(case_tournee(depart)));
  }
  completer(contexte);
  return contexte;
}

// nombre_de_coups, inline in both its callers: one passes it the context it has just made.
[[gnu::always_inline]] inline std::uint64_t compter_coups(Position& position, const ContexteTrait& contexte) {
  std::uint64_t une_a_une = contexte.pieces, total = 0;
  if (contexte.roi_unique) {
    // The pawns neither pinned nor beside a pawn taken en passant need no attack test: they
    // count as one set. The steps onto row 0 count four times; a step, a double step and a
    // capture toward one side never share a square (a capture lands on a piece), two captures
    // may.
    std::uint64_t sans_en_passant = contexte.pions & contexte.pieces;
    for (const Entier s : {position.en_passant[1], position.en_passant[2]}) {
      if (s >= 0 && s < 64) sans_en_passant &= ~masque(s);
    }
    const std::uint64_t pions = sans_en_passant & ~contexte.clouees;
    const std::uint64_t occupees = contexte.pieces | contexte.adverses;
    const auto [un_pas, deux_pas, prises_a, prises_b] = pas_des_pions(pions, occupees, contexte.adverses);
    const std::uint64_t p = contexte.parades;
    const std::uint64_t avances = (un_pas | deux_pas | prises_a) & p, prises = prises_b & p;
    // Both sets at once, then the squares they share, which few positions have.
    const std::uint64_t deux_fois = avances & prises;
    total += static_cast<std::uint64_t>(nombre_de_cases(avances | prises));
    if (deux_fois != 0) total += static_cast<std::uint64_t>(nombre_de_cases(deux_fois));
    if (((avances | prises) & RANGEE_0) != 0) {
      total += static_cast<std::uint64_t>(3 * nombre_de_cases((avances & RANGEE_0) | (prises & RANGEE_0) << 8));
    }
    // A queen, rook, bishop or knight goes where etoile_dans's quick case sends it: its reach
    // on the squares that answer a check, along its line from the king when pinned (a pinned
    // knight never moves). A queen is counted as a bishop and as a rook.
    const std::uint64_t cibles = ~contexte.pieces & contexte.parades;
    const std::uint64_t cavaliers = contexte.cavaliers & contexte.pieces;
    const std::uint64_t fous_et_dames = contexte.diagonales & contexte.pieces;
    const std::uint64_t tours_et_dames = contexte.droites & contexte.pieces;
    une_a_une &= ~sans_en_passant & ~cavaliers & ~fous_et_dames & ~tours_et_dames;
    for (const Entier s : CasesDuMasque{cavaliers & ~contexte.clouees}) {
      total += static_cast<std::uint64_t>(nombre_de_cases(TABLES.sauts[s] & cibles));
    }
    // A piece hemmed in by its own on every step of its lines, as most are early in a game, is
    // not walked: only those with a step off their side's squares are. A pinned one keeps to
    // its line from the king.
    const std::uint64_t libres = ~contexte.pieces;
    const auto ligne_du_roi = [&](Entier s) { return TABLES.rayon[contexte.roi][TABLES.direction[contexte.roi][s]]; };
    for (const Entier s : CasesDuMasque{fous_et_dames & ~contexte.clouees}) {
      if ((TABLES.pas_diagonaux[s] & libres) == 0) continue;
      total += static_cast<std::uint64_t>(nombre_de_cases(diagonales(s, occupees) & cibles));
    }
    for (const Entier s : CasesDuMasque{tours_et_dames & ~contexte.clouees}) {
      if ((TABLES.pas_droits[s] & libres) == 0) continue;
      total += static_cast<std::uint64_t>(nombre_de_cases(droites(s, occupees) & cibles));
    }
    for (const Entier s : CasesDuMasque{fous_et_dames & contexte.clouees}) {
      total += static_cast<std::uint64_t>(nombre_de_cases(diagonales(s, occupees) & cibles & ligne_du_roi(s)));
    }
    for (const Entier s : CasesDuMasque{tours_et_dames & contexte.clouees}) {
      total += static_cast<std::uint64_t>(nombre_de_cases(droites(s, occupees) & cibles & ligne_du_roi(s)));
    }
    // So does a pinned pawn; from row 1 each of its moves promotes.
    for (const Entier s : CasesDuMasque{sans_en_passant & contexte.clouees}) {
      const auto [pas, double_pas, prise_a, prise_b] = pas_des_pions(masque(s), occupees, contexte.adverses);
      const std::uint64_t arrivees = (pas | double_pas | prise_a | prise_b) & p & ligne_du_roi(s);
      total += static_cast<std::uint64_t>(nombre_de_cases(arrivees) << ((arrivees & RANGEE_0) != 0 ? 2 : 0));
    }
  }
  // The one king: its safe steps, and its castling after them.
  if (contexte.roi_unique) {
    const Entier roi = contexte.roi;
    une_a_une &= ~masque(roi);
    const std::uint64_t pas = pas_surs(contexte, roi), occupees = contexte.pieces | contexte.adverses;
    total += static_cast<std::uint64_t>(nombre_de_cases(pas));
    if (peut_roquer(position, occupees, roi)) {
      total += static_cast<std::uint64_t>(
          nombre_de_cases(roques(position, roi, pas, [&](Entier s) { return pas_sur(contexte, roi, s); })));
    }
  }
  // What is left never takes etoile_dans's quick case: the pawns beside a pawn taken en
  // passant, every piece without a single king.
  for (const Entier depart : CasesDuMasque{une_a_une}) {
    const int cibles = nombre_de_cases(generer(position, position.plateau[depart], depart, contexte));
    total += static_cast<std::uint64_t>(est_promotion(position, depart) ? 4 * cibles : cibles);
  }
  return total;
}

}  // namespace

ContexteTrait contexte_trait(const Position& position) {
  ContexteTrait contexte;
  for (int y = 0; y < 8; ++y) lire_rangee(contexte, position, y);
  completer(contexte);
  return contexte;
}

ContexteTrait contexte_apres(const ContexteTrait& avant, const Position& position, Entier depart, Entier arrivee) {
  return apres(avant, position, depart, arrivee, true);
}

MasqueCases generer(Position& position, Entier z, Entier pos, const ContexteTrait& contexte) {
  return Generateur(position, z, pos, contexte).generer(valeur_absolue(z));
}

std::uint64_t nombre_de_coups(Position& position, const ContexteTrait& contexte) {
  return compter_coups(position, contexte);
}

std::uint64_t nombre_de_coups_apres(const ContexteTrait& avant, Position& position, Entier depart, Entier arrivee) {
  const ContexteTrait contexte = apres(avant, position, depart, arrivee, false);
  position.etat = contexte.en_echec ? ETAT_ECHEC : ETAT_NORMAL;
  return compter_coups(position, contexte);
}

bool a_un_coup_legal(Position& position) { return a_un_coup_legal(position, contexte_trait(position)); }

bool a_un_coup_legal(Position& position, const ContexteTrait& contexte) {
  for (const Entier p : CasesDuMasque{contexte.pieces}) {
    if (etoile_dans(position, position.plateau[p], p, contexte) != 0) return true;
  }
  return false;
}

}  // namespace regles

MasqueCases etoile(const Position& position, Entier z, Entier pos) {
  Position essai = position;  // the generator tries its moves on the board in place
  return regles::etoile_dans(essai, z, pos, regles::contexte_trait(essai));
}

}  // namespace pionvert
