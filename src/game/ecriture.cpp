#include "game/ecriture.h"

#include "game/champs.h"
#include "game/dossier.h"
#include "game/ecriture_atomique.h"
#include "game/encodage.h"
#include "rules/trait.h"

namespace pionvert {

namespace {

std::string ligne_prises(const Partie& partie, Entier cote) {
  std::string ligne = champ2(partie.nbprises[cote]);
  for (int n = 1; n <= partie.nbprises[cote] && n <= MAX_PRISES; ++n)
    ligne += champ2(partie.prises[cote][static_cast<std::size_t>(n)]);
  return ligne;
}

std::string texte_coup(const Partie& partie, int k) {
  const auto i = static_cast<std::size_t>(k);
  return i < partie.coups.size() ? partie.coups[i] : std::string();
}

// The usual limit of a file name, in bytes.
constexpr std::size_t NOM_MAX = 255;

std::string faute_dossier(const std::filesystem::path& dossier) {
  std::error_code code;
  if (std::filesystem::exists(dossier, code)) return "« " + dossier.string() + " » existe et n'est pas un dossier.";
  return "impossible de créer le dossier « " + dossier.string() + " ».";
}

}  // namespace

std::vector<std::string> lignes_fichier(const Partie& partie) {
  std::vector<std::string> lignes(static_cast<std::size_t>(LIGNES_ENTETE + 1));
  lignes[1] = partie.noms[BLANC];
  lignes[2] = partie.noms[NOIR];
  lignes[3] = champ2(partie.trait) + champ2(partie.etat) + champ2(partie.petit_roque_perdu[BLANC]) +
              champ2(partie.petit_roque_perdu[NOIR]) + champ2(partie.grand_roque_perdu[BLANC]) +
              champ2(partie.grand_roque_perdu[NOIR]) + champ2(partie.en_passant[1]) + champ2(partie.en_passant[2]);
  lignes[4] = champ3(partie.nbcoups);
  lignes[5] = ligne_prises(partie, BLANC);
  lignes[6] = ligne_prises(partie, NOIR);
  for (Entier r = 0; r < 8; ++r) {
    std::string& rangee = lignes[static_cast<std::size_t>(PREMIERE_LIGNE_PLATEAU + r)];
    for (Entier c = 0; c < 8; ++c) rangee += champ2(partie.plateau[static_cast<std::size_t>(position(c, r))]);
  }
  for (int k = 1; k <= partie.nbcoups; ++k) lignes.push_back(texte_coup(partie, k));
  return lignes;
}

std::string octets_fichier(const std::vector<std::string>& lignes) {
  std::string octets;
  for (std::size_t i = 1; i < lignes.size(); ++i) octets += encoder_texte(lignes[i]) + "\r\n";
  return octets;
}

ResultatEnvoi enregistrer(Partie& partie, const std::filesystem::path& dossier) {
  ResultatEnvoi resultat;
  resultat.chemin = dossier / nom_fichier_sortie(partie);
  const std::string refus = "La partie n'a pas été enregistrée dans « " + resultat.chemin.string() + " » : ";

  if (partie.nbcoups > MAX_COUPS) {
    resultat.message = refus + "la partie compte déjà " + std::to_string(MAX_COUPS) +
                       " demi-coups, le plus qu'un fichier de partie peut contenir.";
    return resultat;
  }
  if (resultat.chemin.filename().string().size() > NOM_MAX) {
    resultat.message = refus + "le nom du fichier, fait des noms des deux joueurs, est trop long.";
    return resultat;
  }
  std::error_code code;
  std::filesystem::create_directories(dossier, code);
  if (!std::filesystem::is_directory(dossier, code)) {
    resultat.message = "La partie n'a pas été enregistrée : " + faute_dossier(dossier);
    return resultat;
  }
  std::vector<std::string> lignes = lignes_fichier(partie);
  if (auto faute = ecrire_atomiquement(resultat.chemin, octets_fichier(lignes))) {
    resultat.message = refus + *faute + ". Tout fichier de ce nom est resté tel quel.";
    return resultat;
  }
  partie.lignes = std::move(lignes);
  partie.nomfic = resultat.chemin.string();
  resultat.ok = true;
  return resultat;
}

ResultatEnvoi envoyer(Partie& partie, const std::filesystem::path& dossier) {
  Partie envoyee = partie;
  passer_trait(envoyee);
  ResultatEnvoi resultat = enregistrer(envoyee, dossier);
  if (!resultat.ok) return resultat;
  partie.nbcoups = envoyee.nbcoups;
  partie.trait = envoyee.trait;
  partie.lignes = std::move(envoyee.lignes);
  partie.nomfic = std::move(envoyee.nomfic);
  return resultat;
}

}  // namespace pionvert
