// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/inventaire.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "dossier_temporaire.h"
#include "exemples.h"
#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "rules/commit.h"
#include "rules/lecture_coup.h"
#include "rules/trait.h"

namespace pionvert {
namespace {

namespace fs = std::filesystem;
using namespace exemples;

// A file of the scene: a game played from the template (moves in UCI, separated by blanks), or
// raw bytes under a name. Folders: "jeu" is the game folder, any other one holds received files.
struct Fichier {
  const char* dossier;
  const char* blancs;  // the file's name when octets is set
  const char* noirs;
  std::string coups;
  int minute;  // the file's date, in minutes after a fixed moment
  const char* octets = nullptr;
};

// A game as the listing shows it: turn, names, count, side to move, last move, state, the
// newest file (relative to the scene) and how many files the game has.
std::string ligne(const PartieTrouvee& partie, const fs::path& racine) {
  std::ostringstream texte;
  texte << (partie.finie()    ? "finie"
            : partie.a_vous() ? "à vous"
                              : "à l'adversaire")
        << '|' << partie.noms[BLANC] << '|' << partie.noms[NOIR] << '|' << partie.plus_recent().nbcoups << '|'
        << (partie.plus_recent().trait == BLANC ? "Blancs" : "Noirs") << '|' << partie.dernier << '|'
        << texte_etat(partie) << '|' << partie.plus_recent().chemin.lexically_relative(racine).string() << '|'
        << partie.fichiers.size();
  return texte.str();
}

std::string ligne(const FichierEcarte& ecarte, const fs::path& racine) {
  return ecarte.chemin.lexically_relative(racine).string() + "|" + ecarte.raison;
}

const fs::file_time_type origine = std::chrono::file_clock::from_sys(
    std::chrono::sys_seconds(std::chrono::sys_days{std::chrono::year{2026} / 12 / 1}));

class Scene : public AvecDossier {
 protected:
  fs::path jeu() const { return racine() / "jeu"; }

  fs::path poser(const Fichier& fichier) const {
    const fs::path dossier = racine() / fichier.dossier;
    fs::create_directories(dossier);
    const fs::path chemin = fichier.octets != nullptr ? dossier / fichier.blancs : jouer(fichier, dossier);
    if (fichier.octets != nullptr) std::ofstream(chemin, std::ios::binary) << fichier.octets;
    fs::last_write_time(chemin, origine + std::chrono::minutes(fichier.minute));
    return chemin;
  }

  void poser(const std::vector<Fichier>& fichiers) const {
    for (const Fichier& fichier : fichiers) poser(fichier);
  }

  // The moves played through the commit, the turn passed in memory; only the last file is written.
  fs::path jouer(const Fichier& fichier, const fs::path& dossier) const {
    Partie partie;
    EXPECT_EQ(lecture_fic_entree(modele(), partie), std::nullopt);
    partie.noms[BLANC] = fichier.blancs;
    partie.noms[NOIR] = fichier.noirs;
    std::istringstream coups(fichier.coups);
    const std::vector<std::string> textes{std::istream_iterator<std::string>(coups),
                                          std::istream_iterator<std::string>()};
    for (std::size_t k = 0; k < textes.size(); ++k) {
      if (k > 0) passer_trait(partie);
      std::string erreur;
      const std::optional<Coup> coup = lire_coup(partie, textes[k], erreur);
      EXPECT_TRUE(coup) << textes[k] << " : " << erreur;
      if (!coup) return {};
      EXPECT_FALSE(valider_coup(partie, *coup).refus) << textes[k];
    }
    const ResultatEnvoi envoi = textes.empty() ? enregistrer(partie, dossier) : envoyer(partie, dossier);
    EXPECT_TRUE(envoi.ok) << envoi.message;
    return envoi.chemin;
  }

  Inventaire inventaire(const std::vector<std::string>& autres) const {
    std::vector<fs::path> chemins;
    for (const std::string& autre : autres) chemins.push_back(racine() / autre);
    return inventaire_parties(jeu(), chemins);
  }
};

// --- The listing ----------------------------------------------------------------------------

struct CasInventaire {
  const char* nom;
  std::vector<Fichier> fichiers;
  std::vector<std::string> autres;  // the folders given besides the game folder
  std::vector<std::string> parties;
  std::vector<std::string> ecartes;
};

void PrintTo(const CasInventaire& cas, std::ostream* os) { *os << cas.nom; }

class Inventorier : public Scene, public testing::WithParamInterface<CasInventaire> {};

TEST_P(Inventorier, Liste) {
  poser(GetParam().fichiers);
  const Inventaire trouve = inventaire(GetParam().autres);
  std::vector<std::string> parties, ecartes;
  for (const PartieTrouvee& partie : trouve.parties) parties.push_back(ligne(partie, racine()));
  for (const FichierEcarte& ecarte : trouve.ecartes) ecartes.push_back(ligne(ecarte, racine()));
  EXPECT_EQ(parties, GetParam().parties);
  EXPECT_EQ(ecartes, GetParam().ecartes);
}

const char* const MAT_DU_BERGER = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7";
const std::string ALLER_RETOUR = "g1f3 g8f6 f3g1 f6g8 ";

INSTANTIATE_TEST_SUITE_P(
    Dossiers, Inventorier,
    testing::Values(
        CasInventaire{"a_vous_avant_l_adversaire_meme_plus_ancienne",
                      {{"jeu", "Alice", "Bob", "e2e4", 1},
                       {"recus", "Alice", "Bob", "e2e4 e7e5", 2},
                       {"recus", "Carla", "Denis", "d2d4", 3},
                       {"jeu", "Carla", "Denis", "d2d4 d7d5", 4}},
                      {"recus"},
                      {"à vous|Alice|Bob|2|Blancs| e7-e5 |en cours|recus/Alice-Bob_2.sch|2",
                       "à l'adversaire|Carla|Denis|2|Blancs| d7-d5 |en cours|jeu/Carla-Denis_2.sch|2"},
                      {}},
        CasInventaire{"les_plus_recentes_d_abord",
                      {{"jeu", "Alice", "Bob", "e2e4", 5},
                       {"jeu", "Carla", "Denis", "d2d4", 7},
                       {"jeu", "Emile", "Fanny", "c2c4", 6}},
                      {},
                      {"à l'adversaire|Carla|Denis|1|Noirs| d2-d4 |en cours|jeu/Carla-Denis_1.sch|1",
                       "à l'adversaire|Emile|Fanny|1|Noirs| c2-c4 |en cours|jeu/Emile-Fanny_1.sch|1",
                       "à l'adversaire|Alice|Bob|1|Noirs| e2-e4 |en cours|jeu/Alice-Bob_1.sch|1"},
                      {}},
        // The second game's files took the first one's names up to _3; _5 and _7 are still the
        // first game's, whose moves the second does not begin with.
        CasInventaire{"une_paire_deux_parties",
                      {{"jeu", "Alice", "Bob", "e2e4 e7e5 f1c4 b8c6 d1h5", 1},
                       {"jeu", "Alice", "Bob", MAT_DU_BERGER, 2},
                       {"jeu", "Alice", "Bob", "d2d4", 3},
                       {"recus", "Alice", "Bob", "d2d4 d7d5", 4},
                       {"jeu", "Alice", "Bob", "d2d4 d7d5 c2c4", 5}},
                      {"recus"},
                      {"à l'adversaire|Alice|Bob|3|Noirs| c2-c4 |en cours|jeu/Alice-Bob_3.sch|3",
                       "finie|Alice|Bob|7|Noirs|Dh5xf7#|mat|jeu/Alice-Bob_7.sch|2"},
                      {}},
        CasInventaire{"couleurs_echangees_autre_partie",
                      {{"recus", "Alice", "Bob", "e2e4", 1}, {"recus", "Bob", "Alice", "e2e4", 2}},
                      {"recus"},
                      {"à vous|Bob|Alice|1|Noirs| e2-e4 |en cours|recus/Bob-Alice_1.sch|1",
                       "à vous|Alice|Bob|1|Noirs| e2-e4 |en cours|recus/Alice-Bob_1.sch|1"},
                      {}},
        CasInventaire{"echec_recu_puis_mat_recu",
                      {{"recus", "Alice", "Bob", "e2e4 f7f5 d1h5", 1}, {"recus", "Carla", "Denis", MAT_DU_BERGER, 2}},
                      {"recus"},
                      {"à vous|Alice|Bob|3|Noirs|Dd1-h5+|échec|recus/Alice-Bob_3.sch|1",
                       "finie|Carla|Denis|7|Noirs|Dh5xf7#|mat|recus/Carla-Denis_7.sch|1"},
                      {}},
        // The knights back home: the start position a third time may be claimed a draw, a
        // fifth time it is one.
        CasInventaire{"nulles_par_repetition",
                      {{"recus", "Alice", "Bob", ALLER_RETOUR + ALLER_RETOUR, 1},
                       {"recus", "Carla", "Denis", ALLER_RETOUR + ALLER_RETOUR + ALLER_RETOUR + ALLER_RETOUR, 2}},
                      {"recus"},
                      {"à vous|Alice|Bob|8|Blancs|Cf6-g8 |en cours ; Nulle possible : triple répétition|"
                       "recus/Alice-Bob_8.sch|1",
                       "finie|Carla|Denis|16|Blancs|Cf6-g8 |Partie nulle : quintuple répétition|"
                       "recus/Carla-Denis_16.sch|1"},
                      {}},
        // The player took black and sent the template at once; then the opponent's answer.
        CasInventaire{"nouvelle_partie_avec_les_noirs",
                      {{"jeu", "Alice", "Bob", "", 1}, {"recus", "Carla", "Denis", "", 2}},
                      {"recus"},
                      {"à vous|Carla|Denis|0|Blancs||en cours|recus/Carla-Denis_0.sch|1",
                       "à l'adversaire|Alice|Bob|0|Blancs||en cours|jeu/Alice-Bob_0.sch|1"},
                      {}},
        // The received file saved into the game folder too: the later copy is shown, still
        // the player's turn since the copy outside says the opponent sent it.
        CasInventaire{"recu_copie_dans_le_dossier_des_parties",
                      {{"courrier", "Alice", "Bob", "e2e4 e7e5", 1}, {"jeu", "Alice", "Bob", "e2e4 e7e5", 2}},
                      {"courrier"},
                      {"à vous|Alice|Bob|2|Blancs| e7-e5 |en cours|jeu/Alice-Bob_2.sch|2"},
                      {}},
        CasInventaire{
            "fichiers_ecartes_avec_leur_raison",
            {{"jeu", "Alice", "Bob", "e2e4", 1},
             {"jeu", "Alice-Bob_3.sch", "", "", 2, "Alice\r\nBob\r\n"},
             {"jeu", "start.sch", "", "", 2, "Blancs\r\nNoirs\r\n"},
             {"recus", "notes.txt", "", "", 3, "Rendez-vous jeudi.\n"},
             {"recus", "photo.jpg", "", "", 3, "\xFF\xD8"},
             {"recus", ".cache.sch", "", "", 3, ""},
             {"recus", "vide.MIM", "", "", 3, ""}},
            {"recus"},
            {"à l'adversaire|Alice|Bob|1|Noirs| e2-e4 |en cours|jeu/Alice-Bob_1.sch|1"},
            {"jeu/Alice-Bob_3.sch|Alice-Bob_3.sch, ligne 3 : manquante ; un fichier de partie a au moins 14 lignes.",
             "jeu/start.sch|start.sch, ligne 3 : manquante ; un fichier de partie a au moins 14 lignes.",
             "recus/notes.txt|notes.txt, ligne 2 : manquante ; un fichier de partie a au moins 14 lignes.",
             "recus/vide.MIM|vide.MIM, ligne 1 : manquante ; un fichier de partie a au moins 14 lignes."}},
        // A second game's own folder inside the game folder is read as the player's; a template
        // is told by its content, and a game whose white player is called "start" is a game.
        CasInventaire{"sous_dossier_et_modele_a_son_contenu",
                      {{"jeu", "Alice", "Bob", "e2e4 e7e5", 1},
                       {"jeu/Alice-Bob 2026-12-25", "Alice", "Bob", "d2d4", 2},
                       {"recus", "start", "Bob", "e2e4 e7e5 g1f3", 3},
                       {"jeu", "modele.sch", "", "", 4,
                        "Blancs\r\nNoirs\r\n-100000000009999\r\n000\r\n00\r\n00\r\n0305040201040503\r\n"
                        "0606060606060606\r\n0000000000000000\r\n0000000000000000\r\n0000000000000000\r\n"
                        "0000000000000000\r\n-6-6-6-6-6-6-6-6\r\n-3-5-4-2-1-4-5-3\r\n"}},
                      {"recus"},
                      {"à vous|start|Bob|3|Noirs|Cg1-f3 |en cours|recus/start-Bob_3.sch|1",
                       "à l'adversaire|Alice|Bob|1|Noirs| d2-d4 |en cours|jeu/Alice-Bob 2026-12-25/Alice-Bob_1.sch|1",
                       "à l'adversaire|Alice|Bob|2|Blancs| e7-e5 |en cours|jeu/Alice-Bob_2.sch|1"},
                      {"jeu/modele.sch|Modèle de nouvelle partie."}},
        // A folder given twice, or the game folder given again, is read once.
        CasInventaire{"deux_dossiers_et_le_dossier_des_parties_redonne",
                      {{"jeu", "Alice", "Bob", "e2e4", 1},
                       {"recus", "Alice", "Bob", "e2e4 e7e5", 2},
                       {"telechargements", "Carla", "Denis", "g1f3", 3}},
                      {"recus", "jeu", "telechargements", "recus/."},
                      {"à vous|Carla|Denis|1|Noirs|Cg1-f3 |en cours|telechargements/Carla-Denis_1.sch|1",
                       "à vous|Alice|Bob|2|Blancs| e7-e5 |en cours|recus/Alice-Bob_2.sch|2"},
                      {}},
        // An imported game is the player's to go on with, as if received; his answer is his own.
        CasInventaire{"importee_seule",
                      {{"jeu/Importées", "Alice", "Bob", "e2e4 e7e5 g1f3", 1}},
                      {},
                      {"à vous|Alice|Bob|3|Noirs|Cg1-f3 |en cours|jeu/Importées/Alice-Bob_3.sch|1"},
                      {}},
        CasInventaire{
            "importee_puis_la_reponse",
            {{"jeu/Importées", "Alice", "Bob", "e2e4 e7e5 g1f3", 1}, {"jeu", "Alice", "Bob", "e2e4 e7e5 g1f3 b8c6", 2}},
            {},
            {"à l'adversaire|Alice|Bob|4|Blancs|Cb8-c6 |en cours|jeu/Alice-Bob_4.sch|2"},
            {}},
        CasInventaire{
            "importee_d_une_seconde_partie_donnee_aussi",
            {{"jeu/Importées/Alice-Bob 2026-12-01", "Alice", "Bob", "d2d4", 1},
             {"jeu/Importées", "Alice", "Bob", "e2e4 e7e5", 2}},
            {"jeu/Importées"},
            {"à vous|Alice|Bob|2|Blancs| e7-e5 |en cours|jeu/Importées/Alice-Bob_2.sch|1",
             "à vous|Alice|Bob|1|Noirs| d2-d4 |en cours|jeu/Importées/Alice-Bob 2026-12-01/Alice-Bob_1.sch|1"},
            {}},
        CasInventaire{"dossier_introuvable",
                      {{"jeu", "Alice", "Bob", "e2e4", 1}},
                      {"absent", "absent/."},
                      {"à l'adversaire|Alice|Bob|1|Noirs| e2-e4 |en cours|jeu/Alice-Bob_1.sch|1"},
                      {"absent|Impossible de lire le dossier : le chemin n'existe pas."}}),
    [](const auto& info) { return std::string(info.param.nom); });

// A FIFO would hang a reader that opened it blindly; it and a folder are set apart at once.
TEST_F(Scene, CeQuiNEstPasUnFichierOrdinaire) {
  fs::create_directories(jeu() / "dossier.sch");
  ASSERT_EQ(::mkfifo((jeu() / "tube.sch").c_str(), 0600), 0);
  const Inventaire trouve = inventaire({});
  EXPECT_TRUE(trouve.parties.empty());
  ASSERT_EQ(trouve.ecartes.size(), 2u);
  EXPECT_EQ(trouve.ecartes[0].raison, "dossier.sch : c'est un dossier, pas un fichier.");
  EXPECT_EQ(trouve.ecartes[1].raison, "tube.sch : c'est un tube nommé (FIFO), pas un fichier.");
}

// --- The two questions of an opening -----------------------------------------------------------

struct CasOuverture {
  const char* nom;
  std::vector<Fichier> fichiers;
  Fichier ouvert;
  const char* plus_recent;  // relative to the scene, "" for none
  const char* reponse;
};

void PrintTo(const CasOuverture& cas, std::ostream* os) { *os << cas.nom; }

class Ouvrir : public Scene, public testing::WithParamInterface<CasOuverture> {};

TEST_P(Ouvrir, PlusRecentEtReponse) {
  poser(GetParam().fichiers);
  const fs::path ouvert = poser(GetParam().ouvert);
  Partie partie;
  ASSERT_EQ(lecture_fic_entree(ouvert, partie), std::nullopt);
  const Inventaire trouve = inventaire({ouvert.parent_path().filename().string()});
  auto relatif = [&](const std::optional<fs::path>& chemin) {
    return chemin ? chemin->lexically_relative(racine()).string() : "";
  };
  EXPECT_EQ(relatif(fichier_plus_recent(trouve, partie)), GetParam().plus_recent);
  EXPECT_EQ(relatif(reponse_deja_ecrite(trouve, partie)), GetParam().reponse);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, Ouvrir,
    testing::Values(CasOuverture{"rien_d_autre", {}, {"recus", "Alice", "Bob", "e2e4 e7e5", 1}, "", ""},
                    CasOuverture{"deja_repondu",
                                 {{"jeu", "Alice", "Bob", "e2e4 e7e5 g1f3", 2}},
                                 {"recus", "Alice", "Bob", "e2e4 e7e5", 1},
                                 "jeu/Alice-Bob_3.sch",
                                 "jeu/Alice-Bob_3.sch"},
                    CasOuverture{"plus_recent_dans_le_meme_dossier",
                                 {{"recus", "Alice", "Bob", "e2e4 e7e5 g1f3 b8c6", 2},
                                  {"jeu", "Alice", "Bob", "e2e4 e7e5 g1f3", 2}},
                                 {"recus", "Alice", "Bob", "e2e4 e7e5", 1},
                                 "recus/Alice-Bob_4.sch",
                                 "jeu/Alice-Bob_3.sch"},
                    // The answer of another game, or of the same moves in other colours, is no answer.
                    CasOuverture{
                        "autre_partie_meme_nom_de_fichier",
                        {{"jeu", "Alice", "Bob", "d2d4 d7d5 c2c4", 2}, {"jeu", "Bob", "Alice", "e2e4 e7e5 g1f3", 2}},
                        {"recus", "Alice", "Bob", "e2e4 e7e5", 1},
                        "",
                        ""},
                    // An answer outside the game folder is not one the player wrote.
                    CasOuverture{"suivant_hors_du_dossier_des_parties",
                                 {{"recus", "Alice", "Bob", "e2e4 e7e5 g1f3", 2}},
                                 {"recus", "Alice", "Bob", "e2e4 e7e5", 1},
                                 "recus/Alice-Bob_3.sch",
                                 ""}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert
