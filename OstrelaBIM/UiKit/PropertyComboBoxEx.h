#pragma once
// CPropertyComboBoxEx: a property-grid line holding an item's data, shown as a picture of the
// layer pictures and a text, picked from a drop-down list with pictures that the grid's owner
// fills on WM_FILL_PROPERTY_COMBO (the Properties page: the model's layers).
#include "OstrelaBIM/UiKit/PropertyComboBox.h"

class CPropertyComboBoxEx : public CPropertyComboBox {
 public:
  static constexpr DWORD_PTR kCurrentLayerData = 901;

  CPropertyComboBoxEx(const CString& name, LONG value);

  void SetValueText(LONG value, const CString& text, int image);
  LPCTSTR GetValueText() const { return m_strText; }
  int GetImage() const { return m_nImage; }

  CString FormatProperty() override { return m_strText; }
  BOOL TextToVar(const CString&) override { return FALSE; }
  void OnDrawValue(CDC* dc, CRect rect) override;
  CComboBox* CreateCombo(CWnd* parent, CRect rect) override;
  void OnSelectCombo() override;

 protected:
  CImageList m_Images;
  CString m_strText;
  int m_nImage = 0;  // negative: no picture
};
