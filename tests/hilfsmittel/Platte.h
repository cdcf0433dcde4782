#pragma once

#include <QString>

// A small file system of its own, mounted on a folder for one test, so a disk can be filled up.
// Mounting needs root; where it is not allowed, bereit() is false and the test should skip.
class KleinePlatte {
 public:
  explicit KleinePlatte(const QString& ordner);
  ~KleinePlatte();
  KleinePlatte(const KleinePlatte&) = delete;
  KleinePlatte& operator=(const KleinePlatte&) = delete;

  bool bereit() const { return eingehaengt; }
  // Writes a filler file until not one more byte fits.
  bool fuellen() const;

 private:
  QString ordner;
  bool eingehaengt;
};
