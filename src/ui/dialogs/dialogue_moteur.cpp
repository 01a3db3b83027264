// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogue_moteur.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/dialogs/avertir.h"
#include "ui/dialogs/texte_brut.h"

namespace pionvert {

namespace {

QLabel* etiquette(const QString& texte, QWidget* pour, QWidget* parent) {
  auto* label = new QLabel(texte, parent);
  en_texte_brut(*label);
  label->setBuddy(pour);
  return label;
}

QSpinBox* compteur(const QString& nom, int maximum, QWidget* parent) {
  auto* boite = new QSpinBox(parent);
  boite->setObjectName(nom);
  boite->setRange(1, maximum);
  return boite;
}

// What the automatic search finds at this moment: the player may install or remove an engine
// while the program runs.
QString recherche_automatique() {
  std::string erreur;
  const std::optional<std::string> trouve = trouver_moteur(std::nullopt, erreur);
  return QStringLiteral("Automatique : ") +
         (trouve ? QString::fromStdString(*trouve) : QStringLiteral("aucun moteur trouvé"));
}

}  // namespace

DialogueMoteur::DialogueMoteur(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DialogueMoteur"));
  setWindowTitle(titre_brut(QStringLiteral("Moteur d'analyse")));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFont(QFont(QStringLiteral("Comic Sans MS"), 12));

  chemin_ = new QLineEdit(this);
  chemin_->setObjectName(QStringLiteral("CheminMoteur"));
  chemin_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
  auto* parcourir = new QPushButton(QStringLiteral("Parcourir…"), this);
  parcourir->setObjectName(QStringLiteral("ParcourirMoteur"));
  parcourir->setAutoDefault(false);
  connect(parcourir, &QPushButton::clicked, this, &DialogueMoteur::parcourir);
  auto* programme = new QHBoxLayout;
  programme->addWidget(chemin_);
  programme->addWidget(parcourir);

  threads_ = compteur(QStringLiteral("ThreadsMoteur"), threads_max(), this);
  hash_ = compteur(QStringLiteral("HashMoteur"), HASH_MAX, this);
  lignes_ = compteur(QStringLiteral("LignesMoteur"), LIGNES_MAX, this);

  auto* champs = new QFormLayout;
  champs->addRow(etiquette(QStringLiteral("Programme :"), chemin_, this), programme);
  champs->addRow(etiquette(QStringLiteral("Fils d'exécution :"), threads_, this), threads_);
  champs->addRow(etiquette(QStringLiteral("Mémoire (Mio) :"), hash_, this), hash_);
  champs->addRow(etiquette(QStringLiteral("Lignes affichées :"), lignes_, this), lignes_);

  auto* note =
      new QLabel(QStringLiteral("Le moteur ne tourne que lorsque vous l'activez sur l'échiquier d'analyse."), this);
  en_texte_brut(*note);

  auto* boutons = new QDialogButtonBox(this);
  boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OKButton"));
  boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("CancelButton"));
  connect(boutons, &QDialogButtonBox::accepted, this, &DialogueMoteur::valider);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* colonne = new QVBoxLayout(this);
  colonne->addLayout(champs);
  colonne->addWidget(note);
  colonne->addWidget(boutons);
  colonne->setSizeConstraint(QLayout::SetFixedSize);
}

bool DialogueMoteur::modifier(ReglagesMoteur& reglages) {
  chemin_->setText(reglages.chemin);
  chemin_->setPlaceholderText(recherche_automatique());
  threads_->setValue(reglages.threads);
  hash_->setValue(reglages.hash);
  lignes_->setValue(reglages.lignes);
  chemin_->setFocus();
  if (exec() != QDialog::Accepted) return false;
  reglages = {chemin_->text(), threads_->value(), hash_->value(), lignes_->value()};
  return true;
}

void DialogueMoteur::parcourir() {
  const QString depart = chemin_->text().isEmpty() ? QDir::homePath() : QFileInfo(chemin_->text()).absolutePath();
  QFileDialog dialogue(this, QStringLiteral("Choisir un moteur d'analyse"), depart);
  dialogue.setObjectName(QStringLiteral("ChoisirMoteur"));
  dialogue.setFileMode(QFileDialog::ExistingFile);
  dialogue.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
  chemin_->setText(dialogue.selectedFiles().first());
}

void DialogueMoteur::valider() {
  const QString chemin = chemin_->text();
  std::string erreur;
  if (!chemin.isEmpty() && !trouver_moteur(chemin.toStdString(), erreur)) {
    avertir(this, QStringLiteral("Le programme « %1 » n'est pas un fichier exécutable : choisissez un moteur "
                                 "d'analyse, ou laissez le champ vide pour le trouver automatiquement.")
                      .arg(chemin));
    return;
  }
  accept();
}

}  // namespace pionvert
