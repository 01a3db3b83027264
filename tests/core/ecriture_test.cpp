// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/ecriture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "disque_limite.h"
#include "dossier_temporaire.h"
#include "exemples.h"
#include "gamefile/champs.h"
#include "gamefile/lecture.h"
#include "gamefile/noms.h"
#include "record/citation.h"

namespace pionvert {
namespace {

using namespace exemples;

class Ecriture : public AvecDossier {};

void ecrire(const std::filesystem::path& chemin, const std::string& octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
}

TEST_F(Ecriture, ExempleApresE4OctetPourOctet) {
  Partie partie = apres_e2_e4_en_attente();
  const auto plateau_joue = partie.plateau;
  const ResultatEnvoi resultat = envoyer(partie, racine());
  ASSERT_TRUE(resultat.ok) << resultat.message;
  EXPECT_EQ(resultat.chemin, racine() / "Alice-Bruno_1.sch");
  EXPECT_EQ(octets(resultat.chemin), octets(donnees("exemple_e4.sch")));

  EXPECT_EQ(partie.trait, NOIR);
  EXPECT_EQ(partie.nbcoups, 1);
  EXPECT_EQ(partie.plateau, plateau_joue);  // only the file is turned
  EXPECT_EQ(partie.nomfic, resultat.chemin.string());
  EXPECT_EQ(partie.lignes[3], "0100000000002628");

  Partie relue;
  ASSERT_EQ(lecture_fic_entree(resultat.chemin, relue), std::nullopt);
  Partie attendue = apres_e2_e4_chargee();
  attendue.lignes = partie.lignes;
  attendue.nomfic = partie.nomfic;
  EXPECT_EQ(relue, attendue);
}

TEST_F(Ecriture, EnvoiImmediatDuModele) {
  Partie partie;
  ASSERT_EQ(lecture_fic_entree(modele(), partie), std::nullopt);
  partie.noms[BLANC] = "Alice";
  partie.noms[NOIR] = "Bruno";
  const ResultatEnvoi resultat = enregistrer(partie, racine());
  ASSERT_TRUE(resultat.ok) << resultat.message;
  EXPECT_EQ(resultat.chemin.filename(), "Alice-Bruno_0.sch");
  const std::string modele_octets = octets(modele());
  EXPECT_EQ(octets(resultat.chemin), "Alice\r\nBruno\r\n" + modele_octets.substr(modele_octets.find("-1000")));
  EXPECT_EQ(partie.trait, BLANC);
  EXPECT_EQ(partie.nbcoups, 0);
}

TEST(LignesFichier, StatutEtPrises) {
  Partie partie = apres_e2_e4_chargee();
  partie.etat = ETAT_ECHEC;
  partie.petit_roque_perdu[BLANC] = AUCUNE;
  partie.nbprises[BLANC] = 1;
  partie.prises[BLANC][1] = CAVALIER;
  partie.nbprises[NOIR] = 2;
  partie.prises[NOIR][1] = -PION;
  partie.prises[NOIR][2] = -DAME;
  const auto lignes = lignes_fichier(partie);
  ASSERT_EQ(lignes.size(), 16u);
  EXPECT_EQ(lignes[3], "0101990000002628");
  EXPECT_EQ(lignes[4], "001");
  EXPECT_EQ(lignes[5], "0105");
  EXPECT_EQ(lignes[6], "02-6-2");
  EXPECT_EQ(lignes[7], "-3-5-4-1-2-4-5-3");  // written as held: the caller turns the board
  EXPECT_EQ(lignes[15], " e2-e4 ");
}

TEST_F(Ecriture, RemplaceLeFichierDuMemeCompte) {
  ecrire(racine() / "Alice-Bruno_1.sch",
         "ancien contenu, plus long que le nouveau fichier ne le sera jamais" + std::string(2000, '.'));
  Partie partie = apres_e2_e4_en_attente();
  ASSERT_TRUE(envoyer(partie, racine()).ok);
  EXPECT_EQ(octets(racine() / "Alice-Bruno_1.sch"), octets(donnees("exemple_e4.sch")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(racine()), {}), 1);  // no temporary left
}

TEST_F(Ecriture, CreeLeDossierManquant) {
  Partie partie = apres_e2_e4_en_attente();
  const auto dossier = racine() / "Pionvert" / "parties";
  const ResultatEnvoi resultat = envoyer(partie, dossier);
  ASSERT_TRUE(resultat.ok) << resultat.message;
  EXPECT_TRUE(std::filesystem::is_regular_file(dossier / "Alice-Bruno_1.sch"));
}

// Each failure keeps the record and what stood on disk, and says so in French.
TEST_F(Ecriture, EchecSansRienPerdre) {
  const Partie origine = apres_e2_e4_en_attente();
  const auto cible = racine() / "Alice-Bruno_1.sch";

  {  // the target name is taken by a folder
    std::filesystem::create_directory(cible);
    ecrire(cible / "dedans", "garde-moi");
    Partie partie = origine;
    const ResultatEnvoi resultat = envoyer(partie, racine());
    EXPECT_FALSE(resultat.ok);
    EXPECT_NE(resultat.message.find("un dossier porte déjà ce nom"), std::string::npos) << resultat.message;
    EXPECT_EQ(partie, origine);
    EXPECT_EQ(octets(cible / "dedans"), "garde-moi");
    std::filesystem::remove_all(cible);
  }
  {  // an earlier file of that name, and the disk fills up
    ecrire(cible, "partie précédente");
    Partie partie = origine;
    ResultatEnvoi resultat;
    {
      const DisqueLimite disque(100);
      resultat = envoyer(partie, racine());
    }
    EXPECT_FALSE(resultat.ok);
    EXPECT_NE(resultat.message.find("resté tel quel"), std::string::npos) << resultat.message;
    EXPECT_EQ(partie, origine);
    EXPECT_EQ(octets(cible), "partie précédente");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(racine()), {}), 1);  // no temporary left
  }
}

// What the reader would refuse, or what has no folder to go into, is refused with its reason
// before anything is written.
struct CasRefus {
  const char* nom;
  void (*changer)(Partie&);
  std::filesystem::path (*dossier)(const std::filesystem::path& racine);
  std::string message;  // {dossier} and {absent} stand for those paths, as quoted
};

class RefusAvantEcriture : public AvecDossier, public testing::WithParamInterface<CasRefus> {};

std::vector<std::string> contenu_de(const std::filesystem::path& racine) {
  std::vector<std::string> noms;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(racine))
    noms.push_back(entree.path().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

TEST_P(RefusAvantEcriture, RienNEstEcrit) {
  ecrire(racine() / "fichier", "garde-moi");
  std::filesystem::create_directory_symlink(racine() / "absent", racine() / "lien_casse");
  std::filesystem::create_directory_symlink(racine() / "boucle", racine() / "boucle");
  const auto avant = contenu_de(racine());
  Partie partie = apres_e2_e4_en_attente();
  GetParam().changer(partie);
  const Partie origine = partie;
  const std::filesystem::path dossier = GetParam().dossier(racine());
  const ResultatEnvoi resultat = envoyer(partie, dossier);
  EXPECT_FALSE(resultat.ok);
  std::string attendu = GetParam().message;
  for (auto [marque, chemin] : {std::pair{"{dossier}", dossier}, {"{absent}", racine() / "absent"}}) {
    if (const auto ou = attendu.find(marque); ou != std::string::npos)
      attendu.replace(ou, std::string(marque).size(), citer(chemin.string()));
  }
  EXPECT_EQ(resultat.message, attendu);
  EXPECT_EQ(partie, origine);
  EXPECT_EQ(contenu_de(racine()), avant);
  EXPECT_EQ(octets(racine() / "fichier"), "garde-moi");
}

const auto dans_la_racine = [](const std::filesystem::path& racine) { return racine; };
const auto sans_changer = [](Partie&) {};

INSTANTIATE_TEST_SUITE_P(
    Ecriture, RefusAvantEcriture,
    testing::Values(
        CasRefus{"fichier_de_plus_de_1_Mio",
                 [](Partie& partie) { partie.coups[1] = std::string(TAILLE_FICHIER_MAX, 'x'); }, dans_la_racine,
                 "La partie n'a pas été enregistrée dans « Alice-Bruno_1.sch » : le fichier dépasserait 1 Mio, que "
                 "l'adversaire ne pourrait pas ouvrir."},
        CasRefus{"retour_a_la_ligne_dans_un_nom", [](Partie& partie) { partie.noms[BLANC] = "Ali\nce"; },
                 dans_la_racine,
                 "La partie n'a pas été enregistrée dans « Ali_ce-Bruno_1.sch » : le nom des Blancs contient un "
                 "retour à la ligne, qui couperait le fichier."},
        CasRefus{"retour_chariot_dans_un_coup", [](Partie& partie) { partie.coups[1] = " e2-e4\r"; }, dans_la_racine,
                 "La partie n'a pas été enregistrée dans « Alice-Bruno_1.sch » : le demi-coup n° 1 contient un "
                 "retour à la ligne, qui couperait le fichier."},
        CasRefus{"nom_de_fichier_trop_long", [](Partie& partie) { partie.noms[BLANC] = std::string(300, 'A'); },
                 dans_la_racine,
                 "La partie n'a pas été enregistrée dans « " + std::string(60, 'A') +
                     "… » : le nom du fichier, fait des noms des deux joueurs, est trop long."},
        CasRefus{"aucun_dossier", sans_changer, [](const std::filesystem::path&) { return std::filesystem::path(); },
                 "La partie n'a pas été enregistrée : aucun dossier pour les parties (ni PIONVERT_DOSSIER ni HOME "
                 "n'est défini)."},
        CasRefus{"le_dossier_est_un_fichier", sans_changer,
                 [](const std::filesystem::path& racine) { return racine / "fichier"; },
                 "La partie n'a pas été enregistrée : « {dossier} » existe et n'est pas un dossier."},
        CasRefus{"le_dossier_est_un_lien_casse", sans_changer,
                 [](const std::filesystem::path& racine) { return racine / "lien_casse"; },
                 "La partie n'a pas été enregistrée : le dossier « {dossier} » est un lien vers « {absent} », qui "
                 "n'existe pas."},
        CasRefus{"le_dossier_est_une_boucle_de_liens", sans_changer,
                 [](const std::filesystem::path& racine) { return racine / "boucle" / "parties"; },
                 "La partie n'a pas été enregistrée : impossible d'atteindre le dossier « {dossier} » (boucle de "
                 "liens symboliques)."},
        CasRefus{"un_parent_est_un_fichier", sans_changer,
                 [](const std::filesystem::path& racine) { return racine / "fichier" / "parties"; },
                 "La partie n'a pas été enregistrée : impossible de créer le dossier « {dossier} » (un élément du "
                 "chemin n'est pas un dossier)."}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Ecriture, NomsDangereuxRestentDansLeDossier) {
  Partie partie = apres_e2_e4_en_attente();
  partie.noms[BLANC] = "../x";
  partie.noms[NOIR] = "a/b";
  const ResultatEnvoi resultat = envoyer(partie, racine());
  ASSERT_TRUE(resultat.ok) << resultat.message;
  EXPECT_EQ(resultat.chemin.parent_path(), racine());
  EXPECT_TRUE(std::filesystem::is_regular_file(resultat.chemin));
  EXPECT_EQ(partie.lignes[1], "../x");
  EXPECT_EQ(partie.lignes[2], "a/b");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(racine()), {}), 1);
}

// Long names (the opponent chooses them): a file name within the limit is written, one beyond
// it is refused with the reason, and nothing is left behind.
TEST_F(Ecriture, NomsTresLongs) {
  Partie partie = apres_e2_e4_en_attente();
  partie.noms[BLANC] = std::string(120, 'A') + "é";
  partie.noms[NOIR] = std::string(125, 'B');
  const ResultatEnvoi resultat = envoyer(partie, racine());
  ASSERT_TRUE(resultat.ok) << resultat.message;
  EXPECT_EQ(resultat.chemin.filename().string().size(), 254u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(racine()), {}), 1);

  Partie longue = apres_e2_e4_en_attente();
  longue.noms[BLANC] = std::string(300, 'A');
  const Partie origine = longue;
  const ResultatEnvoi refus = envoyer(longue, racine());
  EXPECT_FALSE(refus.ok);
  EXPECT_NE(refus.message.find("trop long"), std::string::npos) << refus.message;
  EXPECT_EQ(longue, origine);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(racine()), {}), 1);
}

TEST_F(Ecriture, AuBoutDe999DemiCoups) {
  Partie partie = apres_e2_e4_en_attente();
  partie.nbcoups = MAX_COUPS;
  const Partie origine = partie;
  const ResultatEnvoi resultat = envoyer(partie, racine());
  EXPECT_FALSE(resultat.ok);
  EXPECT_EQ(partie, origine);
  EXPECT_TRUE(std::filesystem::is_empty(racine()));
}

// Names with accents, from a file of either encoding or of one encoding per line, come back the
// same and are written in Windows-1252, which the opponent's program reads in any case.
class Encodage : public AvecDossier, public testing::WithParamInterface<const char*> {};

TEST_P(Encodage, NomsAccentuesAllerRetour) {
  Partie partie;
  ASSERT_EQ(lecture_fic_entree(donnees(GetParam()), partie), std::nullopt);
  EXPECT_EQ(partie.noms[BLANC], "Hélène");
  EXPECT_EQ(partie.noms[NOIR], "Noël");

  const ResultatEnvoi resultat = enregistrer(partie, racine());
  ASSERT_TRUE(resultat.ok) << resultat.message;
  EXPECT_EQ(resultat.chemin.filename(), "Hélène-Noël_0.sch");
  EXPECT_EQ(octets(resultat.chemin), octets(donnees("noms_windows1252.sch")));
  Partie relue;
  ASSERT_EQ(lecture_fic_entree(resultat.chemin, relue), std::nullopt);
  EXPECT_EQ(relue.noms, partie.noms);
}

INSTANTIATE_TEST_SUITE_P(Ecriture, Encodage,
                         testing::Values("noms_windows1252.sch", "noms_utf8.sch", "noms_melanges.sch"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(5, std::string(info.param).find('.') - 5);
                         });

// Each line is encoded on its own and reads back as written: a name beyond Windows-1252 in UTF-8,
// one whose Windows-1252 bytes would read as other UTF-8 text, and a white name whose
// Windows-1252 bytes would begin as a UTF-16 file or with a UTF-8 byte order mark.
TEST_F(Ecriture, ChaqueLigneSonEncodage) {
  struct Cas {
    const char* blancs;
    const char* noirs;
    std::string debut;  // the file's first bytes
  };
  for (const Cas& cas : {Cas{"Łukasz", "Bruno", "Łukasz\r\nBruno\r\n"},
                         {"Ã©ric", "Noël", "Ã©ric\r\nNo\xEBl\r\n"},
                         {"Noël", "Ã©ric", "No\xEBl\r\nÃ©ric\r\n"},
                         {"ÿþAlice", "Noël", "ÿþAlice\r\nNo\xEBl\r\n"},
                         {"ï»¿Àlice", "Noël", "ï»¿Àlice\r\nNo\xEBl\r\n"}}) {
    Partie partie = apres_e2_e4_en_attente();
    partie.noms[BLANC] = cas.blancs;
    partie.noms[NOIR] = cas.noirs;
    const ResultatEnvoi resultat = envoyer(partie, racine());
    ASSERT_TRUE(resultat.ok) << resultat.message;
    EXPECT_EQ(octets(resultat.chemin).substr(0, cas.debut.size()), cas.debut) << cas.blancs;
    Partie relue;
    ASSERT_EQ(lecture_fic_entree(resultat.chemin, relue), std::nullopt);
    EXPECT_EQ(relue.noms, partie.noms) << cas.blancs;
  }
}

// Whatever the name checks let through comes back from the file exactly as typed.
TEST_F(Ecriture, NomsAcceptesRelusALIdentique) {
  for (const std::string& nom :
       std::initializer_list<std::string>{"Hélène", "Łukasz", "Ã©ric", "Jean Paul", "Noël Œuvre €", "中文", "😀 smile",
                                          "a.b.", "Start", "x\xC2\xA0y", std::string(100, 'z')}) {
    ASSERT_EQ(verifier_noms(nom, "Bruno"), std::nullopt) << nom;
    Partie partie = apres_e2_e4_en_attente();
    partie.noms[BLANC] = nom;
    partie.noms[NOIR] = "Bruno";
    const ResultatEnvoi resultat = envoyer(partie, racine());
    ASSERT_TRUE(resultat.ok) << resultat.message;
    Partie relue;
    ASSERT_EQ(lecture_fic_entree(resultat.chemin, relue), std::nullopt);
    EXPECT_EQ(relue.noms[BLANC], nom);
  }
}

}  // namespace
}  // namespace pionvert
