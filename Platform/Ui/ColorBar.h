#pragma once
// CMFCColorBar: a grid of swatches of a palette, one of them chosen, and a button for any other
// colour that opens the full colour dialog; optionally a button above the grid for an automatic
// colour. A choice tells the parent by WM_COMMAND with the
// bar's id.
#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Window.h"

class CMFCColorBar : public CWnd {
 public:
  static constexpr int kOtherId = 100;      // the other-colour button
  static constexpr int kAutomaticId = 101;  // the automatic-colour button

  // Before Create: a button above the grid that chooses the given colour.
  void EnableAutomaticButton(const char* text, COLORREF automatic);

  // Creates the bar in rect of parent with the given number of columns.
  BOOL Create(CWnd* parent, const CRect& rect, UINT id, int columns, std::vector<COLORREF> palette, COLORREF chosen,
              const char* otherText = "Otro...");
  COLORREF GetColor() const { return m_color; }
  void SetColor(COLORREF color);
  // The swatch under a client point, or -1.
  int CellAt(CPoint point) const;
  CRect CellRect(int index) const;

 protected:
  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnOther();
  void OnAutomatic() { Choose(m_automatic); }
  DECLARE_MESSAGE_MAP()

 private:
  void Choose(COLORREF color);
  int CellSide() const;
  int GridTop() const;
  CButton m_other, m_automaticButton;
  CString m_automaticText;  // empty: no automatic button
  COLORREF m_automatic = 0;
  std::vector<COLORREF> m_palette;
  int m_columns = 12;
  COLORREF m_color = 0;
};
