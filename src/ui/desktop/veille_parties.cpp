// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/veille_parties.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

#include "gamefile/dossier.h"
#include "ui/desktop/notifications.h"
#include "ui/texte_chemin.h"

namespace pionvert {

namespace {

// A burst of changes (a mail client saving, many files copied) is read once: the reading waits
// for a pause in the changes, never longer than ATTENTE_MAX_MS after the first one.
constexpr int PAUSE_MS = 100;
constexpr qint64 ATTENTE_MAX_MS = 300;
// A file read while still being written is set apart; the folders are read once more after this.
constexpr int SECONDE_LECTURE_MS = 1000;

std::size_t ecartes_a_tort(const Inventaire& inventaire) {
  return static_cast<std::size_t>(std::count_if(inventaire.ecartes.begin(), inventaire.ecartes.end(),
                                                [](const FichierEcarte& ecarte) { return !ecarte.modele; }));
}

QString chemin_texte(const std::filesystem::path& chemin) { return QDir::cleanPath(texte_de(chemin)); }

QStringList sous_dossiers(const QString& dossier) {
  QStringList sous;
  for (const QFileInfo& entree : QDir(dossier).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    sous << QDir::cleanPath(entree.filePath());
  return sous;
}

void garder(const std::filesystem::path& fichier, const ClesVues& cles) {
  if (fichier.empty()) return;
  if (const auto raison = ecrire_cles_vues(fichier, cles))
    qWarning("Impossible de garder les parties vues dans %s : %s", qUtf8Printable(texte_de(fichier)), raison->c_str());
}

QString corps(const PartieTrouvee& partie) {
  return QStringLiteral("%1 – %2, fichier %3")
      .arg(QString::fromStdString(partie.noms[BLANC]), QString::fromStdString(partie.noms[NOIR]),
           texte_de(partie.plus_recent().chemin.filename()));
}

}  // namespace

VeilleParties::VeilleParties(Notifications& notifications, std::filesystem::path fichier_vues, QObject* parent)
    : QObject(parent), notifications_(notifications), fichier_vues_(std::move(fichier_vues)) {
  pause_.setSingleShot(true);
  seconde_lecture_.setSingleShot(true);
  seconde_lecture_.setInterval(SECONDE_LECTURE_MS);
  connect(&surveillance_, &QFileSystemWatcher::directoryChanged, this, &VeilleParties::changement);
  connect(&pause_, &QTimer::timeout, this, &VeilleParties::verifier);
  connect(&seconde_lecture_, &QTimer::timeout, this, &VeilleParties::verifier);
}

void VeilleParties::demarrer(std::function<DossiersDesParties()> dossiers) {
  source_ = std::move(dossiers);
  lire();
  if (const auto gardees = lire_cles_vues(fichier_vues_)) {
    for (const PartieTrouvee* partie : parties_nouvelles(inventaire_, *gardees))
      nouvelles_.insert(cle_de_partie(*partie));
    au_demarrage_ = static_cast<int>(nouvelles_.size());
  }
  vues_ = cles_des_parties(inventaire_);
  garder(fichier_vues_, vues_);
  emit parties_lues();
}

void VeilleParties::verifier() {
  if (!source_) return;
  pause_.stop();
  depuis_le_premier_.invalidate();
  const std::size_t ecartes_avant = ecartes_;
  lire();
  if (ecartes_ > ecartes_avant) seconde_lecture_.start();
  for (const PartieTrouvee* partie : parties_nouvelles(inventaire_, vues_)) {
    nouvelles_.insert(cle_de_partie(*partie));
    notifications_.notifier(QString::fromStdString(texte_nouveau_coup(*partie)), corps(*partie));
  }
  ClesVues actuelles = cles_des_parties(inventaire_);
  std::erase_if(nouvelles_, [&](std::uint64_t cle) { return !actuelles.contains(cle); });
  if (actuelles != vues_) {
    vues_ = std::move(actuelles);
    garder(fichier_vues_, vues_);
  }
  emit parties_lues();
}

void VeilleParties::vue(const Partie& partie) {
  const std::uint64_t cle = cle_de_partie(partie);
  vues_.insert(cle);
  nouvelles_.erase(cle);
}

bool VeilleParties::nouvelle(const PartieTrouvee& partie) const {
  return partie.a_vous() && nouvelles_.contains(cle_de_partie(partie));
}

QStringList VeilleParties::dossiers_a_surveiller(const DossiersDesParties& dossiers) {
  const QString jeu = chemin_texte(dossiers.jeu);
  const QString importees = chemin_texte(dossier_des_importees(dossiers.jeu));
  const QString carnets = chemin_texte(dossier_des_carnets(dossiers.jeu));
  QStringList surveilles;
  // No game folder (no HOME): nothing of it, least of all the current folder.
  if (!jeu.isEmpty()) surveilles << jeu;
  for (const QString& sous : jeu.isEmpty() ? QStringList() : sous_dossiers(jeu)) {
    if (sous == carnets || QFileInfo(sous).fileName().startsWith(u'.')) continue;
    surveilles << sous;
    if (sous == importees) surveilles << sous_dossiers(sous);
  }
  for (const auto& autre : dossiers.autres) surveilles << chemin_texte(autre);
  surveilles.removeDuplicates();
  return surveilles;
}

void VeilleParties::changement() {
  if (!depuis_le_premier_.isValid()) depuis_le_premier_.start();
  const qint64 reste = ATTENTE_MAX_MS - depuis_le_premier_.elapsed();
  pause_.start(static_cast<int>(std::clamp<qint64>(reste, 0, PAUSE_MS)));
}

void VeilleParties::lire() {
  dossiers_ = source_();
  inventaire_ = dossiers_.inventaire();
  ecartes_ = ecartes_a_tort(inventaire_);
  surveiller();
}

void VeilleParties::surveiller() {
  QStringList voulus;
  for (const QString& dossier : dossiers_a_surveiller(dossiers_))
    if (QFileInfo(dossier).isDir()) voulus << dossier;
  // A game folder not made yet (the first save makes it): the nearest folder above, to see it come.
  for (QString jeu = chemin_texte(dossiers_.jeu); !jeu.isEmpty() && !QFileInfo(jeu).isDir();) {
    const QString parent = QFileInfo(jeu).path();
    if (parent == jeu) break;
    jeu = parent;
    if (QFileInfo(jeu).isDir()) voulus << jeu;
  }
  // The watched folders asked once and looked up in sets, not copied and scanned once a folder.
  const QSet<QString> voulus_ensemble(voulus.begin(), voulus.end());
  const QStringList deja = surveillance_.directories();
  const QSet<QString> deja_ensemble(deja.begin(), deja.end());
  QStringList en_trop;
  for (const QString& dossier : deja)
    if (!voulus_ensemble.contains(dossier)) en_trop << dossier;
  if (!en_trop.isEmpty()) surveillance_.removePaths(en_trop);
  QStringList nouveaux;
  for (const QString& dossier : voulus)
    if (!deja_ensemble.contains(dossier)) nouveaux << dossier;
  if (!nouveaux.isEmpty()) surveillance_.addPaths(nouveaux);
}

std::filesystem::path fichier_des_parties_vues() {
  const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (donnees.isEmpty()) return {};
  return std::filesystem::path((donnees + QStringLiteral("/pionvert3/parties_vues")).toStdU16String());
}

}  // namespace pionvert
