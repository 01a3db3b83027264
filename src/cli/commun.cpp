// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commun.h"

#include <iostream>

#include "gamefile/dossier.h"
#include "gamefile/lecture.h"
#include "history/conformite.h"
#include "record/encodage.h"

namespace pionvert::cli {

std::optional<Arguments> lire_arguments(const Mots& mots, const Syntaxe& syntaxe, int& sortie) {
  std::string erreur;
  std::optional<Arguments> arguments = analyser(mots, syntaxe.options, syntaxe.drapeaux, erreur);
  if (!arguments) {
    sortie = mauvais_usage(erreur, syntaxe);
    return std::nullopt;
  }
  if (arguments->aide) {
    std::cout << syntaxe.aide;
    sortie = SORTIE_OK;
    return std::nullopt;
  }
  const std::size_t nombre = arguments->mots.size();
  if (nombre < syntaxe.nb_mots || (nombre > syntaxe.nb_mots && !syntaxe.au_moins)) {
    sortie = mauvais_usage(nombre < syntaxe.nb_mots ? "argument manquant" : "argument en trop", syntaxe);
    return std::nullopt;
  }
  return arguments;
}

int refuser(const std::string& message) {
  std::cerr << "pionvert-cli : " << message << '\n';
  return SORTIE_REFUS;
}

int mauvais_usage(const std::string& message, const Syntaxe& syntaxe) {
  std::cerr << "pionvert-cli : " << message << "\n\n" << syntaxe.aide;
  return SORTIE_USAGE;
}

bool charger(const std::string& chemin, Partie& partie) {
  if (const auto erreur = lecture_fic_entree(chemin, partie)) {
    refuser(erreur->message);
    return false;
  }
  return true;
}

std::optional<Historique> historique_de(const std::string& chemin) {
  Partie partie;
  if (!charger(chemin, partie)) return std::nullopt;
  HistoriqueFichier historique = historique_du_fichier(partie);
  if (!historique.historique) refuser(historique.ecart);
  return std::move(historique.historique);
}

int repondre_sur_historique(const Mots& mots, const Syntaxe& syntaxe,
                            const std::function<void(const Historique&)>& repondre) {
  int sortie = SORTIE_OK;
  const auto arguments = lire_arguments(mots, syntaxe, sortie);
  if (!arguments) return sortie;
  const std::optional<Historique> historique = historique_de(arguments->mots[0]);
  if (!historique) return SORTIE_REFUS;
  repondre(*historique);
  return SORTIE_OK;
}

std::string affichable(const std::string& texte) {
  static constexpr char chiffres[] = "0123456789ABCDEF";
  std::string sortie;
  for (std::size_t i = 0; i < texte.size();) {
    char32_t point = 0;
    const std::size_t longueur = sequence_utf8(texte, i, point);
    if (longueur == 0) {
      // A byte of a path that is not UTF-8: shown by its value, never sent raw to the terminal.
      const auto octet = static_cast<unsigned char>(texte[i]);
      sortie += std::string("\\x") + chiffres[octet >> 4] + chiffres[octet & 0xF];
      ++i;
    } else {
      sortie += longueur_controle(texte, i) == 0 ? texte.substr(i, longueur) : "?";
      i += longueur;
    }
  }
  return sortie;
}

std::filesystem::path dossier_de_sortie(const Arguments& arguments) {
  const auto option = arguments.options.find("dossier");
  return option != arguments.options.end() ? std::filesystem::path(option->second) : dossier_par_defaut();
}

bool remplacement_permis(const ConstatRemplacement& constat, const Arguments& arguments) {
  if (!accord_necessaire(constat) || arguments.drapeaux.count("remplacer") != 0) return true;
  refuser(decrire_remplacement(constat) + " Rien n'a été écrit ; ajoutez --remplacer pour le remplacer.");
  return false;
}

}  // namespace pionvert::cli
