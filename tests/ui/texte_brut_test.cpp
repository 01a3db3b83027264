// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (a name, a move line, a file name, a PGN tag) is shown as typed in every box,
// label, list, tooltip and title, and never makes a link; no line of a box breaks inside a move.

#include "ui/dialogs/texte_brut.h"

#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>
#include <QWindow>

#include "modales.h"
#include "ui/board/etiquette.h"
#include "ui/board/pieces.h"
#include "ui/board/scene_plateau.h"
#include "ui/desktop/courriel.h"
#include "ui/desktop/fichier_enregistre.h"
#include "ui/dialogs/avertir.h"
#include "ui/dialogs/mes_parties.h"

using namespace pionvert;
using essai::ReponseBoite;
using essai::texte_de_bulle;

namespace {

// Whether a tooltip, as Qt reads it, holds a link.
bool a_un_lien(const QString& bulle) {
  if (!Qt::mightBeRichText(bulle)) return false;
  QTextDocument document;
  document.setHtml(bulle);
  for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next())
    for (auto morceau = bloc.begin(); !morceau.atEnd(); ++morceau)
      if (morceau.fragment().charFormat().isAnchor()) return true;
  return false;
}

// texte's lines when laid out as a word-wrapped label of largeur pixels: where each one starts.
QList<qsizetype> debuts_de_ligne(const QString& texte, const QFont& police, qreal largeur) {
  QTextLayout mise_en_page(texte, police);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  mise_en_page.setTextOption(option);
  QList<qsizetype> debuts;
  mise_en_page.beginLayout();
  for (QTextLine ligne = mise_en_page.createLine(); ligne.isValid(); ligne = mise_en_page.createLine()) {
    ligne.setLineWidth(largeur);
    debuts << ligne.textStart();
  }
  mise_en_page.endLayout();
  return debuts;
}

// The first width from 30 to 400 pixels at which a line of texte starts inside a move; -1 if none.
int largeur_qui_coupe_un_coup(const QString& texte, const QFont& police) {
  static const QRegularExpression coup(QStringLiteral("[RDTFC]?[a-h][1-8][-x]\u2060?[a-h][1-8]"));
  for (int largeur = 30; largeur <= 400; ++largeur) {
    const QList<qsizetype> debuts = debuts_de_ligne(texte, police, largeur);
    for (auto trouve = coup.globalMatch(texte); trouve.hasNext();) {
      const auto morceau = trouve.next();
      for (const qsizetype debut : debuts)
        if (debut > morceau.capturedStart() && debut < morceau.capturedEnd()) return largeur;
    }
  }
  return -1;
}

}  // namespace

class TexteBrutTest : public QObject {
  Q_OBJECT

  Pieces pieces_;

 private slots:
  void textes_du_dehors_data();
  void boites();
  void boites_data() { textes_du_dehors_data(); }
  void bulles_et_etiquettes_du_plateau();
  void bulles_et_etiquettes_du_plateau_data() { textes_du_dehors_data(); }
  void mes_parties();
  void mes_parties_data() { textes_du_dehors_data(); }
  void titre();
  void titre_data() { textes_du_dehors_data(); }
  void jamais_de_coup_coupe();
};

void TexteBrutTest::textes_du_dehors_data() {
  QTest::addColumn<QString>("texte");
  QTest::newRow("lien et titre HTML") << QStringLiteral("<a href=\"http://x\"><h1>Mise à jour</h1></a>");
  QTest::newRow("entités") << QStringLiteral("Alice &lt;b&gt; &amp; Bob");
  QTest::newRow("nom en gras") << QStringLiteral("<b>Bob</b>");
  QTest::newRow("marque de titre modifié") << QStringLiteral("Bob [*] <i>x</i>");
  QTest::newRow("coup et lignes") << QStringLiteral("<p>Cg8-f6</p>\n  <br>  deux");
}

// Each kind of box shows the text as typed, as plain text, with no link.
void TexteBrutTest::boites() {
  QFETCH(QString, texte);
  ReponseBoite boites(QStringLiteral("Non"));
  avertir(nullptr, texte);
  confirmer(nullptr, texte, QStringLiteral("Oui"), QStringLiteral("Non"));
  annoncer_fichier_enregistre(nullptr, QStringLiteral("/tmp/") + texte + QStringLiteral(".sch"), Courriel{});
  QCOMPARE(boites.vues, 3);
  QCOMPARE(boites.textes.value(0), texte);
  QCOMPARE(boites.textes.value(1), texte);
  QVERIFY(boites.textes.value(2).contains(QStringLiteral("/tmp/") + texte + QStringLiteral(".sch")));
  QVERIFY(boites.brute);
}

// A player's name on the board: drawn as typed, its tooltip shown as typed and without a link.
void TexteBrutTest::bulles_et_etiquettes_du_plateau() {
  QFETCH(QString, texte);
  ScenePlateau scene(pieces_);
  VuePartie vue;
  vue.nom_bas = texte.toStdString();
  vue.nom_haut = (texte + QStringLiteral(" 2")).toStdString();
  scene.placer_textes(vue);
  QCOMPARE(scene.nomjj().texte(), texte);
  QCOMPARE(texte_de_bulle(scene.nomjj().toolTip()), texte);
  QCOMPARE(texte_de_bulle(scene.nomja().toolTip()), texte + QStringLiteral(" 2"));
  QVERIFY(!a_un_lien(scene.nomjj().toolTip()));
  QCOMPARE(texte_de_bulle(bulle_brute(texte)), texte);
}

// «Mes parties»: names, moves, paths and reasons as typed, in the list, its tooltips and its labels.
void TexteBrutTest::mes_parties() {
  QFETCH(QString, texte);
  const std::string octets = texte.toStdString();
  const std::filesystem::path chemin = std::filesystem::path("/tmp") / (octets + ".sch");
  PartieTrouvee partie;
  partie.noms[BLANC] = octets;
  partie.noms[NOIR] = "Bob";
  partie.dernier = octets;
  partie.fichiers = {FichierPartie{chemin, std::filesystem::file_time_type::clock::now(), 1, NOIR, true}};
  Inventaire inventaire;
  inventaire.parties = {partie};
  inventaire.ecartes = {FichierEcarte{chemin, octets}};
  MesParties dialogue;
  dialogue.lister(inventaire, {texte});
  const auto* parties = dialogue.findChild<QTreeWidget*>(QStringLiteral("Parties"));
  const QTreeWidgetItem* ligne = parties->topLevelItem(0);
  QCOMPARE(ligne->text(1), texte);
  QCOMPARE(ligne->text(5), texte);
  QCOMPARE(texte_de_bulle(ligne->toolTip(12)), QString::fromStdString(chemin.string()));
  QVERIFY(!a_un_lien(ligne->toolTip(12)));
  const QTreeWidgetItem* ecarte = dialogue.findChild<QTreeWidget*>(QStringLiteral("Ecartes"))->topLevelItem(0);
  QCOMPARE(ecarte->text(1), texte);
  QCOMPARE(texte_de_bulle(ecarte->toolTip(1)), texte);
  for (const QLabel* etiquette : dialogue.findChildren<QLabel*>()) {
    QCOMPARE(etiquette->textFormat(), Qt::PlainText);
    QVERIFY(!etiquette->openExternalLinks());
  }
  QVERIFY(dialogue.findChild<QLabel*>(QStringLiteral("Dossiers"))->text().endsWith(texte));
}

// A window's title as the window system is given it.
void TexteBrutTest::titre() {
  QFETCH(QString, texte);
  QWidget fenetre;
  fenetre.setWindowTitle(titre_brut(texte));
  fenetre.show();
  QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
  QCOMPARE(fenetre.windowHandle()->title(), texte);
}

// However narrow the box, a line never starts inside a move; without the joiners it would.
void TexteBrutTest::jamais_de_coup_coupe() {
  const QString question = QStringLiteral(
      "Le fichier contient un autre coup de cette partie (Cg8-f6), puis Fc1xh6+ et e2-e4.\nLe remplacer ?");
  QMessageBox boite(QMessageBox::NoIcon, QString(), question);
  habiller_boite(boite);
  const auto* etiquette = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  QVERIFY(etiquette);
  QCOMPARE(QString(etiquette->text()).remove(QChar(0x2060)), question);
  QCOMPARE(largeur_qui_coupe_un_coup(etiquette->text(), etiquette->font()), -1);
  QVERIFY(largeur_qui_coupe_un_coup(question, etiquette->font()) > 0);
}

QTEST_MAIN(TexteBrutTest)
#include "texte_brut_test.moc"
