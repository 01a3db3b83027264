// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/inventaire.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <utility>

#include "gamefile/dossier.h"
#include "gamefile/lecture.h"
#include "gamefile/raison_systeme.h"
#include "history/conformite.h"
#include "history/position_initiale.h"
#include "notation/mots_etat.h"

namespace pionvert {

namespace fs = std::filesystem;

namespace {

// The file chooser's pattern.
constexpr std::array<std::string_view, 3> EXTENSIONS = {".sch", ".mim", ".txt"};

bool extension_offerte(const fs::path& nom) {
  std::string extension = nom.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return std::find(EXTENSIONS.begin(), EXTENSIONS.end(), extension) != EXTENSIONS.end();
}

bool est_cache(const fs::path& nom) { return nom.string().starts_with('.'); }

// What is kept of a game file read, before it is put into its game: no move text.
struct Lu {
  FichierPartie fichier;
  ParCote<std::string> noms;
  std::uint64_t empreinte = 0;  // of all its half-moves
};

// The names in their colours, compared without copies.
auto paire(const Lu& lu) { return std::tie(lu.noms[BLANC], lu.noms[NOIR]); }

// A file of nbcoups half-moves of empreinte begins the game of empreintes.
bool debut_de(Entier nbcoups, std::uint64_t empreinte, const std::vector<std::uint64_t>& empreintes) {
  const auto n = static_cast<std::size_t>(nbcoups);
  return n < empreintes.size() && empreintes[n] == empreinte;
}

std::uint64_t melanger(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// FNV-1a of one half-move text.
std::uint64_t empreinte_texte(std::string_view texte) {
  std::uint64_t h = 0xCBF29CE484222325ULL;
  for (const char c : texte) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
  return h;
}

// Past this, a half-move text (a few characters when a program wrote it) is shown cut.
constexpr std::size_t DERNIER_MAX = 64;

// Without "." and "..", nor a trailing separator: "recus/." and "recus" are one folder.
fs::path chemin_normal(const fs::path& dossier) {
  std::error_code code;
  const fs::path normal = fs::absolute(dossier, code).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

// The same folder, also when one of them does not exist (to be reported once).
bool meme_dossier(const fs::path& a, const fs::path& b) {
  std::error_code code;
  const bool equivalents = fs::equivalent(a, b, code);
  return code ? chemin_normal(a) == chemin_normal(b) : equivalents;
}

// The subfolders of the game folder, hidden ones apart, in order.
std::vector<fs::path> sous_dossiers(const fs::path& dossier) {
  std::vector<fs::path> sous;
  std::error_code code;
  for (fs::directory_iterator entree(dossier, code), fin; !code && entree != fin; entree.increment(code)) {
    std::error_code genre;
    if (entree->is_directory(genre) && !est_cache(entree->path().filename())) sous.push_back(entree->path());
  }
  std::sort(sous.begin(), sous.end());
  return sous;
}

// The folders to read, each once: the game folder and its subfolders (the player's own files),
// then the imported games' folder and its subfolders, then the others (received files);
// propres says how many of them come first.
std::vector<fs::path> dossiers_a_lire(const fs::path& dossier_jeu, const std::vector<fs::path>& autres,
                                      std::size_t& propres) {
  const fs::path importees = dossier_des_importees(dossier_jeu);
  const fs::path carnets = dossier_des_carnets(dossier_jeu);
  std::vector<fs::path> dossiers{dossier_jeu};
  std::vector<fs::path> recus;
  for (const fs::path& sous : sous_dossiers(dossier_jeu)) {
    // The notebooks are PGN, not game files: a .txt or .sch put there is none of the games.
    if (meme_dossier(sous, carnets)) continue;
    if (!meme_dossier(sous, importees)) {
      dossiers.push_back(sous);
      continue;
    }
    recus.push_back(sous);
    for (const fs::path& sien : sous_dossiers(sous)) recus.push_back(sien);
  }
  propres = dossiers.size();
  dossiers.insert(dossiers.end(), recus.begin(), recus.end());
  for (const fs::path& autre : autres) {
    if (std::none_of(dossiers.begin(), dossiers.end(), [&](const fs::path& vu) { return meme_dossier(vu, autre); }))
      dossiers.push_back(autre);
  }
  return dossiers;
}

// The names of the files of dossier that the chooser offers, in order; a folder that cannot be
// read is set apart, except a game folder not made yet, which simply holds no game.
std::vector<fs::path> noms_offerts(const fs::path& dossier, bool dossier_jeu, std::vector<FichierEcarte>& ecartes) {
  std::vector<fs::path> noms;
  std::error_code code;
  for (fs::directory_iterator entree(dossier, code), fin; !code && entree != fin; entree.increment(code)) {
    const fs::path nom = entree->path().filename();
    if (!est_cache(nom) && extension_offerte(nom)) noms.push_back(nom);
  }
  const bool pas_encore_fait = dossier_jeu && code == std::errc::no_such_file_or_directory;
  if (code && !pas_encore_fait)
    ecartes.push_back({dossier, "Impossible de lire le dossier : " + raison_systeme(code) + "."});
  std::sort(noms.begin(), noms.end());
  return noms;
}

void lire_dossier(const fs::path& dossier, bool recu, bool dossier_jeu, std::vector<Lu>& lus,
                  std::vector<FichierEcarte>& ecartes) {
  Partie partie;  // one record for every file: its vectors keep their room
  for (const fs::path& nom : noms_offerts(dossier, dossier_jeu, ecartes)) {
    const fs::path chemin = dossier / nom;
    fs::file_time_type date;
    if (const auto erreur = lecture_fic_entree(chemin, partie, &date)) {
      ecartes.push_back({chemin, erreur->message});
      continue;
    }
    if (est_modele(partie)) {
      ecartes.push_back({chemin, "Modèle de nouvelle partie.", true});
      continue;
    }
    const std::vector<std::uint64_t> empreintes = empreintes_des_coups(partie);
    lus.push_back({{chemin, date, partie.nbcoups, partie.trait, recu}, partie.noms, empreintes.back()});
  }
}

// The newer of two files of one game: more half-moves, then the later date.
bool plus_recent(const FichierPartie& a, const FichierPartie& b) {
  if (a.nbcoups != b.nbcoups) return a.nbcoups > b.nbcoups;
  if (a.date != b.date) return a.date > b.date;
  return a.chemin < b.chemin;
}

// A game from its newest file, read again for its half-moves and the draws of its history;
// nullopt, the file set apart, when it changed since and can no longer be read.
std::optional<PartieTrouvee> nouvelle_partie(const Lu& lu, std::vector<FichierEcarte>& ecartes) {
  Partie lue;
  if (const auto erreur = lecture_fic_entree(lu.fichier.chemin, lue)) {
    ecartes.push_back({lu.fichier.chemin, erreur->message});
    return std::nullopt;
  }
  PartieTrouvee partie;
  partie.noms = lue.noms;
  partie.empreintes = empreintes_des_coups(lue);
  if (partie.empreintes.back() != lu.empreinte || lue.nbcoups != lu.fichier.nbcoups) {
    ecartes.push_back({lu.fichier.chemin, "Fichier modifié pendant la lecture du dossier."});
    return std::nullopt;
  }
  if (lue.nbcoups > 0) {
    const std::string& texte = lue.coups[static_cast<std::size_t>(lue.nbcoups)];
    std::size_t coupe = std::min(texte.size(), DERNIER_MAX);
    while (coupe < texte.size() && coupe > 0 && (static_cast<unsigned char>(texte[coupe]) & 0xC0) == 0x80) --coupe;
    partie.dernier = texte.substr(0, coupe) + (coupe < texte.size() ? "…" : "");
  }
  partie.etat = lue.etat;
  // A file its moves do not give (edited by hand) has no history to tell draws from.
  if (const auto historique = historique_du_fichier(lue).historique)
    partie.nulle = conditions_nulle(*historique, historique->demi_coups.size());
  partie.fichiers.push_back(lu.fichier);
  return partie;
}

// Each file joins the first game of its pair whose half-moves it begins, newest files first so
// that a game's first file is its newest.
std::vector<PartieTrouvee> regrouper(std::vector<Lu>& lus, std::vector<FichierEcarte>& ecartes) {
  std::sort(lus.begin(), lus.end(), [](const Lu& a, const Lu& b) {
    if (paire(a) != paire(b)) return paire(a) < paire(b);
    return plus_recent(a.fichier, b.fichier);
  });
  std::vector<PartieTrouvee> parties;
  std::size_t debut_paire = 0;  // the first game of the pair at hand: lus are sorted by pair
  for (std::size_t i = 0; i < lus.size(); ++i) {
    const Lu& lu = lus[i];
    if (i > 0 && paire(lus[i - 1]) != paire(lu)) debut_paire = parties.size();
    const auto sienne = std::find_if(
        parties.begin() + static_cast<std::ptrdiff_t>(debut_paire), parties.end(),
        [&](const PartieTrouvee& partie) { return debut_de(lu.fichier.nbcoups, lu.empreinte, partie.empreintes); });
    if (sienne != parties.end()) {
      sienne->fichiers.push_back(lu.fichier);
    } else if (auto partie = nouvelle_partie(lu, ecartes)) {
      parties.push_back(std::move(*partie));
    }
  }
  return parties;
}

Entier camp_du_joueur(const PartieTrouvee& partie) {
  const auto recu = std::find_if(partie.fichiers.begin(), partie.fichiers.end(),
                                 [](const FichierPartie& fichier) { return fichier.recu; });
  return recu != partie.fichiers.end() ? recu->trait : adverse(partie.plus_recent().trait);
}

bool avant(const PartieTrouvee& a, const PartieTrouvee& b) {
  if (a.a_vous() != b.a_vous()) return a.a_vous();
  if (a.plus_recent().date != b.plus_recent().date) return a.plus_recent().date > b.plus_recent().date;
  return a.plus_recent().chemin < b.plus_recent().chemin;
}

// The games of ouverte's names in which ouverte's half-moves come first.
template <typename Action>
void pour_chaque_suite(const Inventaire& inventaire, const Partie& ouverte, Action action) {
  const std::uint64_t empreinte = empreintes_des_coups(ouverte).back();
  for (const PartieTrouvee& partie : inventaire.parties) {
    if (partie.noms == ouverte.noms && debut_de(ouverte.nbcoups, empreinte, partie.empreintes)) action(partie);
  }
}

}  // namespace

std::vector<std::uint64_t> empreintes_des_coups(const Partie& partie) {
  std::vector<std::uint64_t> empreintes{melanger(0)};
  const auto n = std::min(static_cast<std::size_t>(std::max<Entier>(partie.nbcoups, 0)),
                          partie.coups.empty() ? 0 : partie.coups.size() - 1);
  empreintes.reserve(n + 1);
  for (std::size_t k = 1; k <= n; ++k)
    empreintes.push_back(melanger(empreintes.back() + empreinte_texte(partie.coups[k])));
  return empreintes;
}

Inventaire inventaire_parties(const fs::path& dossier_jeu, const std::vector<fs::path>& autres) {
  Inventaire inventaire;
  std::vector<Lu> lus;
  std::size_t propres = 0;
  const std::vector<fs::path> dossiers = dossiers_a_lire(dossier_jeu, autres, propres);
  for (std::size_t k = 0; k < dossiers.size(); ++k)
    lire_dossier(dossiers[k], k >= propres, k == 0, lus, inventaire.ecartes);

  inventaire.parties = regrouper(lus, inventaire.ecartes);
  for (PartieTrouvee& partie : inventaire.parties) partie.camp_joueur = camp_du_joueur(partie);
  std::sort(inventaire.parties.begin(), inventaire.parties.end(), avant);
  std::sort(inventaire.ecartes.begin(), inventaire.ecartes.end(),
            [](const FichierEcarte& a, const FichierEcarte& b) { return a.chemin < b.chemin; });
  return inventaire;
}

std::string texte_etat(const PartieTrouvee& partie) {
  if (partie.etat == ETAT_MAT || partie.etat == ETAT_PAT) return std::string(mot_etat(MOTS_COURTS, partie.etat));
  std::string texte = partie.nulle.partie_nulle() ? "" : std::string(mot_etat(MOTS_COURTS, partie.etat));
  for (const std::string& nulle : textes_nulle(partie.nulle)) texte += (texte.empty() ? "" : " ; ") + nulle;
  return texte;
}

std::string texte_tour(const PartieTrouvee& partie) {
  if (partie.finie()) return "finie";
  return partie.a_vous() ? "à vous" : "à l'adversaire";
}

std::string dernier_coup(const PartieTrouvee& partie) {
  const std::string_view texte = sans_blancs(partie.dernier);
  return texte.empty() ? "aucun" : std::string(texte);
}

std::optional<fs::path> fichier_plus_recent(const Inventaire& inventaire, const Partie& ouverte) {
  const FichierPartie* trouve = nullptr;
  pour_chaque_suite(inventaire, ouverte, [&](const PartieTrouvee& partie) {
    const FichierPartie& sien = partie.plus_recent();
    if (sien.nbcoups > ouverte.nbcoups && (trouve == nullptr || plus_recent(sien, *trouve))) trouve = &sien;
  });
  if (trouve == nullptr) return std::nullopt;
  return trouve->chemin;
}

std::optional<fs::path> reponse_deja_ecrite(const Inventaire& inventaire, const Partie& ouverte) {
  std::optional<fs::path> reponse;
  pour_chaque_suite(inventaire, ouverte, [&](const PartieTrouvee& partie) {
    for (const FichierPartie& fichier : partie.fichiers) {
      if (!reponse && !fichier.recu && fichier.nbcoups == ouverte.nbcoups + 1) reponse = fichier.chemin;
    }
  });
  return reponse;
}

}  // namespace pionvert
