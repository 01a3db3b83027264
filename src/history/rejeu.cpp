// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/rejeu.h"

#include <algorithm>

#include "gamefile/champs.h"
#include "history/position_initiale.h"
#include "notation/notation.h"
#include "notation/san.h"
#include "record/citation.h"
#include "rules/commit.h"
#include "rules/etoile.h"
#include "rules/lecture_san.h"
#include "rules/san_du_coup.h"
#include "rules/trait.h"

namespace pionvert {

namespace {

RefusRejeu refus(std::size_t demi_coup, const std::string& texte, const std::string& faute) {
  const int ligne = LIGNES_ENTETE + static_cast<int>(demi_coup);
  return {ligne, "ligne " + std::to_string(ligne) + ", le coup « " + citer(texte) + " » " + faute};
}

// The move a file's text names, read from its letter and squares alone; whether it is legal
// and written as the commit writes it is for the commit to say. nullopt, with the reason in
// faute, when no piece of the side to move answers the text.
std::optional<Coup> coup_du_texte(Partie& partie, const std::string& texte, std::string& faute) {
  const Entier trait = partie.trait;
  const std::optional<CoupEcrit> ecrit = lire_texte_coup(texte);
  if (!ecrit) {
    faute = "n'est pas écrit comme le programme écrit un coup (Cg1-f3, \" e2-e4\", 0-0…)";
    return std::nullopt;
  }
  if (ecrit->roque != Roque::aucun) {
    SanLu roque;
    roque.piece = ROI;
    roque.roque = ecrit->roque;
    const CoupsDesignes designes = coups_designes(partie, roque);
    if (designes.coups.size() == 1) return designes.coups[0];
    faute = "n'est pas un coup légal dans la position que donnent les coups précédents";
    return std::nullopt;
  }
  Coup coup{case_nommee(ecrit->depart, trait), case_nommee(ecrit->arrivee, trait), 0};
  const Entier piece = partie.plateau[coup.depart];
  if (signe(piece) != trait) {
    faute = "part d'une case où le camp au trait n'a pas de pièce";
    return std::nullopt;
  }
  if (valeur_absolue(piece) == ecrit->piece) return coup;
  // A promotion is written with the letter of the piece chosen.
  if (valeur_absolue(piece) != PION || zj(coup.depart) != 1 || !est_piece_promue(ecrit->piece)) {
    faute = "ne nomme pas la pièce qui se trouve sur sa case de départ";
    return std::nullopt;
  }
  coup.promue = ecrit->piece;
  return coup;
}

// The position alone, without the record's move texts: a history of N half-moves costs N
// positions, not N copies of up to N texts.
PositionJouee instantane(const Position& travail, int horloge) {
  return {travail, horloge, prise_en_passant_possible(travail)};
}

std::optional<RefusRejeu> rejouer_demi_coup(Partie& travail, const std::string& texte, Historique& historique,
                                            regles::ContexteTrait& contexte) {
  const std::size_t numero = historique.demi_coups.size() + 1;
  std::string faute;
  const std::optional<Coup> coup = coup_du_texte(travail, texte, faute);
  if (!coup) return refus(numero, texte, faute);

  const ResultatCoup resultat = jouer_dans_l_historique(travail, *coup, historique, contexte);
  if (resultat.refus)
    return refus(numero, texte, "n'est pas un coup légal dans la position que donnent les coups précédents");
  const std::string& ecrit = historique.demi_coups.back().texte;
  if (ecrit != texte) return refus(numero, texte, "devrait s'écrire « " + ecrit + " »");
  return std::nullopt;
}

}  // namespace

Historique historique_sans_coups(const ParCote<std::string>& noms) {
  Historique historique;
  historique.noms = noms;
  historique.depart = instantane(position_initiale(), 0);
  return historique;
}

ResultatCoup jouer_dans_l_historique(Partie& travail, const Coup& coup, Historique& historique,
                                     regles::ContexteTrait& contexte) {
  const Entier camp = travail.trait;
  const bool pion = valeur_absolue(travail.plateau[coup.depart]) == PION;
  // One look at the rival pieces serves both letter sets.
  const CoupSan san = coup_san(travail, coup, &contexte);
  ResultatCoup resultat = valider_coup(travail, coup, contexte);
  if (resultat.refus) return resultat;
  const bool prise = resultat.ecrit.prise;
  const int horloge = prise || pion ? 0 : historique.finale().horloge + 1;
  // Filled in place at the end of the history rather than built aside and moved in.
  DemiCoupJoue& demi = historique.demi_coups.emplace_back();
  demi.camp = camp;
  demi.coup = coup;
  demi.prise = prise;
  demi.pion = pion;
  demi.texte = travail.coups[static_cast<std::size_t>(travail.nbcoups) + 1];
  demi.san = ecrire_san(san, Langue::anglais) + suffixe_san(resultat.verdict);
  demi.san_francais = ecrire_san(san, Langue::francais) + suffixe_san(resultat.verdict);
  passer_trait(travail);
  demi.apres = instantane(travail, horloge);
  return resultat;
}

std::variant<Historique, RefusRejeu> rejouer(const Partie& partie) {
  Partie travail = position_initiale();
  Historique historique = historique_sans_coups(partie.noms);
  historique.demi_coups.reserve(static_cast<std::size_t>(std::max<int>(partie.nbcoups, 0)));
  travail.coups.reserve(historique.demi_coups.capacity() + 2);  // [0] unused, and the move pending
  regles::ContexteTrait contexte = regles::contexte_trait(travail);
  for (int k = 1; k <= partie.nbcoups; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string& texte = i < partie.coups.size() ? partie.coups[i] : std::string();
    if (auto faute = rejouer_demi_coup(travail, texte, historique, contexte)) return *faute;
  }
  return historique;
}

bool prise_en_passant_possible(const Position& position) {
  bool possible = false;
  for (std::size_t sens = 1; sens <= 2 && !possible; ++sens) {
    const Entier depart = position.en_passant[sens];
    if (depart < 0 || depart > 63 || position.plateau[depart] != piece_du_camp(position.trait, PION)) continue;
    const int colonne = zi(depart) + (sens == 1 ? 1 : -1);
    if (!sur_plateau(colonne, zj(depart) - 1)) continue;
    possible = contient(etoile(position, position.plateau[depart], depart),
                        pionvert::position(static_cast<Entier>(colonne), static_cast<Entier>(zj(depart) - 1)));
  }
  return possible;
}

Plateau plateau_vu_par(const Position& position, Entier camp) {
  Plateau plateau = position.plateau;
  if (position.trait != camp) demi_tour(plateau);
  return plateau;
}

std::string texte_numerote(std::size_t demi_coup, const std::string& texte) {
  return std::to_string((demi_coup + 1) / 2) + (demi_coup % 2 == 1 ? "." : "…") + std::string(sans_blancs(texte));
}

}  // namespace pionvert
