#include "OstrelaCAD/Tools/FontPreviewCombo.h"

#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/Fonts.h"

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

void DDX_FontPreviewCombo(CDataExchange* dx, int id, CString& cara) {
  auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
  if (!combo) return;
  if (dx->m_bSaveAndValidate) {
    if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), cara);
    return;
  }
  if (const int encontrada = combo->FindStringExact(-1, cara); encontrada >= 0) combo->SetCurSel(encontrada);
}
