// SPDX-License-Identifier: GPL-3.0-or-later
// pionvert: the board window. The optional argument is the game file to open; --help or --version
// alone prints the help or the version.

#include <QApplication>
#include <QStringList>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "ui/board/premiere_peinture.h"
#include "ui/desktop/courriel.h"
#include "ui/desktop/notifications.h"
#include "ui/desktop/polices_en_avance.h"
#include "ui/desktop/style_application.h"
#include "ui/desktop/traduction_qt.h"
#include "ui/desktop/veille_parties.h"
#include "ui/echiquier.h"

namespace {

constexpr const char* aide =
    "Usage : pionvert [FICHIER]\n"
    "        pionvert --help | --version\n"
    "\n"
    "Ouvre l'échiquier de Pionvert3 sur FICHIER, le fichier de partie reçu de\n"
    "l'adversaire (Blancs-Noirs_N.sch) ; sans lui, propose de choisir un fichier du\n"
    "dossier des parties, ou le modèle start.sch pour une nouvelle partie. La\n"
    "fenêtre a besoin d'un écran ; pionvert-cli lit et joue les mêmes fichiers sans.\n"
    "\n"
    "Options :\n"
    "  -h, --help      cette aide\n"
    "  --version       le nom et la version du programme\n"
    "\n"
    "Environnement :\n"
    "  PIONVERT_DOSSIER  le dossier des parties, où les fichiers sont écrits\n"
    "                    (sans lui, ~/Pionvert)\n"
    "\n"
    "« man pionvert » décrit la fenêtre et les fichiers qu'elle lit et écrit.\n";

}  // namespace

int main(int argc, char* argv[]) {
  // Answered before the application starts, so that they need no display.
  if (argc == 2) {
    const std::string_view option(argv[1]);
    if (option == "--help" || option == "-h") {
      std::cout << aide;
      return EXIT_SUCCESS;
    }
    if (option == "--version") {
      std::cout << "pionvert (Pionvert3) " PIONVERT_VERSION "\n";
      return EXIT_SUCCESS;
    }
  }
  QApplication application(argc, argv);
  const pionvert::PolicesEnAvance polices;
  // Lets a Wayland compositor show the desktop entry's name and icon for the window.
  QGuiApplication::setDesktopFileName(QStringLiteral(PIONVERT_ID_BUREAU));
  QApplication::setStyle(new pionvert::StyleApplication);
  pionvert::traduire_qt(application);
  pionvert::effacer_anciennes_pieces_jointes();
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  pionvert::NotificationsBureau notifications;
  pionvert::VeilleParties veille(notifications, pionvert::fichier_des_parties_vues());
  // The three "Quitter" buttons end the program at once, even from inside a dialog.
  pionvert::Echiquier echiquier({arguments.join(u' '), [] { std::exit(EXIT_SUCCESS); }});
  pionvert::quitter_apres_premiere_peinture(echiquier);
  echiquier.show();
  // The folders are read once the window is up, not before its first frame.
  pionvert::apres_premiere_peinture(echiquier, [&echiquier, &veille] { echiquier.veiller(veille); });
  return application.exec();
}
