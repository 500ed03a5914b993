#pragma once
// CSpatialFilter: the clipping boundary of a block insertion, a rectangle (two corners) or a
// polygon in drawing coordinates; the insertion's members show only inside it (or, inverted,
// only outside it).
#include <vector>

#include "Platform/Core/Object.h"

class CArchive;
class CDC;
class CDatosGraficos;
class CRgn;

inline constexpr int kFiltroNuevo = 0x1;
inline constexpr int kFiltroInvertido = 0x2;

class CSpatialFilter : public CObject {
  DECLARE_SERIAL(CSpatialFilter)
 public:
  struct Punto {
    double x = 0, y = 0;
  };

  CSpatialFilter() = default;
  CSpatialFilter(const CSpatialFilter& otro) = default;
  CSpatialFilter& operator=(const CSpatialFilter& otro) = default;

  void Serialize(CArchive& ar) override;

  // Builds the clip region into `region` and selects it on the context (through the engine's
  // mapping); true when clipping is in force. An empty boundary disables clipping.
  bool AplicarRecorte(CDC* dc, CRgn& region, const CDatosGraficos& motor) const;

  int nFlagsFiltro = kFiltroNuevo;
  std::vector<Punto> pPuntos;
  double vFiltro[4] = {0, 0, 0, 1};  // stored and copied, not used by the clipping
  double dFiltro1 = 0, dFiltro2 = 0, dFiltro3 = 0;
};
