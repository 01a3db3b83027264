// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/reglages_moteur.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <thread>

#include "ui/desktop/reglages.h"

namespace pionvert {

namespace {

const QString GROUPE = QStringLiteral("moteur");

// A hand-written number: read as a decimal (so that a huge one is still out of range rather than
// unreadable), then brought within bounds.
int entier_borne(const QSettings& settings, const QString& cle, int defaut, int minimum, int maximum) {
  bool lu = false;
  const double valeur = settings.value(cle).toString().trimmed().toDouble(&lu);
  if (!lu || std::isnan(valeur)) return defaut;
  return static_cast<int>(std::clamp(valeur, static_cast<double>(minimum), static_cast<double>(maximum)));
}

// The file's reader splits an unquoted value at its commas; a path written by hand may hold some.
QString texte_entier(const QVariant& valeur) {
  if (valeur.typeId() == QMetaType::QStringList) return valeur.toStringList().join(u',');
  return valeur.toString();
}

}  // namespace

int threads_max() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

ReglagesMoteur lire_reglages_moteur() {
  QSettings settings = reglages_du_programme();
  settings.beginGroup(GROUPE);
  const ReglagesMoteur defaut;
  ReglagesMoteur lus;
  lus.chemin = texte_entier(settings.value(QStringLiteral("chemin")));
  lus.threads = entier_borne(settings, QStringLiteral("threads"), defaut.threads, 1, threads_max());
  lus.hash = entier_borne(settings, QStringLiteral("hash"), defaut.hash, 1, HASH_MAX);
  lus.lignes = entier_borne(settings, QStringLiteral("lignes"), defaut.lignes, 1, LIGNES_MAX);
  return lus;
}

bool ecrire_reglages_moteur(const ReglagesMoteur& reglages) {
  QSettings settings = reglages_du_programme();
  settings.beginGroup(GROUPE);
  settings.setValue(QStringLiteral("chemin"), reglages.chemin);
  settings.setValue(QStringLiteral("threads"), reglages.threads);
  settings.setValue(QStringLiteral("hash"), reglages.hash);
  settings.setValue(QStringLiteral("lignes"), reglages.lignes);
  settings.endGroup();
  settings.sync();
  return settings.status() == QSettings::NoError;
}

std::optional<std::string> chemin_explicite(const ReglagesMoteur& reglages) {
  if (reglages.chemin.isEmpty()) return std::nullopt;
  return reglages.chemin.toStdString();
}

DemandeAnalyse demande_continue(const ReglagesMoteur& reglages) {
  DemandeAnalyse demande;
  demande.limite = SansFin{};
  demande.lignes = reglages.lignes;
  demande.threads = reglages.threads;
  demande.hash = reglages.hash;
  return demande;
}

}  // namespace pionvert
