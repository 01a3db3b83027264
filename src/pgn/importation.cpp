// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn/importation.h"

#include <string_view>
#include <utility>
#include <vector>

#include "gamefile/noms.h"
#include "history/position_initiale.h"
#include "notation/mots_etat.h"
#include "pgn/noms_importes.h"
#include "pgn/pgn_lecture.h"
#include "record/citation.h"
#include "record/encodage.h"
#include "rules/commit.h"
#include "rules/fen_verifiee.h"
#include "rules/generateur.h"
#include "rules/lecture_san.h"

namespace pionvert {

namespace {

ErreurImport erreur(int ligne, const std::string& message, FauteImport faute) {
  return {ligne, ligne == 0 ? message : "ligne " + std::to_string(ligne) + " du PGN : " + message, faute};
}

const EtiquettePgn* etiquette(const PartiePgn& partie, const std::string& nom) {
  for (const EtiquettePgn& e : partie.etiquettes) {
    if (e.nom == nom) return &e;
  }
  return nullptr;
}

std::string en_minuscules(std::string texte) {
  for (char& c : texte) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return texte;
}

// Another game than chess: its moves would be read as chess, or refused for a reason that is not
// the true one. "From Position" is chess from a set-up position, which the FEN tag then tells.
std::optional<ErreurImport> variante(const PartiePgn& partie) {
  const EtiquettePgn* variante = etiquette(partie, "Variant");
  if (variante == nullptr) return std::nullopt;
  const std::string nom = en_minuscules(variante->valeur);
  if (nom.empty() || nom == "standard" || nom == "chess" || nom == "from position") return std::nullopt;
  return erreur(variante->ligne,
                "la partie est de la variante « " + citer(variante->valeur) +
                    " » (étiquette Variant), pas des échecs ; seules les parties d'échecs peuvent être importées",
                FauteImport::variante);
}

// A game set up from another position than the initial one; a FEN tag that is the initial
// position, as some programs write, with the clocks or without, is no set-up.
std::optional<ErreurImport> position_posee(const PartiePgn& partie) {
  const std::string initiale = ecrire_fen(position_initiale());
  const std::string sans_horloges = initiale.substr(0, initiale.size() - std::string_view(" 0 1").size());
  const EtiquettePgn* fen = etiquette(partie, "FEN");
  const EtiquettePgn* mise_en_place = etiquette(partie, "SetUp");
  const EtiquettePgn* fautive = nullptr;
  if (fen != nullptr) {
    if (fen->valeur != initiale && fen->valeur != sans_horloges) fautive = fen;
  } else if (mise_en_place != nullptr && mise_en_place->valeur != "0") {
    fautive = mise_en_place;
  }
  if (fautive == nullptr) return std::nullopt;
  return erreur(fautive->ligne,
                "la partie part d'une position posée (étiquette " + fautive->nom +
                    ") ; seules les parties depuis la position de départ peuvent être importées",
                FauteImport::position_posee);
}

std::variant<NomsImportes, ErreurImport> noms_des_joueurs(const PartiePgn& partie, const OptionsImport& options) {
  ParCote<std::optional<std::string>> donnes, etiquettes;
  donnes[BLANC] = options.blancs;
  donnes[NOIR] = options.noirs;
  int ligne = 0;  // the first tag a name is taken from
  for (const auto& [cote, nom] : {std::pair{BLANC, "White"}, std::pair{NOIR, "Black"}}) {
    const EtiquettePgn* e = etiquette(partie, nom);
    if (e == nullptr) continue;
    etiquettes[cote] = decoder_texte(e->valeur);
    if (!donnes[cote] && ligne == 0) ligne = e->ligne;
  }
  NomsImportes noms = rendre_noms_valides(donnes, etiquettes);
  if (auto refus = verifier_noms(noms.noms[BLANC], noms.noms[NOIR]))
    return erreur(
        ligne,
        "les noms « " + citer(noms.noms[BLANC]) + " » et « " + citer(noms.noms[NOIR]) + " » sont refusés : " + *refus,
        FauteImport::noms);
  return noms;
}

// The letters sets the moves allow: the one their letters name, or both when no letter tells.
std::variant<std::vector<Langue>, ErreurImport> langues_des_coups(const PartiePgn& partie) {
  const CoupPgn* anglais = nullptr;
  const CoupPgn* francais = nullptr;
  // Each letter compared at once rather than searched for in a string, a call for each.
  for (const CoupPgn& coup : partie.coups) {
    for (const char c : coup.san) {
      if ((c == 'K' || c == 'Q' || c == 'B' || c == 'N') && anglais == nullptr) anglais = &coup;
      if ((c == 'D' || c == 'T' || c == 'F' || c == 'C') && francais == nullptr) francais = &coup;
    }
  }
  if (anglais != nullptr && francais != nullptr) {
    const CoupPgn& second = anglais->ligne > francais->ligne ? *anglais : *francais;
    return erreur(second.ligne,
                  "la partie mêle lettres anglaises (« " + anglais->san + " ») et françaises (« " + francais->san +
                      " ») ; ses coups doivent être tous dans l'une ou tous dans l'autre",
                  FauteImport::lettres_melees);
  }
  if (francais != nullptr) return std::vector<Langue>{Langue::francais};
  if (anglais != nullptr) return std::vector<Langue>{Langue::anglais};
  return std::vector<Langue>{Langue::anglais, Langue::francais};
}

std::string texte_fin(Entier etat) {
  return std::string(mot_etat(MOTS_COURTS, etat == ETAT_MAT ? ETAT_MAT : ETAT_PAT));
}

// Departure then arrival square, as engines write moves ("g1f3", "e7e8q"), or with a dash between.
bool notation_uci(std::string_view coup) {
  const auto case_de = [&](std::size_t i) {
    return i + 1 < coup.size() && coup[i] >= 'a' && coup[i] <= 'h' && coup[i + 1] >= '1' && coup[i + 1] <= '8';
  };
  if (!case_de(0)) return false;
  const std::size_t arrivee = coup.size() > 2 && coup[2] == '-' ? 3 : 2;
  if (!case_de(arrivee)) return false;
  const std::string_view reste = coup.substr(arrivee + 2);
  return reste.empty() || (reste.size() == 1 && std::string_view("qrbnQRBN").find(reste[0]) != std::string_view::npos);
}

// The moves played one by one in langue from the initial position.
std::variant<PartieImportee, ErreurImport> jouer_les_coups(const PartiePgn& pgn, const ParCote<std::string>& noms,
                                                           Langue langue) {
  PartieImportee jouee{position_initiale(), historique_sans_coups(noms), {}, std::nullopt, std::nullopt, std::nullopt};
  Partie& partie = jouee.partie;
  partie.noms = noms;
  jouee.historique.demi_coups.reserve(pgn.coups.size());
  partie.coups.reserve(pgn.coups.size() + 2);  // [0] unused, and the move pending after the last
  if (langue == Langue::anglais) jouee.textes.reserve(pgn.coups.size());
  regles::ContexteTrait contexte = regles::contexte_trait(partie);
  const std::vector<Langue> langues{langue};  // made once, not once a move
  for (std::size_t k = 1; k <= pgn.coups.size(); ++k) {
    const CoupPgn& coup = pgn.coups[k - 1];
    // Made for a fault only: most moves need none.
    const auto demi_coup = [k] { return "demi-coup " + std::to_string(k) + ", "; };
    if (partie.etat == ETAT_MAT || partie.etat == ETAT_PAT)
      return erreur(
          coup.ligne,
          demi_coup() + "le coup « " + coup.san + " » suit la fin de la partie (" + texte_fin(partie.etat) + ")",
          FauteImport::coup);
    if (notation_uci(coup.san))
      return erreur(coup.ligne,
                    demi_coup() + "le coup « " + coup.san +
                        " » n'est pas de la notation SAN : il donne la case de départ puis celle d'arrivée, au lieu de "
                        "la pièce et de sa case d'arrivée (« Nf3 », « e8=Q »)",
                    FauteImport::coup);
    const LectureSan lecture = lire_san(partie, coup.san, langues, &contexte);
    if (!lecture.coup) return erreur(coup.ligne, demi_coup() + lecture.erreur, FauteImport::coup);
    if (jouer_dans_l_historique(partie, *lecture.coup, jouee.historique, contexte).refus)
      return erreur(coup.ligne, demi_coup() + "le coup « " + coup.san + " » n'a pas pu être joué", FauteImport::coup);
    if (langue == Langue::anglais) jouee.textes.push_back(coup.san);
  }
  return jouee;
}

std::string demi_coups_lus(std::size_t nombre) {
  return std::to_string(nombre) + (nombre < 2 ? " demi-coup lu" : " demi-coups lus");
}

// A text that stops before its end: no termination marker though the game can go on, or a
// marker that is not the result the Result tag gives.
std::optional<std::string> partie_coupee(const PartiePgn& pgn, Entier etat) {
  if (etat == ETAT_MAT || etat == ETAT_PAT) return std::nullopt;
  const std::string debut = "la partie semble coupée : ";
  const std::string lus = " ; " + demi_coups_lus(pgn.coups.size());
  if (pgn.resultat.empty()) return debut + "son texte finit sans marque de fin (1-0, 0-1, 1/2-1/2 ou *)" + lus;
  const EtiquettePgn* resultat = etiquette(pgn, "Result");
  if (resultat == nullptr || resultat->valeur == pgn.resultat) return std::nullopt;
  if (resultat->valeur != "1-0" && resultat->valeur != "0-1" && resultat->valeur != "1/2-1/2") return std::nullopt;
  return debut + "l'étiquette Result dit " + resultat->valeur + " mais son texte finit par " + pgn.resultat + lus;
}

}  // namespace

std::variant<PartieImportee, ErreurImport> importer_pgn(std::istream& flux, const OptionsImport& options) {
  auto lue = lire_partie_pgn(flux, options.numero, MAX_COUPS);
  if (const auto* faute = std::get_if<ErreurPgn>(&lue))
    return erreur(faute->ligne, faute->message, FauteImport::lecture);
  PartiePgn& pgn = std::get<PartiePgn>(lue);
  if (auto faute = variante(pgn)) return *faute;
  if (auto faute = position_posee(pgn)) return *faute;
  auto noms = noms_des_joueurs(pgn, options);
  if (auto* faute = std::get_if<ErreurImport>(&noms)) return *faute;
  auto langues = langues_des_coups(pgn);
  if (auto* faute = std::get_if<ErreurImport>(&langues)) return *faute;

  std::optional<ErreurImport> premiere_faute;
  for (const Langue langue : std::get<std::vector<Langue>>(langues)) {
    auto partie = jouer_les_coups(pgn, std::get<NomsImportes>(noms).noms, langue);
    if (auto* jouee = std::get_if<PartieImportee>(&partie)) {
      jouee->noms_rendus_valides = std::get<NomsImportes>(noms).remarque;
      jouee->partie_coupee = partie_coupee(pgn, jouee->partie.etat);
      jouee->lexemes = std::move(pgn.lexemes);
      return std::move(*jouee);
    }
    if (!premiere_faute) premiere_faute = std::get<ErreurImport>(partie);
  }
  return *premiere_faute;
}

}  // namespace pionvert
