/*
 * Fills a combo with font families and draws its entries as a name, a sample in the face, or both.
 * AddFontFaces stores a tag in the item data of TrueType entries, and DrawFontPreviewItem tests
 * for that tag to decide on the mark. WidestFontName gives a width that fits FontPreview's
 * nameWidth, which lines up the samples of an open list in one column.
 */
#include "Platform/Ui/FontPreview.h"

#include <algorithm>
#include <cstring>

#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/Fonts.h"
#include "Platform/Ui/SysColors.h"

namespace kv {

namespace {
constexpr int kMarkX = 5, kMarkY = 4;  // from the entry's top left
constexpr int kMarkWidth = 15;         // the text then starts this much further right
constexpr int kTextIndent = 10;
constexpr int kGap = 10;  // between the name and the sample
constexpr UINT kLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// The rectangle comes by value, so moving its left edge leaves the caller's copy whole for a
// second text.
void DrawAt(CDC& dc, const CString& text, CRect rect, int left) {
  rect.left = left;
  dc.DrawText(text, &rect, kLine);
}

// Selects the font the combo's dialog writes with, the system's dialog font without one.
CFont* SelectDialogFont(CDC& dc, const CComboBox& combo) {
  if (CFont* font = combo.GetFont()) return dc.SelectObject(font);
  dc.SelectStockObject(DEFAULT_GUI_FONT);
  return nullptr;
}
}  // namespace

void AddFontFaces(CComboBox& combo, DWORD_PTR trueTypeData) {
  for (const std::string& family : gdi::FontFamilies()) {
    // Converting there and back exposes names with characters outside Windows-1252: they no longer
    // equal the family and are skipped.
    const std::string face = Utf8ToCp1252(family);
    // Vertical faces ("@name") are for vertical writing only.
    if (Cp1252ToUtf8(face) != family || face.starts_with('@')) continue;
    const int index = combo.AddString(face.c_str());
    // AddString returns where the entry landed, which in a sorted combo need not be the end; a
    // negative result is an error and gets no data.
    if (index >= 0 && gdi::IsTrueTypeFamily(family)) combo.SetItemData(index, trueTypeData);
  }
}

void DrawFontPreviewItem(const CComboBox& combo, const DRAWITEMSTRUCT& item, const FontPreview& preview) {
  CDC* dc = CDC::FromHandle(item.hDC);
  // An itemID of UINT(-1) stands for no entry, as in an empty combo, and becomes negative here.
  if (!dc || int(item.itemID) < 0 || int(item.itemID) >= combo.GetCount()) return;
  CString face;
  combo.GetLBText(int(item.itemID), face);
  CRect rect(item.rcItem);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&rect, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // The tag is tested as bits, so the item data may hold other flags beside it. Only marked
  // entries have their text moved right.
  if (preview.trueTypeMark && preview.trueTypeData && (item.itemData & preview.trueTypeData)) {
    preview.trueTypeMark->Draw(dc, 0, CPoint(rect.left + kMarkX, rect.top + kMarkY), ILD_TRANSPARENT);
    rect.left += kMarkWidth;
  }
  CFont font;
  // kFontName writes nothing in the face, so it needs no font. For the other styles a failed
  // creation leaves just the filled background.
  if (preview.style != kFontName) {
    LOGFONT logical{};
    logical.lfHeight = preview.fontHeight;
    logical.lfWeight = FW_NORMAL;
    logical.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(logical.lfFaceName, face.GetString(), LF_FACESIZE - 1);
    if (!font.CreateFontIndirect(&logical)) return;
  }
  CFont* former = SelectDialogFont(*dc, combo);
  // The closed box places the second text past the first one's own width, the list past the widest.
  const bool closedBox = (item.itemState & ODS_COMBOBOXEDIT) != 0;
  const int nameWidth = closedBox ? int(dc->GetTextExtent(face).cx) : preview.nameWidth;
  const COLORREF text = ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  const COLORREF sample = selected ? text : preview.sampleColour;
  const int mode = dc->SetBkMode(TRANSPARENT);
  const COLORREF previous = dc->SetTextColor(text);
  const int left = rect.left + kTextIndent;
  // Puts the dialog font and the plain text colour back after its text, so a name drawn later is
  // not affected by the sample before it.
  auto inFace = [&](const CString& what, COLORREF colour, int at) {
    CFont* dialog = dc->SelectObject(&font);
    dc->SetTextColor(colour);
    DrawAt(*dc, what, rect, at);
    dc->SelectObject(dialog);
    dc->SetTextColor(text);
  };
  // Called for kFontSampleThenName only; the other styles are spared the measuring.
  auto sampleWidth = [&] {
    if (!closedBox) return preview.sampleWidth;
    CFont* dialog = dc->SelectObject(&font);
    const int width = int(dc->GetTextExtent(preview.sample).cx);
    dc->SelectObject(dialog);
    return width;
  };
  switch (preview.style) {
    case kFontNameInFace: inFace(face, text, left); break;
    case kFontName: DrawAt(*dc, face, rect, left); break;
    case kFontNameThenSample:
      DrawAt(*dc, face, rect, left);
      // With rect.left at 0 and a name 60 pixels wide, the sample starts at 10 + 10 + 60 = 80.
      inFace(preview.sample, sample, left + kGap + nameWidth);
      break;
    case kFontSampleThenName:
      inFace(preview.sample, sample, left);
      DrawAt(*dc, face, rect, left + kGap + sampleWidth());
      break;
    // Takes kFontSample and also style values outside the enum.
    default: inFace(preview.sample, sample, left); break;
  }
  dc->SetTextColor(previous);
  dc->SetBkMode(mode);
  if (former) dc->SelectObject(former);
}

// Measures on a small image context, so no window has to be painting. The result is the bare text
// width, without indent or gap, and 0 for an empty combo.
int WidestFontName(const CComboBox& combo) {
  CImageDC dc(1, 1);
  SelectDialogFont(dc, combo);
  int widest = 0;
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString face;
    combo.GetLBText(i, face);
    widest = std::max(widest, int(dc.GetTextExtent(face).cx));
  }
  return widest;
}

}  // namespace kv
