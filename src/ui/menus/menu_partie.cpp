// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's «Partie» menu: the player's games, the PGN and FEN of the game, an import.

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include "notation/fen.h"
#include "pgn/pgn_ecriture.h"
#include "ui/desktop/dossiers_des_parties.h"
#include "ui/desktop/veille_parties.h"
#include "ui/dialogs/mes_parties.h"
#include "ui/echiquier.h"
#include "ui/menus/export_pgn.h"
#include "ui/menus/import_pgn.h"
#include "ui/texte_chemin.h"

namespace pionvert {

void Echiquier::construire_menu_partie() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("Partie"));
  menu->setObjectName(QStringLiteral("MenuPartie"));
  const std::pair<QString, void (Echiquier::*)()> entrees[] = {
      {QStringLiteral("Mes parties…"), &Echiquier::MesParties_Click},
      {QString(), nullptr},
      {QStringLiteral("Analyser"), &Echiquier::Analyser_Click},
      {QStringLiteral("Moteur d'analyse…"), &Echiquier::MoteurAnalyse_Click},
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
  menu->addSeparator();
  construire_menu_resultat(*menu);
}

void Echiquier::MesParties_Click() {
  if (!mes_parties_) mes_parties_ = new MesParties(this);
  QMetaObject::Connection en_direct;
  if (veille_) {
    const auto lister = [this] {
      mes_parties_->signaler({[this](const PartieTrouvee& partie) { return veille_->nouvelle(partie); },
                              veille_->nouvelles_au_demarrage()});
      mes_parties_->lister(veille_->inventaire(), veille_->dossiers().noms());
    };
    veille_->verifier();
    lister();
    en_direct = connect(veille_, &VeilleParties::parties_lues, mes_parties_, lister);
  } else {
    const DossiersDesParties dossiers = dossiers_des_parties(texte_de(partie_chargee_.nomfic));
    mes_parties_->lister(dossiers.inventaire(), dossiers.noms());
  }
  const bool choisi = mes_parties_->exec() == QDialog::Accepted;
  disconnect(en_direct);
  if (choisi) ouvrir_fichier(mes_parties_->fichier_choisi());
}

void Echiquier::veiller(VeilleParties& veille) {
  veille_ = &veille;
  veille.demarrer([this] { return dossiers_des_parties(texte_de(partie_chargee_.nomfic)); });
  if (partie_chargee()) veille.vue(partie_chargee_);
}

void Echiquier::ExporterPgn_Click() {
  if (const Historique* h = historique_ou_message(QStringLiteral("Le PGN de cette partie ne peut pas être écrit.")))
    exporter_pgn(this, *h, etiquettes_pour_le_pgn());
}

void Echiquier::CopierPgn_Click() {
  if (const Historique* h = historique_ou_message(QStringLiteral("Le PGN de cette partie ne peut pas être écrit.")))
    QGuiApplication::clipboard()->setText(QString::fromStdString(texte_pgn(*h, etiquettes_pour_le_pgn())));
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

}  // namespace pionvert
