// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Desktop notifications: a small sink the watcher speaks to, and the one that goes through the
// freedesktop notifications service on the session bus.

#include <QDBusMessage>
#include <QString>

namespace pionvert {

class Notifications {
 public:
  virtual ~Notifications() = default;
  // Shows titre and texte, both plain text, and returns at once; nothing fails the caller.
  virtual void notifier(const QString& titre, const QString& texte) = 0;
};

// org.freedesktop.Notifications.Notify on the session bus, sent without waiting for an answer:
// with no bus or no service, the notification is simply not shown.
class NotificationsBureau : public Notifications {
 public:
  void notifier(const QString& titre, const QString& texte) override;
};

// The Notify call for titre and texte: the body escaped, since the service may read markup there.
QDBusMessage message_notification(const QString& titre, const QString& texte);

}  // namespace pionvert
