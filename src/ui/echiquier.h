// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Pionvert3": the main window. It owns the one game, shows it from the side to move, lets the
// player pick one half-move with the mouse, commits it and writes the next game file. Every rule
// is asked of the core; the window only draws what the core answers.

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "history/conformite.h"
#include "notebook/reponse.h"
#include "notebook/resultat.h"
#include "record/partie.h"
#include "ui/board/navigation.h"
#include "ui/board/vue_historique.h"
#include "ui/dialogs/depart.h"
#include "ui/invite.h"
#include "ui/tour.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace pionvert {

class ChoisirFichier;
class ChoixPromotion;
class DialogueMoteur;
class MesParties;
class MoteurAnalyse;
class NoterResultat;
class Pieces;
class ScenePlateau;
class VeilleParties;
class VuePlateau;

class Echiquier : public QMainWindow {
  Q_OBJECT

 public:
  struct Demarrage {
    QString ligne_de_commande;  // the program's whole argument text, used for the first load only
    std::function<void()> fin;  // ends the program at once («Quitter»; at start-up, the dialogs' too)
  };

  // Loads the first game before returning (command line, else the file chooser and, for a
  // template, the new-game dialog). When the player leaves instead, fin has been called and no
  // game is loaded.
  explicit Echiquier(Demarrage demarrage, QWidget* parent = nullptr);
  ~Echiquier() override;

  bool partie_chargee() const { return tour_ != Tour::aucune_partie; }
  // A move can be chosen on the board: a game is loaded, no move is committed or sent yet, and
  // the board shows the game itself, not a past position.
  bool plateau_libre() const { return tour_ == Tour::a_jouer && !navigation_.demi_coup(); }

  // What the window shows, for the tests.
  const Partie& partie() const { return partie_; }
  // The player's selection, for the tests.
  MasqueCases cibles_marquees() const { return cibles_; }
  Entier case_arrivee() const { return case_arrivee_; }
  const ScenePlateau& scene() const { return *scene_; }
  // The analysis board is shown in place of the game; the node of its position.
  bool en_analyse() const { return analyse_.has_value(); }
  const Noeud* noeud_analyse() const { return en_analyse() ? analyse_->noeud : nullptr; }
  VuePlateau& vue() const { return *vue_; }
  // The analysis engine runs (its toggle is on).
  bool moteur_en_marche() const { return moteur_ != nullptr; }
  // Starts veille on the folders «Mes parties» reads; the list then shows its new moves, live.
  void veiller(VeilleParties& veille);

 protected:
  void showEvent(QShowEvent* event) override;
  // The frame's close box, which asks first when a committed move has not been sent.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // The file to load and the new-game values (debut the colour taken, with both names; else none).
  struct Choix {
    QString chemin;
    std::optional<CouleurPrise> debut;
    QString nbdeb;
    QString nndeb;
  };

  // The opening (dialogs/ouverture_partie.cpp).
  void Form_Load();
  // Reads choix's file and, once the player has answered the opening's questions and agreed to drop
  // an unsent move (when abandon_demande, he has been asked already), shows it in place of the game
  // on screen; false when the file cannot be read (said in a message box).
  bool ouvrir(const Choix& choix, bool abandon_demande = false);
  // A file to open from outside the chooser (dropped onto the window, chosen in «Mes parties»),
  // a template through the new-game dialog.
  void ouvrir_fichier(const QString& chemin);
  // The command line on the first load, otherwise the chooser; nullopt when the player cancels
  // or leaves (then fin has been called if the program is to end).
  std::optional<Choix> choisir_partie();
  void Fichier_Click();
  // The dialogs, made when first needed and then shown again with their contents kept.
  ChoisirFichier& choisir_fichier();
  Depart& depart();
  ChoixPromotion& choix_promotion();
  void Annuler_Click();
  void Valider_Click();
  // The save (desktop/envoi.cpp): the next file as the core plans it, replacing another only
  // with the player's word.
  void Envoyer_Click();
  void Reprendre_Click();
  // The position of the moves of a file that is not what they give, in place of the file's: offered
  // while nothing is committed or sent.
  bool reprise_possible() const;
  void ReprendreSelonLesCoups_Click();
  void echiq_Click(Entier index);
  // The «Partie» menu (menus/menu_partie.cpp): every entry in one place.
  void construire_menu_partie();
  void MesParties_Click();
  void ExporterPgn_Click();
  void CopierPgn_Click();
  void CopierFen_Click();
  void ImporterPgn_Click();

  // The analysis board (board/analyse.cpp): the position shown, its moves added to the game's
  // notebook entry, never to the game; Échap or «Revenir à la partie» give the game back as it was.
  void Analyser_Click();
  void quitter_analyse();
  void clic_analyse(Entier index);
  void naviguer_analyse(Qt::Key touche);
  void aller_au_noeud(Noeud& noeud);
  void montrer_analyse();
  void menu_du_coup(const QPoint& ou);
  // The engine of the analysis board (board/analyse_moteur.cpp): off at every start, run only while
  // its toggle is on, stopped whenever analysis ends; its settings in «Moteur d'analyse…».
  void construire_moteur();
  // The toggle, its mark and the engine's lines shown in analysis, the tree's list sized to them.
  void disposer_moteur();
  void Moteur_Click(bool actif);
  void demarrer_le_moteur();
  void arreter_le_moteur();
  // The engine searches the analysis board's position.
  void suivre_avec_le_moteur();
  void montrer_lignes_moteur();
  void LigneMoteur_Click(QListWidgetItem* element);
  void MoteurAnalyse_Click();
  // The notebook (board/carnet_partie.cpp): read when a file of the game is opened, written after
  // each change of the analysis; the prepared answer selected on the board.
  void charger_le_carnet();
  EntreeCarnet* entree_du_carnet();
  bool carnet_utilisable();
  // False when the notebook could not be written (said in a box).
  bool enregistrer_le_carnet();
  void proposer_reponse();
  // The game's end (menus/resultat_partie.cpp): the draw offered, accepted or claimed, the game
  // resigned or its result noted, each asked first and kept in the notebook; a game whose end is
  // noted is only looked at.
  void construire_menu_resultat(QMenu& menu);
  void ProposerNulle_Click();
  void AccepterNulle_Click();
  void ReclamerNulle_Click();
  void Abandonner_Click();
  void NoterResultat_Click();
  // The end noted in the notebook for the file just opened, which then opens for viewing only.
  void lire_le_resultat();
  void activer_menu_resultat();
  Entier camp_du_joueur() const;
  // The notebook's tags the PGN export takes (an import's, the noted result).
  std::vector<EtiquettePgn> etiquettes_pour_le_pgn() const;
  // Asks question (oui or «Annuler»), then notes resultat and shows the game as finished; false
  // when the player declined or the notebook could not be written (said in a box).
  bool finir_la_partie(const ResultatPartie& resultat, const QString& question, const QString& oui);
  // The time limit of the notebook (board/temps_partie.cpp): alerte_temps_ when few days are left.
  void noter_le_temps();

  // Shows the game just loaded (or restored) with nothing selected or committed.
  void afficher_partie_chargee();
  // Squares, pieces and capture strips; every target mark hidden and its flag cleared.
  void poser_pieces();
  // The game on the board as it stands: its pieces, marks, tints and prompt.
  void dessiner_partie();
  // The review of the game (board/revue_partie.cpp). A step through the move list (a key or a
  // click); what it shows, the game or a past position.
  void installer_raccourcis_revue();
  void naviguer(const std::function<bool(Navigation&)>& pas);
  void montrer_position(std::size_t demi_coup);
  // Back at the game, when a past position is shown.
  void revenir_a_la_partie();
  void majtotcoups(Entier mj);
  // The message box of a file that is not what its moves give, once the window is seen.
  void signaler_ecart();
  // The check label: the verdict of the last load or commit over the prompt of the turn; with it
  // the caption and the «Reprendre depuis les coups» entry, which follow the same states.
  void montrer_invite();
  SujetsInvite sujets_invite() const;
  void nommer_fenetre();
  // The history of the game's last file; when it is unavailable, nullptr and a message that says
  // what cannot be done (phrase) and why.
  const Historique* historique_ou_message(const QString& phrase);
  // The game on the board as a file would hold it: once a move is committed, with the turn passed.
  Partie partie_sur_le_plateau() const;
  // True (desktop/envoi.cpp) when nothing unsent is at stake, or when the player agrees to drop
  // the committed move by leaving the program or by opening another file.
  enum class Abandon { quitter, ouvrir_un_autre };
  bool abandon_accepte(Abandon abandon);

  Demarrage demarrage_;
  Partie partie_;
  Partie partie_chargee_;                  // the game as loaded, for "Reprendre"
  Partie fichier_;                         // the game as its last file holds it: loaded, then sent
  HistoriqueFichier historique_;           // of fichier_
  std::optional<Partie> selon_les_coups_;  // a loaded file that is not what its moves give: theirs
  std::optional<CasesCoup> dernier_coup_;  // the opponent's after a load, the player's once committed
  // The player's selection: the chosen piece's square, its legal targets, the chosen destination.
  Entier case_depart_ = 0;
  MasqueCases cibles_ = 0;
  Entier case_arrivee_ = 0;
  bool ecart_a_signaler_ = false;
  Navigation navigation_;
  Tour tour_ = Tour::aucune_partie;
  QString verdict_;  // "Echec au roi!"..., of the last load or commit
  // The name of the player's file for this game: written by the last save, or his answer to the
  // file he only looks at.
  QString fichier_envoye_;

  // Values the dialogs hand to the window.
  bool enter_ = true;  // the command line not yet used: only the first load takes it
  QString label_fic_ = QStringLiteral("labelfic");
  std::optional<CouleurPrise> debut_;  // a new game: the colour the player took; none for a game file
  QString nbdeb_;
  QString nndeb_;
  Entier chpromo_ = 0;  // the last promoted piece chosen (DAME…CAVALIER)

  std::unique_ptr<Pieces> pieces_;
  ScenePlateau* scene_;
  VuePlateau* vue_;
  QListWidget* liste_coups_;
  QPushButton* annuler_;
  QPushButton* valider_;
  QPushButton* envoyer_;
  QPushButton* reprendre_;
  QAction* reprendre_selon_les_coups_ = nullptr;
  Depart* depart_ = nullptr;
  ChoisirFichier* choisir_fichier_ = nullptr;
  ChoixPromotion* choix_promotion_ = nullptr;
  MesParties* mes_parties_ = nullptr;
  VeilleParties* veille_ = nullptr;
  bool taille_initiale_faite_ = false;

  // The game's notebook: none when damaged (abime_ then says why) until a new one is started.
  std::optional<Carnet> carnet_;
  std::optional<CarnetAbime> abime_;
  Repertoire repertoire_;
  // The prepared answer's prompt, while its selection stands.
  QString invite_reponse_;
  QString alerte_temps_;  // «Temps restant : vous 3 jours, Bob 12 jours», empty when not pressing
  struct EtatAnalyse {
    Arbre* arbre;
    Noeud* noeud;
    Entier case_depart = 0;  // the selection on the analysis board, in the view of its side to move
    MasqueCases cibles = 0;
    bool valider = false;  // the game's buttons as they were, given back on the way out
    bool envoyer = false;
    bool reprendre = false;
  };
  std::optional<EtatAnalyse> analyse_;
  QListWidget* liste_analyse_ = nullptr;
  QPushButton* revenir_ = nullptr;
  std::unique_ptr<MoteurAnalyse> moteur_;
  QPushButton* bouton_moteur_ = nullptr;
  QLabel* marque_moteur_ = nullptr;
  QListWidget* lignes_moteur_ = nullptr;
  DialogueMoteur* dialogue_moteur_ = nullptr;
  // The noted end of the game on screen and the player's side it was told for.
  std::optional<ResultatPartie> resultat_;
  Entier camp_resultat_ = BLANC;
  struct ActionsResultat {
    QAction* proposer = nullptr;
    QAction* accepter = nullptr;
    QAction* reclamer = nullptr;
    QAction* abandonner = nullptr;
    QAction* noter = nullptr;
  } actions_resultat_;
  NoterResultat* noter_resultat_ = nullptr;
};

}  // namespace pionvert
