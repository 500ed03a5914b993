#pragma once
// Recording what a drawing call draws on a context prepared as the host's view prepares it.
#include <algorithm>
#include <vector>

#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Gdi/MetaRecorder.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {

// The drawing calls a context makes, by kind.
struct Grabadora : kv::gdi::MetaRecorder {
  void Record(const kv::gdi::MetaRecord& r) override { ops.push_back(r.op); }
  int Cuenta(kv::gdi::MetaOp op) const { return int(std::count(ops.begin(), ops.end(), op)); }
  std::vector<kv::gdi::MetaOp> ops;
};

// An image context that reports its calls to a recorder.
struct CImagenGrabada : CImageDC {
  CImagenGrabada() : CImageDC(800, 600) {}
  using CDC::SetRecorder;
};

// Runs a drawing call on a prepared context, recording what it draws.
template <class Dibuja>
Grabadora Graba(Dibuja&& dibuja) {
  CImagenGrabada imagen;
  PreparaComoVistaScroll(imagen.GetSafeHdc());
  Grabadora grabadora;
  imagen.SetRecorder(&grabadora);
  dibuja(imagen);
  imagen.SetRecorder(nullptr);
  return grabadora;
}

}  // namespace cadtest
