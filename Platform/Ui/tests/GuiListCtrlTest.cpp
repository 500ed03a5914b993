// The list view on the toolkit's list: what the layer holds is shown, and a pick in the widget
// reaches the parent as LVN_ITEMCHANGED.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Platform/Core/Module.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/CustomDraw.h"
#include "Platform/Ui/GroupedIconPane.h"
#include "Platform/Ui/ListColumnOrder.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/ListGroupHeader.h"
#include "Platform/Ui/ListInfoTip.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/ToolTipCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include <wx/uiaction.h>
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Checks the list control against the toolkit's real list in both directions: what is set through
// CListCtrl must show in the widget, and picks, keys, clicks and drags in the widget must reach
// the parent as notifications. The parent windows here record those notifications, refuse some of
// them, or paint rows. Tests build a frame and a list, show them, wait for idle and then compare
// the two sides, reading a screenshot where painting matters. Widget rows and columns match the
// list's own numbers only while there are no groups and no column order.
class CParent : public CWnd {
 public:
  std::vector<int> selected;
  std::vector<int> dragged;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    // Every notification starts with the same header, so the cast is made first and the other
    // fields are read only once the code is known.
    auto* n = reinterpret_cast<NMLISTVIEW*>(lParam);
    if (n->hdr.code == LVN_BEGINDRAG) dragged.push_back(n->iItem);
    // Counts only the step from unselected to selected; a row losing its selection, or changing
    // some other state, adds nothing.
    if (n->hdr.code == LVN_ITEMCHANGED && (n->uNewState & LVIS_SELECTED) && !(n->uOldState & LVIS_SELECTED))
      selected.push_back(n->iItem);
    return CWnd::OnNotify(wParam, lParam, result);
  }
};

// The 0 is a separator. It has no picture but counts as a tool, so three pictures go with a tool
// count of 4.
constexpr UINT kButtons[] = {32931, 32932, 0, 32933};
// The part after the line break is the button's tip, which is why the test expects "Nueva capa"
// alone.
constexpr kv::StringEntry kStrings[] = {{32931, "Crea una capa\nNueva capa"}};

TEST(GuiListCtrlTest, TheWidgetShowsTheItemsAndReportsPicks) {
  kv::Module module("GuiListCtrlTest", {kStrings, {}});
  kv::ModuleScope scope(module);
  CParent frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Capas", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 270), nullptr, 0));
  CImageList pictures;
  pictures.Create(16, 16, ILC_COLOR32, 3, 0);
  for (DWORD colour : {0xFF2E7D32u, 0xFF1565C0u, 0xFFC62828u}) pictures.Add(std::vector<DWORD>(256, colour));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  bar.LoadToolBar({16, 16, kButtons}, &pictures);
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, CRect(0, 30, 400, 230), &frame, 1135));
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  list.InsertColumn(0, "Capa", LVCFMT_LEFT, 200);
  list.InsertColumn(1, "Estado", LVCFMT_LEFT, 120);
  const char* rows[][2] = {{"Muros", "Visible"}, {"Cotas", "Oculta"}, {"Tuberías", "Visible"}};
  for (int i = 0; i < 3; ++i) {
    list.InsertItem(i, rows[i][0]);
    list.SetItemText(i, 1, rows[i][1]);
  }
  list.SetItemColors(1, RGB(128, 128, 128), CLR_DEFAULT);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  auto* tools = dynamic_cast<wxToolBar*>(bar.GetWidget());
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(tools->GetToolsCount(), 4u);
  EXPECT_EQ(tools->GetToolShortHelp(32931), wxString("Nueva capa"));
  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  ASSERT_NE(widget, nullptr);
  ASSERT_EQ(widget->GetItemCount(), 3);
  EXPECT_EQ(widget->GetItemText(2, 1), wxString("Visible"));
  // The change is made in the widget and not through the list, so it has to travel from the
  // toolkit's event to LVN_ITEMCHANGED.
  widget->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);  // as a click does
  kv::WaitForIdle();
  EXPECT_EQ(frame.selected, std::vector<int>{2});
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, (folder / "list_report.png").string()));
  frame.DestroyWindow();
}

// A parent that refuses any change of the selected state of the rows it marks as cut.
class CParentRefusingCut : public CParent {
 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    const auto* n = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // LVN_ITEMCHANGING comes before the change, and a result of TRUE forbids it. The exclusive or
    // leaves the bits that differ: from CUT to CUT with SELECTED it leaves SELECTED, so the change
    // is refused. A change that leaves the selection alone passes.
    if (n->hdr.code == LVN_ITEMCHANGING && (n->uOldState & LVIS_CUT) && ((n->uOldState ^ n->uNewState) & LVIS_SELECTED)) {
      *result = TRUE;
      return TRUE;
    }
    return CParent::OnNotify(wParam, lParam, result);
  }
};

TEST(GuiListCtrlTest, APickTheParentRefusesLeavesTheSelectionAsItWasInTheWidgetToo) {
  CParentRefusingCut frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Comandos", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 270), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, CRect(0, 0, 400, 230), &frame, 1336));
  list.InsertColumn(0, "Comando", LVCFMT_LEFT, 200);
  for (int i = 0; i < 3; ++i) list.InsertItem(i, i == 1 ? "Cortar" : "Copiar");
  // This passes the parent's check because the old state does not have the cut mark yet.
  list.SetItemState(1, LVIS_CUT, LVIS_CUT);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  // Row 0 is selected first, so the refused pick of row 1 has an earlier selection to leave in
  // place.
  list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  ASSERT_NE(widget, nullptr);
  widget->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);  // as a click does
  kv::WaitForIdle();
  EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
  // The widget had already selected the row by itself, so the refusal has to be carried back to
  // it.
  EXPECT_EQ(widget->GetItemState(1, wxLIST_STATE_SELECTED), 0);
  EXPECT_EQ(frame.selected, std::vector<int>{0});
  // The parent's refusal holds for a selection made in code as well as for one made in the widget.
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
  list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);  // an available row still takes the pick, and shows it
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
  kv::WaitForIdle();
  EXPECT_EQ(widget->GetItemState(2, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
  frame.DestroyWindow();
}

// The widget shows exactly what the layer holds, row by row and column by column.
void ExpectWidgetShows(const CListCtrl& list) {
  // A failed ASSERT leaves only this function; the calling test goes on. The comparison takes row
  // and column numbers as equal on both sides, so it suits lists without groups, column order or
  // line breaks in their texts.
  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  ASSERT_NE(widget, nullptr);
  ASSERT_EQ(widget->GetItemCount(), list.GetItemCount());
  for (int row = 0; row < list.GetItemCount(); ++row)
    for (int column = 0; column < list.GetColumnCount(); ++column)
      ASSERT_EQ(kv::FromWx(widget->GetItemText(row, column)), list.GetItemText(row, column)) << row << "," << column;
}

// Both numbers are passed to Format each time; a format with a single %d ignores the second.
CString Text(const char* format, int a, int b = 0) {
  CString text;
  text.Format(format, a, b);
  return text;
}

// Positive when the second item's data is the larger, which puts large values first. The order
// rests on the item data, not on the text.
int CompareDescending(LPARAM first, LPARAM second, LPARAM) { return int(second) - int(first); }

TEST(GuiListCtrlTest, ChangesToALongListReachOnlyTheRowsTheyTouch) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Elementos", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 600, 400), &frame, 1135));
  for (int c = 0; c < 5; ++c) list.InsertColumn(c, Text("Columna %d", c), LVCFMT_LEFT, 110);
  for (int row = 0; row < 150; ++row) {
    list.InsertItem(row, Text("Elemento %03d", row));
    // The data repeats the starting row number, which lets the later sort put "Elemento 149" on
    // top.
    list.SetItemData(row, DWORD_PTR(row));
    for (int c = 1; c < 5; ++c) list.SetItemText(row, c, Text("%d.%d", row, c));
  }
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  ExpectWidgetShows(list);
  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  // A mark only the widget knows: it survives as long as the rows are not built again.
  widget->SetItemData(0, 4242);

  // Inserted in the middle, so the rows from 75 on move down by one while those above keep their
  // numbers.
  list.InsertItem(75, "Nuevo");
  list.SetItemText(75, 2, "insertado");
  ExpectWidgetShows(list);
  list.DeleteItem(10);
  ExpectWidgetShows(list);
  // Row 100 holds "Elemento 100" again: the insertion at 75 had moved it to 101, and deleting row
  // 10 brought it back.
  list.SetItemText(100, 3, "cambiado");
  list.SetItemColors(100, RGB(255, 0, 0), CLR_DEFAULT);
  list.SetItemState(120, LVIS_SELECTED, LVIS_SELECTED);
  ExpectWidgetShows(list);
  // Row 0 lies above all the changes so far, so its mark would be missing only if the widget's
  // rows had been built again.
  EXPECT_EQ(widget->GetItemData(0), 4242u);
  EXPECT_EQ(widget->GetItemTextColour(100), wxColour(255, 0, 0));
  EXPECT_EQ(widget->GetItemState(120, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
  // CLR_DEFAULT drops the row's own colour, and the widget's general text colour must come back.
  list.SetItemColors(100, CLR_DEFAULT, CLR_DEFAULT);
  EXPECT_EQ(widget->GetItemTextColour(100), widget->GetTextColour());

  list.SortItems(CompareDescending, 0);
  ExpectWidgetShows(list);
  EXPECT_EQ(list.GetItemText(0, 0), "Elemento 149");
  list.DeleteAllItems();
  ExpectWidgetShows(list);
  frame.DestroyWindow();
}

// The parent of a list that counts the rows whose colours the list asks, once per row per redraw.
class CColourCounter : public CWnd {
 public:
  int asked = 0;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    const auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
    // Only the item stage is counted, not the one for the whole list, so the counter grows by one
    // for each row asked about.
    if (draw->nmcd.hdr.code == NM_CUSTOMDRAW && draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) ++asked;
    return CWnd::OnNotify(wParam, lParam, result);
  }
};

TEST(GuiListCtrlTest, AFillWithRedrawOffReachesTheWidgetInOneRedraw) {
  CColourCounter frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Incidencias", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 600, 400), &frame, 1135));
  for (int c = 0; c < 3; ++c) list.InsertColumn(c, Text("Columna %d", c), LVCFMT_LEFT, 180);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  ASSERT_NE(widget, nullptr);

  constexpr int kRows = 400;
  // Showing the empty list may already have asked for something; the count must cover the fill
  // alone.
  frame.asked = 0;
  // Between the two SetRedraw calls the list takes its rows while the widget stays empty. The loop
  // makes 3 changes for each of 400 rows, 1200 in all, and they must end in one redraw.
  list.SetRedraw(FALSE);
  for (int row = 0; row < kRows; ++row) {
    list.InsertItem(row, Text("%d", row % 4));
    list.SetItemText(row, 1, Text("%d", 1000 + row));
    list.SetItemText(row, 2, Text("AVISO %d: fila %d", row % 30, row));
  }
  EXPECT_EQ(widget->GetItemCount(), 0);  // nothing shown yet
  EXPECT_EQ(frame.asked, 0);
  list.SetRedraw(TRUE);
  ExpectWidgetShows(list);
  EXPECT_EQ(frame.asked, kRows);  // every row's colours asked once: one redraw

  // With redraw on, each change is shown as it is made.
  frame.asked = 0;
  list.InsertItem(kRows, "0");
  EXPECT_EQ(widget->GetItemCount(), kRows + 1);
  // One inserted row makes the list ask for the colours of all 401 rows, which is again exactly
  // one redraw.
  EXPECT_EQ(frame.asked, kRows + 1);
  frame.DestroyWindow();
}

}  // namespace

namespace {

// The owner of an owner-drawn list: paints each row with its own colour and a mark in column 1,
// and records the keys and double clicks the list reports.
class COwner : public CWnd {
 public:
  std::vector<UINT> drawnRows;
  std::vector<WORD> keys;
  std::vector<std::pair<int, CPoint>> doubleClicks;  // item, point
  // Must be set before an owner-drawn list paints, since WindowProc asks it for the cell of column
  // 1. The test sets it before the list's window is created.
  CListCtrl* list = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_DRAWITEM) return CWnd::WindowProc(message, wParam, lParam);
    const auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    // Draw requests from other kinds of control are left unhandled.
    if (item->CtlType != ODT_LISTVIEW) return FALSE;
    drawnRows.push_back(item->itemID);
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect row(item->rcItem);
    // The fill covers the whole row, so it has to come before the mark, which is painted over it.
    dc->FillSolidRect(&row, (item->itemState & ODS_SELECTED) ? RGB(40, 40, 160) : RGB(250, 240, 200));
    CRect cell;
    list->GetSubItemRect(int(item->itemID), 1, LVIR_BOUNDS, cell);
    const CPoint centre = cell.CenterPoint();
    // A square of 10 by 10 pixels about the centre of the cell. GetSubItemRect answers in the
    // list's client coordinates, the same ones the row's rectangle uses, so it can be drawn
    // without conversion.
    dc->FillSolidRect(CRect(centre.x - 5, centre.y - 5, centre.x + 5, centre.y + 5), RGB(200, 0, 0));
    return TRUE;
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    // The same lParam is looked at as a key and as a click; the fields of each type are used only
    // after its own code has matched.
    const auto* key = reinterpret_cast<NMLVKEYDOWN*>(lParam);
    if (key->hdr.code == LVN_KEYDOWN) keys.push_back(key->wVKey);
    if (const auto* click = reinterpret_cast<NMITEMACTIVATE*>(lParam); click->hdr.code == NM_DBLCLK)
      doubleClicks.emplace_back(click->iItem, CPoint(click->ptAction));
    return CWnd::OnNotify(wParam, lParam, result);
  }
};

wxColour PixelAt(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

void Click(wxWindow* target, wxEventType type, const wxPoint& at) {
  // The event is handed straight to the window and handled before this returns; the real mouse
  // pointer does not move. The position is in the target's client coordinates.
  wxMouseEvent click(type);
  click.SetPosition(at);
  click.SetEventObject(target);
  target->ProcessWindowEvent(click);
}

void PressKey(wxWindow* target, int code) {
  wxKeyEvent down(wxEVT_KEY_DOWN);
  // The key code is written into the event directly because no real key press fills it in.
  down.m_keyCode = code;
  target->ProcessWindowEvent(down);
}

TEST(GuiListCtrlTest, OwnerDrawnRowsHeaderPicturesKeysAndDoubleClicks) {
  COwner frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Capas", WS_OVERLAPPEDWINDOW, CRect(40, 40, 360, 240), nullptr, 0));
  CListCtrl list;
  frame.list = &list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_EDITLABELS | LVS_SHOWSELALWAYS,
                          CRect(0, 0, 300, 180), &frame, 492));
  list.SetExtendedStyle(LVS_EX_GRIDLINES);
  CImageList rows, header;
  rows.Create(16, 16, ILC_COLOR32, 1, 0);
  rows.Add(std::vector<DWORD>(256, 0xFF808080u));
  header.Create(16, 16, ILC_COLOR32, 2, 0);
  for (DWORD colour : {0xFF2E7D32u, 0xFF1565C0u}) header.Add(std::vector<DWORD>(256, colour));
  list.SetImageList(&rows, LVSIL_SMALL);
  list.InsertColumn(0, "Nombre", LVCFMT_LEFT, 160);
  list.InsertColumn(1, "", LVCFMT_CENTER, 60);
  list.InsertColumn(2, "", LVCFMT_CENTER, 60);
  list.GetHeaderCtrl()->SetImageList(&header);
  for (int column = 1; column <= 2; ++column) {
    // Column 1 takes the second picture (blue) and column 2 the first (green), crossed on purpose
    // so that a header that simply numbered its pictures by column would fail.
    HDITEM item{HDI_FORMAT | HDI_IMAGE, HDF_IMAGE | HDF_CENTER, column == 1 ? 1 : 0};
    list.GetHeaderCtrl()->SetItem(column, &item);
  }
  for (const char* name : {"0", "Red", "Cotas"}) list.InsertItem(list.GetItemCount(), name);
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();

  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  ASSERT_NE(widget, nullptr);
  wxListItem heading;
  heading.SetMask(wxLIST_MASK_IMAGE);
  ASSERT_TRUE(widget->GetColumn(1, heading));
  // Rows and headings share the widget's one set of small pictures. The header's images follow
  // those of the rows, so header image 1 becomes 2.
  EXPECT_EQ(heading.GetImage(), 1 + 1);  // after the row's one picture
  // A row may be painted more than once before this point, so the test looks for each row and does
  // not compare the whole list of draws.
  for (UINT row : {0u, 1u, 2u}) EXPECT_NE(std::find(frame.drawnRows.begin(), frame.drawnRows.end(), row), frame.drawnRows.end());

  const std::string shot = kv::test::ScreenshotPath("list_owner_drawn.png");
  ASSERT_TRUE(kv::CaptureWindow(frame.m_hWnd, shot));
  // Loading a PNG needs its handler, and an earlier test in the same process may have added it
  // already. The toolkit takes ownership of the new handler.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const wxImage image(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  // Where the list begins inside the captured client area: its screen position less the frame's
  // and less the offset of the frame's client area.
  const wxPoint origin = widget->GetScreenPosition() - frame.GetWidget()->GetClientAreaOrigin() -
                         frame.GetWidget()->GetScreenPosition();
  CRect cell;
  ASSERT_TRUE(list.GetSubItemRect(1, 1, LVIR_BOUNDS, cell));
  const wxPoint rows0 = origin;  // cells are in the list's client coordinates, header included
  EXPECT_EQ(PixelAt(image, rows0.x + cell.CenterPoint().x, rows0.y + cell.CenterPoint().y), wxColour(200, 0, 0));
  // Near the corner of the cell, well away from the mark in its centre, so this reads the row's
  // background.
  EXPECT_EQ(PixelAt(image, rows0.x + cell.left + 4, rows0.y + cell.top + 3), wxColour(40, 40, 160));  // selected
  ASSERT_TRUE(list.GetSubItemRect(2, 0, LVIR_BOUNDS, cell));
  EXPECT_EQ(PixelAt(image, rows0.x + cell.right - 10, rows0.y + cell.top + 3), wxColour(250, 240, 200));
  // The header shows the second picture centred over column 1 (blue) and the first over column 2.
  const int headerMiddle = origin.y + widget->GetTargetWindow()->GetPosition().y / 2;
  // Column 0 is 160 wide and the other two 60 each, so their centres lie at 160 + 30 = 190 and 220
  // + 30 = 250. The rows window starts below the header, and half its offset gives the header's
  // middle line.
  EXPECT_EQ(PixelAt(image, origin.x + 160 + 30, headerMiddle), wxColour(0x15, 0x65, 0xC0));
  EXPECT_EQ(PixelAt(image, origin.x + 220 + 30, headerMiddle), wxColour(0x2E, 0x7D, 0x32));

  wxWindow* rowsWindow = widget->GetTargetWindow();
  for (int code : {WXK_F2, WXK_DELETE, WXK_INSERT}) PressKey(rowsWindow, code);
  kv::WaitForIdle();
  EXPECT_EQ(frame.keys, (std::vector<WORD>{WORD(VK_F2), WORD(VK_DELETE), WORD(VK_INSERT)}));
  EXPECT_EQ(widget->GetEditControl(), nullptr);  // F2 is the parent's to act on

  // A double click tells where it hit, in the coordinates of the cells.
  ASSERT_TRUE(list.GetSubItemRect(2, 1, LVIR_BOUNDS, cell));
  // Cell rectangles count from the top of the list, header included, while mouse events go to the
  // window of the rows, which starts below the header. Its position is therefore subtracted.
  const wxPoint inRows = wxPoint(cell.CenterPoint().x, cell.CenterPoint().y) - rowsWindow->GetPosition();
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK}) Click(rowsWindow, type, inRows);
  kv::WaitForIdle();
  ASSERT_EQ(frame.doubleClicks.size(), 1u);
  EXPECT_EQ(frame.doubleClicks[0].first, 2);
  // The reported point must be back in the coordinates of the cells, with the header's height
  // added again.
  EXPECT_TRUE(cell.PtInRect(frame.doubleClicks[0].second));

  // A double click on a row of a selection of several acts on them all, which stay selected; a
  // plain click on it selects it alone once the double-click time has passed.
  auto selection = [&] {
    std::vector<int> rows;
    // Starting at -1 finds the first selected row, and each answer is the start of the next search
    // until -1 comes back.
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED)) rows.push_back(row);
    return rows;
  };
  // Selects rows 0 and 2 and clears row 1. Row 2 is the one the mouse events below hit.
  for (int row = 0; row < list.GetItemCount(); ++row) list.SetItemState(row, row == 1 ? 0 : LVIS_SELECTED, LVIS_SELECTED);
  kv::WaitForIdle();
  // The full sequence of a double click, with its last release. Neither release may reduce the
  // selection to the clicked row.
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}) Click(rowsWindow, type, inRows);
  kv::WaitForIdle();
  EXPECT_EQ(frame.doubleClicks.size(), 2u);
  EXPECT_EQ(selection(), (std::vector<int>{0, 2}));
  // A click without a second one. The selection stays at first because a double click could still
  // follow, and it shrinks only when the wait below sees that time run out.
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) Click(rowsWindow, type, inRows);
  kv::WaitForIdle();
  EXPECT_EQ(selection(), (std::vector<int>{0, 2})) << "within the double-click time";
  // Once the double-click time is over, the click picks its row alone.
  EXPECT_TRUE(kv::WaitUntil([&] { return selection() == std::vector<int>{2}; })) << ::testing::PrintToString(selection());
  frame.DestroyWindow();
}

}  // namespace

namespace {

// How many pixels of a captured rectangle are near a colour.
int PixelsNear(const wxImage& image, const wxRect& area, COLORREF colour) {
  // Each channel may differ by up to 59, which takes in the softened edges of letters: against a
  // red of 255, a value of 200 counts and 190 does not. The rectangle is cut to the image first.
  // GetBottom and GetRight name the last pixel inside, hence the + 1.
  int count = 0;
  for (int y = std::max(area.y, 0); y < std::min(area.GetBottom() + 1, image.GetHeight()); ++y)
    for (int x = std::max(area.x, 0); x < std::min(area.GetRight() + 1, image.GetWidth()); ++x)
      if (std::abs(image.GetRed(x, y) - GetRValue(colour)) < 60 && std::abs(image.GetGreen(x, y) - GetGValue(colour)) < 60 &&
          std::abs(image.GetBlue(x, y) - GetBValue(colour)) < 60)
        ++count;
  return count;
}

}  // namespace

// A cell's own background fills that cell only, and a selected row keeps the selection's.
TEST(GuiListCtrlTest, CellsKeepTheirOwnBackgrounds) {
  CParent frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Series", WS_OVERLAPPEDWINDOW, CRect(40, 40, 480, 300), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 420, 220), &frame, 1221));
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  list.InsertColumn(0, "Nombre", LVCFMT_LEFT, 160);
  list.InsertColumn(1, "Título", LVCFMT_LEFT, 160);
  list.InsertColumn(2, "Color", LVCFMT_LEFT, 80);
  for (int i = 0; i < 2; ++i) {
    list.InsertItem(i, "Serie");
    EXPECT_TRUE(list.SetCellBkColor(i, 2, RGB(255, 0, 0)));
  }
  EXPECT_EQ(list.GetCellBkColor(0, 2), RGB(255, 0, 0));
  EXPECT_EQ(list.GetCellBkColor(0, 1), CLR_DEFAULT);
  // There are two rows, so row 2 does not exist and the call must say so.
  EXPECT_FALSE(list.SetCellBkColor(2, 2, RGB(255, 0, 0)));
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  const std::string shot = kv::test::ScreenshotPath("list_cell_backgrounds.png");
  // Captures the list itself and not the frame, so cell rectangles can be used on the image
  // without an offset.
  ASSERT_TRUE(kv::CaptureWindow(list.m_hWnd, shot));
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const wxImage image(wxString(shot), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  auto area = [&](int row, int column) {
    CRect r;
    EXPECT_TRUE(list.GetSubItemRect(row, column, LVIR_BOUNDS, r));
    return wxRect(r.left, r.top, r.Width(), r.Height());
  };
  EXPECT_GT(PixelsNear(image, area(0, 2), RGB(255, 0, 0)), 100);
  EXPECT_EQ(PixelsNear(image, area(0, 1), RGB(255, 0, 0)), 0);
  // Row 1 is selected, and the selection's background covers the cell's red completely.
  EXPECT_EQ(PixelsNear(image, area(1, 2), RGB(255, 0, 0)), 0);
}

// The report view paints a cell's own text colour (the toolkit's list colours whole rows only),
// and the icon view lays its icons out at the spacing asked for.
TEST(GuiListCtrlTest, CellsKeepTheirOwnTextColoursAndIconsTheirSpacing) {
  CParent frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Símbolos", WS_OVERLAPPEDWINDOW, CRect(40, 40, 480, 300), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 420, 220), &frame, 1221));
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  list.InsertColumn(0, "Nombre", LVCFMT_LEFT, 160);
  list.InsertColumn(1, "Ancho", LVCFMT_RIGHT, 120);
  list.InsertColumn(2, "Alto", LVCFMT_RIGHT, 120);
  // The cells hold broad letters, which leave enough solid ink for the pixel counts below, and
  // equal texts, so that only their colours differ.
  const char* rows[][3] = {{"Compresor", "WWWWWW", "WWWWWW"}, {"Filtro", "WWWWWW", "WWWWWW"}, {"Secador", "WWWWWW", "WWWWWW"}};
  for (int i = 0; i < 3; ++i) {
    list.InsertItem(i, rows[i][0]);
    list.SetItemText(i, 1, rows[i][1]);
    list.SetItemText(i, 2, rows[i][2]);
    EXPECT_TRUE(list.SetCellTextColor(i, 1, RGB(255, 0, 0)));
    EXPECT_TRUE(list.SetCellTextColor(i, 2, RGB(0, 0x7F, 0)));
  }
  EXPECT_EQ(list.GetCellTextColor(0, 1), RGB(255, 0, 0));
  EXPECT_EQ(list.GetCellTextColor(0, 0), CLR_DEFAULT);
  // Row 3 lies past the three items and is refused.
  EXPECT_FALSE(list.SetCellTextColor(3, 1, RGB(255, 0, 0)));
  list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  const std::string shot = kv::test::ScreenshotPath("list_cell_colours.png");
  ASSERT_TRUE(kv::CaptureWindow(list.m_hWnd, shot));
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const wxImage image(wxString(shot), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  CRect first, second;
  ASSERT_TRUE(list.GetSubItemRect(0, 1, LVIR_BOUNDS, first));
  ASSERT_TRUE(list.GetSubItemRect(0, 2, LVIR_BOUNDS, second));
  auto area = [](const CRect& r) { return wxRect(r.left, r.top, r.Width(), r.Height()); };
  EXPECT_GT(PixelsNear(image, area(first), RGB(255, 0, 0)), 20);
  // Two neighbouring cells of one row have different colours. Finding none of the second colour in
  // the first cell shows that the colour belongs to the cell and not to the row.
  EXPECT_EQ(PixelsNear(image, area(first), RGB(0, 0x7F, 0)), 0);
  EXPECT_GT(PixelsNear(image, area(second), RGB(0, 0x7F, 0)), 20);
  CRect name;
  ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_BOUNDS, name));
  EXPECT_EQ(PixelsNear(image, area(name), RGB(255, 0, 0)), 0);
  CRect selected;
  ASSERT_TRUE(list.GetSubItemRect(2, 1, LVIR_BOUNDS, selected));  // the selection's text colour wins
  EXPECT_EQ(PixelsNear(image, area(selected), RGB(255, 0, 0)), 0);

  CListCtrl icons;
  ASSERT_TRUE(icons.Create(WS_VISIBLE | LVS_ICON, CRect(0, 0, 420, 220), &frame, 1222));
  // Both lists fill the same rectangle of the frame, so the report list is hidden to leave the
  // icons in view.
  list.ShowWindow(SW_HIDE);
  CImageList pictures;
  pictures.Create(32, 32, ILC_COLOR32, 3, 0);
  for (DWORD colour : {0xFF2E7D32u, 0xFF1565C0u, 0xFFC62828u}) pictures.Add(std::vector<DWORD>(32 * 32, colour));
  icons.SetImageList(&pictures, LVSIL_NORMAL);
  for (int i = 0; i < 3; ++i) icons.InsertItem(i, rows[i][0], i);
  // The call returns the spacing it replaces, which is (0, 0) as none had been set.
  EXPECT_EQ(icons.SetIconSpacing(90, 64), CSize(0, 0));
  EXPECT_EQ(icons.GetIconSpacing(), CSize(90, 64));
  kv::WaitForIdle();
  auto* widget = dynamic_cast<wxListCtrl*>(icons.GetWidget());
  ASSERT_NE(widget, nullptr);
  wxRect a, b;
  ASSERT_TRUE(widget->GetItemRect(0, a));
  ASSERT_TRUE(widget->GetItemRect(1, b));
  // Items 0 and 1 stand side by side, so the distance between their left edges must be at least
  // the 90 asked for.
  EXPECT_GE(b.x - a.x, 90);
  EXPECT_TRUE(kv::CaptureWindow(icons.m_hWnd, kv::test::ScreenshotPath("list_icon_spacing.png")));
  frame.DestroyWindow();
}

// A text with line breaks shows on one line of its row, as the system's list shows it, in painted
// cells as in the toolkit's own; the list keeps the text as given.
TEST(GuiListCtrlTest, LineBreaksShowOnTheRowsOwnLine) {
  CParent frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Incidencias", WS_OVERLAPPEDWINDOW, CRect(40, 40, 480, 300), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 420, 220), &frame, 1221));
  list.InsertColumn(0, "Entidad", LVCFMT_LEFT, 120);
  list.InsertColumn(1, "Mensaje", LVCFMT_LEFT, 280);
  // A break at the end, none at all, and breaks before, inside and after the text. The second row
  // is the measure for the first.
  const char* messages[] = {"WWWWWW\r\n", "WWWWWW", "\r\nAVISO\r\n15\n"};
  for (int i = 0; i < 3; ++i) {
    list.InsertItem(i, "403");
    list.SetItemText(i, 1, messages[i]);
    // A colour of its own makes the cell a painted one, and red ink is what the count below looks
    // for.
    EXPECT_TRUE(list.SetCellTextColor(i, 1, RGB(255, 0, 0)));
  }
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  EXPECT_EQ(list.GetItemText(0, 1), "WWWWWW\r\n");
  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->GetItemText(0, 1), wxString("WWWWWW"));
  // The breaks at either end vanish and the one in the middle becomes a single space.
  EXPECT_EQ(widget->GetItemText(2, 1), wxString("AVISO 15"));
  const std::string shot = kv::test::ScreenshotPath("list_line_breaks.png");
  ASSERT_TRUE(kv::CaptureWindow(list.m_hWnd, shot));
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const wxImage image(wxString(shot), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  auto ink = [&](int row) {
    CRect r;
    EXPECT_TRUE(list.GetSubItemRect(row, 1, LVIR_BOUNDS, r));
    return PixelsNear(image, wxRect(r.left, r.top, r.Width(), r.Height()), RGB(255, 0, 0));
  };
  // A second line would lift the first out of the row, where the cell cuts it.
  EXPECT_GT(ink(1), 20);
  // Rows 0 and 1 show the same word, so the break must not change the number of red pixels at all.
  EXPECT_EQ(ink(0), ink(1));
  frame.DestroyWindow();
}

// Groups show as header rows: the heading, its subtitle and a rule in the report view; a click on a
// collapsible group's header hides its items and a second shows them again; item picks still name
// items, never header rows.
TEST(GuiListCtrlTest, GroupsShowHeaderRowsThatCollapse) {
  CParent frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Comandos", WS_OVERLAPPEDWINDOW, CRect(40, 40, 480, 320), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, CRect(0, 0, 420, 240), &frame, 1336));
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  list.InsertColumn(0, "Comando", LVCFMT_LEFT, 200);
  list.InsertColumn(1, "Grupo", LVCFMT_LEFT, 200);
  const char* rows[][2] = {{"Línea", "Dibujo"}, {"Mover", "Edición"}, {"Círculo", "Dibujo"}, {"Girar", "Edición"}};
  // An index of -1 puts the group after the existing ones; the second argument is the id that
  // items refer to.
  list.InsertGroup(-1, 0, "Dibujo", "2 Comandos");
  list.InsertGroup(-1, 1, "Edición", "2 Comandos");
  for (int i = 0; i < 4; ++i) {
    list.InsertItem(i, rows[i][0]);
    list.SetItemText(i, 1, rows[i][1]);
    // Items 0 and 2 go to group 0, items 1 and 3 to group 1. The widget's rows are then the header
    // "Dibujo", items 0 and 2, the header "Edición", items 1 and 3, so item order and row order
    // differ.
    list.SetItemGroupId(i, i % 2);
  }
  for (int id : {0, 1}) list.SetGroupState(id, LVGS_COLLAPSIBLE, LVGS_COLLAPSIBLE);
  list.EnableGroupView(TRUE);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  ASSERT_NE(widget, nullptr);
  ASSERT_EQ(widget->GetItemCount(), 6);  // two headers and four items
  EXPECT_EQ(widget->GetItemText(3, 0), kv::ToWx(CString("Edición  2 Comandos")));
  EXPECT_EQ(widget->GetItemText(4, 1), kv::ToWx(CString("Edición")));
  const std::string shot = kv::test::ScreenshotPath("list_groups.png");
  ASSERT_TRUE(kv::CaptureWindow(list.m_hWnd, shot));
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const wxImage image(wxString(shot), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  wxRect header;
  ASSERT_TRUE(widget->GetItemRect(0, header));
  EXPECT_GT(PixelsNear(image, header, RGB(0x1E, 0x39, 0x87)), 10) << "the heading is drawn";

  // Widget row 4 is the first row under the second header, which is item 1; the parent must be
  // told 1 and not 4.
  widget->SetItemState(4, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);  // "Mover"
  kv::WaitForIdle();
  EXPECT_EQ(frame.selected, std::vector<int>{1});
  widget->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);  // a click on "Dibujo"
  kv::WaitForIdle();
  EXPECT_EQ(list.GetGroupState(0, LVGS_COLLAPSED), LVGS_COLLAPSED);
  // Six rows less the two items of the collapsed group. Both headers stay, so "Mover" is now on
  // widget row 2.
  ASSERT_EQ(widget->GetItemCount(), 4);
  EXPECT_EQ(frame.selected, std::vector<int>{1}) << "a header row is no item";
  EXPECT_TRUE(kv::CaptureWindow(list.m_hWnd, kv::test::ScreenshotPath("list_groups_collapsed.png")));
  CRect mover;
  ASSERT_TRUE(list.GetSubItemRect(1, 0, LVIR_BOUNDS, mover));
  wxRect second;
  ASSERT_TRUE(widget->GetItemRect(2, second));
  EXPECT_EQ(mover.top, second.y) << "item 1 stands on the widget's third row";
  // The second argument says which state bits to change and the third gives their new value, so
  // this clears the collapsed bit and opens the group without a click.
  list.SetGroupState(0, LVGS_COLLAPSED, 0);
  kv::WaitForIdle();
  EXPECT_EQ(widget->GetItemCount(), 6);
  frame.DestroyWindow();
}

// In the icon view each group's header spans the list and its items start a line of their own; a
// click picks an item, the arrows move by cells and lines, a click on a header collapses its group.
TEST(GuiListCtrlTest, IconViewGroupsStartLinesOfTheirOwn) {
  // This list is not owner-drawn; the parent serves here to record keys and double clicks.
  COwner frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Símbolos", WS_OVERLAPPEDWINDOW, CRect(40, 40, 480, 380), nullptr, 0));
  CListCtrl list;
  frame.list = &list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS, CRect(0, 0, 420, 320), &frame, 1337));
  list.InsertColumn(0, "Nombre", LVCFMT_LEFT, 150);
  CImageList pictures;
  pictures.Create(32, 32, ILC_COLOR32, 2, 0);
  for (DWORD colour : {0xFF2E7D32u, 0xFF1565C0u}) pictures.Add(std::vector<DWORD>(32 * 32, colour));
  list.SetImageList(&pictures, LVSIL_NORMAL);
  list.SetIconSpacing(90, 80);
  list.InsertGroup(-1, 0, "Compresores", "2 elementos");
  list.InsertGroup(-1, 1, "Válvulas de corte", "3 elementos");
  const char* names[] = {"Compresor de tornillo", "Compresor", "Bola", "Mariposa", "Asiento inclinado"};
  for (int i = 0; i < 5; ++i) {
    list.InsertItem(i, names[i], i < 2 ? 0 : 1);
    list.SetItemGroupId(i, i < 2 ? 0 : 1);
  }
  for (int id : {0, 1}) list.SetGroupState(id, LVGS_COLLAPSIBLE, LVGS_COLLAPSIBLE);
  list.EnableGroupView(TRUE);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  // While groups are shown in the icon view, this pane stands in for the widget's own icons, so
  // the mouse and key events below go to it.
  kv::GroupedIconPane* pane = kv::ShownGroupedIconPane(list.GetWidget());
  ASSERT_NE(pane, nullptr);
  CRect cells[5];
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(list.GetSubItemRect(i, 0, LVIR_BOUNDS, cells[i])) << i;
  // At 90 pixels each, the first group's two items share a line and the second group's three share
  // another within the 420 of the list.
  EXPECT_EQ(cells[0].top, cells[1].top);
  EXPECT_LT(cells[0].left, cells[1].left);
  EXPECT_EQ(cells[2].left, cells[0].left) << "the second group starts a line";
  EXPECT_GE(cells[2].top - cells[1].bottom, 20) << "with its header band between";
  EXPECT_EQ(cells[3].top, cells[2].top);
  const std::string shot = kv::test::ScreenshotPath("list_icon_groups.png");
  ASSERT_TRUE(kv::CaptureWindow(list.m_hWnd, shot));
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const wxImage image(wxString(shot), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  const wxRect band(0, cells[1].bottom, 400, cells[2].top - cells[1].bottom);
  EXPECT_GT(PixelsNear(image, band, kv::kListGroupHeaderColour), 10) << "the second group's heading";
  // The top 40 pixels of the cell hold a 32 by 32 picture, 1024 pixels, so more than 500 means
  // that most of it is there in the second picture's blue.
  EXPECT_GT(PixelsNear(image, wxRect(cells[3].left, cells[3].top, cells[3].Width(), 40), RGB(0x15, 0x65, 0xC0)), 500);

  // A real click on "Mariposa", then the arrows.
  wxUIActionSimulator person;
  // The simulator moves the real pointer, so it needs screen coordinates. Twenty pixels below the
  // cell's top falls on the picture.
  const wxPoint mariposa = pane->ClientToScreen(wxPoint(cells[3].CenterPoint().x, cells[3].top + 20));
  person.MouseMove(mariposa);
  person.MouseClick();
  kv::WaitForIdle();
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 3);
  PressKey(pane, WXK_RIGHT);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 4);
  // Item 4 is the third cell of its line, and the line above has only two, so the selection goes
  // to the last of them, item 1.
  PressKey(pane, WXK_UP);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1) << "the nearest cell of the line above";
  EXPECT_EQ(list.GetNextItem(1, LVNI_SELECTED), -1) << "one selection";
  // The arrows move the selection and are still reported to the parent.
  EXPECT_EQ(frame.keys, (std::vector<WORD>{VK_RIGHT, VK_UP}));
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(list.m_hWnd, kv::test::ScreenshotPath("list_icon_groups_selected.png")));
  Click(pane, wxEVT_LEFT_DCLICK, wxPoint(cells[2].CenterPoint().x, cells[2].top + 20));
  ASSERT_EQ(frame.doubleClicks.size(), 1u);
  EXPECT_EQ(frame.doubleClicks[0].first, 2);

  // A click on the first header collapses its group: the second group moves up.
  Click(pane, wxEVT_LEFT_DOWN, wxPoint(20, cells[0].top - 10));
  kv::WaitForIdle();
  EXPECT_EQ(list.GetGroupState(0, LVGS_COLLAPSED), LVGS_COLLAPSED);
  CRect hidden, moved;
  // An item of a collapsed group has no place, and the call reports that by failing.
  EXPECT_FALSE(list.GetSubItemRect(0, 0, LVIR_BOUNDS, hidden));
  ASSERT_TRUE(list.GetSubItemRect(2, 0, LVIR_BOUNDS, moved));
  EXPECT_LT(moved.top, cells[2].top);
  EXPECT_TRUE(kv::CaptureWindow(list.m_hWnd, kv::test::ScreenshotPath("list_icon_groups_collapsed.png")));

  // A list lower than its lines scrolls to the item asked for.
  list.SetGroupState(0, LVGS_COLLAPSED, 0);
  // Two lines of 80 pixels already need 160, more than the new height of 150, so item 4 cannot be
  // in full view without scrolling.
  list.MoveWindow(0, 0, 420, 150);
  kv::WaitForIdle();
  EXPECT_TRUE(list.EnsureVisible(4, FALSE));
  kv::WaitForIdle();
  CRect last;
  ASSERT_TRUE(list.GetSubItemRect(4, 0, LVIR_BOUNDS, last));
  EXPECT_GE(last.top, 0);
  EXPECT_LE(last.bottom, pane->GetClientSize().y);
  EXPECT_TRUE(kv::CaptureWindow(list.m_hWnd, kv::test::ScreenshotPath("list_icon_groups_scrolled.png")));

  // Out of group view the widget's own icon view comes back.
  list.EnableGroupView(FALSE);
  // The pane is looked up again after the change, since the pointer taken earlier belongs to the
  // grouped view.
  kv::WaitForIdle();
  EXPECT_EQ(kv::ShownGroupedIconPane(list.GetWidget()), nullptr);
  frame.DestroyWindow();
}

TEST(GuiListCtrlTest, ADragStartedOnAnItemReachesTheParent) {
  CParent frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Símbolos", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 240), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_ICON, CRect(0, 0, 300, 200), &frame, 1064));
  for (const char* name : {"Válvula", "Codo", "Tramo"}) list.InsertItem(list.GetItemCount(), name);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  ASSERT_NE(widget, nullptr);
  // The toolkit's drag event is built by hand with row 1, so the parent must receive exactly that
  // index.
  wxListEvent drag(wxEVT_LIST_BEGIN_DRAG, widget->GetId());
  drag.SetEventObject(widget);
  drag.SetIndex(1);
  widget->GetEventHandler()->ProcessEvent(drag);
  EXPECT_EQ(frame.dragged, std::vector<int>{1});
  frame.DestroyWindow();
}

namespace {

// Tells which of the items' columns a header click and a tip name.
class CColumnsParent : public CWnd {
 public:
  std::vector<int> clicked, tipped;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    auto* n = reinterpret_cast<NMHDR*>(lParam);
    if (n->code == LVN_COLUMNCLICK) clicked.push_back(reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem);
    if (n->code == LVN_GETINFOTIP) {
      auto* tip = reinterpret_cast<NMLVGETINFOTIP*>(lParam);
      tipped.push_back(tip->iSubItem);
      // The buffer belongs to the list, which gives its size in cchTextMax; snprintf keeps within
      // it and ends the text with a zero.
      std::snprintf(tip->pszText, std::size_t(tip->cchTextMax), "Columna %d", tip->iSubItem);
    }
    return CWnd::OnNotify(wParam, lParam, result);
  }
};

}  // namespace

TEST(GuiListCtrlTest, ColumnsShowInTheOrderSetAndKeepTheirOwnNumbers) {
  CColumnsParent frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Columnas", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 240), nullptr, 0));
  CImageList pictures;
  pictures.Create(16, 16, ILC_COLOR32, 2, 0);
  for (DWORD colour : {0xFF2E7D32u, 0xFFC62828u}) pictures.Add(std::vector<DWORD>(256, colour));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 200), &frame, 1136));
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_INFOTIP);
  list.SetImageList(&pictures, LVSIL_SMALL);
  const struct {
    const char* heading;
    int width;
  } columns[] = {{"Capa", 150}, {"Estado", 90}, {"Color", 60}};
  for (int c = 0; c < 3; ++c) list.InsertColumn(c, columns[c].heading, LVCFMT_LEFT, columns[c].width);
  list.InsertItem(0, "Muros", 0);
  list.SetItemText(0, 1, "Visible");
  list.SetItemText(0, 2, "Rojo");
  list.SetSubItemImage(0, 2, 1);

  // A column named twice, a number past the last column and a negative one. An order must name
  // each of the columns 0 to 2 exactly once.
  const int wrong[][3] = {{0, 0, 1}, {3, 0, 1}, {-1, 0, 1}};
  for (const auto& order : wrong) EXPECT_FALSE(ListView_SetColumnOrderArray(list.m_hWnd, 3, order)) << order[0] << order[1];
  // Each element says which column stands at that place: "Color" first, then "Capa", then
  // "Estado".
  const int order[] = {2, 0, 1};
  EXPECT_FALSE(ListView_SetColumnOrderArray(list.m_hWnd, 2, order)) << "a column left out";
  ASSERT_TRUE(ListView_SetColumnOrderArray(list.m_hWnd, 3, order));
  int back[3] = {};
  ASSERT_TRUE(ListView_GetColumnOrderArray(list.m_hWnd, 3, back));
  EXPECT_TRUE(std::equal(back, back + 3, order));
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();

  CRect colour, name, state;
  ASSERT_TRUE(list.GetSubItemRect(0, 2, LVIR_BOUNDS, colour));
  ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_BOUNDS, name));
  ASSERT_TRUE(list.GetSubItemRect(0, 1, LVIR_BOUNDS, state));
  // Cells are asked for by the column's own number but lie where the order puts them: column 2 is
  // leftmost with its 60 pixels, column 0 follows at its right edge, and column 1 comes last.
  EXPECT_EQ(colour.Width(), 60);
  EXPECT_EQ(name.left, colour.right);
  EXPECT_EQ(state.left, name.right);
  EXPECT_EQ(list.GetColumnWidth(2), 60);

  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  ASSERT_NE(widget, nullptr);
  wxListItem heading;
  heading.SetMask(wxLIST_MASK_TEXT);
  // The widget numbers its columns by place, so its column 0 is the list's column 2.
  ASSERT_TRUE(widget->GetColumn(0, heading));
  EXPECT_EQ(heading.GetText(), wxString("Color"));
  EXPECT_EQ(widget->GetItemText(0, 0), wxString("Rojo"));
  EXPECT_EQ(widget->GetItemText(0, 1), wxString("Muros"));
  wxListItem first;
  first.SetId(0);
  // Place 1 in the widget is the list's column 0, where the item's own picture belongs.
  first.SetColumn(1);
  first.SetMask(wxLIST_MASK_IMAGE);
  ASSERT_TRUE(widget->GetItem(first));
  EXPECT_EQ(first.GetImage(), 0) << "the item's picture goes with its own first column";

  wxListEvent click(wxEVT_LIST_COL_CLICK, widget->GetId());
  click.SetEventObject(widget);
  // The click names place 0, and the parent must hear of column 2.
  click.m_col = 0;
  widget->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(frame.clicked, std::vector<int>{2});

  // A tip over the leftmost cell names the colour column.
  wxRect cell;
  ASSERT_TRUE(widget->GetSubItemRect(0, 0, cell));
  wxWindow* rows = widget->GetTargetWindow();
  wxMouseEvent move(wxEVT_MOTION);
  move.SetEventObject(rows);
  // The cell counts from the top of the list and the event from the top of the rows window, so the
  // window's position is subtracted. The point is 5 pixels into the cell, at half its height.
  move.SetPosition(cell.GetPosition() - rows->GetPosition() + wxPoint(5, cell.height / 2));
  rows->GetEventHandler()->ProcessEvent(move);
  ASSERT_FALSE(frame.tipped.empty());
  EXPECT_EQ(frame.tipped.back(), 2);

  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("list_column_order.png")));
  // Another column: the order no longer names them all and the columns show in their own order.
  list.InsertColumn(3, "Bloqueo", LVCFMT_LEFT, 60);
  ASSERT_TRUE(ListView_GetColumnOrderArray(list.m_hWnd, 4, back));
  EXPECT_EQ(back[0], 0);
  frame.DestroyWindow();
}

TEST(GuiListCtrlTest, InfoTipsKeepTheDelaysOfTheListsToolTips) {
  CColumnsParent frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Demoras", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 240), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 200), &frame, 1137));
  list.SetExtendedStyle(LVS_EX_INFOTIP);
  list.InsertColumn(0, "Capa", LVCFMT_LEFT, 150);
  list.InsertColumn(1, "Estado", LVCFMT_LEFT, 150);
  list.InsertItem(0, "Muros");
  // The delays are set on this tool tip control, although the tips themselves are read through the
  // list.
  const HWND tips = ListView_GetToolTips(list.m_hWnd);
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(ListView_GetToolTips(list.m_hWnd), tips) << "one control per list";
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  ASSERT_NE(widget, nullptr);
  wxWindow* rows = widget->GetTargetWindow();
  const auto moveTo = [&](int column) {
    wxRect cell;
    ASSERT_TRUE(widget->GetSubItemRect(0, column, cell));
    wxMouseEvent move(wxEVT_MOTION);
    move.SetEventObject(rows);
    // The same change from list to rows coordinates as a real mouse move over the cell would need,
    // 5 pixels in and half way down.
    move.SetPosition(cell.GetPosition() - rows->GetPosition() + wxPoint(5, cell.height / 2));
    rows->GetEventHandler()->ProcessEvent(move);
  };
  // Asks again at each call, so the waits below see the tip appear and disappear.
  const auto shown = [&] { return kv::ShownListInfoTip(list.m_hWnd); };

  // A short initial delay shows the tip; the autopop delay takes it away.
  ::SendMessage(tips, TTM_SETDELAYTIME, TTDT_INITIAL, 1);
  ::SendMessage(tips, TTM_SETDELAYTIME, TTDT_AUTOPOP, 100);
  // The initial delay is 1 ms and the tip lasts 100 ms, so both of the waits below can end
  // quickly.
  moveTo(0);
  ASSERT_TRUE(kv::WaitUntil([&] { return shown() == "Columna 0"; }));
  ASSERT_TRUE(kv::WaitUntil([&] { return shown().IsEmpty(); }));

  // While a tip shows, the next cell's comes after the reshow delay, not the initial one.
  ::SendMessage(tips, TTM_SETDELAYTIME, TTDT_AUTOPOP, 60000);
  // With 60 seconds to live, this tip is still up when the mouse moves on to the next cell.
  moveTo(1);
  ASSERT_TRUE(kv::WaitUntil([&] { return shown() == "Columna 1"; }));
  ::SendMessage(tips, TTM_SETDELAYTIME, TTDT_INITIAL, 60000);
  ::SendMessage(tips, TTM_SETDELAYTIME, TTDT_RESHOW, 1);
  // The initial delay is now 60 seconds and the reshow delay 1 ms, so the tip can come in time
  // only if the reshow delay is the one used.
  moveTo(0);
  EXPECT_EQ(shown(), "") << "the previous tip goes at once";
  EXPECT_TRUE(kv::WaitUntil([&] { return shown() == "Columna 0"; }));
  frame.DestroyWindow();
}
