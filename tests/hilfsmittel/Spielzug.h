#pragma once

#include <array>

#include "Modal.h"
#include "spiel_dlg.h"

// The answer of a player to "Spiel eingeben": the six digits entered, then OK.
inline Modal::Schritt tippen(std::array<int, 6> tipp) {
  return [tipp](QWidget* w) {
    auto* d = qobject_cast<Tdlg_spiel*>(w);
    if (!d) return QTest::qFail("Nicht der Dialog \"Spiel eingeben\"", __FILE__, __LINE__);
    for (int p = 0; p < 6; ++p) d->spe_zahl[p]->setValue(tipp[p]);
    klicke(d, QStringLiteral("OK"));
  };
}
