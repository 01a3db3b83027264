// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an opening asks before a game file replaces the one on screen, from one scan of the
// player's folders: a newer file of this game, a file he has already answered, a file that is
// not what its moves give. The window only puts the questions and acts on the answers.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "history/conformite.h"
#include "record/partie.h"

namespace pionvert {

// A file the opening may show, with what is asked about it.
struct FichierOuvert {
  std::filesystem::path chemin;
  Partie partie;                 // as read from chemin
  HistoriqueFichier historique;  // of partie: without a history, the file is not what its moves give
  // «Vous avez déjà répondu à ce fichier (X).»: the player's answer, already written.
  std::optional<std::filesystem::path> deja_repondu;
};

// partie read from chemin, with its history and nothing else asked: a new game, whose names the
// caller has set.
FichierOuvert fichier_ouvert(const std::filesystem::path& chemin, Partie partie);

// A newer file of the game, offered first: «Un fichier plus récent de cette partie existe : X.»
struct PlusRecent {
  std::filesystem::path chemin;
  // As read. The newest file of its game, so no answer of the player's follows it: only whether it
  // is what its moves give is left to ask.
  std::optional<FichierOuvert> fichier;
  std::string refus;  // when the reader refuses it, its message
};

struct QuestionsOuverture {
  // The newer file first, unless it is the player's own answer (then demande.deja_repondu names it).
  std::optional<PlusRecent> plus_recent;
  FichierOuvert demande;  // the file asked for and its questions
};

// The questions, in order, about partie read from chemin, against the inventory of dossier_jeu and
// autres (inventaire_parties, read once): the newer file, then the player's answer to the file
// kept, then, once it is shown, whether it is what its moves give. Reads the newer file too;
// writes nothing.
QuestionsOuverture questions_ouverture(Partie partie, const std::filesystem::path& chemin,
                                       const std::filesystem::path& dossier_jeu,
                                       const std::vector<std::filesystem::path>& autres);

}  // namespace pionvert
