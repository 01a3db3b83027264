// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/avertir.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include "ui/dialogs/texte_brut.h"

namespace pionvert {

namespace {

const QString TITRE = QStringLiteral("Pionvert3-15");
// Room in the frame beside the title: the window's icon and its close box.
constexpr int BORD_DU_TITRE = 160;

// QMessageBox sizes itself from its contents: a spacer across its grid makes it wider.
void elargir_pour_le_titre(QMessageBox& boite) {
  auto* grille = qobject_cast<QGridLayout*>(boite.layout());
  if (!grille) return;
  const int largeur = boite.fontMetrics().horizontalAdvance(TITRE) + BORD_DU_TITRE;
  grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grille->rowCount(), 0, 1,
                  grille->columnCount());
}

}  // namespace

void habiller_boite(QMessageBox& boite) {
  boite.setWindowTitle(TITRE);
  en_texte_brut(boite);
  boite.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint);
  elargir_pour_le_titre(boite);
}

void avertir(QWidget* parent, const QString& texte) {
  QMessageBox boite(QMessageBox::NoIcon, TITRE, texte, QMessageBox::Ok, parent);
  habiller_boite(boite);
  boite.exec();
}

bool confirmer(QWidget* parent, const QString& texte, const QString& oui, const QString& non) {
  QMessageBox boite(QMessageBox::NoIcon, TITRE, texte, QMessageBox::NoButton, parent);
  QPushButton* bouton_oui = boite.addButton(oui, QMessageBox::AcceptRole);
  QPushButton* bouton_non = boite.addButton(non, QMessageBox::RejectRole);
  boite.setDefaultButton(bouton_non);
  boite.setEscapeButton(bouton_non);
  habiller_boite(boite);
  boite.exec();
  return boite.clickedButton() == bouton_oui;
}

}  // namespace pionvert
