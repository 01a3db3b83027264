#include "ui/courriel.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include "ui/avertir.h"

namespace pionvert {

namespace {

void signaler_echec(QWidget* parent, const QString& raison, const QString& fichier) {
  avertir(parent,
          QStringLiteral("Aucun programme de courriel n'a pu être lancé : %1.\n\nJoignez vous-même le fichier\n%2\n"
                         "à un courriel pour votre adversaire.")
              .arg(raison, QDir::toNativeSeparators(fichier)));
}

QString raison_de_la_sortie(int code, QProcess::ExitStatus statut) {
  if (statut == QProcess::CrashExit) return QStringLiteral("xdg-email s'est arrêté brutalement");
  // xdg-email's own codes: 3 when no tool can open a mail, 4 when the one found failed.
  if (code == 3) return QStringLiteral("aucun programme de courriel n'est configuré");
  return QStringLiteral("xdg-email a échoué (code %1)").arg(code);
}

}  // namespace

void ecrire_courriel(QWidget* parent, const QString& fichier) {
  const QString programme = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  if (programme.isEmpty()) {
    signaler_echec(parent, QStringLiteral("la commande xdg-email (paquet xdg-utils) est introuvable"), fichier);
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
  // The mail client resolves the attachment by itself, maybe from another folder.
  const QFileInfo piece_jointe(fichier);
  processus->start(programme, {QStringLiteral("--attach"), piece_jointe.absoluteFilePath(), QStringLiteral("--subject"),
                               QStringLiteral("Pionvert3 : ") + piece_jointe.fileName()});
}

}  // namespace pionvert
