#include "Platform/Ui/FontDialog.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Platform/Gdi/Fonts.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/ScreenDpi.h"

namespace {

constexpr int kNoId = -1;
constexpr int kPointsPerInch = 72;
constexpr int kDefaultPoints = 10;
constexpr const char* kStyles[] = {"Normal", "Cursiva", "Negrita", "Negrita cursiva"};

using Dialog = CFontDialog;
constexpr kv::DialogItem kItems[] = {
    kv::LText("&Fuente:", kNoId, 7, 7, 120, 8),
    kv::ComboBox(Dialog::kFaceId, 7, 18, 120, 150, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP),
    kv::LText("&Estilo:", kNoId, 134, 7, 70, 8),
    kv::ComboBox(Dialog::kStyleId, 134, 18, 70, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    kv::LText("&Tamaño:", kNoId, 211, 7, 40, 8),
    kv::EditText(Dialog::kSizeId, 211, 18, 40, 12, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP),
    kv::GroupBox("Efectos", kNoId, 7, 38, 120, 62),
    kv::CheckBox("&Tachado", Dialog::kStrikeOutId, 14, 50, 100, 10, WS_TABSTOP),
    kv::CheckBox("&Subrayado", Dialog::kUnderlineId, 14, 64, 100, 10, WS_TABSTOP),
    kv::LText("&Color:", kNoId, 14, 82, 30, 8),
    kv::Control("", Dialog::kColorId, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 46, 79, 70, 14),
    kv::DefPushButton("Aceptar", IDOK, 147, 86, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 201, 86, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Fuente", 0, 0, 258, 107,
                                       DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                                       "MS Shell Dlg", 8, kItems};

int PixelsPerInch() {
  const int dpi = int(kv::ScreenPixelsPerInch().cy);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

CFontDialog::CFontDialog(const LOGFONT* initial, DWORD flags, CDC*, CWnd* parent) : CDialog(0, parent) {
  SetTemplate(&kTemplate);
  m_cf.Flags = flags;
  m_cf.lpLogFont = &m_lf;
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
  for (const char* style : kStyles) styles->AddString(style);
  const bool bold = m_lf.lfWeight >= FW_BOLD;
  styles->SetCurSel((bold ? kBold : kRegular) + (m_lf.lfItalic ? kItalic : kRegular));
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

void CFontDialog::OnOK() {
  CString face;
  GetDlgItemText(kFaceId, face);
  if (!face.IsEmpty()) {
    std::strncpy(m_lf.lfFaceName, face, LF_FACESIZE - 1);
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
  if (m_cf.Flags & CF_EFFECTS) {
    m_lf.lfStrikeOut = IsDlgButtonChecked(kStrikeOutId) == BST_CHECKED;
    m_lf.lfUnderline = IsDlgButtonChecked(kUnderlineId) == BST_CHECKED;
    m_cf.rgbColors = m_color.GetColor();
  }
  CDialog::OnOK();
}
