// The parameter page: its windows, the list, the table combo, the enable rules and the apply step.
#include "OstrelaBIM/Entities/ParamTableSetDialog.h"

#include "OstrelaBIM/Entities/ParamTableMenu.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {

using Page = CParamTableSetDialog;

// The list is the only control in the template; the bars, the label and the combo are created in
// LayOutManagement, as value editing does without them.
constexpr kv::DialogItem kItems[] = {
    kv::Control("", Page::kListId, WC_LISTVIEW,
                LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SORTASCENDING | WS_BORDER | WS_TABSTOP, 0, 0, 290,
                200),
};
constexpr kv::DialogTemplate kTemplate{"Parámetros", 0, 0, 290, 200, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

// The same array sizes the image list and builds the bar in LoadBar, so a command added here also
// needs its 32-pixel picture in the strip.
constexpr UINT kTableButtons[] = {Page::kNewTable, Page::kDuplicateTable, Page::kRenameTable, Page::kDeleteTable,
                                  Page::kCalculateTable};
constexpr UINT kParamButtons[] = {Page::kNewParam, Page::kDuplicateParam, Page::kModifyParam, Page::kDeleteParam,
                                  Page::kFindReplace};
constexpr int kButtonSide = 32;
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_FIXED;
constexpr int kLabelWidth = 44, kLabelHeight = 16, kComboDropHeight = 200, kBarMargin = 2, kWideByScrollBar = 30;

// The share is a fraction of the usable list width; the shares of each layout add up to 1.
struct Column {
  const char* heading;
  double share;
};
// The position of a column matters: OnCellEdited and SetupColumns both count on the expression
// being column 2 here, and on the editable column being 1 in the value layout.
constexpr Column kManagementColumns[] = {{"Descripción", 0.3}, {"Nombre", 0.2}, {"Expresión", 0.3}, {"Valor", 0.2}};
// Windows assigns this number at run time, so it cannot be constexpr and its map entry is
// ON_REGISTERED_MESSAGE.
const UINT kFindMessage = RegisterWindowMessage(FINDMSGSTRING);

constexpr Column kValueColumns[] = {{"Parámetro", 0.7}, {"Valor", 0.3}};

void LoadBar(CMFCDialogToolBar& bar, CImageList& images, CWnd& page, const char* picture, std::span<const UINT> buttons) {
  images.Create(kButtonSide, kButtonSide, ILC_COLOR32 | ILC_MASK, int(buttons.size()), 0);
  const auto png = kv::FindEmbedded("OstrelaBIMEntities", picture);
  // Magenta is the mask colour: pixels of that colour in the strip are drawn transparent.
  images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(255, 0, 255));
  bar.CreateEx(&page, TBSTYLE_FLAT, kBarStyle);
  bar.LoadToolBar({kButtonSide, kButtonSide, buttons}, &images);
}

}  // namespace

// The update handlers serve the tool bars and the context menu alike, since the page passes itself
// as the menu's target.
BEGIN_MESSAGE_MAP(CParamTableSetDialog, CPropertyPage)
  ON_WM_DESTROY()
  ON_WM_CONTEXTMENU()
  ON_CBN_SELCHANGE(kTableCombo, &CParamTableSetDialog::OnTableChanged)
  ON_CBN_DROPDOWN(kTableCombo, &CParamTableSetDialog::OnTableDropDown)
  ON_COMMAND(kNewTable, &CParamTableSetDialog::OnNewTable)
  ON_COMMAND(kDuplicateTable, &CParamTableSetDialog::OnDuplicateTable)
  ON_COMMAND(kRenameTable, &CParamTableSetDialog::OnRenameTable)
  ON_COMMAND(kDeleteTable, &CParamTableSetDialog::OnDeleteTable)
  ON_COMMAND(kCalculateTable, &CParamTableSetDialog::CalculateTable)
  ON_COMMAND(kNewParam, &CParamTableSetDialog::NewParam)
  ON_COMMAND(kDuplicateParam, &CParamTableSetDialog::DuplicateParam)
  ON_COMMAND(kModifyParam, &CParamTableSetDialog::ModifyParam)
  ON_COMMAND(kDeleteParam, &CParamTableSetDialog::DeleteParam)
  ON_COMMAND(kFindReplace, &CParamTableSetDialog::OpenFindDialog)
  ON_COMMAND(kImportCsv, &CParamTableSetDialog::ImportCsv)
  ON_COMMAND(kExportCsv, &CParamTableSetDialog::ExportCsv)
  ON_COMMAND(kTextList, &CParamTableSetDialog::ShowTextList)
  ON_NOTIFY(NM_DBLCLK, kListId, &CParamTableSetDialog::OnListDoubleClick)
  ON_NOTIFY(LVN_COLUMNCLICK, kListId, &CParamTableSetDialog::OnColumnClick)
  ON_REGISTERED_MESSAGE(kFindMessage, &CParamTableSetDialog::OnFindReplace)
  ON_UPDATE_COMMAND_UI(kTableLabel, &CParamTableSetDialog::OnUpdateNever)
  ON_UPDATE_COMMAND_UI(kNewTable, &CParamTableSetDialog::OnUpdateManagement)
  ON_UPDATE_COMMAND_UI(kDuplicateTable, &CParamTableSetDialog::OnUpdateTableCommand)
  ON_UPDATE_COMMAND_UI(kRenameTable, &CParamTableSetDialog::OnUpdateTableCommand)
  ON_UPDATE_COMMAND_UI(kDeleteTable, &CParamTableSetDialog::OnUpdateTableCommand)
  ON_UPDATE_COMMAND_UI(kNewParam, &CParamTableSetDialog::OnUpdateTableCommand)
  ON_UPDATE_COMMAND_UI(kImportCsv, &CParamTableSetDialog::OnUpdateTableCommand)
  ON_UPDATE_COMMAND_UI(kCalculateTable, &CParamTableSetDialog::OnUpdateHasTable)
  ON_UPDATE_COMMAND_UI(kModifyParam, &CParamTableSetDialog::OnUpdateOneSelected)
  ON_UPDATE_COMMAND_UI(kDuplicateParam, &CParamTableSetDialog::OnUpdateOneSelected)
  ON_UPDATE_COMMAND_UI(kDeleteParam, &CParamTableSetDialog::OnUpdateAnySelected)
  ON_UPDATE_COMMAND_UI(kFindReplace, &CParamTableSetDialog::OnUpdateFindReplace)
  ON_UPDATE_COMMAND_UI(kExportCsv, &CParamTableSetDialog::OnUpdateHasParams)
  ON_UPDATE_COMMAND_UI(kTextList, &CParamTableSetDialog::OnUpdateHasParams)
END_MESSAGE_MAP()

CParamTableSetDialog::CParamTableSetDialog() {
  // Construction resets the process-wide table and mode, so a caller that wants value editing must
  // set both after creating the page and before it is shown.
  SetTemplate(&kTemplate);
  CurrentTable() = nullptr;
  Mode() = kManagementMode;
}

// The pointer may lead into m_set, which dies with the page, so it must not outlast it.
CParamTableSetDialog::~CParamTableSetDialog() { CurrentTable() = nullptr; }

// Returned by reference so that callers can assign it; being static, it can also be reached from
// OnCellEdited, which has no page object.
CParamTable*& CParamTableSetDialog::CurrentTable() {
  static CParamTable* table = nullptr;
  return table;
}

int& CParamTableSetDialog::Mode() {
  static int mode = kManagementMode;
  return mode;
}

int CParamTableSetDialog::FillValueCombo(const CParamTableSet& set, CComboBox& combo, int key) {
  combo.ResetContent();
  for (int i = 0; i < set.GetCount(); ++i) {
    const CParamTable* table = set.GetTable(i);
    // The key goes to the index AddString returns, because a sorted combo may place the name
    // elsewhere than at the end.
    combo.SetItemData(combo.AddString(table->GetName()), DWORD_PTR(table->GetKey()));
  }
  if (key == -1) {
    combo.SetCurSel(combo.AddString("Varias (no cambiar)"));
    combo.SetItemData(combo.GetCurSel(), DWORD_PTR(-1));
    return 1;
  }
  // The selection is cleared first, so a key that no table has leaves the combo with nothing
  // selected.
  combo.SetCurSel(-1);
  for (int i = 0; i < combo.GetCount(); ++i)
    if (int(combo.GetItemData(i)) == key) combo.SetCurSel(i);
  return 1;
}

// Called by the list through a plain function pointer, hence static. The item data arrives as
// param and is the parameter itself, so the text is written straight into the table's object;
// FALSE is returned for other columns and for a row without data.
BOOL CParamTableSetDialog::OnCellEdited(CString& text, DWORD_PTR param, int, int column) {
  const int expressionColumn = Mode() == kManagementMode ? 2 : 1;
  if (column != expressionColumn || !param) return FALSE;
  reinterpret_cast<CItemParam*>(param)->expression = text;
  if (CurrentTable()) CurrentTable()->MarkForRecalculation();
  return TRUE;
}

BOOL CParamTableSetDialog::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_list.SubclassDlgItem(kListId, this);
  // Value editing needs a table as well as the mode; without one the management layout is used.
  if (Mode() == kValueMode && CurrentTable()) {
    LayOutValueEditing();
  } else {
    LayOutManagement();
  }
  // Both layouts have filled the list by now, in table order, so the sort comes after them.
  m_list.SortByColumn(m_sortColumn, m_sortAscending);
  m_list.m_bValidate = 1;
  m_list.m_pfnValidate = &CParamTableSetDialog::OnCellEdited;
  return TRUE;
}

void CParamTableSetDialog::LayOutValueEditing() {
  CRect client;
  GetClientRect(&client);
  m_list.MoveWindow(0, 1, client.Width() - 2, client.Height() - 1);
  SetupColumns(kValueMode);
  FillList(kValueMode);
}

// Order matters here: the table bar is measured first because its height and width place
// everything else, and the combo is filled before OnTableChanged reads its selection.
void CParamTableSetDialog::LayOutManagement() {
  CRect client;
  GetClientRect(&client);
  LoadBar(m_tableBar, m_tableImages, *this, "res/images/50010.png", kTableButtons);
  const CSize tableBar = m_tableBar.CalcFixedLayout(FALSE, TRUE);
  // The label and the combo take the row's width the bar leaves.
  const int labelTop = (tableBar.cy - kLabelHeight) / 2;
  m_tableLabel.Create("Tabla:", WS_CHILD | WS_VISIBLE, CRect(4, labelTop, kLabelWidth, labelTop + kLabelHeight), this,
                      kTableLabel);
  m_tableLabel.SetFont(GetFont());
  // For example, a client 500 wide with a bar 180 wide gives 320, so the combo runs from 44 to
  // 320.
  const int comboRight = client.Width() - tableBar.cx;
  // The bottom edge of a drop-down combo's rectangle sets how far its opened list reaches, not the
  // height of the closed box.
  m_tableCombo.Create(CBS_DROPDOWNLIST | WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP,
                      CRect(kLabelWidth, (tableBar.cy - 24) / 2, comboRight, kComboDropHeight), this, kTableCombo);
  m_tableCombo.SetFont(GetFont());
  m_set.FillTableCombo(&m_tableCombo, m_currentKey);
  // The bar starts where the combo ends and reaches 30 pixels past the client's right edge: with
  // the widths above, 320 + 180 + 30 = 530.
  m_tableBar.MoveWindow(comboRight, 0, tableBar.cx + kWideByScrollBar, tableBar.cy);

  LoadBar(m_paramBar, m_paramImages, *this, "res/images/50011.png", kParamButtons);
  // Set before the bar is measured, so that its size is that of a vertical bar.
  m_paramBar.SetVertical(true);
  const CSize paramBar = m_paramBar.CalcFixedLayout(FALSE, FALSE);
  const int barWidth = paramBar.cx + kBarMargin;
  m_paramBar.MoveWindow(client.Width() - barWidth, tableBar.cy, barWidth, client.Height() - tableBar.cy);
  m_list.MoveWindow(0, tableBar.cy, client.Width() - barWidth - kBarMargin, client.Height() - tableBar.cy);

  SetupColumns(kManagementMode);
  // Dropped first, then taken from the combo's selection, so the current table is always one of
  // m_set's or null.
  CurrentTable() = nullptr;
  OnTableChanged();
}

void CParamTableSetDialog::SetupColumns(int mode) {
  const std::span<const Column> columns = mode == kManagementMode ? std::span<const Column>(kManagementColumns)
                                                                  : std::span<const Column>(kValueColumns);
  DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES;
  if (mode == kManagementMode) extended |= LVS_EX_CHECKBOXES;
  m_list.SetExtendedStyle(extended);
  while (m_list.GetColumnCount() > 0) m_list.DeleteColumn(0);
  CRect client;
  m_list.GetClientRect(&client);
  // The width of a vertical scroll bar is kept free, so the columns still fit when one appears. A
  // client 417 wide with a 17-pixel bar leaves 400, giving management columns of 120, 80, 120 and
  // 80.
  const int width = client.Width() - ::GetSystemMetrics(SM_CXVSCROLL);
  for (std::size_t i = 0; i < columns.size(); ++i)
    m_list.InsertColumn(int(i), columns[i].heading, LVCFMT_LEFT, int(width * columns[i].share));
  // The columns closed to in-place editing: all but the expression. This must agree with the
  // column OnCellEdited accepts.
  m_list.m_aNoEditCols1 = mode == kManagementMode ? std::vector<int>{0, 1, 3} : std::vector<int>{0};
}

bool CParamTableSetDialog::FillList(int mode) {
  if (!m_list.DeleteAllItems()) return false;
  CParamTable* table = CurrentTable();
  if (!table) return true;
  for (int i = 0; i < table->GetCount(); ++i) {
    // The row index is the list's own count, not i, so private parameters skipped in value editing
    // leave no gaps.
    CItemParam* param = table->GetAt(i);
    if (mode == kManagementMode || param->IsPublic()) param->InsertListRow(m_list, m_list.GetItemCount(), mode);
  }
  return true;
}

// Each row's item data is a pointer to a parameter the table holds, not a copy, so it is good only
// while that parameter stays in the table.
CItemParam* CParamTableSetDialog::GetSelectedParam(int* row) const {
  const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row) *row = selected;
  return selected < 0 ? nullptr : reinterpret_cast<CItemParam*>(m_list.GetItemData(selected));
}

// Gives -1 for a parameter that is not listed; SelectRow then clears the selection and does not
// scroll.
int CParamTableSetDialog::RowOf(const CItemParam* param) const {
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (m_list.GetItemData(row) == DWORD_PTR(param)) return row;
  return -1;
}

void CParamTableSetDialog::SelectRow(int row) {
  for (int other = 0; other < m_list.GetItemCount(); ++other)
    m_list.SetItemState(other, other == row ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (row >= 0) m_list.EnsureVisible(row, FALSE);
}

void CParamTableSetDialog::SortAgain() {
  // The parameter is remembered rather than its row, since sorting changes the row numbers.
  const CItemParam* selected = GetSelectedParam();
  m_list.SortByColumn(m_sortColumn, m_sortAscending);
  if (selected) SelectRow(RowOf(selected));
}

// Rewrites the texts in place: rows are neither added, removed nor moved, so the selection and row
// numbers survive. It must not run while a row points to a removed parameter.
void CParamTableSetDialog::RefillRows() {
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    reinterpret_cast<const CItemParam*>(m_list.GetItemData(row))->FillListRow(m_list, row, Mode());
}

void CParamTableSetDialog::OnTableChanged() {
  // In value editing the combo is never created, and the caller's table must stay current.
  if (!::IsWindow(m_tableCombo.m_hWnd)) return;
  const int index = m_tableCombo.GetCurSel();
  if (index < 0) {
    CurrentTable() = nullptr;
    m_currentKey = 0;
    FillList(kManagementMode);
    return;
  }
  // This combo holds table pointers as item data, whereas FillValueCombo stores keys; the two must
  // not be mixed.
  CurrentTable() = static_cast<CParamTable*>(m_tableCombo.GetItemDataPtr(index));
  FillList(kManagementMode);
  SortAgain();
  m_currentKey = CurrentTable()->GetKey();
}

void CParamTableSetDialog::OnTableDropDown() { AdjustComboDroppedWidth(m_tableCombo); }

void CParamTableSetDialog::OnNewTable() {
  if (!m_set.NewTable(m_tableCombo)) return;
  // The new table is picked up through the combo's selection, so the set has to update the combo
  // before this call.
  OnTableChanged();
  Invalidate();
}

void CParamTableSetDialog::OnDuplicateTable() {
  if (!m_set.DuplicateTable(m_tableCombo)) return;
  OnTableChanged();
  Invalidate();
}

void CParamTableSetDialog::OnRenameTable() {
  // The table and its parameters stay the same objects, so the list needs no refilling.
  if (m_set.RenameTable(m_tableCombo)) Invalidate();
}

void CParamTableSetDialog::OnDeleteTable() {
  if (!m_set.DeleteTable(m_tableCombo)) return;
  // The pointer and the rows still refer to the deleted table and its parameters, so both are
  // dropped before OnTableChanged takes whatever the combo now selects.
  CurrentTable() = nullptr;
  m_list.DeleteAllItems();
  OnTableChanged();
  Invalidate();
}

void CParamTableSetDialog::OnListDoubleClick(NMHDR*, LRESULT* result) {
  // A double click on empty space finds no selected parameter and ModifyParam returns at once.
  ModifyParam();
  *result = 0;
}

void CParamTableSetDialog::OnColumnClick(NMHDR* header, LRESULT* result) {
  const int column = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
  // A click on the sorted column turns the order round; another column starts ascending. From
  // column 0 ascending, clicks on 0, 2 and 2 give 0 descending, 2 ascending and 2 descending.
  m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
  m_sortColumn = column;
  SortAgain();
  *result = 0;
}

BOOL CParamTableSetDialog::OnApply() {
  // In value editing a missing table counts as calculated, so the failure branch below can use the
  // current table without testing it for null.
  const bool calculated = IsManagement() ? m_set.RecalculateAll() : !CurrentTable() || CurrentTable()->Recalculate();
  if (!calculated) {
    // The failed table keeps its mark, so a second OK does not take what failed.
    if (IsManagement()) {
      // RecalculateAll gives a single answer for the whole set, so every table is marked, not just
      // the one that failed.
      for (int i = 0; i < m_set.GetCount(); ++i) m_set.GetTable(i)->MarkForRecalculation();
    } else {
      CurrentTable()->MarkForRecalculation();
    }
    return FALSE;
  }
  return CPropertyPage::OnApply();
}

void CParamTableSetDialog::OnOK() {
  // The check boxes exist only in management mode, and a page whose list has no window has no rows
  // to read.
  if (!IsManagement() || !::IsWindow(m_list.m_hWnd)) return;
  // The check boxes are read here and not as they are clicked: a checked row stores type 0, an
  // unchecked one 1.
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    reinterpret_cast<CItemParam*>(m_list.GetItemData(row))->type = m_list.GetCheck(row) ? 0 : 1;
}

void CParamTableSetDialog::OnDestroy() {
  // The modeless dialog sends its messages to this page, so it is closed before the page's own
  // window is gone.
  if (m_find && ::IsWindow(m_find->m_hWnd)) m_find->DestroyWindow();
  m_find = nullptr;
  CPropertyPage::OnDestroy();
}

void CParamTableSetDialog::OnContextMenu(CWnd* window, CPoint point) {
  // The handles are compared as well as the pointers, because the window may arrive as another
  // CWnd object for the same control. A null window is ignored.
  if (window != &m_list && (!window || window->m_hWnd != m_list.m_hWnd)) return;
  // The page is both target and owner, so the handlers that set the items' states and those that
  // run them come from one message map.
  param_table_menu::Show(*this, *this, point);
}

void CParamTableSetDialog::OnUpdateNever(CCmdUI* ui) { ui->Enable(FALSE); }
// Needs no current table, as creating one is the way out of an empty set.
void CParamTableSetDialog::OnUpdateManagement(CCmdUI* ui) { ui->Enable(IsManagement()); }
void CParamTableSetDialog::OnUpdateTableCommand(CCmdUI* ui) { ui->Enable(IsManagement() && CurrentTable()); }
void CParamTableSetDialog::OnUpdateHasTable(CCmdUI* ui) { ui->Enable(CurrentTable() != nullptr); }
void CParamTableSetDialog::OnUpdateOneSelected(CCmdUI* ui) {
  ui->Enable(CurrentTable() && m_list.GetSelectedCount() == 1);
}
void CParamTableSetDialog::OnUpdateAnySelected(CCmdUI* ui) { ui->Enable(CurrentTable() && m_list.GetSelectedCount() > 0); }
// Needs a row as well, since both searching and replacing go through the list's rows.
void CParamTableSetDialog::OnUpdateFindReplace(CCmdUI* ui) {
  ui->Enable(IsManagement() && CurrentTable() && m_list.GetItemCount() > 0);
}
// Asks the table, not the list: in value editing a table with only private parameters shows no
// rows but still enables these commands.
void CParamTableSetDialog::OnUpdateHasParams(CCmdUI* ui) { ui->Enable(CurrentTable() && !CurrentTable()->IsEmpty()); }
