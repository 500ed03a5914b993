#include "OstrelaCAD/Tools/FontPreviewCombo.h"

#include <algorithm>
#include <cstring>

#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/Fonts.h"
#include "Platform/Ui/SysColors.h"

namespace {
constexpr int kMargenTexto = 2;
constexpr int kAlturaFuente = 16;  // pixels, the cell's: the faces at the size of a dialog's text
}  // namespace

void CFontPreviewCombo::Llenar(const CString& actual) {
  ResetContent();
  for (const std::string& familia : kv::gdi::FontFamilies()) {
    // Texts hold Windows-1252: a face it cannot name is not offered.
    const std::string cara = kv::Utf8ToCp1252(familia);
    if (kv::Cp1252ToUtf8(cara) == familia) AddString(cara.c_str());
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
  LOGFONT logica{};
  logica.lfHeight = std::min(kAlturaFuente, rect.Height() - 2 * kMargenTexto);
  logica.lfCharSet = DEFAULT_CHARSET;
  std::strncpy(logica.lfFaceName, cara.GetString(), LF_FACESIZE - 1);
  CFont fuente;
  fuente.CreateFontIndirect(&logica);
  CFont* anterior = dc->SelectObject(&fuente);
  const int modo = dc->SetBkMode(TRANSPARENT);
  const COLORREF color = dc->SetTextColor(::GetSysColor(elegido ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  rect.left += kMargenTexto;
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
