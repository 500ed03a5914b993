#pragma once
// What linear dimensions and leaders share: the style they are drawn with and their stored points.
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "Platform/Core/Archive.h"

namespace cad {

// The style of that id, else the table's current one; none when the table has neither or the
// style's sizes cannot be drawn.
inline CEstiloAcotacion* EstiloDibujable(const CDatosGraficos* motor, DWORD idEstilo) {
  CEstiloAcotacion* estilo = motor ? motor->m_estilosAcotacion.EstiloDeEntidad(idEstilo) : nullptr;
  return estilo && estilo->EsDibujable() ? estilo : nullptr;
}

inline bool PuntoFinito(const PuntoMundo& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// x, y and z stored; read back with w = 1.
inline void TransfierePuntoCota(CArchive& ar, PuntoMundo& p) {
  if (ar.IsStoring()) {
    ar << p.x << p.y << p.z;
    return;
  }
  p = {};
  ar >> p.x >> p.y >> p.z;
}

}  // namespace cad
