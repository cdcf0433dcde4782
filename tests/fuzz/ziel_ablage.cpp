// The settings store's text from any bytes, then the eight writes of a close, a statistics record
// and one write to a value the text already names: after every write, reading the text back gives
// exactly what was written, the earlier writes stay, and every other value reads as it did in the
// bytes as they came (not as the changed text still holds it in memory).
#include <QRegularExpression>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "kern/Ablage.h"

namespace {

const QString SCHLUESSEL = QStringLiteral("Software\\quellwerk\\Zahlfuchs");
const QString STATISTIK = QStringLiteral("Software\\quellwerk\\Zahlfuchs\\Statistik");

bool gleich(const std::optional<kern::Wert>& a, const std::optional<kern::Wert>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->typ == b->typ && a->daten == b->daten);
}

bool gleich(const std::optional<kern::Wert>& a, const kern::Wert& b) { return gleich(a, std::optional<kern::Wert>(b)); }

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
  const kern::Ablage gelesen = kern::Ablage::aus_bytes(bytes);
  kern::Ablage a = gelesen.mit_kopf() ? gelesen : kern::Ablage::neu();
  if (!a.hat_schluessel(SCHLUESSEL)) a.abschnitt_anlegen(SCHLUESSEL);

  QStringList schluessel{SCHLUESSEL, STATISTIK};
  QStringList namen;
  kandidaten(bytes, schluessel, namen);
  // Key, name, and the text to write; an empty text means a number.
  QList<std::tuple<QString, QString, QString>> schreiben;
  for (const char* n : {"left", "top", "width", "height", "spiele", "ziffern", "zeit", "doppelt"})
    schreiben << std::tuple{SCHLUESSEL, QString::fromLatin1(n), QString()};
  schreiben << std::tuple{
      STATISTIK, QStringLiteral("15_6_doppelt"),
      QStringLiteral("gewonnen=1 verloren=0 serie=1 beste_serie=1 zuege=1,0,0,0,0,0,0,0,0,0,0,0,0,0,0")};
  // One more into a value the text names, in a key it names: replacing a line must work as well.
  if (!namen.isEmpty() && schluessel.size() > 2) schreiben << std::tuple{schluessel.last(), namen.first(), QString()};

  const auto beschrieben = [&schreiben](const QString& s, const QString& n, qsizetype bis) {
    for (qsizetype i = 0; i < bis; ++i)
      if (std::get<0>(schreiben[i]).compare(s, Qt::CaseInsensitive) == 0 &&
          std::get<1>(schreiben[i]).compare(n, Qt::CaseInsensitive) == 0)
        return true;
    return false;
  };
  quint32 zahl = static_cast<quint32>(groesse) * 2654435761u;
  QList<kern::Wert> geschrieben;
  for (qsizetype k = 0; k < schreiben.size(); ++k) {
    const auto& [s, n, text] = schreiben[k];
    kern::Wert w;
    if (text.isEmpty()) {
      a.dword_setzen(s, n, zahl);
      w.typ = kern::REG_DWORD;
      for (int b = 0; b < 4; ++b) w.daten.append(static_cast<char>((zahl >> (8 * b)) & 0xff));
      zahl = zahl * 1103515245u + 12345u;
    } else {
      if (!a.text_setzen(s, n, text)) std::abort();
      w.typ = kern::REG_SZ;
      w.daten = QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2) + QByteArray(2, '\0');
    }
    geschrieben << w;
    const kern::Ablage zurueck = kern::Ablage::aus_bytes(a.bytes());
    if (!zurueck.mit_kopf()) std::abort();
    for (qsizetype i = 0; i <= k; ++i) {
      // A name written twice (case differs only) holds the later value.
      const QString& si = std::get<0>(schreiben[i]);
      const QString& ni = std::get<1>(schreiben[i]);
      qsizetype letzter = i;
      for (qsizetype j = i + 1; j <= k; ++j)
        if (std::get<0>(schreiben[j]).compare(si, Qt::CaseInsensitive) == 0 &&
            std::get<1>(schreiben[j]).compare(ni, Qt::CaseInsensitive) == 0)
          letzter = j;
      if (!gleich(zurueck.wert(si, ni), geschrieben[letzter])) std::abort();
    }
    // Every value not written so far reads as in the bytes that came.
    for (const QString& sk : std::as_const(schluessel))
      for (const QString& nk : std::as_const(namen))
        if (!beschrieben(sk, nk, k + 1) && !gleich(zurueck.wert(sk, nk), gelesen.wert(sk, nk))) std::abort();
  }
  return 0;
}
