// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/invite.h"

#include "rules/commit.h"

namespace pionvert {

QString invite(Tour tour, const Partie& partie, const SujetsInvite& sujets) {
  switch (tour) {
    case Tour::envoye:
      return QStringLiteral("Fichier écrit : %1 — à envoyer à %2").arg(sujets.fichier_envoye, sujets.adversaire);
    case Tour::vu_seulement: return QStringLiteral("Déjà répondu : ") + sujets.fichier_envoye;
    case Tour::aucune_partie: return {};
    case Tour::finie: return sujets.resultat;
    default: break;
  }
  if (sujets.non_conforme) return QStringLiteral("Fichier non conforme à ses coups");
  if (tour == Tour::joue) return QStringLiteral("Coup validé : cliquez sur Envoyer");
  if (tour == Tour::a_envoyer) return QStringLiteral("Cliquer sur Envoyer");
  if (const auto refus = refus_de_la_partie(partie)) {
    if (*refus == RefusCoup::partie_finie) return QStringLiteral("Partie terminée");
    return QStringLiteral("Limite de %1 demi-coups").arg(MAX_COUPS);
  }
  if (!sujets.temps.isEmpty()) return sujets.temps;
  if (!sujets.nulle.isEmpty()) return sujets.nulle;
  if (!sujets.promotion.isEmpty()) return sujets.promotion;
  return partie.trait == BLANC ? QStringLiteral("À vous de jouer (Blancs)") : QStringLiteral("À vous de jouer (Noirs)");
}

QString texte_labelechec(const QString& verdict, const QString& invite) {
  if (verdict.isEmpty()) return invite;
  if (invite.isEmpty()) return verdict;
  return verdict + u'\n' + invite;
}

}  // namespace pionvert
