// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/courriel.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "ui/desktop/adresses.h"
#include "ui/dialogs/avertir.h"

namespace pionvert {

namespace {

// Under the user's own cache: nobody else can place a link there.
QString dossier_des_pieces_jointes() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/pionvert3/courriel");
}

void signaler_echec(QWidget* parent, const QString& raison, const QString& fichier) {
  avertir(parent, QStringLiteral("Le courriel n'a pas pu être préparé : %1.\n\nJoignez vous-même le fichier\n%2\n"
                                 "à un courriel pour votre adversaire ; son dossier va s'ouvrir.")
                      .arg(raison, QDir::toNativeSeparators(fichier)));
  ouvrir_dossier(parent, fichier);
}

QString raison_de_la_sortie(int code, QProcess::ExitStatus statut) {
  if (statut == QProcess::CrashExit) return QStringLiteral("xdg-email s'est arrêté brutalement");
  // xdg-email's own codes: 3 when no tool can open a mail, 4 when the one found failed.
  if (code == 3) return QStringLiteral("aucun programme de courriel n'est configuré");
  return QStringLiteral("xdg-email a échoué (code %1)").arg(code);
}

// A copy of fichier named for the mail client, in a new private folder; empty when it cannot be made.
QString copie_a_joindre(const QString& fichier) {
  if (!QDir().mkpath(dossier_des_pieces_jointes())) return {};
  QTemporaryDir dossier(dossier_des_pieces_jointes() + QStringLiteral("/XXXXXX"));
  if (!dossier.isValid()) return {};
  const QString copie = dossier.filePath(nom_pour_piece_jointe(QFileInfo(fichier).fileName()));
  if (!QFile::copy(fichier, copie)) return {};
  dossier.setAutoRemove(false);  // the mail client reads it later
  return copie;
}

}  // namespace

QString nom_pour_piece_jointe(const QString& nom) {
  QString ascii;
  for (const QChar c : nom.normalized(QString::NormalizationForm_KD)) {
    if (c.category() == QChar::Mark_NonSpacing) continue;  // the accent of a decomposed letter
    const bool sur = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' ||
                     c == u'_' || c == u'-';
    ascii += sur ? c : u'_';
  }
  if (ascii.isEmpty() || ascii.front() == u'-' || ascii.front() == u'.') ascii.prepend(u'_');
  return ascii;
}

void effacer_anciennes_pieces_jointes() {
  const QDateTime hier = QDateTime::currentDateTime().addDays(-1);
  const QFileInfoList dossiers =
      QDir(dossier_des_pieces_jointes()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  for (const QFileInfo& dossier : dossiers)
    if (dossier.lastModified() < hier) QDir(dossier.absoluteFilePath()).removeRecursively();
}

void ouvrir_dossier(QWidget* parent, const QString& fichier) {
  const QString dossier = QFileInfo(fichier).absolutePath();
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(dossier)))
    avertir(parent, QStringLiteral("Aucun gestionnaire de fichiers n'a pu ouvrir le dossier\n%1\n"
                                   "Ouvrez-le vous-même pour joindre le fichier à un courriel.")
                        .arg(QDir::toNativeSeparators(dossier)));
}

void ecrire_courriel(QWidget* parent, const QString& fichier, const Courriel& courriel) {
  const QString programme = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  if (programme.isEmpty()) {
    signaler_echec(parent, QStringLiteral("la commande xdg-email (paquet xdg-utils) est introuvable"), fichier);
    return;
  }
  std::optional<AdresseAdversaire> adresse = adresse_retenue(courriel.adversaire);
  if (!adresse && modifier_adresse(parent, courriel.adversaire)) adresse = adresse_retenue(courriel.adversaire);
  if (!adresse) return;
  const QString copie = copie_a_joindre(fichier);
  if (copie.isEmpty()) {
    signaler_echec(parent,
                   QStringLiteral("la copie à joindre n'a pas pu être écrite dans %1")
                       .arg(QDir::toNativeSeparators(dossier_des_pieces_jointes())),
                   fichier);
    return;
  }
  // Owned by no widget, so that closing the window does not kill the mail client; it deletes
  // itself once the command has ended.
  auto* processus = new QProcess;
  QPointer<QWidget> fenetre = parent;
  QObject::connect(processus, &QProcess::finished, processus,
                   [processus, fenetre, fichier](int code, QProcess::ExitStatus statut) {
                     processus->deleteLater();
                     if (code != 0 || statut != QProcess::NormalExit)
                       signaler_echec(fenetre, raison_de_la_sortie(code, statut), fichier);
                   });
  QObject::connect(processus, &QProcess::errorOccurred, processus,
                   [processus, fenetre, fichier](QProcess::ProcessError erreur) {
                     if (erreur != QProcess::FailedToStart) return;
                     processus->deleteLater();
                     signaler_echec(fenetre, QStringLiteral("xdg-email n'a pas pu être exécuté"), fichier);
                   });
  processus->setProcessChannelMode(QProcess::ForwardedChannels);
  // --utf8 first: what follows is UTF-8 whatever the locale. The address, checked to be one plain
  // address, comes last, as the manual's synopsis has it.
  processus->start(programme,
                   {QStringLiteral("--utf8"), QStringLiteral("--subject"), courriel.sujet, QStringLiteral("--body"),
                    adresse->en_table && courriel.corps_table ? courriel.corps_table() : courriel.corps,
                    QStringLiteral("--attach"), copie, adresse->adresse});
}

}  // namespace pionvert
