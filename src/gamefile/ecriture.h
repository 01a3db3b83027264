// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the next game file.

#include <filesystem>
#include <string>
#include <vector>

#include "record/partie.h"

namespace pionvert {

// Line 5 (white's) or 6 (black's) of the file: the count of pieces cote has taken, then their
// codes, each in two characters.
std::string ligne_prises(const Position& partie, Entier cote);

// Lines 1..14 + nbcoups (index 0 unused) built from the record as it stands, the board written
// in the view of trait. The caller passes the turn first when one is to pass.
std::vector<std::string> lignes_fichier(const Partie& partie);

// The file's bytes: every line ended by CR LF and encoded on its own, in Windows-1252 when every
// character fits, otherwise in UTF-8 (encoder_texte), so each reads back as written.
std::string octets_fichier(const std::vector<std::string>& lignes);

// What enregistrer writes for a record: its lines and their bytes, made once for whoever judges
// them before the save and for the save itself.
struct TexteFichier {
  std::vector<std::string> lignes;  // lignes_fichier
  std::string octets;               // octets_fichier of lignes
};
TexteFichier texte_fichier(const Partie& partie);

struct ResultatEnvoi {
  bool ok = false;
  std::filesystem::path chemin;  // the file written, or the one that could not be
  std::string message;           // French, empty on success
};

// Writes the record as it stands into "<white>-<black>_<count>.sch" of dossier (created when
// missing), atomically; a new game taken with black is sent this way, as loaded. On success
// lignes and nomfic take the written values. On failure partie and every file are unchanged.
ResultatEnvoi enregistrer(Partie& partie, const std::filesystem::path& dossier);
// The same with texte, texte_fichier(partie) made beforehand.
ResultatEnvoi enregistrer(Partie& partie, const std::filesystem::path& dossier, TexteFichier texte);

// The save of a turn: the turn passes (count + 1, side negated, board turned) for the file only,
// which enregistrer writes. On success nbcoups, trait, lignes and nomfic take the written values
// (plateau stays in memory as the player left it). On failure partie and every file are unchanged.
ResultatEnvoi envoyer(Partie& partie, const std::filesystem::path& dossier);

}  // namespace pionvert
