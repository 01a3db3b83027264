// pionvert: the board window. The optional argument is the game file to open.

#include <QApplication>
#include <QStringList>
#include <cstdlib>

#include "ui/echiquier.h"
#include "ui/premiere_peinture.h"
#include "ui/style_application.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setStyle(new pionvert::StyleApplication);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  // The three "Quitter" buttons end the program at once, even from inside a dialog.
  pionvert::Echiquier echiquier({arguments.join(u' '), [] { std::exit(EXIT_SUCCESS); }});
  pionvert::quitter_apres_premiere_peinture(echiquier);
  echiquier.show();
  return application.exec();
}
