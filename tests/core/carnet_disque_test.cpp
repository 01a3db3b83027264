// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "carnet_essai.h"
#include "dossier_temporaire.h"
#include "notebook/carnet.h"

namespace pionvert {
namespace {

namespace fs = std::filesystem;

class CarnetDisque : public exemples::AvecDossier {
 protected:
  fs::path chemin() const { return chemin_carnet(racine(), "Alice", "Bruno"); }

  Carnet charge() const {
    auto lu = charger_carnet(chemin());
    EXPECT_TRUE(std::holds_alternative<Carnet>(lu)) << std::get<CarnetAbime>(lu).message;
    return std::holds_alternative<Carnet>(lu) ? std::get<Carnet>(std::move(lu)) : Carnet{};
  }

  // A notebook of one game, 1. e4 and what is played after it, saved.
  void enregistre(const std::vector<std::string>& coups) const {
    Carnet carnet = charge();
    if (carnet.entrees.empty()) carnet.entrees.emplace_back();
    essai::jouer_ligne(carnet.entrees[0].arbre, carnet.entrees[0].arbre.racine(), coups);
    ASSERT_EQ(enregistrer_carnet(carnet), std::nullopt);
  }
};

std::string octets(const fs::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), {}};
}

TEST_F(CarnetDisque, CheminSurDansLeDossierDesCarnets) {
  EXPECT_EQ(chemin(), racine() / "carnets" / "Alice-Bruno.pgn");
  EXPECT_EQ(chemin_carnet(racine(), ".cache", "a/../b"), racine() / "carnets" / "_cache-a_.._b.pgn");
  EXPECT_EQ(chemin_repertoire(racine()), racine() / "carnets" / "repertoire.pgn");
}

TEST_F(CarnetDisque, AbsentPuisEcritPuisRelu) {
  Carnet vide = charge();
  EXPECT_TRUE(vide.entrees.empty());
  EXPECT_FALSE(vide.lu.existe);
  enregistre({"e4", "e5"});
  const Carnet relu = charge();
  ASSERT_EQ(relu.entrees.size(), 1u);
  EXPECT_EQ(essai::coups_ecrits(relu.entrees[0].arbre), "1. e4 e5");
  EXPECT_EQ(octets(chemin()), texte_carnet(relu.entrees));
}

TEST_F(CarnetDisque, DeuxFenetresNePerdentRienEnSilence) {
  enregistre({"e4"});
  Carnet premiere = charge(), seconde = charge();
  essai::jouer_ligne(premiere.entrees[0].arbre, premiere.entrees[0].arbre.racine(), {"e4", "c5"});
  ASSERT_EQ(enregistrer_carnet(premiere), std::nullopt);
  essai::jouer_ligne(premiere.entrees[0].arbre, premiere.entrees[0].arbre.racine(), {"e4", "e6"});
  EXPECT_EQ(enregistrer_carnet(premiere), std::nullopt) << "its own last save is what it knows";
  const std::string ecrit = octets(chemin());
  essai::jouer_ligne(seconde.entrees[0].arbre, seconde.entrees[0].arbre.racine(), {"e4", "e5"});
  const auto refus = enregistrer_carnet(seconde);
  ASSERT_TRUE(refus);
  EXPECT_NE(refus->find("a changé depuis sa lecture"), std::string::npos) << *refus;
  EXPECT_NE(refus->find("Alice-Bruno.pgn"), std::string::npos) << *refus;
  EXPECT_EQ(octets(chemin()), ecrit);
  // Removed or created behind its back: refused the same way.
  fs::remove(chemin());
  EXPECT_TRUE(enregistrer_carnet(premiere));
  EXPECT_FALSE(fs::exists(chemin()));
}

struct CasAbime {
  const char* nom;
  void (*preparer)(const fs::path&);
  const char* raison;  // a part of the message
};

class CarnetAbimeRefuse : public CarnetDisque, public testing::WithParamInterface<CasAbime> {};

TEST_P(CarnetAbimeRefuse, MessageEtFichierIntact) {
  if (std::string(GetParam().nom) == "illisible" && ::geteuid() == 0) GTEST_SKIP() << "root lit tout";
  fs::create_directories(chemin().parent_path());
  GetParam().preparer(chemin());
  const fs::file_status avant = fs::symlink_status(chemin());
  const std::string contenu = avant.type() == fs::file_type::regular ? octets(chemin()) : "";
  auto lu = charger_carnet(chemin());
  ASSERT_TRUE(std::holds_alternative<CarnetAbime>(lu));
  const std::string& message = std::get<CarnetAbime>(lu).message;
  EXPECT_NE(message.find("Le carnet « Alice-Bruno.pgn » est illisible : "), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().raison), std::string::npos) << message;
  // A new notebook saved over it is refused: the damaged one is what the file still holds.
  Carnet neuf{chemin(), {}, {}};
  neuf.entrees.emplace_back();
  EXPECT_TRUE(enregistrer_carnet(neuf));
  EXPECT_EQ(fs::symlink_status(chemin()).type(), avant.type());
  if (avant.type() == fs::file_type::regular) {
    fs::permissions(chemin(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(octets(chemin()), contenu);
  }
  // Set aside, it is kept whole beside the new notebook.
  const auto a_cote =
      mettre_de_cote(chemin(), std::chrono::sys_days{std::chrono::year{2026} / 12 / 25} + std::chrono::hours{21} +
                                   std::chrono::minutes{5} + std::chrono::seconds{9});
  ASSERT_TRUE(std::holds_alternative<fs::path>(a_cote)) << std::get<std::string>(a_cote);
  EXPECT_EQ(std::get<fs::path>(a_cote), chemin().parent_path() / "Alice-Bruno.abime-20261225-210509.pgn");
  EXPECT_FALSE(fs::exists(fs::symlink_status(chemin())));
  EXPECT_EQ(fs::symlink_status(std::get<fs::path>(a_cote)).type(), avant.type());
  if (avant.type() == fs::file_type::regular) {
    EXPECT_EQ(octets(std::get<fs::path>(a_cote)), contenu);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Carnet, CarnetAbimeRefuse,
    testing::Values(CasAbime{"pgn_invalide",
                             [](const fs::path& c) { std::ofstream(c) << "[White \"A\"]\n\n1. e4 e5\n2. Ke3 *\n"; },
                             "ligne 4, le coup « Ke3 »"},
                    CasAbime{"lien_symbolique",
                             [](const fs::path& c) {
                               std::ofstream(c.parent_path() / "vrai.pgn") << "1. e4 *\n";
                               fs::create_symlink(c.parent_path() / "vrai.pgn", c);
                             },
                             "lien symbolique"},
                    CasAbime{"tube_nomme", [](const fs::path& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0600), 0); }, "FIFO"},
                    CasAbime{"illisible",
                             [](const fs::path& c) {
                               std::ofstream(c) << "1. e4 *\n";
                               fs::permissions(c, fs::perms::none);
                             },
                             "droits"},
                    CasAbime{"trop_grand",
                             [](const fs::path& c) {
                               std::ofstream flux(c);
                               const std::string ligne(1023, ' ');
                               for (std::size_t i = 0; i <= TAILLE_CARNET_MAX / 1024; ++i) flux << ligne << '\n';
                             },
                             "8 Mo"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(CarnetDisque, MisDeCoteSansEcraserUnAutre) {
  const auto quand = std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} + std::chrono::hours{3};
  fs::create_directories(chemin().parent_path());
  std::ofstream(chemin()) << "(";
  ASSERT_TRUE(std::holds_alternative<fs::path>(mettre_de_cote(chemin(), quand)));
  std::ofstream(chemin()) << ")";
  const auto second = mettre_de_cote(chemin(), quand);
  ASSERT_TRUE(std::holds_alternative<fs::path>(second));
  EXPECT_EQ(std::get<fs::path>(second).filename(), "Alice-Bruno.abime-20260102-030000-2.pgn");
  EXPECT_EQ(octets(chemin().parent_path() / "Alice-Bruno.abime-20260102-030000.pgn"), "(");
}

}  // namespace
}  // namespace pionvert
