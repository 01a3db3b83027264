// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/fichier_enregistre.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include "ui/desktop/courriel.h"
#include "ui/dialogs/avertir.h"

namespace pionvert {

void annoncer_fichier_enregistre(QWidget* parent, const QString& fichier, const Courriel& courriel) {
  QMessageBox boite(
      QMessageBox::NoIcon, QString(),
      QStringLiteral("La partie est enregistrée dans le fichier\n%1\n\nEnvoyez ce fichier à votre adversaire.")
          .arg(QDir::toNativeSeparators(fichier)),
      QMessageBox::Ok, parent);
  QPushButton* dossier = boite.addButton(QStringLiteral("Ouvrir le dossier"), QMessageBox::ActionRole);
  QPushButton* ecrire = boite.addButton(QStringLiteral("Écrire le courriel…"), QMessageBox::ActionRole);
  boite.setDefaultButton(QMessageBox::Ok);
  boite.setEscapeButton(QMessageBox::Ok);
  habiller_boite(boite);
  for (;;) {
    boite.exec();
    if (boite.clickedButton() == dossier)
      ouvrir_dossier(parent, fichier);
    else if (boite.clickedButton() == ecrire)
      ecrire_courriel(parent, fichier, courriel);
    else
      return;
  }
}

}  // namespace pionvert
