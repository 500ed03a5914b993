#pragma once
// CPropertyComboBox: a property-grid line holding the index of one of its options, picked from a
// drop-down list (no typing). As the list opens the grid's owner (or its parent) gets
// WM_FILL_PROPERTY_COMBO with the line's data and the list, to fill or adjust it.
#include "Platform/Ui/PropertyGridCtrl.h"

inline constexpr UINT WM_FILL_PROPERTY_COMBO = 1524;  // wParam the line's data, lParam the CComboBox

class CPropertyComboBox : public CMFCPropertyGridProperty {
 public:
  CPropertyComboBox(const CString& name, int option, LPCTSTR description = nullptr, DWORD_PTR data = 0);

  CString FormatProperty() override;
  // An option's text picks it.
  BOOL TextToVar(const CString& text) override;
  void OnDrawValue(CDC* dc, CRect rect) override;
  CComboBox* CreateCombo(CWnd* parent, CRect rect) override;
  void OnSelectCombo() override;

 protected:
  // The grid's font, bold for a changed value when the grid marks them.
  void DrawValueText(CDC* dc, CRect rect, const CString& text);
  // Makes the list (of the kind the line needs), lets the owner fill it and returns it.
  CComboBox* OfferCombo(std::unique_ptr<CComboBox> combo, CWnd* parent, CRect rect);
};
