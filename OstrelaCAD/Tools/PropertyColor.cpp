#include "OstrelaCAD/Tools/PropertyColor.h"

#include <cstdlib>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaCAD/Engine/Colores.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr short kMezcla = -1, kPrimerColor = 1, kUltimoColor = 255;
constexpr int kSeparacion = 4;  // between the swatch and the name

}  // namespace

namespace cad {

CPropertyColor::CPropertyColor(const CString& name, const CString& description, DWORD_PTR data, CColorTable& tabla)
    : CMFCPropertyGridProperty(name, CComVariant(SHORT(kMezcla)), description, data), m_tabla(tabla) {
  m_dwFlags |= AFX_PROP_HAS_BUTTON;
}

CString CPropertyColor::FormatProperty() {
  CString nombre;
  if (Index() != kMezcla) DameNombreColor(Index(), nombre);
  return nombre;
}

BOOL CPropertyColor::TextToVar(const CString& text) {
  // The named values run on from the table's colours: 256 by layer, 257 by block.
  for (short valor = kPrimerColor; valor <= kPorBloque; ++valor)
    if (CString nombre; DameNombreColor(valor, nombre), nombre == text) {
      m_varValue = CComVariant(SHORT(valor));
      return TRUE;
    }
  char* fin = nullptr;
  const long numero = std::strtol(text.GetString(), &fin, 10);
  if (text.IsEmpty() || *fin != '\0' || numero < kPrimerColor || numero > kUltimoColor) return FALSE;
  m_varValue = CComVariant(SHORT(numero));
  return TRUE;
}

void CPropertyColor::OnDrawValue(CDC* dc, CRect rect) {
  if (Index() >= kPrimerColor && Index() <= kUltimoColor) {
    CRect muestra(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
    muestra.DeflateRect(2, 2);
    dc->FillSolidRect(&muestra, m_tabla.GetRGB(Index()));
    CBrush negro(RGB(0, 0, 0));
    dc->FrameRect(&muestra, &negro);
    rect.left = muestra.right + kSeparacion;
  }
  CMFCPropertyGridProperty::OnDrawValue(dc, rect);
}

void CPropertyColor::OnClickButton(CPoint) {
  short indice = Index() == kMezcla ? kPorCapa : Index();
  if (!m_pWndList || !m_tabla.ChooseColor(m_pWndList, indice, true, false)) return;
  SetIndex(indice);
  m_pWndList->OnPropertyChanged(this);
  Redraw();
}

}  // namespace cad
