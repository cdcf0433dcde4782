#include "kern/Statistik.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "kern/Optionen.h"

namespace kern {

namespace {

void erhoehen(quint32& n) {
  if (n < std::numeric_limits<quint32>::max()) ++n;
}

bool zahl_lesen(const QString& s, quint32& aus) {
  // Digits only: no sign, no blank, no base prefix.
  if (s.isEmpty() || s.size() > 10 || !std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }))
    return false;
  bool ok = false;
  aus = s.toUInt(&ok);
  return ok;
}

}  // namespace

bool Spielart::gezaehlt() const { return Optionen{spiele, ziffern, false, doppelt}.gezaehlt(); }

QString Spielart::name() const {
  return QStringLiteral("%1_%2_%3").arg(spiele).arg(ziffern).arg(doppelt ? u"doppelt" : u"einfach");
}

QString Spielart::titel() const {
  return QCoreApplication::translate("Statistik", "%1 Spiele, %2 Ziffern, %3")
      .arg(spiele)
      .arg(ziffern)
      .arg(doppelt ? QCoreApplication::translate("Statistik", "doppelte Ziffern zulassen")
                   : QCoreApplication::translate("Statistik", "keine doppelten Ziffern"));
}

QList<Spielart> Spielart::alle() {
  QList<Spielart> arten;
  for (qint32 spiele : {15, 12})
    for (qint32 ziffern : {6, 4})
      for (bool doppelt : {true, false}) arten.append({spiele, ziffern, doppelt});
  return arten;
}

void Statistik::zaehlen(const Spielende& e) {
  if (!e.gewonnen) {
    erhoehen(verloren);
    serie = 0;
    return;
  }
  // At their limit the wins stay where they are, and the guesses with them: the record must
  // still add up, or it would read as damaged and the next game would start it afresh.
  if (gewonnen < std::numeric_limits<quint32>::max()) {
    ++gewonnen;
    // A win takes at least one guess; more than the board holds comes only from an edited file.
    ++nach_zuegen[std::clamp<quint32>(e.zuege, 1, MAX_ZUEGE) - 1];
  }
  erhoehen(serie);
  beste_serie = std::max(beste_serie, serie);
  if (e.mit_tipp) {
    // Never more than the wins, or the record would read as damaged.
    if (mit_tipp < gewonnen) ++mit_tipp;
    // A time helped by the hint is no best time.
    return;
  }
  if (e.mit_uhr && (!bestzeit || e.sekunden < *bestzeit)) bestzeit = e.sekunden;
}

QString Statistik::text() const {
  QStringList zuege;
  for (quint32 n : nach_zuegen) zuege << QString::number(n);
  QString t = QStringLiteral("gewonnen=%1 verloren=%2 serie=%3 beste_serie=%4 zuege=%5")
                  .arg(gewonnen)
                  .arg(verloren)
                  .arg(serie)
                  .arg(beste_serie)
                  .arg(zuege.join(u','));
  if (bestzeit) t += QStringLiteral(" bestzeit=%1").arg(*bestzeit);
  // Only when there is something to say, so a record without hints stays as it always was.
  if (mit_tipp) t += QStringLiteral(" mit_tipp=%1").arg(mit_tipp);
  return t;
}

Statistik Statistik::aus_text(const QString& text) {
  Statistik s;
  const QStringList teile = text.split(u' ');
  // Five fields always, then each of the optional ones at most once, in this order.
  const QStringList namen = {QStringLiteral("gewonnen"),    QStringLiteral("verloren"), QStringLiteral("serie"),
                             QStringLiteral("beste_serie"), QStringLiteral("zuege"),    QStringLiteral("bestzeit"),
                             QStringLiteral("mit_tipp")};
  constexpr qsizetype PFLICHT = 5;
  if (teile.size() < PFLICHT || teile.size() > namen.size()) return {};
  qsizetype feld = 0;  // the name the next part may have, at the earliest
  for (qsizetype i = 0; i < teile.size(); ++i, ++feld) {
    const qsizetype gleich = teile[i].indexOf(u'=');
    if (gleich < 0) return {};
    const QString name = teile[i].left(gleich);
    while (feld >= PFLICHT && feld < namen.size() && name != namen[feld]) ++feld;
    if (feld >= namen.size() || name != namen[feld]) return {};
    const QString wert = teile[i].mid(gleich + 1);
    quint32 zahl = 0;
    if (feld == 4) {
      const QStringList zuege = wert.split(u',');
      if (zuege.size() != MAX_ZUEGE) return {};
      for (int k = 0; k < MAX_ZUEGE; ++k)
        if (!zahl_lesen(zuege[k], s.nach_zuegen[k])) return {};
      continue;
    }
    if (!zahl_lesen(wert, zahl)) return {};
    switch (feld) {
      case 0:
        s.gewonnen = zahl;
        break;
      case 1:
        s.verloren = zahl;
        break;
      case 2:
        s.serie = zahl;
        break;
      case 3:
        s.beste_serie = zahl;
        break;
      case 5:
        s.bestzeit = zahl;
        break;
      default:
        s.mit_tipp = zahl;
        break;
    }
  }
  // Counts that contradict each other were not written by us.
  quint64 summe = 0;
  for (quint32 n : s.nach_zuegen) summe += n;
  if (summe != s.gewonnen || s.serie > s.beste_serie || s.beste_serie > s.gewonnen || (s.bestzeit && !s.gewonnen) ||
      s.mit_tipp > s.gewonnen)
    return {};
  return s;
}

bool Tagesstatistik::zaehlen(const QDate& tag, bool sieg) {
  if (!tag.isValid() || (letzter.isValid() && tag <= letzter)) return false;
  erhoehen(tage);
  letzter = tag;
  if (!sieg) {
    serie = 0;
    return true;
  }
  // Days won stay within days played, or the record would read as damaged.
  if (gewonnen < tage) ++gewonnen;
  if (letzter_sieg.isValid() && letzter_sieg.addDays(1) == tag && serie > 0)
    erhoehen(serie);
  else
    serie = 1;
  serie = std::min(serie, gewonnen);
  beste_serie = std::max(beste_serie, serie);
  letzter_sieg = tag;
  return true;
}

quint32 Tagesstatistik::serie_am(const QDate& heute) const {
  // Today's game may still be ahead: a run that reaches yesterday goes on.
  if (!letzter_sieg.isValid() || letzter_sieg.addDays(1) < heute) return 0;
  return serie;
}

QString Tagesstatistik::text() const {
  QString t =
      QStringLiteral("tage=%1 gewonnen=%2 serie=%3 beste_serie=%4").arg(tage).arg(gewonnen).arg(serie).arg(beste_serie);
  if (letzter.isValid()) t += QStringLiteral(" letzter=") + letzter.toString(Qt::ISODate);
  if (letzter_sieg.isValid()) t += QStringLiteral(" letzter_sieg=") + letzter_sieg.toString(Qt::ISODate);
  return t;
}

Tagesstatistik Tagesstatistik::aus_text(const QString& text) {
  Tagesstatistik t;
  const QStringList teile = text.split(u' ');
  const QStringList namen = {QStringLiteral("tage"),        QStringLiteral("gewonnen"), QStringLiteral("serie"),
                             QStringLiteral("beste_serie"), QStringLiteral("letzter"),  QStringLiteral("letzter_sieg")};
  if (teile.size() < 4 || teile.size() > namen.size()) return {};
  quint32* zahlen[] = {&t.tage, &t.gewonnen, &t.serie, &t.beste_serie};
  QDate* tage[] = {&t.letzter, &t.letzter_sieg};
  for (qsizetype i = 0; i < teile.size(); ++i) {
    const QString& teil = teile[i];
    if (!teil.startsWith(namen[i] + u'=')) return {};
    const QString wert = teil.mid(namen[i].size() + 1);
    if (i < 4) {
      if (!zahl_lesen(wert, *zahlen[i])) return {};
      continue;
    }
    // The date exactly as written: yyyy-MM-dd.
    *tage[i - 4] = wert.size() == 10 ? QDate::fromString(wert, Qt::ISODate) : QDate();
    if (!tage[i - 4]->isValid()) return {};
  }
  // Counts and days that contradict each other were not written by us.
  if (t.gewonnen > t.tage || t.serie > t.beste_serie || t.beste_serie > t.gewonnen ||
      t.letzter.isValid() != (t.tage > 0) || t.letzter_sieg.isValid() != (t.gewonnen > 0) ||
      (t.letzter_sieg.isValid() && t.letzter_sieg > t.letzter))
    return {};
  return t;
}

void zaehlen(Statistik& s, Tagesstatistik& t, const Spielende& e) {
  if (e.tagesspiel && !t.zaehlen(*e.tagesspiel, e.gewonnen)) return;
  s.zaehlen(e);
}

}  // namespace kern
