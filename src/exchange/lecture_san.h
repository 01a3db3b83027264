#pragma once
// Reading a move written in standard algebraic notation, with English or French letters. The
// text only says which piece goes where; the legal moves come from the rules engine.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/san.h"
#include "game/partie.h"
#include "rules/coups.h"

namespace pionvert {

enum class Roque { aucun, petit, grand };

// A SAN text split into what it names. Files and ranks are those of a real board ('a'..'h',
// '1'..'8'), whichever side is to move.
struct SanLu {
  Entier piece = PION;  // magnitude ROI..PION
  char colonne = 0;     // departure file when given, 0 otherwise
  char rangee = 0;      // departure rank when given, 0 otherwise
  std::string arrivee;  // "e4"; empty for castling
  Entier promue = 0;    // DAME..CAVALIER when a promotion piece is named
  Roque roque = Roque::aucun;
};

// "Nf3", "Nbd7", "R1e2", "exd5", "e8=Q" or "e8Q", "O-O", "0-0-0", with "x" or ":" for a capture
// (not checked), any "+", "#", "!", "?" after it and "e.p." ignored. nullopt when the text is
// not of that form in langue.
std::optional<SanLu> decouper_san(std::string_view texte, Langue langue);

struct CoupsDesignes {
  std::vector<Coup> coups;            // the legal moves san names, in square order of the departure
  bool promotion_sans_piece = false;  // it names a legal promotion without its piece
};

// The legal moves of the side to move that san can mean, each checked by etoile.
CoupsDesignes coups_designes(Partie& partie, const SanLu& san);

struct LectureSan {
  std::optional<Coup> coup;
  std::string erreur;  // French, when no single legal move is meant
};

// The one legal move texte names in any of langues (a move meant in both letter sets counts
// once). Otherwise the reason in French: unreadable, not legal, a promotion without its piece,
// or ambiguous with the moves it could mean.
LectureSan lire_san(Partie& partie, std::string_view texte, const std::vector<Langue>& langues);

}  // namespace pionvert
