// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/ecriture.h"

#include <algorithm>

#include "gamefile/champs.h"
#include "gamefile/dossier.h"
#include "gamefile/ecriture_atomique.h"
#include "gamefile/raison_systeme.h"
#include "record/citation.h"
#include "record/encodage.h"
#include "rules/trait.h"

namespace pionvert {

namespace {

std::string texte_coup(const Partie& partie, int k) {
  const auto i = static_cast<std::size_t>(k);
  return i < partie.coups.size() ? partie.coups[i] : std::string();
}

// Why dossier is not a folder the file can go into, after create_directories failed with code.
std::string faute_dossier(const std::filesystem::path& dossier, const std::error_code& code) {
  const std::string nom = "« " + citer(dossier.string()) + " »";
  std::error_code ignore;
  std::error_code acces;
  const bool existe = std::filesystem::exists(dossier, acces);
  // A link loop, or a folder on the way that cannot be entered: the path is there, not reachable.
  if (acces) return "impossible d'atteindre le dossier " + nom + " (" + raison_systeme(acces) + ").";
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(dossier, ignore)) && !existe)
    return "le dossier " + nom + " est un lien vers « " +
           citer(std::filesystem::read_symlink(dossier, ignore).string()) + " », qui n'existe pas.";
  if (std::filesystem::exists(dossier, ignore)) return nom + " existe et n'est pas un dossier.";
  return "impossible de créer le dossier " + nom + " (" + raison_systeme(code) + ").";
}

// A name or move line holding a line end would cut the file in two places, for this reader (LF)
// and for the opponent's program (CR as well).
std::optional<std::string> ligne_coupee(const std::vector<std::string>& lignes) {
  for (std::size_t i = 1; i < lignes.size(); ++i) {
    // Compared at once: find_first_of searches its set anew for each character.
    if (std::none_of(lignes[i].begin(), lignes[i].end(), [](char c) { return c == '\r' || c == '\n'; })) continue;
    const std::string quoi = i == 1   ? "le nom des Blancs"
                             : i == 2 ? "le nom des Noirs"
                                      : "le demi-coup n° " + std::to_string(i - LIGNES_ENTETE);
    return quoi + " contient un retour à la ligne, qui couperait le fichier";
  }
  return std::nullopt;
}

// What the reader would refuse, or no file name can hold: refused before anything is written.
std::optional<std::string> faute_du_fichier(const Partie& partie, const std::filesystem::path& chemin,
                                            const std::vector<std::string>& lignes, const std::string& octets) {
  if (partie.nbcoups > MAX_COUPS)
    return "la partie compte déjà " + std::to_string(MAX_COUPS) +
           " demi-coups, le plus qu'un fichier de partie peut contenir";
  if (chemin.filename().string().size() > NOM_FICHIER_MAX)
    return "le nom du fichier, fait des noms des deux joueurs, est trop long";
  if (auto faute = ligne_coupee(lignes)) return faute;
  if (octets.size() > TAILLE_FICHIER_MAX)
    return "le fichier dépasserait 1 Mio, que l'adversaire ne pourrait pas ouvrir";
  return std::nullopt;
}

}  // namespace

std::string ligne_prises(const Position& partie, Entier cote) {
  std::string ligne = champ2(partie.nbprises[cote]);
  for (int n = 1; n <= partie.nbprises[cote] && n <= MAX_PRISES; ++n)
    ligne += champ2(partie.prises[cote][static_cast<std::size_t>(n)]);
  return ligne;
}

std::vector<std::string> lignes_fichier(const Partie& partie) {
  std::vector<std::string> lignes(static_cast<std::size_t>(LIGNES_ENTETE + 1));
  lignes.reserve(lignes.size() + static_cast<std::size_t>(std::max<int>(partie.nbcoups, 0)));  // grown once
  lignes[1] = partie.noms[BLANC];
  lignes[2] = partie.noms[NOIR];
  lignes[3] = champ2(partie.trait) + champ2(partie.etat) + champ2(partie.petit_roque_perdu[BLANC]) +
              champ2(partie.petit_roque_perdu[NOIR]) + champ2(partie.grand_roque_perdu[BLANC]) +
              champ2(partie.grand_roque_perdu[NOIR]) + champ2(partie.en_passant[1]) + champ2(partie.en_passant[2]);
  lignes[4] = champ3(partie.nbcoups);
  lignes[5] = ligne_prises(partie, BLANC);
  lignes[6] = ligne_prises(partie, NOIR);
  for (Entier r = 0; r < 8; ++r) {
    std::string& rangee = lignes[static_cast<std::size_t>(PREMIERE_LIGNE_PLATEAU + r)];
    for (Entier c = 0; c < 8; ++c) rangee += champ2(partie.plateau[static_cast<std::size_t>(position(c, r))]);
  }
  for (int k = 1; k <= partie.nbcoups; ++k) lignes.push_back(texte_coup(partie, k));
  return lignes;
}

std::string octets_fichier(const std::vector<std::string>& lignes) {
  std::string octets;
  std::size_t taille = 0;  // the size in ASCII, so that a long game's text is not moved as it grows
  for (const std::string& ligne : lignes) taille += ligne.size() + 2;
  octets.reserve(taille);
  for (std::size_t i = 1; i < lignes.size(); ++i) octets.append(encoder_texte(lignes[i])) += "\r\n";
  // A white name "ÿþ…" in Windows-1252 would make the file look like UTF-16, and "ï»¿…" would lose
  // its first three letters as a byte order mark: either stays in UTF-8.
  if (octets.starts_with(MARQUE_UTF16_LE) || octets.starts_with(MARQUE_UTF16_BE) || octets.starts_with(MARQUE_UTF8))
    octets.replace(0, encoder_texte(lignes[1]).size(), lignes[1]);
  return octets;
}

TexteFichier texte_fichier(const Partie& partie) {
  TexteFichier texte{lignes_fichier(partie), {}};
  texte.octets = octets_fichier(texte.lignes);
  return texte;
}

ResultatEnvoi enregistrer(Partie& partie, const std::filesystem::path& dossier) {
  return enregistrer(partie, dossier, texte_fichier(partie));
}

ResultatEnvoi enregistrer(Partie& partie, const std::filesystem::path& dossier, TexteFichier texte) {
  ResultatEnvoi resultat;
  resultat.chemin = dossier / nom_fichier_sortie(partie);
  if (dossier.empty()) {
    resultat.message =
        "La partie n'a pas été enregistrée : aucun dossier pour les parties (" + raison_sans_dossier() + ").";
    return resultat;
  }
  const std::string refus =
      "La partie n'a pas été enregistrée dans « " + citer(resultat.chemin.filename().string()) + " » : ";
  if (auto faute = faute_du_fichier(partie, resultat.chemin, texte.lignes, texte.octets)) {
    resultat.message = refus + *faute + ".";
    return resultat;
  }
  std::error_code code;
  std::filesystem::create_directories(dossier, code);
  std::error_code ignore;
  if (!std::filesystem::is_directory(dossier, ignore)) {
    resultat.message = "La partie n'a pas été enregistrée : " + faute_dossier(dossier, code);
    return resultat;
  }
  if (auto faute = ecrire_atomiquement(resultat.chemin, texte.octets)) {
    resultat.message = refus + *faute + ". Tout fichier de ce nom est resté tel quel.";
    return resultat;
  }
  partie.lignes = std::move(texte.lignes);
  partie.nomfic = resultat.chemin.string();
  resultat.ok = true;
  return resultat;
}

ResultatEnvoi envoyer(Partie& partie, const std::filesystem::path& dossier) {
  Partie envoyee = partie;
  passer_trait(envoyee);
  ResultatEnvoi resultat = enregistrer(envoyee, dossier);
  if (!resultat.ok) return resultat;
  partie.nbcoups = envoyee.nbcoups;
  partie.trait = envoyee.trait;
  partie.lignes = std::move(envoyee.lignes);
  partie.nomfic = std::move(envoyee.nomfic);
  return resultat;
}

}  // namespace pionvert
