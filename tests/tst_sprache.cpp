// The player's language: German (the program's own) everywhere but on an English desktop, where
// every window, message and help page speaks English. The German texts are compared with those the
// program showed before it could be translated: tests/daten/texte_de.txt was written once by this
// suite, built against that older program (ZF_TEXTE_AUSGABE=<file>, the same windows, the same
// steps), and is not to be regenerated from a newer build. Texts changed on purpose since are
// changed there by hand: the status panels' accessible names went into their accessible interface,
// help topic 105 is now titled "Auswertung", the analysis calls the player's guesses "Versuch",
// and the best time's caption says that games with the hint do not count.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <cstdio>
#include <memory>

#include "Befehlszeile.h"
#include "Betrachter.h"
#include "MainKopf.h"
#include "Modal.h"
#include "Seite.h"
#include "Spielfenster.h"
#include "Spielzug.h"
#include "Testmain.h"
#include "info_dlg.h"
#include "kern/Analyse.h"
#include "optionen_dlg.h"
#include "spiel_dlg.h"
#ifndef ZF_ALTER_STAND
#include "plattform/Sprache.h"
#endif

namespace {

using Umgebung = QList<std::pair<QByteArray, QByteArray>>;

// The desktop's locale as the program reads it at start; every variable not named is unset.
void umgebung_setzen(const Umgebung& werte) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) qunsetenv(name);
  for (const auto& [name, wert] : werte) qputenv(name.constData(), wert);
#ifdef ZF_ALTER_STAND
  Anwendung::instanz()->deutsch_laden();
#else
  Anwendung::instanz()->sprache_laden();
#endif
}

QString zeile(QString text) { return text.replace(u'\n', QStringLiteral("\\n")); }

// The name of an object below the window: its object name, or its class and place among its
// siblings of that class when it has none.
QString name(const QObject* o) {
  if (!o->objectName().isEmpty()) return o->objectName();
  int n = 0;
  if (o->parent())
    for (const QObject* g : o->parent()->children()) {
      if (g == o) break;
      if (QLatin1String(g->metaObject()->className()) == QLatin1String(o->metaObject()->className())) ++n;
    }
  return QStringLiteral("%1#%2").arg(QLatin1String(o->metaObject()->className())).arg(n);
}

// Every text a window shows or hands to a screen reader, one "path property: text" a line.
// Windows of their own below it (the main window's dialogs) are left to their own entry.
void sammeln(const QObject* o, const QString& pfad, QStringList& aus, bool im_dateidialog = false) {
  auto text = [&](const char* was, const QString& t) {
    if (!t.isEmpty()) aus << QStringLiteral("%1 %2: %3").arg(pfad, QLatin1String(was), zeile(t));
  };
  if (auto* a = qobject_cast<const QAction*>(o)) {
    text("text", a->text());
    text("toolTip", a->toolTip());
    text("statusTip", a->statusTip());
  }
  const bool dateidialog = im_dateidialog || qobject_cast<const QFileDialog*>(o);
  if (auto* w = qobject_cast<const QWidget*>(o)) {
    if (w->isWindow()) text("titel", w->windowTitle());
    text("toolTip", w->toolTip());
    text("statusTip", w->statusTip());
    text("whatsThis", w->whatsThis());
    text("accessibleName", w->accessibleName());
    text("accessibleDescription", w->accessibleDescription());
    if (auto* l = qobject_cast<const QLabel*>(w)) text("text", l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text("text", b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w)) text("title", g->title());
    if (auto* m = qobject_cast<const QMenu*>(w)) text("title", m->title());
    if (auto* m = qobject_cast<const QMessageBox*>(w)) {
      text("text", m->text());
      text("informativeText", m->informativeText());
    }
    if (auto* t = qobject_cast<const QTabBar*>(w))
      for (int i = 0; i < t->count(); ++i) text("tab", t->tabText(i));
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) text("specialValueText", s->specialValueText());
    if (auto* t = qobject_cast<const QTableWidget*>(w)) {
      for (int c = 0; c < t->columnCount(); ++c)
        if (t->horizontalHeaderItem(c)) text("kopf", t->horizontalHeaderItem(c)->text());
      for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
          if (t->item(r, c)) text("zelle", t->item(r, c)->text());
    }
    // A file dialog's folder, list and name field show the file system, not the program's texts.
    if (!dateidialog || w->objectName() == QLatin1String("fileTypeCombo")) {
      if (auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i) text("eintrag", c->itemText(i));
      if (auto* l = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < l->count(); ++i) text("eintrag", l->item(i)->text());
      if (auto* e = qobject_cast<const QLineEdit*>(w)) text("placeholder", e->placeholderText());
    }
    if (auto* b = qobject_cast<const QTextBrowser*>(w))
      text("seitentitel", b->document()->metaInformation(QTextDocument::DocumentTitle));
  }
  for (const char* eigenschaft : {"hint", "keyTip"}) text(eigenschaft, o->property(eigenschaft).toString());
  for (const QObject* kind : o->children()) {
    if (dateidialog && !kind->isWidgetType()) continue;
    if (auto* w = qobject_cast<const QWidget*>(kind); w && w->isWindow() && !qobject_cast<const QMenu*>(w)) continue;
    if (dateidialog && qobject_cast<const QAbstractItemView*>(kind)) continue;
    sammeln(kind, pfad + u'/' + name(kind), aus, dateidialog);
  }
}

QStringList texte(const QString& fenster, const QWidget* w) {
  QStringList aus;
  sammeln(w, fenster, aus);
  return aus;
}

// A modal window read and left the way a person leaves it without changing anything.
Modal::Schritt lesen(const QString& fenster, QStringList& aus) {
  return [fenster, &aus](QWidget* w) {
    aus << texte(fenster, w);
    if (auto* m = qobject_cast<QMessageBox*>(w); m && m->escapeButton())
      m->escapeButton()->click();
    else if (auto* d = qobject_cast<QDialog*>(w))
      d->reject();
  };
}

QString hilfe_ausgabe() {
  std::FILE* f = std::tmpfile();
  const char* argumente[] = {"zahlfuchs", "--help"};
  befehlszeile_beantworten(2, argumente, f);
  std::rewind(f);
  QByteArray roh;
  char puffer[512];
  for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;) roh.append(puffer, static_cast<qsizetype>(n));
  std::fclose(f);
  return QString::fromUtf8(roh);
}

// Every window of the game, as a player meets them in one session: the main window with its
// ribbon, menus and status bar, the three dialogs, the hint, the computer's guessing window, the
// statistics and the analysis after a guess,
// the question before a new game, opening a file that is no game (file dialog, question, error),
// a won game, the file dialog of Save As, the help viewer and the answer to --help.
QStringList alle_texte(const QString& kein_spiel) {
  QStringList aus;
  // Each pass from the same settings, so the statistics are those of this pass alone.
  QFile::remove(TRegistry::store_file());
  ablage_mit_vorgaben();
  std::unique_ptr<Tfrm_main> f(spielfenster_bauen());
  f->show();
  if (!QTest::qWaitForWindowExposed(f.get())) return {QStringLiteral("Hauptfenster nicht gezeigt")};
  const qint32 code[6] = {1, 2, 3, 4, 5, 6};
  std::copy(code, code + 6, f->gesucht);

  aus << texte(QStringLiteral("Hauptfenster"), f.get());
  aus << texte(QStringLiteral("Spiel eingeben"), dlg_spiel);
  aus << texte(QStringLiteral("Optionen"), dlg_optionen);
  {
    Tdlg_info info(f.get());
    aus << texte(QStringLiteral("Info"), &info);
  }
  {
    Modal m;
    m.dann(tippen({0, 1, 2, 3, 4, 7}));
    f->act_play->trigger();
    if (!m.fertig()) return {QStringLiteral("Versuch nicht gespielt")};
  }
  aus << texte(QStringLiteral("Statusleiste nach dem Versuch"), f->StatusBar);
  auto schritte = [&](QAction* befehl, const QStringList& fenster, const std::function<void(Modal&)>& vorher = {}) {
    Modal m;
    if (vorher) vorher(m);
    for (const QString& name : fenster) m.dann(lesen(name, aus));
    befehl->trigger();
    if (!m.fertig()) aus << QStringLiteral("offen geblieben: %1").arg(fenster.join(u','));
  };
  schritte(f->act_tipp, {QStringLiteral("Tipp")});
  schritte(f->act_rechner, {QStringLiteral("Rechner rät")});
  schritte(f->act_analyse, {QStringLiteral("Analyse")});
  schritte(f->act_statistik, {QStringLiteral("Statistik")});
  schritte(f->act_new, {QStringLiteral("Frage vor neuem Spiel")});
  std::copy(code, code + 6, f->gesucht);
  {
    Modal m;
    m.dann([&](QWidget* w) {
      aus << texte(QStringLiteral("Öffnen"), w);
      datei_waehlen(w, kein_spiel);
    });
    m.dann(lesen(QStringLiteral("Frage vor dem Öffnen"), aus));
    m.dann(lesen(QStringLiteral("Keine Spieldatei"), aus));
    f->act_open->trigger();
    if (!m.fertig()) aus << QStringLiteral("offen geblieben: Öffnen");
  }
  {
    Modal m;
    m.dann(tippen({1, 2, 3, 4, 5, 6}));
    m.dann(lesen(QStringLiteral("Gewonnen"), aus));
    f->act_play->trigger();
    if (!m.fertig()) aus << QStringLiteral("offen geblieben: Gewonnen");
  }
  schritte(f->act_save_as, {QStringLiteral("Speichern unter")});
  f.reset();

  Betrachter hilfe;
  hilfe.datei_laden(QStringLiteral(HILFEDATEI));
  hilfe.thema_zeigen(102);
  aus << texte(QStringLiteral("Hilfe"), &hilfe);
  for (const QString& z : hilfe_ausgabe().split(u'\n')) aus << QStringLiteral("--help: ") + z;
  return aus;
}

QString fixture() { return QStringLiteral(TESTDATEN "/texte_de.txt"); }

// A line with the containers between the window and the control left out of its path:
// what a window shows stays the same when its inside is built another way.
QString ohne_behaelter(const QString& zeile) {
  static const QRegularExpression unbenannt(QStringLiteral("^\\w+#\\d+$"));
  const qsizetype leer = zeile.indexOf(u' ');
  QStringList pfad = zeile.left(leer).split(u'/');
  for (qsizetype i = pfad.size() - 2; i > 0; --i)
    if (unbenannt.match(pfad[i]).hasMatch()) pfad.removeAt(i);
  // The window and the control (an unnamed one with its container) name the text; what lies between
  // may change.
  const qsizetype bleiben = unbenannt.match(pfad.last()).hasMatch() ? 3 : 2;
  while (pfad.size() > bleiben) pfad.removeAt(1);
  // An unnamed control is known by its class: a row added before it must not rename it.
  pfad.last().remove(QRegularExpression(QStringLiteral("#\\d+$")));
  return pfad.join(u'/') + zeile.mid(leer);
}

// Texts the same in both languages: the program's name, its file type, its address, numbers, signs.
bool in_beiden_sprachen(const QString& text) {
  static const QRegularExpression zeichen(QStringLiteral("^[-–0-9 .,:;?/*()|&%+]*$"));
  static const QStringList gleich = {QStringLiteral("Zahlfuchs"), QStringLiteral("OK"),   QStringLiteral("Info"),
                                     QStringLiteral("F"),         QStringLiteral("Code"), QStringLiteral("Bits"),
                                     QStringLiteral("&Reset"),    QStringLiteral("*.zfd")};
  return zeichen.match(text).hasMatch() || gleich.contains(text) || text.startsWith(QStringLiteral("V ")) ||
         text.contains(QStringLiteral("https://www.example.com/zahlfuchs"));
}

// Words that only German has, as whole words; with the umlauts they find a German text that
// slipped through untranslated even where its exact wording was never seen before.
bool deutsch_aussehend(const QString& text) {
  static const QRegularExpression wort(QStringLiteral(
      "[äöüÄÖÜß]|\\b(und|der|das|nicht|ist|mit|ohne|wird|wurde|werden|keine?|Spiel\\w*|Ziffer\\w*|Datei\\w*|"
      "Hilfe|Optionen|Speichern|Beenden|Abbrechen|Schließen|richtig|Versuch\\w*|Statistik|Analyse|"
      "gewonnen|verloren|Sie|zeigt|bitte|Bitte)\\b"));
  return wort.match(text).hasMatch();
}

}  // namespace

class TstSprache : public QObject {
  Q_OBJECT

  QTemporaryDir ordner;
  QString kein_spiel;

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(ordner.isValid());
    kein_spiel = ordner.filePath(QStringLiteral("brief.zfd"));
    QFile f(kein_spiel);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Lieber Fuchs,\r\nkein Spiel.\r\n");
  }

  void cleanup() { umgebung_setzen({}); }

#ifndef ZF_ALTER_STAND
  void wahl_data() {
    QTest::addColumn<Umgebung>("umgebung");
    QTest::addColumn<QString>("sprache");
    auto fall = [](const char* name, Umgebung u, bool en) {
      QTest::newRow(name) << u << (en ? QStringLiteral("en") : QStringLiteral("de"));
    };
    fall("nichts gesetzt", {}, false);
    fall("LANG=C", {{ "LANG", "C" }}, false);
    fall("LANG=POSIX", {{ "LANG", "POSIX" }}, false);
    fall("LANG=C.UTF-8", {{ "LANG", "C.UTF-8" }}, false);
    fall("LANG=de_DE.UTF-8", {{ "LANG", "de_DE.UTF-8" }}, false);
    fall("LANG=fr_FR.UTF-8", {{ "LANG", "fr_FR.UTF-8" }}, false);
    fall("LANG=en_US.UTF-8", {{ "LANG", "en_US.UTF-8" }}, true);
    fall("LANG=en_GB", {{ "LANG", "en_GB" }}, true);
    fall("LANG=en", {{ "LANG", "en" }}, true);
    fall("LANG=eo (no English)", {{ "LANG", "eo.UTF-8" }}, false);
    fall("LC_MESSAGES before LANG", {{"LC_MESSAGES", "en_US.UTF-8"}, { "LANG", "de_DE.UTF-8" }}, true);
    fall("LC_ALL before LC_MESSAGES", {{"LC_ALL", "de_AT.UTF-8"}, { "LC_MESSAGES", "en_US.UTF-8" }}, false);
    fall("LC_ALL=C before LANG", {{"LC_ALL", "C"}, { "LANG", "en_US.UTF-8" }}, false);
    fall("LANGUAGE before LC_ALL", {{"LANGUAGE", "en"}, { "LC_ALL", "de_DE.UTF-8" }}, true);
    fall("LANGUAGE=en, locale C", {{"LANGUAGE", "en"}, { "LANG", "C" }}, true);
    fall("LANGUAGE=de, LANG English", {{"LANGUAGE", "de_DE"}, { "LANG", "en_US.UTF-8" }}, false);
    fall("LANGUAGE list: first known", {{"LANGUAGE", "fr:en_GB:de"}, { "LANG", "de_DE.UTF-8" }}, true);
    fall("LANGUAGE list: German first", {{"LANGUAGE", "fr:de:en"}, { "LANG", "en_US.UTF-8" }}, false);
    fall("LANGUAGE unknown only: locale", {{"LANGUAGE", "fr:it"}, { "LANG", "en_US.UTF-8" }}, true);
    fall("LANGUAGE empty: locale", {{"LANGUAGE", ""}, { "LANG", "en_US.UTF-8" }}, true);
    fall("empty LC_ALL is unset", {{"LC_ALL", ""}, { "LANG", "en_US.UTF-8" }}, true);
    // A third language a translator adds is found the same way.
    QTest::newRow("LANGUAGE=fr with French") << Umgebung{{ "LANGUAGE", "fr_CA:en" }} << QStringLiteral("fr");
    QTest::newRow("LANG=fr_FR with French") << Umgebung{{ "LANG", "fr_FR.UTF-8" }} << QStringLiteral("fr");
  }

  // The choice at start, from the variables a desktop sets.
  void wahl() {
    QFETCH(Umgebung, umgebung);
    QFETCH(QString, sprache);
    const bool franzoesisch = QByteArray(QTest::currentDataTag()).contains("with French");
    const QStringList vorhanden =
        franzoesisch ? QStringList{QStringLiteral("en"), QStringLiteral("fr")} : uebersetzte_sprachen();
    QCOMPARE(vorhanden.contains(QStringLiteral("en")), true);
    const QString s = sprache_aus(
        [&umgebung](const char* name) {
          for (const auto& [n, w] : umgebung)
            if (n == name) return w;
          return QByteArray();
        },
        vorhanden);
    QCOMPARE(s, sprache);
  }
#endif

  void deutsch_data() {
    QTest::addColumn<Umgebung>("umgebung");
    QTest::newRow("de_DE.UTF-8") << Umgebung{{"LANG", "de_DE.UTF-8"}};
    QTest::newRow("C") << Umgebung{{"LANG", "C"}};
    QTest::newRow("LC_ALL=POSIX, LANG English") << Umgebung{{"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}};
    QTest::newRow("fr_FR (no translation)") << Umgebung{{"LANG", "fr_FR.UTF-8"}};
  }

  // Under German, C and any language without a translation every text is what it always was,
  // byte for byte. Texts added since may stand beside them.
  void deutsch() {
    QFETCH(Umgebung, umgebung);
    umgebung_setzen(umgebung);
    QStringList jetzt = alle_texte(kein_spiel);
    if (const QByteArray ausgabe = qgetenv("ZF_TEXTE_AUSGABE"); !ausgabe.isEmpty()) {
      if (QByteArray(QTest::currentDataTag()) != "de_DE.UTF-8") QSKIP("the German texts are written once");
      QFile f(QString::fromLocal8Bit(ausgabe));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(jetzt.join(u'\n').toUtf8() + '\n');
      QSKIP("written, not compared");
    }
    QFile f(fixture());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QStringList frueher = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(frueher.size() > 300);
    for (QString& z : frueher) z = ohne_behaelter(z);
    for (QString& z : jetzt) z = ohne_behaelter(z);
    QStringList fehlt;
    for (const QString& z : frueher)
      if (!z.startsWith(QStringLiteral("--help: ")) && !jetzt.contains(z)) fehlt << z;
    QVERIFY2(fehlt.isEmpty(), qPrintable(QStringLiteral("\n") + fehlt.join(u'\n')));
    // The help text is compared whole: a line moved is a change too.
    QCOMPARE(jetzt.filter(QRegularExpression(QStringLiteral("^--help: "))),
             frueher.filter(QRegularExpression(QStringLiteral("^--help: "))));
  }

#ifndef ZF_ALTER_STAND
  void englisch_data() {
    QTest::addColumn<Umgebung>("umgebung");
    QTest::newRow("LANGUAGE=en") << Umgebung{{ "LANGUAGE", "en" }};
    QTest::newRow("LANG=en_US.UTF-8") << Umgebung{{ "LANG", "en_US.UTF-8" }};
    QTest::newRow("LC_MESSAGES=en_GB, LANG German") << Umgebung{{"LC_MESSAGES", "en_GB.UTF-8"},
                                                                { "LANG",
                                                                  "de_DE.UTF-8" }};
  }

  // On an English desktop no German text is left in any window: none of the old German texts,
  // and nothing that looks German.
  void englisch() {
    QFETCH(Umgebung, umgebung);
    umgebung_setzen(umgebung);
    QFile f(fixture());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QSet<QString> deutsch;
    for (const QString& z : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
      deutsch << z.mid(z.indexOf(QStringLiteral(": ")) + 2);
    QStringList uebrig;
    const QStringList jetzt = alle_texte(kein_spiel);
    QVERIFY(jetzt.size() > 300);
    for (const QString& z : jetzt) {
      const QString text = z.mid(z.indexOf(QStringLiteral(": ")) + 2);
      if (in_beiden_sprachen(text)) continue;
      // The name of the file opened stands in its message as it is.
      const QString ohne_name = QString(text).remove(QStringLiteral("brief.zfd"));
      if (deutsch.contains(text) || deutsch_aussehend(ohne_name)) uebrig << z;
    }
    QVERIFY2(uebrig.isEmpty(), qPrintable(QStringLiteral("\n") + uebrig.join(u'\n')));
  }

  // The help pages themselves: English on an English desktop, every topic of the German help
  // under the same number, and the links between them staying in English.
  void englische_hilfe() {
    umgebung_setzen({{ "LANG", "en_US.UTF-8" }});
    Betrachter hilfe;
    QVERIFY(hilfe.datei_laden(QStringLiteral(HILFEDATEI)));
    QVERIFY(hilfe.themen->count() >= 7);
    Betrachter deutsch_hilfe;
    deutsch_hilfe.sprache = DEUTSCH;
    QVERIFY(deutsch_hilfe.datei_laden(QStringLiteral(HILFEDATEI)));
    QCOMPARE(hilfe.themen->count(), deutsch_hilfe.themen->count());
    for (int i = 0; i < hilfe.themen->count(); ++i) {
      const int nummer = hilfe.themen->item(i)->data(Qt::UserRole).toInt();
      QCOMPARE(nummer, deutsch_hilfe.themen->item(i)->data(Qt::UserRole).toInt());
      hilfe.thema_zeigen(nummer);
      const QString seite = hilfe.seite->toPlainText();
      QVERIFY2(!seite.isEmpty() && !deutsch_aussehend(seite), qPrintable(QString::number(nummer) + u' ' + seite));
      QVERIFY(!deutsch_aussehend(hilfe.themen->item(i)->text()));
    }
    deutsch_hilfe.thema_zeigen(100);
    QVERIFY(deutsch_aussehend(deutsch_hilfe.seite->toPlainText()));
  }

  void zahlen_im_tipp_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QLocale>("zahlen");
    QTest::newRow("English") << QByteArray("en_US.UTF-8") << QLocale(QLocale::English);
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << QLocale(QLocale::German, QLocale::Germany);
  }

  // The hint box writes its counts as the analysis beside it does: in the manner of the language
  // shown ("59,175" in English, "59.175" in German).
  void zahlen_im_tipp() {
    QFETCH(QByteArray, lang);
    QFETCH(QLocale, zahlen);
    umgebung_setzen({{ "LANG", lang }});
    ablage_mit_vorgaben();
    std::unique_ptr<Tfrm_main> f(spielfenster_bauen());
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    const qint32 code[6] = {1, 2, 3, 4, 5, 6};
    std::copy(code, code + 6, f->gesucht);
    Modal m;
    m.dann(tippen({0, 1, 2, 3, 4, 7}));
    m.dann([](QWidget* w) { klicke(w, QStringLiteral("OK")); });
    f->act_play->trigger();
    f->act_tipp->trigger();
    QVERIFY(m.fertig());
    const quint64 moeglich = kern::analysieren(kern::Codemenge{6, true}, f->versuche_vom_brett()).jetzt_moeglich;
    // Large enough for the languages to group its digits differently.
    QVERIFY(moeglich >= 1000);
    // The guess dialog's text, then the hint box's.
    QCOMPARE(m.texte.size(), 2);
    const QString text = m.texte.last();
    const QRegularExpression zahl(
        QStringLiteral("(^|\\s)%1\\s").arg(QRegularExpression::escape(zahlen.toString(moeglich))));
    QVERIFY2(text.contains(zahl), qPrintable(text));
    const QLocale anders =
        zahlen.language() == QLocale::English ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English);
    QVERIFY2(!text.contains(anders.toString(moeglich)), qPrintable(text));
  }

  // --help answers before the program has a window or an application object of its own.
  void hilfe_auf_der_befehlszeile() {
    umgebung_setzen({{ "LANGUAGE", "en" }});
    const QString en = hilfe_ausgabe();
    QVERIFY2(en.startsWith(QStringLiteral("Usage: zahlfuchs")), qPrintable(en));
    QVERIFY(!deutsch_aussehend(en));
    umgebung_setzen({{ "LANG", "de_DE.UTF-8" }});
    QVERIFY(hilfe_ausgabe().startsWith(QStringLiteral("Aufruf: zahlfuchs")));
  }
#endif
};

ZF_TEST_MAIN(TstSprache)
#include "tst_sprache.moc"
