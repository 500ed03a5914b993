/*
 * Edits an information label's texts, fonts, picture, panel colours and transparency. OnInitDialog
 * attaches the control wrappers and prepares the colour buttons, slider and fonts, and only then
 * calls the base, whose exchange loads the texts, the picture list and the slider; the members
 * must therefore be set before the page opens. An accepted font dialog writes to the font and
 * colour members at once, while the gradient colours are read from their buttons in OnOK.
 */
#include "OstrelaBIM/Entities/DlgTabQ4LabelTexts.h"

#include <cstring>
#include <utility>

#include "Platform/Core/Embedded.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/FontDialog.h"
#include "Platform/Ui/ScreenDpi.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr int kNoId = -1;
constexpr int kTwipsPerInch = 1440;
constexpr int kImageSide = 16;
constexpr COLORREF kNoMask = RGB(255, 0, 255);

using Page = CDlgTabQ4LabelTexts;
constexpr kv::DialogItem kItems[] = {
    kv::GroupBox("Título", kNoId, 7, 7, 236, 42),
    kv::Control("", Page::kTitleId, RICHEDIT_CLASS, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 14, 20, 160, 20),
    kv::PushButton("&Fuente...", Page::kTitleFontId, 180, 20, 56, 14, WS_TABSTOP),
    kv::GroupBox("Contenido", kNoId, 7, 54, 236, 100),
    kv::Control("", Page::kTextId, RICHEDIT_CLASS,
                ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 14, 67, 160, 80),
    kv::PushButton("Fuente...", Page::kTextFontId, 180, 67, 56, 14, WS_TABSTOP),
    kv::LText("&Imagen:", kNoId, 7, 164, 90, 8),
    kv::ComboBox(Page::kImageId, 100, 162, 80, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    kv::LText("Gradiente de colores:", kNoId, 7, 184, 90, 8),
    kv::Control("", Page::kGradient1Id, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 100, 181, 50, 14),
    kv::Control("", Page::kGradient2Id, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 156, 181, 50, 14),
    kv::LText("&Nivel de transparencia (%):", kNoId, 7, 204, 236, 8),
    kv::Control("", Page::kTransparencyId, TRACKBAR_CLASS, WS_TABSTOP, 7, 215, 236, 20),
};
constexpr kv::DialogTemplate kTemplate{"Etiqueta", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

int ScreenPixelsPerInchY() {
  const int dpi = int(kv::ScreenPixelsPerInch().cy);
  // CharFormatOf divides by this value, so a screen that reports no resolution counts as 96 pixels
  // per inch.
  return dpi > 0 ? dpi : 96;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabQ4LabelTexts, CMFCPropertyPage)
  ON_BN_CLICKED(CDlgTabQ4LabelTexts::kTitleFontId, &CDlgTabQ4LabelTexts::OnTitleFont)
  ON_BN_CLICKED(CDlgTabQ4LabelTexts::kTextFontId, &CDlgTabQ4LabelTexts::OnTextFont)
END_MESSAGE_MAP()

CDlgTabQ4LabelTexts::CDlgTabQ4LabelTexts() { SetTemplate(&kTemplate); }

CHARFORMAT CDlgTabQ4LabelTexts::CharFormatOf(const LOGFONT& font, COLORREF colour) {
  CHARFORMAT format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_CHARSET | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
  // A negative lfHeight is a character height in pixels, hence the sign change. At 96 pixels per
  // inch, -16 becomes 16 * 1440 / 96 = 240 twips, which is 12 points. Multiplying first keeps the
  // integer division from losing precision early.
  format.yHeight = -font.lfHeight * kTwipsPerInch / ScreenPixelsPerInchY();
  // The colour arrives by value, so the replacement affects the returned format and not the colour
  // the caller has stored.
  format.crTextColor = colour == GetSysColor(COLOR_WINDOW) ? GetSysColor(COLOR_WINDOWTEXT) : colour;
  if (font.lfWeight == FW_BOLD) format.dwEffects |= CFE_BOLD;
  if (font.lfItalic) format.dwEffects |= CFE_ITALIC;
  if (font.lfUnderline) format.dwEffects |= CFE_UNDERLINE;
  if (font.lfStrikeOut) format.dwEffects |= CFE_STRIKEOUT;
  // At most LF_FACESIZE - 1 characters are copied into a structure that starts zeroed, so the name
  // keeps its terminator even when it fills the whole field.
  std::memcpy(format.szFaceName, font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE - 1));
  format.bCharSet = font.lfCharSet;
  format.bPitchAndFamily = font.lfPitchAndFamily;
  return format;
}

BOOL CDlgTabQ4LabelTexts::OnInitDialog() {
  // The wrappers are attached before the base call at the end because the exchange it starts
  // already counts and fills m_images.
  m_title.SubclassDlgItem(kTitleId, this);
  m_text.SubclassDlgItem(kTextId, this);
  m_images.SubclassDlgItem(kImageId, this);
  m_gradient1Button.SubclassDlgItem(kGradient1Id, this);
  m_gradient2Button.SubclassDlgItem(kGradient2Id, this);
  // The colour buttons' automatic colour is the label's own: they start on it.
  for (const auto& [button, colour] :
       {std::pair{&m_gradient1Button, m_gradient1}, std::pair{&m_gradient2Button, m_gradient2}}) {
    button->EnableAutomaticButton("Automático", colour);
    button->EnableOtherButton("Otro");
    button->SetColumnsNumber(10);
    button->SetColor(colour);
  }
  auto* transparency = static_cast<CSliderCtrl*>(GetDlgItem(kTransparencyId));
  transparency->SetRange(0, 100, TRUE);
  for (int tick = 10; tick < 100; tick += 10) transparency->SetTic(tick);
  // The default formats are in place before the exchange puts the texts into the rich edits.
  ShowFont(m_title, m_titleFont, m_titleColor);
  ShowFont(m_text, m_textFont, m_textColor);
  return CMFCPropertyPage::OnInitDialog();
}

void CDlgTabQ4LabelTexts::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Text(dx, kTitleId, m_strTitle);
  DDX_Text(dx, kTextId, m_strText);
  // The pictures are added on the first load only. They must be there before DDX_CBIndex selects
  // one, and without the count check a later load would add them all again.
  if (!dx->m_bSaveAndValidate && m_images.GetCount() == 0) FillImages();
  DDX_CBIndex(dx, kImageId, m_nImage);
  DDX_Slider(dx, kTransparencyId, m_nTransparency);
}

void CDlgTabQ4LabelTexts::OnOK() {
  // Until this point a colour picked on a button lives in the button alone, so m_gradient1 and
  // m_gradient2 keep their old values while the page is open.
  m_gradient1 = m_gradient1Button.GetColor();
  m_gradient2 = m_gradient2Button.GetColor();
  CMFCPropertyPage::OnOK();
}

void CDlgTabQ4LabelTexts::ShowFont(CRichEditCtrl& edit, const LOGFONT& font, COLORREF colour) {
  CHARFORMAT format = CharFormatOf(font, colour);
  edit.SetDefaultCharFormat(format);
}

void CDlgTabQ4LabelTexts::ChooseFont(LOGFONT& font, COLORREF& colour, CRichEditCtrl& edit) {
  CFontDialog dialog(&font, CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT, nullptr, this);
  dialog.m_cf.rgbColors = colour;
  // Leaving the dialog without OK returns before the colour is stored and the rich edit's format
  // is changed.
  if (dialog.DoModal() != IDOK) return;
  dialog.GetCurrentFont(&font);
  colour = dialog.GetColor();
  ShowFont(edit, font, colour);
}

// "Ninguna" first, then "Imagen 1"... each with its picture.
void CDlgTabQ4LabelTexts::FillImages() {
  const auto png = kv::FindEmbedded("OstrelaBIMEntities", "res/images/459.png");
  m_imageList.Create(kImageSide, kImageSide, ILC_COLOR32 | ILC_MASK, 0, 0);
  m_imageList.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kNoMask);
  m_images.SetImageList(&m_imageList);
  COMBOBOXEXITEM item;
  item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
  // An index of -1 appends, so the entries keep the order in which they are inserted.
  item.iItem = -1;
  item.pszText = "Ninguna";
  m_images.InsertItem(&item);
  // "Ninguna" holds position 0, so the strip's image 0 is named "Imagen 1" and sits at position 1,
  // the value that m_nImage takes for it. The number of entries follows the strip, with no count
  // to keep in step.
  for (int image = 0; image < m_imageList.GetImageCount(); ++image) {
    CString name;
    name.Format("Imagen %d", image + 1);
    item.pszText = name;
    item.iImage = item.iSelectedImage = image;
    m_images.InsertItem(&item);
  }
}
