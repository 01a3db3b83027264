#include "ui/dialogs/questions_ouverture.h"

#include <QString>

#include "gamefile/lecture.h"
#include "ui/dialogs/avertir.h"

namespace pionvert {

namespace {

QString nom(const std::filesystem::path& chemin) { return QString::fromStdU16String(chemin.filename().u16string()); }

}  // namespace

void poser_questions_ouverture(QWidget* parent, const Inventaire& inventaire, Ouverture& ouverture) {
  const auto plus_recent = fichier_plus_recent(inventaire, ouverture.partie);
  if (plus_recent && plus_recent != reponse_deja_ecrite(inventaire, ouverture.partie) &&
      confirmer(parent,
                QStringLiteral("Un fichier plus récent de cette partie existe : %1.\nL'ouvrir à la place ?")
                    .arg(nom(*plus_recent)),
                QStringLiteral("Ouvrir le plus récent"), QStringLiteral("Garder celui-ci"))) {
    Partie lue;
    if (const auto erreur = lecture_fic_entree(*plus_recent, lue)) {
      avertir(parent, QString::fromStdString(erreur->message));
    } else {
      ouverture.chemin = *plus_recent;
      ouverture.partie = std::move(lue);
    }
  }
  const auto reponse = reponse_deja_ecrite(inventaire, ouverture.partie);
  if (reponse && !confirmer(parent, QStringLiteral("Vous avez déjà répondu à ce fichier (%1).").arg(nom(*reponse)),
                            QStringLiteral("Jouer un autre coup"), QStringLiteral("Voir seulement")))
    ouverture.deja_repondu = *reponse;
}

}  // namespace pionvert
