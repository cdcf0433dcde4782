// zf_eroeffnung AUSGABE: writes the table of the hint before any guess, one row for each kind of
// game, as the search finds it, into the C++ file AUSGABE.
#include <QFile>
#include <cstdio>

#include "kern/Tipp.h"

// Runs the full search for 4 and 6 digits, each with and without repeats, and writes four rows. It
// exits with 2 on a wrong call and 1 when a search or the write fails.
int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: zf_eroeffnung AUSGABE\n");
    return 2;
  }
  QByteArray text =
      "// Made while building by zf_eroeffnung: the hint before any guess, as the search finds it.\n"
      "#include \"kern/Eroeffnung.h\"\n\n"
      "namespace kern {\n\n"
      "namespace {\n\n"
      "struct Zeile {\n"
      "  qint32 ziffern;\n"
      "  bool doppelt;\n"
      "  Tipp tipp;\n"
      "};\n\n"
      "const Zeile TABELLE[] = {\n";
  for (const qint32 ziffern : {4, 6})
    for (const bool doppelt : {false, true}) {
      // No guesses and no deadline, so the table does not depend on how fast or busy the building
      // machine is.
      const std::optional<kern::Tipp> t = kern::tipp_gesucht({ziffern, doppelt}, {}, kern::Frist::keine());
      if (!t) {
        std::fprintf(stderr, "zf_eroeffnung: kein Tipp für %d Ziffern\n", ziffern);
        return 1;
      }
      QByteArray code;
      // All STELLEN positions are written, with the unplayed ones as 0.
      for (qint32 i = 0; i < kern::STELLEN; ++i) code += (i ? ", " : "") + QByteArray::number(t->code[i]);
      // %a keeps every bit of a double.
      char zahlen[128];
      std::snprintf(zahlen, sizeof zahlen, "%a, %a", t->erwartet, t->bits);
      // The fields must follow Tipp's declaration order, because each row is brace-initialised:
      // code, exakt, schlimmstenfalls, erwartet, bits, koennte_code_sein, moeglich.
      text += "    {" + QByteArray::number(ziffern) + ", " + (doppelt ? "true" : "false") + ", {{" + code + "}, " +
              (t->exakt ? "true" : "false") + ", " + QByteArray::number(t->schlimmstenfalls) + "u, " + zahlen + ", " +
              (t->koennte_code_sein ? "true" : "false") + ", " + QByteArray::number(t->moeglich) + "u}},\n";
    }
  text +=
      "};\n\n"
      "}  // namespace\n\n"
      "const Tipp* eroeffnung(qint32 ziffern, bool doppelt) {\n"
      "  for (const Zeile& z : TABELLE)\n"
      "    if (z.ziffern == ziffern && z.doppelt == doppelt) return &z.tipp;\n"
      "  return nullptr;\n"
      "}\n\n"
      "}  // namespace kern\n";
  QFile aus(QString::fromLocal8Bit(argv[1]));
  // A short write or a failed flush counts as failure too.
  if (!aus.open(QIODevice::WriteOnly) || aus.write(text) != text.size() || !aus.flush()) {
    std::fprintf(stderr, "zf_eroeffnung: %s lässt sich nicht schreiben\n", argv[1]);
    return 1;
  }
  return 0;
}
