#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The settings store's text, in the registry export format: the first line "Windows Registry
// Editor Version 5.00" (or "REGEDIT4"), sections [HKEY_CURRENT_USER\...], values "name"=dword:..,
// "name"="text", "name"=hex:.., "name"=hex(N):.. . Read in UTF-8 or UTF-16 and changed line by
// line: every line that is not changed keeps its bytes, its encoding and its line end.
namespace kern {

constexpr quint32 REG_SZ = 1;
constexpr quint32 REG_EXPAND_SZ = 2;
constexpr quint32 REG_BINARY = 3;
constexpr quint32 REG_DWORD = 4;

// A value as the registry holds it: its type and its data.
struct Wert {
  quint32 typ = 0;
  QByteArray daten;

  // A text value (REG_SZ, REG_EXPAND_SZ) up to its first NUL; none for any other type.
  std::optional<QString> text() const;
};

// A section, a value (continued with "\" it spans several physical lines), or a run of other
// lines kept as they stand.
struct Eintrag {
  enum Art { Anderes, Abschnitt, Wertzeile };
  Art art = Anderes;
  QByteArray roh;            // the bytes as they stand in the file, line ends included
  QString text;              // decoded, continuations joined; not kept for a run of other lines
  bool leer = false;         // Anderes: its (last) line is blank
  bool unser = false;        // Abschnitt: a key under HKEY_CURRENT_USER
  QString schluessel;        // Abschnitt: its path below the root
  QString name;              // Wertzeile
  bool loeschen = false;     // Wertzeile "name"=-
  std::optional<Wert> wert;  // Wertzeile: empty when the data cannot be read
};

// A key path below the root: its components joined by single "\", without empty ones.
QString schluessel_pfad(const QString& pfad);

// Key paths count from HKEY_CURRENT_USER; keys and value names compare without regard to case.
class Ablage {
 public:
  // A text without the format's first line holds no keys.
  static Ablage aus_bytes(QByteArray b);
  // The first line and an empty one.
  static Ablage neu();

  bool mit_kopf() const { return kopf; }
  bool hat_schluessel(const QString& pfad) const;
  // As an import would leave it: the last line for the value wins, a line that cannot be read
  // changes nothing.
  std::optional<Wert> wert(const QString& pfad, const QString& name) const;
  void abschnitt_anlegen(const QString& pfad) { abschnitt_anhaengen(pfad, std::nullopt); }
  void dword_setzen(const QString& pfad, const QString& name, quint32 wert);
  // False for a text with a line break, which a value line cannot hold.
  bool text_setzen(const QString& pfad, const QString& name, const QString& text);
  QByteArray bytes() const;

  enum class Kodierung { Utf8, Utf16LE, Utf16BE };

 private:
  QByteArray kodieren(const QString& s) const;
  bool abgeschlossen(const QByteArray& roh) const;
  void abschliessen(qsizetype index);
  void zeile_einfuegen(qsizetype index, const QString& text);
  void abschnitt_anhaengen(const QString& pfad, const std::optional<QString>& zeile);
  void wert_setzen(const QString& pfad, const QString& name, const QString& zeile);

  bool kopf = false;
  Kodierung kodierung = Kodierung::Utf8;
  QByteArray bom;
  QString zeilenende = QStringLiteral("\n");
  QList<Eintrag> eintraege;
};

}  // namespace kern
