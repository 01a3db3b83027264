// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a game ended when its file cannot say it (agreement, resignation, time, an arbiter, a draw
// claimed), and the player's draw offer, kept in the game's notebook entry, as tags:
//
//   Result        "1-0", "0-1" or "1/2-1/2", the entry's termination marker the same;
//   Termination   the PGN standard's value: "time forfeit" (temps), "adjudication" (arbitre),
//                 "normal" for every other end (agreement, resignation, claim, mate, stalemate);
//   Raison        the precise reason, which Termination cannot tell apart: accord, abandon, temps,
//                 arbitre, repetition, 50coups, mat, pat;
//   EndDate       the day the game ended, AAAA.MM.JJ (Date is the day it began);
//   NulleProposee the half-move the player's draw offer goes with.
//
// An entry read from elsewhere (an imported PGN) has Result and Termination alone: the reason is
// then what Termination tells, or none.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "notebook/lecture_carnet.h"
#include "record/position.h"

namespace pionvert {

enum class Issue { gain_blancs, gain_noirs, nulle };

enum class RaisonFin { accord, abandon, temps, arbitre, repetition, cinquante_coups, mat, pat, inconnue };

struct ResultatPartie {
  Issue issue = Issue::nulle;
  RaisonFin raison = RaisonFin::accord;
  std::optional<std::chrono::year_month_day> date;
  bool operator==(const ResultatPartie&) const = default;
};

// The reason of the tool's word, as the Raison tag holds it too: «accord», «abandon», «temps»,
// «arbitre», «repetition», «50coups», «mat», «pat»; nullopt for any other word.
std::optional<RaisonFin> raison_du_mot(std::string_view mot);

// The French reason why an end cannot be so (an agreement that wins, a resignation that draws);
// nullopt when it can. A draw on time or by an arbiter can be.
std::optional<std::string> refus_resultat(Issue issue, RaisonFin raison);

// The entry's result: nullopt while Result is missing, "*" or not a result. A Raison that is
// unknown or does not fit the Result gives way to Termination's; a date that is not a real day
// is dropped.
std::optional<ResultatPartie> resultat_note(const EntreeCarnet& entree);

// Writes the result's tags and termination marker; the draw offer ends with the game.
void noter_resultat(EntreeCarnet& entree, const ResultatPartie& resultat);

// The half-move an offer made now goes with, the game at nbcoups half-moves: the player's last
// one when the opponent is to move, else the one he is about to play.
std::size_t demi_coup_de_l_offre(std::size_t nbcoups, Entier camp_joueur);

// Records the player's offer with half-move demi_coup (the move sent with it, or
// demi_coup_de_l_offre's); it cannot be taken back, only replaced by a later one.
void proposer_nulle(EntreeCarnet& entree, std::size_t demi_coup);

// The half-move of the player's offer while it stands, the game at nbcoups half-moves: until the
// opponent moves after it or the game ends. nullopt otherwise, or when the tag is damaged.
std::optional<std::size_t> nulle_proposee(const EntreeCarnet& entree, std::size_t nbcoups);

// The game's end for the player, in French: «Partie nulle par accord (12/03/2027)», «Vous avez
// gagné : abandon de Bob», «Vous avez perdu : temps dépassé». noms are the game's players.
std::string texte_resultat(const ResultatPartie& resultat, Entier camp_joueur, const ParCote<std::string>& noms);

// The same for a list: «nulle (accord)», «gain (abandon)», «perte (temps)».
std::string texte_resultat_court(const ResultatPartie& resultat, Entier camp_joueur);

// What the mail of the file of nbcoups half-moves says of the game's end, the player's sentence:
// «J'abandonne.», «J'accepte la nulle.», «Je réclame la nulle (triple répétition).», «Je vous
// propose la nulle.» while his offer stands; nullopt when there is nothing to say.
std::optional<std::string> texte_pour_courriel(const EntreeCarnet& entree, Entier camp_joueur, std::size_t nbcoups);

// A day written AAAA<separateur>MM<separateur>JJ («2027.03.12», «2027-03-12»); nullopt when it is
// not one.
std::optional<std::chrono::year_month_day> lire_date(std::string_view texte, char separateur);
// «2027.03.12» and «12/03/2027».
std::string date_pgn(std::chrono::year_month_day date);
std::string date_francaise(std::chrono::year_month_day date);

// The local day of a file's date, and today's.
std::chrono::year_month_day jour_local(std::filesystem::file_time_type date);
std::chrono::year_month_day aujourd_hui();

}  // namespace pionvert
