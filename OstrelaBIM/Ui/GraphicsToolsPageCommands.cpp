/*
 * Lists the document's commands under a filter combo and runs the one clicked. Each row's item
 * data holds its command id, which links the list to the document's tests and to ExecuteCommand.
 * OnFilterChanged refills the rows, then sorts, groups and marks them, in that order; Refresh
 * takes the document and decides whether a refill is needed or new marks are enough. The view,
 * sorting and filter choices are read from the profile in the constructor and written back in the
 * destructor.
 */
#include "OstrelaBIM/Ui/GraphicsToolsPageCommands.h"

#include <algorithm>

#include "OstrelaBIM/Commands/CommandImages.h"
#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Menu.h"

namespace {

constexpr const char* kSettings = "Settings\\Commands\\Pane";
// Also the default sort column; it matches the Grupo item, 35016 - 35014 = 2.
constexpr int kGroupColumn = 2;
// A combo's window height includes its dropped list, so the combo is given 200 while the command
// list starts at 24, below the closed part.
constexpr int kDroppedHeight = 200, kComboHeight = 24;
constexpr UINT kSmallStrip = 429, kLargeStrip = 430;
// A row's overlay: the four state bits from bit 8.
constexpr UINT kOverlayChecked = 1, kOverlayNotAllowed = 2, kOverlayMask = 0x0F00;
// Overlay 2 becomes 0x0200, inside kOverlayMask; 0 means no overlay.
constexpr UINT OverlayState(UINT overlay) { return overlay << 8; }

// Menu 50105.
constexpr UINT kIcons = 35001, kSmallIcons = 35002, kListView = 35003, kDetails = 35004, kOnlyAllowed = 35010,
               kGroup = 35011, kExpand = 35012, kCollapse = 35013, kFirstColumn = 35014, kLastColumn = 35018,
               kAscending = 35019, kDescending = 35020;
// The view each of 35001 to 35004 sets: icons, small icons, list, details.
constexpr int kViews[] = {0, 2, 3, 1};
// The five column ids must stay consecutive and in column order, because OnSortColumn gets the
// column by subtracting the first id.
constexpr kv::MenuItemTemplate kSortItems[] = {
    {"&Comando", 35014, 0, {}},  {"&Descripción", 35015, 0, {}}, {"&Grupo", 35016, 0, {}},
    {"&Uso", 35017, 0, {}},      {"Uso acu&mulado", 35018, 0, {}}, {nullptr, 0, 0, {}},
    {"&Ascendente", kAscending, 0, {}}, {"&Descendente", kDescending, 0, {}},
};
constexpr kv::MenuItemTemplate kListItems[] = {
    {"Iconos", kIcons, 0, {}},
    {"Iconos pequeños", kSmallIcons, 0, {}},
    {"Lista", kListView, 0, {}},
    {"Detalle", kDetails, 0, {}},
    {nullptr, 0, 0, {}},
    {"Mostrar sólo comandos permitidos", kOnlyAllowed, 0, {}},
    {nullptr, 0, 0, {}},
    {"Agrupar", kGroup, 0, {}},
    {"Expandir todos los grupos", kExpand, 0, {}},
    {"Contraer todos los grupos", kCollapse, 0, {}},
    {nullptr, 0, 0, {}},
    {"Ordenar por", 0, 0, kSortItems},
};
// The one top item exists to hold the popup, which OnContextMenu fetches with GetSubMenu(0).
constexpr kv::MenuItemTemplate kMenu[] = {{"Comandos", 0, 0, kListItems}};

using Page = CGraphicsToolsPageCommands;
constexpr kv::DialogItem kItems[] = {
    kv::ComboBox(Page::kFilterId, 0, 0, 150, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    kv::Control("", Page::kListId, WC_LISTVIEW, LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_TABSTOP, 0, 15, 150, 205),
};
constexpr kv::DialogTemplate kTemplate{"Comandos", 0, 0, 150, 220, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kItems};

// Built on first use and then shared by every read and write of the settings.
const kv::Profile& PanelProfile() {
  static const kv::Profile profile{"Ostrela", "OstrelaBIM"};
  return profile;
}
// Returns what is stored without a range check. The constructor clamps the two values that have a
// range, so a stored ColumnSort of 9 becomes 4 and a View of 7 becomes 3.
int ReadSetting(const char* name, int fallback) { return int(PanelProfile().GetProfileInt(kSettings, name, fallback)); }
void WriteSetting(const char* name, int value) { PanelProfile().WriteProfileInt(kSettings, name, value); }

// Lets UpdateCommandItemStates work on the ICommandStates interface instead of the document. It
// keeps only a reference, so it must not outlive the document; UpdateItemStates makes one for a
// single pass.
class CDocumentStates : public ICommandStates {
 public:
  explicit CDocumentStates(CIGDoc& document) : m_document(document) {}
  bool CanExecuteCommand(UINT id) override { return m_document.CanExecuteCommand(id) != FALSE; }
  bool IsCommandChecked(UINT id) override { return m_document.IsCommandChecked(id) != FALSE; }

 private:
  CIGDoc& m_document;
};

}  // namespace

void UpdateCommandItemStates(CListCtrl& list, ICommandStates& states) {
  const int count = list.GetItemCount();
  for (int row = 0; row < count; ++row) {
    const UINT id = UINT(list.GetItemData(row));
    const bool allowed = states.CanExecuteCommand(id);
    // Not allowed wins over checked, so a command that is both shows the not-allowed overlay.
    const UINT overlay = !allowed ? kOverlayNotAllowed : states.IsCommandChecked(id) ? kOverlayChecked : 0;
    const UINT present = list.GetItemState(row, LVIS_CUT | kOverlayMask | LVIS_SELECTED);
    // A refused command wants LVIS_CUT with overlay 2, 0x0204; a checked one 0x0100; a plain one
    // 0. LVIS_SELECTED is never wanted but is in the mask, so a selected row differs and loses its
    // selection.
    const UINT wanted = (allowed ? 0 : LVIS_CUT) | OverlayState(overlay);
    // Rows already right are skipped, which spares the list needless changes and repainting.
    if (present != wanted) list.SetItemState(row, wanted, LVIS_CUT | kOverlayMask | LVIS_SELECTED);
  }
}

BEGIN_MESSAGE_MAP(CCommandsList, CGroupsListCtrl)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CCommandsList::OnLButtonDown(UINT, CPoint) {
  // The base handler is not called, so the click itself selects nothing: the page runs the row
  // that is already selected. Under any other parent the click is dropped.
  if (auto* page = dynamic_cast<CGraphicsToolsPageCommands*>(GetParent())) page->RunClickedItem();
}

BEGIN_MESSAGE_MAP(CGraphicsToolsPageCommands, CMFCPropertyPage)
  ON_WM_SIZE()
  ON_WM_CONTEXTMENU()
  ON_MESSAGE(WM_INITMENUPOPUP, &CGraphicsToolsPageCommands::OnInitMenuPopup)
  ON_CBN_SELCHANGE(CGraphicsToolsPageCommands::kFilterId, &CGraphicsToolsPageCommands::OnFilterChanged)
  ON_NOTIFY(LVN_ITEMCHANGING, CGraphicsToolsPageCommands::kListId, &CGraphicsToolsPageCommands::OnItemChanging)
  ON_COMMAND_RANGE(kIcons, kDetails, &CGraphicsToolsPageCommands::OnView)
  ON_UPDATE_COMMAND_UI_RANGE(kIcons, kDetails, &CGraphicsToolsPageCommands::OnUpdateView)
  ON_COMMAND(kOnlyAllowed, &CGraphicsToolsPageCommands::OnOnlyAllowed)
  ON_UPDATE_COMMAND_UI(kOnlyAllowed, &CGraphicsToolsPageCommands::OnUpdateOnlyAllowed)
  ON_COMMAND(kGroup, &CGraphicsToolsPageCommands::OnGroup)
  ON_UPDATE_COMMAND_UI(kGroup, &CGraphicsToolsPageCommands::OnUpdateGroup)
  ON_COMMAND_RANGE(kExpand, kCollapse, &CGraphicsToolsPageCommands::OnExpand)
  ON_UPDATE_COMMAND_UI_RANGE(kExpand, kCollapse, &CGraphicsToolsPageCommands::OnUpdateExpand)
  ON_COMMAND_RANGE(kFirstColumn, kLastColumn, &CGraphicsToolsPageCommands::OnSortColumn)
  ON_UPDATE_COMMAND_UI_RANGE(kFirstColumn, kLastColumn, &CGraphicsToolsPageCommands::OnUpdateSortColumn)
  ON_COMMAND_RANGE(kAscending, kDescending, &CGraphicsToolsPageCommands::OnDirection)
  ON_UPDATE_COMMAND_UI_RANGE(kAscending, kDescending, &CGraphicsToolsPageCommands::OnUpdateDirection)
END_MESSAGE_MAP()

CGraphicsToolsPageCommands::CGraphicsToolsPageCommands()
    : CMFCPropertyPage(kTemplateId),
      m_filter(DWORD(ReadSetting("Filter", 1))),
      m_grouped(ReadSetting("Group", 1) != 0),
      m_onlyAllowed(ReadSetting("OnlyCommandsAllowed", 0) != 0),
      m_sortColumn(std::clamp(ReadSetting("ColumnSort", kGroupColumn), 0, 4)),
      m_ascending(ReadSetting("Ascending", 1) != 0),
      m_view(std::clamp(ReadSetting("View", 0), 0, 3)) {
  SetTemplate(&kTemplate);
}

CGraphicsToolsPageCommands::~CGraphicsToolsPageCommands() {
  // The names must match those the constructor reads, or a choice falls back to its default next
  // time.
  WriteSetting("Filter", int(m_filter));
  WriteSetting("Group", m_grouped ? 1 : 0);
  WriteSetting("OnlyCommandsAllowed", m_onlyAllowed ? 1 : 0);
  WriteSetting("ColumnSort", m_sortColumn);
  WriteSetting("Ascending", m_ascending ? 1 : 0);
  WriteSetting("View", m_view);
}

void CGraphicsToolsPageCommands::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kFilterId, m_filters);
  DDX_Control(dx, kListId, m_list);
}

BOOL CGraphicsToolsPageCommands::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  FillCommandFilterCombo(m_filters, m_filterImages);
  LoadImageListFromBitmap(m_smallImages, "OstrelaBIMUi", kSmallStrip);
  LoadImageListFromBitmap(m_largeImages, "OstrelaBIMUi", kLargeStrip);
  // The columns come from the document's command table, so they are added here only if m_document
  // is already set.
  if (m_document) m_document->m_commands.InsertListColumns(m_list, &m_smallImages, &m_largeImages);
  m_list.m_strGroupSuffix = "Comandos";
  ApplyView();
  CRect client;
  GetClientRect(&client);
  // Sizes that arrived before the controls were attached moved nothing, so the layout is done once
  // by hand.
  OnSize(0, client.Width(), client.Height());
  return TRUE;
}

void CGraphicsToolsPageCommands::OnSize(UINT, int cx, int cy) {
  if (m_filters.m_hWnd) m_filters.MoveWindow(0, 0, cx, kDroppedHeight);
  // Keeps the height positive on a very low page: with cy at 20, 20 - 24 = -4 becomes 1.
  if (m_list.m_hWnd) m_list.MoveWindow(0, kComboHeight, cx, std::max(cy - kComboHeight, 1));
}

void CGraphicsToolsPageCommands::SelectSavedFilter() {
  for (int i = 0; i < m_filters.GetCount(); ++i)
    if (DWORD(m_filters.GetItemData(i)) == m_filter) {
      m_filters.SetCurSel(i);
      // Selecting from code sends no CBN_SELCHANGE, so the refill is called directly. If no item
      // carries the saved filter, neither the selection nor the rows change.
      OnFilterChanged();
      return;
    }
}

void CGraphicsToolsPageCommands::OnFilterChanged() {
  if (!m_document) return;
  const int chosen = m_filters.GetCurSel();
  // No selection counts as filter 0, which is remembered but leaves the present rows in place.
  const DWORD filter = chosen >= 0 ? DWORD(m_filters.GetItemData(chosen)) : 0;
  m_filter = filter;
  if (!filter) return;
  CIGDoc& document = *m_document;
  document.m_commands.FillList([&document](UINT id) { return document.CanExecuteCommand(id) != FALSE; }, m_list,
                               filter, m_onlyAllowed, 0);
  m_list.SortItems(m_sortColumn, m_ascending);
  ApplyGrouping();
  // Marks come last, on the rows just filled, which have not been through UpdateCommandItemStates
  // yet.
  UpdateItemStates(document);
}

void CGraphicsToolsPageCommands::ApplyGrouping() {
  m_list.EnableGroupView(m_grouped);
  // With groups on, the last sort is by the group column whatever m_sortColumn says, so callers
  // sort by their own column before coming here.
  if (m_grouped) m_list.SortByColumn(kGroupColumn, m_ascending);
}

void CGraphicsToolsPageCommands::Refresh(CIGDoc* document) {
  // With no list window yet the request stays pending, and a later call carries it out.
  if (!m_pending || !m_list.m_hWnd) return;
  m_document = document;
  const int chosen = m_filters.GetCurSel();
  // What the combo shows replaces the saved filter; the saved one counts only while nothing is
  // selected.
  if (chosen >= 0) m_filter = DWORD(m_filters.GetItemData(chosen));
  // With these two settings the set of rows itself can change between refreshes, so the list is
  // filled again. Otherwise the rows hold and only their marks are renewed.
  if (m_onlyAllowed || m_filter == kMostUsed) SelectSavedFilter();
  else if (m_document) UpdateItemStates(*m_document);
  m_pending = false;
}

void CGraphicsToolsPageCommands::UpdateItemStates(CIGDoc& document) {
  CDocumentStates states(document);
  UpdateCommandItemStates(m_list, states);
}

void CGraphicsToolsPageCommands::RunClickedItem() {
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0 || !m_document) return;
  const UINT id = UINT(m_list.GetItemData(row));
  // The id is already read and the row released before the command runs, so nothing here relies on
  // the list once the command has started.
  m_list.SetItemState(row, 0, LVIS_SELECTED);
  // Asked again because the row's grey mark dates from the last update and the document may have
  // changed since.
  if (m_document->CanExecuteCommand(id)) m_document->ExecuteCommand(id);
}

// A greyed (cut) row is never picked, nor let go.
void CGraphicsToolsPageCommands::OnItemChanging(NMHDR* header, LRESULT* result) {
  // A nonzero result refuses the change. Going from 0x4 (cut) to 0x6 (cut and selected) differs in
  // the selected bit and is refused; a change of overlay or of the cut bit alone passes, so the
  // marks can still be updated.
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  *result = (change->uOldState & LVIS_CUT) && ((change->uOldState ^ change->uNewState) & LVIS_SELECTED);
}

void CGraphicsToolsPageCommands::OnContextMenu(CWnd* window, CPoint point) {
  // A right click on the filter combo or on the page itself gets no menu.
  if (window != &m_list) return;
  CMenu menu;
  if (!menu.LoadMenuIndirect(kMenu)) return;
  if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

LRESULT CGraphicsToolsPageCommands::OnInitMenuPopup(WPARAM wParam, LPARAM) {
  // Runs the page's own update handlers over the popup about to open. The sort submenu sends this
  // message too when it opens, so its items are set then.
  if (CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam))) UpdateMenuCommandStates(*popup, *this, TRUE);
  return 0;
}

void CGraphicsToolsPageCommands::OnView(UINT id) {
  // Id 35004 gives index 3 and so view 1, details.
  m_view = kViews[id - kIcons];
  ApplyView();
}

void CGraphicsToolsPageCommands::OnUpdateView(CCmdUI* ui) {
  const bool shown = m_view == kViews[ui->m_nID - kIcons];
  if (ui->m_nID == kIcons) ui->SetCheck(shown ? 1 : 0);
  else ui->SetRadio(shown);
}

// Only the list's two view bits change, and only when they differ.
void CGraphicsToolsPageCommands::ApplyView() {
  // The view numbers are the list's own style values, 0 to 3, so they fit the mask as they are.
  const DWORD view = DWORD(m_view) & LVS_TYPEMASK;
  if ((m_list.GetStyle() & LVS_TYPEMASK) != view) m_list.ModifyStyle(LVS_TYPEMASK, view);
}

void CGraphicsToolsPageCommands::OnOnlyAllowed() {
  m_onlyAllowed = !m_onlyAllowed;
  // The setting takes effect inside FillList, so the rows have to be filled again.
  OnFilterChanged();
}

void CGraphicsToolsPageCommands::OnUpdateOnlyAllowed(CCmdUI* ui) { ui->SetCheck(m_onlyAllowed ? 1 : 0); }

void CGraphicsToolsPageCommands::OnGroup() {
  m_grouped = !m_grouped;
  ApplyGrouping();
}

void CGraphicsToolsPageCommands::OnUpdateGroup(CCmdUI* ui) { ui->SetCheck(m_grouped ? 1 : 0); }

void CGraphicsToolsPageCommands::OnExpand(UINT id) {
  if (id == kExpand) m_list.ExpandAllGroups();
  else m_list.CollapseAllGroups();
}

// Both items need groups to act on, so they are greyed while grouping is off.
void CGraphicsToolsPageCommands::OnUpdateExpand(CCmdUI* ui) { ui->Enable(m_grouped && m_list.IsGroupViewEnabled()); }

void CGraphicsToolsPageCommands::OnSortColumn(UINT id) {
  m_sortColumn = int(id - kFirstColumn);
  // Sorted by the chosen column first; ApplyGrouping then puts the group order on top if groups
  // are on.
  m_list.SortItems(m_sortColumn, m_ascending);
  ApplyGrouping();
}

void CGraphicsToolsPageCommands::OnUpdateSortColumn(CCmdUI* ui) { ui->SetRadio(m_sortColumn == int(ui->m_nID - kFirstColumn)); }

// Either direction's item turns the direction round.
void CGraphicsToolsPageCommands::OnDirection(UINT) {
  m_ascending = !m_ascending;
  m_list.SortItems(m_sortColumn, m_ascending);
  ApplyGrouping();
}

// The item matching the direction is lit: with m_ascending false, the descending item compares
// false with false and gets the mark.
void CGraphicsToolsPageCommands::OnUpdateDirection(CCmdUI* ui) { ui->SetRadio(m_ascending == (ui->m_nID == kAscending)); }
