/*
 * Runs a modal font chooser and translates between a LOGFONT and the dialog's controls. The
 * constructor fills m_lf from the caller's font or a default size, OnInitDialog shows m_lf and
 * m_cf in the controls, and OnOK reads the controls back into the same two members, so the getters
 * give the user's choice only after OK. Sizes cross between pixels and points through
 * PixelsPerInch in both directions. The style list's positions, the Style enum and the styles
 * arrays of both languages must keep one order.
 */
#include "Platform/Ui/FontDialog.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Platform/Gdi/Fonts.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/ScreenDpi.h"
#include "Platform/Ui/StockLabels.h"

namespace {

constexpr int kNoId = -1;
constexpr int kPointsPerInch = 72;
constexpr int kDefaultPoints = 10;
using Dialog = CFontDialog;

// The dialog's texts in one language; the styles in the order of the style list.
struct Texts {
  kv::StockLanguage language;
  const char* caption;
  const char* face;
  const char* style;
  const char* size;
  const char* effects;
  const char* strikeOut;
  const char* underline;
  const char* color;
  const char* styles[4];
};
constexpr Texts kSpanish{kv::StockLanguage::Spanish, "Fuente", "&Fuente:", "&Estilo:", "&Tamaño:", "Efectos",
                         "&Tachado", "&Subrayado", "&Color:", {"Normal", "Cursiva", "Negrita", "Negrita cursiva"}};
constexpr Texts kEnglish{kv::StockLanguage::English, "Font", "&Font:", "Font st&yle:", "&Size:", "Effects",
                         "Stri&keout", "&Underline", "&Colour:", {"Regular", "Italic", "Bold", "Bold Italic"}};

// The face list sorts itself, but the style list must not: its positions are read as Style values.
constexpr std::array<kv::DialogItem, 13> Items(const Texts& t) {
  return {
      kv::LText(t.face, kNoId, 7, 7, 120, 8),
      kv::ComboBox(Dialog::kFaceId, 7, 18, 120, 150, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP),
      kv::LText(t.style, kNoId, 134, 7, 70, 8),
      kv::ComboBox(Dialog::kStyleId, 134, 18, 70, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
      kv::LText(t.size, kNoId, 211, 7, 40, 8),
      kv::EditText(Dialog::kSizeId, 211, 18, 40, 12, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP),
      kv::GroupBox(t.effects, kNoId, 7, 38, 120, 62),
      kv::CheckBox(t.strikeOut, Dialog::kStrikeOutId, 14, 50, 100, 10, WS_TABSTOP),
      kv::CheckBox(t.underline, Dialog::kUnderlineId, 14, 64, 100, 10, WS_TABSTOP),
      kv::LText(t.color, kNoId, 14, 82, 30, 8),
      kv::Control("", Dialog::kColorId, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 46, 79, 70, 14),
      kv::DefPushButton(kv::StockLabelIn(t.language, kv::StockButton::Ok), IDOK, 147, 86, 50, 14),
      kv::PushButton(kv::StockLabelIn(t.language, kv::StockButton::Cancel), IDCANCEL, 201, 86, 50, 14),
  };
}
constexpr kv::DialogTemplate Template(const Texts& t, std::span<const kv::DialogItem> items) {
  return {t.caption, 0, 0, 258, 107, DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
          "MS Shell Dlg", 8, items};
}
constexpr kv::StockDialogTemplates kTemplates(kSpanish, kEnglish, Items, Template);

// The fallback keeps the result above zero, because OnInitDialog divides by it.
int PixelsPerInch() {
  const int dpi = int(kv::ScreenPixelsPerInch().cy);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

CFontDialog::CFontDialog(const LOGFONT* initial, DWORD flags, CDC*, CWnd* parent) : CDialog(0, parent) {
  SetTemplate(&kTemplates.InForce());
  m_cf.Flags = flags;
  // Code that reads the font through m_cf sees the same LOGFONT that OnOK updates.
  m_cf.lpLogFont = &m_lf;
  // A negative lfHeight asks for a character height, which is what a point size measures. At 96
  // pixels per inch the default gives -10 * 96 / 72 = -13, cut toward zero.
  if (initial) m_lf = *initial;
  else m_lf.lfHeight = -kDefaultPoints * PixelsPerInch() / kPointsPerInch;
}

BOOL CFontDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_color.SubclassDlgItem(kColorId, this);
  auto* faces = static_cast<CComboBox*>(GetDlgItem(kFaceId));
  for (const std::string& family : kv::gdi::FontFamilies()) faces->AddString(family.c_str());
  faces->SelectString(-1, m_lf.lfFaceName);
  auto* styles = static_cast<CComboBox*>(GetDlgItem(kStyleId));
  for (const char* style : kv::InStockLanguage(kSpanish, kEnglish).styles) styles->AddString(style);
  // The list knows two weights only, so a font of weight 600 shows as not bold.
  const bool bold = m_lf.lfWeight >= FW_BOLD;
  // The enum values add up: kBold (2) + kItalic (1) is kBoldItalic (3).
  styles->SetCurSel((bold ? kBold : kRegular) + (m_lf.lfItalic ? kItalic : kRegular));
  // Rounding makes up for the cut made when points became pixels: 13 * 72 / 96 = 9.75 shows as 10
  // again. A height of 0 shows the default size.
  const int points = int(std::lround(std::abs(double(m_lf.lfHeight)) * kPointsPerInch / PixelsPerInch()));
  SetDlgItemInt(kSizeId, UINT(points > 0 ? points : kDefaultPoints));
  CheckDlgButton(kStrikeOutId, m_lf.lfStrikeOut ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kUnderlineId, m_lf.lfUnderline ? BST_CHECKED : BST_UNCHECKED);
  m_color.SetColor(m_cf.rgbColors);
  // Without effects only the face, style and size are chosen.
  const bool effects = (m_cf.Flags & CF_EFFECTS) != 0;
  for (const int id : {kStrikeOutId, kUnderlineId, kColorId}) GetDlgItem(id)->ShowWindow(effects ? SW_SHOW : SW_HIDE);
  return TRUE;
}

// Takes the controls over before the base class ends the dialog. An empty face, a style list
// without a selection or a size of 0 leaves the matching part of m_lf as it was.
void CFontDialog::OnOK() {
  CString face;
  GetDlgItemText(kFaceId, face);
  if (!face.IsEmpty()) {
    std::strncpy(m_lf.lfFaceName, face, LF_FACESIZE - 1);
    // strncpy writes no terminator when the name fills the whole count.
    m_lf.lfFaceName[LF_FACESIZE - 1] = '\0';
  }
  const int style = static_cast<CComboBox*>(GetDlgItem(kStyleId))->GetCurSel();
  if (style >= 0) {
    const bool bold = style == kBold || style == kBoldItalic;
    // A weight between normal and bold that was not changed to bold or normal stays as it was.
    if (bold != (m_lf.lfWeight >= FW_BOLD)) m_lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    m_lf.lfItalic = style == kItalic || style == kBoldItalic;
  }
  const int points = int(GetDlgItemInt(kSizeId));
  if (points > 0) m_lf.lfHeight = -points * PixelsPerInch() / kPointsPerInch;
  m_cf.iPointSize = (points > 0 ? points : kDefaultPoints) * 10;
  // Without CF_EFFECTS the hidden controls are not read, so the caller's strike-out, underline and
  // colour come back unchanged.
  if (m_cf.Flags & CF_EFFECTS) {
    m_lf.lfStrikeOut = IsDlgButtonChecked(kStrikeOutId) == BST_CHECKED;
    m_lf.lfUnderline = IsDlgButtonChecked(kUnderlineId) == BST_CHECKED;
    m_cf.rgbColors = m_color.GetColor();
  }
  CDialog::OnOK();
}
