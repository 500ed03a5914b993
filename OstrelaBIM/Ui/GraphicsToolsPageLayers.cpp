/*
 * Lists the document's layers in an owner-drawn list and changes them from clicks on cells or from
 * a context menu. Each row carries its layer's handle as item data, and the layer is looked up
 * again from that handle whenever it is needed, so no layer pointers are kept between calls.
 * Single clicks change one layer, while the menu's mass commands all pass through ChangeAll. After
 * a change the row's stored pictures must be renewed, because drawing takes the flag cells from
 * them and not from the layer. A full refill happens only when the pending mark is up and both
 * list and document exist.
 */
#include "OstrelaBIM/Ui/GraphicsToolsPageLayers.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/HeaderCtrl.h"
#include "Platform/Ui/ListColumnOrder.h"
#include "Platform/Ui/ListInfoTip.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SystemMetrics.h"
#include "Platform/Ui/ToolTipCtrl.h"

namespace {

using namespace layer_flags;
// Each flag read or written on this page is for this pane.
constexpr short kPane = 0;
// Picture of the first flag column; the others follow in column order, so kLockedColumn, two
// further on, uses picture 6.
constexpr int kFirstFlagPicture = 4;
// Redraw flags raised after mass changes: visibility 0x2a and 4, locks 4.
constexpr DWORD kVisibilityRedraw = 0x2a | 0x4, kLockRedraw = 0x4;
constexpr const char* kCalculationMessage =
    "Para modificar la característica 'Capa de cálculo' de una capa, debe acceder al cuadro de diálogo de gestión de "
    "capas (F4)";

// Menu 50107.
constexpr UINT kOnlyFull = 35020, kZoom = 35021, kOnlyVisible = 35022, kOnlyUnlocked = 35023, kInvertVisible = 35024,
               kInvertLock = 35025, kAllVisible = 35026, kAllHidden = 35027, kAllLocked = 35028, kAllUnlocked = 35029,
               kSelectEntities = 35030;
constexpr kv::MenuItemTemplate kListItems[] = {
    {"Mostrar sólo capas llenas", kOnlyFull, 0, {}},
    {nullptr, 0, 0, {}},
    {"Zoom a capa", kZoom, 0, {}},
    {nullptr, 0, 0, {}},
    {"Sólo esta visible", kOnlyVisible, 0, {}},
    {"Sólo esta desbloqueada", kOnlyUnlocked, 0, {}},
    {"Invertir visibilidad", kInvertVisible, 0, {}},
    {"Invertir bloqueo", kInvertLock, 0, {}},
    {nullptr, 0, 0, {}},
    {"Todas visibles", kAllVisible, 0, {}},
    {"Todas ocultas", kAllHidden, 0, {}},
    {"Todas bloqueadas", kAllLocked, 0, {}},
    {"Todas desbloqueadas", kAllUnlocked, 0, {}},
    {nullptr, 0, 0, {}},
    {"Seleccionar entidades", kSelectEntities, 0, {}},
};
// The commands hang under one top entry because OnContextMenu shows the first submenu as its
// popup.
constexpr kv::MenuItemTemplate kMenu[] = {{"Capas", 0, 0, kListItems}};

// The owner-drawn style makes Windows send WM_DRAWITEM to the page for each row, which is why the
// cells are painted in OnDrawItem.
constexpr kv::DialogItem kItems[] = {
    kv::Control("", CGraphicsToolsPageLayers::kListId, WC_LISTVIEW,
                LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, 0, 150, 220),
};
constexpr kv::DialogTemplate kTemplate{"Capas", 0, 0, 150, 220, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kItems};

}  // namespace

// The two range entries cover every id from kOnlyFull to kSelectEntities, so a new menu command
// must get an id inside that run to reach the handlers.
BEGIN_MESSAGE_MAP(CGraphicsToolsPageLayers, CMFCPropertyPage)
  ON_WM_SIZE()
  ON_WM_CONTEXTMENU()
  ON_WM_DRAWITEM()
  ON_MESSAGE(WM_INITMENUPOPUP, &CGraphicsToolsPageLayers::OnInitMenuPopup)
  ON_NOTIFY(NM_CLICK, CGraphicsToolsPageLayers::kListId, &CGraphicsToolsPageLayers::OnClick)
  ON_NOTIFY(LVN_GETINFOTIP, CGraphicsToolsPageLayers::kListId, &CGraphicsToolsPageLayers::OnGetInfoTip)
  ON_COMMAND_RANGE(kOnlyFull, kSelectEntities, &CGraphicsToolsPageLayers::OnMenuCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kOnlyFull, kSelectEntities, &CGraphicsToolsPageLayers::OnUpdateMenuCommand)
END_MESSAGE_MAP()

CGraphicsToolsPageLayers::CGraphicsToolsPageLayers() : CMFCPropertyPage(kTemplateId) { SetTemplate(&kTemplate); }

void CGraphicsToolsPageLayers::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kListId, m_list);
}

BOOL CGraphicsToolsPageLayers::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_INFOTIP | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES |
                          LVS_EX_FULLROWSELECT);
  LoadImageListFromBitmap(m_images, "OstrelaBIMUi", kLayerImagesId);
  LoadImageListFromBitmap(m_headerImages, "OstrelaBIMUi", kLayerImagesId);
  m_list.SetImageList(&m_images, LVSIL_SMALL);
  m_list.GetHeaderCtrl()->SetImageList(&m_headerImages);
  CRect client;
  m_list.GetClientRect(&client);
  // Room for a vertical scroll bar is taken off first: with a client width of 217 and a bar of 17,
  // the name column gets 140 and each of the others 20.
  const int width = client.Width() - ::GetSystemMetrics(SM_CXVSCROLL);
  m_list.InsertColumn(kNameColumn, "Capa", LVCFMT_LEFT, width * 70 / 100);
  // The state and colour columns are named by pictures 4 to 8 alone.
  for (int column = kCurrentColumn; column <= kColourColumn; ++column) {
    m_list.InsertColumn(column, "", LVCFMT_CENTER, width * 10 / 100);
    HDITEM item{};
    item.mask = HDI_IMAGE | HDI_FORMAT;
    item.fmt = HDF_CENTER | HDF_IMAGE;
    item.iImage = kFirstFlagPicture + column - kCurrentColumn;
    m_list.GetHeaderCtrl()->SetItem(column, &item);
  }
  // The colour swatch stands before the name.
  const int order[] = {kColourColumn, kNameColumn, kCurrentColumn, kVisibleColumn, kLockedColumn, kCalculationColumn};
  // This changes only the order on screen. Subitem indexes stay as in the Column enum, so the rest
  // of the code can go on addressing cells by those names.
  ListView_SetColumnOrderArray(m_list.m_hWnd, int(std::size(order)), order);
  // Times are in milliseconds: a tip appears after one second, after 0.3 when moving on from
  // another, and stays for about 32 seconds.
  const HWND tips = ListView_GetToolTips(m_list.m_hWnd);
  ::SendMessage(tips, TTM_SETDELAYTIME, TTDT_INITIAL, 1000);
  ::SendMessage(tips, TTM_SETDELAYTIME, TTDT_RESHOW, 300);
  ::SendMessage(tips, TTM_SETDELAYTIME, TTDT_AUTOPOP, 32767);
  // Refill does nothing without the mark. If no document is set yet the mark stays up, and a later
  // Refill with a document fills the list.
  m_pending = true;
  Refill(m_document);
  return TRUE;
}

void CGraphicsToolsPageLayers::OnSize(UINT, int cx, int cy) {
  if (m_list.m_hWnd) m_list.MoveWindow(0, 0, cx, cy);
}

void CGraphicsToolsPageLayers::Refill(CIGDoc* document) {
  m_document = document;
  // The mark is lowered only at the end, so a call that comes too early, without window or
  // document, does not lose the request.
  if (!m_pending || !m_list.m_hWnd || !m_document) return;
  m_list.DeleteAllItems();
  m_document->m_layers.FillListCtrl(m_list, m_onlyNonEmpty);
  // The fill writes the table's own marks into the cells; each row is then turned to the pictures
  // this page draws.
  for (int row = 0; row < m_list.GetItemCount(); ++row) ShowRowPictures(row);
  m_list.Invalidate();
  m_pending = false;
}

// Gives null for a negative row, which is what ClickAt passes when no cell was hit, and for a
// handle the layer table no longer knows.
CLayer* CGraphicsToolsPageLayers::LayerOfRow(int row) const {
  return m_document && row >= 0 ? m_document->m_layers.FindLayer(int(m_list.GetItemData(row))) : nullptr;
}

// Searches row by row and gives -1 for a layer that is not listed, which callers take as nothing
// to update or select.
int CGraphicsToolsPageLayers::RowOf(int handle) const {
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (int(m_list.GetItemData(row)) == handle) return row;
  return -1;
}

// The layers come in row order from the top, so the first element belongs to the uppermost
// selected row.
std::vector<CLayer*> CGraphicsToolsPageLayers::SelectedLayers() const {
  std::vector<CLayer*> layers;
  for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
    if (CLayer* layer = LayerOfRow(row)) layers.push_back(layer);
  return layers;
}

void CGraphicsToolsPageLayers::UpdateLayerRow(int handle) {
  const CLayer* layer = m_document ? m_document->m_layers.FindLayer(handle) : nullptr;
  const int row = RowOf(handle);
  if (!layer || !m_list.m_hWnd || row < 0) return;
  // The update rewrites the cells other than the name in the table's form, so the pictures must be
  // set after it, not before.
  layer->UpdateListCtrlItem(m_list, row, layer_columns::kAllButName, kPane);
  ShowRowPictures(row);
}

// Over a layer's name: the layer's name, entity count and size.
void CGraphicsToolsPageLayers::OnGetInfoTip(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* tip = reinterpret_cast<NMLVGETINFOTIP*>(header);
  const CLayer* layer = tip->iSubItem == kNameColumn ? LayerOfRow(tip->iItem) : nullptr;
  if (!layer || !tip->pszText || tip->cchTextMax <= 0) return;
  CString text;
  layer->AppendInfoText(text);
  // A long text is cut to the tip's buffer and still ends in a null; the size test above rules out
  // a length of zero.
  std::snprintf(tip->pszText, std::size_t(tip->cchTextMax), "%s", text.GetString());
}

void CGraphicsToolsPageLayers::OnDrawItem(int control, LPDRAWITEMSTRUCT item) {
  if (control != kListId || item->CtlType != ODT_LISTVIEW) return;
  const int row = int(item->itemID);
  const CLayer* layer = LayerOfRow(row);
  CDC* dc = CDC::FromHandle(item->hDC);
  if (!layer || !dc) return;
  m_list.DrawNameCell(m_images, *dc, row, layer->GetListImage(), layer->GetName(), layer->IsVisible(kPane),
                      item->itemState & ODS_SELECTED);
  // The flag cells are drawn from the images stored by ShowRowPictures, where -1 stands for a flag
  // that is off. Name, visibility and colour are read from the layer itself at each drawing.
  for (int column = kCurrentColumn; column <= kCalculationColumn; ++column)
    m_list.DrawFlagCell(m_images, *dc, row, column, m_list.GetSubItemImage(row, column));
  m_list.DrawColorCell(*dc, row, kColourColumn, m_document->m_colours.GetRGB(layer->GetColor()));
}

// The flag columns show the strip's pictures 4 to 7 in place of the table's marks.
void CGraphicsToolsPageLayers::ShowRowPictures(int row) {
  const CLayer* layer = LayerOfRow(row);
  if (!layer) return;
  m_list.SetItemImage(row, layer->GetListImage());
  // These must stand in the order of the columns from kCurrentColumn on, as the column picks the
  // flag. For a locked layer, column 3 takes entry 2 and shows picture 6; unlocked, it stores -1.
  const DWORD flags[] = {kCurrent, kVisible, kLocked, kCalculation};
  for (int column = kCurrentColumn; column <= kCalculationColumn; ++column) {
    const bool on = layer->TestFlags(flags[column - kCurrentColumn], kPane);
    m_list.SetItemText(row, column, "");
    m_list.SetSubItemImage(row, column, on ? kFirstFlagPicture + column - kCurrentColumn : -1);
  }
}

// Adds the row to the selection without clearing the others; a layer that is not listed is passed
// over.
void CGraphicsToolsPageLayers::SelectLayer(int handle) {
  const int row = RowOf(handle);
  if (row >= 0) m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

void CGraphicsToolsPageLayers::OnClick(NMHDR*, LRESULT* result) {
  CPoint point;
  ::GetCursorPos(&point);
  // The cursor position is in screen coordinates, while ClickAt compares with cell rectangles in
  // the list's client coordinates.
  m_list.ScreenToClient(&point);
  ClickAt(point);
  *result = 0;
}

// Only a click on a row that it leaves selected acts, on the cell under it.
void CGraphicsToolsPageLayers::ClickAt(CPoint point) {
  if (!m_document) return;
  int row = -1, column = -1;
  // The search starts at kCurrentColumn, so a click on the name finds no row and does nothing
  // more. Asking the list for each cell's rectangle keeps the test right after scrolling or when
  // the user has dragged columns to another order.
  for (int r = 0; r < m_list.GetItemCount() && row < 0; ++r)
    for (int c = kCurrentColumn; c <= kColourColumn; ++c) {
      CRect cell;
      if (m_list.GetSubItemRect(r, c, LVIR_LABEL, cell) && cell.PtInRect(point)) row = r, column = c;
    }
  CLayer* layer = LayerOfRow(row);
  // The list has already handled the click, so a Ctrl+click that removes the row from the
  // selection changes no layer.
  if (!layer || !(m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)) return;
  // Tested before the count of selected rows, so the message also appears when several are
  // selected.
  if (column == kCalculationColumn) {
    AfxMessageBox(kCalculationMessage, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The remaining cells act on one layer, so a click within a multiple selection changes nothing.
  if (m_list.GetSelectedCount() != 1) return;
  switch (column) {
    case kCurrentColumn:
      MakeCurrent(*layer);
      break;
    case kVisibleColumn:
      ToggleFlag(*layer, kVisible, kVisibilityFixed);
      break;
    case kLockedColumn:
      ToggleFlag(*layer, kLocked, kLockFixed);
      break;
    case kColourColumn:
      ChooseColour(*layer);
      break;
    default:
      break;
  }
}

void CGraphicsToolsPageLayers::MakeCurrent(CLayer& layer) {
  if (layer.CannotBeCurrent()) return;
  // Read before the change, since the old current layer's row must be redrawn too in order to lose
  // its mark.
  const int previous = m_document->GetCurrentLayerHandle();
  m_document->SetCurrentLayer(layer.GetHandle());
  UpdateLayerRow(previous);
  UpdateLayerRow(layer.GetHandle());
}

void CGraphicsToolsPageLayers::ToggleFlag(CLayer& layer, DWORD flag, DWORD fixed) {
  // A layer that keeps this state fixed is left as it is, without a message.
  if (layer.TestFlags(fixed, kPane)) return;
  m_document->SetLayerState(layer.GetHandle(), flag, !layer.TestFlags(flag, kPane), kPane, true);
  UpdateLayerRow(layer.GetHandle());
  m_document->UpdateAllViews(nullptr);
}

void CGraphicsToolsPageLayers::ChooseColour(CLayer& layer) {
  if (layer.TestFlags(kColorFixed, kPane)) return;
  short colour = layer.GetColor();
  // The dialog gets the present colour and puts the choice in the same variable; when it reports
  // no choice, the layer has not been touched yet.
  if (!m_document->ChooseColorDialog(this, colour, false, true)) return;
  layer.SetColor(colour);
  // The entities drawn by layer follow it.
  CEntsGroup entities;
  layer.CollectAll(entities);
  // Entities holding a colour of their own look the same as before, so only those with 256 have
  // their display lists rebuilt.
  for (CEntity* entity : entities.Entities())
    if (entity->GetColor() == 256) entity->UpdateDisplayList();
  UpdateLayerRow(layer.GetHandle());
  // For an unlocked layer 0 is passed, which raises no redraw flag but still marks the document
  // modified and updates the views.
  AfterChanges(layer.IsLocked(kPane) ? kLockRedraw : 0);
}

void CGraphicsToolsPageLayers::ChangeAll(DWORD flag, DWORD fixed, MassChange change, bool value) {
  const std::vector<CLayer*> selected = SelectedLayers();
  // Matters only for kOnlyThis, which the menu offers only with exactly one row selected.
  const CLayer* chosen = selected.empty() ? nullptr : selected.front();
  // The loop goes over the rows shown, so layers left out of the list by the non-empty filter keep
  // their state.
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    CLayer* layer = LayerOfRow(row);
    if (!layer || layer->TestFlags(fixed, kPane)) continue;
    const bool present = layer->TestFlags(flag, kPane);
    bool wanted = value;
    if (change == MassChange::kInvert) wanted = !present;
    else if (change == MassChange::kOnlyThis) wanted = (layer == chosen) == value;
    // Layers already in the wanted state are skipped, which spares setting the flag and searching
    // for the row again.
    if (wanted == present) continue;
    layer->SetFlags(flag, wanted, kPane);
    UpdateLayerRow(layer->GetHandle());
  }
  AfterChanges(flag == kVisible ? kVisibilityRedraw : kLockRedraw);
}

void CGraphicsToolsPageLayers::AfterChanges(DWORD redrawFlags) {
  // Flags are added to those already raised, so redraws still waiting are kept. They are raised
  // before the views are updated, so that the update finds them. The document must not be null
  // here; the entry points ClickAt and RunMenuCommand check it.
  ViewListsDirty() |= redrawFlags;
  m_document->SetModifiedFlag();
  m_document->UpdateAllViews(nullptr);
}

void CGraphicsToolsPageLayers::OnContextMenu(CWnd* window, CPoint point) {
  if (window != &m_list) return;
  CMenu menu;
  if (!menu.LoadMenuIndirect(kMenu)) return;
  // The point is in screen coordinates, as the popup expects. The page is the owner, so the chosen
  // command and the message sent before the menu opens both come to it.
  if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// Runs the update handlers over the items just before the popup shows, so checks and greying match
// the selection at that moment.
LRESULT CGraphicsToolsPageLayers::OnInitMenuPopup(WPARAM wParam, LPARAM) {
  if (CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam))) UpdateMenuCommandStates(*popup, *this, TRUE);
  return 0;
}

void CGraphicsToolsPageLayers::OnMenuCommand(UINT id) { RunMenuCommand(id); }

void CGraphicsToolsPageLayers::RunMenuCommand(UINT id) {
  if (!m_document) return;
  switch (id) {
    case kOnlyFull:
      m_onlyNonEmpty = !m_onlyNonEmpty;
      // The layers themselves have not changed, so the mark is raised by hand to make Refill
      // rebuild the list under the new filter.
      m_pending = true;
      Refill(m_document);
      return;
    case kZoom: {
      std::vector<CLayer*> layers;
      // Hidden and empty layers are left out of the zoom; if none remains the view stays as it is.
      for (CLayer* layer : SelectedLayers())
        if (layer->IsVisible(kPane) && !layer->IsEmpty()) layers.push_back(layer);
      if (!layers.empty()) m_document->ZoomToLayers(layers);
      return;
    }
    case kSelectEntities: {
      CEntsGroup entities;
      const std::vector<CLayer*> layers = SelectedLayers();
      // Tested before anything is cleared, so the document's selection survives when no row is
      // selected.
      if (layers.empty()) return;
      m_document->ClearSelection(1);
      for (CLayer* layer : layers) layer->CollectAll(entities);
      const int redraw = 0;
      m_document->SelectEntities(entities, &redraw);
      m_document->UpdateAllViews(nullptr);
      return;
    }
    case kOnlyVisible:
      return ChangeAll(kVisible, kVisibilityFixed, MassChange::kOnlyThis, true);
    case kOnlyUnlocked:
      return ChangeAll(kLocked, kLockFixed, MassChange::kOnlyThis, false);
    case kInvertVisible:
      // The last argument has no effect when inverting, as each layer's new state comes from its
      // own present one.
      return ChangeAll(kVisible, kVisibilityFixed, MassChange::kInvert, false);
    case kInvertLock:
      return ChangeAll(kLocked, kLockFixed, MassChange::kInvert, false);
    case kAllVisible:
    case kAllHidden:
      // The two commands differ only in the value: the id makes it true for showing all and false
      // for hiding all.
      return ChangeAll(kVisible, kVisibilityFixed, MassChange::kAll, id == kAllVisible);
    case kAllLocked:
    case kAllUnlocked:
      return ChangeAll(kLocked, kLockFixed, MassChange::kAll, id == kAllLocked);
    default:
      return;
  }
}

void CGraphicsToolsPageLayers::OnUpdateMenuCommand(CCmdUI* ui) {
  const std::vector<CLayer*> selected = SelectedLayers();
  // False for an empty selection, so the commands that depend on it are greyed when no row is
  // selected.
  const auto any = [&](auto test) { return std::any_of(selected.begin(), selected.end(), test); };
  switch (ui->m_nID) {
    case kOnlyFull:
      ui->SetCheck(m_onlyNonEmpty ? 1 : 0);
      break;
    case kZoom:
      // The same condition by which the command picks its layers, so an enabled entry has at least
      // one to zoom to.
      ui->Enable(any([](const CLayer* l) { return l->IsVisible(kPane) && !l->IsEmpty(); }));
      break;
    case kOnlyVisible:
    case kOnlyUnlocked:
      ui->Enable(selected.size() == 1);
      break;
    case kSelectEntities:
      ui->Enable(any([](const CLayer* l) { return l->IsVisible(kPane) && !l->IsLocked(kPane) && !l->IsEmpty(); }));
      break;
    default:
      ui->Enable(TRUE);
      break;
  }
}
