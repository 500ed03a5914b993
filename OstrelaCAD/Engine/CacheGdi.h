#pragma once
// The engine's one cached pen, brush and font: every entity selects them through the engine, so
// consecutive entities with equal properties share one GDI object.
#include <cstring>

#include "Platform/Gdi/GdiObject.h"

namespace cad {

struct ClavePluma {
  int estilo = -1, ancho = 0, cero = 0;
  COLORREF color = 0;
  friend bool operator==(const ClavePluma&, const ClavePluma&) = default;
};

struct CacheGdi {
  ClavePluma clavePluma;
  CPen pluma;
  LOGBRUSH claveBrocha{};
  CBrush brocha;
  LOGFONT claveFuente{};
  CFont fuente;

  bool MismaBrocha(const LOGBRUSH& b) const {
    return brocha.GetSafeHandle() && b.lbStyle == claveBrocha.lbStyle && b.lbColor == claveBrocha.lbColor &&
           b.lbHatch == claveBrocha.lbHatch;
  }
  bool MismaFuente(const LOGFONT& f) const {
    return fuente.GetSafeHandle() && std::memcmp(&f, &claveFuente, sizeof f) == 0;
  }
};

}  // namespace cad
