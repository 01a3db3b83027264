// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's settings: kept in the settings file, read back within bounds whatever a hand did to
// the file, and changed through «Moteur d'analyse».

#include "ui/dialogs/reglages_moteur.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "modales.h"
#include "ui/dialogs/dialogue_moteur.h"

Q_DECLARE_METATYPE(pionvert::ReglagesMoteur)

namespace pionvert {

char* toString(const ReglagesMoteur& r) {
  return QTest::toString(QStringLiteral("{chemin «%1», threads %2, hash %3, lignes %4}")
                             .arg(r.chemin)
                             .arg(r.threads)
                             .arg(r.hash)
                             .arg(r.lignes));
}

namespace {

using essai::cliquer;
using essai::pendant_modal;
using essai::ReponseBoite;

QSettings fichier_reglages() { return QSettings(QStringLiteral("pionvert"), QStringLiteral("pionvert3")); }

QLineEdit* chemin(DialogueMoteur& d) { return d.findChild<QLineEdit*>(QStringLiteral("CheminMoteur")); }
QSpinBox* compteur(DialogueMoteur& d, const char* nom) { return d.findChild<QSpinBox*>(QString::fromLatin1(nom)); }
QPushButton* bouton(DialogueMoteur& d, const char* nom) { return d.findChild<QPushButton*>(QString::fromLatin1(nom)); }

// Types texte into widget over what it held, as the player would.
void retaper(QWidget* widget, const QString& texte) {
  QVERIFY(widget);
  QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(widget, Qt::Key_Delete);
  QTest::keyClicks(widget, texte);
}

void verifier_champs(DialogueMoteur& d, const ReglagesMoteur& r) {
  QCOMPARE(chemin(d)->text(), r.chemin);
  QCOMPARE(compteur(d, "ThreadsMoteur")->value(), r.threads);
  QCOMPARE(compteur(d, "HashMoteur")->value(), r.hash);
  QCOMPARE(compteur(d, "LignesMoteur")->value(), r.lignes);
}

ReglagesMoteur avec(QString chemin, int threads, int hash, int lignes) { return {chemin, threads, hash, lignes}; }

class ReglagesMoteurTest : public QObject {
  Q_OBJECT

  QTemporaryDir maison_;
  QString fichier_;

  // A script named nom in the temporary home, executable or not.
  QString creer(const QString& nom, bool executable) {
    const QString chemin = maison_.filePath(nom);
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) qFatal("%s n'a pas pu être créé", qPrintable(chemin));
    fichier.write("#!/bin/sh\n");
    fichier.setPermissions(executable ? fichier.permissions() | QFileDevice::ExeOwner
                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return chemin;
  }

 private slots:
  void initTestCase() {
    QVERIFY(maison_.isValid());
    qputenv("HOME", maison_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", maison_.filePath(QStringLiteral("config")).toUtf8());
    fichier_ = maison_.filePath(QStringLiteral("config/pionvert/pionvert3.conf"));
  }

  void init() { fichier_reglages().remove(QStringLiteral("moteur")); }

  void rien_de_garde_donne_les_valeurs_par_defaut() {
    const ReglagesMoteur lus = lire_reglages_moteur();
    QCOMPARE(lus, avec(QString(), 1, 64, 3));
    QCOMPARE(chemin_explicite(lus), std::nullopt);
    const DemandeAnalyse demande = demande_continue(lus);
    QVERIFY(std::holds_alternative<SansFin>(demande.limite));
    QCOMPARE(demande.threads, 1);
    QCOMPARE(demande.hash, 64);
    QCOMPARE(demande.lignes, 3);
  }

  // Written in the program's own file, the path in UTF-8 as given (no "~" expanded), read back whole.
  void aller_retour() {
    const ReglagesMoteur ecrits = avec(QStringLiteral("~/moteurs/échecs «forts»/sf, 16"), threads_max(), 4096, 16);
    ecrire_reglages_moteur(ecrits);
    QCOMPARE(lire_reglages_moteur(), ecrits);
    QCOMPARE(chemin_explicite(ecrits), std::optional<std::string>("~/moteurs/échecs «forts»/sf, 16"));
    const DemandeAnalyse demande = demande_continue(ecrits);
    QCOMPARE(demande.threads, threads_max());
    QCOMPARE(demande.hash, 4096);
    QCOMPARE(demande.lignes, 16);

    QFile fichier(fichier_);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray contenu = fichier.readAll();
    QVERIFY2(contenu.contains("[moteur]"), contenu.constData());
    QVERIFY2(contenu.contains(QStringLiteral("échecs «forts»").toUtf8()), contenu.constData());
  }

  void valeurs_ecrites_a_la_main_data() {
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<ReglagesMoteur>("attendu");
    const ReglagesMoteur d;
    auto ligne = [](const char* nom, const char* cle, const QString& valeur, const ReglagesMoteur& attendu) {
      QTest::newRow(nom) << QString::fromLatin1(cle) << valeur << attendu;
    };
    ligne("threads vide", "threads", QString(), d);
    ligne("threads pas un nombre", "threads", QStringLiteral("abc"), d);
    ligne("threads négatif", "threads", QStringLiteral("-5"), avec({}, 1, d.hash, d.lignes));
    ligne("threads trop nombreux", "threads", QStringLiteral("99999"), avec({}, threads_max(), d.hash, d.lignes));
    ligne("hash nul", "hash", QStringLiteral("0"), avec({}, d.threads, 1, d.lignes));
    ligne("hash pas un nombre", "hash", QStringLiteral("64 Mio"), d);
    ligne("hash énorme", "hash", QStringLiteral("99999999999999999999999"), avec({}, d.threads, HASH_MAX, d.lignes));
    ligne("hash entouré de blancs", "hash", QStringLiteral(" 128 "), avec({}, d.threads, 128, d.lignes));
    ligne("lignes nulles", "lignes", QStringLiteral("0"), avec({}, d.threads, d.hash, 1));
    ligne("lignes au-delà du maximum", "lignes", QStringLiteral("99999"), avec({}, d.threads, d.hash, LIGNES_MAX));
    ligne("lignes pas un nombre", "lignes", QStringLiteral("trois"), d);
    ligne("chemin avec espaces et accents", "chemin", QStringLiteral("/opt/mes moteurs/échecs/sf"),
          avec(QStringLiteral("/opt/mes moteurs/échecs/sf"), d.threads, d.hash, d.lignes));
  }

  void valeurs_ecrites_a_la_main() {
    QFETCH(QString, cle);
    QFETCH(QString, valeur);
    QFETCH(ReglagesMoteur, attendu);
    fichier_reglages().setValue(QStringLiteral("moteur/") + cle, valeur);
    QCOMPARE(lire_reglages_moteur(), attendu);
  }

  // A file typed in an editor: UTF-8 path with a comma, unquoted, values the program never writes.
  void fichier_tape_dans_un_editeur() {
    QFile fichier(fichier_);
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fichier.write(
        QStringLiteral("[moteur]\nchemin=/opt/échecs, moteurs/sf 16\nthreads=0\nhash=abc\nlignes=-3\n").toUtf8());
    fichier.close();
    QCOMPARE(lire_reglages_moteur(), avec(QStringLiteral("/opt/échecs,moteurs/sf 16"), 1, 64, 1));
  }

  // The fields show the settings given; OK hands back what was typed.
  void ok_rend_ce_qui_est_tape() {
    const QString moteur = creer(QStringLiteral("mon moteur"), true);
    DialogueMoteur dialogue;
    QCOMPARE(dialogue.objectName(), QStringLiteral("DialogueMoteur"));
    QCOMPARE(dialogue.windowTitle(), QStringLiteral("Moteur d'analyse"));
    QVERIFY(!(dialogue.windowFlags() & Qt::WindowContextHelpButtonHint));
    for (const ReglagesMoteur& avant : {avec(QString(), 1, 64, 3), avec(moteur, 1, 32, 2)}) {
      ReglagesMoteur reglages = avant;
      pendant_modal([&] {
        verifier_champs(dialogue, avant);
        retaper(chemin(dialogue), moteur);
        retaper(compteur(dialogue, "HashMoteur"), QStringLiteral("512"));
        retaper(compteur(dialogue, "LignesMoteur"), QStringLiteral("5"));
        cliquer(bouton(dialogue, "OKButton"));
      });
      QVERIFY(dialogue.modifier(reglages));
      QCOMPARE(reglages, avec(moteur, 1, 512, 5));
    }
  }

  void un_chemin_vide_est_accepte() {
    DialogueMoteur dialogue;
    ReglagesMoteur reglages = avec(QStringLiteral("/usr/bin/quelque-chose"), 1, 64, 3);
    pendant_modal([&] {
      retaper(chemin(dialogue), QString());
      cliquer(bouton(dialogue, "OKButton"));
    });
    QVERIFY(dialogue.modifier(reglages));
    QCOMPARE(reglages, avec(QString(), 1, 64, 3));
  }

  void sortir_sans_ok_data() {
    QTest::addColumn<int>("sortie");
    QTest::newRow("Annuler") << 0;
    QTest::newRow("Échap") << 1;
    QTest::newRow("case de fermeture") << 2;
  }

  void sortir_sans_ok() {
    QFETCH(int, sortie);
    DialogueMoteur dialogue;
    const ReglagesMoteur avant = avec(QStringLiteral("/usr/games/stockfish"), 1, 64, 3);
    ReglagesMoteur reglages = avant;
    pendant_modal([&] {
      retaper(chemin(dialogue), QString());
      retaper(compteur(dialogue, "HashMoteur"), QStringLiteral("8"));
      if (sortie == 0) cliquer(bouton(dialogue, "CancelButton"));
      if (sortie == 1) QTest::keyClick(compteur(dialogue, "HashMoteur"), Qt::Key_Escape);
      if (sortie == 2) dialogue.close();
    });
    QVERIFY(!dialogue.modifier(reglages));
    QCOMPARE(reglages, avant);
  }

  // Refused with a message that shows the path as typed; the dialog stays open until it is fixed.
  void un_fichier_non_executable_est_refuse() {
    const QString texte = creer(QStringLiteral("<b>pas un moteur"), false);
    const QString moteur = creer(QStringLiteral("moteur"), true);
    DialogueMoteur dialogue;
    ReglagesMoteur reglages;
    ReponseBoite boite;
    pendant_modal([&] {
      retaper(chemin(dialogue), texte);
      cliquer(bouton(dialogue, "OKButton"));
      QCOMPARE(boite.vues, 1);
      QCOMPARE(boite.texte, QStringLiteral("Le programme « %1 » n'est pas un fichier exécutable : choisissez un "
                                           "moteur d'analyse, ou laissez le champ vide pour le trouver "
                                           "automatiquement.")
                                .arg(texte));
      QVERIFY(boite.brute);
      QVERIFY(dialogue.isVisible());
      QCOMPARE(chemin(dialogue)->text(), texte);
      retaper(chemin(dialogue), moteur);
      cliquer(bouton(dialogue, "OKButton"));
    });
    QVERIFY(dialogue.modifier(reglages));
    QCOMPARE(boite.vues, 1);
    QCOMPARE(reglages.chemin, moteur);
  }

  // The placeholder says what the search finds when the dialog is shown, not when it was made.
  void le_chemin_automatique_est_celui_trouve_a_l_ouverture() {
    DialogueMoteur dialogue;
    const QString dossier = maison_.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(dossier));
    const QString moteur = creer(QStringLiteral("bin/stockfish"), true);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dossier.toUtf8());
    ReglagesMoteur reglages;
    QString vu;
    pendant_modal([&] {
      vu = chemin(dialogue)->placeholderText();
      cliquer(bouton(dialogue, "CancelButton"));
    });
    dialogue.modifier(reglages);
    qputenv("PATH", path);
    QCOMPARE(vu, QStringLiteral("Automatique : ") + moteur);
  }

  void parcourir_remplit_le_chemin() {
    const QString moteur = creer(QStringLiteral("choisi"), true);
    DialogueMoteur dialogue;
    ReglagesMoteur reglages = avec(moteur, 1, 64, 3);
    pendant_modal([&] {
      retaper(chemin(dialogue), maison_.filePath(QStringLiteral("autre")));
      pendant_modal([&] {
        auto* choix = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(choix);
        QCOMPARE(choix->objectName(), QStringLiteral("ChoisirMoteur"));
        QCOMPARE(choix->directory().absolutePath(), QDir(maison_.path()).absolutePath());
        choix->selectFile(moteur);
        static_cast<QDialog*>(choix)->accept();  // as its «Ouvrir» button does
      });
      cliquer(bouton(dialogue, "ParcourirMoteur"));
      cliquer(bouton(dialogue, "OKButton"));
    });
    QVERIFY(dialogue.modifier(reglages));
    QCOMPARE(reglages.chemin, moteur);
  }
};

}  // namespace
}  // namespace pionvert

QTEST_MAIN(pionvert::ReglagesMoteurTest)
#include "reglages_moteur_test.moc"
