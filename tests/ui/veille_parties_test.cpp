// SPDX-License-Identifier: GPL-3.0-or-later
// New moves noticed: a file dropped into a watched folder marked new in an open «Mes parties» and
// announced once, a burst read once, the files that bring nothing new left silent, the count at
// start, and the notification as the desktop's service receives it.

#include "ui/desktop/veille_parties.h"

#include <QDBusConnection>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "fenetre_essai.h"
#include "parties_ecrites.h"
#include "ui/desktop/notifications.h"
#include "ui/dialogs/mes_parties.h"

using namespace pionvert;
using namespace pionvert::essai;

namespace {

// The test double of the desktop's notifications.
struct NotificationsRetenues : Notifications {
  QStringList titres;
  QStringList textes;
  void notifier(const QString& titre, const QString& texte) override {
    titres << titre;
    textes << texte;
  }
};

std::filesystem::path chemin(const QString& texte) { return std::filesystem::path(texte.toStdU16String()); }

// A game folder and a received one, the watcher on them, its readings counted.
struct Banc {
  Banc() : veille(notifications, chemin(racine.filePath(QStringLiteral("donnees/pionvert3/parties_vues")))) {
    QDir().mkpath(recus);
    QObject::connect(&veille, &VeilleParties::parties_lues, [this] { ++lectures; });
  }
  void demarrer() {
    veille.demarrer([this] { return DossiersDesParties{chemin(jeu), {chemin(recus)}}; });
  }
  // Every change seen has been read.
  bool au_repos() {
    return QTest::qWaitFor([this] { return !veille.en_attente(); }, 5000);
  }

  QTemporaryDir racine;
  QString jeu = racine.filePath(QStringLiteral("jeu"));
  QString recus = racine.filePath(QStringLiteral("recus"));
  NotificationsRetenues notifications;
  VeilleParties veille;
  int lectures = 0;
};

// «black:turn» of the games with a black player named noir (every game when empty).
QString tours(const MesParties& dialogue, const QString& noir = QString()) {
  QStringList textes;
  auto* parties = dialogue.findChild<QTreeWidget*>(QStringLiteral("Parties"));
  for (int i = 0; i < parties->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* ligne = parties->topLevelItem(i);
    if (noir.isEmpty() || ligne->text(2) == noir) textes << ligne->text(2) + u':' + ligne->text(0);
  }
  return textes.join(u'|');
}

// What a fake service of the desktop received, on a private session bus.
class ServiceNotifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  QList<QVariantList> recus;

 public slots:
  uint Notify(const QString& programme, uint remplace, const QString& icone, const QString& titre, const QString& corps,
              const QStringList& actions, const QVariantMap& indications, int delai) {
    recus << QVariantList{programme, remplace, icone, titre, corps, actions, indications, delai};
    return static_cast<uint>(recus.size());
  }
};

}  // namespace

class VeillePartiesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void nouveau_coup_dans_la_liste_ouverte();
  void rafale_lue_une_fois();
  void rien_de_nouveau_data();
  void rien_de_nouveau();
  void au_demarrage_data();
  void au_demarrage();
  void notification_du_bureau();
  void dossiers_surveilles();

 private:
  QProcess bus_;
};

// A private session bus for the notifications, before anything asks for one; never the user's.
void VeillePartiesTest::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  const QString programme = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  if (programme.isEmpty()) return;
  bus_.start(programme, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
  if (!bus_.waitForStarted() || !bus_.waitForReadyRead(5000)) return;
  qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.readLine().trimmed());
}

void VeillePartiesTest::cleanupTestCase() {
  bus_.kill();
  bus_.waitForFinished();
}

// The opponent's file saved into the downloads folder while «Mes parties» is open: its row says
// «à vous (nouveau)» at once, and the desktop is told who played what; opened, it is no longer new.
void VeillePartiesTest::nouveau_coup_dans_la_liste_ouverte() {
  DossierDeJeu dossier;
  const QString telechargements = dossier.filePath(QStringLiteral("Downloads"));
  const QString ailleurs = dossier.filePath(QStringLiteral("ailleurs"));
  QVERIFY(QDir().mkpath(telechargements) && QDir().mkpath(ailleurs));
  ecrire_partie(dossier.jeu(QString()), "Alice", "Bruno",
                {QStringLiteral("e4"), QStringLiteral("e5"), QStringLiteral("Nf3")}, 1);
  QVERIFY(QFile::copy(fixture(QStringLiteral("prise.sch")), ailleurs + QStringLiteral("/prise.sch")));

  Fenetre fenetre(ailleurs + QStringLiteral("/prise.sch"));
  NotificationsRetenues notifications;
  VeilleParties veille(notifications, chemin(dossier.filePath(QStringLiteral("donnees/parties_vues"))));
  fenetre.echiquier.veiller(veille);

  QString avant, apres;
  bool en_gras = false;
  Scenario scenario;
  scenario.puis([&](QDialog& dialogue) {
    auto& liste = static_cast<MesParties&>(dialogue);
    avant = tours(liste, QStringLiteral("Bruno"));
    ecrire_partie(telechargements, "Alice", "Bruno",
                  {QStringLiteral("e4"), QStringLiteral("e5"), QStringLiteral("Nf3"), QStringLiteral("Nf6")}, 2);
    static_cast<void>(QTest::qWaitFor([&] { return tours(liste).contains(QStringLiteral("(nouveau)")); }, 5000));
    apres = tours(liste, QStringLiteral("Bruno"));
    const auto lignes = dialogue.findChild<QTreeWidget*>(QStringLiteral("Parties"))
                            ->findItems(QStringLiteral("Bruno"), Qt::MatchExactly, 2);
    en_gras = !lignes.isEmpty() && lignes.first()->font(0).bold();
    if (lignes.isEmpty()) return dialogue.reject();
    lignes.first()->treeWidget()->setCurrentItem(lignes.first());
    QTest::mouseClick(dialogue.findChild<QPushButton*>(QStringLiteral("Ouvrir")), Qt::LeftButton);
  });
  fenetre.echiquier.menuBar()->actions().last()->menu()->actions().first()->trigger();
  QVERIFY(scenario.fini());
  QCOMPARE(avant, QStringLiteral("Bruno:à l'adversaire"));
  QCOMPARE(apres, QStringLiteral("Bruno:à vous (nouveau)"));
  QVERIFY(en_gras);
  QCOMPARE(notifications.titres, QStringList{QStringLiteral("Nouveau coup de Bruno : 2…Cf6")});
  QCOMPARE(notifications.textes, QStringList{QStringLiteral("Alice – Bruno, fichier Alice-Bruno_4.sch")});
  // Opened, the game is no longer new.
  QCOMPARE(fenetre.echiquier.partie().nbcoups, 4);
  const auto bruno = std::find_if(veille.inventaire().parties.begin(), veille.inventaire().parties.end(),
                                  [](const PartieTrouvee& partie) { return partie.noms[NOIR] == "Bruno"; });
  QVERIFY(bruno != veille.inventaire().parties.end() && bruno->a_vous());
  QVERIFY(!veille.nouvelle(*bruno));
}

// The file saved, then copies of it under other names, each change seen apart: one reading, one
// notification.
void VeillePartiesTest::rafale_lue_une_fois() {
  Banc banc;
  ecrire_partie(banc.jeu, "Alice", "Bruno", {QStringLiteral("e4")}, 1);
  banc.demarrer();
  banc.lectures = 0;
  const QString recu = ecrire_partie(banc.recus, "Alice", "Bruno", {QStringLiteral("e4"), QStringLiteral("c5")}, 2);
  // Each step seen by the watcher on its own, as when the writes come apart.
  for (int k = 1; k <= 5; ++k) {
    QCoreApplication::processEvents();
    QVERIFY(QFile::copy(recu, banc.recus + QStringLiteral("/Alice-Bruno_2(%1).sch").arg(k)));
  }
  QVERIFY(QTest::qWaitFor([&] { return banc.lectures > 0; }, 5000));
  QVERIFY(banc.au_repos());
  QCOMPARE(banc.lectures, 1);
  QCOMPARE(banc.notifications.titres, QStringList{QStringLiteral("Nouveau coup de Bruno : 1…c5")});
}

// Files that do not put the player to move with a move he has not seen: no notification, no mark.
void VeillePartiesTest::rien_de_nouveau_data() {
  QTest::addColumn<QString>("dossier_avant");
  QTest::addColumn<QStringList>("avant");
  QTest::addColumn<QString>("dossier_apres");
  QTest::addColumn<QStringList>("apres");
  QTest::addColumn<QString>("tour");
  const QStringList ouverture{"e4", "e5", "Bc4", "Nc6", "Qh5", "Nf6"};
  QTest::newRow("reponse_du_joueur") << "recus" << QStringList{"e4", "e5"} << "jeu" << QStringList{"e4", "e5", "Nf3"}
                                     << "Bruno:à l'adversaire";
  QTest::newRow("fichier_recu_recrit") << "recus" << QStringList{"e4", "e5"} << "recus" << QStringList{"e4", "e5"}
                                       << "Bruno:à vous";
  QTest::newRow("mat_recu") << "jeu" << ouverture << "recus" << ouverture + QStringList{"Qxf7#"} << "Bruno:finie";
}

void VeillePartiesTest::rien_de_nouveau() {
  QFETCH(QString, dossier_avant);
  QFETCH(QStringList, avant);
  QFETCH(QString, dossier_apres);
  QFETCH(QStringList, apres);
  QFETCH(QString, tour);
  Banc banc;
  QVERIFY(!ecrire_partie(banc.racine.filePath(dossier_avant), "Alice", "Bruno", avant, 1).isEmpty());
  banc.demarrer();
  QVERIFY(!ecrire_partie(banc.racine.filePath(dossier_apres), "Alice", "Bruno", apres, 2).isEmpty());
  QVERIFY(QTest::qWaitFor([&] { return banc.lectures > 1; }, 5000));
  QVERIFY(banc.au_repos());
  QVERIFY(banc.notifications.titres.isEmpty());
  MesParties liste;
  liste.signaler({[&](const PartieTrouvee& partie) { return banc.veille.nouvelle(partie); }, {}});
  liste.lister(banc.veille.inventaire(), banc.veille.dossiers().noms());
  QCOMPARE(tours(liste), tour);
}

// What «Mes parties» says at start, from what was kept at the last one.
void VeillePartiesTest::au_demarrage_data() {
  QTest::addColumn<QByteArray>("gardees");  // "pareil": what the last start kept
  QTest::addColumn<bool>("coup_recu");      // the opponent's move came while the program was closed
  QTest::addColumn<QString>("annonce");     // empty when nothing is said
  QTest::addColumn<QString>("tour");
  QTest::newRow("premier_demarrage") << QByteArray() << true << QString() << "Bruno:à vous";
  QTest::newRow("coup_recu_entre_deux") << QByteArray("pareil") << true
                                        << "1 partie a un nouveau coup depuis le dernier démarrage."
                                        << "Bruno:à vous (nouveau)";
  QTest::newRow("rien_de_nouveau") << QByteArray("pareil") << false << "Aucun nouveau coup depuis le dernier démarrage."
                                   << "Bruno:à l'adversaire";
  QTest::newRow("etat_abime") << QByteArray("Pionvert3 parties vues 1\nabc\n") << true << QString() << "Bruno:à vous";
}

void VeillePartiesTest::au_demarrage() {
  QFETCH(QByteArray, gardees);
  QFETCH(bool, coup_recu);
  QFETCH(QString, annonce);
  QFETCH(QString, tour);
  Banc banc;
  const QString etat = banc.racine.filePath(QStringLiteral("donnees/pionvert3/parties_vues"));
  ecrire_partie(banc.jeu, "Alice", "Bruno", {QStringLiteral("e4")}, 1);
  if (gardees == "pareil") {
    NotificationsRetenues ailleurs;
    VeilleParties precedente(ailleurs, chemin(etat));
    precedente.demarrer([&] { return DossiersDesParties{chemin(banc.jeu), {chemin(banc.recus)}}; });
  } else if (!gardees.isEmpty()) {
    QVERIFY(QDir().mkpath(QFileInfo(etat).path()));
    ecrire(etat, gardees);
  }
  if (coup_recu) ecrire_partie(banc.recus, "Alice", "Bruno", {QStringLiteral("e4"), QStringLiteral("e5")}, 2);
  banc.demarrer();

  MesParties liste;
  liste.signaler({[&](const PartieTrouvee& partie) { return banc.veille.nouvelle(partie); },
                  banc.veille.nouvelles_au_demarrage()});
  liste.lister(banc.veille.inventaire(), banc.veille.dossiers().noms());
  auto* etiquette = liste.findChild<QLabel*>(QStringLiteral("NouveauxCoups"));
  QCOMPARE(etiquette->isVisibleTo(&liste) ? etiquette->text() : QString(), annonce);
  QCOMPARE(tours(liste), tour);
  QVERIFY(banc.notifications.titres.isEmpty());
  // What this start saw is kept for the next, whatever was there before.
  QCOMPARE(lire_cles_vues(chemin(etat)), std::optional(cles_des_parties(banc.veille.inventaire())));
}

// The notification as the desktop's service receives it, its body escaped since the service may
// read markup there; with no bus or no service yet, nothing fails.
void VeillePartiesTest::notification_du_bureau() {
  NotificationsBureau notifications;
  notifications.notifier(QStringLiteral("sans service"), QStringLiteral("perdu"));
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) QSKIP("pas de bus de session privé (dbus-daemon manque)");

  ServiceNotifications service;
  QVERIFY(
      bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service, QDBusConnection::ExportAllSlots));
  QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
  notifications.notifier(QStringLiteral("Nouveau coup de <b>Bob</b> : 23…Cf6"),
                         QStringLiteral("Alice & <i>Bob</i> – Bob, fichier a<b>.sch"));
  QTRY_COMPARE(service.recus.size(), 1);
  const QVariantList& recu = service.recus.front();
  QCOMPARE(recu.at(0).toString(), QStringLiteral("Pionvert3"));
  QCOMPARE(recu.at(3).toString(), QStringLiteral("Nouveau coup de <b>Bob</b> : 23…Cf6"));
  QCOMPARE(recu.at(4).toString(), QStringLiteral("Alice &amp; &lt;i&gt;Bob&lt;/i&gt; – Bob, fichier a&lt;b&gt;.sch"));
  QCOMPARE(recu.at(5).toStringList(), QStringList());
  QCOMPARE(recu.at(7).toInt(), -1);
  bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
  bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
}

// The folders the inventory reads, no more: not the notebooks nor a hidden folder; and without a
// game folder, not the current one either.
void VeillePartiesTest::dossiers_surveilles() {
  QTemporaryDir racine;
  const QString jeu = racine.filePath(QStringLiteral("jeu"));
  for (const char* sous : {"Alice-Bob 2026-12-25", "carnets", ".cache", "Importées/Lot", "Importées/Lot/profond"})
    QVERIFY(QDir().mkpath(jeu + u'/' + QString::fromUtf8(sous)));
  const QString recus = racine.filePath(QStringLiteral("recus"));
  const QStringList attendus{jeu, jeu + QStringLiteral("/Alice-Bob 2026-12-25"), jeu + QStringLiteral("/Importées"),
                             jeu + QStringLiteral("/Importées/Lot"), recus};
  QCOMPARE(VeilleParties::dossiers_a_surveiller({chemin(jeu), {chemin(recus)}}), attendus);
  QCOMPARE(VeilleParties::dossiers_a_surveiller({{}, {chemin(recus)}}), QStringList{recus});
}

QTEST_MAIN(VeillePartiesTest)
#include "veille_parties_test.moc"
