#include "Kelvora/Catalogues/dialogs/FontPreviewCombo.h"

#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/Fonts.h"
#include "Platform/Ui/DataExchange.h"

void CFontPreviewCombo::LlenarFuentes(const CString& nombre) {
  ResetContent();
  for (const std::string& familia : kv::gdi::FontFamilies()) {
    // Names are kept in Windows-1252: a face it cannot name is not offered.
    const std::string cara = kv::Utf8ToCp1252(familia);
    if (kv::Cp1252ToUtf8(cara) != familia) continue;
    const int indice = AddString(cara.c_str());
    if (indice >= 0 && kv::gdi::IsTrueTypeFamily(familia)) SetItemData(indice, kTrueType);
  }
  const int elegida = FindStringExact(-1, nombre);
  SetCurSel(elegida >= 0 ? elegida : 0);
}

void CFontPreviewCombo::IntercambiarNombreFuente(CDataExchange* dx, CString& nombre) {
  if (dx->m_bSaveAndValidate) {
    if (GetCurSel() >= 0) GetLBText(GetCurSel(), nombre);
    return;
  }
  for (int i = 0; i < GetCount(); ++i) {
    CString cara;
    GetLBText(i, cara);
    if (cara == nombre) {
      SetCurSel(i);
      return;
    }
  }
}
