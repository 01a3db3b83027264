// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's opening of a game file: from the command line, the chooser (a template
// through the new-game dialog), a drop or «Mes parties»; the questions the core lists, then the
// game shown in place of the one on screen.

#include <chrono>

#include "gamefile/lecture.h"
#include "games/premieres_ouvertures.h"
#include "games/questions_ouverture.h"
#include "history/position_initiale.h"
#include "ui/desktop/dossier_de_jeu.h"
#include "ui/desktop/dossiers_des_parties.h"
#include "ui/desktop/ligne_de_commande.h"
#include "ui/desktop/veille_parties.h"
#include "ui/dialogs/avertir.h"
#include "ui/dialogs/choisir_fichier.h"
#include "ui/dialogs/depart.h"
#include "ui/dialogs/questions_ouverture.h"
#include "ui/echiquier.h"
#include "ui/texte_chemin.h"

namespace pionvert {

void Echiquier::Form_Load() {
  for (;;) {
    const auto choix = choisir_partie();
    if (!choix) return;
    // A file that cannot be read leaves the game on screen as it was; at the first start, the
    // chooser comes back.
    if (ouvrir(*choix) || partie_chargee()) return;
  }
}

bool Echiquier::ouvrir(const Choix& choix, bool abandon_demande) {
  const std::filesystem::path chemin(choix.chemin.toStdU16String());
  Partie lue;
  if (const auto erreur = lecture_fic_entree(chemin, lue)) {
    avertir(this, QString::fromStdString(erreur->message));
    return false;
  }
  if (!abandon_demande && !abandon_accepte(Abandon::ouvrir_un_autre)) return true;
  debut_ = choix.debut;
  nbdeb_ = choix.nbdeb;
  nndeb_ = choix.nndeb;
  FichierOuvert ouvert;
  if (debut_) {
    // A new game has no other files yet (a second one between the same names gets its own folder
    // at its first save).
    lue.noms[BLANC] = nbdeb_.toStdString();
    lue.noms[NOIR] = nndeb_.toStdString();
    ouvert = fichier_ouvert(chemin, std::move(lue));
  } else {
    // The folder of the file opened is not read: it may be anywhere, and hold anything.
    const DossiersDesParties dossiers = dossiers_des_parties(QString());
    // When it arrived, if its date says later; a store that cannot be written only loses that hint.
    noter_premiere_ouverture(chemin_des_premieres_ouvertures(), lue, std::chrono::system_clock::now());
    ouvert =
        poser_questions_ouverture(this, questions_ouverture(std::move(lue), chemin, dossiers.jeu, dossiers.autres));
  }
  partie_ = std::move(ouvert.partie);
  partie_chargee_ = partie_;
  if (veille_) veille_->vue(partie_chargee_);
  fichier_ = partie_;
  historique_ = std::move(ouvert.historique);
  selon_les_coups_.reset();
  if (!historique_.historique) selon_les_coups_ = partie_selon_ses_coups(partie_);
  if (ouvert.deja_repondu) {
    tour_ = Tour::vu_seulement;
    fichier_envoye_ = texte_de(ouvert.deja_repondu->filename());
  } else {
    tour_ = debut_ == CouleurPrise::noirs ? Tour::a_envoyer : Tour::a_jouer;
  }
  charger_le_carnet();
  noter_le_temps();
  afficher_partie_chargee();
  ecart_a_signaler_ = !historique_.historique;
  if (isVisible()) signaler_ecart();
  return true;
}

void Echiquier::ouvrir_fichier(const QString& chemin) {
  // A template asks for the new game's names, as when chosen in the chooser.
  if (!fichier_modele(chemin.toStdU16String())) {
    ouvrir(Choix{chemin, {}, {}, {}});
    return;
  }
  // «Quitter» as well as the frame go back to the game on screen.
  if (depart().exec() != QDialog::Accepted) return;
  ouvrir(Choix{chemin, depart_->debut(), depart_->nbdeb(), depart_->nndeb()});
}

std::optional<Echiquier::Choix> Echiquier::choisir_partie() {
  if (enter_ && !demarrage_.ligne_de_commande.isEmpty()) {
    enter_ = false;  // whatever comes of it, later loads use the chooser
    return Choix{chemin_ligne_de_commande(demarrage_.ligne_de_commande), {}, {}, {}};
  }
  // «Annuler» (or the new-game dialog's «Quitter») and the frame alike: the game on screen stays;
  // with none, the program ends.
  if (choisir_fichier().exec() != QDialog::Accepted) {
    if (!partie_chargee()) demarrage_.fin();
    return std::nullopt;
  }
  label_fic_ = choisir_fichier_->label_fic();
  if (!choisir_fichier_->modele()) return Choix{label_fic_, {}, {}, {}};
  return Choix{label_fic_, depart_->debut(), depart_->nbdeb(), depart_->nndeb()};
}

// The dialogs are made when first needed, which keeps them out of a start from the command line,
// and then shown again with their contents kept.
ChoisirFichier& Echiquier::choisir_fichier() {
  if (!choisir_fichier_) {
    choisir_fichier_ = new ChoisirFichier(depart(), this);
    // It opens where the games are written and the template waits.
    if (const QString dossier = preparer_dossier_de_jeu(); !dossier.isEmpty())
      choisir_fichier_->aller_au_dossier(dossier);
  }
  return *choisir_fichier_;
}

Depart& Echiquier::depart() {
  if (!depart_) depart_ = new Depart(this);
  return *depart_;
}

void Echiquier::Fichier_Click() { Form_Load(); }

}  // namespace pionvert
