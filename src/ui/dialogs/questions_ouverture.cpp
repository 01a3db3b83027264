// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/questions_ouverture.h"

#include <QString>

#include "ui/dialogs/avertir.h"
#include "ui/texte_chemin.h"

namespace pionvert {

namespace {

QString nom(const std::filesystem::path& chemin) { return texte_de(chemin.filename()); }

}  // namespace

FichierOuvert poser_questions_ouverture(QWidget* parent, QuestionsOuverture questions) {
  FichierOuvert ouvert = std::move(questions.demande);
  if (auto& plus_recent = questions.plus_recent;
      plus_recent &&
      confirmer(parent,
                QStringLiteral("Un fichier plus récent de cette partie existe : %1.\nL'ouvrir à la place ?")
                    .arg(nom(plus_recent->chemin)),
                QStringLiteral("Ouvrir le plus récent"), QStringLiteral("Garder celui-ci"))) {
    if (plus_recent->fichier)
      ouvert = std::move(*plus_recent->fichier);
    else
      avertir(parent, QString::fromStdString(plus_recent->refus));
  }
  if (ouvert.deja_repondu &&
      confirmer(parent, QStringLiteral("Vous avez déjà répondu à ce fichier (%1).").arg(nom(*ouvert.deja_repondu)),
                QStringLiteral("Jouer un autre coup"), QStringLiteral("Voir seulement")))
    ouvert.deja_repondu.reset();
  return ouvert;
}

}  // namespace pionvert
