/*
 * Builds the texture page from one of two in-memory templates, fills its icon list when the window
 * is made and moves the choice to and from the members. SetSeveral picks the template, so it has
 * to run before the window exists. Rows are known by their item data, not their position:
 * OnInitDialog selects the row whose data equals m_nTexture, and DoDataExchange reads back the
 * data of the selected row.
 */
#include "OstrelaBIM/Ui/DlgTabEntityTexture.h"

#include <array>

#include "OstrelaBIM/Render/TextureTable.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr int kNoId = -1;
constexpr int kThumbnailSide = 96;
constexpr int kDecimals = 4;
constexpr LONG kNumberFormat = 2;
// Bitmap 487: the pictures of no texture and of several.
constexpr UINT kChoicePictures = 487;

using Page = CDlgTabEntityTexture;
// The two templates differ in the style of the mix check alone: the three-state one can also show
// and return 2, the undecided state.
constexpr auto Items(DWORD check) {
  return std::array{
      kv::Control("", Page::kListId, WC_LISTVIEW, LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 7,
                  236, 218),
      kv::LText("Factor de escala en la aplicación de la textura:", kNoId, 7, 235, 170, 8),
      kv::EditText(Page::kFactorId, 183, 233, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
      kv::Control("Mezclar la textura con el color asignado a la entidad.", Page::kMixId, WC_BUTTON, check | WS_TABSTOP, 7, 253,
                  236, 10),
  };
}
constexpr auto kPlainItems = Items(BS_AUTOCHECKBOX);
constexpr auto kThreeStateItems = Items(BS_AUTO3STATE);
constexpr DWORD kPageStyle = DS_SETFONT | WS_CHILD | WS_CAPTION;
constexpr kv::DialogTemplate kPlainTemplate{"Textura", 0, 0, 250, 286, kPageStyle, 0, "MS Shell Dlg", 8, kPlainItems};
constexpr kv::DialogTemplate kThreeStateTemplate{"Textura", 0, 0, 250, 286, kPageStyle, 0, "MS Shell Dlg", 8,
                                                 kThreeStateItems};

}  // namespace

CDlgTabEntityTexture::CDlgTabEntityTexture() { SetTemplate(&kPlainTemplate); }

void CDlgTabEntityTexture::SetSeveral(bool several) {
  m_bSeveral = several;
  SetTemplate(several ? &kThreeStateTemplate : &kPlainTemplate);
}

BOOL CDlgTabEntityTexture::OnInitDialog() {
  m_list.SubclassDlgItem(kListId, this);
  if (m_pTextures) m_pTextures->FillImageList(m_thumbnails);
  else m_thumbnails.Create(kThumbnailSide, kThumbnailSide, ILC_COLOR32 | ILC_MASK, 2, 0);
  m_list.SetImageList(&m_thumbnails, LVSIL_NORMAL);
  SetListIconSpacing(m_thumbnails.GetImageSize(), m_list);
  const int first = AddBitmapToImageList(m_thumbnails, "OstrelaBIMUi", kChoicePictures);
  m_list.InsertItem(0, "Ninguna", first);
  m_list.SetItemData(0, 0);
  if (m_bSeveral) {
    // The two choice pictures are neighbours in the image list: with first at 5, "Ninguna" shows 5
    // and "Varias" 6. A negative first must give -1 here, because -1 + 1 would show picture 0.
    m_list.InsertItem(1, "Varias", first < 0 ? -1 : first + 1);
    m_list.SetItemData(1, DWORD_PTR(kSeveralTextures));
  }
  // The textures follow the fixed rows, from row 1 or, with "Varias", from row 2.
  if (m_pTextures) m_pTextures->FillListControl(m_list, m_list.GetItemCount());
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (int(m_list.GetItemData(row)) == m_nTexture) {
      m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      m_list.EnsureVisible(row, FALSE);
    }
  return CMFCPropertyPage::OnInitDialog();
}

void CDlgTabEntityTexture::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Check(dx, kMixId, m_nMix);
  if (!m_bSeveral) {
    DDX_INTL_Text(dx, kFactorId, m_dFactor, kDecimals, kNumberFormat);
  } else if (!dx->m_bSaveAndValidate) {
    if (!m_bFactorDiffers) DDX_INTL_Text(dx, kFactorId, m_dFactor, kDecimals, kNumberFormat);
  } else {
    CString text;
    GetDlgItemText(kFactorId, text);
    // A box left blank keeps m_dFactor and m_bFactorDiffers as they were; text in it replaces the
    // factor and clears the flag.
    if (!text.IsEmpty()) {
      DDX_INTL_Text(dx, kFactorId, m_dFactor, kDecimals, kNumberFormat);
      m_bFactorDiffers = false;
    }
  }
  if (!dx->m_bSaveAndValidate) return;
  const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
  // No selection counts as 0, the same as "Ninguna".
  m_nTexture = selected < 0 ? 0 : int(m_list.GetItemData(selected));
}
