#include "rules/verification.h"

namespace pionvert {

// Placeholder until the rules engine lands: accepts every position as it stands.
std::optional<std::string> accorder_etat(Partie&) { return std::nullopt; }

}  // namespace pionvert
