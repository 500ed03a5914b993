/*
 * Fills a combo box with font faces, draws its entries through the shared preview and exchanges
 * the selected name with a dialog. Llenar works on the control's window, which must exist by then,
 * and loads the mark that DibujarElemento hands to the preview.
 */
#include "OstrelaCAD/Tools/FontPreviewCombo.h"

#include "OstrelaCAD/Tools/HiColorToolBar.h"
#include "Platform/Ui/FontPreview.h"

namespace {
constexpr int kAlturaFuente = 16;  // pixels: the faces at the size of a dialog's text, closed box too
constexpr UINT kMapaMarcaTrueType = 171;
constexpr int kAnchoMarca = 15, kAltoMarca = 11;
}  // namespace

void CFontPreviewCombo::Llenar(const CString& actual) {
  // The mark is loaded by the first fill only; later fills replace just the entries.
  if (m_marcaTrueType.GetImageCount() == 0) {
    m_marcaTrueType.Create(kAnchoMarca, kAltoMarca, ILC_COLOR32 | ILC_MASK, 1, 1);
    m_marcaTrueType.AddStrip(cad::MapaBitsModulo(kMapaMarcaTrueType), CLR_NONE);
  }
  ResetContent();
  kv::AddFontFaces(*this, kTrueType);
  if (actual.IsEmpty()) {
    SetCurSel(0);
    return;
  }
  int elegida = FindStringExact(-1, actual);
  // InsertString keeps the entry at index 0 even in a sorted box; it is not given the kTrueType
  // item data here.
  if (elegida < 0) elegida = InsertString(0, actual);
  SetCurSel(elegida);
}

void CFontPreviewCombo::DibujarElemento(const DRAWITEMSTRUCT& elemento) const {
  kv::FontPreview vista;
  vista.fontHeight = kAlturaFuente;
  vista.trueTypeMark = &m_marcaTrueType;
  vista.trueTypeData = kTrueType;
  kv::DrawFontPreviewItem(*this, elemento, vista);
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
