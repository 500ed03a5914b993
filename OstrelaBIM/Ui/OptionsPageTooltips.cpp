/*
 * Edits the look of the information labels and redraws a sample after each change. The public
 * members hold the current look: SetFields fills them before the page opens, the handlers copy a
 * changed control into them, ShowValues copies most of them back into the controls, and
 * RenewSample draws from them alone. A handler therefore has to update the member before it renews
 * the sample. The chosen style is read from its radio button while the page is open and reaches
 * m_nStyle at the exchange.
 */
#include "OstrelaBIM/Ui/OptionsPageTooltips.h"

#include <cstring>
#include <random>

#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ScreenDpi.h"

namespace {

using Page = COptionsPageTooltips;
constexpr int kNoId = -1;
// These labels have ids of their own because kCustomControls shows and hides them.
constexpr int kBackLabelId = 754, kFirstLabelId = 652, kSecondLabelId = 653, kTitleLabelId = 667, kTextLabelId = 668;
constexpr DWORD kSizeCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Owner drawing leaves the painting to OnDrawItem, while CBS_HASSTRINGS makes the combo keep its
// texts, which GetLBText and SelectString need to find a face by name.
constexpr DWORD kFontCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;
// The four empty statics with picker ids only reserve a place and a size; OnInitDialog creates the
// real colour pickers there.
constexpr kv::DialogItem kItems[] = {
    kv::AutoRadioButton("&Estándar de Windows", Page::kStandardId, 7, 7, 120, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("&Personalizado", Page::kCustomId, 140, 7, 120, 10),
    kv::GroupBox("Etiqueta personalizada:", Page::kGroupId, 7, 21, 260, 258),
    kv::LText("Fondo:", kBackLabelId, 14, 33, 100, 8),
    kv::LText("Color 1", kFirstLabelId, 14, 43, 60, 8),
    kv::Control("", Page::kBack1PickerId, WC_STATIC, 0, 14, 53, 90, 60),
    kv::Control("", Page::kBack1LuminanceId, WC_STATIC, 0, 108, 53, 10, 60),
    kv::LText("Color 2", kSecondLabelId, 140, 43, 60, 8),
    kv::Control("", Page::kBack2PickerId, WC_STATIC, 0, 140, 53, 90, 60),
    kv::Control("", Page::kBack2LuminanceId, WC_STATIC, 0, 234, 53, 10, 60),
    kv::LText("Transparencia:", kNoId, 14, 120, 60, 8),
    kv::Control("", Page::kTransparencyId, TRACKBAR_CLASS, TBS_HORZ | TBS_AUTOTICKS | WS_TABSTOP, 76, 116, 184, 16),
    kv::LText("Título:", kTitleLabelId, 14, 140, 40, 8),
    kv::ComboBox(Page::kTitleFontId, 56, 138, 110, 120, kFontCombo),
    kv::ComboBox(Page::kTitleSizeId, 170, 138, 34, 120, kSizeCombo),
    kv::Control("", Page::kTitleColorId, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 210, 138, 50, 13),
    kv::LText("Texto:", kTextLabelId, 14, 158, 40, 8),
    kv::ComboBox(Page::kTextFontId, 56, 156, 110, 120, kFontCombo),
    kv::ComboBox(Page::kTextSizeId, 170, 156, 34, 120, kSizeCombo),
    kv::Control("", Page::kTextColorId, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 210, 156, 50, 13),
    kv::Control("", Page::kSampleId, WC_STATIC, SS_BITMAP, 14, 176, 246, 78),
    kv::PushButton("&Probar suerte", Page::kLuckId, 14, 260, 80, 14, WS_TABSTOP),
    kv::PushButton("&Restaurar predeterminados", Page::kRestoreId, 160, 260, 100, 14, WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Etiquetas informativas", 0, 0, 274, 286, DS_SETFONT | WS_CHILD | WS_CAPTION,
                                       0, "MS Shell Dlg", 8, kItems};
// Ascending order matters to SelectSize, which takes the first text that matches.
constexpr const char* kSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72"};
constexpr int kCustomControls[] = {Page::kGroupId,       kBackLabelId,           kFirstLabelId,
                                   kSecondLabelId,       kTitleLabelId,          kTextLabelId,
                                   Page::kSampleId,      Page::kBack1PickerId,   Page::kBack1LuminanceId,
                                   Page::kBack2PickerId, Page::kBack2LuminanceId, Page::kTransparencyId,
                                   Page::kTitleFontId,   Page::kTextFontId,      Page::kTitleSizeId,
                                   Page::kTextSizeId,    Page::kTitleColorId,    Page::kTextColorId,
                                   Page::kLuckId,        Page::kRestoreId};
constexpr COLORREF kSampleBorder = RGB(192, 192, 192);
constexpr int kTitleWeight = 700, kTextWeight = 200;
constexpr BYTE kClearTypeQuality = 5, kDefaultCharset = 1;

// A negative lfHeight asks for the height of the characters rather than of the whole cell. With 72
// points to the inch, 12 points at 96 pixels per inch give -(12 * 96 / 72) = -16; multiplying
// first keeps the integer division from losing precision.
LOGFONT SampleFont(const CString& face, int points, int weight) {
  LOGFONT font{};
  font.lfHeight = -(points * kv::ScreenPixelsPerInch().cy / 72);
  font.lfWeight = weight;
  font.lfQuality = kClearTypeQuality;
  font.lfCharSet = kDefaultCharset;
  // A longer face name is cut. The structure starts zeroed and the last byte is not copied over,
  // so the name always ends in a null.
  std::strncpy(font.lfFaceName, face.GetString(), sizeof font.lfFaceName - 1);
  return font;
}

// A fraction of 0.5 gives int part 127 of 127.5. The three draws are separate initialisers, which
// fixes their order as red, green, blue.
COLORREF RandomColour() {
  const auto component = [] { return BYTE(Page::RandomFraction() * 255); };
  const BYTE red = component(), green = component(), blue = component();
  return RGB(red, green, blue);
}

// The first size whose text begins with the number's digits, or none.
void SelectSize(CComboBox& combo, int points) {
  CString text;
  text.Format("%d", points);
  // The search starts at the top and accepts a prefix: 12 selects "12", 2 would select "20", and
  // 13 matches nothing. In that last case the selection is cleared, so that SelectedSize falls
  // back to the stored number and a size outside the list is not lost.
  if (combo.SelectString(-1, text) == CB_ERR) combo.SetCurSel(-1);
}

// With nothing selected it returns the caller's present value, so reading an unset combo changes
// nothing.
int SelectedSize(const CComboBox& combo, int otherwise) {
  if (combo.GetCurSel() < 0) return otherwise;
  CString text;
  combo.GetLBText(combo.GetCurSel(), text);
  return std::atoi(text.GetString());
}

// Follows the same rule as SelectedSize: no selection keeps the face passed in.
CString SelectedFace(const CComboBox& combo, const CString& otherwise) {
  if (combo.GetCurSel() < 0) return otherwise;
  CString text;
  combo.GetLBText(combo.GetCurSel(), text);
  return text;
}

}  // namespace

// The handlers of a range receive the control's id and tell title from text, or first background
// from second, by it. The two colour buttons get a range each because their ids are 671 and 717:
// one range across both would also take in kLuckId, 672.
BEGIN_MESSAGE_MAP(COptionsPageTooltips, CMFCPropertyPage)
  ON_BN_CLICKED(COptionsPageTooltips::kStandardId, &COptionsPageTooltips::OnStyle)
  ON_BN_CLICKED(COptionsPageTooltips::kCustomId, &COptionsPageTooltips::OnStyle)
  ON_CONTROL_RANGE(BN_CLICKED, COptionsPageTooltips::kBack1PickerId, COptionsPageTooltips::kBack2LuminanceId,
                   &COptionsPageTooltips::OnPicker)
  ON_CONTROL_RANGE(BN_CLICKED, COptionsPageTooltips::kTitleColorId, COptionsPageTooltips::kTitleColorId,
                   &COptionsPageTooltips::OnColorButton)
  ON_CONTROL_RANGE(BN_CLICKED, COptionsPageTooltips::kTextColorId, COptionsPageTooltips::kTextColorId,
                   &COptionsPageTooltips::OnColorButton)
  ON_CONTROL_RANGE(CBN_SELCHANGE, COptionsPageTooltips::kTitleFontId, COptionsPageTooltips::kTextFontId,
                   &COptionsPageTooltips::OnFont)
  ON_CONTROL_RANGE(CBN_SELCHANGE, COptionsPageTooltips::kTitleSizeId, COptionsPageTooltips::kTextSizeId,
                   &COptionsPageTooltips::OnSize)
  ON_WM_HSCROLL()
  ON_BN_CLICKED(COptionsPageTooltips::kLuckId, &COptionsPageTooltips::OnLuck)
  ON_BN_CLICKED(COptionsPageTooltips::kRestoreId, &COptionsPageTooltips::OnRestore)
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

COptionsPageTooltips::COptionsPageTooltips() : CMFCPropertyPage(kTemplateId) { SetTemplate(&kTemplate); }

// Touches the members only. On an open page the controls have to be refreshed afterwards, as
// OnRestore does.
void COptionsPageTooltips::SetFields(const CTooltipStyleFields& f) {
  m_nStyle = f.style;
  m_crBack1 = f.bkColor1;
  m_crBack2 = f.bkColor2;
  m_nTransparency = f.transparency;
  m_strTitleFont = f.titleFont;
  m_strTextFont = f.textFont;
  m_crTitle = f.titleColor;
  m_crText = f.textColor;
  m_nTitleSize = f.titleSize;
  m_nTextSize = f.textSize;
}

// The values are passed by position, so their order has to follow CTooltipStyleFields. Two swapped
// colours or sizes would still compile.
CTooltipStyleFields COptionsPageTooltips::Fields() const {
  return {m_nStyle,  m_crBack1,     m_crBack2,   m_nTransparency, m_strTitleFont,
          m_strTextFont, m_crTitle, m_crText, m_nTitleSize,   m_nTextSize};
}

// The engine is seeded once, on the first call, and shared by all later calls, so each draw
// continues the same sequence.
double COptionsPageTooltips::RandomFraction() {
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

void COptionsPageTooltips::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  // Binding comes first, since the reads further down go through these control objects.
  DDX_Control(dx, kTitleColorId, m_titleColor);
  DDX_Control(dx, kTextColorId, m_textColor);
  DDX_Control(dx, kTitleFontId, m_titleFont);
  DDX_Control(dx, kTextFontId, m_textFont);
  DDX_Control(dx, kTitleSizeId, m_titleSize);
  DDX_Control(dx, kTextSizeId, m_textSize);
  DDX_Control(dx, kTransparencyId, m_transparency);
  DDX_Radio(dx, kStandardId, m_nStyle);
  DDX_Slider(dx, kTransparencyId, m_nTransparency);
  // When loading, the combos are still empty, so OnInitDialog fills them and calls ShowValues
  // instead. Only saving reads them here. The background colours are absent because OnPicker has
  // already stored them.
  if (!dx->m_bSaveAndValidate) return;
  m_strTitleFont = SelectedFace(m_titleFont, m_strTitleFont);
  m_strTextFont = SelectedFace(m_textFont, m_strTextFont);
  m_nTitleSize = SelectedSize(m_titleSize, m_nTitleSize);
  m_nTextSize = SelectedSize(m_textSize, m_nTextSize);
  m_crTitle = m_titleColor.GetColor();
  m_crText = m_textColor.GetColor();
}

BOOL COptionsPageTooltips::OnInitDialog() {
  // Runs the first exchange, which binds the control objects used below and checks the radio
  // button that ShowCustomControls reads.
  CMFCPropertyPage::OnInitDialog();
  m_transparency.SetRange(0, 100);
  // Marks 10 to 90; the trackbar draws the marks at both ends itself.
  for (int at = 10; at < 100; at += 10) m_transparency.SetTic(at);
  m_transparency.SetPos(m_nTransparency);
  m_titleFont.m_strSample = "Etiqueta";
  m_textFont.m_strSample = "Texto";
  m_titleFont.Init(m_strTitleFont);
  m_textFont.Init(m_strTextFont);
  // The lists must be filled before ShowValues, which looks the sizes up in them.
  for (CComboBox* combo : {&m_titleSize, &m_textSize})
    for (const char* size : kSizes) combo->AddString(size);
  // The pickers in the places of their statics.
  const struct {
    CMFCColorPickerCtrl& picker;
    int id;
    CMFCColorPickerCtrl::COLORTYPE type;
  } pickers[] = {{m_back1Picker, kBack1PickerId, CMFCColorPickerCtrl::PICKER},
                 {m_back1Luminance, kBack1LuminanceId, CMFCColorPickerCtrl::LUMINANCE},
                 {m_back2Picker, kBack2PickerId, CMFCColorPickerCtrl::PICKER},
                 {m_back2Luminance, kBack2LuminanceId, CMFCColorPickerCtrl::LUMINANCE}};
  for (const auto& p : pickers) {
    p.picker.SetType(p.type);
    // Each picker takes over the id of its static, so the message map's range and kCustomControls
    // reach it by that id.
    p.picker.Create(this, TakePlaceOf(*this, p.id), UINT(p.id));
  }
  for (CMFCColorButton* button : {&m_titleColor, &m_textColor}) {
    button->EnableOtherButton("Otro");
    button->SetColumnsNumber(10);
  }
  // This order matters: the pickers must exist before they are given colours or hidden, and the
  // sample comes last, from the final values.
  ShowValues();
  ShowCustomControls();
  RenewSample();
  return TRUE;
}

// The colours, sizes and transparency into their controls (the faces are the combos' own).
void COptionsPageTooltips::ShowValues() {
  m_back1Picker.SetColor(m_crBack1);
  m_back1Luminance.SetColor(m_crBack1);
  m_back2Picker.SetColor(m_crBack2);
  m_back2Luminance.SetColor(m_crBack2);
  m_titleColor.SetColor(m_crTitle);
  m_textColor.SetColor(m_crText);
  m_transparency.SetPos(m_nTransparency);
  SelectSize(m_titleSize, m_nTitleSize);
  SelectSize(m_textSize, m_nTextSize);
}

void COptionsPageTooltips::ShowCustomControls() {
  // Asks the button, not m_nStyle, which still has the old style when OnStyle calls this.
  const bool custom = IsDlgButtonChecked(kCustomId) != 0;
  for (const int id : kCustomControls)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(custom ? SW_SHOW : SW_HIDE);
}

// Builds the label's style from the members and fixed sample texts, has DrawLabelBitmap render it
// and hands the result to the static control.
void COptionsPageTooltips::RenewSample() {
  LabelPanelStyle style;
  style.transparency = m_nTransparency;
  style.bkColor1 = m_crBack1;
  style.bkColor2 = m_crBack2;
  style.borderColor = kSampleBorder;
  style.title = "Etiqueta informativa";
  style.titleFont = SampleFont(m_strTitleFont, m_nTitleSize, kTitleWeight);
  style.titleColor = m_crTitle;
  style.text =
      "Ejemplo de etiqueta informativa que aparece en pantalla al pasar el cursor del ratón sobre una entidad del "
      "modelo 3D";
  style.textFont = SampleFont(m_strTextFont, m_nTextSize, kTextWeight);
  style.textColor = m_crText;
  LabelBitmap picture;
  // The old bitmap has to go before CreateBitmap can attach a new one to the same object. If
  // drawing fails, m_Sample stays empty and the control is sent a null handle.
  m_Sample.DeleteObject();
  if (DrawLabelBitmap(style, picture)) {
    // The label's rows run from the bottom; a bitmap's from the top.
    std::vector<BYTE> rows(picture.pixels.size());
    // Each pixel takes 4 bytes, matching the 32 bits passed to CreateBitmap, so rows need no
    // padding. In the loop below, a picture 3 rows high puts source row 2 in row 0, row 1 in row 1
    // and row 0 in row 2.
    const std::size_t stride = std::size_t(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y)
      std::memcpy(&rows[std::size_t(y) * stride], &picture.pixels[std::size_t(picture.height - 1 - y) * stride], stride);
    m_Sample.CreateBitmap(picture.width, picture.height, 1, 32, rows.data());
  }
  // The static control does not take ownership of the bitmap, so m_Sample is a member and outlives
  // this call.
  SendDlgItemMessage(kSampleId, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_Sample.GetSafeHandle()));
}

void COptionsPageTooltips::OnStyle() {
  ShowCustomControls();
  RenewSample();
}

// A picker of a pair gives its colour to the pair's other picker.
void COptionsPageTooltips::OnPicker(UINT id) {
  const bool first = id == kBack1PickerId || id == kBack1LuminanceId;
  CMFCColorPickerCtrl& picker = first ? m_back1Picker : m_back2Picker;
  CMFCColorPickerCtrl& luminance = first ? m_back1Luminance : m_back2Luminance;
  const bool fromField = id == kBack1PickerId || id == kBack2PickerId;
  // The colour is taken from the control that was used, before its partner is adjusted.
  const COLORREF colour = fromField ? picker.GetColor() : luminance.GetColor();
  if (fromField) {
    // The field chooses hue and saturation. Handing them to the luminance strip lets a later move
    // of the strip yield a complete colour of the same hue, not just a brightness.
    luminance.SetHue(picker.GetHls().hue);
    luminance.SetSaturation(picker.GetHls().saturation);
  } else {
    picker.SetLuminance(luminance.GetHls().lightness);
  }
  (first ? m_crBack1 : m_crBack2) = colour;
  RenewSample();
}

// The message map sends only the title's and the text's button here, so the else branch is the
// text's.
void COptionsPageTooltips::OnColorButton(UINT id) {
  if (id == kTitleColorId) m_crTitle = m_titleColor.GetColor();
  else m_crText = m_textColor.GetColor();
  RenewSample();
}

void COptionsPageTooltips::OnFont(UINT id) {
  if (id == kTitleFontId) m_strTitleFont = SelectedFace(m_titleFont, m_strTitleFont);
  else m_strTextFont = SelectedFace(m_textFont, m_strTextFont);
  RenewSample();
}

void COptionsPageTooltips::OnSize(UINT id) {
  if (id == kTitleSizeId) m_nTitleSize = SelectedSize(m_titleSize, m_nTitleSize);
  else m_nTextSize = SelectedSize(m_textSize, m_nTextSize);
  RenewSample();
}

void COptionsPageTooltips::OnHScroll(UINT, UINT, CScrollBar* bar) {
  // Horizontal scroll messages from different sources arrive here, with a null bar when a window's
  // own scroll bar sent them. Comparing window handles singles out the slider, whatever the type
  // of the object passed.
  if (!bar || reinterpret_cast<CWnd*>(bar)->m_hWnd != m_transparency.m_hWnd) return;
  // Asks the slider for its position, because the message's own position argument is filled in
  // only for thumb dragging, not for keys or clicks on the track.
  m_nTransparency = m_transparency.GetPos();
  RenewSample();
}

// Draws new colours and faces only; style, transparency and sizes stay as they were.
void COptionsPageTooltips::OnLuck() {
  m_crBack1 = RandomColour();
  m_crBack2 = RandomColour();
  for (CFontPreviewCombo* combo : {&m_titleFont, &m_textFont}) {
    // For 5 faces and a fraction of 0.6, int(0.6 * 4) selects entry 2. An empty list gives -1 and
    // is left alone.
    const int index = RandomIndex(RandomFraction(), combo->GetCount());
    if (index >= 0) combo->SetCurSel(index);
  }
  // SetCurSel from code sends no CBN_SELCHANGE, so OnFont does not run and the members have to be
  // updated here.
  m_strTitleFont = SelectedFace(m_titleFont, m_strTitleFont);
  m_strTextFont = SelectedFace(m_textFont, m_strTextFont);
  m_crTitle = RandomColour();
  m_crText = RandomColour();
  ShowValues();
  RenewSample();
}

void COptionsPageTooltips::OnRestore() {
  if (AfxMessageBox(bimui::UiString(kRestoreQuestion), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // A default-constructed CTooltipStyleFields supplies the values to restore. The current style is
  // carried over, so the reset covers the look and leaves the choice between standard and custom.
  CTooltipStyleFields defaults;
  defaults.style = m_nStyle;
  SetFields(defaults);
  // ShowValues leaves the font combos alone, so the restored faces are selected here.
  for (CFontPreviewCombo* combo : {&m_titleFont, &m_textFont})
    combo->SelectString(-1, combo == &m_titleFont ? m_strTitleFont : m_strTextFont);
  ShowValues();
  RenewSample();
}

// Owner-drawn controls ask their parent to paint them; the id passes the request on to the control
// object concerned.
void COptionsPageTooltips::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
  if (id == kTitleFontId) m_titleFont.DrawItem(*item);
  else if (id == kTextFontId) m_textFont.DrawItem(*item);
  else if (id == kTitleColorId) m_titleColor.DrawItem(item);
  else if (id == kTextColorId) m_textColor.DrawItem(item);
}
