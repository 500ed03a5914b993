/*
 * Shows a colour index as text and swatch in a property-grid line, and takes a new one from typing
 * or from the table's chooser. The index lives in the grid's own m_varValue, and drawing,
 * formatting and the chooser all read it through Index(). Typed text is only stored by TextToVar,
 * while a pick in the chooser is stored, redrawn and reported by OnClickButton itself. A negative
 * index stands for a mixed value.
 */
#include "OstrelaBIM/UiKit/PropertyColor.h"

#include <cstdlib>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/UiKit/GridRoutines.h"
#include "Platform/Gdi/DC.h"

namespace {
constexpr short kFirstColor = 1, kLastColor = 255;
constexpr int kSwatchMargin = 4;
constexpr char kByLayerText[] = "Por capa", kByBlockText[] = "Por bloque";
}  // namespace

namespace bimui {

CPropertyColor::CPropertyColor(const CString& name, short index, CColorTable* table)
    : CPropertyColor(name, index, "Color principal de la entidad", 0, table) {}

CPropertyColor::CPropertyColor(const CString& name, short index, const CString& description, DWORD_PTR data,
                               CColorTable* table)
    : CMFCPropertyGridProperty(name, CComVariant(SHORT(index)), description, data), m_pColorTable(table) {
  m_dwFlags |= AFX_PROP_HAS_BUTTON;
}

CString CPropertyColor::FormatProperty() {
  // Any index that is neither special nor from 1 to 255, a mixed value among them, gives an empty
  // text.
  const short index = Index();
  if (index == CColorTable::kByBlock) return kByBlockText;
  if (index == CColorTable::kByLayer) return kByLayerText;
  CString text;
  if (index >= kFirstColor && index <= kLastColor) text.Format("%d", int(index));
  return text;
}

BOOL CPropertyColor::TextToVar(const CString& text) {
  if (text == kByLayerText) {
    m_varValue = CComVariant(SHORT(CColorTable::kByLayer));
  } else if (text == kByBlockText) {
    m_varValue = CComVariant(SHORT(CColorTable::kByBlock));
  } else {
    char* end = nullptr;
    // Digits are read up to the first other character, so "12 x" gives 12. "300" and "abc" change
    // nothing.
    const long number = std::strtol(text.GetString(), &end, 10);
    if (end != text.GetString() && number >= kFirstColor && number <= kLastColor) m_varValue = CComVariant(SHORT(number));
  }
  return TRUE;
}

void CPropertyColor::OnDrawValue(CDC* dc, CRect rect) {
  // A mixed value has no swatch, and its text takes the whole width.
  const bool swatch = m_pColorTable && Index() >= 0;
  CRect text = rect;
  if (swatch) text.left += rect.Height();
  CMFCPropertyGridProperty::OnDrawValue(dc, text);
  if (!swatch) return;
  CRect square(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
  // Shrinking and then shifting leaves a free pixel at the left and top: a 16-pixel square at 0,0
  // ends up from 1,1 to 16,16.
  square.DeflateRect(0, 0, 1, 1);
  square.OffsetRect(1, 1);
  // By layer and by block have no entry of their own to ask the table for, so they show black.
  const bool tableColor = Index() >= kFirstColor && Index() <= kLastColor;
  dc->FillSolidRect(&square, tableColor ? m_pColorTable->GetRGB(Index()) : RGB(0, 0, 0));
  CBrush black(RGB(0, 0, 0));
  dc->FrameRect(&square, &black);
}

void CPropertyColor::OnClickButton(CPoint) {
  if (!m_pColorTable || !m_pWndList) return;
  short index = Index() < 0 ? CColorTable::kByLayer : Index();  // a mixed value opens on by layer
  if (!m_pColorTable->ChooseColor(m_pWndList, index, true, false)) return;
  // Must be compared before SetIndex, after which both are equal.
  const bool changed = index != Index();
  SetIndex(index);
  RedrawGrid(m_pWndList);
  if (changed) m_pWndList->OnPropertyChanged(this);
}

// The swatch is a square of the value area's height at its left.
void CPropertyColor::AdjustInPlaceEditRect(CRect& edit, CRect& spin) {
  spin.SetRectEmpty();
  // The height is taken before the edit shrinks: 16 pixels put its left edge at 20, the shrunken
  // 12 would put it at 16, against the swatch.
  const CRect area = edit;
  edit.DeflateRect(0, 2);
  edit.left = area.left + area.Height() + kSwatchMargin;
}

}  // namespace bimui
