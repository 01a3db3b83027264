// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tokens of a PGN text, read from a stream as they are needed, so that a file of any size
// is never held whole, nor any token longer than 4,096 bytes. Comments ("{...}" and "; ..." to
// the end of the line) and escape lines ("%" in the first column) are skipped, unless the reader
// asks to keep the "{...}" ones (the notebook does, the import does not).

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace pionvert {

enum class SortePgn {
  crochet_ouvrant,      // [
  crochet_fermant,      // ]
  chaine,               // "..." with \" and \\, texte holds the value
  symbole,              // a move, a move number, a tag name
  point,                // .
  resultat,             // 1-0, 0-1, 1/2-1/2, *
  nag,                  // $n
  annotation,           // !, ?, !!, ??, !?, ?!
  parenthese_ouvrante,  // (
  parenthese_fermante,  // )
  commentaire,          // {...} when kept, texte holds what is between the braces
  inconnu,              // a character PGN does not allow there, or an unterminated string or comment
  fin,
};

struct LexemePgn {
  SortePgn sorte = SortePgn::fin;
  std::string texte;
  int ligne = 1;  // the line where the token begins
};

// A game's copied tokens, a little memory each beside their text: far more than a game of
// MAX_COUPS half-moves with its comments and variations takes.
inline constexpr std::size_t COPIE_MAX = 4 * 1024 * 1024;

class LexiquePgn {
 public:
  // A byte order mark at the start of the stream is skipped. With garder_commentaires, "{...}"
  // comes out as a commentaire token, bounded like the others.
  explicit LexiquePgn(std::istream& flux, bool garder_commentaires = false);
  // The tokens a copy recorded, given again in their order, then fin.
  explicit LexiquePgn(std::vector<LexemePgn> copie);

  // From now on, every token also copied as a reader keeping the "{...}" comments would give it,
  // so that such a reader can read them again without the text: see copie. Past COPIE_MAX bytes
  // the copy is dropped.
  void copier();
  // The tokens copied since copier, nullopt when none was asked or the copy was dropped.
  std::optional<std::vector<LexemePgn>> copie() { return std::move(copie_); }

  LexemePgn suivant();
  // The next token without taking it.
  const LexemePgn& regarder();

 private:
  int lire();
  int voir();
  // False, with the fault in faute, on a comment left open.
  bool sauter_blancs_et_commentaires(LexemePgn& faute);
  // The characters that en_fait_partie takes added to lexeme as a token of sorte; past
  // LONGUEUR_MAX bytes they are read but not kept, and the token is inconnu.
  LexemePgn& lire_suite(LexemePgn& lexeme, bool (*en_fait_partie)(int), SortePgn sorte, const char* quoi);
  LexemePgn lire_lexeme();
  // lire_lexeme's token, copied when a copy is asked.
  LexemePgn produire();

  // ferme false when the text ends before its "}".
  LexemePgn lire_commentaire(bool& ferme);
  void garder_copie(const LexemePgn& lexeme);

  std::streambuf* tampon_ = nullptr;
  bool garder_commentaires_ = false;
  int ligne_ = 1;
  bool debut_de_ligne_ = true;
  std::optional<LexemePgn> en_attente_;
  std::optional<std::vector<LexemePgn>> copie_;
  std::size_t octets_copie_ = 0;
  std::vector<LexemePgn> rejoues_;  // the tokens given again, taken from the front
  std::size_t prochain_rejoue_ = 0;
};

}  // namespace pionvert
