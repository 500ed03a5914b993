/*
 * Shows an opening's three sizes in edit boxes and its symbol as a list of block previews. The
 * caller sets the sizes, m_symbolName and m_pBlocks before the page opens; OnInitDialog then fills
 * the list and selects the named block. From then on OnSymbolChanged writes a newly selected
 * block's name back to m_symbolName at once, while the sizes move only when data is exchanged.
 * m_bReady separates the two phases.
 */
#include "OstrelaBIM/Walls/DlgTabWallOpeningGeometry.h"

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Render/BlockThumbnail.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr int kNoId = -1;
constexpr int kDecimals = 3;
constexpr LONG kNumberFormat = 2;
// Bitmap 487: its first picture stands for no symbol.
constexpr UINT kChoicePictures = 487;

using Page = CDlgTabWallOpeningGeometry;
// Keep the labels right before their boxes: a label's mnemonic moves the focus to the next control
// that can take it.
constexpr kv::DialogItem kItems[] = {
    kv::LText("&Alto (H):", kNoId, 7, 9, 70, 8),
    kv::EditText(Page::kHeightId, 80, 7, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("A&ncho (A):", kNoId, 7, 25, 70, 8),
    kv::EditText(Page::kWidthId, 80, 23, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("&Elevación (E):", kNoId, 7, 41, 70, 8),
    kv::EditText(Page::kElevationId, 80, 39, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::GroupBox("Símbolo paramétrico asociado:", kNoId, 7, 60, 236, 218),
    kv::Control("", Page::kSymbolsId, WC_LISTVIEW, LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                14, 73, 222, 198),
};
constexpr kv::DialogTemplate kTemplate{"Geometría", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabWallOpeningGeometry, CMFCPropertyPage)
  ON_NOTIFY(LVN_ITEMCHANGED, CDlgTabWallOpeningGeometry::kSymbolsId, &CDlgTabWallOpeningGeometry::OnSymbolChanged)
END_MESSAGE_MAP()

CDlgTabWallOpeningGeometry::CDlgTabWallOpeningGeometry() { SetTemplate(&kTemplate); }

BOOL CDlgTabWallOpeningGeometry::OnInitDialog() {
  m_list.SubclassDlgItem(kSymbolsId, this);
  CMFCPropertyPage::OnInitDialog();
  // The image list is a member because the list control goes on drawing from it after this method
  // returns.
  m_images.Create(kThumbnailSide, kThumbnailSide, ILC_COLOR32 | ILC_MASK, 255, 0);
  m_list.SetImageList(&m_images, LVSIL_NORMAL);
  SetListIconSpacing(m_images.GetImageSize(), m_list);
  CImageList choices;
  LoadImageListFromBitmap(choices, "OstrelaBIMUi", kChoicePictures);
  // If the strip has no pictures the entry goes in with image -1, so "Ninguno" can still be
  // chosen.
  const int none = choices.GetImageCount() > 0 ? m_images.Add(choices.Image(0)) : -1;
  m_list.InsertItem(0, "Ninguno", none);
  // Item data 0 reads back in OnSymbolChanged as a null block, which leaves the name empty.
  m_list.SetItemData(0, 0);
  // "Ninguno" stays selected when there is no table, when no block has the name, or when the named
  // block lacks the height parameters and so is not listed.
  int chosen = 0;
  if (m_pBlocks) {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const BYTE background[3] = {GetRValue(window), GetGValue(window), GetBValue(window)};
    const CBlock* current = m_pBlocks->FindBlockByName(m_symbolName);
    for (const auto& [handle, block] : m_pBlocks->Blocks()) {
      if (!block->HasHeightParameters()) continue;
      CreateThumbnail(*block, nullptr, kThumbnailSide, kThumbnailSide, background);
      const int item = block->AddToListView(m_list.GetItemCount(), block->GetName(), m_list, m_images);
      if (block.get() == current) chosen = item;
    }
  }
  m_list.SetItemState(chosen, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.EnsureVisible(chosen, FALSE);
  // Set last, so that the notifications from filling and selecting above do not overwrite
  // m_symbolName.
  m_bReady = true;
  return TRUE;
}

void CDlgTabWallOpeningGeometry::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_INTL_Text(dx, kHeightId, m_height, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kWidthId, m_width, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kElevationId, m_elevation, kDecimals, kNumberFormat);
}

void CDlgTabWallOpeningGeometry::OnSymbolChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto& change = *reinterpret_cast<const NMLISTVIEW*>(header);
  // Moving from one item to another also reports the old item losing its selection. Only a change
  // from unselected to selected passes; focus changes and the lost selection are dropped.
  if (!m_bReady || change.iItem < 0 || !(change.uNewState & LVIS_SELECTED) || (change.uOldState & LVIS_SELECTED)) return;
  m_symbolName.Empty();
  // Item data is used as a block pointer, so the table's blocks must live as long as the list
  // does.
  if (const auto* block = reinterpret_cast<const CBlock*>(m_list.GetItemData(change.iItem))) m_symbolName = block->GetName();
}
