#pragma once
// The font combo of the option dialogs and tool bars: the installed faces, TrueType ones marked,
// each entry showing its face as the style says (its name, a sample text, or both), and the
// exchange of the chosen face's name. Its parent passes the entries' drawing on to DrawItem.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/OwnerDraw.h"

class CDataExchange;

class CFontPreviewCombo : public CComboBox {
 public:
  static constexpr DWORD_PTR kTrueType = 4;  // item data of a TrueType face

  CFontPreviewCombo();

  // Every face, "Varios" first when it is the current one (a selection of several faces); selects
  // the face named exactly so, else the first entry. The list is then as wide as its entries.
  void Init(const CString& currentFace);
  // Saving takes the selected face's name (unchanged when none is selected); loading selects the
  // face named exactly so (unchanged when none is).
  void ExchangeFaceName(CDataExchange* dx, CString& face);
  // An entry of the list or of the closed box, as the parent is asked to draw it.
  void DrawItem(const DRAWITEMSTRUCT& item) const;

  CString m_strSample = "abcdeABCDE";
  COLORREF m_crSample;
  // Faces have no character sets here: every face the system's code page can name is listed.
  int m_bOneCharset = 0;
  int m_nCharset = 1;
  int m_nStyle;  // kv::FontPreviewStyle
  int m_nFontHeight = 16;
  CImageList m_imlTrueType;
  int m_nMaxNameWidth = 0;  // the widest name, measured for styles 2 and 3 only
  int m_nNameColumn = 0;    // 1.2 times the widest name

 private:
  // The entry whose text is the face's name, case included; -1 for none.
  int FindFace(const CString& face) const;
  void MeasureNames();
  void SetListWidth();
};
