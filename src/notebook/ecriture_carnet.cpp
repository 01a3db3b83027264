// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/ecriture_carnet.h"

#include <sstream>
#include <utility>

#include "pgn/pgn_ecriture.h"

namespace pionvert {

namespace {

// The movetext's words; "(" waits to be joined to the word after it.
class Mots {
 public:
  void mot(std::string texte) {
    if (ouvrante_) texte.insert(0, 1, '(');
    mots_.push_back(std::move(texte));
    ouvrante_ = false;
  }
  void ouvrir() { ouvrante_ = true; }
  void fermer() { mots_.back() += ")"; }
  // A word beginning with "%" stays on the line of the word before it: at the start of a line it
  // would make the line an escape line, which readers skip.
  void commentaire(const std::string& texte) {
    std::istringstream flux(texte);
    std::string mot = "{", suivant;
    if (flux >> suivant) mot += suivant;
    while (flux >> suivant) {
      if (suivant.front() == '%') {
        mot += " " + suivant;
        continue;
      }
      this->mot(std::move(mot));
      mot = suivant;
    }
    this->mot(mot + "}");
  }
  const std::vector<std::string>& mots() const { return mots_; }

 private:
  std::vector<std::string> mots_;
  bool ouvrante_ = false;
};

void ecrire_coup(const Noeud& noeud, bool numero, Mots& mots) {
  const int k = noeud.demi_coup();
  if (k % 2 == 1) {
    mots.mot(std::to_string((k + 1) / 2).append("."));
  } else if (numero) {
    mots.mot(std::to_string(k / 2).append("..."));
  }
  mots.mot(noeud.san);
  for (const int nag : noeud.nags) mots.mot(std::string(1, '$').append(std::to_string(nag)));
  if (!noeud.commentaire.empty()) mots.commentaire(noeud.commentaire);
}

// The line that continues from depuis: each main move, then its alternatives as variations.
void ecrire_ligne(const Noeud& depuis, bool numero, Mots& mots) {
  for (const Noeud* noeud = &depuis; !noeud->enfants.empty(); noeud = noeud->enfants.front().get()) {
    const Noeud& principal = *noeud->enfants.front();
    ecrire_coup(principal, numero, mots);
    numero = !principal.commentaire.empty();
    for (std::size_t i = 1; i < noeud->enfants.size(); ++i) {
      const Noeud& variante = *noeud->enfants[i];
      mots.ouvrir();
      ecrire_coup(variante, true, mots);
      ecrire_ligne(variante, !variante.commentaire.empty(), mots);
      mots.fermer();
      numero = true;
    }
  }
}

}  // namespace

std::string texte_des_coups(const Arbre& arbre, const std::string& resultat) {
  Mots mots;
  const Noeud& racine = arbre.racine();
  if (!racine.commentaire.empty()) mots.commentaire(racine.commentaire);
  ecrire_ligne(racine, false, mots);
  mots.mot(resultat.empty() ? "*" : resultat);
  return lignes_de(mots.mots());
}

std::string texte_entree(const EntreeCarnet& entree) {
  std::string texte;
  for (const EtiquettePgn& etiquette : entree.etiquettes) texte += ligne_etiquette(etiquette.nom, etiquette.valeur);
  return texte + '\n' + texte_des_coups(entree.arbre, entree.resultat) + '\n';
}

std::string texte_carnet(const std::vector<EntreeCarnet>& entrees) {
  std::string texte;
  for (const EntreeCarnet& entree : entrees) texte += texte_entree(entree);
  return texte;
}

}  // namespace pionvert
