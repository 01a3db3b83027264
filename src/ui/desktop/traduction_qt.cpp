// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/traduction_qt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pionvert {

void traduire_qt(QApplication& application) {
  auto* traduction = new QTranslator(&application);
  if (traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(traduction);
  else
    delete traduction;
}

}  // namespace pionvert
