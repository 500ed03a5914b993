#pragma once
// CPropertyColor: a property-grid line holding a colour index of a colour table: a swatch of the
// table's colour before its text ("%d", "Por capa" for 256, "Por bloque" for 0), typed or picked in
// the table's chooser behind the line's button (by layer and by block offered, the table left as
// it is). Without a table the line shows the text only and has no chooser. In its own namespace:
// the XML editor's colour line has the same name.
#include "Platform/Ui/PropertyGridCtrl.h"

class CColorTable;

namespace bimui {

class CPropertyColor : public CMFCPropertyGridProperty {
 public:
  CPropertyColor(const CString& name, short index, CColorTable* table);

  short Index() const { return m_varValue.Short(); }
  void SetIndex(short index) { SetValue(CComVariant(SHORT(index))); }

  CString FormatProperty() override;
  // "Por capa", "Por bloque" or an index from 1 to 255; any other text keeps the index.
  BOOL TextToVar(const CString& text) override;
  void OnDrawValue(CDC* dc, CRect rect) override;
  // The chooser's pick is reported to the grid's owner like a typed index.
  void OnClickButton(CPoint point) override;
  // The typed index's edit starts right of the swatch, which stays in sight; no spin control.
  void AdjustInPlaceEditRect(CRect& edit, CRect& spin) override;

 protected:
  CPropertyColor(const CString& name, short index, const CString& description, DWORD_PTR data, CColorTable* table);

  CColorTable* m_pColorTable;  // not owned
};

}  // namespace bimui
