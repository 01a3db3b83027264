// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/depart.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gamefile/noms.h"
#include "ui/board/unites.h"
#include "ui/dialogs/avertir.h"
#include "ui/dialogs/fenetre_fixe.h"
#include "ui/dialogs/texte_brut.h"

namespace pionvert {

Depart::Depart(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("depart"));
  fixer_fenetre(*this, QStringLiteral("Lancez un défi"), 6030, 2895);
  setFont(QFont(QStringLiteral("Comic Sans MS"), 12));

  auto* label1 = new QLabel(QStringLiteral("Blancs"), this);
  label1->setGeometry(rectangle(240, 240, 975, 375));
  en_texte_brut(*label1);
  nombstart_ = new QLineEdit(this);
  nombstart_->setObjectName(QStringLiteral("nombstart"));
  nombstart_->setGeometry(rectangle(1320, 240, 2535, 375));
  auto* label2 = new QLabel(QStringLiteral("Noirs"), this);
  label2->setGeometry(rectangle(240, 720, 975, 375));
  en_texte_brut(*label2);
  nomnstart_ = new QLineEdit(this);
  nomnstart_->setObjectName(QStringLiteral("nomnstart"));
  nomnstart_->setGeometry(rectangle(1320, 720, 2535, 375));

  auto* groupe = new QButtonGroup(this);
  const QString textes[2] = {QStringLiteral("Vous prenez les Blancs"), QStringLiteral("Vous prenez les Noirs")};
  for (int index = 0; index < 2; ++index) {
    option1_[index] = new QRadioButton(textes[index], this);
    option1_[index]->setObjectName(QStringLiteral("Option1_%1").arg(index));
    option1_[index]->setGeometry(rectangle(480, 1560 + 480 * index, 3135, 375));
    groupe->addButton(option1_[index], index);
  }
  option1_[0]->setChecked(true);
  connect(groupe, &QButtonGroup::idClicked, this, &Depart::Option1_Click);

  auto* quitter = new QPushButton(QStringLiteral("Quitter"), this);
  quitter->setObjectName(QStringLiteral("CancelButton"));
  quitter->setGeometry(rectangle(4320, 960, 1335, 495));
  quitter->setAutoDefault(false);
  connect(quitter, &QPushButton::clicked, this, &Depart::CancelButton_Click);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setGeometry(rectangle(4320, 2040, 1335, 495));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &Depart::OKButton_Click);
}

std::optional<CouleurPrise> Depart::debut() const { return debut_; }
QString Depart::nbdeb() const { return nbdeb_; }
QString Depart::nndeb() const { return nndeb_; }

void Depart::Option1_Click(int index) { choix_couleur_ = index; }

void Depart::OKButton_Click() {
  const QString blancs = nombstart_->text();
  const QString noirs = nomnstart_->text();
  if (const auto message = verifier_noms(blancs.toStdString(), noirs.toStdString())) {
    avertir(this, QString::fromStdString(*message));
    return;
  }
  debut_ = choix_couleur_ == 1 ? CouleurPrise::noirs : CouleurPrise::blancs;
  nbdeb_ = blancs;
  nndeb_ = noirs;
  accept();
}

void Depart::CancelButton_Click() { done(Quitter); }

}  // namespace pionvert
