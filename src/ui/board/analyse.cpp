// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's analysis board: the pieces of both sides moved by the same selection, marks,
// promotion dialog and rules engine as play, each move added to the game's notebook entry. The
// game's own state (its selection, its committed move, its buttons) is left untouched.

#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "gamefile/vue.h"
#include "notebook/conditionnel.h"
#include "notebook/suivi.h"
#include "rules/commit.h"
#include "rules/etoile.h"
#include "ui/board/lignes_analyse.h"
#include "ui/board/scene_plateau.h"
#include "ui/board/vue_plateau.h"
#include "ui/dialogs/avertir.h"
#include "ui/dialogs/choix_promotion.h"
#include "ui/dialogs/texte_brut.h"
#include "ui/echiquier.h"

namespace pionvert {

namespace {

const QString INVITE_ANALYSE = QStringLiteral("Analyse — rien n'est envoyé ; Échap pour revenir à la partie");

// The squares of masque, seen from side camp instead of side vue (the board turned half round).
MasqueCases masque_vu_par(MasqueCases masque, Entier vue, Entier camp) {
  if (vue == camp) return masque;
  MasqueCases tourne = 0;
  for (int i = 0; i < 64; ++i)
    if (contient(masque, i)) tourne |= MasqueCases{1} << case_tournee(static_cast<Entier>(i));
  return tourne;
}

// The node reached from noeud by coups, nullptr when one is missing.
Noeud* noeud_suivi(Noeud& noeud, const std::vector<Coup>& coups) {
  Noeud* ici = &noeud;
  for (const Coup& coup : coups) {
    Noeud* suivant = nullptr;
    for (const auto& enfant : ici->enfants)
      if (enfant->coup == coup) suivant = enfant.get();
    if (!suivant) return nullptr;
    ici = suivant;
  }
  return ici;
}

// noeud is ancetre itself or below it.
bool descend_de(const Noeud& noeud, const Noeud& ancetre) {
  for (const Noeud* ici = &noeud; ici; ici = ici->parent)
    if (ici == &ancetre) return true;
  return false;
}

Noeud* noeud_de(const QListWidgetItem& ligne) { return static_cast<Noeud*>(ligne.data(Qt::UserRole).value<void*>()); }

}  // namespace

void Echiquier::Analyser_Click() {
  if (!partie_chargee() || en_analyse()) return;
  const Historique* historique = historique_ou_message(QStringLiteral("Cette partie ne peut pas être analysée."));
  if (!historique || !carnet_utilisable()) return;
  Arbre& arbre = entree_du_carnet()->arbre;
  std::vector<Coup> coups = coups_de_la_partie(*historique);
  const auto vue = navigation_.demi_coup();
  if (vue) coups.resize(*vue);
  Noeud* noeud = noeud_suivi(arbre.racine(), coups);
  if (!noeud) return;
  // The move committed and not sent is on the board: the analysis goes on from it.
  if (tour_ == Tour::joue && !vue) {
    const Coup joue{case_depart_, case_arrivee_, est_promotion(fichier_, case_depart_) ? chpromo_ : Entier{0}};
    const std::size_t avant = arbre.taille();
    const auto ajout = arbre.ajouter(*noeud, joue);
    if (const auto* suite = std::get_if<Noeud*>(&ajout)) noeud = *suite;
    if (arbre.taille() != avant) enregistrer_le_carnet();
  }
  analyse_ = EtatAnalyse{&arbre, noeud, 0, 0, valider_->isVisible(), envoyer_->isVisible(), reprendre_->isVisible()};
  if (!liste_analyse_) {
    liste_analyse_ = new QListWidget(vue_);
    liste_analyse_->setObjectName(QStringLiteral("ListeAnalyse"));
    liste_analyse_->setFont(liste_coups_->font());
    liste_analyse_->setFocusPolicy(Qt::NoFocus);
    liste_analyse_->setContextMenuPolicy(Qt::CustomContextMenu);
    vue_->placer(*liste_analyse_, {11.75, 3, 5, 5.5}, 9);
    connect(liste_analyse_, &QListWidget::itemClicked, this, [this](QListWidgetItem* ligne) {
      if (en_analyse()) aller_au_noeud(*noeud_de(*ligne));
    });
    connect(liste_analyse_, &QListWidget::customContextMenuRequested, this, &Echiquier::menu_du_coup);
    revenir_ = new QPushButton(QStringLiteral("Revenir à la partie"), vue_);
    revenir_->setObjectName(QStringLiteral("RevenirALaPartie"));
    revenir_->setFont(annuler_->font());
    vue_->placer(*revenir_, {11.75, 10, 5, 0.75}, 9.75);
    connect(revenir_, &QPushButton::clicked, this, &Echiquier::quitter_analyse);
    construire_moteur();
  }
  for (QWidget* cache : {static_cast<QWidget*>(liste_coups_), static_cast<QWidget*>(valider_),
                         static_cast<QWidget*>(envoyer_), static_cast<QWidget*>(reprendre_)})
    cache->hide();
  liste_analyse_->show();
  revenir_->show();
  disposer_moteur();
  scene_->cibles(-1);
  montrer_analyse();
}

void Echiquier::quitter_analyse() {
  if (!en_analyse()) return;
  const EtatAnalyse etat = *analyse_;
  analyse_.reset();
  arreter_le_moteur();
  liste_analyse_->hide();
  revenir_->hide();
  liste_coups_->show();
  valider_->setVisible(etat.valider);
  envoyer_->setVisible(etat.envoyer);
  reprendre_->setVisible(etat.reprendre);
  navigation_.a_la_partie();
  liste_coups_->clearSelection();
  liste_coups_->scrollToBottom();
  dessiner_partie();
  montrer_invite();
}

void Echiquier::clic_analyse(Entier index) {
  EtatAnalyse& analyse = *analyse_;
  const Position& position = analyse.noeud->position;
  const Entier ici = case_vue_par(index, partie_chargee_.trait, position.trait);
  if (contient(analyse.cibles, ici)) {
    Coup coup{analyse.case_depart, ici, 0};
    if (est_promotion(position, coup.depart)) {
      coup.promue = choix_promotion().demander(position.trait);
      if (coup.promue == 0) return;  // closed through its frame: the selection stays
    }
    auto ajout = analyse.arbre->ajouter(*analyse.noeud, coup);
    if (const auto* refus = std::get_if<std::string>(&ajout)) {
      avertir(this, QStringLiteral("Le coup n'est pas joué : ") + QString::fromStdString(*refus) + u'.');
      return;
    }
    aller_au_noeud(*std::get<Noeud*>(ajout));
    enregistrer_le_carnet();
    return;
  }
  const Entier piece = position.plateau[static_cast<std::size_t>(ici)];
  analyse.cibles = 0;
  if (signe(piece) == position.trait) {
    analyse.case_depart = ici;
    analyse.cibles = etoile(position, piece, ici);
  }
  montrer_analyse();
}

void Echiquier::naviguer_analyse(Qt::Key touche) {
  Noeud& noeud = *analyse_->noeud;
  Noeud* parent = noeud.parent;
  Noeud* cible = nullptr;
  if (touche == Qt::Key_Escape) {
    quitter_analyse();
    return;
  }
  if (touche == Qt::Key_Left) cible = parent;
  if (touche == Qt::Key_Right && !noeud.enfants.empty()) cible = noeud.enfants.front().get();
  if (touche == Qt::Key_Home) cible = &analyse_->arbre->racine();
  if (touche == Qt::Key_End)
    for (cible = &noeud; !cible->enfants.empty();) cible = cible->enfants.front().get();
  if ((touche == Qt::Key_Up || touche == Qt::Key_Down) && parent) {
    auto& freres = parent->enfants;
    const auto rang = std::find_if(freres.begin(), freres.end(), [&](const auto& f) { return f.get() == &noeud; });
    if (touche == Qt::Key_Up && rang != freres.begin()) cible = std::prev(rang)->get();
    if (touche == Qt::Key_Down && std::next(rang) != freres.end()) cible = std::next(rang)->get();
  }
  if (cible) aller_au_noeud(*cible);
}

void Echiquier::aller_au_noeud(Noeud& noeud) {
  analyse_->noeud = &noeud;
  analyse_->cibles = 0;
  montrer_analyse();
}

void Echiquier::montrer_analyse() {
  const EtatAnalyse& analyse = *analyse_;
  const Noeud& noeud = *analyse.noeud;
  const Position& position = noeud.position;
  const Entier joueur = partie_chargee_.trait;
  scene_->poser_pieces(position, joueur);
  scene_->montrer_cibles(masque_vu_par(analyse.cibles, position.trait, joueur),
                         case_vue_par(analyse.case_depart, position.trait, joueur));
  const Entier roi = case_roi_en_echec(position, position.trait);
  scene_->marquer_echec(roi < 0 ? roi : case_vue_par(roi, position.trait, joueur));
  std::optional<CasesCoup> dernier;
  if (noeud.parent) {
    const Entier camp = adverse(position.trait);
    dernier = CasesCoup{case_vue_par(noeud.coup.depart, camp, joueur), case_vue_par(noeud.coup.arrivee, camp, joueur)};
  }
  scene_->marquer_dernier_coup(dernier);
  scene_->ecrire_echec(INVITE_ANALYSE);
  liste_analyse_->clear();
  for (const LigneAnalyse& ligne : lignes_analyse(analyse.arbre->racine())) {
    auto* element = new QListWidgetItem(ligne.texte, liste_analyse_);
    element->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(ligne.noeud)));
    if (ligne.noeud == &noeud) {
      liste_analyse_->setCurrentItem(element);
      liste_analyse_->scrollToItem(element);
    }
  }
  if (!noeud.parent) liste_analyse_->scrollToTop();
  suivre_avec_le_moteur();
}

void Echiquier::menu_du_coup(const QPoint& ou) {
  const QListWidgetItem* ligne = liste_analyse_->itemAt(ou);
  if (!en_analyse() || !ligne) return;
  Noeud& noeud = *noeud_de(*ligne);
  EtatAnalyse& analyse = *analyse_;
  // The game's own moves stay the main line: the notebook finds the game by them.
  const Noeud* partie = noeud_suivi(analyse.arbre->racine(), coups_de_la_partie(*historique_.historique));
  QMenu menu(this);
  QAction* supprimer = menu.addAction(QStringLiteral("Supprimer à partir d'ici"));
  supprimer->setEnabled(partie && !descend_de(*partie, noeud));
  QAction* principale = menu.addAction(QStringLiteral("Faire la ligne principale"));
  principale->setEnabled(partie && (descend_de(noeud, *partie) || descend_de(*partie, noeud)));
  QAction* commentaire = menu.addAction(QStringLiteral("Commenter…"));
  // A conditional move binds the player: proposed only on his word, past the game's moves.
  QAction* conditionnel = menu.addAction(QStringLiteral("Proposer au courriel (coup conditionnel)"));
  conditionnel->setCheckable(true);
  conditionnel->setChecked(marque_conditionnel(noeud));
  conditionnel->setEnabled(partie && &noeud != partie && descend_de(noeud, *partie));
  menu.addSeparator();
  std::vector<std::pair<QAction*, int>> glyphes;
  for (int nag = 1; nag <= 6; ++nag) {
    const std::string_view glyphe = glyphe_du_nag(nag);
    glyphes.emplace_back(menu.addAction(QString::fromUtf8(glyphe.data(), static_cast<qsizetype>(glyphe.size()))), nag);
  }
  glyphes.emplace_back(menu.addAction(QStringLiteral("Sans signe")), 0);
  const QAction* choisi = menu.exec(liste_analyse_->viewport()->mapToGlobal(ou));
  if (!choisi || !en_analyse()) return;
  if (choisi == supprimer) {
    if (descend_de(*analyse.noeud, noeud)) analyse.noeud = noeud.parent;
    analyse.arbre->supprimer_depuis(noeud);
  } else if (choisi == principale) {
    analyse.arbre->promouvoir(noeud);
  } else if (choisi == commentaire) {
    QInputDialog saisie(this);
    saisie.setObjectName(QStringLiteral("Commenter"));
    saisie.setWindowTitle(titre_brut(QStringLiteral("Commenter")));
    saisie.setLabelText(
        QString::fromStdString(texte_numerote(static_cast<std::size_t>(noeud.demi_coup()), noeud.san_francais)));
    saisie.setTextValue(QString::fromStdString(commentaire_du_joueur(noeud)));
    for (QLabel* etiquette : saisie.findChildren<QLabel*>()) en_texte_brut(*etiquette);
    if (saisie.exec() != QDialog::Accepted) return;
    commenter_en_gardant_la_marque(noeud, saisie.textValue().toStdString());
  } else if (choisi == conditionnel) {
    marquer_conditionnel(noeud, conditionnel->isChecked());
  } else {
    for (const auto& [action, nag] : glyphes)
      if (choisi == action) poser_glyphe(noeud, nag);
  }
  analyse.cibles = 0;
  montrer_analyse();
  enregistrer_le_carnet();
}

}  // namespace pionvert
