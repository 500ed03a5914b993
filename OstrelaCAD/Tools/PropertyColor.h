#pragma once
// The tool panel's colour line: a swatch of the colour table's colour beside the colour's name,
// "Por capa" (256) or "Por bloque" (257); nothing when the selection mixes colours (-1). Its button
// opens the table's chooser, which offers by layer and by block and leaves the table as it is.
#include "Platform/Ui/PropertyGridCtrl.h"

class CColorTable;

namespace cad {

class CPropertyColor : public CMFCPropertyGridProperty {
 public:
  CPropertyColor(const CString& name, const CString& description, DWORD_PTR data, CColorTable& tabla);

  short Index() const { return m_varValue.Short(); }
  void SetIndex(short index) { SetValue(CComVariant(SHORT(index))); }

  CString FormatProperty() override;
  // A colour's name or an index from 1 to 255; anything else is refused.
  BOOL TextToVar(const CString& text) override;
  void OnDrawValue(CDC* dc, CRect rect) override;
  void OnClickButton(CPoint point) override;

 private:
  CColorTable& m_tabla;
};

}  // namespace cad
