/*
 * Keeps the statistics as text values under one key of the store. Each kind's record sits under
 * the kind's name, and its game-of-the-day record under "tagesspiel_" plus that name. Reading
 * works on one snapshot of the store. Counting and clearing pass ablage_aendern a lambda that
 * edits a kern::Ablage and returns a bool.
 */
#include "Statistikablage.h"

#include "Schluessel.h"
#include "plattform/Registry.h"

namespace {

const QString STATISTIK = kern::schluessel_pfad(STATISTIK_SCHLUESSEL);

// The value as text, when it is one.
std::optional<QString> text(const kern::Ablage& a, const QString& name) {
  const std::optional<kern::Wert> w = a.wert(STATISTIK, name);
  return w ? w->text() : std::nullopt;
}

kern::Statistik gespeichert(const kern::Ablage& a, const kern::Spielart& art) {
  // A missing or non-text value reaches aus_text as an empty string.
  return kern::Statistik::aus_text(text(a, art.name()).value_or(QString()));
}

QString tage_name(const kern::Spielart& art) { return QStringLiteral("tagesspiel_") + art.name(); }

kern::Tagesstatistik tage_gespeichert(const kern::Ablage& a, const kern::Spielart& art) {
  return kern::Tagesstatistik::aus_text(text(a, tage_name(art)).value_or(QString()));
}

}  // namespace

Statistikablage::Stand Statistikablage::lesen() {
  // A store that cannot be read is replaced by a default Ablage, so every kind reads as if it had
  // no stored value.
  const kern::Ablage a = ablage_lesen().value_or(kern::Ablage());
  Stand s;
  for (const kern::Spielart& art : kern::Spielart::alle()) {
    s.arten.append({art, gespeichert(a, art)});
    s.tage.append(tage_gespeichert(a, art));
  }
  return s;
}

bool Statistikablage::zaehlen(const QList<kern::Spielende>& enden, QString* grund) {
  // With no games there is nothing to write, and the store is not touched.
  if (enden.isEmpty()) return true;
  return ablage_aendern(
      [&enden](kern::Ablage& a) {
        // Each kind appears once, in the order of its first game. Its two records are then read
        // and written once, however many of its games are in the list.
        QList<kern::Spielart> arten;
        for (const kern::Spielende& e : enden)
          if (!arten.contains(e.art)) arten << e.art;
        for (const kern::Spielart& art : arten) {
          kern::Statistik s = gespeichert(a, art);
          kern::Tagesstatistik t = tage_gespeichert(a, art);
          bool mit_tagen = false;
          for (const kern::Spielende& e : enden) {
            if (!(e.art == art)) continue;
            kern::zaehlen(s, t, e);
            // The day record is written only when one of this kind's games was a game of the day;
            // other counts leave it as stored.
            mit_tagen |= e.tagesspiel.has_value();
          }
          a.text_setzen(STATISTIK, art.name(), s.text());
          if (mit_tagen) a.text_setzen(STATISTIK, tage_name(art), t.text());
        }
        return true;
      },
      grund);
}

bool Statistikablage::loeschen(QString* grund) {
  return ablage_aendern(
      [](kern::Ablage& a) {
        bool geaendert = false;
        for (const kern::Spielart& art : kern::Spielart::alle()) {
          for (const QString& name : {art.name(), tage_name(art)}) {
            // Skips names that have no value and values that already read as empty text. A value
            // of another type gives nullopt, which does not equal an empty string, so it is
            // overwritten too.
            if (!a.wert(STATISTIK, name) || text(a, name) == QString()) continue;
            a.text_setzen(STATISTIK, name, QString());
            geaendert = true;
          }
        }
        return geaendert;
      },
      grund);
}
