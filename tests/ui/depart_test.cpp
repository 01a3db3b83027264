// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game dialog: its name checks, the colour option, and contents kept between showings.

#include "ui/dialogs/depart.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

#include "modales.h"

namespace pionvert {
namespace {

using essai::cliquer;
using essai::cliquer_option;

const QString kVide = QStringLiteral("Il faut saisir un nom pour chaque joueur!");
const QString kEgaux = QStringLiteral("Ce sera mieux avec 2 joueurs!");
const QString kStart = QStringLiteral("Les noms ne doivent pas commencer par start!");
const QString kListe = QStringLiteral(
    " contient un caractère refusé. Un nom ne peut contenir ni / \\ : * ? \" < > |, ni caractère de contrôle "
    "(tabulation, retour à la ligne…), ni marque d'ordre des octets (U+FEFF), ni caractère de direction du texte "
    "(U+202A à U+202E, U+2066 à U+2069).");
const QString kInterdit = QStringLiteral("Le nom des Blancs") + kListe;
const QString kBlanc = QStringLiteral("Le nom des Blancs commence ou finit par un blanc.");

class DepartTest : public QObject {
  Q_OBJECT

  QTemporaryDir dossier_;

  static QLineEdit* blancs(Depart& d) { return d.findChild<QLineEdit*>(QStringLiteral("nombstart")); }
  static QLineEdit* noirs(Depart& d) { return d.findChild<QLineEdit*>(QStringLiteral("nomnstart")); }
  static QPushButton* bouton(Depart& d, const char* nom) { return d.findChild<QPushButton*>(QString::fromLatin1(nom)); }
  static QRadioButton* option(Depart& d, int i) {
    return d.findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(i));
  }

  static void saisir(Depart& d, const QString& blanc, const QString& noir) {
    blancs(d)->setText(blanc);
    noirs(d)->setText(noir);
  }

 private slots:
  // The game folder the dialog looks into for a game between the same names: empty unless a test
  // puts files in it.
  void initTestCase() {
    QVERIFY(dossier_.isValid());
    qputenv("PIONVERT_DOSSIER", dossier_.path().toUtf8());
  }

  void fenetre() {
    Depart d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Lancez un défi"));
    QCOMPARE(d.size(), QSize(402, 193));
    QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(option(d, 0)->text(), QStringLiteral("Vous prenez les Blancs"));
    QCOMPARE(option(d, 1)->text(), QStringLiteral("Vous prenez les Noirs"));
    QVERIFY(option(d, 0)->isChecked());
  }

  void noms_refuses_data() {
    QTest::addColumn<QString>("blanc");
    QTest::addColumn<QString>("noir");
    QTest::addColumn<QString>("message");
    QTest::newRow("deux noms vides, aussi égaux") << ""
                                                  << "" << kVide;
    QTest::newRow("blancs vide") << ""
                                 << "Paul" << kVide;
    QTest::newRow("noirs vide") << "Paul"
                                << "" << kVide;
    QTest::newRow("noms égaux") << "Paul"
                                << "Paul" << kEgaux;
    QTest::newRow("blancs commence par start") << "startrek"
                                               << "Paul" << kStart;
    QTest::newRow("noirs vaut start") << "Paul"
                                      << "start" << kStart;
    QTest::newRow("égaux et commençant par start") << "start1"
                                                   << "start1" << kEgaux;
    for (const QString c : {"/", "\\", ":", "*", "?", "\"", "<", ">", "|"})
      QTest::addRow("caractère %s", qPrintable(c)) << "Pa" + c + "ul"
                                                   << "Marie" << kInterdit;
    QTest::newRow("caractère de contrôle collé") << "Paul\tJean"
                                                 << "Marie" << kInterdit;
    // Invisible characters the file would carry back differently, or that disguise the file name.
    for (const auto& [nom, c] : {std::pair{"DEL", QChar(0x7F)},
                                 {"contrôle C1", QChar(0x85)},
                                 {"marque d'ordre des octets", QChar(0xFEFF)},
                                 {"inversion de droite à gauche", QChar(0x202E)},
                                 {"isolat de gauche à droite", QChar(0x2066)},
                                 {"fin d'isolat", QChar(0x2069)}})
      QTest::addRow("%s", nom) << QStringLiteral("Paul") + c + QStringLiteral("lua.exe") << "Marie" << kInterdit;
    QTest::newRow("noirs avec une marque d'ordre")
        << "Paul" << QString(QChar(0xFEFF)) + "Marie" << QStringLiteral("Le nom des Noirs") + kListe;
    QTest::newRow("un seul blanc") << " "
                                   << "Paul" << kBlanc;
    QTest::newRow("blanc au début") << " Hélène"
                                    << "Zoé" << kBlanc;
    QTest::newRow("blanc à la fin") << "Hélène "
                                    << "Zoé" << kBlanc;
    QTest::newRow("espace insécable à la fin") << QStringLiteral("Hélène\u00A0") << "Zoé" << kBlanc;
    QTest::newRow("101 caractères") << QString(101, QChar(0xE9)) << "Zoé"
                                    << QStringLiteral("Le nom des Blancs a 101 caractères ; un nom en a au plus 100.");
    QTest::newRow("deux noms trop longs pour un nom de fichier")
        << QString(100, QChar(0xE9)) << QString(100, QChar(0xE8))
        << QStringLiteral(
               "Les deux noms ensemble sont trop longs pour nommer les fichiers de la partie ; "
               "raccourcissez-les.");
    QTest::newRow("start passe avant les caractères") << "start/"
                                                      << "Marie" << kStart;
  }
  void noms_refuses() {
    QFETCH(QString, blanc);
    QFETCH(QString, noir);
    QFETCH(QString, message);
    Depart d;
    d.show();
    cliquer_option(option(d, 1));
    saisir(d, blanc, noir);
    {
      essai::ReponseBoite reponse;
      cliquer(bouton(d, "OKButton"));
      QCOMPARE(reponse.vues, 1);
      QCOMPARE(reponse.titre, QStringLiteral("Pionvert3-15"));
      QCOMPARE(reponse.texte, message);
      QCOMPARE(reponse.boutons, 1);
    }
    // The dialog stays with what was typed and chosen, and hands nothing over.
    QVERIFY(d.isVisible());
    QCOMPARE(blancs(d)->text(), blanc);
    QCOMPARE(noirs(d)->text(), noir);
    QVERIFY(option(d, 1)->isChecked());
    QVERIFY(!d.debut());
  }

  void noms_acceptes_data() {
    QTest::addColumn<QString>("blanc");
    QTest::addColumn<QString>("noir");
    QTest::newRow("blancs à l'intérieur") << "Jean Paul"
                                          << "Marie";
    QTest::newRow("100 caractères") << QString(100, QChar('a')) << "Paul";
    QTest::newRow("différents par la casse") << "paul"
                                             << "Paul";
    QTest::newRow("Start en majuscule") << "Startrek"
                                        << "Paul";
    QTest::newRow("start plus loin") << "Paul"
                                     << "Marie-start";
    QTest::newRow("accents gardés") << "Hélène"
                                    << "Zoé";
  }
  void noms_acceptes() {
    QFETCH(QString, blanc);
    QFETCH(QString, noir);
    Depart d;
    d.show();
    saisir(d, blanc, noir);
    essai::ReponseBoite reponse;
    cliquer(bouton(d, "OKButton"));
    QCOMPARE(reponse.vues, 0);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.nbdeb(), blanc);
    QCOMPARE(d.nndeb(), noir);
  }

  void couleur_data() {
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<CouleurPrise>("debut");
    QTest::newRow("options non touchées") << QList<int>{} << CouleurPrise::blancs;
    QTest::newRow("Noirs") << QList<int>{1} << CouleurPrise::noirs;
    QTest::newRow("Noirs puis Blancs") << QList<int>{1, 0} << CouleurPrise::blancs;
    QTest::newRow("Blancs puis Noirs") << QList<int>{0, 1} << CouleurPrise::noirs;
  }
  void couleur() {
    QFETCH(QList<int>, clics);
    QFETCH(CouleurPrise, debut);
    Depart d;
    d.show();
    for (int i : clics) cliquer_option(option(d, i));
    saisir(d, QStringLiteral("Paul"), QStringLiteral("Marie"));
    cliquer(bouton(d, "OKButton"));
    QVERIFY(d.debut() == debut);
  }

  void contenu_garde_entre_deux_affichages() {
    Depart d;
    d.show();
    saisir(d, QStringLiteral("Paul"), QStringLiteral("Marie"));
    cliquer_option(option(d, 1));
    cliquer(bouton(d, "OKButton"));
    QVERIFY(!d.isVisible());

    essai::pendant_modal([&d] { cliquer(bouton(d, "OKButton")); });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(blancs(d)->text(), QStringLiteral("Paul"));
    QCOMPARE(noirs(d)->text(), QStringLiteral("Marie"));
    QVERIFY(d.debut() == CouleurPrise::noirs);
  }

  // A game between the same names in the folder: OK starts the new one at once, with no box (it
  // gets its own folder at its first save, so nothing is overwritten).
  void meme_noms_qu_une_partie_du_dossier() {
    for (const char* nom : {"Paul-Marie_3.sch", "Paul-Marie_12.sch"}) {
      QFile fichier(dossier_.filePath(QString::fromLatin1(nom)));
      QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    Depart d;
    d.show();
    saisir(d, QStringLiteral("Paul"), QStringLiteral("Marie"));
    {
      essai::ReponseBoite reponse;
      cliquer(bouton(d, "OKButton"));
      QCOMPARE(reponse.vues, 0);
    }
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.nbdeb(), QStringLiteral("Paul"));
    QCOMPARE(d.nndeb(), QStringLiteral("Marie"));
    for (const QString& nom : QDir(dossier_.path()).entryList(QDir::Files))
      QVERIFY(QFile::remove(dossier_.filePath(nom)));
  }

  void quitter_et_fermeture() {
    Depart d;
    essai::pendant_modal([&d] { cliquer(bouton(d, "CancelButton")); });
    QCOMPARE(d.exec(), Depart::Quitter);
    essai::pendant_modal([&d] { d.close(); });
    QCOMPARE(d.exec(), int(QDialog::Rejected));
  }
};

}  // namespace
}  // namespace pionvert

QTEST_MAIN(pionvert::DepartTest)
#include "depart_test.moc"
