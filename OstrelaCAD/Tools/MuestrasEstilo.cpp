/*
 * Draws fill and pen samples into an owner-drawn item. Both functions shrink the item to the same
 * sample rectangle, draw with temporary GDI objects, and put the selection mark on last so that
 * the sample cannot cover it.
 */
#include "OstrelaCAD/Tools/MuestrasEstilo.h"

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/SysColors.h"

namespace cad {
namespace {

constexpr int kEsquinaMuestra = 3;
constexpr int kMargenLinea = 3;

// The item less 2 pixels left and top, 1 right and bottom, then the inset on both sides.
CRect RectanguloMuestra(const CRect& item, int sangria) {
  CRect r(item.left + 2, item.top + 2, item.right - 1, item.bottom - 1);
  r.left += sangria;
  r.right -= sangria;
  return r;
}

}  // namespace

void DibujarMuestraRelleno(CDC& dc, const CRect& item, int sangria, const LOGBRUSH& brocha, COLORREF color,
                           bool seleccionado) {
  const CRect r = RectanguloMuestra(item, sangria);
  LOGBRUSH coloreada = brocha;
  coloreada.lbColor = color;
  CBrush relleno;
  relleno.CreateBrushIndirect(&coloreada);
  // With inset 0 the null pen leaves the shape without an outline.
  CPen borde(sangria ? PS_SOLID : PS_NULL, 1, ::GetSysColor(COLOR_BTNSHADOW));
  CBrush* brochaAnterior = dc.SelectObject(&relleno);
  CPen* plumaAnterior = dc.SelectObject(&borde);
  dc.RoundRect(r.left, r.top, r.right, r.bottom, kEsquinaMuestra, kEsquinaMuestra);
  // The old objects go back before the pen and brush are destroyed at the end of the function,
  // since GDI objects must not be deleted while selected.
  dc.SelectObject(plumaAnterior);
  dc.SelectObject(brochaAnterior);
  if (seleccionado) DibujarMarcaSeleccion(dc, item, ::GetSysColor(COLOR_MENUTEXT));
}

void DibujarMuestraPluma(CDC& dc, const CRect& item, int sangria, int estilo, COLORREF color, bool seleccionado) {
  const CRect r = RectanguloMuestra(item, sangria);
  const int izquierda = r.left + kMargenLinea, derecha = r.right - kMargenLinea;
  // A narrow item gets no line, only its mark: 40 pixels wide with inset 16 gives r from 18 to 23,
  // and the margins turn that into 21 to 20.
  if (derecha > izquierda) {
    CPen pluma(estilo, 1, color);
    CPen* anterior = dc.SelectObject(&pluma);
    const int y = r.top + r.Height() / 2;
    dc.MoveTo(izquierda, y);
    dc.LineTo(derecha, y);
    dc.SelectObject(anterior);
  }
  if (seleccionado) DibujarMarcaSeleccion(dc, item, ::GetSysColor(COLOR_MENUTEXT));
}

}  // namespace cad
