#include "exchange/inventaire.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

#include "exchange/conformite.h"
#include "game/lecture.h"
#include "game/raison_systeme.h"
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

// A game file read, before it is put into its game.
struct Lu {
  FichierPartie fichier;
  Partie partie;
};

// The names in their colours, compared without copies.
auto paire(const Partie& partie) { return std::tie(partie.noms[BLANC], partie.noms[NOIR]); }

// coups[1..nbcoups] of partie begin coups_partie.
bool debut_de(const Partie& partie, const std::vector<std::string>& coups_partie) {
  const auto n = static_cast<std::size_t>(partie.nbcoups);
  return n <= coups_partie.size() &&
         std::equal(partie.coups.begin() + 1, partie.coups.begin() + 1 + static_cast<std::ptrdiff_t>(n),
                    coups_partie.begin());
}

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

// The folders to read, the game folder first, each once.
std::vector<fs::path> dossiers_a_lire(const fs::path& dossier_jeu, const std::vector<fs::path>& autres) {
  std::vector<fs::path> dossiers{dossier_jeu};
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

void lire_dossier(const fs::path& dossier, bool recu, std::vector<Lu>& lus, std::vector<FichierEcarte>& ecartes) {
  for (const fs::path& nom : noms_offerts(dossier, !recu, ecartes)) {
    const fs::path chemin = dossier / nom;
    if (est_modele(nom.string())) {
      ecartes.push_back({chemin, "Modèle de nouvelle partie."});
      continue;
    }
    std::error_code code;
    const fs::file_time_type date = fs::last_write_time(chemin, code);
    if (code) {
      ecartes.push_back({chemin, "Impossible de lire la date du fichier : " + raison_systeme(code) + "."});
      continue;
    }
    Lu lu;
    if (const auto erreur = lecture_fic_entree(chemin, lu.partie)) {
      ecartes.push_back({chemin, erreur->message});
      continue;
    }
    lu.fichier = {chemin, date, lu.partie.nbcoups, lu.partie.trait, recu};
    lus.push_back(std::move(lu));
  }
}

// The newer of two files of one game: more half-moves, then the later date.
bool plus_recent(const FichierPartie& a, const FichierPartie& b) {
  if (a.nbcoups != b.nbcoups) return a.nbcoups > b.nbcoups;
  if (a.date != b.date) return a.date > b.date;
  return a.chemin < b.chemin;
}

PartieTrouvee nouvelle_partie(const Lu& lu) {
  PartieTrouvee partie;
  partie.noms = lu.partie.noms;
  partie.coups.assign(lu.partie.coups.begin() + 1, lu.partie.coups.begin() + 1 + lu.partie.nbcoups);
  partie.etat = lu.partie.etat;
  // A file its moves do not give (edited by hand) has no history to tell draws from.
  if (const auto historique = historique_du_fichier(lu.partie).historique)
    partie.nulle = conditions_nulle(*historique, historique->demi_coups.size());
  return partie;
}

// Each file joins the first game of its pair whose half-moves it begins, newest files first so
// that a game's first file is its newest.
std::vector<PartieTrouvee> regrouper(std::vector<Lu>& lus) {
  std::sort(lus.begin(), lus.end(), [](const Lu& a, const Lu& b) {
    if (paire(a.partie) != paire(b.partie)) return paire(a.partie) < paire(b.partie);
    return plus_recent(a.fichier, b.fichier);
  });
  std::vector<PartieTrouvee> parties;
  std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> par_paire;
  for (const Lu& lu : lus) {
    std::vector<std::size_t>& siennes = par_paire[{lu.partie.noms[BLANC], lu.partie.noms[NOIR]}];
    const auto sienne = std::find_if(siennes.begin(), siennes.end(),
                                     [&](std::size_t k) { return debut_de(lu.partie, parties[k].coups); });
    if (sienne != siennes.end()) {
      parties[*sienne].fichiers.push_back(lu.fichier);
    } else {
      siennes.push_back(parties.size());
      parties.push_back(nouvelle_partie(lu));
      parties.back().fichiers.push_back(lu.fichier);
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
  for (const PartieTrouvee& partie : inventaire.parties) {
    if (partie.noms == ouverte.noms && debut_de(ouverte, partie.coups)) action(partie);
  }
}

}  // namespace

Inventaire inventaire_parties(const fs::path& dossier_jeu, const std::vector<fs::path>& autres) {
  Inventaire inventaire;
  std::vector<Lu> lus;
  const std::vector<fs::path> dossiers = dossiers_a_lire(dossier_jeu, autres);
  for (std::size_t k = 0; k < dossiers.size(); ++k) lire_dossier(dossiers[k], k > 0, lus, inventaire.ecartes);

  inventaire.parties = regrouper(lus);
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
  if (partie.coups.empty()) return "aucun";
  const std::string_view texte = sans_blancs(partie.coups.back());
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
