#include "ui/avertir.h"

#include <QMessageBox>

namespace pionvert {

void avertir(QWidget* parent, const QString& texte) {
  QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("Pionvert3-15"), texte, QMessageBox::Ok, parent);
  boite.exec();
}

}  // namespace pionvert
