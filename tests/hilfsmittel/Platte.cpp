#include "Platte.h"

#include <QDir>
#include <QFile>
#include <QProcess>

KleinePlatte::KleinePlatte(const QString& ordner)
    : ordner(ordner),
      eingehaengt(QDir().mkpath(ordner) &&
                  QProcess::execute(QStringLiteral("mount"),
                                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                     QStringLiteral("size=64k"), QStringLiteral("tmpfs"), ordner}) == 0) {}

KleinePlatte::~KleinePlatte() {
  if (eingehaengt) QProcess::execute(QStringLiteral("umount"), {ordner});
}

bool KleinePlatte::fuellen() const {
  QFile fueller(ordner + QStringLiteral("/fueller"));
  if (!fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  // Ever smaller blocks, down to single bytes, so the last partial block is used up too.
  for (qsizetype groesse = 4096; groesse >= 1; groesse /= 2) {
    const QByteArray block(groesse, 'x');
    while (fueller.write(block) == block.size()) {
    }
  }
  return true;
}
