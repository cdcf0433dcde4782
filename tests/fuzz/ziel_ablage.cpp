// The settings store's text from any bytes, then the eight writes of a close (and one to a value
// the text already names): after every write, reading the text back gives exactly what was
// written, the earlier writes stay, and every other value reads as it did before.
#include <QRegularExpression>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "kern/Ablage.h"

namespace {

const QString SCHLUESSEL = QStringLiteral("Software\\quellwerk\\Zahlfuchs");

bool gleich(const std::optional<kern::Wert>& a, const std::optional<kern::Wert>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->typ == b->typ && a->daten == b->daten);
}

// Keys and value names the text may hold, found in any of its encodings; enough to compare
// "every other value" before and after.
void kandidaten(const QByteArray& b, QStringList& schluessel, QStringList& namen) {
  QByteArray ohne_nul = b;
  ohne_nul.removeIf([](char c) { return c == '\0'; });
  static const QRegularExpression abschnitt(QStringLiteral("\\[\\s*HKEY_CURRENT_USER\\\\?([^\\]\\r\\n]*)\\]"),
                                            QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression wert(QStringLiteral("\"((?:[^\"\\\\\\r\\n]|\\\\.)*)\"\\s*="));
  for (const QString& text : {QString::fromUtf8(b), QString::fromLatin1(ohne_nul)}) {
    for (const auto& t : abschnitt.globalMatch(text))
      if (schluessel.size() < 32) schluessel << kern::schluessel_pfad(t.captured(1));
    for (const auto& t : wert.globalMatch(text)) {
      QString n = t.captured(1);
      n.replace(QRegularExpression(QStringLiteral("\\\\(.)")), QStringLiteral("\\1"));
      if (namen.size() < 32) namen << n;
    }
  }
  schluessel.removeDuplicates();
  namen.removeDuplicates();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
  kern::Ablage a = kern::Ablage::aus_bytes(bytes);
  if (!a.mit_kopf()) a = kern::Ablage::neu();
  if (!a.hat_schluessel(SCHLUESSEL)) a.abschnitt_anlegen(SCHLUESSEL);

  QStringList schluessel{SCHLUESSEL};
  QStringList namen;
  kandidaten(bytes, schluessel, namen);
  QList<std::pair<QString, QString>> schreiben;
  for (const char* n : {"left", "top", "width", "height", "spiele", "ziffern", "zeit", "doppelt"})
    schreiben << std::pair{SCHLUESSEL, QString::fromLatin1(n)};
  // One more into a value the text names, in a key it names: replacing a line must work as well.
  if (!namen.isEmpty() && schluessel.size() > 1) schreiben << std::pair{schluessel.last(), namen.first()};

  // Everything readable before, keyed by key and name.
  QList<std::tuple<QString, QString, std::optional<kern::Wert>>> vorher;
  for (const QString& s : schluessel)
    for (const QString& n : namen) vorher << std::tuple{s, n, a.wert(s, n)};

  quint32 zahl = static_cast<quint32>(groesse) * 2654435761u;
  QList<quint32> geschrieben;
  for (const auto& [s, n] : schreiben) {
    a.dword_setzen(s, n, zahl);
    geschrieben << zahl;
    zahl = zahl * 1103515245u + 12345u;
    const kern::Ablage zurueck = kern::Ablage::aus_bytes(a.bytes());
    if (!zurueck.mit_kopf()) std::abort();
    for (qsizetype i = 0; i < geschrieben.size(); ++i) {
      const std::optional<kern::Wert> w = zurueck.wert(schreiben[i].first, schreiben[i].second);
      // A name written twice (case differs only) holds the later value.
      qsizetype letzter = i;
      for (qsizetype j = i + 1; j < geschrieben.size(); ++j)
        if (schreiben[j].first.compare(schreiben[i].first, Qt::CaseInsensitive) == 0 &&
            schreiben[j].second.compare(schreiben[i].second, Qt::CaseInsensitive) == 0)
          letzter = j;
      QByteArray erwartet(4, '\0');
      for (int k = 0; k < 4; ++k) erwartet[k] = static_cast<char>((geschrieben[letzter] >> (8 * k)) & 0xff);
      if (!w || w->typ != kern::REG_DWORD || w->daten != erwartet) std::abort();
    }
  }
  const kern::Ablage zurueck = kern::Ablage::aus_bytes(a.bytes());
  for (const auto& [s, n, w] : vorher) {
    bool beschrieben = false;
    for (const auto& [ss, nn] : schreiben)
      beschrieben |= ss.compare(s, Qt::CaseInsensitive) == 0 && nn.compare(n, Qt::CaseInsensitive) == 0;
    if (!beschrieben && !gleich(zurueck.wert(s, n), w)) std::abort();
  }
  return 0;
}
