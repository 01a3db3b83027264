// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/noms.h"

#include <string_view>

#include "gamefile/dossier.h"
#include "record/blancs_unicode.h"
#include "record/encodage.h"
#include "record/partie.h"
#include "record/vocabulaire.h"

namespace pionvert {

namespace {

std::string liste_des_refus() {
  std::string liste = "Un nom ne peut contenir ni";
  for (char c : CARACTERES_INTERDITS) liste += std::string(" ") + c;
  return liste +
         ", ni caractère de contrôle (tabulation, retour à la ligne…), ni marque d'ordre des octets (U+FEFF), ni "
         "caractère de direction du texte (U+202A à U+202E, U+2066 à U+2069).";
}

std::optional<std::string> faute_du_nom(std::string_view nom, const std::string& camp) {
  const std::string le_nom = "Le nom des " + camp;
  std::u32string points;
  bool refuse = false;
  for (std::size_t i = 0; i < nom.size();) {
    char32_t point = 0;
    const std::size_t longueur = sequence_utf8(nom, i, point);
    if (longueur == 0) return le_nom + " n'est pas du texte UTF-8 valide.";
    refuse = refuse || longueur_interdite(nom, i) != 0 || est_marque_invisible(point);
    points += point;
    i += longueur;
  }
  if (refuse) return le_nom + " contient un caractère refusé. " + liste_des_refus();
  if (est_blanc_unicode(points.front()) || est_blanc_unicode(points.back()))
    return le_nom + " commence ou finit par un blanc.";
  if (points.size() > NOM_JOUEUR_MAX)
    return le_nom + " a " + std::to_string(points.size()) + " caractères ; un nom en a au plus " +
           std::to_string(NOM_JOUEUR_MAX) + ".";
  return std::nullopt;
}

std::string point_de_code(char32_t point) {
  static constexpr char chiffres[] = "0123456789ABCDEF";
  std::string texte = "U+";
  for (int decalage = point > 0xFFFF ? 20 : 12; decalage >= 0; decalage -= 4)
    texte += chiffres[(point >> decalage) & 0xF];
  return texte;
}

}  // namespace

std::optional<std::string> faute_nom_recu(std::string_view nom, const std::string& camp) {
  const std::string le_nom = "le nom des " + camp;
  if (nom.empty()) return le_nom + " est vide.";
  if (nom.size() > NOM_FICHIER_MAX)
    return le_nom + " a " + std::to_string(nom.size()) + " octets, plus qu'un nom de fichier n'en peut tenir (" +
           std::to_string(NOM_FICHIER_MAX) + ").";
  for (std::size_t i = 0; i < nom.size();) {
    char32_t point = 0;
    const std::size_t longueur = sequence_utf8(nom, i, point);
    if (longueur == 0) return le_nom + " n'est pas du texte UTF-8 valide.";
    if (longueur_controle(nom, i) != 0)
      return le_nom + " contient un caractère de contrôle (" + point_de_code(point) + ").";
    if (point == 0xFEFF) return le_nom + " contient une marque d'ordre des octets (U+FEFF).";
    if (est_marque_invisible(point))
      return le_nom + " contient un caractère de direction du texte (" + point_de_code(point) + ").";
    i += longueur;
  }
  return std::nullopt;
}

std::optional<std::string> verifier_noms(const std::string& blancs, const std::string& noirs) {
  if (blancs.empty() || noirs.empty()) return "Il faut saisir un nom pour chaque joueur!";
  if (blancs == noirs) return "Ce sera mieux avec 2 joueurs!";
  // Templates are named start.sch, and the opponent's program may take any file so named for one.
  if (blancs.starts_with("start") || noirs.starts_with("start")) return "Les noms ne doivent pas commencer par start!";
  if (auto faute = faute_du_nom(blancs, "Blancs")) return faute;
  if (auto faute = faute_du_nom(noirs, "Noirs")) return faute;
  if (nom_fichier(blancs, noirs, MAX_COUPS).size() > NOM_FICHIER_MAX)
    return "Les deux noms ensemble sont trop longs pour nommer les fichiers de la partie ; raccourcissez-les.";
  return std::nullopt;
}

}  // namespace pionvert
