/*
 * Lists the external links with their flags, details and location, and lets the user reload them,
 * change flags and folders, and preview the selection. Sorting moves rows about, so every row
 * carries as item data its record, the index into m_aLinks, and commands go from row to record
 * before touching a link. Edits are written to m_aLinks first and then shown by RefreshRow. The
 * preview follows the selection through a short timer, and the toolbar's states are renewed while
 * the dialog is idle.
 */
#include "OstrelaBIM/Ui/LinksManagerDialog.h"

#include <algorithm>
#include <iterator>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/File.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/HeaderCtrl.h"
#include "Platform/Ui/ItemPicture.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/WindowPlacement.h"

namespace {

using D = CLinksManagerDialog;
constexpr int kMargin = 8, kFirstWidth = 200, kFlagWidth = 24, kButtonSide = 16, kToolBarExtra = 30;
constexpr COLORREF kMissingText = RGB(255, 0, 0), kOddRows = RGB(240, 240, 240);
constexpr UINT kMissingOverlay = 1;

// These positions serve only until LayOut places the controls; of the template's geometry it keeps
// just the size of the OK button, which it gives to Cancel as well.
constexpr kv::DialogItem kItems[] = {
    kv::Control("", D::kListId, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, 24, 500, 250),
    kv::Control("", D::kPreviewId, WC_BUTTON, BS_OWNERDRAW, 250, 24, 250, 250),
    kv::DefPushButton("Aceptar", IDOK, 386, 280, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 442, 280, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{
    "Vínculos externos", 0, 0, 500, 300,
    DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX, 0,
    "MS Shell Dlg", 8, kItems};

constexpr UINT kButtons[] = {D::kReload,    D::kUnload,     D::kVisible,    D::kLocked, D::kRelative,
                             D::kChangeFolder, D::kSelectAll, D::kSelectNone, D::kInvert, D::kPreview};
constexpr WORD kF5 = 0x74;  // the virtual key
// The keys send the same command ids as the toolbar, so both end in the same handlers.
constexpr ACCEL kAccelerators[] = {{FVIRTKEY, kF5, D::kReload},
                                   {FVIRTKEY | FCONTROL, 'A', D::kSelectAll},
                                   {FVIRTKEY | FCONTROL, 'I', D::kInvert}};

struct Column {
  UINT title;  // 0: a picture only
  int format;
  int width;
  int headerImage;
};
// A column's place here is its number in the code below: HasFlag and ToggleFlag take 1 for
// visible, 2 for locked and 3 for relative, and RefreshRow writes the link's details into 4, 5 and
// 6. Moving an entry means changing those too.
constexpr Column kColumns[] = {
    {10250, LVCFMT_LEFT, kFirstWidth, -1},           {0, LVCFMT_CENTER, kFlagWidth, D::kVisibleImage},
    {0, LVCFMT_CENTER, kFlagWidth, D::kLockedImage}, {0, LVCFMT_CENTER, kFlagWidth, D::kRelativeImage},
    {10253, LVCFMT_CENTER, kFirstWidth, 6},          {10254, LVCFMT_CENTER, kFirstWidth, 7},
    {10255, LVCFMT_CENTER, kFirstWidth, 8},          {10256, LVCFMT_LEFT, kFirstWidth, 9},
};
// The columns sized to their contents once the rows are in.
constexpr int kSizedColumns[] = {0, 4, 5, 6, 7};

// The placement of the last manager of this run.
WINDOWPLACEMENT g_placement{};

// The folder's own separator between it and the name.
CString FullPath(const CLinksManagerRow& row) {
  // "/data/links" and "a.dat" give "/data/links/a.dat"; a folder without any "/" is joined with a
  // backslash.
  return row.folder + (row.folder.Find('/') >= 0 ? "/" : "\\") + row.fileName;
}

// The widest text of the column in the list's font, its heading's with its picture among them,
// with room for a picture in the first.
int ContentWidth(CListCtrl& list, int column, const char* heading) {
  // The tiny picture is never shown; it only provides a device context to measure text in.
  CImageDC dc(1, 1);
  if (CFont* font = list.GetFont()) dc.SelectObject(font);
  else dc.SelectStockObject(DEFAULT_GUI_FONT);
  int widest = int(dc.GetTextExtent(heading).cx) + kButtonSide + kMargin;
  for (int row = 0; row < list.GetItemCount(); ++row)
    widest = std::max(widest, int(dc.GetTextExtent(list.GetItemText(row, column)).cx));
  // A heading 60 wide counts as 60 + 16 + 8 = 84. If the widest row text is 120, the column gets
  // 120 + 16 = 136, and the first column 24 more, 160.
  return widest + 2 * kMargin + (column == 0 ? kButtonSide + kMargin : 0);
}

}  // namespace

// ---- The list

CString CLinksListCtrl::GetSortText(int row, int column) const {
  // The flag columns have no text, so their picture's number stands in for it. Two digits keep
  // text order equal to number order, "09" before "10", and a row without the picture gives "-1",
  // which sorts ahead of the digits.
  CString text = GetItemText(row, column);
  if (text.IsEmpty()) text.Format("%02d", column == 0 ? GetItemImage(row) : GetSubItemImage(row, column));
  return text;
}

// The arguments are item data, not row numbers, so the rows holding them are searched for first.
// If either is not found the two count as equal.
int CLinksListCtrl::OnCompareItems(LPARAM first, LPARAM second, int column) {
  int rows[2] = {-1, -1};
  for (int row = 0; row < GetItemCount(); ++row) {
    if (LPARAM(GetItemData(row)) == first) rows[0] = row;
    if (LPARAM(GetItemData(row)) == second) rows[1] = row;
  }
  if (rows[0] < 0 || rows[1] < 0) return 0;
  return GetSortText(rows[0], column).Compare(GetSortText(rows[1], column));
}

COLORREF CLinksListCtrl::OnGetCellTextColor(int row, int) {
  // m_missing is indexed by record, not by row, so the red text follows its link when the list is
  // sorted. A record beyond its end gets the default colour.
  const std::size_t record = std::size_t(GetItemData(row));
  return record < m_missing.size() && m_missing[record] ? kMissingText : CLR_DEFAULT;
}

// Striped by row position, so the colours go on alternating after a sort.
COLORREF CLinksListCtrl::OnGetCellBkColor(int row, int) { return row % 2 ? kOddRows : ::GetSysColor(COLOR_WINDOW); }

// ---- The dialog

BEGIN_MESSAGE_MAP(CLinksManagerDialog, CDialog)
  ON_WM_SIZE()
  ON_WM_DESTROY()
  ON_WM_TIMER()
  ON_MESSAGE(WM_KICKIDLE, &CLinksManagerDialog::OnKickIdle)
  ON_COMMAND(CLinksManagerDialog::kReload, &CLinksManagerDialog::OnReload)
  ON_COMMAND(CLinksManagerDialog::kVisible, &CLinksManagerDialog::OnVisible)
  ON_COMMAND(CLinksManagerDialog::kLocked, &CLinksManagerDialog::OnLocked)
  ON_COMMAND(CLinksManagerDialog::kRelative, &CLinksManagerDialog::OnRelative)
  ON_COMMAND(CLinksManagerDialog::kChangeFolder, &CLinksManagerDialog::OnChangeFolder)
  ON_COMMAND(CLinksManagerDialog::kSelectAll, &CLinksManagerDialog::OnSelectAll)
  ON_COMMAND(CLinksManagerDialog::kSelectNone, &CLinksManagerDialog::OnSelectNone)
  ON_COMMAND(CLinksManagerDialog::kInvert, &CLinksManagerDialog::OnInvert)
  ON_COMMAND(CLinksManagerDialog::kPreview, &CLinksManagerDialog::OnPreview)
  ON_UPDATE_COMMAND_UI(CLinksManagerDialog::kReload, &CLinksManagerDialog::OnUpdateReload)
  ON_UPDATE_COMMAND_UI(CLinksManagerDialog::kVisible, &CLinksManagerDialog::OnUpdateFlag)
  ON_UPDATE_COMMAND_UI(CLinksManagerDialog::kLocked, &CLinksManagerDialog::OnUpdateFlag)
  ON_UPDATE_COMMAND_UI(CLinksManagerDialog::kRelative, &CLinksManagerDialog::OnUpdateFlag)
  ON_UPDATE_COMMAND_UI(CLinksManagerDialog::kChangeFolder, &CLinksManagerDialog::OnUpdateSelection)
  ON_UPDATE_COMMAND_UI(CLinksManagerDialog::kSelectAll, &CLinksManagerDialog::OnUpdateSelectAll)
  ON_UPDATE_COMMAND_UI(CLinksManagerDialog::kSelectNone, &CLinksManagerDialog::OnUpdateSelection)
  ON_UPDATE_COMMAND_UI(CLinksManagerDialog::kInvert, &CLinksManagerDialog::OnUpdateSelection)
  ON_UPDATE_COMMAND_UI(CLinksManagerDialog::kPreview, &CLinksManagerDialog::OnUpdatePreview)
  ON_NOTIFY(NM_DBLCLK, CLinksManagerDialog::kListId, &CLinksManagerDialog::OnDoubleClick)
  ON_NOTIFY(LVN_ITEMCHANGED, CLinksManagerDialog::kListId, &CLinksManagerDialog::OnItemChanged)
END_MESSAGE_MAP()

CLinksManagerDialog::CLinksManagerDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kTemplate); }

CLinksManagerDialog::~CLinksManagerDialog() {
  if (m_accelerators) DestroyAcceleratorTable(m_accelerators);
}

// Takes the document of the first link that belongs to a CIGDoc. The result is null when no row
// has such a link, which OnReload checks for.
CIGDoc* CLinksManagerDialog::Document() const {
  for (const CLinksManagerRow& row : m_aLinks)
    if (row.link)
      if (auto* document = dynamic_cast<CIGDoc*>(row.link->GetDocument())) return document;
  return nullptr;
}

BOOL CLinksManagerDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetRedraw(FALSE);
  // A length of zero means that no manager has been opened in this run: the window then keeps its
  // initial place, which is recorded. Later ones open where the last was closed.
  if (g_placement.length) {
    ::SetWindowPlacement(m_hWnd, &g_placement);
  } else {
    g_placement.length = sizeof g_placement;
    ::GetWindowPlacement(m_hWnd, &g_placement);
  }
  SetRedraw(TRUE);
  m_list.SubclassDlgItem(kListId, this);
  m_preview.SubclassDlgItem(kPreviewId, this);
  m_preview.m_pDoc = Document();
  m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
  LoadImageListFromBitmap(m_buttonImages, "OstrelaBIMUi", kToolBarId);
  m_toolBar.LoadToolBar({kButtonSide, kButtonSide, kButtons}, &m_buttonImages);
  m_accelerators = CreateAcceleratorTable(kAccelerators, int(std::size(kAccelerators)));
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_SUBITEMIMAGES | LVS_EX_GRIDLINES);
  LoadImageListFromBitmap(m_rowImages, "OstrelaBIMUi", kImagesBitmap);
  LoadImageListFromBitmap(m_headerImages, "OstrelaBIMUi", kImagesBitmap);
  // The missing-file picture becomes overlay 1, which RefreshRow lays over a row's own picture.
  m_rowImages.SetOverlayImage(kMissingImage, kMissingOverlay);
  m_list.SetImageList(&m_rowImages, LVSIL_SMALL);
  m_list.GetHeaderCtrl()->SetImageList(&m_headerImages);
  for (int c = 0; c < int(std::size(kColumns)); ++c) {
    const Column& column = kColumns[c];
    m_list.InsertColumn(c, column.title ? bimui::UiString(column.title) : "", column.format, column.width);
    if (column.headerImage < 0) continue;
    HDITEM item{};
    item.mask = HDI_IMAGE | HDI_FORMAT;
    item.fmt = column.format | HDF_IMAGE;
    item.iImage = column.headerImage;
    m_list.GetHeaderCtrl()->SetItem(c, &item);
  }
  // Sized before the rows are added, because AddRow goes through RefreshRow, which writes into it
  // by record.
  m_list.m_missing.assign(m_aLinks.size(), false);
  for (int record = 0; record < int(m_aLinks.size()); ++record) AddRow(record);
  // Sorted before the selection is made, so that the row selected is the first one shown.
  m_list.Sort(0, true);
  if (m_list.GetItemCount()) m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // LayOut does nothing until this is set. Size messages can arrive while the window is created
  // and its placement restored, before the list and preview are attached to their controls.
  m_bInitialized = 1;
  LayOut();
  if (m_list.GetItemCount())
    for (const int c : kSizedColumns)
      m_list.SetColumnWidth(c, ContentWidth(m_list, c, kColumns[c].title ? bimui::UiString(kColumns[c].title) : ""));
  return TRUE;
}

void CLinksManagerDialog::AddRow(int record) {
  const CLinksManagerRow& link = m_aLinks[std::size_t(record)];
  // The row's picture is the link's kind less one, so kind 1 shows picture 0; a record without a
  // link gets -1, no picture.
  const int kind = link.link ? link.link->GetKind() - 1 : -1;
  const int row = m_list.InsertItem(m_list.GetItemCount(), link.fileName, kind);
  // The record must be stored before RefreshRow, which reads it back from the row.
  m_list.SetItemData(row, DWORD_PTR(record));
  RefreshRow(row);
}

// Any column other than 1 and 2 is answered with the relative flag, so callers should pass only
// flag columns.
bool CLinksManagerDialog::HasFlag(const CLinksManagerRow& row, int column) const {
  return column == 1 ? row.visible : column == 2 ? row.locked : row.relative;
}

// Relative is a way of showing the path: the row's folder itself is not rewritten.
CString CLinksManagerDialog::LocationOf(const CLinksManagerRow& row) const {
  return row.relative ? GetRelativePath(FullPath(row), m_strProjectPath) : FullPath(row);
}

// Brings one row in line with its record. The file's existence is checked anew each time, so a
// changed folder can turn the row red or back.
void CLinksManagerDialog::RefreshRow(int row) {
  const std::size_t record = std::size_t(m_list.GetItemData(row));
  const CLinksManagerRow& link = m_aLinks[record];
  const bool missing = !CFile::Exists(FullPath(link));
  m_list.m_missing[record] = missing;
  // The mask limits the change to the overlay bits, leaving selection and focus alone.
  m_list.SetItemState(row, missing ? INDEXTOOVERLAYMASK(kMissingOverlay) : 0, LVIS_OVERLAYMASK);
  const int images[] = {kVisibleImage, kLockedImage, kRelativeImage};
  // A picture of -1 removes the mark of a flag that is off.
  for (int i = 0; i < 3; ++i) m_list.SetSubItemImage(row, kFlagColumns[i], HasFlag(link, kFlagColumns[i]) ? images[i] : -1);
  // A record without a link keeps these three columns as they are.
  if (link.link) {
    m_list.SetItemText(row, 4, link.link->GetLastWriteTimeText());
    m_list.SetItemText(row, 5, link.link->GetProjectName());
    m_list.SetItemText(row, 6, link.link->GetAuthor());
  }
  m_list.SetItemText(row, kLocationColumn, LocationOf(link));
  m_list.RefreshCellColors();
}

// Gives all the rows the same value: off if every one of them had the flag, otherwise on. Rows
// with on, off, on all become on, and a second call turns all three off.
void CLinksManagerDialog::ToggleFlag(int column, const std::vector<int>& rows) {
  if (rows.empty()) return;
  const bool all = std::all_of(rows.begin(), rows.end(), [&](int row) {
    return HasFlag(m_aLinks[std::size_t(m_list.GetItemData(row))], column);
  });
  // Turning relative on needs a project path to measure from; turning it off works without one.
  if (column == 3 && !all && m_strProjectPath.IsEmpty()) return;
  for (const int row : rows) {
    CLinksManagerRow& link = m_aLinks[std::size_t(m_list.GetItemData(row))];
    (column == 1 ? link.visible : column == 2 ? link.locked : link.relative) = !all;
    RefreshRow(row);
  }
}

// Works upwards from the bottom edge. In a client area of 800 by 600 with buttons of 75 by 23, the
// buttons' top is 600 - 8 - 23 = 569, Cancel starts at 800 - 8 - 75 = 717 and OK at 800 - 16 - 150
// = 634. Under a bar 28 high, the list is 569 - 8 - 28 = 533 high.
void CLinksManagerDialog::LayOut() {
  if (!m_bInitialized) return;
  CRect client;
  GetClientRect(&client);
  const int barHeight = IsWindow(m_toolBar.m_hWnd) ? m_toolBar.CalcFixedLayout(FALSE, TRUE).cy : 0;
  if (IsWindow(m_toolBar.m_hWnd)) m_toolBar.MoveWindow(0, 0, client.Width() + kToolBarExtra, barHeight);
  CWnd* ok = GetDlgItem(IDOK);
  CWnd* cancel = GetDlgItem(IDCANCEL);
  CRect button;
  // The rectangle is in screen coordinates, so only its width and height are used.
  ok->GetWindowRect(&button);
  const int y = client.Height() - kMargin - button.Height();
  cancel->MoveWindow(client.Width() - kMargin - button.Width(), y, button.Width(), button.Height());
  ok->MoveWindow(client.Width() - 2 * kMargin - 2 * button.Width(), y, button.Width(), button.Height());
  const int height = y - kMargin - barHeight;
  // Without the preview the list takes the full width, and the hidden preview is left with none.
  const int listWidth = m_bShowPreview ? client.Width() / 2 : client.Width();
  m_list.MoveWindow(0, barHeight, listWidth, height);
  m_preview.MoveWindow(listWidth, barHeight, client.Width() - listWidth, height);
  m_preview.ShowWindow(m_bShowPreview ? SW_SHOW : SW_HIDE);
  Invalidate();
}

void CLinksManagerDialog::OnSize(UINT, int, int) { LayOut(); }

void CLinksManagerDialog::OnDestroy() {
  // Read while the window still exists, for the next manager of this run.
  g_placement.length = sizeof g_placement;
  ::GetWindowPlacement(m_hWnd, &g_placement);
  CDialog::OnDestroy();
}

// MFC's modal loop sends this message when the queue runs empty, and it is what drives the
// OnUpdate handlers below.
LRESULT CLinksManagerDialog::OnKickIdle(WPARAM, LPARAM) {
  if (IsWindowVisible()) UpdateToolBarCmdUI(m_toolBar, this, TRUE);
  return 0;
}

// The accelerators come before the dialog's own key handling, so they work whichever of its
// controls has the focus.
BOOL CLinksManagerDialog::PreTranslateMessage(MSG* msg) {
  if (m_accelerators && TranslateAccelerator(m_hWnd, m_accelerators, msg)) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

// ---- Commands

void CLinksManagerDialog::OnReload() {
  bool reloaded = false;
  for (const int row : SelectedRows()) {
    CExternalLink* link = m_aLinks[std::size_t(m_list.GetItemData(row))].link;
    // Links that are up to date are passed over, so their rows and the views are left alone.
    if (!link || !link->IsOutOfDate()) continue;
    link->Reload();
    reloaded = true;
    RefreshRow(row);
  }
  // The views are updated once, after the whole selection, and only if something was reloaded.
  if (CIGDoc* document = Document(); reloaded && document) document->UpdateAllViews(nullptr);
}

void CLinksManagerDialog::OnChangeFolder() {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  // The picker starts in the first selected row's folder, but its choice goes to every selected
  // row; the file names stay.
  CFolderPickerDialog picker(m_aLinks[std::size_t(m_list.GetItemData(rows.front()))].folder, 0, this);
  if (picker.DoModal() != IDOK) return;
  for (const int row : rows) {
    m_aLinks[std::size_t(m_list.GetItemData(row))].folder = picker.GetFolderPath();
    RefreshRow(row);
  }
}

// Expects one entry per list row, in row order. The mask confines the change to the selection bit,
// so the focus stays where it is.
void CLinksManagerDialog::SelectRows(const std::vector<bool>& selected) {
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    m_list.SetItemState(row, selected[std::size_t(row)] ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void CLinksManagerDialog::OnSelectAll() { SelectRows(std::vector<bool>(std::size_t(m_list.GetItemCount()), true)); }

void CLinksManagerDialog::OnSelectNone() { SelectRows(std::vector<bool>(std::size_t(m_list.GetItemCount()), false)); }

// The inverted states are all gathered before any is applied.
void CLinksManagerDialog::OnInvert() {
  std::vector<bool> selected;
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    selected.push_back(!(m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED));
  SelectRows(selected);
}

void CLinksManagerDialog::OnPreview() {
  m_bShowPreview = !m_bShowPreview;
  LayOut();
  // The selection may have changed while the preview was hidden, so it is filled anew on opening.
  if (m_bShowPreview) SetTimer(kPreviewTimer, 1, nullptr);
}

void CLinksManagerDialog::OnTimer(UINT_PTR id) {
  if (id != kPreviewTimer) return;
  // Windows timers repeat, so this one is stopped at its first tick to run once per request.
  KillTimer(kPreviewTimer);
  std::vector<int> ids;
  for (const int row : SelectedRows())
    if (const CExternalLink* link = m_aLinks[std::size_t(m_list.GetItemData(row))].link) ids.push_back(link->GetHandle());
  m_preview.SetEntities(ids);
  m_preview.RedrawWindow();
}

void CLinksManagerDialog::OnItemChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto& change = *reinterpret_cast<const NMLISTVIEW*>(header);
  // Only a change of the selection bit counts, not one of focus alone. Setting a timer that is
  // still pending replaces it, so selecting 50 rows in one go leads to a single preview update.
  if (m_bShowPreview && ((change.uNewState ^ change.uOldState) & LVIS_SELECTED)) SetTimer(kPreviewTimer, 1, nullptr);
}

void CLinksManagerDialog::OnDoubleClick(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto& click = *reinterpret_cast<const NMITEMACTIVATE*>(header);
  // A double click outside the rows has no item, -1.
  if (click.iItem < 0) return;
  // On a flag column the double click changes just the clicked row, while on the location column
  // it opens the folder choice for the whole selection.
  if (std::find(std::begin(kFlagColumns), std::end(kFlagColumns), click.iSubItem) != std::end(kFlagColumns))
    ToggleFlag(click.iSubItem, {click.iItem});
  else if (click.iSubItem == kLocationColumn)
    OnChangeFolder();
}

// ---- Command states

void CLinksManagerDialog::OnUpdateReload(CCmdUI* ui) {
  const std::vector<int> rows = SelectedRows();
  // Enabled as soon as one selected link is out of date, the same test by which OnReload picks its
  // links.
  ui->Enable(std::any_of(rows.begin(), rows.end(), [&](int row) {
    const CExternalLink* link = m_aLinks[std::size_t(m_list.GetItemData(row))].link;
    return link && link->IsOutOfDate();
  }));
}

void CLinksManagerDialog::OnUpdateFlag(CCmdUI* ui) {
  // The column comes from the command id, so kVisible, kLocked and kRelative must stay
  // consecutive: they give 1, 2 and 3.
  const int column = int(ui->m_nID - kVisible) + 1;
  const std::vector<int> rows = SelectedRows();
  ui->Enable(!rows.empty());
  // Checked only when every selected row has the flag. The test for an empty selection is needed
  // because all_of is true for no rows.
  ui->SetCheck(!rows.empty() && std::all_of(rows.begin(), rows.end(), [&](int row) {
    return HasFlag(m_aLinks[std::size_t(m_list.GetItemData(row))], column);
  }));
}

void CLinksManagerDialog::OnUpdateSelection(CCmdUI* ui) { ui->Enable(m_list.GetSelectedCount() > 0); }

void CLinksManagerDialog::OnUpdateSelectAll(CCmdUI* ui) { ui->Enable(m_list.GetItemCount() > 0); }

void CLinksManagerDialog::OnUpdatePreview(CCmdUI* ui) {
  ui->Enable(TRUE);
  ui->SetCheck(m_bShowPreview);
}
