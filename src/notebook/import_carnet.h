// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an imported PGN game holds that its game file cannot: comments, glyphs, variations and
// tags, kept as the game's notebook entry.

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "history/rejeu.h"
#include "notebook/carnet.h"
#include "pgn/importation.h"

namespace pionvert {

// The game numero of the PGN text in flux (the one importer_pgn imports) as a notebook entry: its
// tree with comments, NAGs and variations, and of its tags Event, Site, Date, Round, White,
// Black, Result, Termination, WhiteElo and BlackElo, in that order. Moves in English letters.
// The first fault otherwise, as lire_carnet gives it. With connus, read as lire_carnet reads it then.
std::variant<EntreeCarnet, ErreurPgn> entree_importee(std::istream& flux, int numero,
                                                      const CoupsConnus* connus = nullptr);

// Of the entry's tags, those an import keeps (entree_importee's), for the game's PGN export.
std::vector<EtiquettePgn> etiquettes_importees(const EntreeCarnet& entree);

// What an import keeps, read before the game file is written.
struct CarnetImporte {
  // The game's notebook as it is on disk, but for the entry the import replaces, emptied once
  // found so that the import's entry reuses its memory.
  Carnet carnet;
  std::optional<std::size_t> remplacee;  // that entry's rank, entree_de_la_partie's
  // What the PGN game holds; nothing when its moves are in French letters or a notebook cannot
  // hold them, the game file alone being imported then, as it always could be.
  std::optional<EntreeCarnet> entree;
  // The import's, which outlives this; never null (a pointer, not a reference, so that the
  // type stays assignable inside a std::variant for every compiler).
  const Historique* historique;
};

// For the game importation, made from the game numero of the PGN file at pgn: its notebook in
// dossier_jeu and its entry from the PGN, both taking the game's moves from its historique and
// textes; the entry read from the tokens importation.lexemes, taken, when the import copied
// them, else from the file again. The French reason when the notebook cannot be read: nothing
// may then be written.
std::variant<CarnetImporte, std::string> carnet_importe(const std::filesystem::path& pgn, int numero,
                                                        const std::filesystem::path& dossier_jeu,
                                                        PartieImportee& importation);

// The entry made the game's, in place of the game's entry in the notebook or appended, and the
// notebook saved: enregistrer_carnet's refusal otherwise. Nothing written without an entry.
std::optional<std::string> garder_l_importation(CarnetImporte& importe);

}  // namespace pionvert
