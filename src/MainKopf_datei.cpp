#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include "MainKopf.h"
#include "kern/Spieldatei.h"
#include "plattform/Einlesen.h"
#include "plattform/Hilfe.h"
#include "plattform/Meldung.h"

namespace {

const char* const FILTER = QT_TRANSLATE_NOOP("Tfrm_main", "Zahlfuchs Daten (*.zfd)|*.zfd|Alle Dateien (*.*)|*.*");
// A game file holds at most 18 short lines; anything near this bound is no game. Its writer keeps
// to it too, so a game read from such a file is never saved as one that cannot be read again.
constexpr qint64 SPIELDATEI_HOECHSTENS = 64 * 1024;

QStringList qt_filter(const QString& filter) {
  const QStringList teile = filter.split(u'|');
  QStringList liste;
  for (qsizetype i = 0; i + 1 < teile.size(); i += 2) liste << teile[i];
  return liste;
}

// Whether two paths name one file on disk, whatever their text: through links or "..".
bool dieselbe_datei(const QByteArray& a, const QByteArray& b) {
  struct stat sa {};
  struct stat sb {};
  return ::stat(a.constData(), &sa) == 0 && ::stat(b.constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace

kern::Spielstand Tfrm_main::spielstand() const {
  kern::Spielstand s;
  s.spiele = spiele;
  s.ziffern = ziffern;
  s.zeit = zeit;
  s.doppelt = doppelt;
  s.sekunden = sekunden;
  s.spiel_nr = spiel_nr;
  std::copy(gesucht, gesucht + STELLEN, s.gesucht);
  s.mit_tipp = mit_tipp;
  const quint32 reihen = std::min<quint32>(spiel_nr, kern::DATEI_REIHEN);
  for (quint32 r = 0; r < reihen; ++r) {
    kern::Reihe& felder = s.reihen.emplace_back();
    for (int p = 0; p < STELLEN; ++p) felder[p] = edt_sp[r][p]->text().toLocal8Bit();
    felder[STELLEN] = edt_w[r]->text().toLocal8Bit();
    felder[STELLEN + 1] = edt_s[r]->text().toLocal8Bit();
  }
  return s;
}

void Tfrm_main::spielstand_uebernehmen(const kern::Spielstand& s) {
  spiele = s.spiele;
  ziffern = s.ziffern;
  zeit = s.zeit;
  doppelt = s.doppelt;
  sekunden = s.sekunden;
  spiel_nr = s.spiel_nr;
  std::copy(s.gesucht, s.gesucht + STELLEN, gesucht);
  mit_tipp = s.mit_tipp;
  // The file's kind is the options now, as it always was; its game is no day's game.
  eigene_optionen.reset();
  tagesspiel.reset();
  for (qsizetype r = 0; r < s.reihen.size() && r < REIHEN; ++r) {
    const kern::Reihe& felder = s.reihen[r];
    for (int p = 0; p < STELLEN; ++p) edt_sp[r][p]->setText(QString::fromLocal8Bit(felder[p]));
    edt_w[r]->setText(QString::fromLocal8Bit(felder[STELLEN]));
    edt_s[r]->setText(QString::fromLocal8Bit(felder[STELLEN + 1]));
  }
}

bool Tfrm_main::datei_schreiben(const QByteArray& datei) {
  const QByteArray inhalt = kern::spielstand_schreiben(spielstand());
  const QString pfad = QFile::decodeName(datei);
  QString grund;
  if (keine_gewoehnliche_datei(pfad)) {
    // Writing into a FIFO would block, into a device would not make a game file, and a file
    // swapped in would replace the device itself: such a target is left alone.
    grund = tr("Das Ziel ist keine gewöhnliche Datei.");
  } else {
    datei_ersetzen(pfad, inhalt, SPIELDATEI_HOECHSTENS, &grund);
  }
  if (grund.isEmpty()) return true;
  meldung_fehler(grund + tr(" Spiel kann nicht gespeichert werden."));
  return false;
}

bool Tfrm_main::datei_lesen(const QByteArray& datei) { return datei_lesen(datei, false); }

bool Tfrm_main::datei_lesen(const QByteArray& datei, bool brett_leeren) {
  // Read whole before anything changes: a file that is no game leaves the game as it was.
  kern::Spielstand s = spielstand();
  QString grund;
  kern::Gelesen gelesen = kern::Gelesen::KeineZeile;
  if (const std::optional<QByteArray> roh = datei_einlesen(QFile::decodeName(datei), SPIELDATEI_HOECHSTENS, &grund)) {
    gelesen = kern::spielstand_lesen(*roh, s);
    if (gelesen == kern::Gelesen::KeineZeile) grund = tr("Die Datei enthält keine Zeile.");
  }
  if (!grund.isEmpty()) {
    meldung_fehler(grund + tr(" Spiel kann nicht eingelesen werden."));
    return false;
  }
  if (gelesen == kern::Gelesen::KeinSpiel) {
    meldung_fehler(
        tr("Bei der einzulesenden Datei handelt es sich leider um keine Zahlfuchs Datei. "
           "Versuchen Sie es mit einer anderen Datei."));
    return false;
  }
  if (brett_leeren) spielfeld_leeren();
  spielstand_uebernehmen(s);
  return true;
}

bool Tfrm_main::sichern_fragen() { return meldung_frage(tr("Soll das bestehende Spiel zuerst gespeichert werden")); }

bool Tfrm_main::spiel_sichern() { return datei_name.isEmpty() ? speichern_unter() : datei_schreiben(datei_name); }

bool Tfrm_main::platz_machen() { return !(spiel_aktiv && sichern_fragen() && !zuerst_sichern()); }

bool Tfrm_main::zuerst_sichern(bool neuer_name) {
  const QByteArray vorher = datei_name;
  if (neuer_name ? speichern_unter() : spiel_sichern()) return true;
  datei_name = vorher;
  return false;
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
    dlg->setWindowTitle(speichern ? tr("Speichern") : tr("Öffnen"));
    dlg->setNameFilters(qt_filter(tr(FILTER)));
    hilfe_setzen(dlg, HilfeArt::Kontext, 8);
  }
  return dlg;
}

void Tfrm_main::act_sp_unterExecute(QObject*) { speichern_unter(); }

bool Tfrm_main::speichern_unter() {
  QFileDialog* dlg = datei_dialog(true);
  dlg->setWindowTitle(tr("Speichern unter"));
  if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return false;
  datei_name = QFile::encodeName(dlg->selectedFiles().first());
  if (!datei_name.contains(".zfd")) datei_name += ".zfd";
  // A failed write must not make the game look saved.
  if (!datei_schreiben(datei_name)) return false;
  spiel_aktiv = false;
  return true;
}

void Tfrm_main::act_oeffnenExecute(QObject*) {
  QFileDialog* dlg = datei_dialog(false);
  if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return;
  const QByteArray datei = QFile::encodeName(dlg->selectedFiles().first());
  const bool war_aktiv = spiel_aktiv;
  spiel_aktiv = false;
  const bool sichern = sichern_fragen();
  // The save rule would write the game over the very file about to be read, and nothing of that
  // file would be left to read: the game goes to a new name instead.
  const bool neuer_name = sichern && !datei_name.isEmpty() && dieselbe_datei(datei_name, datei);
  if (neuer_name && dlg_save) {
    // Save As would offer that file's name again, and a second Enter would lose it after all: the
    // dialog starts afresh, in the same folder and with no name.
    const QString ordner = dlg_save->directory().absolutePath();
    delete dlg_save;
    dlg_save = nullptr;
    datei_dialog(true)->setDirectory(ordner);
  }
  // The player asked to keep the game: unless it is in a file now, nothing is read over it.
  if (sichern && !zuerst_sichern(neuer_name)) {
    spiel_aktiv = war_aktiv;
    return;
  }

  // A file that is no game leaves the running game, its file name, board and clock as they were;
  // unless it was just saved, that game still counts as unsaved.
  if (!datei_lesen(datei, true)) {
    if (!sichern) spiel_aktiv = war_aktiv;
    return;
  }
  datei_name = datei;
  spielfeld_nach_optionen();
  uhr_nach_optionen();
  befehle_anpassen();
}
