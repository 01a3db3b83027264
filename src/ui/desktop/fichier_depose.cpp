// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/fichier_depose.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <optional>

namespace pionvert {

namespace {

std::optional<QString> fichier_depose(const QMimeData* donnees) {
  if (!donnees) return std::nullopt;
  const QList<QUrl> adresses = donnees->urls();
  if (adresses.size() != 1 || !adresses.front().isLocalFile()) return std::nullopt;
  return adresses.front().toLocalFile();
}

}  // namespace

DepotFichier::DepotFichier(QWidget& fenetre) : QObject(&fenetre) {
  fenetre.setAcceptDrops(true);
  fenetre.installEventFilter(this);
}

bool DepotFichier::eventFilter(QObject* objet, QEvent* evenement) {
  switch (evenement->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* glisser = static_cast<QDragMoveEvent*>(evenement);
      if (fichier_depose(glisser->mimeData())) {
        glisser->setDropAction(Qt::CopyAction);
        glisser->accept();
      } else {
        glisser->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* depot = static_cast<QDropEvent*>(evenement);
      const auto chemin = fichier_depose(depot->mimeData());
      if (!chemin) {
        depot->ignore();
        return true;
      }
      depot->setDropAction(Qt::CopyAction);
      depot->accept();
      QMetaObject::invokeMethod(
          this, [this, chemin = *chemin] { emit depose(chemin); }, Qt::QueuedConnection);
      return true;
    }
    default: return QObject::eventFilter(objet, evenement);
  }
}

}  // namespace pionvert
