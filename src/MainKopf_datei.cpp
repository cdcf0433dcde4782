#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTimer>

#include "MainKopf.h"
#include "plattform/Hilfe.h"
#include "plattform/Meldung.h"

namespace {

const QByteArray KOPF = QByteArrayLiteral("ZF1.0");
// Line 4 holds the secret digits multiplied by these, so a glance at the file does not give them away.
constexpr qint32 FAKTOR[Tfrm_main::STELLEN] = {7, 11, 13, 17, 19, 23};
// Rows from 14 on are written as empty lines; more than one of them says nothing more.
constexpr quint32 HOECHSTENS_REIHEN = 15;
constexpr int GELESENE_REIHEN = 14;
const char* const FILTER = "Zahlfuchs Daten (*.zfd)|*.zfd|Alle Dateien (*.*)|*.*";
const QString FRAGE_SICHERN = QStringLiteral("Soll das bestehende Spiel zuerst gespeichert werden");

QStringList qt_filter(const QString& filter) {
  const QStringList teile = filter.split(u'|');
  QStringList liste;
  for (qsizetype i = 0; i + 1 < teile.size(); i += 2) liste << teile[i];
  return liste;
}

QByteArray text_8bit(const QString& s) { return s.toLocal8Bit(); }

// Splits at CR, LF or CR LF; a last line without an end still counts.
QList<QByteArray> zeilen_teilen(const QByteArray& inhalt) {
  QList<QByteArray> zeilen;
  qsizetype anfang = 0;
  const qsizetype n = inhalt.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = inhalt[i];
    if (c != '\r' && c != '\n') continue;
    zeilen << inhalt.mid(anfang, i - anfang);
    if (c == '\r' && i + 1 < n && inhalt[i + 1] == '\n') ++i;
    anfang = i + 1;
  }
  if (anfang < n) zeilen << inhalt.mid(anfang);
  return zeilen;
}

QByteArray als_8bit(const QByteArray& roh) {
  if (roh.startsWith("\xEF\xBB\xBF")) return text_8bit(QString::fromUtf8(roh.mid(3)));
  if (roh.startsWith("\xFF\xFE") || roh.startsWith("\xFE\xFF")) {
    auto dekoder = QStringDecoder(roh.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    return text_8bit(dekoder(roh.mid(2)));
  }
  return roh;
}

qint32 ganzzahl(const QByteArray& feld, qint32 vorgabe) {
  bool ok = false;
  const qint32 v = feld.toInt(&ok, 10);
  return ok && !feld.isEmpty() ? v : vorgabe;
}

}  // namespace

qint32 Tfrm_main::naechste_zahl(QByteArray& zeile, qint32 vorgabe) {
  const qsizetype blank = zeile.indexOf(' ');
  if (blank < 0) return vorgabe;
  const QByteArray feld = zeile.left(blank);
  zeile.remove(0, blank + 1);
  return ganzzahl(feld, vorgabe);
}

bool Tfrm_main::datei_schreiben(const QByteArray& datei) {
  QByteArray inhalt;
  auto zeile = [&inhalt](const QByteArray& z) { inhalt += z + "\r\n"; };
  zeile(KOPF);
  zeile(QByteArray::number(spiele) + ' ' + QByteArray::number(ziffern) + ' ' + (zeit ? '1' : '0') + ' ' +
        (doppelt ? '1' : '0'));
  zeile(QByteArray::number(sekunden) + ' ' + QByteArray::number(spiel_nr));
  QList<QByteArray> werte;
  for (int p = 0; p < STELLEN; ++p)
    werte << QByteArray::number(static_cast<quint32>(gesucht[p]) * static_cast<quint32>(FAKTOR[p]));
  zeile(werte.join(' '));
  const quint32 reihen = std::min(spiel_nr, HOECHSTENS_REIHEN);
  for (quint32 r = 0; r < reihen; ++r) {
    if (r >= 14) {
      zeile({});
      continue;
    }
    QList<QByteArray> felder;
    for (int p = 0; p < STELLEN; ++p) felder << text_8bit(edt_sp[r][p]->text());
    felder << text_8bit(edt_w[r]->text()) << text_8bit(edt_s[r]->text());
    zeile(felder.join(' '));
  }

  const QString pfad = QFile::decodeName(datei);
  QString grund;
  const QFileInfo ziel(pfad);
  if (ziel.exists() && !ziel.isFile() && !ziel.isDir()) {
    // A device is written to as it is; swapping a new file in would replace the device itself.
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.flush()) grund = f.errorString();
  } else {
    // Written beside the old file and swapped in at the end: a failed write leaves the old one whole.
    // The explicit flush matters: a full disk found only while committing still commits an empty file.
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.flush() || !f.commit()) {
      grund = f.errorString();
      f.cancelWriting();
    }
  }
  if (grund.isEmpty()) return true;
  meldung_fehler(grund + QStringLiteral(" Spiel kann nicht gespeichert werden."));
  return false;
}

namespace {

enum class Gelesen { Ok, Fehler, KeinSpiel };

Gelesen datei_laden(const QByteArray& datei, QList<QByteArray>& zeilen) {
  QFile f(QFile::decodeName(datei));
  QString grund;
  if (f.open(QIODevice::ReadOnly)) {
    const QByteArray roh = f.readAll();
    if (f.error() != QFileDevice::NoError)
      grund = f.errorString();
    else
      zeilen = zeilen_teilen(als_8bit(roh));
    if (grund.isEmpty() && zeilen.isEmpty()) grund = QStringLiteral("Die Datei enthält keine Zeile.");
  } else {
    grund = f.errorString();
  }
  if (!grund.isEmpty()) {
    meldung_fehler(grund + QStringLiteral(" Spiel kann nicht eingelesen werden."));
    return Gelesen::Fehler;
  }
  if (zeilen.first() != KOPF) {
    meldung_fehler(
        QStringLiteral("Bei der einzulesenden Datei handelt es sich leider um keine Zahlfuchs Datei. "
                       "Versuchen Sie es mit einer anderen Datei."));
    return Gelesen::KeinSpiel;
  }
  return Gelesen::Ok;
}

}  // namespace

void Tfrm_main::zeilen_anwenden(const QList<QByteArray>& zeilen) {
  const qsizetype n = std::min<qsizetype>(zeilen.size(), 4 + GELESENE_REIHEN);
  for (qsizetype i = 1; i < n; ++i) {
    QByteArray z = zeilen[i];
    if (i == 1) {
      spiele = naechste_zahl(z, 15);
      ziffern = naechste_zahl(z, 6);
      const qsizetype blank = z.indexOf(' ');
      zeit = (blank < 0 ? QByteArray() : z.left(blank)) == "1";
      if (blank >= 0) z.remove(0, blank + 1);
      doppelt = z == "1";
    } else if (i == 2) {
      sekunden = static_cast<quint32>(naechste_zahl(z, 0));
      spiel_nr = static_cast<quint32>(ganzzahl(z, 0));
    } else if (i == 3) {
      for (int p = 0; p < STELLEN - 1; ++p) gesucht[p] = naechste_zahl(z, 0) / FAKTOR[p];
      gesucht[STELLEN - 1] = ganzzahl(z, 0) / FAKTOR[STELLEN - 1];
    } else {
      const qsizetype r = i - 4;
      for (int p = 0; p < STELLEN; ++p) edt_sp[r][p]->setText(QString::number(naechste_zahl(z, -1)));
      edt_w[r]->setText(QString::number(naechste_zahl(z, -1)));
      edt_s[r]->setText(QString::fromLocal8Bit(z));
    }
  }
}

bool Tfrm_main::datei_lesen(const QByteArray& datei) {
  QList<QByteArray> zeilen;
  if (datei_laden(datei, zeilen) != Gelesen::Ok) return false;
  zeilen_anwenden(zeilen);
  return true;
}

void Tfrm_main::spiel_sichern() {
  if (!datei_name.isEmpty())
    datei_schreiben(datei_name);
  else
    act_sp_unterExecute(this);
}

void Tfrm_main::act_speichernExecute(QObject*) { spiel_sichern(); }

QFileDialog* Tfrm_main::datei_dialog(bool speichern) {
  QFileDialog*& dlg = speichern ? dlg_save : dlg_open;
  if (!dlg) {
    dlg = new QFileDialog(this);
    dlg->setObjectName(speichern ? QStringLiteral("dlg_save") : QStringLiteral("dlg_open"));
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    dlg->setOption(QFileDialog::DontConfirmOverwrite);
    dlg->setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg->setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg->setWindowTitle(speichern ? QStringLiteral("Speichern") : QStringLiteral("Öffnen"));
    dlg->setNameFilters(qt_filter(QString::fromUtf8(FILTER)));
    hilfe_setzen(dlg, HilfeArt::Kontext, 8);
  }
  return dlg;
}

void Tfrm_main::act_sp_unterExecute(QObject*) {
  QFileDialog* dlg = datei_dialog(true);
  dlg->setWindowTitle(QStringLiteral("Speichern unter"));
  if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return;
  datei_name = QFile::encodeName(dlg->selectedFiles().first());
  if (!datei_name.contains(".zfd")) datei_name += ".zfd";
  // A failed write must not make the game look saved.
  if (datei_schreiben(datei_name)) spiel_aktiv = false;
}

void Tfrm_main::act_oeffnenExecute(QObject*) {
  QFileDialog* dlg = datei_dialog(false);
  if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return;
  const QByteArray datei = QFile::encodeName(dlg->selectedFiles().first());
  const bool war_aktiv = spiel_aktiv;
  spiel_aktiv = false;
  const bool sichern = meldung_frage(FRAGE_SICHERN);
  if (sichern) spiel_sichern();

  QList<QByteArray> zeilen;
  // A file that is no game leaves the running game, its file name, board and clock as they were;
  // unless it was just saved, that game still counts as unsaved.
  if (datei_laden(datei, zeilen) != Gelesen::Ok) {
    if (!sichern) spiel_aktiv = war_aktiv;
    return;
  }
  spielfeld_leeren();
  zeilen_anwenden(zeilen);
  datei_name = datei;
  spielfeld_nach_optionen();
  uhr_nach_optionen();
}
