// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/courriel_du_coup.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "notebook/resultat.h"
#include "ui/desktop/dossiers_des_parties.h"

namespace pionvert {

namespace {

bool meme_fichier(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code erreur;
  return std::filesystem::equivalent(a, b, erreur);
}

}  // namespace

Courriel preparer_courriel(const Historique& historique, const QString& fichier, const ElementsCourriel& elements) {
  const std::string joint = nom_pour_piece_jointe(QFileInfo(fichier).fileName()).toStdString();
  return {QString::fromStdString(historique.noms[historique.finale().position.trait]),
          QString::fromStdString(sujet_courriel(historique, joint)),
          QString::fromStdString(corps_courriel(historique, elements, FormeCourriel::lettre)),
          [historique, fichier, elements] {
            ElementsCourriel dates = elements;
            dates.dates_des_coups =
                dates_des_fichiers(dossiers_des_parties(fichier).inventaire(), fichier, historique.demi_coups.size());
            return QString::fromStdString(corps_courriel(historique, dates, FormeCourriel::table));
          }};
}

std::vector<std::optional<std::chrono::year_month_day>> dates_des_fichiers(const Inventaire& inventaire,
                                                                           const QString& fichier,
                                                                           std::size_t demi_coups) {
  std::vector<std::optional<std::chrono::year_month_day>> dates(demi_coups);
  const std::filesystem::path chemin(fichier.toStdU16String());
  for (const PartieTrouvee& partie : inventaire.parties) {
    const bool la_partie = std::any_of(partie.fichiers.begin(), partie.fichiers.end(),
                                       [&](const FichierPartie& f) { return meme_fichier(f.chemin, chemin); });
    if (!la_partie) continue;
    std::vector<std::optional<std::filesystem::file_time_type>> premiers(demi_coups);
    for (const FichierPartie& f : partie.fichiers) {
      const auto k = static_cast<std::size_t>(f.nbcoups);
      if (k == 0 || k > demi_coups) continue;
      if (!premiers[k - 1] || f.date < *premiers[k - 1]) premiers[k - 1] = f.date;
    }
    for (std::size_t k = 0; k < demi_coups; ++k)
      if (premiers[k]) dates[k] = jour_local(*premiers[k]);
    break;
  }
  return dates;
}

}  // namespace pionvert
