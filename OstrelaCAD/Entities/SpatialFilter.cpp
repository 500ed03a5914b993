#include "OstrelaCAD/Entities/SpatialFilter.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"
#include "Platform/Gdi/DC.h"

IMPLEMENT_SERIAL(CSpatialFilter, CObject, 0)

namespace {

constexpr short kVersionRegistro = 1;

}  // namespace

void CSpatialFilter::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << kVersionRegistro << nFlagsFiltro << int(pPuntos.size());
    for (const Punto& p : pPuntos) ar << p.x << p.y;
    ar << dFiltro1 << dFiltro2 << dFiltro3 << vFiltro[0] << vFiltro[1] << vFiltro[2];
    return;
  }
  short version = 0;
  ar >> version;
  if (version > kVersionRegistro) AfxThrowArchiveException(CArchiveException::badSchema, "CSpatialFilter");
  int flags = 0, cuenta = 0;
  ar >> flags >> cuenta;
  if (cuenta < 0) AfxThrowArchiveException(CArchiveException::badIndex, "CSpatialFilter");
  ar.CheckCount(ULONGLONG(cuenta), sizeof(Punto));
  std::vector<Punto> puntos(static_cast<std::size_t>(cuenta));
  for (Punto& p : puntos) ar >> p.x >> p.y;
  ar >> dFiltro1 >> dFiltro2 >> dFiltro3 >> vFiltro[0] >> vFiltro[1] >> vFiltro[2];
  nFlagsFiltro = flags;
  pPuntos = std::move(puntos);
}

bool CSpatialFilter::AplicarRecorte(CDC* dc, CRgn& region, const CDatosGraficos& motor) const {
  if (!dc || pPuntos.size() < 2) return false;
  if (pPuntos.size() == 2) {
    const double esquinas[4] = {pPuntos[0].x, pPuntos[0].y, pPuntos[1].x, pPuntos[1].y};
    CRect rect = motor.ConvierteRectanguloALogico(esquinas);
    dc->LPtoDP(&rect);
    rect.NormalizeRect();
    region.CreateRectRgnIndirect(&rect);
  } else {
    std::vector<POINT> puntos;
    puntos.reserve(pPuntos.size());
    for (const Punto& p : pPuntos) puntos.push_back(motor.ConviertePuntoALogico(p.x, p.y));
    dc->LPtoDP(puntos.data(), int(puntos.size()));
    region.CreatePolygonRgn(puntos.data(), int(puntos.size()), WINDING);
  }
  if (nFlagsFiltro & kFiltroInvertido) {
    CRect caja;
    dc->GetClipBox(&caja);
    dc->LPtoDP(&caja);
    caja.NormalizeRect();
    CRgn visible, contorno;
    visible.CreateRectRgnIndirect(&caja);
    contorno.CopyRgn(&region);
    region.CombineRgn(&visible, &contorno, RGN_DIFF);
  }
  const int resultado = dc->SelectClipRgn(&region);
  if (resultado == SIMPLEREGION || resultado == COMPLEXREGION) return true;
  dc->SelectClipRgn(nullptr);
  return false;
}
