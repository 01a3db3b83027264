// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh folder per test, removed afterwards, and what the game folder's tests read in one.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace pionvert::exemples {

class AvecDossier : public testing::Test {
 protected:
  void SetUp() override {
    std::string nom = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(nom.begin(), nom.end(), '/', '_');  // parameterised tests
    racine_ =
        std::filesystem::temp_directory_path() / ("pionvert_" + nom + "_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(racine_);
  }
  void TearDown() override {
    std::error_code ignore;
    std::filesystem::remove_all(racine_, ignore);
  }
  const std::filesystem::path& racine() const { return racine_; }

 private:
  std::filesystem::path racine_;
};

// Every path below dossier, in the order the folder gives them; none when it does not exist.
inline std::vector<std::filesystem::path> entrees(const std::filesystem::path& dossier) {
  std::vector<std::filesystem::path> vues;
  if (std::filesystem::exists(dossier))
    for (const auto& entree : std::filesystem::recursive_directory_iterator(dossier)) vues.push_back(entree.path());
  return vues;
}

// Today as a dated folder's name writes it, AAAA-MM-JJ.
inline std::string date_du_jour() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  char texte[16] = "";
  localtime_r(&maintenant, &local);
  std::strftime(texte, sizeof texte, "%Y-%m-%d", &local);
  return texte;
}

}  // namespace pionvert::exemples
