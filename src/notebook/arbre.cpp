// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/arbre.h"

#include <algorithm>
#include <array>

#include "history/position_initiale.h"
#include "rules/commit.h"
#include "rules/lecture_san.h"
#include "rules/san_du_coup.h"
#include "rules/trait.h"

namespace pionvert {

namespace {

constexpr std::array<std::string_view, 7> GLYPHES{"", "!", "?", "!!", "??", "!?", "?!"};

bool est_blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A record holding position alone, for the SAN functions that take one.
Partie partie_de(const Position& position) {
  Partie partie;
  static_cast<Position&>(partie) = position;
  return partie;
}

bool memes_noeuds(const Noeud& a, const Noeud& b) {
  if (a.coup != b.coup || a.commentaire != b.commentaire || a.nags != b.nags || a.enfants.size() != b.enfants.size())
    return false;
  for (std::size_t i = 0; i < a.enfants.size(); ++i) {
    if (!memes_noeuds(*a.enfants[i], *b.enfants[i])) return false;
  }
  return true;
}

std::size_t compter(const Noeud& noeud) {
  std::size_t n = 1;
  for (const auto& enfant : noeud.enfants) n += compter(*enfant);
  return n;
}

}  // namespace

std::string_view glyphe_du_nag(int nag) {
  return nag >= 1 && nag < static_cast<int>(GLYPHES.size()) ? GLYPHES[static_cast<std::size_t>(nag)] : "";
}

std::optional<int> nag_du_glyphe(std::string_view glyphe) {
  for (std::size_t nag = 1; nag < GLYPHES.size(); ++nag) {
    if (GLYPHES[nag] == glyphe) return static_cast<int>(nag);
  }
  return std::nullopt;
}

Arbre::Arbre() : racine_(std::make_unique<Noeud>()) {
  static const Partie initiale = position_initiale();
  racine_->position = initiale;
}

std::optional<std::variant<Noeud*, std::string>> Arbre::place_pour(Noeud& noeud, const Coup& coup) const {
  for (const auto& enfant : noeud.enfants) {
    if (enfant->coup == coup) return enfant.get();
  }
  if (noeuds_ >= NOEUDS_MAX)
    return "l'analyse a déjà " + std::to_string(NOEUDS_MAX) + " coups, le plus qu'un carnet puisse tenir";
  return std::nullopt;
}

Noeud* Arbre::accrocher(Noeud& noeud, std::unique_ptr<Noeud> nouveau) {
  nouveau->parent = &noeud;
  ++noeuds_;
  noeud.enfants.push_back(std::move(nouveau));
  return noeud.enfants.back().get();
}

std::variant<Noeud*, std::string> Arbre::ajouter(Noeud& noeud, const Coup& coup) {
  if (auto place = place_pour(noeud, coup)) return *std::move(place);
  Partie travail = partie_de(noeud.position);
  auto nouveau = std::make_unique<Noeud>();
  nouveau->coup = coup;
  if (coup.depart >= 0 && coup.depart < 64 && coup.arrivee >= 0 && coup.arrivee < 64 &&
      signe(travail.plateau[coup.depart]) == travail.trait) {
    const CoupSan san = coup_san(travail, coup);
    nouveau->san = ecrire_san(san, Langue::anglais);
    nouveau->san_francais = ecrire_san(san, Langue::francais);
  }
  const ResultatCoup resultat = valider_coup(static_cast<Position&>(travail), coup);
  if (resultat.refus) return texte_du_refus(*resultat.refus);
  nouveau->san += suffixe_san(resultat.verdict);
  nouveau->san_francais += suffixe_san(resultat.verdict);
  passer_trait(travail);
  nouveau->position = travail;
  return accrocher(noeud, std::move(nouveau));
}

std::variant<Noeud*, std::string> Arbre::ajouter_joue(Noeud& noeud, const DemiCoupJoue& demi) {
  if (auto place = place_pour(noeud, demi.coup)) return *std::move(place);
  // Built from the history's values at once, not made empty then filled.
  auto nouveau = std::unique_ptr<Noeud>(
      new Noeud{demi.coup, demi.san, demi.san_francais, demi.apres.position, {}, {}, nullptr, {}});
  return accrocher(noeud, std::move(nouveau));
}

std::variant<Noeud*, std::string> Arbre::ajouter_san(Noeud& noeud, std::string_view san, bool francais) {
  Partie travail = partie_de(noeud.position);
  const LectureSan lu = lire_san(travail, san, {francais ? Langue::francais : Langue::anglais});
  if (!lu.coup) return lu.erreur;
  return ajouter(noeud, *lu.coup);
}

Noeud& Arbre::supprimer_depuis(Noeud& noeud) {
  if (noeud.parent == nullptr) {
    noeuds_ = 0;
    noeud.enfants.clear();
    return noeud;
  }
  Noeud& parent = *noeud.parent;
  noeuds_ -= compter(noeud);
  std::erase_if(parent.enfants, [&](const std::unique_ptr<Noeud>& enfant) { return enfant.get() == &noeud; });
  return parent;
}

void Arbre::promouvoir(Noeud& noeud) {
  for (Noeud* courant = &noeud; courant->parent != nullptr; courant = courant->parent) {
    auto& freres = courant->parent->enfants;
    const auto place = std::find_if(freres.begin(), freres.end(), [&](const auto& f) { return f.get() == courant; });
    std::rotate(freres.begin(), place, place + 1);
  }
}

bool Arbre::operator==(const Arbre& autre) const { return memes_noeuds(*racine_, *autre.racine_); }

void commenter(Noeud& noeud, std::string_view texte) {
  std::string plie;
  for (const char c : texte) {
    if (!est_blanc(c)) {
      plie += c == '}' ? ')' : c;
    } else if (!plie.empty() && plie.back() != ' ') {
      plie += ' ';
    }
  }
  if (!plie.empty() && plie.back() == ' ') plie.pop_back();
  noeud.commentaire = std::move(plie);
}

void poser_glyphe(Noeud& noeud, int nag) {
  std::erase_if(noeud.nags, [](int n) { return !glyphe_du_nag(n).empty(); });
  if (!glyphe_du_nag(nag).empty()) noeud.nags.insert(noeud.nags.begin(), nag);
}

void ajouter_nag(Noeud& noeud, int nag) {
  if (nag < 0 || nag > 255 || std::find(noeud.nags.begin(), noeud.nags.end(), nag) != noeud.nags.end()) return;
  noeud.nags.push_back(nag);
}

std::vector<const Noeud*> ligne_principale(const Noeud& noeud) {
  std::vector<const Noeud*> ligne;
  for (const Noeud* n = &noeud; !n->enfants.empty(); n = n->enfants.front().get())
    ligne.push_back(n->enfants.front().get());
  return ligne;
}

const Noeud* suivre(const Noeud& noeud, const std::vector<Coup>& coups) {
  const Noeud* n = &noeud;
  for (const Coup& coup : coups) {
    const auto enfant =
        std::find_if(n->enfants.begin(), n->enfants.end(), [&](const auto& e) { return e->coup == coup; });
    if (enfant == n->enfants.end()) return nullptr;
    n = enfant->get();
  }
  return n;
}

}  // namespace pionvert
