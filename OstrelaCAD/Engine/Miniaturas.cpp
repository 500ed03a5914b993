// Pictures of the drawing painted into a device context and rectangle of the caller: the whole
// drawing, one entity with its surroundings, a group of entities. The view is lent to the picture
// and put back afterwards; the engine's own view is not repainted.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/VistaGuardada.h"
#include "OstrelaCAD/Engine/VistaPrevia.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr int kMargen = 6;
constexpr COLORREF kGrisContexto = 0xC0C0C0, kGrisClaro = 0xF0F0F0, kGrisOscuro = 0x5C5C5C;
// The group picture uses zoom - 1 as its margin, so this floor gives -0.45 and a square with a
// tenth of the group's longer side. At 0.5 the square would have no side at all.
constexpr double kZoomMinimoGrupo = 0.55;


// The context's pen and brush, put back when the scope ends.
class PlumaYBrochaGuardadas {
 public:
  explicit PlumaYBrochaGuardadas(CDC* dc) : m_dc(dc), m_pluma(dc->GetCurrentPen()), m_brocha(dc->GetCurrentBrush()) {}
  ~PlumaYBrochaGuardadas() {
    if (m_pluma) m_dc->SelectObject(m_pluma);
    if (m_brocha) m_dc->SelectObject(m_brocha);
  }
  PlumaYBrochaGuardadas(const PlumaYBrochaGuardadas&) = delete;
  PlumaYBrochaGuardadas& operator=(const PlumaYBrochaGuardadas&) = delete;

 private:
  CDC* m_dc;
  CPen* m_pluma;
  CBrush* m_brocha;
};

}  // namespace

namespace cad {

// Both sides must be tiny: a horizontal or vertical line still gets its picture.
bool Degenerado(const RectanguloMundo& r) { return r.Ancho() < kLadoMinimo && r.Alto() < kLadoMinimo; }

RectanguloMundo Cuadrado(const RectanguloMundo& r, double margen) {
  const double lado = std::max(r.Ancho(), r.Alto());
  // The margin is a fraction of the longer side, added at each end. A 10 by 4 rectangle with
  // margin 0.4 gives a half side of 5 + 4 = 9, so an 18 by 18 square about the same centre.
  const double mitad = lado / 2 + margen * lado;
  return {r.CentroX() - mitad, r.CentroY() + mitad, r.CentroX() + mitad, r.CentroY() - mitad};
}

// The view fitted to a target size in pixels showing `papel`; upside down, logical y grows
// downwards from 0 at the top.
void AjustaVista(CDatosGraficos& motor, CSize destino, RectanguloMundo papel, bool invertida) {
  motor.m_tamanoTotal = destino;
  papel.AjustaAspecto(destino.cx, destino.cy);
  // Swapped only after the aspect has been fitted, so AjustaAspecto works on an upright rectangle.
  if (invertida) std::swap(papel.ymax, papel.ymin);
  motor.m_papel = papel;
  motor.RecalculaMapeo();
}

}  // namespace cad

void CDatosGraficos::DibujaEnRectangulo(CDC* dc, const CRect& rect) {
  // Filled before any early return, so a drawing without extents still leaves a plain background.
  dc->FillSolidRect(&rect, m_colorFondo);
  double extension[4] = {0, 0, 0, 0};
  DameExtensionDibujo(extension, true);
  const RectanguloMundo e = RectanguloMundo::De(extension);
  if (cad::Degenerado(e)) return;
  cad::OrigenGuardado origen(dc);
  const CSize extensionVentana = dc->GetWindowExt();
  struct Extension {
    CDC* dc;
    CSize antes;
    // Puts the window extent back on every way out of the function.
    ~Extension() { dc->SetWindowExt(antes); }
  } extensionGuardada{dc, extensionVentana};
  // The vertical extent is negative, which goes with the upright view asked for below. For a 200
  // by 100 rectangle at 0,0 the origin is (-1, -99), the extent (198, -102) and the picture 198 by
  // 98.
  dc->SetWindowOrg(-1, rect.top - rect.bottom + 1);
  dc->SetWindowExt(rect.right - rect.left - 2, rect.top - rect.bottom - 2);
  // Must come before AjustaVista, which overwrites the engine's size, paper rectangle and mapping.
  cad::VistaGuardada vista(*this);
  cad::AjustaVista(*this, CSize(rect.right - rect.left - 2, rect.bottom - rect.top - 2), e, false);
  for (const auto& capa : m_capas) {
    if (capa->m_flags & kCFlagOculta) continue;
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      CEntidad* entidad = capa->m_entidades.GetNext(pos);
      if (!(entidad->m_flags & kEFlagOculta)) entidad->Dibujar(dc, nullptr);
    }
  }
}

void CDatosGraficos::DibujaEntidadEnRectangulo(CDC* dc, CEntidad* entidad, const CRect& rect, double zoom,
                                                int todasCapas, int grisPorCapa) {
  // A null entity draws nothing here; passed on, it would mean the current selection.
  if (entidad) cad::DibujaVistaPrevia(*this, entidad, dc, rect, zoom, todasCapas, grisPorCapa);
}

void cad::DibujaVistaPrevia(CDatosGraficos& motor, CEntidad* entidad, CDC* dc, const CRect& rect, double zoom,
                            int todasCapas, int grisPorCapa) {
  dc->FillSolidRect(&rect, motor.m_colorFondo);
  CRect interior = rect;
  interior.DeflateRect(kMargen, kMargen);
  cad::OrigenGuardado origen(dc);
  // Shifts logical 0,0 inwards by the margin, matching the deflated size given to AjustaVista.
  dc->SetWindowOrg(-kMargen, -kMargen);
  std::vector<CEntidad*> dibujadas;
  if (entidad) dibujadas.push_back(entidad);
  else dibujadas = motor.m_seleccion;
  double extremos[4] = {0, 0, 0, 0};
  if (dibujadas.empty() || !motor.CalculaExtensionGrupo(dibujadas, extremos)) return;
  const RectanguloMundo e = RectanguloMundo::De(extremos);
  if (cad::Degenerado(e)) return;
  cad::VistaGuardada vista(motor);
  // A larger zoom shows more surroundings: 1 leaves 0.4 of the longer side around the subject, 2
  // leaves 0.8.
  cad::AjustaVista(motor, interior.Size(), cad::Cuadrado(e, 0.4 * zoom), true);
  {
    CPen gris(PS_SOLID, 1, kGrisContexto), claro(PS_SOLID, 1, kGrisClaro);
    // Declared after the two pens so that it is destroyed first: the old pen is selected back
    // before gris and claro are deleted.
    PlumaYBrochaGuardadas guardadas(dc);
    dc->SelectStockObject(NULL_BRUSH);
    if (!grisPorCapa) dc->SelectObject(&gris);
    for (const auto& capa : motor.m_capas) {
      const bool calculo = (capa->m_flags & kCFlagCalculo) != 0;
      // Without todasCapas, only layers flagged kCFlagCalculo supply surroundings.
      if (!todasCapas && !calculo) continue;
      // With grisPorCapa the flagged layers take the darker grey and the others the lighter one;
      // otherwise the grey chosen above serves for all of them.
      if (grisPorCapa) dc->SelectObject(calculo ? &gris : &claro);
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
        CEntidad* otra = capa->m_entidades.GetNext(pos);
        if (otra->ExtensionSolapa(extremos)) otra->DibujarContorno(dc);
      }
    }
  }
  // The subjects are drawn last, over the outlines, which may include their own.
  for (CEntidad* dibujada : dibujadas) dibujada->Dibujar(dc, nullptr);
}

void CDatosGraficos::DibujaGrupoEnRectangulo(CDC* dc, const std::vector<CEntidad*>& grupo, const CRect& rect,
                                              double zoom, DWORD flags) {
  dc->FillSolidRect(&rect, m_colorFondo);
  CPen contexto(PS_SOLID, 1, cad::EsColorClaro(m_colorFondo) ? kGrisClaro : kGrisOscuro);
  CRect interior = rect;
  interior.DeflateRect(kMargen, kMargen);
  cad::OrigenGuardado origen(dc);
  dc->SetWindowOrg(-kMargen, -kMargen);
  double extremos[4] = {0, 0, 0, 0};
  // Bit 0 of flags frames the picture on the group; without it the selection sets the frame, and
  // group members outside that frame are skipped below.
  if (!CalculaExtensionGrupo((flags & 0x1) ? grupo : m_seleccion, extremos)) return;
  const RectanguloMundo e = RectanguloMundo::De(extremos);
  if (cad::Degenerado(e)) return;
  cad::VistaGuardada vista(*this);
  // Here zoom 1 means no margin and 1.4 a margin of 0.4 of the longer side; values below 1 crop
  // into the extents.
  cad::AjustaVista(*this, interior.Size(), cad::Cuadrado(e, std::max(zoom, kZoomMinimoGrupo) - 1), true);
  {
    PlumaYBrochaGuardadas guardadas(dc);
    dc->SelectStockObject(NULL_BRUSH);
    dc->SelectObject(&contexto);
    // The surroundings come from the selection alone, and entities without a layer are passed
    // over.
    for (CEntidad* seleccionada : m_seleccion)
      if (seleccionada->m_capa && (seleccionada->m_capa->m_flags & kCFlagCalculo) &&
          seleccionada->ExtensionSolapa(extremos))
        seleccionada->DibujarContorno(dc);
  }
  for (CEntidad* entidad : grupo)
    if (entidad->ExtensionSolapa(extremos)) entidad->Dibujar(dc, nullptr);
}
