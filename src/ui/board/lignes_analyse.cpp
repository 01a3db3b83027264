// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/lignes_analyse.h"

#include "history/rejeu.h"
#include "notebook/conditionnel.h"

namespace pionvert {

namespace {

QString texte_du_noeud(const Noeud& noeud, int niveau, bool debut_variante) {
  QString texte(2 * niveau, u' ');
  if (debut_variante) texte += u'(';
  texte += QString::fromStdString(texte_numerote(static_cast<std::size_t>(noeud.demi_coup()), noeud.san_francais));
  for (const int nag : noeud.nags)
    if (const std::string_view glyphe = glyphe_du_nag(nag); !glyphe.empty())
      texte += u' ' + QString::fromUtf8(glyphe.data(), static_cast<qsizetype>(glyphe.size()));
  if (const std::string commentaire = commentaire_du_joueur(noeud); !commentaire.empty())
    texte += QStringLiteral(" {") + QString::fromStdString(commentaire) + u'}';
  if (marque_conditionnel(noeud)) texte += QStringLiteral(" [coup conditionnel]");
  return texte;
}

// The line from parent on at niveau; the main continuation is followed by a loop, only the
// variations nest.
void ajouter_ligne(Noeud& parent, int niveau, bool variante, std::vector<LigneAnalyse>& lignes) {
  Noeud* noeud = &parent;
  while (!noeud->enfants.empty()) {
    Noeud& suite = *noeud->enfants.front();
    lignes.push_back({&suite, texte_du_noeud(suite, niveau, variante)});
    variante = false;
    for (std::size_t i = 1; i < noeud->enfants.size(); ++i) {
      Noeud& autre = *noeud->enfants[i];
      lignes.push_back({&autre, texte_du_noeud(autre, niveau + 1, true)});
      ajouter_ligne(autre, niveau + 1, false, lignes);
    }
    noeud = &suite;
  }
}

}  // namespace

std::vector<LigneAnalyse> lignes_analyse(Noeud& racine) {
  std::vector<LigneAnalyse> lignes;
  ajouter_ligne(racine, 0, false, lignes);
  return lignes;
}

}  // namespace pionvert
