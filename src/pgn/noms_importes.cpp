// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn/noms_importes.h"

#include <algorithm>
#include <string_view>

#include "record/blancs_unicode.h"
#include "record/citation.h"
#include "record/encodage.h"
#include "record/vocabulaire.h"

namespace pionvert {

namespace {

// texte without the blanks and control characters at its ends.
std::string_view sans_bords(std::string_view texte) {
  std::size_t debut = texte.size(), fin = 0;
  for (std::size_t i = 0; i < texte.size();) {
    char32_t point = 0;
    const std::size_t longueur = std::max<std::size_t>(1, sequence_utf8(texte, i, point));
    if (!est_blanc_unicode(point) && longueur_controle(texte, i) == 0) {
      debut = std::min(debut, i);
      fin = i + longueur;
    }
    i += longueur;
  }
  return debut < fin ? texte.substr(debut, fin - debut) : std::string_view();
}

std::string nom_valide(std::string_view valeur, const std::string& par_defaut) {
  valeur = sans_bords(valeur);
  if (valeur.empty() || valeur == "?") return par_defaut;
  std::string nom;
  for (std::size_t i = 0; i < valeur.size();) {
    char32_t point = 0;
    const std::size_t longueur = std::max<std::size_t>(1, sequence_utf8(valeur, i, point));
    if (longueur_controle(valeur, i) != 0) {
      nom += ' ';
    } else if (longueur_interdite(valeur, i) != 0) {
      nom += '-';
    } else if (!est_marque_invisible(point)) {
      nom.append(valeur, i, longueur);
    }
    i += longueur;
  }
  nom = std::string(sans_bords(nom));
  return nom.empty() ? par_defaut : nom;
}

std::string ce_qui_a_change(int cote, const std::string& nom, const std::optional<std::string>& etiquette) {
  const std::string tag = cote == BLANC ? "White" : "Black";
  const std::string avant =
      etiquette ? "de l'étiquette " + tag + " « " + citer(*etiquette) + " »" : "faute d'étiquette " + tag;
  return "« " + citer(nom) + " » " + avant;
}

}  // namespace

NomsImportes rendre_noms_valides(const ParCote<std::optional<std::string>>& donnes,
                                 const ParCote<std::optional<std::string>>& etiquettes) {
  NomsImportes importes;
  for (const int cote : {BLANC, NOIR}) {
    const std::string camp = cote == BLANC ? "Blancs" : "Noirs";
    importes.noms[cote] = donnes[cote] ? *donnes[cote] : nom_valide(etiquettes[cote].value_or(""), camp);
  }
  if (importes.noms[BLANC] == importes.noms[NOIR]) {
    for (const int cote : {BLANC, NOIR}) {
      if (!donnes[cote]) importes.noms[cote] += cote == BLANC ? " (Blancs)" : " (Noirs)";
    }
  }
  std::string changes;
  for (const int cote : {BLANC, NOIR}) {
    if (donnes[cote] || importes.noms[cote] == etiquettes[cote]) continue;
    changes += (changes.empty() ? "" : ", ") + ce_qui_a_change(cote, importes.noms[cote], etiquettes[cote]);
  }
  if (!changes.empty()) importes.remarque = "noms des joueurs rendus valides : " + changes;
  return importes;
}

}  // namespace pionvert
