// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/noter_resultat.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/dialogs/texte_brut.h"

namespace pionvert {

namespace {

QRadioButton* option(const QString& nom, const QString& texte, QWidget* parent) {
  auto* bouton = new QRadioButton(texte, parent);
  bouton->setObjectName(nom);
  return bouton;
}

}  // namespace

NoterResultat::NoterResultat(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NoterResultat"));
  setWindowTitle(titre_brut(QStringLiteral("Noter le résultat")));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  gain_ = option(QStringLiteral("Gain"), QStringLiteral("Gain"), this);
  perte_ = option(QStringLiteral("Perte"), QStringLiteral("Perte"), this);
  nulle_ = option(QStringLiteral("Nulle"), QStringLiteral("Nulle"), this);
  nulle_->setChecked(true);
  auto* issues = new QHBoxLayout;
  for (QRadioButton* bouton : {gain_, perte_, nulle_}) {
    issues->addWidget(bouton);
    connect(bouton, &QRadioButton::toggled, this, &NoterResultat::verifier);
  }

  raison_ = new QComboBox(this);
  raison_->setObjectName(QStringLiteral("Raison"));
  for (const auto& [texte, raison] : {std::pair{QStringLiteral("accord"), RaisonFin::accord},
                                      {QStringLiteral("abandon"), RaisonFin::abandon},
                                      {QStringLiteral("temps dépassé"), RaisonFin::temps},
                                      {QStringLiteral("décision de l'arbitre"), RaisonFin::arbitre}})
    raison_->addItem(texte, static_cast<int>(raison));
  connect(raison_, &QComboBox::currentIndexChanged, this, &NoterResultat::verifier);

  auto* raison = new QLabel(QStringLiteral("Raison :"), this);
  en_texte_brut(*raison);
  raison->setBuddy(raison_);
  auto* champs = new QFormLayout;
  champs->addRow(raison, raison_);

  auto* boutons = new QDialogButtonBox(this);
  ok_ = boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok_->setObjectName(QStringLiteral("OKButton"));
  boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("CancelButton"));
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* colonne = new QVBoxLayout(this);
  colonne->addLayout(issues);
  colonne->addLayout(champs);
  colonne->addWidget(boutons);
  verifier();
}

std::optional<ResultatPartie> NoterResultat::choisi(Entier camp_joueur) const {
  const Issue gain = camp_joueur == BLANC ? Issue::gain_blancs : Issue::gain_noirs;
  const Issue perte = camp_joueur == BLANC ? Issue::gain_noirs : Issue::gain_blancs;
  const Issue issue = gain_->isChecked() ? gain : perte_->isChecked() ? perte : Issue::nulle;
  const auto raison = static_cast<RaisonFin>(raison_->currentData().toInt());
  if (refus_resultat(issue, raison)) return std::nullopt;
  return ResultatPartie{issue, raison, std::nullopt};
}

void NoterResultat::verifier() { ok_->setEnabled(choisi(BLANC).has_value()); }

std::optional<ResultatPartie> NoterResultat::demander(Entier camp_joueur) {
  if (exec() != QDialog::Accepted) return std::nullopt;
  return choisi(camp_joueur);
}

}  // namespace pionvert
