#include "OstrelaCAD/Tools/FontPreviewCombo.h"

#include <algorithm>
#include <cstring>

#include "OstrelaCAD/Tools/HiColorToolBar.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/Fonts.h"
#include "Platform/Ui/SysColors.h"

namespace {
constexpr int kAlturaFuente = 16;  // pixels: the faces at the size of a dialog's text, closed box too
constexpr int kSangriaTexto = 10;
constexpr UINT kMapaMarcaTrueType = 171;
constexpr int kAnchoMarca = 15, kAltoMarca = 11;
constexpr int kMarcaX = 5, kMarcaY = 4;  // from the item's top left; the text then starts its width further
}  // namespace

void CFontPreviewCombo::Llenar(const CString& actual) {
  if (m_marcaTrueType.GetImageCount() == 0) {
    m_marcaTrueType.Create(kAnchoMarca, kAltoMarca, ILC_COLOR32 | ILC_MASK, 1, 1);
    m_marcaTrueType.AddStrip(cad::MapaBitsModulo(kMapaMarcaTrueType), CLR_NONE);
  }
  ResetContent();
  for (const std::string& familia : kv::gdi::FontFamilies()) {
    // Texts hold Windows-1252: a face it cannot name is not offered.
    const std::string cara = kv::Utf8ToCp1252(familia);
    if (kv::Cp1252ToUtf8(cara) != familia) continue;
    const int indice = AddString(cara.c_str());
    if (indice >= 0 && kv::gdi::IsTrueTypeFamily(familia)) SetItemData(indice, kTrueType);
  }
  if (actual.IsEmpty()) {
    SetCurSel(0);
    return;
  }
  int elegida = FindStringExact(-1, actual);
  if (elegida < 0) elegida = InsertString(0, actual);
  SetCurSel(elegida);
}

void CFontPreviewCombo::DibujarElemento(const DRAWITEMSTRUCT& elemento) const {
  CDC* dc = CDC::FromHandle(elemento.hDC);
  if (!dc || int(elemento.itemID) < 0 || int(elemento.itemID) >= GetCount()) return;
  CString cara;
  GetLBText(int(elemento.itemID), cara);
  CRect rect(elemento.rcItem);
  const bool elegido = (elemento.itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&rect, ::GetSysColor(elegido ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (elemento.itemData & kTrueType) {
    m_marcaTrueType.Draw(dc, 0, CPoint(rect.left + kMarcaX, rect.top + kMarcaY), ILD_TRANSPARENT);
    rect.left += kAnchoMarca;
  }
  LOGFONT logica{};
  logica.lfHeight = kAlturaFuente;
  logica.lfCharSet = DEFAULT_CHARSET;
  std::strncpy(logica.lfFaceName, cara.GetString(), LF_FACESIZE - 1);
  CFont fuente;
  fuente.CreateFontIndirect(&logica);
  CFont* anterior = dc->SelectObject(&fuente);
  const int modo = dc->SetBkMode(TRANSPARENT);
  const COLORREF color = dc->SetTextColor(::GetSysColor(elegido ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  rect.left += kSangriaTexto;
  dc->DrawText(cara, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc->SetTextColor(color);
  dc->SetBkMode(modo);
  dc->SelectObject(anterior);
}

void DDX_FontPreviewCombo(CDataExchange* dx, int id, CString& cara) {
  auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
  if (!combo) return;
  if (dx->m_bSaveAndValidate) {
    if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), cara);
    return;
  }
  if (const int encontrada = combo->FindStringExact(-1, cara); encontrada >= 0) combo->SetCurSel(encontrada);
}
