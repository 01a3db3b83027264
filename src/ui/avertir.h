#pragma once
// The program's message box: title "Pionvert3-15", one OK button, modal.

#include <QString>

class QWidget;

namespace pionvert {

void avertir(QWidget* parent, const QString& texte);

}  // namespace pionvert
