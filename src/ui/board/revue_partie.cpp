// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's review of the game: stepping through the positions of its history with the
// keys or a click on the move list, the board read-only, and back to the game.

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

#include "notation/liste_coups.h"
#include "ui/board/demi_coup_clique.h"
#include "ui/board/scene_plateau.h"
#include "ui/board/vue_historique.h"
#include "ui/echiquier.h"

namespace pionvert {

// Window shortcuts, so that the focused button does not take the arrows.
void Echiquier::installer_raccourcis_revue() {
  const std::pair<Qt::Key, bool (Navigation::*)()> pas[] = {{Qt::Key_Left, &Navigation::reculer},
                                                            {Qt::Key_Right, &Navigation::avancer},
                                                            {Qt::Key_Home, &Navigation::au_debut},
                                                            {Qt::Key_End, &Navigation::a_la_partie},
                                                            {Qt::Key_Escape, &Navigation::a_la_partie},
                                                            {Qt::Key_Up, nullptr},
                                                            {Qt::Key_Down, nullptr}};
  // The same keys walk the analysis tree while it is shown.
  for (const auto& [touche, action] : pas)
    connect(new QShortcut(QKeySequence(touche), this), &QShortcut::activated, this, [this, touche, action] {
      if (en_analyse())
        naviguer_analyse(touche);
      else if (action)
        naviguer(action);
    });
  connect(new QShortcut(QKeySequence(Qt::Key_A), this), &QShortcut::activated, this, [this] {
    if (!en_analyse()) Analyser_Click();
  });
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

}  // namespace pionvert
