// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/conditionnel.h"

namespace pionvert {

bool marque_conditionnel(const Noeud& noeud) {
  return noeud.commentaire.find(MARQUE_CONDITIONNEL) != std::string::npos;
}

std::string commentaire_du_joueur(const Noeud& noeud) {
  std::string texte = noeud.commentaire;
  for (std::size_t ou; (ou = texte.find(MARQUE_CONDITIONNEL)) != std::string::npos;)
    texte.erase(ou, MARQUE_CONDITIONNEL.size());
  Noeud plie;
  commenter(plie, texte);
  return plie.commentaire;
}

void marquer_conditionnel(Noeud& noeud, bool marque) {
  const std::string texte = commentaire_du_joueur(noeud);
  noeud.commentaire = marque ? std::string(MARQUE_CONDITIONNEL) + (texte.empty() ? "" : " " + texte) : texte;
}

void commenter_en_gardant_la_marque(Noeud& noeud, std::string_view texte) {
  const bool marque = marque_conditionnel(noeud);
  commenter(noeud, texte);
  marquer_conditionnel(noeud, marque);
}

}  // namespace pionvert
