/*
 * Answers --version and --help on the given stream before any application object or display
 * exists, and otherwise tells the caller to start the game. The help text is German in the source
 * and is translated by loading the game's translation file from the resources directly. If the
 * environment's language is German, or the translation cannot be loaded or is empty, the German
 * text is printed.
 */
#include "Befehlszeile.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstring>

#include "Projekt.h"
#include "plattform/Sprache.h"

namespace {

// No application object exists yet: the translation is asked directly.
QByteArray uebersetzt(const char* text) {
  QTranslator uebersetzer;
  const QString s = sprache_der_umgebung();
  if (s != DEUTSCH && uebersetzer.load(QStringLiteral(":/i18n/zahlfuchs_%1.qm").arg(s))) {
    const QString t = uebersetzer.translate("Befehlszeile", text);
    if (!t.isEmpty()) return t.toUtf8();
  }
  return QByteArray(text);
}

}  // namespace

int befehlszeile_beantworten(int argc, const char* const* argv, std::FILE* aus) {
  // Arguments are scanned in order, so whichever of the two comes first is answered alone.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::fprintf(aus, "Zahlfuchs %s\n", ZF_VERSION);
      // A failed flush, such as a closed or full output, gives exit code 1.
      return std::fflush(aus) == 0 ? 0 : 1;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(
          uebersetzt(QT_TRANSLATE_NOOP("Befehlszeile",
                                       "Aufruf: zahlfuchs [--help | --version]\n"
                                       "\n"
                                       "Zahlfuchs ist ein Spiel, in dem ein geheimer Zahlencode erraten wird.\n"
                                       "Ohne Argumente startet das Spiel; weitere Argumente werden nicht beachtet.\n"
                                       "\n"
                                       "  --help     zeigt diese Hilfe und endet\n"
                                       "  --version  zeigt die Version und endet\n"
                                       "\n"
                                       "Im Spiel öffnet F1 die Hilfe.\n"))
              .constData(),
          aus);
      return std::fflush(aus) == 0 ? 0 : 1;
    }
  }
  // Any value below zero tells main to go on and start the game.
  return -1;
}
