#include "OstrelaBIM/Ui/OptionsPageEdges.h"

#include <GL/gl.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Render/EntityThumbnail.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "Platform/Gdi/Hls.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using Page = COptionsPageEdges;
constexpr int kNoId = -1;
constexpr int kColumns = 20;
constexpr DWORD kHiddenCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The blend check and factors are there, hidden, as the renderer still reads them.
constexpr kv::DialogItem kItems[] = {
    kv::LText("Espesor:", kNoId, 7, 9, 40, 8),
    kv::Control("", Page::kWidthId, TRACKBAR_CLASS, TBS_HORZ | WS_TABSTOP, 50, 5, 217, 16),
    kv::LText("&Color:", Page::kColorPlaceId, 7, 26, 260, 64),
    kv::CheckBox("Antiescalonado", Page::kAntialiasingId, 7, 95, 80, 10, WS_TABSTOP),
    kv::CheckBox("Iluminación", Page::kLightingId, 95, 95, 80, 10, WS_TABSTOP),
    kv::Control("Mezcla", Page::kBlendId, WC_BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP, 183, 95, 80, 10),
    kv::Control("", Page::kSourceId, WC_COMBOBOX, kHiddenCombo, 7, 109, 125, 100),
    kv::Control("", Page::kDestinationId, WC_COMBOBOX, kHiddenCombo, 142, 109, 125, 100),
    kv::LText("Muestra:", kNoId, 7, 126, 60, 8),
    kv::Control("", Page::kPreviewId, WC_STATIC, SS_BITMAP | WS_BORDER, 7, 136, 167, 140),
    kv::PushButton("&Restaurar predeterminados", Page::kRestoreId, 180, 262, 87, 14, WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Bordes de los elementos", 0, 0, 274, 286, DS_SETFONT | WS_CHILD | WS_CAPTION,
                                       0, "MS Shell Dlg", 8, kItems};

struct Factor {
  const char* name;
  int value;
};
constexpr Factor kSourceFactors[] = {
    {"GL_ZERO", 0},           {"GL_ONE", 1},           {"GL_DST_COLOR", 774},
    {"GL_ONE_MINUS_DST_COLOR", 775}, {"GL_SRC_ALPHA_SATURATE", 776}, {"GL_SRC_ALPHA", 770},
    {"GL_ONE_MINUS_SRC_ALPHA", 771}, {"GL_DST_ALPHA", 772},  {"GL_ONE_MINUS_DST_ALPHA", 773}};
constexpr Factor kDestinationFactors[] = {
    {"GL_ZERO", 0},           {"GL_ONE", 1},           {"GL_SRC_COLOR", 768},
    {"GL_ONE_MINUS_SRC_COLOR", 769}, {"GL_SRC_ALPHA", 770}, {"GL_ONE_MINUS_SRC_ALPHA", 771},
    {"GL_DST_ALPHA", 772},    {"GL_ONE_MINUS_DST_ALPHA", 773}};
// The sample prism's L-shaped base, seen from the preview's side.
constexpr double kSampleBase[] = {-1, -1, 0, -1, 0, 0, 1, 0, 1, 1, -1, 1};
constexpr short kSampleColour = 4;
const CVector kPreviewDirection(-0.9, -1, 0.9);

template <std::size_t N>
void FillFactors(CComboBox& combo, const Factor (&factors)[N], int selected) {
  for (const Factor& factor : factors) {
    const int item = combo.AddString(factor.name);
    combo.SetItemData(item, DWORD_PTR(factor.value));
    if (factor.value == selected) combo.SetCurSel(item);
  }
}

void SelectFactor(CComboBox& combo, int value) {
  for (int i = 0; i < combo.GetCount(); ++i)
    if (int(combo.GetItemData(i)) == value) combo.SetCurSel(i);
}

int SelectedFactor(const CComboBox& combo, int otherwise) {
  return combo.GetCurSel() < 0 ? otherwise : int(combo.GetItemData(combo.GetCurSel()));
}

// Every swatch of the bar: greys, then the hues at four strengths.
std::vector<COLORREF> EdgePalette() {
  std::vector<COLORREF> palette;
  for (int i = 0; i < kColumns; ++i) palette.push_back(RGB(BYTE(i * 255 / (kColumns - 1)), BYTE(i * 255 / (kColumns - 1)),
                                                           BYTE(i * 255 / (kColumns - 1))));
  for (const int lightness : {64, 112, 160, 208})
    for (int i = 0; i < kColumns; ++i) palette.push_back(HlsToRgb({i * 255 / kColumns, lightness, 255}));
  return palette;
}

// The process-wide edge settings replaced while it lives, then given back on every path.
class CEdgeStyleSwap {
 public:
  explicit CEdgeStyleSwap(const CEdgeStyle& style) : m_kept(EdgeStyle()) { EdgeStyle() = style; }
  ~CEdgeStyleSwap() { EdgeStyle() = m_kept; }
  CEdgeStyleSwap(const CEdgeStyleSwap&) = delete;
  CEdgeStyleSwap& operator=(const CEdgeStyleSwap&) = delete;

 private:
  CEdgeStyle m_kept;
};

// The entity's highlighted edges for the picture only.
class CHighlightedForPicture {
 public:
  explicit CHighlightedForPicture(CEntity& entity)
      : m_entity(entity), m_had(entity.TestFlags(entity_flags::kHighlightEdges)) {
    entity.AddFlags(entity_flags::kHighlightEdges);
  }
  ~CHighlightedForPicture() {
    if (!m_had) m_entity.RemoveFlags(entity_flags::kHighlightEdges);
  }
  CHighlightedForPicture(const CHighlightedForPicture&) = delete;
  CHighlightedForPicture& operator=(const CHighlightedForPicture&) = delete;

 private:
  CEntity& m_entity;
  bool m_had;
};

CEntity* SelectedEntity(CIGDoc* document) {
  if (!document || document->m_selection.IsEmpty()) return nullptr;
  CPtrArray selected;
  document->m_selection.GetEntities(selected);
  return selected.GetSize() ? static_cast<CEntity*>(selected[0]) : nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(COptionsPageEdges, CMFCPropertyPage)
  ON_WM_HSCROLL()
  ON_BN_CLICKED(COptionsPageEdges::kAntialiasingId, &COptionsPageEdges::OnChange)
  ON_BN_CLICKED(COptionsPageEdges::kLightingId, &COptionsPageEdges::OnChange)
  ON_BN_CLICKED(COptionsPageEdges::kBlendId, &COptionsPageEdges::OnChange)
  ON_CBN_SELCHANGE(COptionsPageEdges::kSourceId, &COptionsPageEdges::OnChange)
  ON_CBN_SELCHANGE(COptionsPageEdges::kDestinationId, &COptionsPageEdges::OnChange)
  ON_CONTROL(0, COptionsPageEdges::kColorPlaceId, &COptionsPageEdges::OnChange)
  ON_BN_CLICKED(COptionsPageEdges::kRestoreId, &COptionsPageEdges::OnRestore)
END_MESSAGE_MAP()

COptionsPageEdges::COptionsPageEdges() : CMFCPropertyPage(kTemplateId) { SetTemplate(&kTemplate); }

COptionsPageEdges::SliderSteps COptionsPageEdges::WidthSteps(const float range[2], float granularity) {
  return {int(range[0] * 100), int(range[1] * 100), int(granularity * 10), int(granularity * 100)};
}

CEdgeStyle COptionsPageEdges::Style() const {
  CEdgeStyle style;
  style.width = m_nWidth / 100.0;
  style.colour[0] = GetRValue(m_crColor);
  style.colour[1] = GetGValue(m_crColor);
  style.colour[2] = GetBValue(m_crColor);
  style.lighting = m_bLighting != 0;
  style.antialiasing = m_bAntialiasing != 0;
  style.blend = m_bBlend != 0;
  style.blendFuncS = UINT(m_nBlendFuncS);
  style.blendFuncD = UINT(m_nBlendFuncD);
  return style;
}

void COptionsPageEdges::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kWidthId, m_width);
  DDX_Control(dx, kSourceId, m_source);
  DDX_Control(dx, kDestinationId, m_destination);
  DDX_Check(dx, kAntialiasingId, m_bAntialiasing);
  DDX_Check(dx, kLightingId, m_bLighting);
  DDX_Check(dx, kBlendId, m_bBlend);
  if (!dx->m_bSaveAndValidate) return;
  m_nWidth = m_width.GetPos();
  if (m_colors.m_hWnd) m_crColor = m_colors.GetColor();
  m_nBlendFuncS = SelectedFactor(m_source, m_nBlendFuncS);
  m_nBlendFuncD = SelectedFactor(m_destination, m_nBlendFuncD);
}

BOOL COptionsPageEdges::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  float range[2] = {1, 1}, granularity = 1;
  if (glGetString(GL_VERSION)) {
    glGetFloatv(GL_LINE_WIDTH_RANGE, range);
    glGetFloatv(GL_LINE_WIDTH_GRANULARITY, &granularity);
  }
  const SliderSteps steps = WidthSteps(range, granularity);
  m_width.SetRange(steps.lowest, steps.highest);
  m_width.SetLineSize(steps.line);
  m_width.SetPageSize(steps.page);
  m_width.SetPos(m_nWidth);
  m_colors.Create(this, TakePlaceOf(*this, kColorPlaceId), kColorPlaceId, kColumns, EdgePalette(), m_crColor, "Seleccionar otro color...");
  FillFactors(m_source, kSourceFactors, m_nBlendFuncS);
  FillFactors(m_destination, kDestinationFactors, m_nBlendFuncD);
  // Blending is not offered: the check and the factors stay hidden.
  for (const int id : {kBlendId, kSourceId, kDestinationId}) GetDlgItem(id)->ShowWindow(SW_HIDE);
  EnableBlendFactors();
  RenewPreview();
  return TRUE;
}

void COptionsPageEdges::EnableBlendFactors() {
  const BOOL blend = IsDlgButtonChecked(kBlendId) != 0;
  m_source.EnableWindow(blend);
  m_destination.EnableWindow(blend);
}

void COptionsPageEdges::OnHScroll(UINT, UINT, CScrollBar* bar) {
  // The scroll message names its slider as a window.
  if (bar && reinterpret_cast<CWnd*>(bar)->m_hWnd == m_width.m_hWnd) RenewPreview();
}

void COptionsPageEdges::RenewPreview() {
  UpdateData(TRUE);
  EnableBlendFactors();
  std::unique_ptr<BTCImageData> picture;
  {
    const CEdgeStyleSwap swap(Style());
    CEntity* shown = SelectedEntity(m_pDoc);
    std::unique_ptr<CPrism> sample;
    if (!shown) {
      sample = std::make_unique<CPrism>(kSampleBase, 6, 0.0, 1.0);
      sample->SetColor(kSampleColour);
      shown = sample.get();
    }
    const CHighlightedForPicture highlighted(*shown);
    picture = RenderEntityThumbnail(*shown, m_pDoc ? m_pDoc->GetView() : nullptr, kPreviewSide, kPreviewSide,
                                    kPreviewDirection);
  }
  m_Preview.DeleteObject();
  if (picture && picture->ConvertTo32BPP())
    m_Preview.CreateBitmap(picture->GetWidth(), picture->GetHeight(), 1, 32, picture->GetBits());
  SendDlgItemMessage(kPreviewId, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_Preview.GetSafeHandle()));
}

void COptionsPageEdges::OnRestore() {
  if (AfxMessageBox(bimui::UiString(kRestoreQuestion), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  const CEdgeStyle defaults;
  m_crColor = RGB(defaults.colour[0], defaults.colour[1], defaults.colour[2]);
  m_nWidth = int(defaults.width * 100);
  m_bLighting = defaults.lighting;
  m_bAntialiasing = defaults.antialiasing;
  m_bBlend = defaults.blend;
  m_nBlendFuncS = int(defaults.blendFuncS);
  m_nBlendFuncD = int(defaults.blendFuncD);
  UpdateData(FALSE);
  m_width.SetPos(m_nWidth);
  m_colors.SetColor(m_crColor);
  SelectFactor(m_source, m_nBlendFuncS);
  SelectFactor(m_destination, m_nBlendFuncD);
  RenewPreview();
}
