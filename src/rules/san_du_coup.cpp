// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/san_du_coup.h"

#include "rules/etoile.h"
#include "rules/generateur.h"

namespace pionvert {

namespace {

// The squares of the other pieces of the kind that could also go to coup's arrival; with the
// position's context, only the side's own squares are looked at, and each piece from it.
std::vector<std::string> rivales(Partie& partie, const Coup& coup, const regles::ContexteTrait* contexte) {
  const Entier piece = partie.plateau[coup.depart];
  std::vector<std::string> noms;
  const auto rivale = [&](Entier s) {
    if (s == coup.depart || partie.plateau[s] != piece) return false;
    if (contexte == nullptr) return contient(etoile(partie, piece, s), coup.arrivee);
    return contient(regles::etoile_dans(partie, piece, s, *contexte), coup.arrivee);
  };
  const MasqueCases cases = contexte == nullptr ? ~MasqueCases{0} : contexte->pieces;
  for (const Entier s : regles::CasesDuMasque{cases}) {
    if (rivale(s)) noms.push_back(transf(s, partie.trait));
  }
  return noms;
}

}  // namespace

CoupSan coup_san(Partie& partie, const Coup& coup, const regles::ContexteTrait* contexte) {
  const Entier piece = partie.plateau[coup.depart];
  CoupSan san;
  san.depart = transf(coup.depart, partie.trait);
  san.arrivee = transf(coup.arrivee, partie.trait);
  if (est_roque(piece, coup.depart, coup.arrivee)) {
    san.roque = san.arrivee[0] == 'g' ? Roque::petit : Roque::grand;
    return san;
  }
  san.piece = valeur_absolue(piece);
  san.prise = est_prise(partie.plateau, coup.depart, coup.arrivee);
  san.promue = coup.promue;
  if (san.piece != PION) san.rivales = rivales(partie, coup, contexte);
  return san;
}

std::string san_sans_suffixe(Partie& partie, const Coup& coup, Langue langue) {
  return ecrire_san(coup_san(partie, coup), langue);
}

std::string suffixe_san(Verdict verdict) {
  switch (verdict) {
    case Verdict::echec: return "+";
    case Verdict::mat: return "#";
    default: return "";
  }
}

}  // namespace pionvert
