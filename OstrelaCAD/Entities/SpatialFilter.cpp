#include "OstrelaCAD/Entities/SpatialFilter.h"

#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"
#include "Platform/Gdi/DC.h"

IMPLEMENT_SERIAL(CSpatialFilter, CObject, 0)

namespace {

using Punto = CSpatialFilter::Punto;

constexpr short kVersionRegistro = 1;
// Logical units kept around the painted area when the boundary is cut to it, so that no edge the
// cut adds can round into view.
constexpr double kMargenVentana = 16;

struct Ventana {
  double xmin, ymin, xmax, ymax;
};

// The painted area of the context in drawing coordinates, grown by the margin.
Ventana VentanaPintada(CDC& dc, const CDatosGraficos& motor) {
  CRect caja;
  dc.GetClipBox(&caja);
  caja.NormalizeRect();
  const double k = motor.m_escalaInversa;
  return {(caja.left - kMargenVentana) * k - motor.m_desplazamiento[0],
          -(caja.bottom + kMargenVentana) * k - motor.m_desplazamiento[1],
          (caja.right + kMargenVentana) * k - motor.m_desplazamiento[0],
          -(caja.top - kMargenVentana) * k - motor.m_desplazamiento[1]};
}

// One side of the Sutherland-Hodgman cut: the part of the polygon on the kept side of a line
// x = limite or y = limite. Points on the kept side keep their winding number.
std::vector<Punto> CortaPorLado(const std::vector<Punto>& poligono, bool ejeX, double limite, bool mayores) {
  const auto valor = [&](const Punto& p) { return ejeX ? p.x : p.y; };
  const auto dentro = [&](const Punto& p) { return mayores ? valor(p) >= limite : valor(p) <= limite; };
  std::vector<Punto> cortado;
  for (std::size_t i = 0; i < poligono.size(); ++i) {
    const Punto& a = poligono[i];
    const Punto& b = poligono[(i + 1) % poligono.size()];
    if (dentro(a)) cortado.push_back(a);
    if (dentro(a) == dentro(b)) continue;
    const double t = (limite - valor(a)) / (valor(b) - valor(a));
    Punto corte{a.x * (1 - t) + b.x * t, a.y * (1 - t) + b.y * t};
    (ejeX ? corte.x : corte.y) = limite;
    cortado.push_back(corte);
  }
  return cortado;
}

std::vector<Punto> CortaAVentana(std::vector<Punto> poligono, const Ventana& v) {
  poligono = CortaPorLado(poligono, true, v.xmin, true);
  poligono = CortaPorLado(poligono, true, v.xmax, false);
  poligono = CortaPorLado(poligono, false, v.ymin, true);
  return CortaPorLado(poligono, false, v.ymax, false);
}

// Area in square pixels.
double AreaPixeles(const std::vector<Punto>& poligono, double escala) {
  double doble = 0;
  for (std::size_t i = 0; i < poligono.size(); ++i) {
    const Punto& a = poligono[i];
    const Punto& b = poligono[(i + 1) % poligono.size()];
    doble += a.x * b.y - b.x * a.y;
  }
  return std::fabs(doble) / 2 * escala * escala;
}

// A region of one pixel just beyond the painted area: it clips everything painted away.
void RegionFuera(CDC& dc, CRgn& region) {
  CRect caja;
  dc.GetClipBox(&caja);
  dc.LPtoDP(&caja);
  caja.NormalizeRect();
  region.CreateRectRgn(caja.left - 2, caja.top - 2, caja.left - 1, caja.top - 1);
}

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
  // Only the part of the boundary over the painted area is turned into pixels: at a close zoom the
  // whole boundary can span millions of pixels, more than a region can be built from.
  const bool recortable = motor.m_escala > 0;
  const Ventana ventana = recortable ? VentanaPintada(*dc, motor) : Ventana{};
  bool fuera = false;
  if (pPuntos.size() == 2) {
    double esquinas[4] = {pPuntos[0].x, pPuntos[0].y, pPuntos[1].x, pPuntos[1].y};
    const bool conArea = std::fabs(esquinas[2] - esquinas[0]) * motor.m_escala >= 1 &&
                         std::fabs(esquinas[3] - esquinas[1]) * motor.m_escala >= 1;
    if (recortable)
      for (int i = 0; i < 4; i += 2) {
        esquinas[i] = std::clamp(esquinas[i], ventana.xmin, ventana.xmax);
        esquinas[i + 1] = std::clamp(esquinas[i + 1], ventana.ymin, ventana.ymax);
      }
    CRect rect = motor.ConvierteRectanguloALogico(esquinas);
    dc->LPtoDP(&rect);
    rect.NormalizeRect();
    fuera = rect.IsRectEmpty() && conArea;
    region.CreateRectRgnIndirect(&rect);
  } else {
    const std::vector<Punto> contorno = recortable ? CortaAVentana(pPuntos, ventana) : pPuntos;
    fuera = contorno.size() < 3 && AreaPixeles(pPuntos, motor.m_escala) >= 1;
    std::vector<POINT> puntos;
    puntos.reserve(contorno.size());
    for (const Punto& p : contorno) puntos.push_back(motor.ConviertePuntoALogico(p.x, p.y));
    dc->LPtoDP(puntos.data(), int(puntos.size()));
    if (!region.CreatePolygonRgn(puntos.data(), int(puntos.size()), WINDING)) region.CreateRectRgn(0, 0, 0, 0);
  }
  // A boundary wholly beyond the painted area hides all of it, as the whole boundary would.
  if (fuera && !(nFlagsFiltro & kFiltroInvertido)) {
    region.DeleteObject();
    RegionFuera(*dc, region);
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
