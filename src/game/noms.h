#pragma once
// The checks a new game's player names must pass.

#include <optional>
#include <string>

namespace pionvert {

// nullopt when both names are acceptable; otherwise the French message of the first check that
// fails: a name missing, the same name twice, a name beginning with "start", or a character a
// file name cannot hold. Names are taken as typed, compared exactly.
std::optional<std::string> verifier_noms(const std::string& blancs, const std::string& noirs);

}  // namespace pionvert
