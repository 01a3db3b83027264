// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/lecture.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>
#include <vector>

#include "gamefile/champs.h"
#include "gamefile/fichier_ordinaire.h"
#include "gamefile/noms.h"
#include "record/citation.h"
#include "record/encodage.h"
#include "rules/verification.h"

namespace pionvert {

namespace {

constexpr int LIGNE_STATUT = 3;
constexpr int LIGNE_COMPTE = 4;

using Lignes = std::vector<std::string_view>;

// A fault at line ligne (0: the whole file), its text not yet placed (see situer).
ErreurLecture erreur(FauteLecture faute, int ligne, const std::string& texte) { return {ligne, texte, faute}; }

// The message names the file, then the line: "Alice-Bob_3.sch, ligne 7 : …", "Alice-Bob_3.sch : …";
// without a file name "Ligne 7 : …".
ErreurLecture situer(ErreurLecture erreur, std::string_view nom) {
  std::string lieu(nom);
  if (erreur.ligne > 0) lieu += (nom.empty() ? "Ligne " : ", ligne ") + std::to_string(erreur.ligne);
  if (lieu.empty()) {
    erreur.message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(erreur.message[0])));
  } else {
    erreur.message = lieu + " : " + erreur.message;
  }
  return erreur;
}

// Two editors' ways of saving a text that the format cannot hold, said plainly rather than as a
// missing line or a bad field.
std::optional<ErreurLecture> verifier_forme(std::string_view octets) {
  if (octets.starts_with(MARQUE_UTF16_LE) || octets.starts_with(MARQUE_UTF16_BE))
    return erreur(FauteLecture::forme, 0, "fichier en UTF-16 : réenregistrez-le en UTF-8 ou ANSI.");
  if (octets.find('\n') == std::string_view::npos && octets.find('\r') != std::string_view::npos)
    return erreur(FauteLecture::forme, 0,
                  "fins de ligne CR seules : réenregistrez le fichier avec des fins de ligne CR LF ou LF.");
  return std::nullopt;
}

std::string nom_etat(Entier etat) {
  switch (etat) {
    case ETAT_NORMAL: return "00 (pas d'échec)";
    case ETAT_ECHEC: return "01 (échec)";
    case ETAT_MAT: return "02 (échec et mat)";
    default: return "03 (pat)";
  }
}

std::string texte_desaccord(DesaccordEtat desaccord, Entier etat) {
  switch (desaccord) {
    case DesaccordEtat::hors_bornes: break;
    case DesaccordEtat::adversaire_en_echec:
      return "le camp qui vient de jouer a laissé son roi en échec ; cette position ne peut pas se produire.";
    case DesaccordEtat::echec_non_annonce:
      return "l'état " + nom_etat(etat) + " ne convient pas, le camp au trait est en échec.";
    case DesaccordEtat::echec_annonce_a_tort:
      return "l'état " + nom_etat(etat) + " ne convient pas, le camp au trait n'est pas en échec.";
  }
  return "l'état de la partie (caractères 3 et 4) doit valoir 00, 01, 02 ou 03, pas " + std::to_string(etat) + ".";
}

std::string nom_cote(Entier cote) { return cote == BLANC ? "Blancs" : "Noirs"; }

// Lines end in LF or CR LF; the last one may lack its end.
Lignes decouper_lignes(std::string_view octets) {
  Lignes lignes;
  lignes.reserve(static_cast<std::size_t>(std::count(octets.begin(), octets.end(), '\n')) + 1);  // grown once
  while (!octets.empty()) {
    const std::size_t fin = octets.find('\n');
    std::string_view ligne = octets.substr(0, fin);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    lignes.push_back(ligne);
    if (fin == std::string_view::npos) break;
    octets.remove_prefix(fin + 1);
  }
  return lignes;
}

// Line numero (1-based) of the file.
std::string_view ligne(const Lignes& lignes, int numero) { return lignes[static_cast<std::size_t>(numero - 1)]; }

std::optional<ErreurLecture> lire_drapeau_roque(std::string_view statut, std::size_t debut, const std::string& roque,
                                                Entier& drapeau) {
  const int valeur = lire_champ(statut, debut, 2);
  if (valeur != 0 && valeur != AUCUNE)
    return erreur(FauteLecture::statut, LIGNE_STATUT,
                  "le droit de " + roque + " vaut " + champ2(valeur) + " ; il doit valoir 00 ou 99.");
  drapeau = static_cast<Entier>(valeur);
  return std::nullopt;
}

std::optional<ErreurLecture> lire_statut(std::string_view statut, Partie& partie) {
  const int trait = lire_champ(statut, 0, 2);
  if (trait != BLANC && trait != NOIR)
    return erreur(FauteLecture::statut, LIGNE_STATUT,
                  "le trait vaut " + champ2(trait) + " ; il doit valoir -1 (Blancs) ou 01 (Noirs).");
  partie.trait = static_cast<Entier>(trait);
  const int etat = lire_champ(statut, 2, 2);
  if (etat < ETAT_NORMAL || etat > ETAT_PAT)
    return erreur(FauteLecture::statut, LIGNE_STATUT,
                  "l'état d'échec vaut " + champ2(etat) + " ; il doit être entre 00 et 03.");
  partie.etat = static_cast<Entier>(etat);
  for (auto [debut, drapeau, roque] : {std::tuple{4u, &partie.petit_roque_perdu[BLANC], "petit roque des Blancs"},
                                       {6u, &partie.petit_roque_perdu[NOIR], "petit roque des Noirs"},
                                       {8u, &partie.grand_roque_perdu[BLANC], "grand roque des Blancs"},
                                       {10u, &partie.grand_roque_perdu[NOIR], "grand roque des Noirs"}}) {
    if (auto faute = lire_drapeau_roque(statut, debut, roque, *drapeau)) return faute;
  }
  for (std::size_t k = 1; k <= 2; ++k) {
    const int valeur = lire_champ(statut, 10 + 2 * k, 2);
    if (valeur != AUCUNE && (valeur < 0 || valeur > 63))
      return erreur(FauteLecture::statut, LIGNE_STATUT,
                    "la case de prise en passant n° " + std::to_string(k) + " vaut " + champ2(valeur) +
                        " ; elle doit être entre 00 et 63, ou 99.");
    partie.en_passant[k] = static_cast<Entier>(valeur);
  }
  return std::nullopt;
}

// Line 5 (white's captures, black pieces) or 6 (black's captures, white pieces).
std::optional<ErreurLecture> lire_prises(std::string_view texte, int numero, Entier cote, Partie& partie) {
  const int nombre = lire_champ(texte, 0, 2);
  if (nombre < 0 || nombre > MAX_PRISES)
    return erreur(FauteLecture::prises, numero,
                  "le nombre de pièces prises vaut " + champ2(nombre) + " ; il doit être entre 00 et 20.");
  partie.nbprises[cote] = static_cast<Entier>(nombre);
  partie.prises[cote].fill(0);
  for (int n = 1; n <= nombre; ++n) {
    const int code = lire_champ(texte, static_cast<std::size_t>(2 * n), 2);
    if (code == 0 || code < -PION || code > PION || signe(static_cast<Entier>(code)) == cote)
      return erreur(FauteLecture::prises, numero,
                    "la pièce prise n° " + std::to_string(n) + " vaut " + champ2(code) + " ; les " + nom_cote(cote) +
                        " ne prennent que des pièces " + (cote == BLANC ? "noires (01 à 06)." : "blanches (-1 à -6)."));
    partie.prises[cote][static_cast<std::size_t>(n)] = static_cast<Entier>(code);
  }
  return std::nullopt;
}

std::optional<ErreurLecture> lire_plateau(const Lignes& lignes, Partie& partie) {
  for (int r = 0; r < 8; ++r) {
    const int numero = PREMIERE_LIGNE_PLATEAU + r;
    for (int c = 0; c < 8; ++c) {
      const int code = lire_champ(ligne(lignes, numero), static_cast<std::size_t>(2 * c), 2);
      if (code < -PION || code > PION)
        return erreur(FauteLecture::piece, numero,
                      "la case " + std::to_string(c + 1) + " porte le code " + champ2(code) +
                          ", qui n'est pas une pièce (de -6 à 06).");
      partie.plateau[static_cast<std::size_t>(position(static_cast<Entier>(c), static_cast<Entier>(r)))] =
          static_cast<Entier>(code);
    }
  }
  return std::nullopt;
}

std::optional<ErreurLecture> verifier_rois(const Partie& partie) {
  for (Entier cote : {BLANC, NOIR}) {
    int rois = 0;
    for (Entier i = 0; i < 64; ++i) {
      if (partie.plateau[static_cast<std::size_t>(i)] != piece_du_camp(cote, ROI)) continue;
      if (++rois == 2)
        return erreur(
            FauteLecture::rois, PREMIERE_LIGNE_PLATEAU + zj(i),
            "un second roi " + std::string(cote == BLANC ? "blanc" : "noir") + " ; chaque camp a un roi et un seul.");
    }
    if (rois == 0)
      return erreur(
          FauteLecture::rois, PREMIERE_LIGNE_PLATEAU,
          "il n'y a pas de roi " + std::string(cote == BLANC ? "blanc" : "noir") + " sur l'échiquier (lignes 7 à 14).");
  }
  return std::nullopt;
}

std::optional<ErreurLecture> verifier_pions(const Partie& partie) {
  for (Entier i = 0; i < 64; ++i) {
    const Entier rang = zj(i);
    if ((rang == 0 || rang == 7) && valeur_absolue(partie.plateau[static_cast<std::size_t>(i)]) == PION)
      return erreur(FauteLecture::pions, PREMIERE_LIGNE_PLATEAU + rang,
                    "un pion sur la case " + std::to_string(zi(i) + 1) + " de la première ou de la dernière rangée.");
  }
  return std::nullopt;
}

// Each line is decoded on its own, UTF-8 when it is valid UTF-8, otherwise Windows-1252: the two
// players' programs may write their names in different encodings.
void lire_textes(const Lignes& lignes, int nombre, Partie& partie) {
  // Each text made in its place, not made empty and then replaced.
  partie.lignes.assign(1, std::string());
  partie.lignes.reserve(static_cast<std::size_t>(nombre + 1));
  for (int numero = 1; numero <= nombre; ++numero) partie.lignes.push_back(decoder_texte(ligne(lignes, numero)));
  partie.noms[BLANC] = partie.lignes[1];
  partie.noms[NOIR] = partie.lignes[2];
  partie.coups.assign(1, std::string());
  partie.coups.insert(partie.coups.end(), partie.lignes.begin() + LIGNES_ENTETE + 1, partie.lignes.end());
}

std::optional<ErreurLecture> lire(std::string_view octets, Partie& partie) {
  if (octets.size() > TAILLE_FICHIER_MAX)
    return erreur(FauteLecture::taille, 0, "le fichier dépasse 1 Mio, ce n'est pas un fichier de partie.");
  if (auto faute = verifier_forme(octets)) return faute;
  // Byte order marks, which some programs put before UTF-8 text, are no part of the white name
  // (all of them, so that a name read never begins with one and is written back the same).
  while (octets.substr(0, MARQUE_UTF8.size()) == MARQUE_UTF8) octets.remove_prefix(MARQUE_UTF8.size());
  const Lignes lignes = decouper_lignes(octets);
  const auto presentes = static_cast<int>(lignes.size());
  if (presentes < LIGNES_ENTETE)
    return erreur(FauteLecture::ligne_manquante, presentes + 1,
                  "manquante ; un fichier de partie a au moins 14 lignes.");

  Partie lue = partie;
  if (auto faute = lire_statut(ligne(lignes, LIGNE_STATUT), lue)) return faute;
  const int nbcoups = lire_nombre(ligne(lignes, LIGNE_COMPTE));
  if (nbcoups < 0 || nbcoups > MAX_COUPS)
    return erreur(FauteLecture::compte, LIGNE_COMPTE,
                  "le nombre de demi-coups vaut " + std::to_string(nbcoups) + " ; il doit être entre 000 et 999.");
  if (presentes < LIGNES_ENTETE + nbcoups)
    return erreur(FauteLecture::ligne_manquante, presentes + 1,
                  "manquante ; la ligne 4 annonce " + std::to_string(nbcoups) +
                      " demi-coups, le fichier s'arrête à la ligne " + std::to_string(presentes) + ".");
  lue.nbcoups = static_cast<Entier>(nbcoups);
  if (auto faute = lire_prises(ligne(lignes, 5), 5, BLANC, lue)) return faute;
  if (auto faute = lire_prises(ligne(lignes, 6), 6, NOIR, lue)) return faute;
  if (auto faute = lire_plateau(lignes, lue)) return faute;
  if (auto faute = verifier_rois(lue)) return faute;
  if (auto faute = verifier_pions(lue)) return faute;
  lire_textes(lignes, LIGNES_ENTETE + nbcoups, lue);
  // The names go into the answer's file name, as the player's own typed names do.
  for (const auto& [numero, cote] : {std::pair{1, BLANC}, std::pair{2, NOIR}}) {
    if (auto faute = faute_nom_recu(lue.noms[cote], nom_cote(cote))) return erreur(FauteLecture::nom, numero, *faute);
  }

  if (auto desaccord = accorder_etat(lue))
    return erreur(FauteLecture::etat, LIGNE_STATUT, texte_desaccord(*desaccord, lue.etat));

  partie = std::move(lue);
  return std::nullopt;
}

}  // namespace

std::optional<ErreurLecture> lire_partie(std::string_view octets, Partie& partie) {
  if (auto faute = lire(octets, partie)) return situer(*faute, "");
  return std::nullopt;
}

std::optional<ErreurLecture> lecture_fic_entree(const std::filesystem::path& chemin, Partie& partie,
                                                std::filesystem::file_time_type* date) {
  const std::string nom = citer((chemin.has_filename() ? chemin.filename() : chemin).string());
  std::string octets;
  if (auto faute = lire_fichier_ordinaire(chemin, TAILLE_FICHIER_MAX, octets, date))
    return situer(erreur(FauteLecture::fichier, 0, *faute + "."), nom);
  if (auto faute = lire(octets, partie)) return situer(*faute, nom);  // partie untouched on refusal
  partie.nomfic = chemin.string();
  return std::nullopt;
}

}  // namespace pionvert
