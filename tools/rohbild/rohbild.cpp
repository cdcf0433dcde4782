// zf_rohbild: turns a PNG into the game's raw picture form, run while the game is built.
//
//   zf_rohbild EINGABE.png AUSGABE
//
// The raw form (src/plattform/Rohbild.h) is what the screen takes without decoding: the splash
// reads it straight from the program, where decoding its PNG at every start cost as much as the
// whole rest of the splash.
#include "plattform/Rohbild.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: zf_rohbild EINGABE.png AUSGABE\n");
    return 2;
  }
  QImageReader leser(QFile::decodeName(argv[1]), "png");
  leser.setAutoDetectImageFormat(false);
  const QImage bild = leser.read().convertToFormat(QImage::Format_RGB32);
  if (bild.isNull()) {
    std::fprintf(stderr, "zf_rohbild: %s: %s\n", argv[1], qPrintable(leser.errorString()));
    return 1;
  }
  const QByteArray daten = rohbild_schreiben(bild);
  QSaveFile aus(QFile::decodeName(argv[2]));
  if (!aus.open(QIODevice::WriteOnly) || aus.write(daten) != daten.size() || !aus.commit()) {
    std::fprintf(stderr, "zf_rohbild: %s: %s\n", argv[2], qPrintable(aus.errorString()));
    return 1;
  }
  return 0;
}
