// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game file dropped onto the window, from the file manager or a mail client's attachment.

#include <QObject>
#include <QString>

class QWidget;

namespace pionvert {

// Makes fenetre take drops: a drag of one local file is accepted; several files, a web address or
// text are refused. What the file holds is the reader's business. The widgets inside fenetre must
// not take drops themselves, or they would keep them.
class DepotFichier : public QObject {
  Q_OBJECT

 public:
  explicit DepotFichier(QWidget& fenetre);

 signals:
  // Emitted once the drop is answered, so the program the file came from is not kept waiting
  // while the window asks its questions.
  void depose(const QString& chemin);

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
};

}  // namespace pionvert
