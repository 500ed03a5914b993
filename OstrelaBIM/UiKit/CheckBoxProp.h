#pragma once
// CCheckBoxProp: a property-grid line shown as a check box in its name column (shifted right by a
// number of box widths), with a fixed text in its value column; a click on the box, a double-click
// elsewhere on the line or Space ticks it. Its data is what its owner finds it again by.
#include "Platform/Ui/PropertyGridCtrl.h"

class CCheckBoxProp : public CMFCPropertyGridProperty {
 public:
  CCheckBoxProp(const CString& name, bool checked, const CString& description, DWORD_PTR data, int column = 0,
                const CString& text = CString());

  bool IsChecked() const { return m_varValue.Long() != 0; }
  // Sets the box and repaints the grid at once, without telling the grid's owner.
  void SetChecked(bool checked);

  bool DrawsName() const override { return true; }
  void OnDrawName(CDC* dc, CRect rect) override;
  void OnDrawValue(CDC* dc, CRect rect) override;
  BOOL OnDblClk(CPoint point) override;
  BOOL PushChar(UINT ch) override;
  void OnClickName(CPoint point) override;

 protected:
  virtual void OnDrawCheckBox(CDC* dc, CRect box, bool checked);

  CRect m_rectCheck;  // where the box was drawn last, in the name cell's coordinates
  CString m_strText;
  int m_nColumn;

 private:
  void Toggle();
};
