/*
 * Drives the modal layer manager, which edits a working layer table and leaves applying the result
 * to its caller. List rows carry layer handles as item data, and each command goes from the
 * selected rows through those handles to the working layers, then refreshes the rows. The toolbar,
 * menu, keys and double clicks all end in the same handlers. The model's own table is consulted
 * just to tell which layers hold entities. Flags are shown and changed for the one pane given to
 * the constructor. OnInitDialog must finish before size messages are acted on.
 */
#include "OstrelaBIM/Model/LayerManagerDialog.h"

#include <algorithm>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/HeaderCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/SystemMetrics.h"
#include "Platform/Ui/WindowPlacement.h"

namespace bim {

namespace {

using namespace layer_flags;

// The minimum sizes limit the whole window in OnGetMinMaxInfo; the margin spaces the buttons and
// the list in Layout.
constexpr int kMinWidth = 760, kMinHeight = 400, kMargin = 8, kImageSide = 16;
// Images of bitmap 415.
constexpr int kImageCurrent = 4, kImageVisible = 5, kImageLocked = 6, kImageCalculation = 7, kImageColour = 8;

// Positions are starting values in dialog units: Layout moves the list and both buttons, and only
// the buttons keep their size. The list is owner-drawn, so OnDrawItem paints its rows.
constexpr kv::DialogItem kItems[] = {
    kv::Control("", CLayerManagerDialog::kListId, WC_LISTVIEW,
                LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | LVS_EDITLABELS | WS_BORDER | WS_TABSTOP, 7, 30, 376,
                220),
    kv::DefPushButton("Aceptar", IDOK, 279, 256, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 333, 256, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Gestión de capas", 0, 0, 390, 277,
                                       DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                                       0, "MS Shell Dlg", 8, kItems};

using D = CLayerManagerDialog;
// Zeros are separators between the twelve commands, whose pictures come from a strip loaded into
// m_toolBarImages.
constexpr UINT kButtons[] = {D::kNew,    D::kDelete, D::kRename, 0, D::kSelectAll,     0,
                             D::kMakeCurrent, 0,     D::kShow,   D::kHide, 0,          D::kLock,
                             D::kUnlock, 0,          D::kCalculationOn, D::kCalculationOff, 0, D::kColour};

struct MenuItem {
  UINT id;
  const char* text;
};
// An id of 0 becomes a separator in OnContextMenu. The text after the tab only displays a
// shortcut; OnListKeyDown handles the keys themselves, so both must change together.
constexpr MenuItem kMenu[] = {
    {D::kNew, "&Nueva\tIns"},         {D::kDelete, "&Eliminar\tSupr"},      {D::kRename, "Ca&mbiar nombre\tF2"},
    {0, nullptr},                     {D::kSelectAll, "&Seleccionar todo"}, {0, nullptr},
    {D::kMakeCurrent, "Hacer &actual"}, {0, nullptr},                       {D::kShow, "Hacer &visible"},
    {D::kHide, "&Ocultar"},           {0, nullptr},                         {D::kLock, "&Bloquear"},
    {D::kUnlock, "&Desbloquear"},     {0, nullptr},                         {D::kCalculationOn, "Activar &cálculo"},
    {D::kCalculationOff, "Desactivar cá&lculo"}, {0, nullptr},              {D::kColour, "&Color..."}};

// The flag commands: the flag, its protection and the state that checks the button.
struct FlagCommand {
  UINT id;
  DWORD flag, protection;
  bool on;
};
// Every command pairs its flag with the bit that protects it; OnColumnDoubleClick uses the same
// pairs.
constexpr FlagCommand kFlagCommands[] = {
    {D::kShow, kVisible, kVisibilityFixed, true},         {D::kHide, kVisible, kVisibilityFixed, false},
    {D::kLock, kLocked, kLockFixed, true},                {D::kUnlock, kLocked, kLockFixed, false},
    {D::kCalculationOn, kCalculation, kCalculationFixed, true},
    {D::kCalculationOff, kCalculation, kCalculationFixed, false}};

// The column shares of the list's width (less a vertical scroll bar) and their header pictures.
struct Column {
  double share;
  int image;
};
// The index here is the column number that CLayer::UpdateListCtrlItem and OnDrawItem write to. The
// shares add up to 1. A client width of 516 leaves 500, which gives 297, four times 35, and 62
// after truncation.
constexpr Column kColumns[] = {{0.595, -1},           {0.07, kImageCurrent},     {0.07, kImageVisible},
                               {0.07, kImageLocked},  {0.07, kImageCalculation}, {0.125, kImageColour}};
constexpr int kScrollBarWidth = 16;

// The placement of the last manager of this run.
WINDOWPLACEMENT g_placement{};

bool LoadLayerPictures(CImageList& images) {
  // Dropping the old list first lets the function fill the same object again.
  images.DeleteImageList();
  images.Create(kImageSide, kImageSide, ILC_COLOR32 | ILC_MASK, 9, 0);
  const auto png = kv::FindEmbedded("OstrelaBIMUi", "res/images/415.png");
  return images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0)) >= 0;
}

}  // namespace

COLORREF CLayersListCtrl::OnGetCellTextColor(int, int) { return ::GetSysColor(COLOR_WINDOWTEXT); }

// Paints the first column in layers: cell background, label background, text, then the icon. The
// text is left out while the row is being renamed, so it does not show around the edit box.
void CLayersListCtrl::DrawNameCell(CImageList& images, CDC& dc, int row, int image, const CString& name, bool visible,
                                   bool selected, bool showName) const {
  CRect cell, icon, label;
  if (!GetSubItemRect(row, 0, LVIR_BOUNDS, cell)) return;
  GetSubItemRect(row, 0, LVIR_ICON, icon);
  GetSubItemRect(row, 0, LVIR_LABEL, label);
  label.left += 4;
  dc.FillSolidRect(&cell, ::GetSysColor(COLOR_WINDOW));
  dc.FillSolidRect(&label, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (showName) {
    // Selection wins over visibility: a hidden layer is grey only while it is not selected.
    const int colour = selected ? COLOR_HIGHLIGHTTEXT : visible ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
    const COLORREF previous = dc.SetTextColor(::GetSysColor(colour));
    const int mode = dc.SetBkMode(TRANSPARENT);
    CFont* font = dc.SelectObject(GetFont());
    // DT_NOPREFIX keeps an ampersand in a layer name as a plain character.
    dc.DrawText(name, -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // Font, background mode and text colour go back as they were, since the device context belongs
    // to the caller and serves the next cells too.
    dc.SelectObject(font);
    dc.SetBkMode(mode);
    dc.SetTextColor(previous);
  }
  // Centres the picture vertically: an icon area 20 high and a picture of 16 give an offset of 2.
  images.Draw(&dc, image, CPoint(icon.left, icon.top + (icon.Height() - images.GetImageSize().cy) / 2), ILD_TRANSPARENT);
}

void CLayersListCtrl::DrawFlagCell(CImageList& images, CDC& dc, int row, int column, int image) const {
  CRect cell;
  if (!GetSubItemRect(row, column, LVIR_BOUNDS, cell)) return;
  // The fill comes before the image test so that a cell whose flag was cleared loses its old mark.
  dc.FillSolidRect(&cell, ::GetSysColor(COLOR_WINDOW));
  if (image < 0) return;
  const CPoint centre = cell.CenterPoint();
  const CSize side = images.GetImageSize();
  images.Draw(&dc, image, CPoint(centre.x - side.cx / 2, centre.y - side.cy / 2), ILD_TRANSPARENT);
}

void CLayersListCtrl::DrawColorCell(CDC& dc, int row, int column, COLORREF colour) const {
  CRect cell;
  if (!GetSubItemRect(row, column, LVIR_BOUNDS, cell)) return;
  dc.FillSolidRect(&cell, ::GetSysColor(COLOR_WINDOW));
  // The two-pixel inset leaves a frame in the window colour around the swatch.
  cell.DeflateRect(2, 2);
  dc.FillSolidRect(&cell, colour);
}

// Toolbar buttons and menu entries share command ids, so one handler and one update handler serve
// both. The six flag commands share OnUpdateFlag, which tells them apart by id.
BEGIN_MESSAGE_MAP(CLayerManagerDialog, CDialog)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_DESTROY()
  ON_WM_CONTEXTMENU()
  ON_WM_DRAWITEM()
  ON_MESSAGE(WM_KICKIDLE, &CLayerManagerDialog::OnKickIdle)
  ON_COMMAND(kNew, &CLayerManagerDialog::NewLayer)
  ON_COMMAND(kDelete, &CLayerManagerDialog::DeleteLayers)
  ON_COMMAND(kRename, &CLayerManagerDialog::StartRename)
  ON_COMMAND(kSelectAll, &CLayerManagerDialog::SelectAll)
  ON_COMMAND(kMakeCurrent, &CLayerManagerDialog::MakeCurrent)
  ON_COMMAND(kShow, &CLayerManagerDialog::OnShow)
  ON_COMMAND(kHide, &CLayerManagerDialog::OnHide)
  ON_COMMAND(kLock, &CLayerManagerDialog::OnLock)
  ON_COMMAND(kUnlock, &CLayerManagerDialog::OnUnlock)
  ON_COMMAND(kCalculationOn, &CLayerManagerDialog::OnCalculationOn)
  ON_COMMAND(kCalculationOff, &CLayerManagerDialog::OnCalculationOff)
  ON_COMMAND(kColour, &CLayerManagerDialog::ChooseColour)
  ON_UPDATE_COMMAND_UI(kDelete, &CLayerManagerDialog::OnUpdateDelete)
  ON_UPDATE_COMMAND_UI(kRename, &CLayerManagerDialog::OnUpdateRename)
  ON_UPDATE_COMMAND_UI(kMakeCurrent, &CLayerManagerDialog::OnUpdateMakeCurrent)
  ON_UPDATE_COMMAND_UI(kShow, &CLayerManagerDialog::OnUpdateFlag)
  ON_UPDATE_COMMAND_UI(kHide, &CLayerManagerDialog::OnUpdateFlag)
  ON_UPDATE_COMMAND_UI(kLock, &CLayerManagerDialog::OnUpdateFlag)
  ON_UPDATE_COMMAND_UI(kUnlock, &CLayerManagerDialog::OnUpdateFlag)
  ON_UPDATE_COMMAND_UI(kCalculationOn, &CLayerManagerDialog::OnUpdateFlag)
  ON_UPDATE_COMMAND_UI(kCalculationOff, &CLayerManagerDialog::OnUpdateFlag)
  ON_UPDATE_COMMAND_UI(kColour, &CLayerManagerDialog::OnUpdateColour)
  ON_NOTIFY(LVN_BEGINLABELEDIT, kListId, &CLayerManagerDialog::OnBeginLabelEdit)
  ON_NOTIFY(LVN_ENDLABELEDIT, kListId, &CLayerManagerDialog::OnEndLabelEdit)
  ON_NOTIFY(NM_DBLCLK, kListId, &CLayerManagerDialog::OnDoubleClick)
  ON_NOTIFY(LVN_KEYDOWN, kListId, &CLayerManagerDialog::OnListKeyDown)
END_MESSAGE_MAP()

CLayerManagerDialog::CLayerManagerDialog(CLayerTable& working, const CLayerTable& model, CColorTable& colours,
                                         short pane, CWnd* parent)
    : CDialog(kTemplateId, parent), m_working(working), m_model(model), m_colours(colours), m_pane(pane) {
  SetTemplate(&kTemplate);
}

BOOL CLayerManagerDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The length is 0 until a manager has been closed in this run, so the first one keeps the
  // template's placement. Size messages caused here are ignored because m_initialised is still
  // false.
  if (g_placement.length) ::SetWindowPlacement(m_hWnd, &g_placement);
  // The list object must be attached to its control before any call on it below.
  m_list.SubclassDlgItem(kListId, this);
  m_toolBarImages.Create(32, 32, ILC_COLOR32 | ILC_MASK, 12, 0);
  const auto png = kv::FindEmbedded("OstrelaBIMModel", "res/images/50008.png");
  m_toolBarImages.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
  m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
  m_toolBar.LoadToolBar({32, 32, kButtons}, &m_toolBarImages);
  // Has to follow the toolbar's creation, whose height it uses, and precede the column widths,
  // which are taken from the list's final client width.
  Layout();
  m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP);
  LoadLayerPictures(m_listImages);
  LoadLayerPictures(m_headerImages);
  m_list.SetImageList(&m_listImages, LVSIL_SMALL);
  CRect client;
  m_list.GetClientRect(&client);
  const double width = client.Width() - kScrollBarWidth;
  for (int i = 0; i < int(std::size(kColumns)); ++i)
    m_list.InsertColumn(i, i == 0 ? ModelString(model_ids::kNameColumn) : "", i == 0 ? LVCFMT_LEFT : LVCFMT_CENTER,
                        int(width * kColumns[i].share), i);
  if (CHeaderCtrl* header = m_list.GetHeaderCtrl()) {
    header->SetImageList(&m_headerImages);
    // Starts at 1 because the first column has a text heading and no picture.
    for (int i = 1; i < int(std::size(kColumns)); ++i) {
      HDITEM item{HDI_IMAGE | HDI_FORMAT, HDF_IMAGE | HDF_CENTER, kColumns[i].image};
      header->SetItem(i, &item);
    }
  }
  m_working.FillListCtrl(m_list, false);
  // Refreshing every row replaces the pictures, as the working layers are empty and only
  // LayerImage knows which layers really hold entities. All mask bits set means all columns.
  for (int item = 0; item < m_list.GetItemCount(); ++item) RefreshItem(item, 0xFFFFFFFF);
  m_list.Sort(0, true);
  // Layers present now have handles below this value and later ones do not; DeleteLayers relies on
  // it to tell them apart.
  m_firstNewHandle = m_working.GetHandleCounter();
  m_initialised = true;
  return TRUE;
}

// Stacks the toolbar at the top, the buttons at the bottom right and the list in between. With a
// client area of 700 by 400, buttons of 75 by 23 and a bar 40 high, Cancel lands at 617, 369, OK
// at 534, 369, and the list is 321 high.
void CLayerManagerDialog::Layout() {
  CRect client;
  GetClientRect(&client);
  const int barHeight = IsWindow(m_toolBar.m_hWnd) ? m_toolBar.CalcFixedLayout(FALSE, TRUE).cy : 0;
  if (IsWindow(m_toolBar.m_hWnd)) m_toolBar.MoveWindow(0, 0, client.Width(), barHeight);
  CWnd* cancel = GetDlgItem(IDCANCEL);
  CWnd* ok = GetDlgItem(IDOK);
  if (!cancel || !ok) return;
  CRect button;
  cancel->GetWindowRect(&button);
  const int x = client.right - kMargin - button.Width(), y = client.bottom - kMargin - button.Height();
  cancel->MoveWindow(x, y, button.Width(), button.Height());
  ok->MoveWindow(x - kMargin - button.Width(), y, button.Width(), button.Height());
  if (IsWindow(m_list.m_hWnd)) m_list.MoveWindow(0, barHeight, client.Width(), y - kMargin - barHeight);
}

void CLayerManagerDialog::OnSize(UINT, int, int) {
  // Size messages arrive while the dialog is still being set up; OnInitDialog calls Layout itself
  // once the parts exist.
  if (m_initialised) Layout();
}

void CLayerManagerDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
  info->ptMinTrackSize.x = kMinWidth;
  info->ptMinTrackSize.y = kMinHeight;
  // The largest size is that of the primary screen.
  info->ptMaxTrackSize.x = GetSystemMetrics(SM_CXSCREEN);
  info->ptMaxTrackSize.y = GetSystemMetrics(SM_CYSCREEN);
}

void CLayerManagerDialog::OnDestroy() {
  // Windows requires the length to be set before the call, and a nonzero length also tells the
  // next OnInitDialog that there is a placement to restore. It is read while the window still
  // exists.
  g_placement.length = sizeof g_placement;
  ::GetWindowPlacement(m_hWnd, &g_placement);
  CDialog::OnDestroy();
}

// Going through the handle and not a stored pointer keeps rows valid after sorting, and a negative
// row gives null.
CLayer* CLayerManagerDialog::LayerOfItem(int item) const {
  return item < 0 ? nullptr : m_working.FindLayer(int(m_list.GetItemData(item)));
}

std::vector<int> CLayerManagerDialog::SelectedItems() const { return SelectedListItems(m_list); }

// Null when nothing or more than one row is selected, which the update handlers take as a reason
// to disable their command.
CLayer* CLayerManagerDialog::SingleSelected() const {
  const std::vector<int> items = SelectedItems();
  return items.size() == 1 ? LayerOfItem(items.front()) : nullptr;
}

// One unprotected layer is enough, so commands enabled by this still have to skip the protected
// ones themselves. An empty selection answers false.
bool CLayerManagerDialog::AnySelectedWithout(DWORD protection) const {
  const std::vector<int> items = SelectedItems();
  return std::any_of(items.begin(), items.end(), [&](int item) {
    const CLayer* layer = LayerOfItem(item);
    return layer && !layer->TestFlags(protection, m_pane);
  });
}

// Callers compare the count with the selection size to tell all, some and none apart.
int CLayerManagerDialog::CountSelectedWith(DWORD flag) const {
  int count = 0;
  for (int item : SelectedItems())
    if (const CLayer* layer = LayerOfItem(item); layer && layer->TestFlags(flag, m_pane)) ++count;
  return count;
}

// The working layers hold no entities: the mark counts those of the model's layer of the handle.
int CLayerManagerDialog::LayerImage(const CLayer& layer) const {
  // Yields the same 0 to 3 as CLayer::GetListImage: an undeletable layer with entities gives 3. A
  // layer made in the dialog has no counterpart in the model and counts as empty.
  const CLayer* real = m_model.FindLayer(layer.GetHandle());
  return (layer.TestFlags(kUndeletable, 0) ? 2 : 0) + (real && !real->IsEmpty() ? 1 : 0);
}

void CLayerManagerDialog::RefreshItem(int item, DWORD columns) {
  const CLayer* layer = LayerOfItem(item);
  if (!layer) return;
  layer->UpdateListCtrlItem(m_list, item, columns, m_pane);
  // UpdateListCtrlItem writes texts only, so the picture is set separately. The invalidation asks
  // for no background erase because DrawNameCell fills the background itself.
  m_list.SetItemImage(item, LayerImage(*layer));
  CRect bounds;
  if (m_list.GetSubItemRect(item, 0, LVIR_BOUNDS, bounds)) m_list.InvalidateRect(&bounds, FALSE);
}

void CLayerManagerDialog::OnDrawItem(int control, LPDRAWITEMSTRUCT item) {
  if (control != int(kListId) || item->CtlType != ODT_LISTVIEW) return;
  const int row = int(item->itemID);
  const CLayer* layer = LayerOfItem(row);
  CDC* dc = CDC::FromHandle(item->hDC);
  if (!layer || !dc) return;
  // The name is greyed by visibility in pane 0, while the flag columns below follow m_pane.
  m_list.DrawNameCell(m_listImages, *dc, row, LayerImage(*layer), layer->GetName(), layer->IsVisible(0),
                      item->itemState & ODS_SELECTED, row != m_editedItem);
  struct StateColumn {
    DWORD flag;
    int image;
  };
  constexpr StateColumn kStates[4] = {{kCurrent, kImageCurrent}, {kVisible, kImageVisible}, {kLocked, kImageLocked},
                                      {kCalculation, kImageCalculation}};
  // Columns 1 to 4 match entries 0 to 3 of the table above; an unset flag passes -1, which only
  // clears the cell.
  for (int column = 1; column <= 4; ++column) {
    const StateColumn& state = kStates[column - 1];
    m_list.DrawFlagCell(m_listImages, *dc, row, column, layer->TestFlags(state.flag, m_pane) ? state.image : -1);
  }
  m_list.DrawColorCell(*dc, row, 5, m_colours.GetRGB(layer->GetColor()));
}

void CLayerManagerDialog::NewLayer() {
  CString name;
  // Counts up from 0 until the name is free: with 0 and 1 taken, the new layer gets 2.
  for (int i = 0;; ++i) {
    CString number;
    number.Format("%d", i);
    name = ModelString(model_ids::kNewLayerName);
    name.Replace("%1", number);
    if (!m_working.FindLayerByName(name)) break;
  }
  CLayer* layer = m_working.CreateLayer(name, 7, kVisible);
  if (!layer) return;
  // The selection is read before the insertion, which shifts row numbers. The new row goes in
  // front of the first selected one, or at the end if there is none.
  const std::vector<int> selected = SelectedItems();
  const int item = layer->InsertIntoListCtrl(m_list, selected.empty() ? m_list.GetItemCount() : selected.front());
  RefreshItem(item, 0xFFFFFFFF);
  // All other rows are deselected because StartRename works only with exactly one selected row.
  for (int other = 0; other < m_list.GetItemCount(); ++other) m_list.SetItemState(other, 0, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.EnsureVisible(item, FALSE);
  StartRename();
}

// Removes layers from the table first and their rows afterwards, so the row numbers of the
// selection stay valid during the first loop. Undeletable layers are skipped.
void CLayerManagerDialog::DeleteLayers() {
  std::vector<int> removed;
  bool currentRemoved = false;
  for (int item : SelectedItems()) {
    CLayer* layer = LayerOfItem(item);
    if (!layer || layer->TestFlags(kUndeletable, 0)) continue;
    // Only layers that were there when the dialog opened lead to the question in OnOK; one made
    // and deleted in the same session does not.
    if (layer->GetHandle() < m_firstNewHandle) m_existingDeleted = true;
    // Must be read before RemoveLayer, after which the layer is not to be used.
    currentRemoved = currentRemoved || layer->IsCurrent();
    removed.push_back(layer->GetHandle());
    m_working.RemoveLayer(layer);
  }
  // The row index steps back after a deletion, since the next row has moved into its place.
  for (int handle : removed)
    for (int item = 0; item < m_list.GetItemCount(); ++item)
      if (int(m_list.GetItemData(item)) == handle) m_list.DeleteItem(item--);
  if (removed.empty()) return;
  // Keeps a selection after deleting: the focused row, or the first one if none has the focus.
  const int focused = m_list.GetNextItem(-1, LVNI_FOCUSED);
  if (m_list.GetItemCount() > 0) m_list.SetItemState(focused >= 0 ? focused : 0, LVIS_SELECTED, LVIS_SELECTED);
  if (!currentRemoved) return;
  // If the current layer was among the deleted, the layer named 0 takes over. The inner call with
  // -1 finds its row, which RefreshItem then repaints.
  if (CLayer* fallback = m_working.FindLayerByName(kDefaultLayerName)) {
    m_working.SetCurrentLayer(fallback->GetHandle());
    RefreshItem(fallback->UpdateListCtrlItem(m_list, -1, layer_columns::kCurrent, m_pane), layer_columns::kCurrent);
  }
}

void CLayerManagerDialog::StartRename() {
  const std::vector<int> items = SelectedItems();
  if (items.size() != 1) return;
  const CLayer* layer = LayerOfItem(items.front());
  // EditLabel leads to OnBeginLabelEdit, which repeats these tests because a click on a label can
  // start an edit without coming through here.
  if (!layer || layer->TestFlags(kNameFixed, 0)) return;
  m_list.EditLabel(items.front());
}

void CLayerManagerDialog::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
  const auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
  const CLayer* layer = LayerOfItem(info->item.iItem);
  *result = SelectedItems().size() != 1 || !layer || layer->TestFlags(kNameFixed, 0);  // TRUE refuses
  if (*result) return;
  // From here until the edit ends, OnDrawItem leaves out this row's name.
  m_editedItem = info->item.iItem;
  m_list.Invalidate();
}

void CLayerManagerDialog::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
  const auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
  // Cleared before the repaint so that the name is drawn again, also after a cancelled edit, for
  // which the text pointer is null.
  m_editedItem = -1;
  if (info->item.pszText) ApplyName(info->item.iItem, info->item.pszText);
  m_list.Invalidate();
  *result = FALSE;  // ApplyName writes the item's text
}

// Changes nothing and answers false for an empty text, a fixed name or one that another layer has.
// The layer itself is no clash, so confirming the old name passes.
bool CLayerManagerDialog::ApplyName(int item, const CString& text) {
  CLayer* layer = LayerOfItem(item);
  if (text.IsEmpty() || !layer || layer->TestFlags(kNameFixed, 0)) return false;
  if (const CLayer* other = m_working.FindLayerByName(text); other && other != layer) {
    CString message = ModelString(model_ids::kLayerNameTaken);
    message.Replace("%1", text);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  m_working.SetLayerName(layer->GetHandle(), text);
  RefreshItem(item, layer_columns::kName);
  return true;
}

void CLayerManagerDialog::SelectAll() {
  for (int item = 0; item < m_list.GetItemCount(); ++item) m_list.SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
}

void CLayerManagerDialog::MakeCurrent() {
  CLayer* chosen = SingleSelected();
  if (!chosen || chosen->CannotBeCurrent()) return;
  // The previous handle is needed after the switch, because the row losing the mark must be
  // refreshed as well as the one gaining it; 0 stands for no previous layer.
  const CLayer* previous = m_working.GetCurrentLayer();
  const int previousHandle = previous ? previous->GetHandle() : 0;
  m_working.SetCurrentLayer(chosen->GetHandle());
  for (int item = 0; item < m_list.GetItemCount(); ++item) {
    const int handle = int(m_list.GetItemData(item));
    if (handle == previousHandle || handle == chosen->GetHandle()) RefreshItem(item, layer_columns::kCurrent);
  }
}

void CLayerManagerDialog::SetFlag(DWORD flag, DWORD protection, bool on) {
  for (int item : SelectedItems()) {
    CLayer* layer = LayerOfItem(item);
    // Protected layers keep their state while the rest of the selection changes.
    if (!layer || layer->TestFlags(protection, m_pane)) continue;
    layer->SetFlags(flag, on, m_pane);
    RefreshItem(item, layer_columns::kAllButName);
  }
}

void CLayerManagerDialog::ChooseColour() {
  const std::vector<int> items = SelectedItems();
  const CLayer* first = items.empty() ? nullptr : LayerOfItem(items.front());
  if (!first || !AnySelectedWithout(kColorFixed)) return;
  ColorChoice choice;
  // The chooser opens on the first selected layer's colour, and that one choice then goes to the
  // whole selection. The by-layer and by-block choices are switched off.
  choice.index = first->GetColor();
  choice.allowLayerAndBlock = false;
  if (!RunColorChooser(this, m_colours, choice)) return;
  for (int item : items) {
    CLayer* layer = LayerOfItem(item);
    // The check above needs just one layer with a free colour, so fixed ones are sorted out here
    // one by one.
    if (!layer || layer->TestFlags(kColorFixed, 0)) continue;
    layer->SetColor(choice.index);
    RefreshItem(item, layer_columns::kColor);
  }
}

void CLayerManagerDialog::OnColumnDoubleClick(int column) {
  // A toggle sets the flag on every selected layer unless all of them have it already.
  const auto toggle = [&](DWORD flag, DWORD protection) {
    // With three layers selected and two visible, all three become visible; with all three
    // visible, all are hidden.
    SetFlag(flag, protection, CountSelectedWith(flag) != int(SelectedItems().size()));
  };
  // The name column has no action of its own.
  switch (column) {
    case 1: return MakeCurrent();
    case 2: return toggle(kVisible, kVisibilityFixed);
    case 3: return toggle(kLocked, kLockFixed);
    case 4: return toggle(kCalculation, kCalculationFixed);
    case 5: return ChooseColour();
    default: return;
  }
}

void CLayerManagerDialog::OnDoubleClick(NMHDR* header, LRESULT* result) {
  const auto* n = reinterpret_cast<NMITEMACTIVATE*>(header);
  *result = 0;
  // The row must have been hit and be selected, because the actions work on the selection and not
  // on the clicked row.
  if (n->iItem < 0 || !(m_list.GetItemState(n->iItem, LVIS_SELECTED) & LVIS_SELECTED)) return;
  for (int column = 0; column < m_list.GetColumnCount(); ++column) {
    CRect cell;
    // Asking for each cell's rectangle finds the right column even after the headers were dragged
    // into another order. The right edge is excluded, so a shared border belongs to one column.
    if (m_list.GetSubItemRect(n->iItem, column, LVIR_BOUNDS, cell) && n->ptAction.x >= cell.left &&
        n->ptAction.x < cell.right)
      return OnColumnDoubleClick(column);
  }
}

void CLayerManagerDialog::OnListKeyDown(NMHDR* header, LRESULT* result) {
  *result = 0;
  switch (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey) {
    case VK_F2: return StartRename();
    case VK_DELETE: return DeleteLayers();
    case VK_INSERT: return NewLayer();
    default: return;
  }
}

void CLayerManagerDialog::OnContextMenu(CWnd* window, CPoint point) {
  if (window != &m_list) return;
  CMenu menu;
  menu.CreatePopupMenu();
  for (const MenuItem& item : kMenu) menu.AppendMenu(item.id ? MF_STRING : MF_SEPARATOR, item.id, item.text);
  // The menu's entries get their enabled and checked states from the same update handlers as the
  // toolbar, and this must happen before it is shown.
  UpdateMenuCommandStates(menu, *this, FALSE);
  constexpr UINT kTracking = TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD;
  // TPM_RETURNCMD makes the call return the chosen id and not post it, so it is sent on here; 0
  // means the menu was dismissed.
  if (const UINT command = UINT(menu.TrackPopupMenu(kTracking, point.x, point.y, this))) SendMessage(WM_COMMAND, command);
}

LRESULT CLayerManagerDialog::OnKickIdle(WPARAM, LPARAM) {
  // MFC's modal loop sends this message when idle, and that is how the toolbar follows the
  // selection. FALSE leaves buttons without an update handler enabled.
  if (IsWindowVisible() && IsWindow(m_toolBar.m_hWnd)) m_toolBar.OnUpdateCmdUI(this, FALSE);
  return 0;
}

void CLayerManagerDialog::OnOK() {
  // Any answer but yes returns to the open dialog with the working copy as it was.
  if (m_existingDeleted &&
      AfxMessageBox(ModelString(model_ids::kExistingLayersDeleted), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  CDialog::OnOK();
}

void CLayerManagerDialog::OnUpdateDelete(CCmdUI* ui) { ui->Enable(AnySelectedWithout(kUndeletable)); }

void CLayerManagerDialog::OnUpdateRename(CCmdUI* ui) {
  const CLayer* layer = SingleSelected();
  ui->Enable(layer && !layer->TestFlags(kNameFixed, 0));
}

void CLayerManagerDialog::OnUpdateMakeCurrent(CCmdUI* ui) {
  const CLayer* layer = SingleSelected();
  ui->Enable(layer && !layer->CannotBeCurrent());
  // The mark shows only when the single selected layer is the current one.
  ui->SetRadio(layer && layer->IsCurrent());
}

void CLayerManagerDialog::OnUpdateFlag(CCmdUI* ui) {
  for (const FlagCommand& c : kFlagCommands) {
    if (c.id != ui->m_nID) continue;
    const int with = CountSelectedWith(c.flag), selected = int(SelectedItems().size());
    ui->Enable(AnySelectedWithout(c.protection));
    // Show is checked when all selected layers are visible, Hide when none is, and neither for a
    // mixture. The test for an empty selection is needed because both comparisons would hold with
    // 0 selected.
    ui->SetCheck(selected > 0 && (c.on ? with == selected : with == 0));
    return;
  }
}

void CLayerManagerDialog::OnUpdateColour(CCmdUI* ui) { ui->Enable(AnySelectedWithout(kColorFixed)); }

}  // namespace bim
