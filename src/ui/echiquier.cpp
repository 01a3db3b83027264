// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/echiquier.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <future>

#include "gamefile/vue.h"
#include "history/nulle.h"
#include "record/vocabulaire.h"
#include "rules/commit.h"
#include "rules/etoile.h"
#include "rules/trait.h"
#include "ui/board/moteur_analyse.h"
#include "ui/board/pieces.h"
#include "ui/board/scene_plateau.h"
#include "ui/board/vue_plateau.h"
#include "ui/desktop/fichier_depose.h"
#include "ui/dialogs/avertir.h"
#include "ui/dialogs/choix_promotion.h"
#include "ui/dialogs/depart.h"
#include "ui/dialogs/fichier_non_conforme.h"
#include "ui/invite.h"
#include "ui/titre_fenetre.h"

namespace pionvert {

namespace {

const QSize TAILLE_OUVERTURE{680, 520};  // frame, caption and menu bar included
// Half the opening size: below it the texts would shrink past reading.
const QSize TAILLE_MINIMALE{340, 260};

QPushButton* bouton(VuePlateau& vue, const QString& nom, const QString& texte, const QRectF& place) {
  auto* b = new QPushButton(texte, &vue);
  b->setObjectName(nom);
  b->setFont(QFont(QStringLiteral("Comic Sans MS")));
  vue.placer(*b, place, 9.75);
  return b;
}

}  // namespace

Echiquier::Echiquier(Demarrage demarrage, QWidget* parent)
    : QMainWindow(parent), demarrage_(std::move(demarrage)), pieces_(std::make_unique<Pieces>()) {
  // The icon's sizes are drawn beside the window's making; the first dialog may need it.
  auto images_icone = std::async(std::launch::async, &Pieces::images_icone);
  setObjectName(QStringLiteral("Echiquier"));
  setWindowTitle(titre_sans_partie());
  menuBar()->addAction(QStringLiteral("Fichier"), this, &Echiquier::Fichier_Click);
  construire_menu_partie();
  connect(new DepotFichier(*this), &DepotFichier::depose, this, &Echiquier::ouvrir_fichier);

  scene_ = new ScenePlateau(*pieces_, this);
  vue_ = new VuePlateau(*scene_, this);
  setCentralWidget(vue_);
  connect(vue_, &VuePlateau::case_cliquee, this, &Echiquier::echiq_Click);

  liste_coups_ = new QListWidget(vue_);
  liste_coups_->setObjectName(QStringLiteral("ListeCoups"));
  QFont fixe;
  fixe.setFamilies({QStringLiteral("Fixedsys"), QStringLiteral("monospace")});
  fixe.setStyleHint(QFont::TypeWriter);
  fixe.setFixedPitch(true);
  liste_coups_->setFont(fixe);
  liste_coups_->setFocusPolicy(Qt::NoFocus);
  // A small window's floor on font sizes may make a line a little wider than the list: its end is blank.
  liste_coups_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  liste_coups_->viewport()->installEventFilter(this);
  vue_->placer(*liste_coups_, {11.75, 3, 5, 5.5}, 9);

  annuler_ = bouton(*vue_, QStringLiteral("Annuler"), QStringLiteral("Quitter"), {12.5, 9, 3, 0.75});
  valider_ = bouton(*vue_, QStringLiteral("Valider"), QStringLiteral("Valider"), {12.5, 10, 3, 0.75});
  reprendre_ = bouton(*vue_, QStringLiteral("Reprendre"), QStringLiteral("Reprendre"), {12.5, 11, 3, 0.75});
  envoyer_ = bouton(*vue_, QStringLiteral("Envoyer"), QStringLiteral("Envoyer"), {4.5, 12.15, 3, 0.75});
  valider_->hide();
  reprendre_->hide();
  envoyer_->hide();
  connect(annuler_, &QPushButton::clicked, this, &Echiquier::Annuler_Click);
  connect(valider_, &QPushButton::clicked, this, &Echiquier::Valider_Click);
  connect(reprendre_, &QPushButton::clicked, this, &Echiquier::Reprendre_Click);
  connect(envoyer_, &QPushButton::clicked, this, &Echiquier::Envoyer_Click);

  installer_raccourcis_revue();
  for (const Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter})
    connect(new QShortcut(QKeySequence(touche), this), &QShortcut::activated, this, [this] {
      if (valider_->isVisible()) Valider_Click();
    });

  setMinimumSize(TAILLE_MINIMALE);
  resize(TAILLE_OUVERTURE);
  // Placed before the first load, so that the dialogs it opens come up centred on the screen.
  if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
  setWindowIcon(Pieces::icone(images_icone.get()));
  Form_Load();
}

Echiquier::~Echiquier() = default;

void Echiquier::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (ecart_a_signaler_) QTimer::singleShot(0, this, &Echiquier::signaler_ecart);
  if (taille_initiale_faite_) return;
  taille_initiale_faite_ = true;
  // The opening size counts the frame, when the window manager has already drawn one.
  QTimer::singleShot(0, this, [this] {
    const QSize cadre = frameGeometry().size() - size();
    resize(TAILLE_OUVERTURE - cadre);
    if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - frameGeometry().center() + pos());
  });
}

void Echiquier::closeEvent(QCloseEvent* event) {
  if (!abandon_accepte(Abandon::quitter)) {
    event->ignore();
    return;
  }
  arreter_le_moteur();
  QMainWindow::closeEvent(event);
}

ChoixPromotion& Echiquier::choix_promotion() {
  if (!choix_promotion_) choix_promotion_ = new ChoixPromotion(*pieces_, this);
  return *choix_promotion_;
}

void Echiquier::afficher_partie_chargee() {
  quitter_analyse();
  dernier_coup_.reset();
  if (const auto& h = historique_.historique)
    dernier_coup_ = cases_du_demi_coup(*h, h->demi_coups.size(), partie_.trait);
  poser_pieces();
  scene_->cibles(-1);
  const VuePartie vue = vue_partie(partie_);
  scene_->placer_textes(vue);
  majtotcoups(0);
  valider_->hide();
  reprendre_->hide();
  envoyer_->setVisible(tour_ == Tour::a_envoyer);
  verdict_ = QString::fromStdString(vue.texte_echec);
  montrer_invite();
  proposer_reponse();
}

void Echiquier::montrer_invite() {
  const QString texte = invite_reponse_.isEmpty() ? invite(tour_, partie_, sujets_invite()) : invite_reponse_;
  scene_->ecrire_echec(texte_labelechec(verdict_, texte));
  nommer_fenetre();
  reprendre_selon_les_coups_->setEnabled(reprise_possible());
  activer_menu_resultat();
}

SujetsInvite Echiquier::sujets_invite() const {
  SujetsInvite sujets;
  sujets.fichier_envoye = fichier_envoye_;
  // Once saved, the file's side to move is the opponent.
  sujets.adversaire = QString::fromStdString(fichier_.noms[fichier_.trait]);
  sujets.non_conforme = !historique_.historique;
  if (resultat_) sujets.resultat = QString::fromStdString(texte_resultat(*resultat_, camp_resultat_, fichier_.noms));
  sujets.temps = alerte_temps_;
  if (const auto& h = historique_.historique) {
    const std::vector<std::string> textes = textes_nulle(conditions_nulle(*h, h->demi_coups.size()));
    if (!textes.empty()) sujets.nulle = QString::fromStdString(textes.front());
    // The file's text names the piece only by its letter («Cc7xb8»): say what it was.
    if (!h->demi_coups.empty() && h->demi_coups.back().coup.promue != 0)
      sujets.promotion =
          QString::fromStdString(texte_numerote(h->demi_coups.size(), h->demi_coups.back().san_francais)) +
          QStringLiteral(", promotion");
  }
  return sujets;
}

// The game on the board, its committed move included.
void Echiquier::nommer_fenetre() {
  if (!partie_chargee()) return;
  if (tour_ != Tour::joue) {
    setWindowTitle(titre_fenetre(fichier_, historique_.historique ? &*historique_.historique : nullptr));
    return;
  }
  const Partie partie = partie_sur_le_plateau();
  const HistoriqueFichier historique = historique_du_fichier(partie);
  setWindowTitle(titre_fenetre(partie, historique.historique ? &*historique.historique : nullptr));
}

const Historique* Echiquier::historique_ou_message(const QString& phrase) {
  if (historique_.historique) return &*historique_.historique;
  avertir(this, phrase + u'\n' + QString::fromStdString(historique_.ecart));
  return nullptr;
}

Partie Echiquier::partie_sur_le_plateau() const {
  if (tour_ != Tour::joue) return fichier_;
  Partie partie = partie_;
  passer_trait(partie);
  return partie;
}

void Echiquier::poser_pieces() {
  cibles_ = 0;
  dessiner_partie();
}

void Echiquier::dessiner_partie() {
  const Entier joueur = partie_chargee_.trait;
  // Once sent, the game is the file written: the other side to move, the board in its view.
  const Partie& partie = tour_ == Tour::envoye ? fichier_ : partie_;
  scene_->poser_pieces(partie, joueur);
  scene_->montrer_cibles(cibles_, case_depart_);
  scene_->cibles(valider_->isVisible() ? case_arrivee_ : Entier{-1});
  // After a commit the check state is the opponent's.
  const Entier roi = case_roi_en_echec(partie, tour_ == Tour::joue ? adverse(partie.trait) : partie.trait);
  scene_->marquer_echec(roi < 0 ? roi : case_vue_par(roi, partie.trait, joueur));
  scene_->marquer_dernier_coup(dernier_coup_);
}

void Echiquier::signaler_ecart() {
  if (!ecart_a_signaler_) return;
  ecart_a_signaler_ = false;
  // The game stays open as the file holds it unless the player takes the position of its moves;
  // only what needs its history is unavailable.
  if (proposer_reprise(this, QString::fromStdString(historique_.ecart), reprise_possible()))
    ReprendreSelonLesCoups_Click();
}

void Echiquier::Annuler_Click() {
  if (!abandon_accepte(Abandon::quitter)) return;
  // The end is at once, without the window's destructor: no engine may outlive the program.
  arreter_le_moteur();
  demarrage_.fin();
}

void Echiquier::echiq_Click(Entier index) {
  if (en_analyse()) {
    clic_analyse(index);
    return;
  }
  // No target in a game the commit would refuse (over, or at the file's limit): the prompt says why.
  if (!plateau_libre() || refus_de_la_partie(partie_)) return;
  if (!invite_reponse_.isEmpty()) {
    invite_reponse_.clear();
    montrer_invite();
  }
  valider_->hide();
  scene_->cibles(-1);
  const Entier piece = partie_.plateau[static_cast<std::size_t>(index)];
  if (signe(piece) == partie_.trait) {
    case_depart_ = index;
    cibles_ = etoile(partie_, piece, index);
    scene_->montrer_cibles(cibles_, index);
  } else if (signe(piece) == -partie_.trait && !contient(cibles_, index)) {
    avertir(this, QStringLiteral("Jouer avec vos pièces!"));
  }
  if (contient(cibles_, index)) {
    scene_->cibles(index);
    case_arrivee_ = index;
    valider_->show();
  }
}

void Echiquier::Valider_Click() {
  revenir_a_la_partie();
  Entier piece_promue = 0;
  if (est_promotion(partie_, case_depart_)) {
    const Entier choix = choix_promotion().demander(partie_.trait);
    if (choix == 0) return;  // closed through its frame: nothing is played, the selection stays
    chpromo_ = choix;
    piece_promue = chpromo_;
  }
  const ResultatCoup resultat = valider_coup(partie_, {case_depart_, case_arrivee_, piece_promue});
  if (resultat.refus) {
    // The board stays as it is.
    avertir(this, QStringLiteral("Le coup n'est pas joué : ") +
                      QString::fromStdString(texte_du_refus(*resultat.refus)) + u'.');
    return;
  }
  valider_->hide();
  invite_reponse_.clear();
  tour_ = Tour::joue;
  dernier_coup_ = CasesCoup{case_depart_, case_arrivee_};
  verdict_ = QString::fromStdString(texte_verdict(resultat.verdict));
  montrer_invite();
  poser_pieces();
  majtotcoups(1);
  envoyer_->show();
  reprendre_->show();
}

void Echiquier::Reprendre_Click() {
  revenir_a_la_partie();
  partie_ = partie_chargee_;
  tour_ = Tour::a_jouer;
  afficher_partie_chargee();
}

bool Echiquier::reprise_possible() const {
  return selon_les_coups_ && (tour_ == Tour::a_jouer || tour_ == Tour::a_envoyer);
}

void Echiquier::ReprendreSelonLesCoups_Click() {
  if (!reprise_possible()) return;
  revenir_a_la_partie();
  partie_ = *selon_les_coups_;
  selon_les_coups_.reset();
  partie_chargee_ = partie_;
  fichier_ = partie_;
  historique_ = historique_du_fichier(partie_);
  charger_le_carnet();
  afficher_partie_chargee();
}

}  // namespace pionvert
