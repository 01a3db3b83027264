// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UCI protocol as text: the commands sent to an engine and the lines it answers, each field
// checked. Nothing here runs a process.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pionvert {

// An engine's line longer than this is refused whole: what it says is outside input.
inline constexpr std::size_t LIGNE_UCI_MAX = 64 * 1024;
// The most moves of a PV kept, and the widest scores taken (centipawns, mate in moves).
inline constexpr std::size_t PV_MAX = 256;
inline constexpr int CENTIEMES_MAX = 100000;
inline constexpr int MAT_MAX = 1000;

// The commands, each one line without its newline.
std::string commande_uci();
std::string commande_isready();
std::string commande_ucinewgame();
std::string commande_stop();
std::string commande_quit();
// "setoption name NOM value VALEUR"; nom is one of Threads, Hash, MultiPV.
std::string commande_option(std::string_view nom, int valeur);
// "position fen FEN" followed by " moves m1 m2 …" when coups_uci is not empty.
std::string commande_position(std::string_view fen, const std::vector<std::string>& coups_uci);

// How long a search runs.
struct Profondeur {
  int coups;
};
struct Duree {
  int millisecondes;
};
struct SansFin {};
using Limite = std::variant<Profondeur, Duree, SansFin>;
// "go depth N", "go movetime T" or "go infinite".
std::string commande_go(const Limite& limite);

// A score in the view of the side to move, as the engine gives it.
struct Score {
  bool mat = false;  // valeur is then the moves to mate, negative when the side to move is mated
  int valeur = 0;    // centipawns otherwise
  bool borne_basse = false;
  bool borne_haute = false;
  bool operator==(const Score&) const = default;
};

struct InfoUci {
  std::optional<int> profondeur, profondeur_sel, rang;  // depth, seldepth, multipv
  std::optional<Score> score;
  std::optional<std::uint64_t> noeuds, noeuds_par_seconde, temps;
  std::vector<std::string> pv;  // UCI moves, checked for their form only
};

struct IdUci {
  std::string champ;  // "name" or "author"
  std::string valeur;
};
struct UciOk {};
struct ReadyOk {};
struct MeilleurCoup {
  std::string coup;  // "0000" when the engine has none
  std::optional<std::string> reflexion;
};
// A line the protocol allows but that we do not use (option, copyprotection, info string…).
struct LigneIgnoree {};
// A line refused, and why, in French.
struct LigneRefusee {
  std::string raison;
};

using LigneUci = std::variant<IdUci, UciOk, ReadyOk, InfoUci, MeilleurCoup, LigneIgnoree, LigneRefusee>;

// Reads one line of the engine, without its newline (a trailing '\r' allowed).
LigneUci lire_ligne_uci(std::string_view ligne);

// Whether texte has the form of a UCI move: "e2e4", "e7e8q", or "0000".
bool forme_uci(std::string_view texte);

}  // namespace pionvert
