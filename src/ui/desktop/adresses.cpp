// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/adresses.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "notebook/texte_courriel.h"
#include "ui/desktop/reglages.h"
#include "ui/dialogs/avertir.h"
#include "ui/dialogs/texte_brut.h"

namespace pionvert {

namespace {

const QString ADRESSES = QStringLiteral("adresses");
const QString EN_TABLE = QStringLiteral("courriel_en_table");

// A name may hold «/», which QSettings reads as a group, or «\»: the key holds only ASCII letters,
// digits, «-._~» and %XX, so no two names share one.
QString cle(const QString& adversaire) { return QString::fromLatin1(QUrl::toPercentEncoding(adversaire)); }

bool simple(const QString& adresse) { return adresse_courriel_simple(adresse.toStdString()); }

bool retenir(const QString& adversaire, const AdresseAdversaire& retenue) {
  QSettings reglages = reglages_du_programme();
  reglages.setValue(ADRESSES + u'/' + cle(adversaire), retenue.adresse);
  reglages.setValue(EN_TABLE + u'/' + cle(adversaire), retenue.en_table);
  reglages.sync();
  return reglages.status() == QSettings::NoError;
}

}  // namespace

std::optional<AdresseAdversaire> adresse_retenue(const QString& adversaire) {
  const QSettings reglages = reglages_du_programme();
  AdresseAdversaire retenue{reglages.value(ADRESSES + u'/' + cle(adversaire)).toString(),
                            reglages.value(EN_TABLE + u'/' + cle(adversaire), false).toBool()};
  if (!simple(retenue.adresse)) return std::nullopt;
  return retenue;
}

bool modifier_adresse(QWidget* parent, const QString& adversaire) {
  const AdresseAdversaire avant = adresse_retenue(adversaire).value_or(AdresseAdversaire{});
  QDialog dialogue(parent);
  dialogue.setObjectName(QStringLiteral("AdresseCourriel"));
  dialogue.setWindowTitle(titre_brut(QStringLiteral("Adresse de %1").arg(adversaire)));
  auto* invite = new QLabel(QStringLiteral("Adresse de courriel de %1 :").arg(adversaire), &dialogue);
  en_texte_brut(*invite);
  auto* adresse = new QLineEdit(avant.adresse, &dialogue);
  adresse->setObjectName(QStringLiteral("Adresse"));
  adresse->setPlaceholderText(QStringLiteral("alice@exemple.fr"));
  auto* en_table = new QCheckBox(QStringLiteral("Les coups en table (coup, Blancs, Noirs, reçu, envoyé)"), &dialogue);
  en_table->setObjectName(QStringLiteral("CourrielEnTable"));
  en_table->setChecked(avant.en_table);
  auto* boutons = new QDialogButtonBox(&dialogue);
  QPushButton* enregistrer = boutons->addButton(QStringLiteral("Enregistrer"), QDialogButtonBox::AcceptRole);
  enregistrer->setObjectName(QStringLiteral("Enregistrer"));
  enregistrer->setDefault(true);
  boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
  auto* disposition = new QVBoxLayout(&dialogue);
  disposition->addWidget(invite);
  disposition->addWidget(adresse);
  disposition->addWidget(en_table);
  disposition->addWidget(boutons);
  QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
  QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, [&] {
    const QString texte = adresse->text().trimmed();
    if (!simple(texte)) {
      avertir(&dialogue, QStringLiteral("« %1 » n'est pas une adresse de courriel simple.\n"
                                        "Donnez une seule adresse, sans nom ni virgule, comme alice@exemple.fr.")
                             .arg(texte));
      return;
    }
    if (!retenir(adversaire, {texte, en_table->isChecked()})) {
      avertir(&dialogue, QStringLiteral("L'adresse n'a pas pu être enregistrée dans les réglages du programme."));
      return;
    }
    dialogue.accept();
  });
  return dialogue.exec() == QDialog::Accepted;
}

}  // namespace pionvert
