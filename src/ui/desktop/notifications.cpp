// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/notifications.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

namespace pionvert {

QDBusMessage message_notification(const QString& titre, const QString& texte) {
  QDBusMessage message = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  // The desktop entry names the program and its icon to the service.
  const QString entree = QGuiApplication::desktopFileName();
  QVariantMap indications;
  if (!entree.isEmpty()) indications.insert(QStringLiteral("desktop-entry"), entree);
  message << QStringLiteral("Pionvert3") << 0u << entree << titre << texte.toHtmlEscaped() << QStringList()
          << indications << -1;
  return message;
}

void NotificationsBureau::notifier(const QString& titre, const QString& texte) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) bus.send(message_notification(titre, texte));
}

}  // namespace pionvert
