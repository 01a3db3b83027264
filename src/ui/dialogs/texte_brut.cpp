// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/texte_brut.h"

#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>

namespace pionvert {

namespace {

constexpr QChar JOINTURE(0x2060);  // WORD JOINER

}  // namespace

void en_texte_brut(QLabel& etiquette) {
  etiquette.setTextFormat(Qt::PlainText);
  etiquette.setOpenExternalLinks(false);
  etiquette.setTextInteractionFlags(etiquette.textInteractionFlags() &
                                    ~(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard));
}

void en_texte_brut(QMessageBox& boite) {
  boite.setTextFormat(Qt::PlainText);
  boite.setText(sans_coupure_dans_les_coups(boite.text()));
  for (QLabel* etiquette : boite.findChildren<QLabel*>()) en_texte_brut(*etiquette);
}

QString bulle_brute(const QString& texte) {
  if (texte.isEmpty()) return texte;  // no tooltip at all
  return QStringLiteral("<p style='white-space:pre-wrap'>") + texte.toHtmlEscaped() + QStringLiteral("</p>");
}

QString titre_brut(const QString& texte) {
  QString titre = texte;
  return titre.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

QString sans_coupure_dans_les_coups(const QString& texte) {
  // The separator of a move text: a square's rank, then the next square's file.
  static const QRegularExpression tiret(QStringLiteral("(?<=[1-8])-(?=[a-h])"));
  QString joint = texte;
  return joint.replace(tiret, QStringLiteral("-") + JOINTURE);
}

}  // namespace pionvert
