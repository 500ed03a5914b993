// The drawing as a Windows metafile (with the placeable header) or an enhanced metafile: the view
// is lent to the exported extents, widened by 2 % on every side, while every exported entity
// draws itself into the metafile; the file is written through a temporary one.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ImagenMetarchivo.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/MetaFileDC.h"
#include "Platform/Gdi/PlaceableMetafile.h"

namespace {

constexpr double kAnchoWMF = 12000, kAnchoEMF = 4252;
constexpr double kMaximoWMF = 32767;  // the placeable header keeps 16-bit bounds
constexpr char kDescripcionEMF[] = "Ostrela\0Ostrela\0";  // and the final zero of the literal

// The area of the exported layers, or the view's window when no layer has extents.
bool AreaExportada(const CDatosGraficos& motor, RectanguloMundo& area) {
  double extension[4];
  area = motor.DameExtensionCapas(extension) ? RectanguloMundo::De(extension) : motor.m_papel;
  if (area.ymax < area.ymin) std::swap(area.ymax, area.ymin);
  return cad::AreaImagen(area);
}

}  // namespace

int CDatosGraficos::ExportarWMF(const CString& ruta) {
  RectanguloMundo area;
  if (!AreaExportada(*this, area)) return 0;
  const double escala = std::min(kAnchoWMF / area.Ancho(), kMaximoWMF / area.Alto());
  CMetaFileDC dc;
  if (!dc.Create()) return 0;
  const CSize tamano = cad::TamanoLogico(area, escala);
  cad::DibujaImagen(*this, dc, area, escala, tamano, true, cad::EntidadesExportables(*this));
  if (!dc.Close()) return 0;
  std::vector<BYTE> bytes = dc.GetBytes();
  if (!kv::gdi::AddPlaceableHeader(bytes, CRect(CPoint(0, 0), tamano))) return 0;
  return kv::WriteFileAtomically(ruta, bytes) ? 1 : 0;
}

int CDatosGraficos::ExportarEMF(const CString& ruta) {
  RectanguloMundo area;
  if (!AreaExportada(*this, area)) return 0;
  CMetaFileDC dc;
  if (!dc.CreateEnhanced(nullptr, nullptr, nullptr, kDescripcionEMF, sizeof kDescripcionEMF)) return 0;
  const double escala = kAnchoEMF / area.Ancho();
  cad::DibujaImagen(*this, dc, area, escala, cad::TamanoLogico(area, escala), false, cad::EntidadesExportables(*this));
  if (!dc.CloseEnhanced()) return 0;
  return kv::WriteFileAtomically(ruta, dc.GetBytes()) ? 1 : 0;
}
