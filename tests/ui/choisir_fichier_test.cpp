// SPDX-License-Identifier: GPL-3.0-or-later
// The file chooser: the pattern, natural order, the game file last written selected, double click,
// folders followed as they change, the path handed over, templates opening the new-game dialog, and
// folder and selection kept between showings.

#include "ui/dialogs/choisir_fichier.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "modales.h"
#include "parties_ecrites.h"
#include "ui/dialogs/depart.h"

namespace pionvert {
namespace {

using essai::cliquer;

// Counts the showings of a window.
class CompteurAffichages : public QObject {
 public:
  int affichages = 0;
  bool eventFilter(QObject*, QEvent* evenement) override {
    if (evenement->type() == QEvent::Show) ++affichages;
    return false;
  }
};

class ChoisirFichierTest : public QObject {
  Q_OBJECT

  QTemporaryDir dossier_;

  static QListWidget* fichiers(ChoisirFichier& c) { return c.findChild<QListWidget*>(QStringLiteral("File1")); }
  static QTreeWidget* arbre(ChoisirFichier& c) { return c.findChild<QTreeWidget*>(QStringLiteral("Dir1")); }
  static QPushButton* bouton(QDialog& d, const char* nom) {
    return d.findChild<QPushButton*>(QString::fromLatin1(nom));
  }

  static QStringList noms(QListWidget* liste) {
    QStringList noms;
    for (int i = 0; i < liste->count(); ++i) noms << liste->item(i)->text();
    return noms;
  }
  static QString choisi(ChoisirFichier& c) {
    const auto choisis = fichiers(c)->selectedItems();
    return choisis.isEmpty() ? QString() : choisis.first()->text();
  }

  static void cliquer_fichier(ChoisirFichier& c, const QString& nom) {
    QListWidget* liste = fichiers(c);
    const auto trouves = liste->findItems(nom, Qt::MatchExactly);
    QVERIFY2(!trouves.isEmpty(), qPrintable(nom));
    cliquer(liste->viewport(), liste->visualItemRect(trouves.first()).center());
  }
  static void cliquer_dossier(ChoisirFichier& c, const QString& nom) {
    QTreeWidget* dossiers = arbre(c);
    const auto trouves = dossiers->findItems(nom, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(!trouves.isEmpty(), qPrintable(nom));
    cliquer(dossiers->viewport(), dossiers->visualItemRect(trouves.first()).center());
  }

  QString chemin(const QString& nom) const { return dossier_.filePath(nom); }

  // An empty file, last modified `age` seconds ago (in the future when negative).
  static void creer(const QString& chemin, int age = 3600) {
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    QVERIFY(fichier.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
  }
  // A new-game template: told by its content, as the program's own start.sch holds it.
  static void creer_modele(const QString& chemin, int age = 3600) {
    QFile modele(QStringLiteral(":/assets/start.sch"));
    QVERIFY(modele.open(QIODevice::ReadOnly));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(modele.readAll());
    QVERIFY(fichier.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
  }

 private slots:
  void initTestCase() {
    QVERIFY(dossier_.isValid());
    qputenv("PIONVERT_DOSSIER", dossier_.path().toUtf8());  // where depart looks for games of the same names
    for (const char* nom : {"b.sch", "a.mim", "c.txt", "notes.doc", "sch", "Start2.sch", "partie.SCH"})
      creer(chemin(QString::fromLatin1(nom)));
    creer(chemin(QStringLiteral("c.txt")), 60);             // the game file last written
    creer_modele(chemin(QStringLiteral("start.sch")), 10);  // newer, but a template
    creer(chemin(QStringLiteral("notes.doc")), 5);          // newer, but no game file
    QVERIFY(QDir(dossier_.path()).mkpath(QStringLiteral("sous/vide")));
    QVERIFY(QDir(dossier_.path()).mkpath(QStringLiteral("modele_seul")));
    creer(chemin(QStringLiteral("sous/z.txt")), 60);
    creer(chemin(QStringLiteral("sous/y.sch")));
    creer_modele(chemin(QStringLiteral("modele_seul/start.sch")));
    QVERIFY(QDir(dossier_.path()).mkpath(QStringLiteral("partie")));
    for (const char* nom : {"Alice-Bob_10.sch", "Alice-Bob_2.sch", "alice-bob_3.sch", "Alice-Bob_11.sch",
                            "Alice-Bob_1.sch", "Alice-Bob_0.sch", "Alice-Bob_002.sch"})
      creer(chemin(QStringLiteral("partie/") + QString::fromLatin1(nom)));
  }

  void fenetre() {
    Depart depart;
    ChoisirFichier c(depart);
    QCOMPARE(c.windowTitle(), QStringLiteral("Boîte de dialogue"));
    QCOMPARE(c.size(), QSize(341, 256));
    QVERIFY(!(c.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The drives: the file system's root and the home folder.
    auto* drive = c.findChild<QComboBox*>(QStringLiteral("Drive1"));
    QCOMPARE(drive->itemData(0).toString(), QStringLiteral("/"));
    QVERIFY(drive->findData(QDir::homePath()) >= 0);
    const QFont police = fichiers(c)->font();
    QCOMPARE(police.family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(police.pointSizeF(), 11.25);
  }

  // Only the three game-file extensions, whatever their case; the game file last written chosen.
  // In the downloads, the newest file the player has to answer, not a newer one he answered
  // already; in the game folder, where nothing waits for him, the newest file.
  void preselection_du_fichier_a_repondre() {
    QTemporaryDir scene;
    const QString jeu = QDir(scene.path()).filePath(QStringLiteral("jeu"));
    const QString recus = QDir(scene.path()).filePath(QStringLiteral("recus"));
    const QByteArray ancien = qgetenv("PIONVERT_DOSSIER");
    qputenv("PIONVERT_DOSSIER", jeu.toUtf8());
    QVERIFY(!essai::ecrire_partie(recus, "Alice", "Bob", {"e4", "e5"}, 1).isEmpty());
    QVERIFY(!essai::ecrire_partie(recus, "Carla", "Denis", {"d4", "d5"}, 5).isEmpty());
    QVERIFY(!essai::ecrire_partie(jeu, "Carla", "Denis", {"d4", "d5", "c4"}, 6).isEmpty());
    QVERIFY(!essai::ecrire_partie(jeu, "Alice", "Bob", {"e4"}, 0).isEmpty());
    Depart depart;
    ChoisirFichier c(depart);
    c.aller_au_dossier(recus);
    QCOMPARE(choisi(c), QStringLiteral("Alice-Bob_2.sch"));
    c.aller_au_dossier(jeu);
    QCOMPARE(choisi(c), QStringLiteral("Carla-Denis_3.sch"));
    qputenv("PIONVERT_DOSSIER", ancien);
  }

  void premier_affichage_filtre_et_plus_recent() {
    Depart depart;
    ChoisirFichier c(depart);
    c.aller_au_dossier(dossier_.path());
    c.show();
    QCOMPARE(noms(fichiers(c)), QStringList({"a.mim", "b.sch", "c.txt", "partie.SCH", "start.sch", "Start2.sch"}));
    QCOMPARE(choisi(c), QStringLiteral("c.txt"));
    QVERIFY(bouton(c, "OKButton")->isEnabled());
    QCOMPARE(arbre(c)->currentItem()->text(0), QDir(dossier_.path()).dirName());
  }

  // Counts in the names as numbers, case aside.
  void ordre_naturel() {
    Depart depart;
    ChoisirFichier c(depart);
    c.aller_au_dossier(chemin(QStringLiteral("partie")));
    QCOMPARE(noms(fichiers(c)),
             QStringList({"Alice-Bob_0.sch", "Alice-Bob_1.sch", "Alice-Bob_002.sch", "Alice-Bob_2.sch",
                          "alice-bob_3.sch", "Alice-Bob_10.sch", "Alice-Bob_11.sch"}));
  }

  void dossier_cache_atteint() {
    QVERIFY(QDir(dossier_.path()).mkpath(QStringLiteral(".cache/parties")));
    creer(chemin(QStringLiteral(".cache/parties/w.sch")));
    Depart depart;
    ChoisirFichier c(depart);
    c.aller_au_dossier(chemin(QStringLiteral(".cache/parties")));
    c.show();
    QCOMPARE(arbre(c)->currentItem()->text(0), QStringLiteral("parties"));
    QCOMPARE(noms(fichiers(c)), QStringList({"w.sch"}));
  }

  void changement_de_dossier_choisit_le_plus_recent() {
    Depart depart;
    ChoisirFichier c(depart);
    c.aller_au_dossier(dossier_.path());
    c.show();
    cliquer_dossier(c, QStringLiteral("sous"));
    QCOMPARE(noms(fichiers(c)), QStringList({"y.sch", "z.txt"}));
    QCOMPARE(choisi(c), QStringLiteral("z.txt"));
    QVERIFY(bouton(c, "OKButton")->isEnabled());

    // Without a game file, the first file: the template of a new folder.
    cliquer_dossier(c, QStringLiteral("modele_seul"));
    QCOMPARE(choisi(c), QStringLiteral("start.sch"));

    cliquer_dossier(c, QStringLiteral("vide"));
    QCOMPARE(fichiers(c)->count(), 0);
    QVERIFY(!bouton(c, "OKButton")->isEnabled());
  }

  void double_clic_ouvre() {
    Depart depart;
    ChoisirFichier c(depart);
    c.aller_au_dossier(dossier_.path());
    essai::pendant_modal([&c] {
      QListWidget* liste = fichiers(c);
      const QPoint ou =
          liste->visualItemRect(liste->findItems(QStringLiteral("b.sch"), Qt::MatchExactly).first()).center();
      // As a real double click comes: a click, then the second press.
      QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, ou);
      QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, ou);
      if (c.isVisible()) c.reject();  // not opened: fail rather than wait
    });
    QCOMPARE(c.exec(), int(QDialog::Accepted));
    QCOMPARE(c.label_fic(), QDir::toNativeSeparators(chemin(QStringLiteral("b.sch"))));
  }

  // Files and folders made or removed while the chooser is open show at once.
  void suit_le_dossier() {
    QTemporaryDir vivant;
    Depart depart;
    ChoisirFichier c(depart);
    c.aller_au_dossier(vivant.path());
    c.show();
    creer(vivant.filePath(QStringLiteral("Alice-Bob_4.sch")), 0);
    QTRY_COMPARE(noms(fichiers(c)), QStringList{"Alice-Bob_4.sch"});
    QVERIFY(QDir(vivant.path()).mkdir(QStringLiteral("recus")));
    const auto enfants = [&c] {
      QStringList noms;
      QTreeWidgetItem* courant = arbre(c)->currentItem();
      for (int i = 0; i < courant->childCount(); ++i) noms << courant->child(i)->text(0);
      return noms;
    };
    QTRY_COMPARE(enfants(), QStringList{"recus"});
    QVERIFY(QDir(vivant.path()).rmdir(QStringLiteral("recus")));
    QVERIFY(QFile::remove(vivant.filePath(QStringLiteral("Alice-Bob_4.sch"))));
    QTRY_VERIFY(enfants().isEmpty() && fichiers(c)->count() == 0);
  }

  void changement_de_lecteur() {
    Depart depart;
    ChoisirFichier c(depart);
    c.aller_au_dossier(dossier_.path());
    c.show();
    auto* drive = c.findChild<QComboBox*>(QStringLiteral("Drive1"));
    drive->setFocus();
    QTest::keyClick(drive, Qt::Key_Down);
    QCOMPARE(drive->currentData().toString(), QDir::homePath());
    QCOMPARE(arbre(c)->topLevelItem(0)->data(0, Qt::UserRole).toString(), QDir::homePath());
    QCOMPARE(arbre(c)->currentItem(), arbre(c)->topLevelItem(0));
  }

  void ok_donne_le_chemin() {
    Depart depart;
    CompteurAffichages compteur;
    depart.installEventFilter(&compteur);
    ChoisirFichier c(depart);
    c.aller_au_dossier(dossier_.path());
    essai::pendant_modal([&c] {
      cliquer_fichier(c, QStringLiteral("Start2.sch"));
      cliquer(bouton(c, "OKButton"));
    });
    QCOMPARE(c.exec(), int(QDialog::Accepted));
    QCOMPARE(c.label_fic(), QDir::toNativeSeparators(dossier_.path()) + QDir::separator() + "Start2.sch");
    QVERIFY(!c.modele());
    QCOMPARE(compteur.affichages, 0);  // a template is told by its content, never by its name
  }

  void modele_ouvre_le_depart_data() {
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("resultat");
    QTest::newRow("OK du départ") << "OKButton" << int(QDialog::Accepted);
    QTest::newRow("Quitter du départ") << "CancelButton" << int(ChoisirFichier::Quitter);
    QTest::newRow("départ fermé par le cadre") << "" << int(QDialog::Rejected);
  }
  void modele_ouvre_le_depart() {
    QFETCH(QString, bouton);
    QFETCH(int, resultat);
    Depart depart;
    ChoisirFichier c(depart);
    c.aller_au_dossier(dossier_.path());
    bool chooser_cache = false;
    essai::pendant_modal([&] {
      cliquer_fichier(c, QStringLiteral("start.sch"));
      essai::pendant_modal([&] {
        QCOMPARE(QApplication::activeModalWidget(), &depart);
        chooser_cache = !c.isVisible();
        QTest::keyClicks(depart.findChild<QLineEdit*>(QStringLiteral("nombstart")), QStringLiteral("Paul"));
        QTest::keyClicks(depart.findChild<QLineEdit*>(QStringLiteral("nomnstart")), QStringLiteral("Marie"));
        if (bouton.isEmpty())
          depart.close();
        else
          cliquer(ChoisirFichierTest::bouton(depart, qPrintable(bouton)));
      });
      cliquer(ChoisirFichierTest::bouton(c, "OKButton"));
    });
    QCOMPARE(c.exec(), resultat);
    QVERIFY(chooser_cache);
    QVERIFY(c.modele());
    QCOMPARE(c.label_fic(), QDir::toNativeSeparators(dossier_.path()) + QDir::separator() + "start.sch");
    if (resultat == QDialog::Accepted) {
      QVERIFY(depart.debut() == CouleurPrise::blancs);
      QCOMPARE(depart.nbdeb(), QStringLiteral("Paul"));
    }
  }

  // The next showing keeps folder and selection, unless a game file was written meanwhile: most
  // likely the opponent's answer, it is chosen.
  void dossier_et_selection_gardes() {
    Depart depart;
    ChoisirFichier c(depart);
    c.aller_au_dossier(dossier_.path());
    essai::pendant_modal([&c] {
      cliquer_dossier(c, QStringLiteral("sous"));
      cliquer_fichier(c, QStringLiteral("y.sch"));
      cliquer(bouton(c, "OKButton"));
    });
    QCOMPARE(c.exec(), int(QDialog::Accepted));

    QString dossier, selection;
    essai::pendant_modal([&] {
      dossier = arbre(c)->currentItem()->text(0);
      selection = choisi(c);
      cliquer(bouton(c, "OKButton"));
    });
    QCOMPARE(c.exec(), int(QDialog::Accepted));
    QCOMPARE(dossier, QStringLiteral("sous"));
    QCOMPARE(selection, QStringLiteral("y.sch"));
    QCOMPARE(c.label_fic(), QDir::toNativeSeparators(chemin(QStringLiteral("sous/y.sch"))));

    creer(chemin(QStringLiteral("sous/x.mim")), -5);  // written after the chooser was closed
    QStringList liste;
    essai::pendant_modal([&] {
      selection = choisi(c);
      liste = noms(fichiers(c));
      cliquer(bouton(c, "OKButton"));
    });
    QCOMPARE(c.exec(), int(QDialog::Accepted));
    QCOMPARE(liste, QStringList({"x.mim", "y.sch", "z.txt"}));
    QCOMPARE(selection, QStringLiteral("x.mim"));
    QVERIFY(QFile::remove(chemin(QStringLiteral("sous/x.mim"))));
  }

  void annuler_et_fermeture() {
    Depart depart;
    ChoisirFichier c(depart);
    c.aller_au_dossier(dossier_.path());
    essai::pendant_modal([&c] { cliquer(bouton(c, "CancelButton")); });
    QCOMPARE(c.exec(), ChoisirFichier::Quitter);
    essai::pendant_modal([&c] { c.close(); });
    QCOMPARE(c.exec(), int(QDialog::Rejected));
  }
};

}  // namespace
}  // namespace pionvert

QTEST_MAIN(pionvert::ChoisirFichierTest)
#include "choisir_fichier_test.moc"
