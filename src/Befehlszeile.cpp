#include "Befehlszeile.h"

#include <cstring>

#include "Projekt.h"

int befehlszeile_beantworten(int argc, const char* const* argv, std::FILE* aus) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::fprintf(aus, "Zahlfuchs %s\n", ZF_VERSION);
      return std::fflush(aus) == 0 ? 0 : 1;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fprintf(aus,
                   "Aufruf: zahlfuchs [--help | --version]\n"
                   "\n"
                   "Zahlfuchs ist ein Spiel, in dem ein geheimer Zahlencode erraten wird.\n"
                   "Ohne Argumente startet das Spiel; weitere Argumente werden nicht beachtet.\n"
                   "\n"
                   "  --help     zeigt diese Hilfe und endet\n"
                   "  --version  zeigt die Version und endet\n"
                   "\n"
                   "Im Spiel öffnet F1 die Hilfe.\n");
      return std::fflush(aus) == 0 ? 0 : 1;
    }
  }
  return -1;
}
