#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Exception.h"
#include "kern/Ablage.h"

// Roots of the registry. The store is the user's own file, so only HKEY_CURRENT_USER holds keys;
// under the other roots no key exists and none can be created.
enum HKEY : unsigned {
  HKEY_CURRENT_USER = 0x80000001u,
  HKEY_LOCAL_MACHINE = 0x80000002u,
};

// Registry accessor over the per-user store file (see store_file()), a text file in the registry
// export format. Key paths starting with "\" count from the root, others from the open key; keys
// and value names compare without regard to case. Every operation sees the file as it stands (it
// is read again whenever it has changed) and every write replaces it at once, keeping all other
// lines byte for byte. A file without the format's first line holds no keys; the first write puts
// a fresh store in its place. One that cannot be read is never overwritten, and reading from it
// says why it cannot be read.
class TRegistry {
 public:
  TRegistry();
  ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  HKEY RootKey = HKEY_CURRENT_USER;

  bool KeyExists(const QString& key) const;
  // False when the key is missing (and may not or cannot be created); a key open before stays
  // closed then, so the reads and writes that follow fail.
  bool OpenKey(const QString& key, bool CanCreate);
  // Succeeds on an existing key without writing; throws "Erzeugung von Schlüssel %s misslungen".
  void CreateKey(const QString& key);
  int ReadInteger(const QString& name) const;
  bool ReadBool(const QString& name) const;
  // Several values in one rewrite of the store, so no other writer comes in between: all of them
  // or, naming the first, none ("Fehler beim Setzen der Daten für '%s'").
  void WriteIntegers(const QList<std::pair<QString, int>>& werte);
  void CloseKey();

  // ${XDG_CONFIG_HOME:-$HOME/.config}/quellwerk/Zahlfuchs.reg
  static QString store_file();

 private:
  struct Gelesen;
  const Gelesen& gelesen() const;
  const kern::Ablage& ablage() const;
  Exception holfehler(const QString& name) const;
  std::optional<QString> pfad(const QString& key) const;

  mutable std::shared_ptr<const Gelesen> zuletzt;
  bool offen = false;
  QString offener_pfad;  // below the root, components joined by "\"
};

// The store as it stands, read without the lock: nothing, with the reason in `grund`, when it
// cannot be read. No file is an empty store.
std::optional<kern::Ablage> ablage_lesen(QString* grund = nullptr);

// Reads, changes and replaces the store in one step under its lock, so no other copy's write
// comes between the reading and the writing. `aenderung` returns false when there is nothing to
// write. False, with the reason in `grund`, when the store cannot be read or replaced.
bool ablage_aendern(const std::function<bool(kern::Ablage&)>& aenderung, QString* grund = nullptr);
