// SPDX-License-Identifier: GPL-3.0-or-later
// pionvert-cli through its command line: each command's main paths and refusals.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>
#include <tuple>

#include "outil_cli.h"

namespace pionvert::test {
namespace {

std::vector<std::string> triees(std::vector<std::string> valeurs) {
  std::sort(valeurs.begin(), valeurs.end());
  return valeurs;
}

const std::string partie_depart = donnees("partie/Alice-Bob_0.sch").string();
const std::string apres_e4 = donnees("partie/Alice-Bob_1.sch").string();
const std::string mat = donnees("partie/Alice-Bob_7.sch").string();
const std::string promotion = donnees("cli/promotion.sch").string();
const std::string pat_mat = donnees("cli/pat_mat.sch").string();
const std::string abime = donnees("cli/abime.sch").string();
const std::string absent = donnees("cli/absent.sch").string();

// --- Words, help and usage, common to every command -------------------------------------------

struct CasMots {
  const char* nom;
  std::vector<std::string> mots;
  int statut;
  bool sur_sortie;  // where the text is expected: standard output or standard error
  const char* extrait;
};

class MotsDeCommande : public DossierTemporaire, public ::testing::WithParamInterface<CasMots> {};

TEST_P(MotsDeCommande, StatutEtTexte) {
  const Execution execution = lancer(GetParam().mots);
  EXPECT_EQ(execution.statut, GetParam().statut) << execution.erreurs;
  const std::string& texte = GetParam().sur_sortie ? execution.sortie : execution.erreurs;
  EXPECT_NE(texte.find(GetParam().extrait), std::string::npos) << texte;
  if (GetParam().statut != 0) {
    EXPECT_EQ(execution.sortie, "");
  }
  EXPECT_TRUE(fichiers_ecrits().empty());
}

INSTANTIATE_TEST_SUITE_P(
    AideEtUsage, MotsDeCommande,
    ::testing::Values(
        CasMots{"sans_commande", {}, 2, false, "Usage : pionvert-cli COMMANDE"},
        CasMots{"aide_generale", {"--help"}, 0, true, "perft FICHIER N"},
        CasMots{"commande_inconnue", {"jouez"}, 2, false, "commande inconnue « jouez »"},
        CasMots{"aide_afficher", {"afficher", "--help"}, 0, true, "R roi, D dame, T tour"},
        CasMots{"aide_fen", {"fen", "--help"}, 0, true, "Usage : pionvert-cli fen FICHIER"},
        CasMots{"aide_coups", {"coups", "--help"}, 0, true, "--uci"},
        CasMots{"aide_jouer", {"jouer", "-h"}, 0, true, "Usage : pionvert-cli jouer FICHIER COUP"},
        CasMots{"aide_nouvelle", {"nouvelle", "--help"}, 0, true, "--blancs NOM --noirs NOM"},
        CasMots{"aide_perft", {"perft", "--help"}, 0, true, "Usage : pionvert-cli perft FICHIER N"},
        CasMots{
            "aide_parties", {"parties", "--help"}, 0, true, "Usage : pionvert-cli parties [--temps] [--dossier DIR]"},
        CasMots{"parties_dans_l_aide_generale",
                {"--help"},
                0,
                true,
                "parties [--temps] [--dossier DIR] [--pgn [--carnet]] [DOSSIER…]"},
        CasMots{"parties_option_inconnue", {"parties", "--recursif"}, 2, false, "option inconnue : --recursif"},
        CasMots{"afficher_sans_fichier", {"afficher"}, 2, false, "argument manquant"},
        CasMots{"fen_mot_en_trop", {"fen", partie_depart, "encore"}, 2, false, "argument en trop"},
        CasMots{"coups_option_inconnue", {"coups", partie_depart, "--san"}, 2, false, "option inconnue : --san"},
        CasMots{"jouer_sans_coup", {"jouer", partie_depart}, 2, false, "Usage : pionvert-cli jouer"},
        CasMots{"jouer_dossier_sans_valeur",
                {"jouer", partie_depart, "e2e4", "--dossier"},
                2,
                false,
                "l'option --dossier attend une valeur"},
        CasMots{"nouvelle_sans_noirs", {"nouvelle", partie_depart, "--blancs", "Alice"}, 2, false, "--noirs manque"},
        CasMots{"perft_profondeur_illisible", {"perft", partie_depart, "trois"}, 2, false, "profondeur"},
        CasMots{"perft_profondeur_negative", {"perft", partie_depart, "-1"}, 2, false, "profondeur"},
        CasMots{"perft_sans_profondeur", {"perft", partie_depart}, 2, false, "argument manquant"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Every command that reads a game file refuses a missing or damaged one, writing nothing.
INSTANTIATE_TEST_SUITE_P(
    FichierRefuse, MotsDeCommande,
    ::testing::Values(
        CasMots{"afficher_absent", {"afficher", absent}, 1, false, "pionvert-cli : "},
        CasMots{"fen_abime", {"fen", abime}, 1, false, "pionvert-cli : "},
        CasMots{"coups_abime", {"coups", abime}, 1, false, "pionvert-cli : "},
        CasMots{"jouer_absent", {"jouer", absent, "e2e4"}, 1, false, "pionvert-cli : "},
        CasMots{"jouer_abime", {"jouer", abime, "e2e4"}, 1, false, "pionvert-cli : "},
        CasMots{
            "nouvelle_modele_abime", {"nouvelle", abime, "--blancs", "A", "--noirs", "B"}, 1, false, "pionvert-cli : "},
        CasMots{"perft_absent", {"perft", absent, "1"}, 1, false, "pionvert-cli : "}),
    [](const auto& info) { return std::string(info.param.nom); });

// Only regular files are read: anything else is refused at once, never waited on.
struct CasNature {
  const char* nom;
  const char* message;
};

class PasUnFichier : public DossierTemporaire, public ::testing::WithParamInterface<CasNature> {};

TEST_P(PasUnFichier, RefuseSansAttendre) {
  const std::string nature = GetParam().nom;
  fs::path chemin = sortie().parent_path() / "partie.sch";
  if (nature == "tube") {
    ASSERT_EQ(::mkfifo(chemin.c_str(), 0644), 0);
  } else if (nature == "socket") {
    const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    ASSERT_LT(chemin.string().size(), sizeof adresse.sun_path);
    std::strcpy(adresse.sun_path, chemin.c_str());
    ASSERT_EQ(::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(prise);
  } else if (nature == "dossier") {
    fs::create_directory(chemin);
  } else {
    chemin = "/dev/null";
  }
  verifier_refus(lancer({"jouer", chemin.string(), "e2e4"}, "", 5), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Natures, PasUnFichier,
                         ::testing::Values(CasNature{"tube", "c'est un tube nommé (FIFO), pas un fichier"},
                                           CasNature{"socket", "c'est une socket, pas un fichier"},
                                           CasNature{"dossier", "c'est un dossier, pas un fichier"},
                                           CasNature{"peripherique", "c'est un périphérique, pas un fichier"}),
                         [](const auto& info) { return std::string(info.param.nom); });

// --- afficher -----------------------------------------------------------------------------------

using Afficher = DossierTemporaire;

TEST_F(Afficher, LesBlancsAuTraitEnBas) {
  const Execution execution = lancer({"afficher", partie_depart});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie,
            "Noirs : Bob\n"
            "8 t c f d r f c t\n"
            "7 p p p p p p p p\n"
            "6 . . . . . . . .\n"
            "5 . . . . . . . .\n"
            "4 . . . . . . . .\n"
            "3 . . . . . . . .\n"
            "2 P P P P P P P P\n"
            "1 T C F D R F C T\n"
            "  a b c d e f g h\n"
            "Blancs : Alice (au trait)\n");
}

TEST_F(Afficher, LesNoirsEnEchecVoientLeurCote) {
  ASSERT_EQ(lancer({"jouer", pat_mat, "Db4-d4"}).statut, 0);
  const Execution execution = lancer({"afficher", (sortie() / "Alice-Bob_1.sch").string()});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie,
            "Blancs : Alice\n"
            "1 . . . . . . . r\n"
            "2 . . . . . R . .\n"
            "3 . . . . . . . .\n"
            "4 . . . . D . . .\n"
            "5 . . . . . . . .\n"
            "6 . . . . . . . .\n"
            "7 . . . . . . . .\n"
            "8 . . . . . . . .\n"
            "  h g f e d c b a\n"
            "Noirs : Bob (au trait)\n"
            "Echec au roi!\n"
            "Dernier coup : 1.Db4-d4+\n"
            "Le fichier ne correspond pas à ses coups : ligne 15, le coup « Db4-d4+ » part d'une case où le camp "
            "au trait n'a pas de pièce.\n"
            "Coups joués :\n"
            " Db4-d4+\n");
}

TEST_F(Afficher, PartieMatee) {
  const Execution execution = lancer({"afficher", mat});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  const std::vector<std::string> texte = lignes(execution.sortie);
  ASSERT_EQ(texte.size(), 18u);
  EXPECT_EQ(texte[10], "Noirs : Bob (au trait)");
  EXPECT_EQ(texte[11], "Echec et mat!");
  EXPECT_EQ(texte[12], "Dernier coup : 4.Dh5xf7#");
  EXPECT_EQ(texte[13], "Coups joués :");
  EXPECT_EQ(texte[14], "  e2-e4  /  e7-e5 ");
  EXPECT_EQ(texte[17], " Dh5xf7#");
}

// The opponent's move texts cannot send control sequences to the terminal; names holding one are
// refused by the reader (they would go into the answer's file name).
TEST_F(Afficher, CaracteresDeControleMontresCommeDesPointsDInterrogation) {
  std::string texte = contenu(apres_e4);
  std::string nom_hostile = texte;
  nom_hostile.replace(nom_hostile.find("Alice"), 5, "Ali\x1b]0;titre\x07");
  std::ofstream(sortie() / "nom_hostile.sch", std::ios::binary) << nom_hostile;
  const Execution refus = lancer({"afficher", (sortie() / "nom_hostile.sch").string()});
  EXPECT_EQ(refus.statut, 1);
  EXPECT_NE(
      refus.erreurs.find("nom_hostile.sch, ligne 1 : le nom des Blancs contient un caractère de contrôle (U+001B)."),
      std::string::npos)
      << refus.erreurs;
  texte.replace(texte.find(" e2-e4 "), 7, " e2-e4\x7F");
  const fs::path fichier = sortie() / "hostile.sch";
  std::ofstream(fichier, std::ios::binary) << texte;
  const Execution execution = lancer({"afficher", fichier.string()});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  const std::vector<std::string> sorties = lignes(execution.sortie);
  ASSERT_EQ(sorties.size(), 15u) << execution.sortie;
  EXPECT_EQ(sorties[0], "Blancs : Alice");
  EXPECT_EQ(sorties[10], "Noirs : Bob (au trait)");
  EXPECT_EQ(sorties[11], "Dernier coup : 1.e2-e4?");
  EXPECT_EQ(sorties[12].rfind("Le fichier ne correspond pas à ses coups : ligne 15, le coup «  e2-e4? »", 0), 0u)
      << sorties[12];
  EXPECT_EQ(sorties[14], "  e2-e4?");
}

// --- fen ----------------------------------------------------------------------------------------

struct CasFen {
  const char* nom;
  std::string fichier;
  const char* fen;
};

class Fen : public DossierTemporaire, public ::testing::WithParamInterface<CasFen> {};

TEST_P(Fen, PositionEnNotationStandard) {
  const Execution execution = lancer({"fen", GetParam().fichier});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.sortie, std::string(GetParam().fen) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Positions, Fen,
                         ::testing::Values(CasFen{"depart", partie_depart,
                                                  "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
                                           CasFen{"noirs_au_trait_en_passant", apres_e4,
                                                  "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
                                           CasFen{"mat_du_berger", mat,
                                                  "r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4"},
                                           CasFen{"sans_roque", promotion, "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1"},
                                           CasFen{"dame_et_roi", pat_mat, "8/8/8/8/1Q6/8/2K5/k7 w - - 0 1"}),
                         [](const auto& info) { return std::string(info.param.nom); });

// --- coups --------------------------------------------------------------------------------------

struct CasCoups {
  const char* nom;
  std::string fichier;
  bool uci;
  std::vector<std::string> coups;
};

class Coups : public DossierTemporaire, public ::testing::WithParamInterface<CasCoups> {};

TEST_P(Coups, UnCoupLegalParLigne) {
  std::vector<std::string> mots{"coups", GetParam().fichier};
  if (GetParam().uci) mots.push_back("--uci");
  const Execution execution = lancer(mots);
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(triees(lignes(execution.sortie)), triees(GetParam().coups));
}

INSTANTIATE_TEST_SUITE_P(Positions, Coups,
                         ::testing::Values(CasCoups{"promotions",
                                                    promotion,
                                                    false,
                                                    {"De7-e8", "Te7-e8", "Fe7-e8", "Ce7-e8", "De7xd8", "Te7xd8",
                                                     "Fe7xd8", "Ce7xd8", "Re1-e2", "Re1-f1", "Re1-f2"}},
                                           CasCoups{"promotions_uci",
                                                    promotion,
                                                    true,
                                                    {"e7e8q", "e7e8r", "e7e8b", "e7e8n", "e7d8q", "e7d8r", "e7d8b",
                                                     "e7d8n", "e1e2", "e1f1", "e1f2"}},
                                           CasCoups{"noirs_au_trait", apres_e4, true, {"a7a6", "a7a5", "b7b6", "b7b5",
                                                                                       "c7c6", "c7c5", "d7d6", "d7d5",
                                                                                       "e7e6", "e7e5", "f7f6", "f7f5",
                                                                                       "g7g6", "g7g5", "h7h6", "h7h5",
                                                                                       "b8a6", "b8c6", "g8f6", "g8h6"}},
                                           CasCoups{"partie_finie", mat, false, {}}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Coups, PromotionEnQuatreLignesDansLOrdre) {
  const std::vector<std::string> texte = lignes(lancer({"coups", promotion}).sortie);
  const auto dame = std::find(texte.begin(), texte.end(), "De7-e8");
  ASSERT_LE(dame + 4, texte.end());
  EXPECT_EQ(std::vector<std::string>(dame, dame + 4),
            (std::vector<std::string>{"De7-e8", "Te7-e8", "Fe7-e8", "Ce7-e8"}));
}

// --- jouer --------------------------------------------------------------------------------------

struct CasJouer {
  const char* nom;
  std::string fichier;
  const char* coup;
  int statut;
  const char* texte;  // the verdict line when played, part of the message when refused
};

class Jouer : public DossierTemporaire, public ::testing::WithParamInterface<CasJouer> {};

TEST_P(Jouer, EcritLeFichierSuivantOuRienDuTout) {
  const Execution execution = lancer({"jouer", GetParam().fichier, GetParam().coup});
  ASSERT_EQ(execution.statut, GetParam().statut) << execution.erreurs;
  if (GetParam().statut != 0) {
    verifier_refus(execution, GetParam().texte);
    return;
  }
  const fs::path ecrit = sortie() / "Alice-Bob_1.sch";
  std::string attendu = ecrit.string() + "\n";
  if (*GetParam().texte != '\0') attendu += std::string(GetParam().texte) + "\n";
  EXPECT_EQ(execution.sortie, attendu);
  // The other fixtures are positions set by hand, not what their moves give: warned of.
  if (GetParam().fichier == partie_depart) {
    EXPECT_EQ(execution.erreurs, "");
  }
  EXPECT_EQ(fichiers_ecrits(), std::vector<fs::path>{ecrit});
}

INSTANTIATE_TEST_SUITE_P(
    Coups, Jouer,
    ::testing::Values(CasJouer{"pion", partie_depart, "e2-e4", 0, ""},
                      CasJouer{"pion_avec_blanc_de_tete", partie_depart, " e2-e4", 0, ""},
                      CasJouer{"pion_uci", partie_depart, "e2e4", 0, ""},
                      CasJouer{"promotion_dame_qui_fait_echec", promotion, "De7-e8", 0, "Echec au Roi"},
                      CasJouer{"promotion_cavalier_uci", promotion, "e7e8n", 0, ""},
                      CasJouer{"promotion_en_prenant_uci", promotion, "e7d8q", 0, "Echec au Roi"},
                      CasJouer{"echec", pat_mat, "Db4-d4", 0, "Echec au Roi"},
                      CasJouer{"mat", pat_mat, "Db4-b2", 0, "Echec et Mat!"},
                      CasJouer{"pat", pat_mat, "Db4-b3", 0, "Pat!"}, CasJouer{"coup_du_roi", pat_mat, "c2d2", 0, ""},
                      CasJouer{"coup_illegal", partie_depart, "e2-e5", 1, "n'est pas légal"},
                      CasJouer{"coup_illisible", partie_depart, "bonjour", 1, "illisible"},
                      CasJouer{"promotion_sans_piece", promotion, "e7-e8", 1, "est une promotion"},
                      CasJouer{"partie_matee", mat, "e8e7", 1, "la partie est finie (Echec et mat!)"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Warned as the window warns, then played on the position the file gives, as the window's «Jouer le
// fichier tel quel» does.
TEST_F(Jouer, UnFichierNonConformeEstSignaleEtJoue) {
  const Execution execution = lancer({"jouer", donnees("fenetre/dame_en_trop.sch").string(), "e4-e5"});
  ASSERT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(execution.erreurs,
            "pionvert-cli : Le fichier ne correspond pas à ses coups : en a6 : une case vide d'après les coups, une "
            "dame blanche dans le fichier.\n");
  EXPECT_EQ(execution.sortie, (sortie() / "Blancs-Noirs_17.sch").string() + "\n");
  // The queen went on into the file written.
  const Execution verification = lancer({"verifier", (sortie() / "Blancs-Noirs_17.sch").string()});
  EXPECT_NE(verification.sortie.find("une dame blanche dans le fichier"), std::string::npos) << verification.sortie;
}

TEST_F(Jouer, LeFichierSuivantEstCeluiDeLaFenetre) {
  ASSERT_EQ(lancer({"jouer", partie_depart, "e2-e4"}).statut, 0);
  EXPECT_EQ(contenu(sortie() / "Alice-Bob_1.sch"), contenu(apres_e4));
}

TEST_F(Jouer, UnePartiePateeEstFinie) {
  ASSERT_EQ(lancer({"jouer", pat_mat, "Db4-b3"}).statut, 0);
  const std::string pat = (sortie() / "Alice-Bob_1.sch").string();
  const Execution coups = lancer({"coups", pat});
  EXPECT_EQ(coups.statut, 0);
  EXPECT_EQ(coups.sortie, "");
  const Execution refus = lancer({"jouer", pat, "a1a2"});
  EXPECT_EQ(refus.statut, 1);
  EXPECT_NE(refus.erreurs.find("la partie est finie (Pat!)"), std::string::npos) << refus.erreurs;
  EXPECT_FALSE(fs::exists(sortie() / "Alice-Bob_2.sch"));
}

TEST_F(Jouer, LeFichierNePeutTenirUnDemiCoupDePlus) {
  std::string texte = contenu(pat_mat);
  texte.replace(texte.find("\r\n000\r\n"), 7, "\r\n999\r\n");
  for (int k = 0; k < 999; ++k) texte += "Rc2-d2 \r\n";
  const fs::path plein = sortie().parent_path() / "Alice-Bob_999.sch";
  std::ofstream(plein, std::ios::binary) << texte;
  const Execution execution = lancer({"jouer", plein.string(), "Rc2-d2"});
  verifier_refus(execution, "999 demi-coups");
}

// Links and FIFOs planted at the names the save uses (an unpacked archive, a shared folder):
// the save never writes through them nor waits on them, and the target ends as the new file.
enum class Piege { lien, lien_dur, lien_casse, tube };

class PiegesDuDossier : public DossierTemporaire,
                        public ::testing::WithParamInterface<std::tuple<Piege, const char*>> {};

TEST_P(PiegesDuDossier, RienHorsDuDossierNEstTouche) {
  const auto [piege, nom] = GetParam();
  const fs::path dehors = sortie().parent_path() / "dehors";
  fs::create_directory(dehors);
  std::ofstream(dehors / "precieux") << "à garder";
  const fs::path plante = sortie() / nom;
  switch (piege) {
    case Piege::lien: fs::create_symlink(dehors / "precieux", plante); break;
    case Piege::lien_dur: fs::create_hard_link(dehors / "precieux", plante); break;
    case Piege::lien_casse: fs::create_symlink(dehors / "absent", plante); break;
    case Piege::tube: ASSERT_EQ(::mkfifo(plante.c_str(), 0644), 0); break;
  }
  const Execution execution = lancer({"jouer", partie_depart, "e2e4"}, "", 5);
  ASSERT_EQ(execution.statut, 0) << execution.erreurs;
  EXPECT_EQ(contenu(sortie() / "Alice-Bob_1.sch"), contenu(apres_e4));
  EXPECT_EQ(contenu(dehors / "precieux"), "à garder");
  EXPECT_EQ(std::distance(fs::directory_iterator(dehors), {}), 1);
}

std::string nom_du_piege(const ::testing::TestParamInfo<std::tuple<Piege, const char*>>& info) {
  const char* pieges[] = {"lien", "lien_dur", "lien_casse", "tube"};
  const std::string nom = std::get<1>(info.param);
  const char* ou = nom[0] != '.' ? "la_cible" : nom.size() < 25 ? "l_ancien_temporaire" : "un_temporaire";
  return std::string(pieges[static_cast<int>(std::get<0>(info.param))]) + "_a_" + ou;
}

INSTANTIATE_TEST_SUITE_P(
    Sauvegarde, PiegesDuDossier,
    ::testing::Combine(::testing::Values(Piege::lien, Piege::lien_dur, Piege::lien_casse, Piege::tube),
                       ::testing::Values("Alice-Bob_1.sch", ".Alice-Bob_1.sch.tmp", ".Alice-Bob_1.sch.AAAAAAAA.tmp")),
    nom_du_piege);

// --dossier beats PIONVERT_DOSSIER, which beats the home folder; a missing folder is created.
TEST_F(Jouer, ChoixDuDossier) {
  const fs::path racine = sortie().parent_path();
  const std::string variable = "PIONVERT_DOSSIER=" + entre_apostrophes((racine / "variable").string());
  const std::string maison = "env -u PIONVERT_DOSSIER HOME=" + entre_apostrophes((racine / "maison").string());

  EXPECT_EQ(lancer({"jouer", partie_depart, "e2e4", "--dossier", (racine / "option").string()}, variable).sortie,
            (racine / "option" / "Alice-Bob_1.sch").string() + "\n");
  EXPECT_EQ(lancer({"jouer", partie_depart, "e2e4"}, variable).sortie,
            (racine / "variable" / "Alice-Bob_1.sch").string() + "\n");
  EXPECT_EQ(lancer({"jouer", partie_depart, "e2e4"}, maison).sortie,
            (racine / "maison" / "Pionvert" / "Alice-Bob_1.sch").string() + "\n");
  for (const fs::path& chemin : {racine / "option", racine / "variable", racine / "maison" / "Pionvert"})
    EXPECT_EQ(contenu(chemin / "Alice-Bob_1.sch"), contenu(apres_e4)) << chemin;
}

TEST_F(Jouer, DossierImpossibleRefuse) {
  const fs::path fichier = sortie() / "pas_un_dossier";
  std::ofstream(fichier) << "occupé";
  const Execution execution = lancer({"jouer", partie_depart, "e2e4", "--dossier", fichier.string()});
  EXPECT_EQ(execution.statut, 1);
  EXPECT_EQ(execution.sortie, "");
  EXPECT_NE(execution.erreurs.find("pionvert-cli : "), std::string::npos);
  EXPECT_EQ(contenu(fichier), "occupé");
}

// Without PIONVERT_DOSSIER nor HOME there is no game folder: refused, nothing written where the
// tool happens to run.
TEST_F(Jouer, SansDossierDeParties) {
  const Execution execution = lancer({"jouer", partie_depart, "e2e4"}, "env -u PIONVERT_DOSSIER -u HOME");
  verifier_refus(execution, "aucun dossier pour les parties (ni PIONVERT_DOSSIER ni HOME n'est défini)");
  EXPECT_FALSE(fs::exists(sortie().parent_path() / "Pionvert"));
}

// Output that cannot be written is a failure, even when the file was.
TEST_F(Jouer, SortieStandardPleine) {
  for (const std::vector<std::string>& mots : {std::vector<std::string>{"fen", partie_depart},
                                               {"jouer", partie_depart, "e2e4", "--dossier", sortie().string()}}) {
    std::string commande = entre_apostrophes(PIONVERT_CLI);
    for (const std::string& mot : mots) commande += ' ' + entre_apostrophes(mot);
    const int brut = std::system((commande + " >/dev/full 2>/dev/null").c_str());
    EXPECT_TRUE(WIFEXITED(brut) && WEXITSTATUS(brut) == 1) << mots[0];
  }
}

// --- nouvelle -----------------------------------------------------------------------------------

std::string repeter(const std::string& texte, int fois) {
  std::string resultat;
  for (int i = 0; i < fois; ++i) resultat += texte;
  return resultat;
}

struct CasNouvelle {
  const char* nom;
  std::string blancs;
  std::string noirs;
  int statut;
  std::string texte;  // the file written when accepted, part of the message when refused
};

class Nouvelle : public DossierTemporaire, public ::testing::WithParamInterface<CasNouvelle> {};

TEST_P(Nouvelle, NomsVerifiesCommeDansLaFenetre) {
  const Execution execution =
      lancer({"nouvelle", modele().string(), "--blancs", GetParam().blancs, "--noirs", GetParam().noirs});
  ASSERT_EQ(execution.statut, GetParam().statut) << execution.erreurs;
  if (GetParam().statut != 0) {
    verifier_refus(execution, GetParam().texte);
    return;
  }
  EXPECT_EQ(execution.sortie, (sortie() / GetParam().texte).string() + "\n");
  EXPECT_EQ(fichiers_ecrits(), std::vector<fs::path>{sortie() / GetParam().texte});
}

INSTANTIATE_TEST_SUITE_P(
    Noms, Nouvelle,
    ::testing::Values(
        CasNouvelle{"deux_joueurs", "Alice", "Bob", 0, "Alice-Bob_0.sch"},
        CasNouvelle{"majuscule_avant_start", "Startrek", "Bob", 0, "Startrek-Bob_0.sch"},
        CasNouvelle{"accents", "Hélène", "Noël", 0, "Hélène-Noël_0.sch"},
        CasNouvelle{"nom_vide", "", "Bob", 1, "Il faut saisir un nom pour chaque joueur!"},
        CasNouvelle{"meme_nom", "Alice", "Alice", 1, "Ce sera mieux avec 2 joueurs!"},
        CasNouvelle{"commence_par_start", "startrek", "Bob", 1, "ne doivent pas commencer par start"},
        CasNouvelle{"barre_oblique", "a/b", "Bob", 1, "Le nom des Blancs contient un caractère refusé"},
        CasNouvelle{"remonte_le_dossier", "Alice", "..\\x", 1, "Le nom des Noirs contient"},
        CasNouvelle{"guillemet", "Al\"ice", "Bob", 1, "contient un caractère refusé"},
        CasNouvelle{"caractere_de_controle", "Al\tice", "Bob", 1, "contient un caractère refusé"},
        CasNouvelle{"controle_c1", "Al\xC2\x85ice", "Bob", 1, "contient un caractère refusé"},
        CasNouvelle{"suppression", "Al\x7Fice", "Bob", 1, "contient un caractère refusé"},
        CasNouvelle{"marque_d_ordre_des_octets",
                    "\xEF\xBB\xBF"
                    "Alice",
                    "Bob", 1, "contient un caractère refusé"},
        CasNouvelle{"inversion_droite_a_gauche", "Alice\xE2\x80\xAEhcs.exe", "Bob", 1, "contient un caractère refusé"},
        CasNouvelle{"isolat", "Alice\xE2\x81\xA6", "Bob", 1, "contient un caractère refusé"},
        CasNouvelle{"liste_des_refus", "Al:ice", "Bob", 1,
                    "Un nom ne peut contenir ni / \\ : * ? \" < > |, ni caractère de contrôle "
                    "(tabulation, retour à la ligne…), ni marque d'ordre des octets (U+FEFF), ni "
                    "caractère de direction du texte (U+202A à U+202E, U+2066 à U+2069)."},
        CasNouvelle{"utf8_invalide", "H\xE9l\xE8ne", "Bob", 1, "Le nom des Blancs n'est pas du texte UTF-8 valide."},
        CasNouvelle{"blanc_au_debut", " Alice", "Bob", 1, "Le nom des Blancs commence ou finit par un blanc."},
        CasNouvelle{"blanc_a_la_fin", "Alice", "Bob ", 1, "Le nom des Noirs commence ou finit"},
        CasNouvelle{"espace_insecable_a_la_fin", "Alice\xC2\xA0", "Bob", 1, "commence ou finit"},
        CasNouvelle{"cent_caracteres", std::string(100, 'A'), "Bob", 0, std::string(100, 'A') + "-Bob_0.sch"},
        CasNouvelle{"cent_un_caracteres", std::string(101, 'A'), "Bob", 1,
                    "Le nom des Blancs a 101 caractères ; un nom en a au plus 100."},
        CasNouvelle{"nom_de_100_ko", std::string(100000, 'A'), "Bob", 1, "Le nom des Blancs a 100000 caractères"},
        CasNouvelle{"deux_noms_trop_longs_pour_un_fichier", repeter("é", 100), repeter("è", 100), 1,
                    "Les deux noms ensemble sont trop longs pour nommer les fichiers de la partie"},
        // The 999th half-move's file, 255 bytes, the most a file name may have; one byte more is refused.
        CasNouvelle{"noms_du_plus_long_fichier", repeter("é", 100), std::string(46, 'B'), 0,
                    repeter("é", 100) + "-" + std::string(46, 'B') + "_0.sch"},
        CasNouvelle{"un_octet_de_trop_au_999e_demi_coup", repeter("é", 100), std::string(47, 'B'), 1,
                    "Les deux noms ensemble sont trop longs pour nommer les fichiers de la partie"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Nouvelle, LeFichierQuEnvoieLesNoirs) {
  ASSERT_EQ(lancer({"nouvelle", modele().string(), "--blancs", "Alice", "--noirs", "Bob"}).statut, 0);
  EXPECT_EQ(contenu(sortie() / "Alice-Bob_0.sch"), contenu(partie_depart));
}

TEST_F(Nouvelle, UnePartieCommenceeNEstPasUnModele) {
  const Execution execution = lancer({"nouvelle", apres_e4, "--blancs", "Alice", "--noirs", "Bob"});
  verifier_refus(execution, "position de départ");
}

// --- jouer and nouvelle over a file of the same name -------------------------------------------

enum class Existant { autre_partie, autre_coup, identique };

struct CasRemplacement {
  const char* nom;
  const char* commande;
  Existant existant;
  bool remplacer;
  const char* refus;  // part of the message when refused, nullptr when written
};

class Remplacer : public DossierTemporaire, public ::testing::WithParamInterface<CasRemplacement> {};

// Whatever the answer, the file there ends up either as it was or as the save writes it.
TEST_P(Remplacer, RefuseSansLOptionCeQuiSeraitPerdu) {
  const bool jouer = std::string(GetParam().commande) == "jouer";
  const fs::path cible = sortie() / (jouer ? "Alice-Bob_1.sch" : "Alice-Bob_0.sch");
  const std::string ecrit = contenu(jouer ? apres_e4 : partie_depart);
  std::vector<std::string> mots =
      jouer ? std::vector<std::string>{"jouer", partie_depart, "e2-e4"}
            : std::vector<std::string>{"nouvelle", modele().string(), "--blancs", "Alice", "--noirs", "Bob"};
  switch (GetParam().existant) {
    case Existant::autre_partie: std::ofstream(cible, std::ios::binary) << contenu(pat_mat); break;
    case Existant::autre_coup: ASSERT_EQ(lancer({"jouer", partie_depart, "d2-d4"}).statut, 0); break;
    case Existant::identique: std::ofstream(cible, std::ios::binary) << ecrit; break;
  }
  const std::string avant = contenu(cible);
  // An hour old, so that a rewrite shows even when the bytes stay the same.
  const auto ancien = fs::last_write_time(cible) - std::chrono::hours(1);
  fs::last_write_time(cible, ancien);
  if (GetParam().remplacer) mots.push_back("--remplacer");
  const Execution execution = lancer(mots);
  if (GetParam().refus) {
    EXPECT_EQ(execution.statut, 1);
    EXPECT_EQ(execution.sortie, "");
    EXPECT_NE(execution.erreurs.find(GetParam().refus), std::string::npos) << execution.erreurs;
    EXPECT_EQ(contenu(cible), avant);
    EXPECT_EQ(fs::last_write_time(cible), ancien);
  } else {
    EXPECT_EQ(execution.statut, 0) << execution.erreurs;
    EXPECT_EQ(execution.sortie, cible.string() + "\n");
    EXPECT_EQ(contenu(cible), ecrit);
    EXPECT_GT(fs::last_write_time(cible), ancien);
  }
  EXPECT_EQ(fichiers_ecrits(), std::vector<fs::path>{cible});
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, Remplacer,
    ::testing::Values(
        CasRemplacement{"jouer_sur_une_autre_partie", "jouer", Existant::autre_partie, false,
                        "pionvert-cli : Le fichier Alice-Bob_1.sch existe déjà et contient une autre partie. Rien "
                        "n'a été écrit ; ajoutez --remplacer pour le remplacer."},
        CasRemplacement{"jouer_sur_une_autre_partie_remplacer", "jouer", Existant::autre_partie, true, nullptr},
        CasRemplacement{"jouer_sur_un_autre_coup", "jouer", Existant::autre_coup, false,
                        "Le fichier Alice-Bob_1.sch contient un autre coup de cette partie (d2-d4)."},
        CasRemplacement{"jouer_sur_un_autre_coup_remplacer", "jouer", Existant::autre_coup, true, nullptr},
        CasRemplacement{"jouer_memes_octets_reecrits", "jouer", Existant::identique, false, nullptr},
        CasRemplacement{"nouvelle_sur_une_autre_partie", "nouvelle", Existant::autre_partie, false,
                        "Le fichier Alice-Bob_0.sch existe déjà et contient une autre partie."},
        CasRemplacement{"nouvelle_sur_une_autre_partie_remplacer", "nouvelle", Existant::autre_partie, true, nullptr},
        CasRemplacement{"nouvelle_memes_octets_reecrits", "nouvelle", Existant::identique, false, nullptr}),
    [](const auto& info) { return std::string(info.param.nom); });

// --- perft --------------------------------------------------------------------------------------

struct CasPerft {
  const char* nom;
  std::string fichier;
  const char* profondeur;
  const char* feuilles;
};

class Perft : public DossierTemporaire, public ::testing::WithParamInterface<CasPerft> {};

TEST_P(Perft, NombreSeulSurLaDerniereLigne) {
  const Execution execution = lancer({"perft", GetParam().fichier, GetParam().profondeur});
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
  const std::vector<std::string> texte = lignes(execution.sortie);
  ASSERT_FALSE(texte.empty());
  EXPECT_EQ(texte.back(), GetParam().feuilles);
}

INSTANTIATE_TEST_SUITE_P(Positions, Perft,
                         ::testing::Values(CasPerft{"profondeur_zero", partie_depart, "0", "1"},
                                           CasPerft{"depart_1", partie_depart, "1", "20"},
                                           CasPerft{"depart_3", partie_depart, "3", "8902"},
                                           CasPerft{"noirs_au_trait_2", apres_e4, "2", "600"},
                                           CasPerft{"promotion_comptee_quatre_fois", promotion, "1", "11"},
                                           CasPerft{"partie_finie", mat, "1", "0"}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pionvert::test
