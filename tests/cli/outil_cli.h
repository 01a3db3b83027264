// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running pionvert-cli from the tests, in a folder of its own for each test.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace pionvert::test {

namespace fs = std::filesystem;

struct Execution {
  int statut = -1;
  std::string sortie;
  std::string erreurs;
};

inline std::string contenu(const fs::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

// The lines of a command's output, their ends taken off.
inline std::vector<std::string> lignes(const std::string& texte) {
  std::vector<std::string> resultat;
  std::istringstream flux(texte);
  for (std::string ligne; std::getline(flux, ligne);) resultat.push_back(ligne);
  return resultat;
}

inline std::string entre_apostrophes(const std::string& mot) {
  std::string texte = "'";
  for (char c : mot) texte += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return texte + "'";
}

inline fs::path donnees(const std::string& nom) { return fs::path(PIONVERT_DONNEES_TEST) / nom; }

// The game template every new game starts from.
inline fs::path modele() { return fs::path(PIONVERT_DONNEES_TEST) / ".." / ".." / "assets" / "start.sch"; }

// A fresh empty folder per test, removed afterwards; the tool runs with it as current folder and
// as PIONVERT_DOSSIER unless a test says otherwise.
class DossierTemporaire : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nom = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : nom) {
      if (c == '/') c = '_';
    }
    dossier_ = fs::temp_directory_path() / ("pionvert_" + std::to_string(::getpid()) + "_" + nom);
    fs::remove_all(dossier_);
    fs::create_directories(dossier_ / "sortie");
  }
  void TearDown() override { fs::remove_all(dossier_); }

  // The folder the files are written into.
  fs::path sortie() const { return dossier_ / "sortie"; }

  std::vector<fs::path> fichiers_ecrits() const {
    std::vector<fs::path> fichiers;
    for (const auto& entree : fs::directory_iterator(sortie())) fichiers.push_back(entree.path());
    return fichiers;
  }

  // A refusal: exit 1, nothing on standard output, the message holds extrait, nothing written.
  void verifier_refus(const Execution& execution, const std::string& extrait) const {
    EXPECT_EQ(execution.statut, 1) << execution.erreurs;
    EXPECT_EQ(execution.sortie, "");
    EXPECT_NE(execution.erreurs.find(extrait), std::string::npos) << execution.erreurs;
    EXPECT_TRUE(fichiers_ecrits().empty());
  }

  // Under a deadline, so that a tool waiting forever fails the test (exit 124) instead of hanging it.
  Execution lancer(const std::vector<std::string>& mots, const std::string& environnement = "",
                   int delai_secondes = 60) const {
    std::string commande = "cd ";
    commande += entre_apostrophes(dossier_.string());
    commande += " && ";
    commande += environnement.empty() ? "PIONVERT_DOSSIER=" + entre_apostrophes(sortie().string()) : environnement;
    commande += " timeout -k 1 " + std::to_string(delai_secondes) + ' ';
    commande += entre_apostrophes(PIONVERT_CLI);
    for (const std::string& mot : mots) {
      commande += ' ';
      commande += entre_apostrophes(mot);
    }
    commande += " >sortie.txt 2>erreurs.txt";
    const int brut = std::system(commande.c_str());
    Execution execution;
    execution.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    execution.sortie = contenu(dossier_ / "sortie.txt");
    execution.erreurs = contenu(dossier_ / "erreurs.txt");
    return execution;
  }

 private:
  fs::path dossier_;
};

}  // namespace pionvert::test
