#include "ui/echiquier.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "gamefile/dossier.h"
#include "gamefile/ecriture.h"
#include "gamefile/lecture.h"
#include "gamefile/remplacement.h"
#include "gamefile/vue.h"
#include "games/dossier_partie.h"
#include "history/nulle.h"
#include "history/position_initiale.h"
#include "notation/liste_coups.h"
#include "pgn/pgn_ecriture.h"
#include "record/vocabulaire.h"
#include "rules/commit.h"
#include "rules/etoile.h"
#include "rules/fen_verifiee.h"
#include "rules/trait.h"
#include "ui/board/demi_coup_clique.h"
#include "ui/board/pieces.h"
#include "ui/board/scene_plateau.h"
#include "ui/board/vue_plateau.h"
#include "ui/desktop/dossier_de_jeu.h"
#include "ui/desktop/dossiers_des_parties.h"
#include "ui/desktop/fichier_depose.h"
#include "ui/desktop/fichier_enregistre.h"
#include "ui/desktop/ligne_de_commande.h"
#include "ui/dialogs/accord_remplacement.h"
#include "ui/dialogs/avertir.h"
#include "ui/dialogs/choisir_fichier.h"
#include "ui/dialogs/choix_promotion.h"
#include "ui/dialogs/depart.h"
#include "ui/dialogs/fichier_non_conforme.h"
#include "ui/dialogs/mes_parties.h"
#include "ui/dialogs/questions_ouverture.h"
#include "ui/invite.h"
#include "ui/menus/export_pgn.h"
#include "ui/menus/import_pgn.h"
#include "ui/titre_fenetre.h"

namespace pionvert {

namespace {

const QSize TAILLE_OUVERTURE{680, 520};  // frame, caption and menu bar included
// Half the opening size: below it the texts would shrink past reading.
const QSize TAILLE_MINIMALE{340, 260};

QString texte_de(const std::filesystem::path& chemin) { return QString::fromStdU16String(chemin.u16string()); }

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
  setObjectName(QStringLiteral("Echiquier"));
  setWindowTitle(titre_sans_partie());
  setWindowIcon(Pieces::icone());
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

  // Stepping through the game: window shortcuts, so that the focused button does not take the arrows.
  const std::pair<Qt::Key, bool (Navigation::*)()> pas[] = {{Qt::Key_Left, &Navigation::reculer},
                                                            {Qt::Key_Right, &Navigation::avancer},
                                                            {Qt::Key_Home, &Navigation::au_debut},
                                                            {Qt::Key_End, &Navigation::a_la_partie},
                                                            {Qt::Key_Escape, &Navigation::a_la_partie}};
  for (const auto& [touche, action] : pas)
    connect(new QShortcut(QKeySequence(touche), this), &QShortcut::activated, this,
            [this, action] { naviguer(action); });
  for (const Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter})
    connect(new QShortcut(QKeySequence(touche), this), &QShortcut::activated, this, [this] {
      if (valider_->isVisible()) Valider_Click();
    });

  setMinimumSize(TAILLE_MINIMALE);
  resize(TAILLE_OUVERTURE);
  // Placed before the first load, so that the dialogs it opens come up centred on the screen.
  if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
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
  if (abandon_accepte(Abandon::quitter))
    QMainWindow::closeEvent(event);
  else
    event->ignore();
}

void Echiquier::Form_Load() {
  for (;;) {
    const auto choix = choisir_partie();
    if (!choix) return;
    // A file that cannot be read leaves the game on screen as it was; at the first start, the
    // chooser comes back.
    if (ouvrir(*choix) || partie_chargee()) return;
  }
}

bool Echiquier::ouvrir(const Choix& choix, bool abandon_demande) {
  Ouverture ouverture{std::filesystem::path(choix.chemin.toStdU16String()), {}, {}};
  if (const auto erreur = lecture_fic_entree(ouverture.chemin, ouverture.partie)) {
    avertir(this, QString::fromStdString(erreur->message));
    return false;
  }
  if (!abandon_demande && !abandon_accepte(Abandon::ouvrir_un_autre)) return true;
  // A new game has no other files yet (a second one between the same names gets its own folder
  // at its first save). The folder of the file opened is not read: it may be anywhere, and hold
  // anything.
  if (choix.debut.isEmpty()) poser_questions_ouverture(this, dossiers_des_parties(QString()).inventaire(), ouverture);
  debut_ = choix.debut;
  nbdeb_ = choix.nbdeb;
  nndeb_ = choix.nndeb;
  Partie& lue = ouverture.partie;
  if (!debut_.isEmpty()) {
    lue.noms[BLANC] = nbdeb_.toStdString();
    lue.noms[NOIR] = nndeb_.toStdString();
  }
  partie_ = lue;
  partie_chargee_ = partie_;
  fichier_ = partie_;
  historique_ = historique_du_fichier(partie_);
  selon_les_coups_.reset();
  if (!historique_.historique) selon_les_coups_ = partie_selon_ses_coups(partie_);
  if (!ouverture.deja_repondu.empty()) {
    tour_ = Tour::vu_seulement;
    fichier_envoye_ = QString::fromStdU16String(ouverture.deja_repondu.filename().u16string());
  } else {
    tour_ = debut_ == QStringLiteral("1") ? Tour::a_envoyer : Tour::a_jouer;
  }
  afficher_partie_chargee();
  ecart_a_signaler_ = !historique_.historique;
  if (isVisible()) signaler_ecart();
  return true;
}

void Echiquier::ouvrir_fichier(const QString& chemin) {
  // A template asks for the new game's names, as when chosen in the chooser.
  if (!fichier_modele(chemin.toStdU16String())) {
    ouvrir(Choix{chemin, {}, {}, {}});
    return;
  }
  // «Quitter» as well as the frame go back to the game on screen.
  if (depart().exec() != QDialog::Accepted) return;
  ouvrir(Choix{chemin, depart_->debut(), depart_->nbdeb(), depart_->nndeb()});
}

void Echiquier::MesParties_Click() {
  const DossiersDesParties dossiers = dossiers_des_parties(texte_de(partie_chargee_.nomfic));
  if (!mes_parties_) mes_parties_ = new MesParties(this);
  mes_parties_->lister(dossiers.inventaire(), dossiers.noms());
  if (mes_parties_->exec() == QDialog::Accepted) ouvrir_fichier(mes_parties_->fichier_choisi());
}

std::optional<Echiquier::Choix> Echiquier::choisir_partie() {
  if (enter_ == QStringLiteral("True") && !demarrage_.ligne_de_commande.isEmpty()) {
    enter_ = QStringLiteral("False");  // whatever comes of it, later loads use the chooser
    return Choix{chemin_ligne_de_commande(demarrage_.ligne_de_commande), {}, {}, {}};
  }
  // «Annuler» (or the new-game dialog's «Quitter») and the frame alike: the game on screen stays;
  // with none, the program ends.
  if (choisir_fichier().exec() != QDialog::Accepted) {
    if (!partie_chargee()) demarrage_.fin();
    return std::nullopt;
  }
  label_fic_ = choisir_fichier_->label_fic();
  if (!choisir_fichier_->modele()) return Choix{label_fic_, {}, {}, {}};
  return Choix{label_fic_, depart_->debut(), depart_->nbdeb(), depart_->nndeb()};
}

// The dialogs are made when first needed, which keeps them out of a start from the command line,
// and then shown again with their contents kept.
ChoisirFichier& Echiquier::choisir_fichier() {
  if (!choisir_fichier_) {
    choisir_fichier_ = new ChoisirFichier(depart(), this);
    // It opens where the games are written and the template waits.
    if (const QString dossier = preparer_dossier_de_jeu(); !dossier.isEmpty())
      choisir_fichier_->aller_au_dossier(dossier);
  }
  return *choisir_fichier_;
}

Depart& Echiquier::depart() {
  if (!depart_) depart_ = new Depart(this);
  return *depart_;
}

ChoixPromotion& Echiquier::choix_promotion() {
  if (!choix_promotion_) choix_promotion_ = new ChoixPromotion(*pieces_, this);
  return *choix_promotion_;
}

void Echiquier::afficher_partie_chargee() {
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
}

void Echiquier::montrer_invite() {
  scene_->ecrire_echec(texte_labelechec(verdict_, invite(tour_, partie_, sujets_invite())));
  nommer_fenetre();
  reprendre_selon_les_coups_->setEnabled(reprise_possible());
}

SujetsInvite Echiquier::sujets_invite() const {
  SujetsInvite sujets;
  sujets.fichier_envoye = fichier_envoye_;
  // Once saved, the file's side to move is the opponent.
  sujets.adversaire = QString::fromStdString(fichier_.noms[fichier_.trait]);
  sujets.non_conforme = !historique_.historique;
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

bool Echiquier::abandon_accepte(Abandon abandon) {
  if (tour_ != Tour::joue) return true;
  const auto coup = static_cast<std::size_t>(partie_.nbcoups + 1);
  const QString texte = coup < partie_.coups.size() ? QString::fromStdString(partie_.coups[coup]).trimmed() : QString();
  const bool quitter = abandon == Abandon::quitter;
  return confirmer(this,
                   QStringLiteral("Le coup %1 est validé mais n'a pas été envoyé.\n%2")
                       .arg(texte, quitter ? QStringLiteral("Quitter sans l'envoyer ?")
                                           : QStringLiteral("Ouvrir un autre fichier sans l'envoyer ?")),
                   quitter ? QStringLiteral("Quitter") : QStringLiteral("Ouvrir"), QStringLiteral("Annuler"));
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

void Echiquier::naviguer(const std::function<bool(Navigation&)>& pas) {
  if (!partie_chargee()) return;
  Navigation essai = navigation_;
  if (!pas(essai)) return;
  if (!historique_ou_message(QStringLiteral("Les positions de la partie ne peuvent pas être revues."))) return;
  navigation_ = essai;
  if (const auto k = navigation_.demi_coup()) {
    montrer_position(*k);
    return;
  }
  dessiner_partie();
  montrer_invite();
  liste_coups_->clearSelection();
}

void Echiquier::montrer_position(std::size_t demi_coup) {
  const Historique& historique = *historique_.historique;
  const PositionJouee& position = historique.position(demi_coup);
  const Entier joueur = partie_chargee_.trait;
  scene_->poser_pieces(position.position, joueur);
  scene_->marquer_echec(roi_en_echec_vu_par(position, joueur));
  scene_->marquer_dernier_coup(cases_du_demi_coup(historique, demi_coup, joueur));
  scene_->ecrire_echec(texte_position(historique, demi_coup));
  if (demi_coup == 0) {
    liste_coups_->clearSelection();
    liste_coups_->scrollToTop();
  } else {
    liste_coups_->setCurrentRow(static_cast<int>((demi_coup - 1) / 2));
  }
}

void Echiquier::revenir_a_la_partie() {
  if (navigation_.demi_coup()) naviguer(&Navigation::a_la_partie);
}

void Echiquier::signaler_ecart() {
  if (!ecart_a_signaler_) return;
  ecart_a_signaler_ = false;
  // The game stays open as the file holds it unless the player takes the position of its moves;
  // only what needs its history is unavailable.
  if (proposer_reprise(this, QString::fromStdString(historique_.ecart), reprise_possible()))
    ReprendreSelonLesCoups_Click();
}

void Echiquier::majtotcoups(Entier mj) {
  liste_coups_->clear();
  for (const std::string& ligne : pionvert::majtotcoups(partie_, mj))
    liste_coups_->addItem(QString::fromStdString(ligne));
  liste_coups_->scrollToBottom();  // the latest moves in sight
  navigation_.recommencer(static_cast<std::size_t>(partie_.nbcoups + mj));
}

bool Echiquier::eventFilter(QObject* objet, QEvent* evenement) {
  // The list gets its final size and font only once shown or resized: keep the latest moves in sight.
  if (objet == liste_coups_->viewport() && evenement->type() == QEvent::Resize)
    QTimer::singleShot(0, liste_coups_, &QListWidget::scrollToBottom);
  // A click on a half-move shows the position after it; the list's own selection follows that.
  if (objet == liste_coups_->viewport() &&
      (evenement->type() == QEvent::MouseButtonPress || evenement->type() == QEvent::MouseButtonDblClick)) {
    const auto* clic = static_cast<QMouseEvent*>(evenement);
    if (clic->button() == Qt::LeftButton) {
      if (const auto k = demi_coup_clique(*liste_coups_, clic->position().toPoint()))
        naviguer([k](Navigation& navigation) { return navigation.aller(*k); });
    }
    return true;
  }
  return QMainWindow::eventFilter(objet, evenement);
}

void Echiquier::construire_menu_partie() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("Partie"));
  menu->setObjectName(QStringLiteral("MenuPartie"));
  const std::pair<QString, void (Echiquier::*)()> entrees[] = {
      {QStringLiteral("Mes parties…"), &Echiquier::MesParties_Click},
      {QString(), nullptr},
      {QStringLiteral("Exporter en PGN…"), &Echiquier::ExporterPgn_Click},
      {QStringLiteral("Copier le PGN"), &Echiquier::CopierPgn_Click},
      {QStringLiteral("Copier la FEN"), &Echiquier::CopierFen_Click},
      {QString(), nullptr},
      {QStringLiteral("Importer un PGN…"), &Echiquier::ImporterPgn_Click},
      {QString(), nullptr},
      {QStringLiteral("Reprendre depuis les coups"), &Echiquier::ReprendreSelonLesCoups_Click},
  };
  for (const auto& [texte, action] : entrees) {
    if (!action) {
      menu->addSeparator();
      continue;
    }
    QAction* entree = menu->addAction(texte, this, action);
    if (action == &Echiquier::ReprendreSelonLesCoups_Click) reprendre_selon_les_coups_ = entree;
  }
  reprendre_selon_les_coups_->setEnabled(false);
}

void Echiquier::Fichier_Click() { Form_Load(); }

void Echiquier::ExporterPgn_Click() {
  if (const Historique* h = historique_ou_message(QStringLiteral("Le PGN de cette partie ne peut pas être écrit.")))
    exporter_pgn(this, *h);
}

void Echiquier::CopierPgn_Click() {
  if (const Historique* h = historique_ou_message(QStringLiteral("Le PGN de cette partie ne peut pas être écrit.")))
    QGuiApplication::clipboard()->setText(QString::fromStdString(texte_pgn(*h)));
}

// The position on the board: a past one while the list is read, else the game's, its move included.
void Echiquier::CopierFen_Click() {
  std::string fen;
  if (const auto k = navigation_.demi_coup()) {
    const PositionJouee& position = historique_.historique->position(*k);
    fen = ecrire_fen(position.position, position.horloge);
  } else {
    const Partie partie = partie_sur_le_plateau();
    const HistoriqueFichier historique = historique_du_fichier(partie);
    fen = ecrire_fen(partie, historique.historique ? historique.historique->finale().horloge : 0);
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(fen));
}

void Echiquier::ImporterPgn_Click() {
  const auto ecrit = importer_un_pgn(this, [this] { return abandon_accepte(Abandon::ouvrir_un_autre); });
  if (ecrit) ouvrir(Choix{texte_de(*ecrit), {}, {}, {}}, true);
}

void Echiquier::Annuler_Click() {
  if (abandon_accepte(Abandon::quitter)) demarrage_.fin();
}

void Echiquier::echiq_Click(Entier index) {
  // No target in a game the commit would refuse (over, or at the file's limit): the prompt says why.
  if (!plateau_libre() || refus_de_la_partie(partie_)) return;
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
    const QString choix = choix_promotion().demander(partie_.trait);
    if (choix.isEmpty()) return;  // closed through its frame: nothing is played, the selection stays
    chpromo_ = choix;
    piece_promue = static_cast<Entier>(chpromo_.toInt());
  }
  const ResultatCoup resultat = valider_coup(partie_, {case_depart_, case_arrivee_, piece_promue});
  if (resultat.refus) {
    // The board stays as it is.
    avertir(this, QStringLiteral("Le coup n'est pas joué : ") +
                      QString::fromStdString(texte_du_refus(*resultat.refus)) + u'.');
    return;
  }
  valider_->hide();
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
  afficher_partie_chargee();
}

void Echiquier::Envoyer_Click() {
  revenir_a_la_partie();
  // The damage of a file that is not what its moves give would go on into the next one.
  if (!historique_.historique && !ecrire_malgre_l_ecart(this)) return;
  // A new game taken with black goes out as loaded; otherwise the turn passes.
  const bool tel_quel = debut_ == QStringLiteral("1");
  const std::filesystem::path dossier = tel_quel ? dossier_pour_enregistrer(partie_, dossier_par_defaut())
                                                 : dossier_pour_envoyer(partie_, dossier_par_defaut());
  // Another game's file, or another move of this game, is replaced only with the player's word.
  const ConstatRemplacement constat =
      tel_quel ? remplacement_enregistrer(partie_, dossier) : remplacement_envoyer(partie_, dossier);
  if (!remplacement_accepte(this, constat)) return;
  const Partie envoyee = partie_sur_le_plateau();
  const ResultatEnvoi envoi = tel_quel ? enregistrer(partie_, dossier) : envoyer(partie_, dossier);
  if (!envoi.ok) {
    // The committed move stays and so does "Envoyer": the player can try again.
    avertir(this, QString::fromStdString(envoi.message));
    return;
  }
  fichier_ = envoyee;
  historique_ = historique_du_fichier(fichier_);
  // The verdict was the sender's news for the opponent: the file now carries it.
  tour_ = Tour::envoye;
  verdict_.clear();
  fichier_envoye_ = QString::fromStdU16String(envoi.chemin.filename().u16string());
  montrer_invite();
  envoyer_->hide();
  reprendre_->hide();
  annoncer_fichier_enregistre(this, texte_de(envoi.chemin));
}

}  // namespace pionvert
