// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time limits of correspondence chess, in days, and what is left of them from the reflection
// time (reflexion.h). Three forms:
//   «10/50»  10 moves in 50 days, the days unused carried to the next control;
//   «30+3»   30 days, then 3 more after each move; reflection beyond 20 days on one move counts
//            double;
//   «j/5»    5 days for each move, nothing carried.
// In a PGN TimeControl tag they are written in seconds, as PGN counts time: "10/4320000",
// "2592000+259200", and "1/432000" for «j/5» (one move per period with nothing carried: «1/50»
// is thus refused in favour of «j/50»).

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "games/reflexion.h"

namespace pionvert {

enum class FormeCadence { coups_en_jours, jours_et_increment, jours_par_coup };

struct Cadence {
  FormeCadence forme = FormeCadence::jours_par_coup;
  int coups = 1;      // coups_en_jours: moves per control
  int jours = 1;      // days per control, at the start, or per move
  int increment = 0;  // jours_et_increment: days added after each move
  bool operator==(const Cadence&) const = default;
};

// Fewer days left than this, and the prompt warns.
inline constexpr int JOURS_ALERTE = 5;
// Under «30+3», the days of one move beyond this count double.
inline constexpr int JOURS_AVANT_DOUBLE = 20;
// Bounds that no federation comes near: larger numbers are refused.
inline constexpr int COUPS_CADENCE_MAX = 100;
inline constexpr int JOURS_CADENCE_MAX = 3650;

// «10/50», «30+3» or «j/5» (spaces around ignored, «J/5» too); otherwise the French reason,
// which quotes texte and names the three forms.
std::variant<Cadence, std::string> lire_cadence(std::string_view texte);
// The form lire_cadence reads: «10/50», «30+3», «j/5».
std::string texte_cadence(const Cadence& cadence);

// The value of the PGN TimeControl tag.
std::string valeur_time_control(const Cadence& cadence);
// A TimeControl value in whole days of one of the three forms; nullopt for any other ("?", "-",
// a limit in hours or minutes), which the program leaves alone.
std::optional<Cadence> cadence_de_time_control(std::string_view valeur);

// One side's clock.
struct PenduleCote {
  int utilises = 0;  // the days counted, the move in progress included (doubled ones twice)
  // Days left before the next control (the end of the move in progress for «j/5», the bank for
  // «30+3»); negative once over.
  int restants = 0;
  int coups_avant_controle = 1;  // moves to play by that control, this one included
  bool depasse = false;          // a control already passed over its limit, or restants < 0
  bool alerte() const { return restants < JOURS_ALERTE; }
};

// Each side's clock under cadence; a move a missing file hides counts no day.
ParCote<PenduleCote> pendule(const Cadence& cadence, const TempsReflexion& temps);

// «3 jours», «dépassé de 2 jours».
std::string texte_restant(const PenduleCote& cote);
// texte_restant, and under «10/50» the moves to play by the control: «12 jours pour 3 coups».
std::string texte_pendule(const PenduleCote& cote, const Cadence& cadence);

// For the prompt, when either side has fewer than JOURS_ALERTE days left: «Temps restant : vous
// 3 jours, Bob 12 jours»; empty otherwise.
std::string texte_alerte_temps(const Cadence& cadence, const TempsReflexion& temps, std::string_view adversaire);

// texte_alerte_temps for the game of inventaire that ouverte belongs to (partie_du_fichier), the
// opponent named from its names; empty when the inventory does not hold it.
std::string alerte_temps_du_fichier(const Inventaire& inventaire, const Partie& ouverte, const Cadence& cadence,
                                    const PremieresOuvertures& ouvertures,
                                    std::chrono::system_clock::time_point maintenant);

}  // namespace pionvert
