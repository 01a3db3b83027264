#pragma once
// A fresh folder per test, removed afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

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

}  // namespace pionvert::exemples
