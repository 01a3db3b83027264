// SPDX-License-Identifier: GPL-3.0-or-later
// The engine on the analysis board: off at every start and whenever analysis ends, run only while
// its toggle is on, searching the position on the board, its lines added to the notebook by a
// click. Nothing of it shows outside analysis.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/board/ligne_moteur.h"
#include "ui/board/moteur_analyse.h"
#include "ui/board/vue_plateau.h"
#include "ui/dialogs/avertir.h"
#include "ui/dialogs/dialogue_moteur.h"
#include "ui/dialogs/reglages_moteur.h"
#include "ui/dialogs/texte_brut.h"
#include "ui/echiquier.h"

namespace pionvert {

namespace {

const QRectF PLACE_LISTE_SEULE{11.75, 3.8, 5, 4.95};
const QRectF PLACE_LISTE_AVEC_MOTEUR{11.75, 3.8, 5, 2.3};
const QRectF PLACE_LIGNES_MOTEUR{11.75, 6.25, 5, 2.5};

const QString EN_MARCHE = QStringLiteral("● Moteur en marche");

}  // namespace

void Echiquier::construire_moteur() {
  bouton_moteur_ = new QPushButton(QStringLiteral("Moteur"), vue_);
  bouton_moteur_->setObjectName(QStringLiteral("Moteur"));
  bouton_moteur_->setFont(annuler_->font());
  bouton_moteur_->setCheckable(true);
  bouton_moteur_->setFocusPolicy(Qt::NoFocus);
  vue_->placer(*bouton_moteur_, {11.75, 3, 1.6, 0.65}, 9);
  connect(bouton_moteur_, &QPushButton::toggled, this, &Echiquier::Moteur_Click);

  marque_moteur_ = new QLabel(EN_MARCHE, vue_);
  marque_moteur_->setObjectName(QStringLiteral("MarqueMoteur"));
  en_texte_brut(*marque_moteur_);
  marque_moteur_->setAlignment(Qt::AlignCenter);
  // White on dark red: seen at a glance, and read well on the window's green.
  marque_moteur_->setStyleSheet(QStringLiteral("QLabel { background: rgb(160, 0, 0); color: white; }"));
  vue_->placer(*marque_moteur_, {13.45, 3, 3.3, 0.65}, 9);

  lignes_moteur_ = new QListWidget(vue_);
  lignes_moteur_->setObjectName(QStringLiteral("LignesMoteur"));
  lignes_moteur_->setFont(liste_coups_->font());
  lignes_moteur_->setFocusPolicy(Qt::NoFocus);
  lignes_moteur_->setWordWrap(true);
  // A line wraps over several rows: the shading tells where the next one starts.
  lignes_moteur_->setAlternatingRowColors(true);
  QPalette couleurs = lignes_moteur_->palette();
  couleurs.setColor(QPalette::AlternateBase, QColor(228, 236, 250));
  lignes_moteur_->setPalette(couleurs);
  lignes_moteur_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vue_->placer(*lignes_moteur_, PLACE_LIGNES_MOTEUR, 8);
  connect(lignes_moteur_, &QListWidget::itemClicked, this, &Echiquier::LigneMoteur_Click);
  for (QWidget* cache : {static_cast<QWidget*>(bouton_moteur_), static_cast<QWidget*>(marque_moteur_),
                         static_cast<QWidget*>(lignes_moteur_)})
    cache->hide();
}

void Echiquier::disposer_moteur() {
  const bool visible = en_analyse();
  bouton_moteur_->setVisible(visible);
  marque_moteur_->setVisible(visible && moteur_);
  lignes_moteur_->setVisible(visible && moteur_);
  vue_->placer(*liste_analyse_, moteur_ ? PLACE_LISTE_AVEC_MOTEUR : PLACE_LISTE_SEULE, 9);
  if (liste_analyse_->currentItem()) liste_analyse_->scrollToItem(liste_analyse_->currentItem());
}

void Echiquier::Moteur_Click(bool actif) {
  if (actif)
    demarrer_le_moteur();
  else
    arreter_le_moteur();
}

void Echiquier::demarrer_le_moteur() {
  if (!en_analyse() || moteur_) return;
  const ReglagesMoteur reglages = lire_reglages_moteur();
  std::string erreur;
  const auto chemin = trouver_moteur(chemin_explicite(reglages), erreur);
  QString refus;
  if (!chemin) {
    refus =
        erreur == MOTEUR_ABSENT
            ? QString::fromStdString(erreur)
            : QStringLiteral("Le moteur d'analyse ne peut pas être lancé : %1.").arg(QString::fromStdString(erreur));
  } else {
    auto lance = MoteurAnalyse::lancer(*chemin, demande_continue(reglages));
    if (auto* raison = std::get_if<QString>(&lance))
      refus = QStringLiteral("Le moteur d'analyse ne peut pas être lancé : %1.").arg(*raison);
    else
      moteur_ = std::move(std::get<std::unique_ptr<MoteurAnalyse>>(lance));
  }
  if (!moteur_) {
    const QSignalBlocker silence(bouton_moteur_);
    bouton_moteur_->setChecked(false);
    avertir(this, refus);
    return;
  }
  marque_moteur_->setToolTip(bulle_brute(QString::fromStdString(*chemin)));
  connect(moteur_.get(), &MoteurAnalyse::lignes_changees, this, &Echiquier::montrer_lignes_moteur);
  connect(moteur_.get(), &MoteurAnalyse::en_panne, this, [this](const QString& raison) {
    // The engine is already stopped; its object goes once its own signal has returned.
    moteur_.release()->deleteLater();
    arreter_le_moteur();
    avertir(this, QStringLiteral("Le moteur d'analyse s'est arrêté : %1.").arg(raison));
  });
  disposer_moteur();
  suivre_avec_le_moteur();
}

void Echiquier::arreter_le_moteur() {
  moteur_.reset();
  if (!bouton_moteur_) return;
  const QSignalBlocker silence(bouton_moteur_);
  bouton_moteur_->setChecked(false);
  lignes_moteur_->clear();
  if (liste_analyse_) disposer_moteur();
}

void Echiquier::suivre_avec_le_moteur() {
  if (moteur_ && en_analyse()) moteur_->analyser(analyse_->noeud->position);
}

void Echiquier::montrer_lignes_moteur() {
  if (!moteur_ || !en_analyse()) return;
  const AnalyseContinue& analyse = moteur_->analyse();
  const QString nom = QString::fromStdString(analyse.nom());
  lignes_moteur_->clear();
  if (!analyse.position()) return;
  const Position& position = *analyse.position();
  if (analyse.sans_coup()) {
    lignes_moteur_->addItem(QStringLiteral("Aucun coup à chercher dans cette position"));
    return;
  }
  const std::vector<LigneAnalyse> lignes = analyse.lignes();
  if (lignes.empty()) {
    lignes_moteur_->addItem(nom.isEmpty() ? QStringLiteral("Le moteur cherche…") : nom + QStringLiteral(" cherche…"));
    return;
  }
  for (const LigneAnalyse& ligne : lignes) {
    auto* element = new QListWidgetItem(texte_ligne_moteur(position, ligne), lignes_moteur_);
    element->setData(Qt::UserRole, ligne.rang);
    element->setToolTip(
        bulle_brute(texte_ligne_moteur(position, ligne, true) + QStringLiteral("\nCliquer pour l'ajouter au carnet")));
  }
}

void Echiquier::LigneMoteur_Click(QListWidgetItem* element) {
  if (!moteur_ || !en_analyse() || !element) return;
  const AnalyseContinue& analyse = moteur_->analyse();
  Noeud& depart = *analyse_->noeud;
  if (analyse.position() != depart.position) return;
  const int rang = element->data(Qt::UserRole).toInt();
  for (const LigneAnalyse& ligne : analyse.lignes()) {
    if (ligne.rang != rang) continue;
    Noeud* ici = &depart;
    for (const Coup& coup : ligne.coups) {
      auto ajout = analyse_->arbre->ajouter(*ici, coup);
      if (auto* refus = std::get_if<std::string>(&ajout)) {
        avertir(this,
                QStringLiteral("La ligne n'est pas ajoutée en entier : ") + QString::fromStdString(*refus) + u'.');
        break;
      }
      ici = std::get<Noeud*>(ajout);
    }
    enregistrer_le_carnet();
    montrer_analyse();
    return;
  }
}

void Echiquier::MoteurAnalyse_Click() {
  if (!dialogue_moteur_) dialogue_moteur_ = new DialogueMoteur(this);
  ReglagesMoteur reglages = lire_reglages_moteur();
  if (!dialogue_moteur_->modifier(reglages)) return;
  if (!ecrire_reglages_moteur(reglages))
    avertir(this, QStringLiteral("Les réglages du moteur n'ont pas pu être enregistrés : le fichier des réglages "
                                 "ne peut pas être écrit."));
  // A running engine takes the new settings at once.
  if (moteur_) {
    arreter_le_moteur();
    bouton_moteur_->setChecked(true);
  }
}

}  // namespace pionvert
