#pragma once
// CMFCColorButton: a push button that shows a colour. A click lets the user choose another one in
// the colour dialog, or, once the button offers an other-colour entry, in a grid of the palette's
// swatches dropped under it whose entry opens the dialog. The parent hears the click once the
// colour is set (GetColor has the new one).
#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/OwnerDraw.h"

class CMFCColorButton : public CButton {
 public:
  CMFCColorButton();

  COLORREF GetColor() const { return m_color; }
  void SetColor(COLORREF color);
  void SetPalette(std::vector<COLORREF> palette) { m_palette = std::move(palette); }
  const std::vector<COLORREF>& GetPalette() const { return m_palette; }
  void SetColumnsNumber(int columns) { m_columns = columns; }
  int GetColumnsNumber() const { return m_columns; }
  // The grid's other-colour entry, and with it the grid.
  void EnableOtherButton(const char* text) { m_otherText = text; }
  const CString& GetOtherText() const { return m_otherText; }
  // The grid's entry above the swatches that picks the given colour.
  void EnableAutomaticButton(const char* text, COLORREF automatic) {
    m_automaticText = text;
    m_automatic = automatic;
  }
  const CString& GetAutomaticText() const { return m_automaticText; }
  COLORREF GetAutomaticColor() const { return m_automatic; }
  // The drop-down grid under the button; true when a colour was picked (the parent told).
  bool ChooseFromPalette();
  // The colour as the grid picked it: kept, drawn and told to the parent.
  void PickColor(COLORREF color);

  void DrawItem(DRAWITEMSTRUCT* drawItem) override;

 protected:
  LRESULT OnReflectedCommand(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  COLORREF m_color = 0;
  std::vector<COLORREF> m_palette;
  int m_columns = 8;
  CString m_otherText;  // empty: no grid, the colour dialog straight away
  CString m_automaticText;
  COLORREF m_automatic = 0;
  bool m_notifying = false;
};

// The 40 colours the framework's colour buttons offer when given no palette of their own.
std::vector<COLORREF> StandardButtonColors();
