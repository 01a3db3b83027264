// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/ecriture_atomique.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "disque_limite.h"
#include "dossier_temporaire.h"
#include "exemples.h"

namespace pionvert {
namespace {

namespace fs = std::filesystem;
using namespace exemples;

void ecrire(const fs::path& chemin, const std::string& octets) { std::ofstream(chemin, std::ios::binary) << octets; }

std::vector<std::string> noms_dans(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& entree : fs::directory_iterator(dossier)) noms.push_back(entree.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

mode_t bits(const fs::path& chemin) {
  struct stat etat {};
  EXPECT_EQ(::lstat(chemin.c_str(), &etat), 0) << chemin;
  return etat.st_mode & 0777;
}

// The folder of the save and, beside it, files a planted link could lead to.
class EcritureAtomique : public AvecDossier {
 protected:
  void SetUp() override {
    AvecDossier::SetUp();
    fs::create_directories(dossier());
    fs::create_directories(dehors());
    ecrire(dehors() / "precieux", "à garder");
  }
  fs::path dossier() const { return racine() / "parties"; }
  fs::path dehors() const { return racine() / "dehors"; }
  fs::path cible() const { return dossier() / "Alice-Bruno_1.sch"; }
  void verifier_dehors_intact() const {
    EXPECT_EQ(noms_dans(dehors()), std::vector<std::string>{"precieux"});
    EXPECT_EQ(octets(dehors() / "precieux"), "à garder");
  }
};

// Whatever stands at a name the save uses, the save goes through its own new file: nothing a
// link leads to is written, nothing blocks, and the target ends as the new file.
enum class Piege { lien, lien_dur, lien_casse, tube };

struct CasPiege {
  const char* nom;
  Piege piege;
  const char* ou;  // the planted name in the folder
};

class Pieges : public EcritureAtomique, public testing::WithParamInterface<CasPiege> {};

TEST_P(Pieges, LaSauvegardeNeSuitRien) {
  const fs::path plante = dossier() / GetParam().ou;
  switch (GetParam().piege) {
    case Piege::lien: fs::create_symlink(dehors() / "precieux", plante); break;
    case Piege::lien_dur: fs::create_hard_link(dehors() / "precieux", plante); break;
    case Piege::lien_casse: fs::create_symlink(dehors() / "absent", plante); break;
    case Piege::tube: ASSERT_EQ(::mkfifo(plante.c_str(), 0644), 0); break;
  }
  // As old as a temporary left by a killed save.
  if (GetParam().piege == Piege::lien_dur)
    fs::last_write_time(plante, fs::file_time_type::clock::now() - std::chrono::minutes(5));

  ASSERT_EQ(ecrire_atomiquement(cible(), "nouvelle partie\r\n"), std::nullopt);
  EXPECT_EQ(fs::symlink_status(cible()).type(), fs::file_type::regular);
  EXPECT_EQ(octets(cible()), "nouvelle partie\r\n");
  verifier_dehors_intact();
  for (const std::string& nom : noms_dans(dossier()))
    EXPECT_TRUE(nom == "Alice-Bruno_1.sch" || dossier() / nom == plante) << nom;  // no temporary left
}

INSTANTIATE_TEST_SUITE_P(
    EcritureAtomique, Pieges,
    testing::Values(CasPiege{"lien_a_la_cible", Piege::lien, "Alice-Bruno_1.sch"},
                    CasPiege{"lien_dur_a_la_cible", Piege::lien_dur, "Alice-Bruno_1.sch"},
                    CasPiege{"lien_casse_a_la_cible", Piege::lien_casse, "Alice-Bruno_1.sch"},
                    CasPiege{"tube_a_la_cible", Piege::tube, "Alice-Bruno_1.sch"},
                    CasPiege{"lien_a_l_ancien_temporaire", Piege::lien, ".Alice-Bruno_1.sch.tmp"},
                    CasPiege{"lien_dur_a_l_ancien_temporaire", Piege::lien_dur, ".Alice-Bruno_1.sch.tmp"},
                    CasPiege{"lien_casse_a_l_ancien_temporaire", Piege::lien_casse, ".Alice-Bruno_1.sch.tmp"},
                    CasPiege{"tube_a_l_ancien_temporaire", Piege::tube, ".Alice-Bruno_1.sch.tmp"},
                    CasPiege{"lien_a_un_temporaire", Piege::lien, ".Alice-Bruno_1.sch.AAAAAAAA.tmp"},
                    CasPiege{"lien_dur_abandonne_a_un_temporaire", Piege::lien_dur, ".Alice-Bruno_1.sch.AAAAAAAA.tmp"},
                    CasPiege{"lien_casse_a_un_temporaire", Piege::lien_casse, ".Alice-Bruno_1.sch.AAAAAAAA.tmp"},
                    CasPiege{"tube_a_un_temporaire", Piege::tube, ".Alice-Bruno_1.sch.AAAAAAAA.tmp"}),
    [](const auto& info) { return std::string(info.param.nom); });

// A killed save's temporary goes once it is over a minute old; a recent one may be a save under
// way, and another name's belongs to another save.
TEST_F(EcritureAtomique, TemporairesAbandonnesRetires) {
  const auto il_y_a = [](auto duree) { return fs::file_time_type::clock::now() - duree; };
  const fs::path ancien = dossier() / ".Alice-Bruno_1.sch.Xy12Zt90.tmp";
  const fs::path recent = dossier() / ".Alice-Bruno_1.sch.Ab34Cd56.tmp";
  const fs::path autre_nom = dossier() / ".Alice-Bruno_2.sch.Ef78Gh90.tmp";
  const fs::path hors_motif = dossier() / ".Alice-Bruno_1.sch.court.tmp";
  for (const fs::path& chemin : {ancien, recent, autre_nom, hors_motif}) ecrire(chemin, "partiel");
  for (const fs::path& chemin : {ancien, autre_nom, hors_motif})
    fs::last_write_time(chemin, il_y_a(std::chrono::minutes(2)));
  fs::last_write_time(recent, il_y_a(std::chrono::seconds(30)));

  ASSERT_EQ(ecrire_atomiquement(cible(), "partie"), std::nullopt);
  EXPECT_FALSE(fs::exists(ancien));
  for (const fs::path& chemin : {recent, autre_nom, hors_motif}) EXPECT_TRUE(fs::exists(chemin)) << chemin;
}

// Umask narrows the bits of the temporary; a replaced file keeps exactly its own.
class Umask {
 public:
  explicit Umask(mode_t masque) : ancien_(::umask(masque)) {}
  ~Umask() { ::umask(ancien_); }

 private:
  mode_t ancien_;
};

TEST_F(EcritureAtomique, BitsDePermission) {
  const Umask masque(027);
  ASSERT_EQ(ecrire_atomiquement(cible(), "premier"), std::nullopt);
  EXPECT_EQ(bits(cible()), 0640u);  // a new file: 0666 less the umask
  for (mode_t gardes : {0600u, 0664u, 0400u}) {
    fs::permissions(cible(), static_cast<fs::perms>(gardes));
    ASSERT_EQ(ecrire_atomiquement(cible(), "suivant"), std::nullopt);
    EXPECT_EQ(bits(cible()), gardes);
    EXPECT_EQ(octets(cible()), "suivant");
  }
}

TEST_F(EcritureAtomique, EchecDEcritureGardeLAncienFichier) {
  ecrire(cible(), "partie précédente");
  std::optional<std::string> faute;
  {
    const DisqueLimite disque(1024);
    faute = ecrire_atomiquement(cible(), std::string(4096, 'x'));
  }
  ASSERT_TRUE(faute.has_value());
  EXPECT_NE(faute->find("l'écriture a échoué (le fichier dépasse la taille permise)"), std::string::npos) << *faute;
  EXPECT_EQ(octets(cible()), "partie précédente");
  EXPECT_EQ(noms_dans(dossier()), std::vector<std::string>{"Alice-Bruno_1.sch"});
}

TEST_F(EcritureAtomique, DossierImpossibleDitPourquoi) {
  ecrire(dossier() / "fichier", "pas un dossier");
  const auto faute = ecrire_atomiquement(dossier() / "fichier" / "Alice-Bruno_1.sch", "partie");
  ASSERT_TRUE(faute.has_value());
  EXPECT_EQ(*faute,
            "impossible de créer un fichier temporaire dans le dossier (un élément du chemin n'est pas un dossier)");
  EXPECT_EQ(octets(dossier() / "fichier"), "pas un dossier");
}

TEST_F(EcritureAtomique, UnDossierALaPlaceDeLaCible) {
  fs::create_directory(cible());
  const auto faute = ecrire_atomiquement(cible(), "partie");
  EXPECT_EQ(faute, "un dossier porte déjà ce nom");
  EXPECT_EQ(noms_dans(dossier()), std::vector<std::string>{"Alice-Bruno_1.sch"});
}

// A name at the limit of 255 bytes, cut inside an accented letter, still gets a temporary.
TEST_F(EcritureAtomique, NomAuxLimites) {
  std::string nom;
  while (nom.size() < 240) nom += "é";
  nom += std::string(255 - 4 - nom.size(), 'a') + ".sch";
  ASSERT_EQ(nom.size(), 255u);
  ASSERT_EQ(ecrire_atomiquement(dossier() / nom, "partie"), std::nullopt);
  EXPECT_EQ(noms_dans(dossier()), std::vector<std::string>{nom});
}

}  // namespace
}  // namespace pionvert
