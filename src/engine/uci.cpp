// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/uci.h"

#include "record/nombre.h"

namespace pionvert {

namespace {

std::vector<std::string_view> mots_de(std::string_view ligne) {
  std::vector<std::string_view> mots;
  std::size_t i = 0;
  while (i < ligne.size()) {
    while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
    const std::size_t debut = i;
    while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t') ++i;
    if (i > debut) mots.push_back(ligne.substr(debut, i - debut));
  }
  return mots;
}

std::string rejoindre(const std::vector<std::string_view>& mots, std::size_t depuis) {
  std::string texte;
  for (std::size_t k = depuis; k < mots.size(); ++k) {
    if (!texte.empty()) texte += ' ';
    texte += mots[k];
  }
  return texte;
}

// The value after mots[k], a whole number from minimum to maximum; nullopt when it is missing or wrong.
template <typename Nombre>
std::optional<Nombre> valeur_suivante(const std::vector<std::string_view>& mots, std::size_t& k, Nombre minimum,
                                      Nombre maximum) {
  if (k + 1 >= mots.size()) return std::nullopt;
  const auto valeur = nombre_ecrit<Nombre>(mots[++k]);
  if (!valeur || *valeur < minimum || *valeur > maximum) return std::nullopt;
  return valeur;
}

std::optional<Score> lire_score(const std::vector<std::string_view>& mots, std::size_t& k) {
  if (k + 2 >= mots.size()) return std::nullopt;
  Score score;
  const std::string_view sorte = mots[++k];
  if (sorte != "cp" && sorte != "mate") return std::nullopt;
  score.mat = sorte == "mate";
  const int borne = score.mat ? MAT_MAX : CENTIEMES_MAX;
  const auto valeur = valeur_suivante<int>(mots, k, -borne, borne);
  if (!valeur) return std::nullopt;
  score.valeur = *valeur;
  if (k + 1 < mots.size() && (mots[k + 1] == "lowerbound" || mots[k + 1] == "upperbound")) {
    (mots[++k] == "lowerbound" ? score.borne_basse : score.borne_haute) = true;
  }
  return score;
}

LigneUci lire_info(const std::vector<std::string_view>& mots) {
  InfoUci info;
  constexpr std::uint64_t grand = UINT64_C(1) << 62;
  for (std::size_t k = 1; k < mots.size(); ++k) {
    const std::string_view champ = mots[k];
    const auto faute = [&] { return LigneRefusee{"champ « " + std::string(champ) + " » mal formé"}; };
    if (champ == "depth" || champ == "seldepth" || champ == "multipv") {
      const auto valeur = valeur_suivante<int>(mots, k, champ == "multipv" ? 1 : 0, 1000);
      if (!valeur) return faute();
      (champ == "depth" ? info.profondeur : champ == "seldepth" ? info.profondeur_sel : info.rang) = valeur;
    } else if (champ == "nodes" || champ == "nps" || champ == "time") {
      const auto valeur = valeur_suivante<std::uint64_t>(mots, k, 0, grand);
      if (!valeur) return faute();
      (champ == "nodes" ? info.noeuds : champ == "nps" ? info.noeuds_par_seconde : info.temps) = valeur;
    } else if (champ == "score") {
      info.score = lire_score(mots, k);
      if (!info.score) return faute();
    } else if (champ == "pv") {
      // The PV runs to the end of the line; its moves past PV_MAX are dropped.
      for (++k; k < mots.size(); ++k) {
        if (!forme_uci(mots[k]) || mots[k] == "0000") return faute();
        if (info.pv.size() < PV_MAX) info.pv.emplace_back(mots[k]);
      }
    } else if (champ == "string") {
      return info.pv.empty() && !info.score ? LigneUci{LigneIgnoree{}} : LigneUci{info};
    } else if (champ == "hashfull" || champ == "tbhits" || champ == "cpuload" || champ == "currmovenumber") {
      if (!valeur_suivante<std::uint64_t>(mots, k, 0, grand)) return faute();
    } else if (champ == "currmove" || champ == "refutation" || champ == "currline" || champ == "wdl") {
      // Not used; their words run to the next field or to the end.
      return info;
    } else {
      return LigneRefusee{"champ inconnu « " + std::string(champ.substr(0, 40)) + " »"};
    }
  }
  return info;
}

}  // namespace

std::string commande_uci() { return "uci"; }
std::string commande_isready() { return "isready"; }
std::string commande_ucinewgame() { return "ucinewgame"; }
std::string commande_stop() { return "stop"; }
std::string commande_quit() { return "quit"; }

std::string commande_option(std::string_view nom, int valeur) {
  return "setoption name " + std::string(nom) + " value " + std::to_string(valeur);
}

std::string commande_position(std::string_view fen, const std::vector<std::string>& coups_uci) {
  std::string texte = "position fen " + std::string(fen);
  if (!coups_uci.empty()) texte += " moves";
  for (const std::string& coup : coups_uci) texte += ' ' + coup;
  return texte;
}

std::string commande_go(const Limite& limite) {
  if (const auto* profondeur = std::get_if<Profondeur>(&limite)) return "go depth " + std::to_string(profondeur->coups);
  if (const auto* duree = std::get_if<Duree>(&limite)) return "go movetime " + std::to_string(duree->millisecondes);
  return "go infinite";
}

bool forme_uci(std::string_view texte) {
  if (texte == "0000") return true;
  if (texte.size() != 4 && texte.size() != 5) return false;
  for (std::size_t k = 0; k < 4; k += 2) {
    if (texte[k] < 'a' || texte[k] > 'h' || texte[k + 1] < '1' || texte[k + 1] > '8') return false;
  }
  return texte.size() == 4 || std::string_view("qrbn").find(texte[4]) != std::string_view::npos;
}

LigneUci lire_ligne_uci(std::string_view ligne) {
  if (ligne.size() > LIGNE_UCI_MAX) return LigneRefusee{"ligne trop longue"};
  if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
  for (const char c : ligne) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return LigneRefusee{"caractère de contrôle"};
  }
  const std::vector<std::string_view> mots = mots_de(ligne);
  if (mots.empty()) return LigneIgnoree{};
  const std::string_view tete = mots[0];
  if (tete == "uciok" && mots.size() == 1) return UciOk{};
  if (tete == "readyok" && mots.size() == 1) return ReadyOk{};
  if (tete == "id") {
    if (mots.size() < 3 || (mots[1] != "name" && mots[1] != "author")) return LigneRefusee{"ligne « id » mal formée"};
    return IdUci{std::string(mots[1]), rejoindre(mots, 2)};
  }
  if (tete == "info") return lire_info(mots);
  if (tete == "bestmove") {
    MeilleurCoup meilleur;
    if (mots.size() < 2 || !forme_uci(mots[1])) return LigneRefusee{"ligne « bestmove » mal formée"};
    meilleur.coup = std::string(mots[1]);
    if (mots.size() == 4 && mots[2] == "ponder" && forme_uci(mots[3])) {
      meilleur.reflexion = std::string(mots[3]);
    } else if (mots.size() != 2) {
      return LigneRefusee{"ligne « bestmove » mal formée"};
    }
    return meilleur;
  }
  if (tete == "option" || tete == "copyprotection" || tete == "registration") return LigneIgnoree{};
  return LigneRefusee{"ligne inconnue"};
}

}  // namespace pionvert
