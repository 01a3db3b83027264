#include "exchange/importation.h"

#include <vector>

#include "exchange/fen.h"
#include "exchange/lecture_san.h"
#include "exchange/pgn_lecture.h"
#include "exchange/position_initiale.h"
#include "game/citation.h"
#include "game/encodage.h"
#include "game/noms.h"
#include "rules/commit.h"
#include "rules/trait.h"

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

// A game set up from another position than the initial one; a FEN tag that is the initial
// position, as some programs write, is no set-up.
std::optional<ErreurImport> position_posee(const PartiePgn& partie) {
  const std::string initiale = ecrire_fen(position_initiale());
  const EtiquettePgn* fen = etiquette(partie, "FEN");
  const EtiquettePgn* mise_en_place = etiquette(partie, "SetUp");
  const EtiquettePgn* fautive = nullptr;
  if (fen != nullptr) {
    if (fen->valeur != initiale) fautive = fen;
  } else if (mise_en_place != nullptr && mise_en_place->valeur != "0") {
    fautive = mise_en_place;
  }
  if (fautive == nullptr) return std::nullopt;
  return erreur(fautive->ligne,
                "la partie part d'une position posée (étiquette " + fautive->nom +
                    ") ; seules les parties depuis la position de départ peuvent être importées",
                FauteImport::position_posee);
}

std::variant<ParCote<std::string>, ErreurImport> noms_des_joueurs(const PartiePgn& partie,
                                                                  const OptionsImport& options) {
  ParCote<std::string> noms;
  int ligne = 0;  // the first tag a name is taken from
  const auto nom = [&](const std::optional<std::string>& option, const std::string& nom_etiquette) {
    if (option) return *option;
    const EtiquettePgn* e = etiquette(partie, nom_etiquette);
    if (e == nullptr) return std::string();
    if (ligne == 0) ligne = e->ligne;
    return decoder_texte(e->valeur);
  };
  noms[BLANC] = nom(options.blancs, "White");
  noms[NOIR] = nom(options.noirs, "Black");
  if (auto refus = verifier_noms(noms[BLANC], noms[NOIR]))
    return erreur(ligne,
                  "les noms « " + citer(noms[BLANC]) + " » et « " + citer(noms[NOIR]) + " » sont refusés : " + *refus,
                  FauteImport::noms);
  return noms;
}

// The letters sets the moves allow: the one their letters name, or both when no letter tells.
std::variant<std::vector<Langue>, ErreurImport> langues_des_coups(const PartiePgn& partie) {
  const CoupPgn* anglais = nullptr;
  const CoupPgn* francais = nullptr;
  for (const CoupPgn& coup : partie.coups) {
    for (const char c : coup.san) {
      if (std::string_view("KQBN").find(c) != std::string_view::npos && anglais == nullptr) anglais = &coup;
      if (std::string_view("DTFC").find(c) != std::string_view::npos && francais == nullptr) francais = &coup;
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

std::string texte_fin(Entier etat) { return etat == ETAT_MAT ? "mat" : "pat"; }

// The moves played one by one in langue from the initial position.
std::variant<Partie, ErreurImport> jouer_les_coups(const PartiePgn& pgn, const ParCote<std::string>& noms,
                                                   Langue langue) {
  Partie partie = position_initiale();
  partie.noms = noms;
  for (std::size_t k = 1; k <= pgn.coups.size(); ++k) {
    const CoupPgn& coup = pgn.coups[k - 1];
    const std::string demi_coup = "demi-coup " + std::to_string(k) + ", ";
    if (partie.etat == ETAT_MAT || partie.etat == ETAT_PAT)
      return erreur(
          coup.ligne,
          demi_coup + "le coup « " + coup.san + " » suit la fin de la partie (" + texte_fin(partie.etat) + ")",
          FauteImport::coup);
    const LectureSan lecture = lire_san(partie, coup.san, {langue});
    if (!lecture.coup) return erreur(coup.ligne, demi_coup + lecture.erreur, FauteImport::coup);
    partie.case_depart = lecture.coup->depart;
    partie.case_arrivee = lecture.coup->arrivee;
    if (valider_coup(partie, lecture.coup->promue).refus)
      return erreur(coup.ligne, demi_coup + "le coup « " + coup.san + " » n'a pas pu être joué", FauteImport::coup);
    passer_trait(partie);
  }
  return partie;
}

}  // namespace

std::variant<Partie, ErreurImport> importer_pgn(std::istream& flux, const OptionsImport& options) {
  auto lue = lire_partie_pgn(flux, options.numero, MAX_COUPS);
  if (const auto* faute = std::get_if<ErreurPgn>(&lue))
    return erreur(faute->ligne, faute->message, FauteImport::lecture);
  const PartiePgn& pgn = std::get<PartiePgn>(lue);
  if (auto faute = position_posee(pgn)) return *faute;
  auto noms = noms_des_joueurs(pgn, options);
  if (auto* faute = std::get_if<ErreurImport>(&noms)) return *faute;
  auto langues = langues_des_coups(pgn);
  if (auto* faute = std::get_if<ErreurImport>(&langues)) return *faute;

  std::optional<ErreurImport> premiere_faute;
  for (const Langue langue : std::get<std::vector<Langue>>(langues)) {
    auto partie = jouer_les_coups(pgn, std::get<ParCote<std::string>>(noms), langue);
    if (std::holds_alternative<Partie>(partie)) return partie;
    if (!premiere_faute) premiere_faute = std::get<ErreurImport>(partie);
  }
  return *premiere_faute;
}

}  // namespace pionvert
