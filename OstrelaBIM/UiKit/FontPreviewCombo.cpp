/*
 * Fills a combo box with font faces, finds entries by exact name and hands their drawing to a
 * shared preview painter. Init keeps a fixed order: the list is filled, the names are measured,
 * the drop-down width is computed from the measurements, and an entry is selected. The measured
 * widths stay in members, and DrawItem uses them together with the current style, sample and
 * colour.
 */
#include "OstrelaBIM/UiKit/FontPreviewCombo.h"

#include <vector>

#include "Platform/Core/Embedded.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/FontPreview.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {

constexpr char kSeveralFaces[] = "Varios";
constexpr char kTrueTypeMark[] = "res/images/460.png";
constexpr int kMarkWidth = 15, kMarkHeight = 11;
constexpr COLORREF kMarkMask = RGB(255, 255, 255);
constexpr double kNameColumn = 1.2;  // the sample's room in the list, from the widest name
constexpr int kMarkRoom = 15, kColumnsGap = 35;

}  // namespace

CFontPreviewCombo::CFontPreviewCombo()
    : m_crSample(::GetSysColor(COLOR_WINDOWTEXT)), m_nStyle(kv::kFontNameThenSample) {}

void CFontPreviewCombo::Init(const CString& currentFace) {
  // The mark is loaded once; a repeated Init keeps the image list instead of adding a second copy.
  if (m_imlTrueType.GetImageCount() == 0) {
    const auto png = kv::FindEmbedded("OstrelaBIMUi", kTrueTypeMark);
    m_imlTrueType.Create(kMarkWidth, kMarkHeight, ILC_COLOR32 | ILC_MASK, 1, 1);
    m_imlTrueType.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kMarkMask);
  }
  ResetContent();
  kv::AddFontFaces(*this, kTrueType);
  if (currentFace == kSeveralFaces) InsertString(0, kSeveralFaces);  // first, past the list's sorting
  MeasureNames();
  SetListWidth();
  const int chosen = FindFace(currentFace);
  SetCurSel(chosen >= 0 ? chosen : 0);
}

void CFontPreviewCombo::MeasureNames() {
  const bool twoColumns = m_nStyle == kv::kFontNameThenSample || m_nStyle == kv::kFontSampleThenName;
  m_nMaxNameWidth = twoColumns ? kv::WidestFontName(*this) : 0;
  m_nNameColumn = int(kNameColumn * m_nMaxNameWidth);
}

// With both name and sample shown and a widest name of 100 pixels, the name column is int(1.2 *
// 100) = 120 and the list is 120 + 100 + 35 = 255 pixels plus the scroll bar.
void CFontPreviewCombo::SetListWidth() {
  const int scrollBar = ::GetSystemMetrics(SM_CXVSCROLL);
  int width = scrollBar + kMarkRoom + m_nMaxNameWidth;
  if (m_nStyle == kv::kFontNameThenSample || m_nStyle == kv::kFontSampleThenName)
    width = scrollBar + m_nNameColumn + m_nMaxNameWidth + kColumnsGap;
  else if (m_nStyle == kv::kFontSample)
    width = scrollBar + kMarkRoom + m_nNameColumn;
  SetDroppedWidth(UINT(width));
}

void CFontPreviewCombo::ExchangeFaceName(CDataExchange* dx, CString& face) {
  if (dx->m_bSaveAndValidate) {
    if (GetCurSel() >= 0) GetLBText(GetCurSel(), face);
    return;
  }
  if (const int found = FindFace(face); found >= 0) SetCurSel(found);
}

// A linear search with a case-sensitive comparison; among duplicates the first entry wins.
int CFontPreviewCombo::FindFace(const CString& face) const {
  for (int i = 0; i < GetCount(); ++i) {
    CString entry;
    GetLBText(i, entry);
    if (entry == face) return i;
  }
  return -1;
}

void CFontPreviewCombo::DrawItem(const DRAWITEMSTRUCT& item) const {
  kv::FontPreview preview;
  preview.style = m_nStyle;
  preview.fontHeight = m_nFontHeight;
  preview.sample = m_strSample;
  preview.sampleColour = m_crSample;
  // Both widths date from the last Init, so a switch of m_nStyle between one and two columns needs
  // a new Init before they fit.
  preview.nameWidth = m_nMaxNameWidth;
  preview.sampleWidth = m_nNameColumn;
  preview.trueTypeMark = &m_imlTrueType;
  preview.trueTypeData = kTrueType;
  kv::DrawFontPreviewItem(*this, item, preview);
}
