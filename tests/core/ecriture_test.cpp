#include "game/ecriture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "disque_limite.h"
#include "dossier_temporaire.h"
#include "exemples.h"
#include "game/lecture.h"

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

  {  // the folder is an existing file
    ecrire(racine() / "fichier", "garde-moi");
    Partie partie = origine;
    const ResultatEnvoi resultat = envoyer(partie, racine() / "fichier");
    EXPECT_FALSE(resultat.ok);
    EXPECT_NE(resultat.message.find("n'est pas un dossier"), std::string::npos) << resultat.message;
    EXPECT_EQ(partie, origine);
    EXPECT_EQ(octets(racine() / "fichier"), "garde-moi");
  }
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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(racine()), {}), 2);  // no temporary left
  }
}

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
// and one whose Windows-1252 bytes would read as other UTF-8 text.
TEST_F(Ecriture, ChaqueLigneSonEncodage) {
  struct Cas {
    const char* blancs;
    const char* noirs;
    std::string debut;  // the file's first bytes
  };
  for (const Cas& cas : {Cas{"Łukasz", "Bruno", "Łukasz\r\nBruno\r\n"},
                         {"Ã©ric", "Noël", "Ã©ric\r\nNo\xEBl\r\n"},
                         {"Noël", "Ã©ric", "No\xEBl\r\nÃ©ric\r\n"}}) {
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

}  // namespace
}  // namespace pionvert
