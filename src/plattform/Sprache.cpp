#include "plattform/Sprache.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace {

QString geladen_zuletzt = DEUTSCH;

// "en", "en_GB", "en_US.UTF-8", "sr@latin": the language part of a locale name, "c" for C.
QString sprachteil(const QByteArray& name) {
  qsizetype ende = 0;
  while (ende < name.size() && name[ende] != '_' && name[ende] != '.' && name[ende] != '@' && name[ende] != '-') ++ende;
  return QString::fromLatin1(name.left(ende)).toLower();
}

}  // namespace

QStringList uebersetzte_sprachen() {
  static const QRegularExpression name(QStringLiteral("^zahlfuchs_(\\w+)\\.qm$"));
  QStringList sprachen;
  for (const QString& datei : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files))
    if (const auto treffer = name.match(datei); treffer.hasMatch()) sprachen << treffer.captured(1);
  return sprachen;
}

QString sprache_aus(const std::function<QByteArray(const char*)>& umgebung, const QStringList& vorhanden) {
  // A language list names a preference: the first entry we have texts for wins; C stands for the
  // untranslated texts, which are German.
  for (const QByteArray& eintrag : umgebung("LANGUAGE").split(':')) {
    const QString teil = sprachteil(eintrag.trimmed());
    if (teil == DEUTSCH || teil == QLatin1String("c") || teil == QLatin1String("posix")) return DEUTSCH;
    if (vorhanden.contains(teil)) return teil;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QByteArray wert = umgebung(name);
    if (wert.isEmpty()) continue;
    const QString teil = sprachteil(wert);
    return vorhanden.contains(teil) ? teil : DEUTSCH;
  }
  return DEUTSCH;
}

QString sprache_der_umgebung() {
  return sprache_aus([](const char* name) { return qgetenv(name); }, uebersetzte_sprachen());
}

QString geladene_sprache() { return geladen_zuletzt; }

QLocale zahlen_der_sprache() {
  return geladen_zuletzt == DEUTSCH ? QLocale(QLocale::German, QLocale::Germany) : QLocale(geladen_zuletzt);
}

void texte_laden(const QString& sprache, QTranslator& qt, QTranslator& eigene) {
  geladen_zuletzt = sprache;
  const bool eigene_geladen = sprache != DEUTSCH && eigene.load(QStringLiteral(":/i18n/zahlfuchs_%1.qm").arg(sprache));
  // Qt's own dialogs speak English without help; in every other language they need Qt's texts.
  const bool qt_geladen =
      sprache != QLatin1String("en") && qt.load(QLocale(sprache), QStringLiteral("qtbase"), QStringLiteral("_"),
                                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (qt_geladen) QCoreApplication::installTranslator(&qt);
  if (eigene_geladen) QCoreApplication::installTranslator(&eigene);
}
