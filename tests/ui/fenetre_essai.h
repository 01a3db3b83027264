// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers for the main window: the game fixtures, a window whose end hook is recorded, real
// clicks on its squares, and the chooser's and new-game dialog's steps for a Scenario.

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsEllipseItem>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <array>
#include <set>

#include "modales.h"
#include "notebook/carnet.h"
#include "record/partie.h"
#include "scenario.h"
#include "ui/board/etiquette.h"
#include "ui/board/image_piece.h"
#include "ui/board/marque_dernier_coup.h"
#include "ui/board/scene_plateau.h"
#include "ui/board/vue_plateau.h"
#include "ui/echiquier.h"

namespace pionvert::essai {

using Cases = std::set<int>;

// A fresh folder for one test, made the current folder and the home (so the downloads folder the
// window reads is its "Downloads", absent until made); the game folder (PIONVERT_DOSSIER), where
// the chooser opens, is its "parties", and the program's data folder (XDG_DATA_HOME) its
// "donnees". All are put back as they were at the end.
class DossierDeJeu : public QTemporaryDir {
 public:
  DossierDeJeu()
      : ancien_courant_(QDir::currentPath()), ancien_home_(qgetenv("HOME")), ancien_xdg_(qgetenv("XDG_DATA_HOME")) {
    QDir::setCurrent(path());
    QDir(path()).mkdir(QStringLiteral("parties"));
    qputenv("PIONVERT_DOSSIER", jeu(QString()).toUtf8());
    qputenv("HOME", path().toUtf8());
    qputenv("XDG_DATA_HOME", filePath(QStringLiteral("donnees")).toUtf8());
  }
  // A path in the game folder.
  QString jeu(const QString& nom) const { return QDir(filePath(QStringLiteral("parties"))).filePath(nom); }
  ~DossierDeJeu() {
    QDir::setCurrent(ancien_courant_);
    qunsetenv("PIONVERT_DOSSIER");
    qputenv("HOME", ancien_home_);
    if (ancien_xdg_.isNull())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", ancien_xdg_);
  }

 private:
  QString ancien_courant_;
  QByteArray ancien_home_;
  QByteArray ancien_xdg_;
};

inline QString donnee(const QString& nom) { return QStringLiteral(PIONVERT_DONNEES_TEST "/") + nom; }
inline QString fixture(const QString& nom) { return donnee(QStringLiteral("fenetre/") + nom); }

inline QByteArray contenu(const QString& chemin) {
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadOnly)) return {};
  return fichier.readAll();
}

inline void ecrire(const QString& chemin, const QByteArray& octets) {
  QFile fichier(chemin);
  QVERIFY(fichier.open(QIODevice::WriteOnly));
  fichier.write(octets);
}

// The notebook of the games between «Blancs» and «Noirs».
inline std::filesystem::path chemin_du_carnet(const DossierDeJeu& dossier) {
  return chemin_carnet(dossier.jeu(QString()).toStdString(), "Blancs", "Noirs");
}

// The game's notebook entry as read back from disk.
inline EntreeCarnet entree_sur_disque(const DossierDeJeu& dossier) {
  auto lu = charger_carnet(chemin_du_carnet(dossier));
  if (!std::holds_alternative<Carnet>(lu) || std::get<Carnet>(lu).entrees.size() != 1) qFatal("carnet illisible");
  return std::move(std::get<Carnet>(lu).entrees.front());
}

// A real game of 16 half-moves, every line as the commit writes it.
inline QString italienne() { return fixture(QStringLiteral("italienne.sch")); }

// italienne.sch with one captured piece changed, so that it is not what its moves give, written
// into the game folder as change.sch; its path.
inline QString italienne_retouchee(const DossierDeJeu& dossier) {
  QByteArray octets = contenu(italienne());
  octets.replace("\n02-6-4\r", "\n02-6-5\r");
  const QString chemin = dossier.jeu(QStringLiteral("change.sch"));
  ecrire(chemin, octets);
  return chemin;
}

// The rows of a list, top to bottom.
inline QStringList lignes_de(const QListWidget& liste) {
  QStringList lignes;
  for (int i = 0; i < liste.count(); ++i) lignes << liste.item(i)->text();
  return lignes;
}

// The window, with its end hook recorded instead of ending the test.
struct Fenetre {
  explicit Fenetre(const QString& ligne_de_commande) : echiquier({ligne_de_commande, [this] { ++fins; }}) {
    if (echiquier.partie_chargee()) {
      echiquier.show();
      QVERIFY(QTest::qWaitForWindowExposed(&echiquier));
    }
  }
  // The prompt over the board.
  QString invite() const { return echiquier.scene().labelechec().texte(); }
  QPushButton* bouton(const char* nom) { return echiquier.findChild<QPushButton*>(QLatin1String(nom)); }
  bool visible(const char* nom) { return bouton(nom)->isVisible(); }
  QStringList liste() { return lignes_de(*echiquier.findChild<QListWidget*>(QStringLiteral("ListeCoups"))); }
  Cases marques() {
    Cases visibles;
    for (int i = 0; i < 64; ++i)
      if (echiquier.scene().cible(i).isVisible()) visibles.insert(i);
    return visibles;
  }
  Cases vertes() {
    Cases cases;
    for (int i = 0; i < 64; ++i)
      if (echiquier.scene().cible(i).pen().color() == QColor(0, 255, 0)) cases.insert(i);
    return cases;
  }
  // A real click at a point of the square given as a fraction of it (the centre by default).
  void cliquer(int index, QPointF dans_la_case = {0.5, 0.5}) {
    const QPointF unites(zi(static_cast<Entier>(index)) + 2 + dans_la_case.x(),
                         zj(static_cast<Entier>(index)) + 2 + dans_la_case.y());
    QTest::mouseClick(echiquier.vue().viewport(), Qt::LeftButton, Qt::NoModifier, echiquier.vue().point_ecran(unites));
  }
  void appuyer(const char* nom) { QTest::mouseClick(bouton(nom), Qt::LeftButton); }
  // The move from depart to arrivee clicked and committed, as the player does.
  void valider(int depart, int arrivee) {
    cliquer(depart);
    cliquer(arrivee);
    appuyer("Valider");
  }
  // Drags donnees from another program over square index and drops them there, through the window
  // system's side of the window, as a file manager does; true when the window took the drop. The
  // opening it starts has run when this returns.
  bool deposer(const QMimeData& donnees, int index = 27) {
    QWindow* cote_systeme = echiquier.windowHandle();
    const QPointF unites(zi(static_cast<Entier>(index)) + 2.5, zj(static_cast<Entier>(index)) + 2.5);
    const QPointF ou = echiquier.vue().viewport()->mapTo(&echiquier, echiquier.vue().point_ecran(unites));
    QDragEnterEvent entree(ou.toPoint(), Qt::CopyAction | Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cote_systeme, &entree);
    if (!entree.isAccepted()) {
      QDragLeaveEvent sortie;
      QCoreApplication::sendEvent(cote_systeme, &sortie);
      return false;
    }
    QDropEvent depot(ou, Qt::CopyAction | Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cote_systeme, &depot);
    QCoreApplication::processEvents();
    return depot.isAccepted();
  }

  int fins = 0;
  Echiquier echiquier;
};

// The window made the active one, so that its keys reach it.
inline void activer(Fenetre& fenetre) {
  fenetre.echiquier.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&fenetre.echiquier));
}

// The board as the window draws it, square by square.
inline Plateau plateau_dessine(const Fenetre& fenetre) {
  Plateau plateau{};
  for (int i = 0; i < 64; ++i) plateau[static_cast<std::size_t>(i)] = fenetre.echiquier.scene().echiq(i).code();
  return plateau;
}

// The entry texte of «Partie» on the menu bar; null when there is none.
inline QAction* entree_du_menu(Fenetre& fenetre, const QString& texte) {
  for (QAction* action : fenetre.echiquier.menuBar()->actions().at(1)->menu()->actions())
    if (action->text() == texte) return action;
  return nullptr;
}

// Opens «Partie» on the menu bar and clicks texte, as the player does.
inline void choisir(Fenetre& fenetre, const QString& texte) {
  QMenuBar* barre = fenetre.echiquier.menuBar();
  QAction* partie = barre->actions().at(1);
  QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->actionGeometry(partie).center());
  QMenu* menu = partie->menu();
  QTRY_VERIFY(menu->isVisible());
  QAction* action = entree_du_menu(fenetre, texte);
  QVERIFY2(action, qPrintable(texte));
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
}

// The two squares of the last move's mark, none when it is hidden.
inline QList<int> cases_marquees(const Fenetre& fenetre) {
  const auto& cases = fenetre.echiquier.scene().dernier_coup().cases();
  if (!cases) return {};
  return {cases->first, cases->second};
}

inline QString guillemets(const QString& chemin) { return u'"' + chemin + u'"'; }

// The chooser's step: pick `nom` in its file list and press OK.
inline Scenario::Etape choisir(const QString& nom) {
  return [nom](QDialog& choix) {
    auto* fichiers = choix.findChild<QListWidget*>(QStringLiteral("File1"));
    const auto trouves = fichiers->findItems(nom, Qt::MatchExactly);
    QVERIFY2(!trouves.isEmpty(), qPrintable(nom));
    fichiers->setCurrentItem(trouves.first());
    QTest::mouseClick(choix.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
  };
}

// The new-game dialog's step: both names, the colour (0 white, 1 black), OK.
inline Scenario::Etape defier(const QString& blancs, const QString& noirs, int couleur) {
  return [=](QDialog& depart) {
    depart.findChild<QLineEdit*>(QStringLiteral("nombstart"))->setText(blancs);
    depart.findChild<QLineEdit*>(QStringLiteral("nomnstart"))->setText(noirs);
    cliquer_option(depart.findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(couleur)));
    QTest::mouseClick(depart.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
  };
}

inline Scenario::Etape fermer() {
  return [](QDialog& dialogue) { dialogue.close(); };  // as the frame's close box does
}

// The file dialog's step: check what it offers, then take `chemin`.
inline Scenario::Etape fichier(const QString& nom_propose, const QString& chemin) {
  return [=](QDialog& dialogue) {
    auto* choix = qobject_cast<QFileDialog*>(&dialogue);
    QVERIFY(choix);
    if (!nom_propose.isEmpty()) QCOMPARE(QFileInfo(choix->selectedFiles().value(0)).fileName(), nom_propose);
    // Typed whole in the name field, as a player may.
    auto* nom = choix->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nom);
    nom->setText(chemin);
    dialogue.accept();  // QFileDialog::accept, which takes the file as its OK button does
  };
}

// Opens the context menu of the row whose text is ligne, through a real context-menu event, and
// picks the entry texte once it is up; the entries shown disabled are returned.
inline QStringList choisir_au_menu(QListWidget& liste, const QString& ligne, const QString& texte) {
  QStringList inactives;
  QTimer minuterie;
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    minuterie.stop();
    for (QAction* action : menu->actions())
      if (!action->isEnabled()) inactives << action->text();
    for (QAction* action : menu->actions())
      if (action->text() == texte && action->isEnabled()) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        return;
      }
    menu->hide();
  });
  minuterie.start(5);
  const auto trouvees = liste.findItems(ligne, Qt::MatchExactly);
  if (trouvees.isEmpty()) qFatal("ligne absente : %s", qPrintable(ligne));
  const QPoint ou = liste.visualItemRect(trouvees.first()).center();
  QContextMenuEvent clic(QContextMenuEvent::Mouse, ou, liste.viewport()->mapToGlobal(ou));
  QCoreApplication::sendEvent(liste.viewport(), &clic);
  return inactives;
}

}  // namespace pionvert::essai
