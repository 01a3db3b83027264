#include "ui/invite.h"

namespace pionvert {

QString invite(Tour tour, const Partie& partie, const QString& fichier_envoye, const QString& nulle) {
  switch (tour) {
    case Tour::a_jouer:
      if (partie.etat == ETAT_MAT || partie.etat == ETAT_PAT) return QStringLiteral("Partie terminée");
      if (!nulle.isEmpty()) return nulle;
      return partie.trait == BLANC ? QStringLiteral("À vous de jouer (Blancs)")
                                   : QStringLiteral("À vous de jouer (Noirs)");
    case Tour::joue: return QStringLiteral("Coup validé : cliquez sur Envoyer");
    case Tour::a_envoyer: return QStringLiteral("Cliquer sur Envoyer");
    case Tour::envoye: return QStringLiteral("Envoyé : ") + fichier_envoye;
    case Tour::vu_seulement: return QStringLiteral("Déjà répondu : ") + fichier_envoye;
    case Tour::aucune_partie: break;
  }
  return {};
}

QString texte_labelechec(const QString& verdict, const QString& invite) {
  if (verdict.isEmpty()) return invite;
  if (invite.isEmpty()) return verdict;
  return verdict + u'\n' + invite;
}

}  // namespace pionvert
