/*
 * Runs a modal library window in which the category selected in a tree decides which block
 * thumbnails a list shows. Bar buttons and keys arrive through OnCommand and the context menus
 * call RunCommand directly, which hands table work to m_pTable, the caller's working table. Edits
 * there set m_bModified, which makes Cancel ask first. Drags begin in OnNotify, are followed in
 * OnMouseMove and end in OnLButtonUp. The caller fills the public members before DoModal and reads
 * m_strChosen and m_nCategory after it.
 */
#include "OstrelaBIM/Ui/BlockLibraryDialog.h"

#include <algorithm>
#include <iterator>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/Category.h"
#include "OstrelaBIM/Render/BlockThumbnail.h"
#include "OstrelaBIM/Ui/BlockDefDialog.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Messages.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/WindowPlacement.h"

namespace {

using D = CBlockRefInsertDialog;
constexpr UINT kTreeImagesBitmap = 412;
constexpr int kTreeDragHotSpot = 4;

// The two empty statics only mark where the bars go: OnInitDialog hides them and CreateBars reads
// their rectangles. Positions here are dialog units and hold until Layout places the controls in
// pixels.
constexpr kv::DialogItem kItems[] = {
    kv::Control("", D::kTreeBarPlace, "Static", SS_LEFT, 0, 0, 151, 23),
    kv::Control("", D::kListBarPlace, "Static", SS_LEFT, 152, 0, 331, 23),
    kv::Control("", D::kTreeId, WC_TREEVIEW,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_EDITLABELS | WS_BORDER |
                    WS_TABSTOP,
                0, 23, 151, 263),
    kv::Control("", D::kListId, WC_LISTVIEW, LVS_ICON | LVS_SHOWSELALWAYS | LVS_EDITLABELS | WS_BORDER | WS_TABSTOP,
                152, 23, 331, 263),
    kv::DefPushButton("Aceptar", IDOK, 380, 292, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 436, 292, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{
    "Librería de símbolos", 0, 0, 500, 311,
    DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX, 0,
    "MS Shell Dlg", 8, kItems};

using kv::MenuItemTemplate;
constexpr MenuItemTemplate kSeparator{nullptr, 0, MF_SEPARATOR, {}};
// The text after the tab only shows a key. The key itself works through kListAccelerators, so the
// two must change together.
constexpr MenuItemTemplate kListItems[] = {
    {"&Modificar...\tAlt+Intro", D::kModify, 0, {}},
    {"&Eliminar\tSupr", D::kDelete, 0, {}},
    {"&Cambiar nombre...\tF2", D::kRename, 0, {}},
    {"&Seleccionar todo", D::kSelectAll, 0, {}},
    {"&Exportar SB3...", D::kExport, 0, {}},
    kSeparator,
    {"Rotar pto de vista hacia la &izquierda", D::kTurnLeft, 0, {}},
    {"Rotar pto de vista hacia la &derecha", D::kTurnRight, 0, {}},
    {"Inclinar pto de vista hacia &arriba", D::kTurnUp, 0, {}},
    {"Inclinar pto de vista hacia a&bajo", D::kTurnDown, 0, {}},
    kSeparator,
    {"Refrescar\tF5", D::kRefresh, 0, {}},
};
constexpr MenuItemTemplate kTreeItems[] = {
    {"&Nueva...", D::kNewCategory, 0, {}},
    {"&Cambiar nombre...", D::kRenameCategory, 0, {}},
    {"&Eliminar", D::kDeleteCategory, 0, {}},
    {"Cambiar e&stilos...", D::kCategoryStyles, 0, {}},
    kSeparator,
    {"Exportar SB3...", D::kExportCategory, 0, {}},
};
// OnContextMenu tracks submenu 0 of this menu, so the text of the outer entry is never on the
// screen.
constexpr MenuItemTemplate kListMenuTemplate[] = {{"IDR_BLOCK_MANAGER", 0, MF_POPUP, kListItems}};
constexpr MenuItemTemplate kTreeMenuTemplate[] = {{"IDR_CATEGORY_MANAGER", 0, MF_POPUP, kTreeItems}};

constexpr WORD kF2 = 0x71, kF5 = 0x74, kDeleteKey = 0x2E, kInsertKey = 0x2D, kReturnKey = 0x0D, kLeft = 0x25,
               kUp = 0x26, kRight = 0x27, kDown = 0x28;
// In force only while the list has the focus. Delete and F2 are in kTreeAccelerators too, where
// they act on the category, so the focus decides what gets deleted or renamed.
constexpr ACCEL kListAccelerators[] = {
    {FVIRTKEY, kF2, D::kRename},           {FVIRTKEY, kDeleteKey, D::kDelete},
    {FVIRTKEY | FCONTROL, kDown, D::kTurnDown}, {FVIRTKEY | FCONTROL, kLeft, D::kTurnLeft},
    {FVIRTKEY | FCONTROL, kRight, D::kTurnRight}, {FVIRTKEY | FCONTROL, kUp, D::kTurnUp},
    {FVIRTKEY, kF5, D::kRefresh},          {FVIRTKEY | FALT, kReturnKey, D::kModify},
};
constexpr ACCEL kTreeAccelerators[] = {
    {FVIRTKEY, kDeleteKey, D::kDeleteCategory}, {FVIRTKEY, kF2, D::kRenameCategory}, {FVIRTKEY, kInsertKey, D::kNewCategory}};
// The buttons of the bars, in the menus' order; 0 is a separator.
constexpr UINT kListButtons[] = {D::kModify,    D::kDelete,    D::kRename,  D::kSelectAll, D::kExport, 0,
                                 D::kTurnLeft,  D::kTurnRight, D::kTurnUp,  D::kTurnDown,  0,          D::kRefresh};
constexpr UINT kTreeButtons[] = {D::kNewCategory, D::kRenameCategory, D::kDeleteCategory, 0, D::kExportCategory};
constexpr int kButtonSide = 32, kBarWiderThanPlace = 30;
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;

// The thumbnails' turns of the four commands.
struct Turn {
  UINT command;
  int direction;
};
// RunCommand looks a command up here before its switch, so a turn needs no case there.
constexpr Turn kTurns[] = {{D::kTurnLeft, 1}, {D::kTurnRight, 2}, {D::kTurnUp, 3}, {D::kTurnDown, 4}};

// The commands of the menus and keys.
constexpr UINT kCommands[] = {D::kModify,      D::kDelete,      D::kRename,          D::kSelectAll,
                              D::kExport,      D::kTurnLeft,    D::kTurnRight,       D::kTurnUp,
                              D::kTurnDown,    D::kRefresh,     D::kNewCategory,     D::kRenameCategory,
                              D::kDeleteCategory, D::kCategoryStyles, D::kExportCategory};

// The library's place on the screen while the program runs.
WINDOWPLACEMENT g_placement{};
// True once a placement has been read successfully, so the zeroed g_placement is not applied to
// the first window.
bool g_placementKept = false;

// Holds only while the item data of the list are block pointers or 0, which SortByName relies on
// too. The result is const: code here that changes a block first finds the one with the same
// handle in m_pTable.
const CBlock* BlockOfItem(const CListCtrl& list, int item) {
  return reinterpret_cast<const CBlock*>(list.GetItemData(item));
}

// A block's thumbnail drawn off screen on the window colour.
std::unique_ptr<BTCImageData> DrawThumbnail(CBlock& block, int width, int height) {
  // Read at each drawing, so a changed system colour shows as soon as the thumbnails are drawn
  // again.
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const BYTE background[3] = {GetRValue(window), GetGValue(window), GetBValue(window)};
  return RenderThumbnail(block, nullptr, width, height, background, 0);
}

void LoadBar(CMFCDialogToolBar& bar, CImageList& images, CWnd& dialog, const char* picture,
             std::span<const UINT> buttons) {
  // The initial size counts the zeros of the separators too: 12 for the list bar, which has 10
  // commands.
  images.Create(kButtonSide, kButtonSide, ILC_COLOR32 | ILC_MASK, int(buttons.size()), 0);
  const auto png = kv::FindEmbedded("OstrelaBIMUi", picture);
  images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
  bar.CreateEx(&dialog, TBSTYLE_FLAT, kBarStyle);
  bar.LoadToolBar({kButtonSide, kButtonSide, buttons}, &images);
}

}  // namespace

// WM_KICKIDLE, which a modal loop sends when its queue is empty, refreshes the bars, and the range
// entry then answers for their buttons. An id outside kFirstCommand to kLastCommand does not reach
// OnUpdateCommand.
BEGIN_MESSAGE_MAP(CBlockRefInsertDialog, CDialog)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_CONTEXTMENU()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_KICKIDLE, &CBlockRefInsertDialog::OnKickIdle)
  ON_UPDATE_COMMAND_UI_RANGE(block_insert::kFirstCommand, block_insert::kLastCommand,
                             &CBlockRefInsertDialog::OnUpdateCommand)
END_MESSAGE_MAP()

CBlockRefInsertDialog::CBlockRefInsertDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kTemplate); }

// Both handles are still null if the dialog was built but not shown, since OnInitDialog creates
// the tables.
CBlockRefInsertDialog::~CBlockRefInsertDialog() {
  if (m_hTreeAccel) DestroyAcceleratorTable(m_hTreeAccel);
  if (m_hListAccel) DestroyAcceleratorTable(m_hListAccel);
}

// The item data are read as a CObject pointer, so each tree item must hold one or 0. The run-time
// class check turns an object of another kind into null, and a null item gives null too, so the
// result of a HitTest that found nothing can be passed in directly.
CCategory* CBlockRefInsertDialog::CategoryOf(HTREEITEM item) const {
  auto* data = item ? reinterpret_cast<CObject*>(m_Tree.GetItemData(item)) : nullptr;
  return data && data->IsKindOf(RUNTIME_CLASS(CCategory)) ? static_cast<CCategory*>(data) : nullptr;
}

// These are row numbers, good only until the list is sorted, refilled or loses a row.
std::vector<int> CBlockRefInsertDialog::SelectedItems() const {
  std::vector<int> items;
  for (POSITION pos = m_List.GetFirstSelectedItemPosition(); pos;) items.push_back(m_List.GetNextSelectedItem(pos));
  return items;
}

// Rows without a block are skipped, so an index in the result matches the row only when no row
// lacks one.
std::vector<CString> CBlockRefInsertDialog::ListedNames() const {
  std::vector<CString> names;
  for (int i = 0; i < m_List.GetItemCount(); ++i)
    if (const CBlock* block = BlockOfItem(m_List, i)) names.push_back(block->GetName());
  return names;
}

// The order matters: the controls are attached before they are filled, the bars exist before
// Layout measures them, and m_bInitialized is set after the placement is restored, so that OnSize
// does not lay out a half-built window.
BOOL CBlockRefInsertDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Tree.SubclassDlgItem(kTreeId, this);
  m_List.SubclassDlgItem(kListId, this);
  for (const int place : {kTreeBarPlace, kListBarPlace})
    if (CWnd* marker = GetDlgItem(place)) marker->ShowWindow(SW_HIDE);
  LoadImageListFromBitmap(m_TreeImages, "OstrelaBIMUi", kTreeImagesBitmap);
  if (m_TreeImages.GetImageCount() > 0) m_Tree.SetImageList(&m_TreeImages, TVSIL_NORMAL);
  if (m_pTable) {
    m_pTable->Categories().FillTree(m_Tree);
    // The root is the fallback when m_nCategory is unknown to the table or its category has no
    // tree item.
    HTREEITEM shown = m_Tree.GetRootItem();
    if (const CCategory* category = m_pTable->Categories().Find(m_nCategory); category && category->m_treeItem)
      shown = category->m_treeItem;
    m_Tree.SelectItem(shown);
    // Fills the list even if SelectItem changed nothing and so sent no TVN_SELCHANGED.
    ShowSelectedCategory();
  }
  if (m_bTreeDisabled) m_Tree.EnableWindow(FALSE);
  CreateBars();
  m_hListAccel = CreateAcceleratorTable(kListAccelerators, int(std::size(kListAccelerators)));
  m_hTreeAccel = CreateAcceleratorTable(kTreeAccelerators, int(std::size(kTreeAccelerators)));
  // Without a kept placement the window stays where the template put it and that place is
  // recorded. Later windows take over what OnDestroy saved.
  if (g_placementKept)
    SetWindowPlacement(m_hWnd, &g_placement);
  else
    g_placementKept = GetWindowPlacement(m_hWnd, &g_placement) != FALSE;
  m_bInitialized = 1;
  Layout();
  return TRUE;
}

void CBlockRefInsertDialog::CreateBars() {
  LoadBar(m_wndTreeBar, m_treeBarImages, *this, "res/images/50003.png", kTreeButtons);
  LoadBar(m_wndListBar, m_listBarImages, *this, "res/images/50002.png", kListButtons);
  for (auto [bar, place] : {std::pair{&m_wndTreeBar, kTreeBarPlace}, std::pair{&m_wndListBar, kListBarPlace}})
    if (CWnd* marker = GetDlgItem(place)) {
      CRect at;
      // The rectangle comes in screen coordinates, but moving a child window needs those of the
      // dialog.
      marker->GetWindowRect(&at);
      ScreenToClient(&at);
      bar->MoveWindow(at.left, at.top, at.Width() + kBarWiderThanPlace, at.Height());
    }
}

// FALSE leaves a button that has no update handler as it is instead of disabling it.
LRESULT CBlockRefInsertDialog::OnKickIdle(WPARAM, LPARAM) {
  if (!IsWindowVisible()) return 0;
  for (CMFCDialogToolBar* bar : {&m_wndTreeBar, &m_wndListBar})
    if (IsWindow(bar->m_hWnd)) bar->OnUpdateCmdUI(this, FALSE);
  return 0;
}

void CBlockRefInsertDialog::OnUpdateCommand(CCmdUI* ui) {
  block_insert::ListState list{m_List.GetItemCount(), int(m_List.GetSelectedCount()), false};
  // The search for deletable blocks runs for the delete command alone. For the others anyDeletable
  // stays false.
  if (ui->m_nID == kDelete && m_pTable) {
    std::vector<CBlock*> blocks;
    std::vector<int> handles;
    list.anyDeletable = m_pTable->CollectDeletableBlocks(m_List, m_aUsedBlocks, blocks, handles);
  }
  block_insert::CategoryState category;
  if (const CCategory* selected = CategoryOf(m_Tree.GetSelectedItem())) category = {true, selected->m_flags};
  // Renaming a block edits the label of the one selected.
  const std::optional<bool> enabled =
      ui->m_nID == kRename ? std::optional(list.selectedCount == 1) : block_insert::IsEnabled(ui->m_nID, list, category);
  // No value means that IsEnabled decides nothing for this id, and the item keeps its state.
  if (enabled) ui->Enable(*enabled);
}

void CBlockRefInsertDialog::OnDestroy() {
  // Has to come while the window still exists. m_hWnd is of no use for this once it is gone.
  if (GetWindowPlacement(m_hWnd, &g_placement)) g_placementKept = true;
  CDialog::OnDestroy();
}

void CBlockRefInsertDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
  // Layout gives the list what the width of the tree leaves over, so this minimum limits how
  // narrow the list can get.
  info->ptMinTrackSize = POINT{kMinWidth, kMinHeight};
  CDialog::OnGetMinMaxInfo(info);
}

void CBlockRefInsertDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (m_bInitialized) Layout();
}

// The tree keeps its width and the list takes the rest; heights are worked out upwards from the
// buttons. Say the client area is 700 by 500, the buttons 75 by 23, the tree 227 wide and the bar
// 38 high. The buttons then start at 500 - 8 - 23 = 469, Cancel at x 617 and OK at 534. The tree
// and list end at 461, so they are 423 high, and the list starts at 228 and is 472 wide.
void CBlockRefInsertDialog::Layout() {
  CRect client, tree, ok, cancel;
  GetClientRect(&client);
  m_Tree.GetWindowRect(&tree);
  CWnd* okButton = GetDlgItem(IDOK);
  CWnd* cancelButton = GetDlgItem(IDCANCEL);
  if (!okButton || !cancelButton) return;
  okButton->GetWindowRect(&ok);
  cancelButton->GetWindowRect(&cancel);
  CRect bar;
  m_wndListBar.GetWindowRect(&bar);
  const int barHeight = IsWindow(m_wndListBar.m_hWnd) ? bar.Height() : 30, width = tree.Width();
  const int buttonsTop = client.bottom - kMargin - cancel.Height();
  cancelButton->MoveWindow(client.right - kMargin - cancel.Width(), buttonsTop, cancel.Width(), cancel.Height());
  okButton->MoveWindow(client.right - 2 * kMargin - cancel.Width() - ok.Width(), buttonsTop, ok.Width(), ok.Height());
  const int bottom = buttonsTop - kMargin;
  m_wndTreeBar.MoveWindow(0, 0, width, barHeight);
  m_wndListBar.MoveWindow(width + 1, 0, client.right - width - 1, barHeight);
  m_Tree.MoveWindow(0, barHeight, width, bottom - barHeight);
  m_List.MoveWindow(width + 1, barHeight, client.right - width - 1, bottom - barHeight);
}

// Without a selected category or one of the two tables the list and m_nCategory keep what they
// had. Otherwise m_nCategory follows the selection, and this is the value ShowLibrary hands back
// after OK.
void CBlockRefInsertDialog::ShowSelectedCategory() {
  const CCategory* category = CategoryOf(m_Tree.GetSelectedItem());
  if (!m_pTable || !category || !m_pDocTable) return;
  m_pTable->FillBlockList(m_List, m_ListImages, *category, *m_pDocTable, DrawThumbnail);
  SortByName((m_nSortState & 1) != 0);
  m_nCategory = category->m_id;
}

void CBlockRefInsertDialog::SortByName(bool descending) {
  // The callback captures nothing, so the order travels as the third argument: 0 is ascending and
  // 1 reverses the sign. The first two are the item data of the rows, and a row without a block
  // compares equal to any other.
  const auto compare = [](LPARAM first, LPARAM second, LPARAM order) {
    const auto* a = reinterpret_cast<const CBlock*>(first);
    const auto* b = reinterpret_cast<const CBlock*>(second);
    const int by = a && b ? a->GetName().Compare(b->GetName()) : 0;
    return order ? -by : by;
  };
  m_List.SortItems(compare, descending ? 1 : 0);
}

// The bit is read before it changes. From state 0, a click on column 0 sorts ascending and leaves
// 1, and the next sorts descending and leaves 0. A click on column 2 sorts nothing and leaves 4,
// so at most one bit is set after a click.
void CBlockRefInsertDialog::OnHeaderClick(int column) {
  if (column == 0) SortByName((m_nSortState & 1) != 0);
  const int bit = 1 << column;
  m_nSortState = (m_nSortState & bit) ? 0 : bit;
}

bool CBlockRefInsertDialog::DropCategoryOn(HTREEITEM target) {
  CCategory* dragged = CategoryOf(m_hDragItem);
  CCategory* under = CategoryOf(target);
  if (!m_pTable || !dragged || !under || !m_pTable->Categories().CanMoveTo(*dragged, *under)) return false;
  if (!m_pTable->Categories().MoveTo(m_Tree, *dragged, *under)) return false;
  m_bModified = 1;
  return true;
}

int CBlockRefInsertDialog::DropBlocksOn(HTREEITEM target) {
  const CCategory* under = CategoryOf(target);
  if (!m_pTable || !under) return 0;
  int moved = 0;
  std::vector<int> items = SelectedItems();
  // Highest row first, because deleting a row moves up those below it. With rows 2 and 5 selected,
  // removing 5 first leaves 2 valid, while removing 2 first would turn 5 into 4.
  std::sort(items.rbegin(), items.rend());
  for (const int item : items) {
    const CBlock* block = BlockOfItem(m_List, item);
    CBlock* header = block ? m_pTable->FindBlock(block->GetHandle()) : nullptr;
    // A block already in the target category keeps its row and is not counted.
    if (!header || header->GetCategory() == under->m_id) continue;
    header->SetCategory(under->m_id);
    m_List.DeleteItem(item);
    ++moved;
  }
  if (moved) m_bModified = 1;
  return moved;
}

// Takes ownership of the picture, which may be null: the drag then runs without one. The point
// must be in client coordinates of the window passed as over. The capture sends the mouse messages
// to the dialog even when the pointer is over the tree, the list or outside.
void CBlockRefInsertDialog::BeginDrag(int source, CImageList* picture, CPoint hotSpot, CWnd& over, CPoint at) {
  m_nDragSource = source;
  m_bDragging = 1;
  m_pDragImage.reset(picture);
  if (m_pDragImage && m_pDragImage->BeginDrag(0, hotSpot)) CImageList::DragEnter(&over, at);
  SetCapture();
}

// Also resets the drop highlight and both item handles, so a drop has to be carried out before
// this call. DragLeave must name the window that BeginDrag gave to DragEnter: the tree for source
// 0, the dialog for source 1.
void CBlockRefInsertDialog::EndDrag() {
  if (CWnd::GetCapture() == this) ReleaseCapture();
  if (m_pDragImage) {
    CImageList::DragLeave(m_nDragSource == 0 ? static_cast<CWnd*>(&m_Tree) : this);
    CImageList::EndDrag();
    m_pDragImage.reset();
  }
  m_Tree.SelectDropTarget(nullptr);
  m_bDragging = 0;
  m_hDragItem = m_hDropItem = nullptr;
}

void CBlockRefInsertDialog::OnMouseMove(UINT flags, CPoint point) {
  if (m_bDragging) {
    // The dialog has the capture, so the point is in its own client coordinates and goes through
    // the screen's to reach those of the tree.
    CPoint inTree(point);
    ClientToScreen(&inTree);
    m_Tree.ScreenToClient(&inTree);
    if (m_pDragImage) CImageList::DragMove(m_nDragSource == 0 ? inTree : point);
    const HTREEITEM over = m_Tree.HitTest(inTree);
    const CCategory* dragged = CategoryOf(m_hDragItem);
    const CCategory* under = CategoryOf(over);
    // Blocks may go to any category, but a dragged category only where CanMoveTo lets it. A
    // refused target leaves m_hDropItem null, so releasing the button there moves nothing.
    const bool accepts = m_nDragSource == 1 ? under != nullptr
                                            : dragged && under && m_pTable->Categories().CanMoveTo(*dragged, *under);
    m_hDropItem = accepts ? over : nullptr;
    m_Tree.SelectDropTarget(m_hDropItem);
    if (CWinApp* app = AfxGetApp()) SetCursor(app->LoadStandardCursor(accepts ? IDC_ARROW : IDC_NO));
  }
  CDialog::OnMouseMove(flags, point);
}

void CBlockRefInsertDialog::OnLButtonUp(UINT flags, CPoint point) {
  if (m_bDragging) {
    // Comes before EndDrag, which clears m_hDragItem and m_hDropItem. From the list, the whole
    // selection moves, not just the block in the drag picture.
    if (m_hDropItem) m_nDragSource == 1 ? void(DropBlocksOn(m_hDropItem)) : void(DropCategoryOn(m_hDropItem));
    EndDrag();
  }
  CDialog::OnLButtonUp(flags, point);
}

// TRUE means the notification is dealt with and *result is the answer to the control. Other
// controls and codes go on to CDialog.
BOOL CBlockRefInsertDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->idFrom == UINT_PTR(kTreeId)) {
    switch (header->code) {
      case TVN_SELCHANGED: ShowSelectedCategory(); return TRUE;
      case TVN_BEGINDRAG: {
        const auto* drag = reinterpret_cast<const NMTREEVIEW*>(lParam);
        m_hDragItem = drag->itemNew.hItem;
        // The dragged category becomes the selected one too. The drag point is already in client
        // coordinates of the tree, so it needs no conversion, unlike in the list's case.
        m_Tree.SelectItem(m_hDragItem);
        BeginDrag(0, m_Tree.CreateDragImage(m_hDragItem), CPoint(kTreeDragHotSpot, kTreeDragHotSpot), m_Tree,
                  CPoint(drag->ptDrag));
        return TRUE;
      }
      case TVN_BEGINLABELEDIT:
        if (m_pTable) m_pTable->Categories().OnBeginLabelEdit(*reinterpret_cast<const NMTVDISPINFO*>(lParam), *result);
        return TRUE;
      case TVN_ENDLABELEDIT:
        if (m_pTable) {
          m_pTable->Categories().OnEndLabelEdit(m_Tree, *reinterpret_cast<const NMTVDISPINFO*>(lParam), *result);
          // A nonzero result accepts the new label, and only then does the library count as
          // changed.
          if (*result) m_bModified = 1;
        }
        return TRUE;
      case NM_DBLCLK:
        // In choice mode the text of the tree item is looked up as a block name in m_pDocTable. If
        // no block has it, the double click does nothing more.
        if (!m_bBrowse && m_pDocTable)
          if (const HTREEITEM item = m_Tree.GetSelectedItem();
              item && m_pDocTable->FindBlockByName(m_Tree.GetItemText(item))) {
            m_strChosen = m_Tree.GetItemText(item);
            EndDialog(IDOK);
          }
        return TRUE;
      default: break;
    }
  } else if (header->idFrom == UINT_PTR(kListId)) {
    switch (header->code) {
      case LVN_COLUMNCLICK: OnHeaderClick(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem); return TRUE;
      case LVN_BEGINDRAG: {
        const auto* drag = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The point is relative to the list, while this drag picture moves over the dialog, so it
        // is converted by way of the screen.
        CPoint at(drag->ptAction);
        m_List.ClientToScreen(&at);
        ScreenToClient(&at);
        BeginDrag(1, m_List.CreateDragImage(drag->iItem, nullptr), CPoint(CBlockTable::kThumbnailSide / 2, 0), *this,
                  at);
        return TRUE;
      }
      // PreTranslateMessage and OnOK read this flag, so that Return ends the label edit and not
      // the dialog.
      case LVN_BEGINLABELEDIT: m_bEditingLabel = 1; return TRUE;
      case LVN_ENDLABELEDIT: {
        m_bEditingLabel = 0;
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
        const CBlock* block = BlockOfItem(m_List, info->item.iItem);
        CBlock* own = block && m_pTable ? m_pTable->FindBlock(block->GetHandle()) : nullptr;
        // The text is null when the edit was cancelled. That, an empty text or a block that
        // m_pTable does not have gives result 0, and the list keeps the old label.
        const CString text = info->item.pszText ? CString(info->item.pszText) : CString();
        *result = own && !text.IsEmpty() ? 1 : 0;
        if (*result) {
          own->SetName(text);
          m_List.SetItemText(info->item.iItem, 0, text);
          m_bModified = 1;
        }
        return TRUE;
      }
      case NM_DBLCLK: {
        const std::vector<int> items = SelectedItems();
        if (items.size() != 1) return TRUE;
        const CBlock* block = BlockOfItem(m_List, items.front());
        // In choice mode only a block whose handle m_pDocTable has can be chosen. In browse mode
        // the double click opens the block for changes instead.
        if (!m_bBrowse) {
          if (block && m_pDocTable && m_pDocTable->FindBlock(block->GetHandle())) {
            m_strChosen = m_pTable ? m_pTable->FindBlock(block->GetHandle())->GetName() : block->GetName();
            EndDialog(IDOK);
          }
        } else if (m_pTable && m_pTable->ModifySelectedBlock(m_List, this)) {
          m_bModified = 1;
        }
        return TRUE;
      }
      default: break;
    }
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CBlockRefInsertDialog::PreTranslateMessage(MSG* msg) {
  // These keys belong to the edit box of the label. FALSE lets them be dispatched to it, whereas
  // CDialog would take Return as OK and Escape as Cancel.
  if (m_bEditingLabel && msg->message == WM_KEYDOWN &&
      (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE || msg->wParam == VK_DELETE))
    return FALSE;
  const HWND focus = ::GetFocus();
  // The accelerator becomes a WM_COMMAND to the dialog and so ends in OnCommand, like a bar
  // button.
  if (focus == m_Tree.GetSafeHwnd() && m_hTreeAccel && TranslateAccelerator(m_hWnd, m_hTreeAccel, msg)) return TRUE;
  if (focus == m_List.GetSafeHwnd() && m_hListAccel && TranslateAccelerator(m_hWnd, m_hListAccel, msg)) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

void CBlockRefInsertDialog::OnContextMenu(CWnd* window, CPoint point) {
  CMenu menu;
  if (window == &m_List) {
    menu.LoadMenuIndirect(kListMenuTemplate);
  } else if (window == &m_Tree) {
    CPoint inTree(point);
    m_Tree.ScreenToClient(&inTree);
    // The item under the mouse is selected first, since the commands and their enabled state both
    // go by the selection. A click beside the items keeps the old selection.
    if (const HTREEITEM item = m_Tree.HitTest(inTree)) m_Tree.SelectItem(item);
    menu.LoadMenuIndirect(kTreeMenuTemplate);
    if (CMenu* popup = menu.GetSubMenu(0)) popup->RemoveMenu(kCategoryStyles, MF_BYCOMMAND);
  } else {
    return;
  }
  if (CMenu* popup = menu.GetSubMenu(0)) {
    // Runs OnUpdateCommand for the entries, so it must follow the change of selection and precede
    // the display.
    UpdateMenuCommandStates(*popup, *this, FALSE);
    // TPM_RETURNCMD makes the call return the chosen id instead of posting WM_COMMAND; 0 means the
    // menu was closed without a choice.
    if (const UINT chosen = UINT(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x,
                                                        point.y, this)))
      RunCommand(chosen);
  }
}

BOOL CBlockRefInsertDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  // A new command must be added to kCommands to work from a bar or a key. The context menus do not
  // pass through this check.
  if (std::find(std::begin(kCommands), std::end(kCommands), id) == std::end(kCommands))
    return CDialog::OnCommand(wParam, lParam);
  RunCommand(id);
  return TRUE;
}

void CBlockRefInsertDialog::RunCommand(UINT id) {
  // Without a working table no command runs, not even those that only touch the list.
  if (!m_pTable) return;
  CCategoryTable& categories = m_pTable->Categories();
  const kv::Profile profile("Ostrela", "OstrelaBIM");
  for (const Turn& turn : kTurns)
    if (turn.command == id) {
      m_pTable->RotateBlockThumbnails(m_List, turn.direction, DrawThumbnail);
      return;
    }
  switch (id) {
    case kModify:
      if (m_pTable->ModifySelectedBlock(m_List, this)) m_bModified = 1;
      break;
    case kDelete:
      if (m_pTable->DeleteSelectedBlocks(m_List, m_aUsedBlocks)) m_bModified = 1;
      break;
    case kRename:
      // With several blocks selected the first one is edited. m_bModified is not set here but in
      // LVN_ENDLABELEDIT, once the new name is accepted.
      if (const std::vector<int> items = SelectedItems(); !items.empty()) m_List.EditLabel(items.front());
      break;
    case kSelectAll:
      for (int i = 0; i < m_List.GetItemCount(); ++i) m_List.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
      // The focus moves to the list so that its accelerators, such as Delete, act on the new
      // selection.
      m_List.SetFocus();
      break;
    case kExport: m_pTable->ExportListedBlocks(this, m_List, nullptr, profile); break;
    case kRefresh: m_pTable->RefreshBlockPreviews(m_List, DrawThumbnail); break;
    case kNewCategory:
      if (categories.NewSubcategory(m_Tree)) m_bModified = 1;
      break;
    case kRenameCategory: categories.RenameSelected(m_Tree); break;
    case kDeleteCategory:
      if (categories.DeleteSelected(m_Tree)) m_bModified = 1;
      break;
    case kCategoryStyles:
      // The callback gets the current flags and returns false on Cancel, leaving them as they
      // were. After OK the checks are merged into the flags passed in.
      if (categories.EditSelectedStyles(m_Tree, [this](int& flags) {
            CCategoryStylesDialog dialog(this);
            dialog.FromFlags(flags);
            if (dialog.DoModal() != IDOK) return false;
            flags = dialog.ToFlags(flags);
            return true;
          }))
        m_bModified = 1;
      break;
    case kExportCategory:
      if (m_pDocTable) m_pTable->ExportSelectedBranch(this, m_Tree, *m_pDocTable, profile);
      break;
    default: break;
  }
}

void CBlockRefInsertDialog::OnOK() {
  // While a label is being edited, OK becomes a Return key sent to the list and the dialog stays
  // open.
  if (m_bEditingLabel) {
    m_List.SendMessage(WM_KEYDOWN, VK_RETURN);
    return;
  }
  // The name is read from m_pTable, where a rename made in this window is found. With no block or
  // several selected m_strChosen keeps its value, and the dialog still closes with IDOK.
  if (const std::vector<int> items = SelectedItems(); items.size() == 1 && m_pTable)
    if (const CBlock* block = BlockOfItem(m_List, items.front()))
      if (const CBlock* own = m_pTable->FindBlock(block->GetHandle())) m_strChosen = own->GetName();
  EndDialog(IDOK);
}

// Nothing is undone in m_pTable here: the caller learns from IDCANCEL that the edits are not
// wanted. Without changes the window closes with no question.
void CBlockRefInsertDialog::OnCancel() {
  if (m_bModified && AfxMessageBox(bimui::UiString(kLeaveQuestion), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  EndDialog(IDCANCEL);
}
