// The graphics-tools panel in a host window, over a document whose view draws off screen: its
// commands page as a fresh profile opens it, the list's menu, clicks on allowed and greyed
// commands, and the most used commands filled again at each refresh; its layers page's cell clicks
// and mass changes; its properties page over no selection, clouds and a rotated entity; its view
// page's walk controls, sun and site controls and map. The screenshots are written for a person to
// look at (bin/screenshots/graphics-tools-*.png).
#include <gtest/gtest.h>

#include <wx/popupwin.h>
#include <wx/uiaction.h>

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaBIM/Document/tests/BuildingFixture.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Geo/tests/GeodataTestServer.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/Scene.h"
#include "Platform/Ui/ListInfoTip.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ToolTipCtrl.h"
#include "OstrelaBIM/Ui/GraphicsToolsSheet.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Imaging/tests/PngBytes.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxPeer.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/tests/CursorOnDisplay.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Hosts the graphics-tools sheet in a plain dialog and works its pages by window messages or by
// their own methods, then checks the document, the controls or the profile. The layers, properties
// and view fixtures build on the panel fixture, opening the panel and bringing their page forward.
// Pages follow the document through a mark and a refresh, so tests that change the selection or
// the pane directly mark the page pending and then refresh it. The panel lives inside the host and
// shows the document, so it goes first, then the host, then the view.
constexpr kv::DialogTemplate kHostTemplate{"Kelvora", 0, 0, 220, 340, DS_SETFONT | WS_POPUP | WS_CAPTION | WS_VISIBLE, 0,
                                           "MS Shell Dlg", 8, {}};
// A list item keeps its overlay index in state bits 8 to 11, so overlay 2 reads as 2 << 8, or
// 0x200, under this mask.
constexpr UINT kGroupOverlayMask = 0x0F00;

class GuiGraphicsToolsPanel : public OffScreenViewTest {
 protected:
  GuiGraphicsToolsPanel() : OffScreenViewTest(320, 240) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    if (IsSkipped()) return;
    // The host must exist before Open puts the panel into it; a failure here keeps the test body
    // from running.
    ASSERT_TRUE(host.CreateIndirect(kHostTemplate));
  }
  void TearDown() override {
    panel.reset();
    // The handle is null when SetUp was skipped or the host could not be created.
    if (host.m_hWnd) host.DestroyWindow();
    OffScreenViewTest::TearDown();
  }
  CGraphicsToolsPageCommands& Open() {
    // Replaces any earlier panel. A test that wants to see settings come back from the profile
    // resets the old panel first and then calls this again.
    panel = std::make_unique<CGraphicsToolsSheet>();
    EXPECT_TRUE(panel->Open(&host, doc));
    return panel->CommandsPage();
  }
  static int RowOf(CListCtrl& list, UINT id) {
    // The item data of a row is its command's id, so rows are found whatever the sorting or
    // grouping.
    for (int row = 0; row < list.GetItemCount(); ++row)
      if (UINT(list.GetItemData(row)) == id) return row;
    return -1;
  }
  // A row of the list whose command the document allows (or not).
  int FirstRow(CListCtrl& list, bool allowed) {
    // The document itself is asked about each row, so the tests name no particular command; -1
    // means that no row fits.
    for (int row = 0; row < list.GetItemCount(); ++row)
      if ((doc.CanExecuteCommand(UINT(list.GetItemData(row))) != FALSE) == allowed) return row;
    return -1;
  }
  // An allowed command that starts a tool, the one its tool counts: running it opens no window.
  bool StartsItsTool(UINT id) {
    const int tool = doc.m_commands.GetCommandTool(id);
    // Several commands may lead to one tool; the id must be the one the table gives back for that
    // tool, and the document must allow it at this moment.
    return tool > 0 && doc.m_commands.FindCommandOfTool(tool) == id && doc.CanExecuteCommand(id);
  }
  int FirstToolRow(CListCtrl& list) {
    for (int row = 0; row < list.GetItemCount(); ++row)
      if (StartsItsTool(UINT(list.GetItemData(row)))) return row;
    return -1;
  }
  std::vector<CString> GroupHeaders(CGroupsListCtrl& list) {
    std::vector<CString> headers;
    for (int row = 0; row < list.GetItemCount(); ++row) {
      const CString header = list.GetGroupHeader(list.GetRowGroupId(row));
      // Only neighbouring repeats are dropped: rows of groups A, A, B give A, B, but a group split
      // in two would appear twice and upset the order checks.
      if (headers.empty() || headers.back() != header) headers.push_back(header);
    }
    return headers;
  }

  // The host is declared before the panel, so the panel is destroyed first by member order too.
  CDialog host;
  std::unique_ptr<CGraphicsToolsSheet> panel;
};

TEST_F(GuiGraphicsToolsPanel, AFreshProfileShowsAllCommandsGroupedAscendingAsIcons) {
  CGraphicsToolsPageCommands& page = Open();
  CComboBoxEx& filters = page.FilterCombo();
  ASSERT_EQ(filters.GetCount(), 9);
  CString text;
  filters.GetLBText(filters.GetCurSel(), text);
  EXPECT_EQ(text, "Todos los comandos");
  CGroupsListCtrl& list = page.List();
  int all = 0;
  // The lowest filter bit marks the commands that belong to this list, so the expected number
  // comes from the table and not from a constant.
  for (int i = 0; i < doc.m_commands.GetCount(); ++i) all += doc.m_commands.GetAt(i)->filters & 1;
  EXPECT_EQ(list.GetItemCount(), all);
  // LVS_ICON is zero, so the view can be told only by comparing the whole masked type field, not
  // by testing a bit.
  EXPECT_EQ(list.GetStyle() & LVS_TYPEMASK, DWORD(LVS_ICON));
  EXPECT_TRUE(list.IsGroupViewEnabled());
  const std::vector<CString> headers = GroupHeaders(list);
  // With at least three groups, the order check below has something to compare.
  ASSERT_GT(headers.size(), 2u);
  EXPECT_EQ(list.m_strGroupSuffix, "Comandos") << "groups count their rows as \"%i Comandos\"";
  EXPECT_TRUE(std::is_sorted(headers.begin(), headers.end(),
                             [](const CString& a, const CString& b) { return CompareGroupTexts(a, b, 2, true) < 0; }));
  ASSERT_TRUE(list.GetImageList(LVSIL_NORMAL));
  EXPECT_EQ(list.GetImageList(LVSIL_NORMAL)->GetImageCount(), doc.m_commands.GetCount() + 2) << "a picture each, two overlays";

  // Not allowed: cut with overlay 2; nothing selected.
  const int greyed = FirstRow(list, false);
  ASSERT_GE(greyed, 0);
  // Both marks are compared in one go: the cut state and the overlay index must be there together.
  EXPECT_EQ(list.GetItemState(greyed, LVIS_CUT | kGroupOverlayMask), LVIS_CUT | (2u << 8));
  const int allowed = FirstRow(list, true);
  ASSERT_GE(allowed, 0);
  EXPECT_EQ(list.GetItemState(allowed, LVIS_CUT), 0u);

  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(host.m_hWnd, kv::test::ScreenshotPath("graphics-tools-commands.png")));
}

TEST_F(GuiGraphicsToolsPanel, AGreyedCommandTakesNoClickAnAllowedOneRuns) {
  CGraphicsToolsPageCommands& page = Open();
  CGroupsListCtrl& list = page.List();
  const int greyed = FirstRow(list, false);
  ASSERT_GE(greyed, 0);
  const UINT greyedId = UINT(list.GetItemData(greyed));
  const int usesBefore = doc.m_commands.Find(greyedId)->uses;
  // The selection is attempted from code, and the list must refuse it, not merely ignore the
  // mouse.
  list.SetItemState(greyed, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(list.GetItemState(greyed, LVIS_SELECTED), 0u) << "a greyed row is never selected";
  page.RunClickedItem();
  // RunClickedItem works on the selected row. With none selected, the command's count of uses must
  // stand still.
  EXPECT_EQ(doc.m_commands.Find(greyedId)->uses, usesBefore);

  // An allowed command might open a window and hold up the test, so a row that starts a tool is
  // taken instead.
  const int allowed = FirstToolRow(list);
  ASSERT_GE(allowed, 0);
  const UINT id = UINT(list.GetItemData(allowed));
  const int uses = doc.m_commands.Find(id)->uses;
  list.SetItemState(allowed, LVIS_SELECTED, LVIS_SELECTED);
  page.RunClickedItem();
  EXPECT_EQ(doc.m_commands.Find(id)->uses, uses + 1) << "the command ran";
  // Running the command also takes the selection off its row.
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(GuiGraphicsToolsPanel, MenuTurnsTheDirectionAndTheSettingsStay) {
  {
    CGraphicsToolsPageCommands& page = Open();
    // Taken before the command, as the order to compare with; the later list, once reversed, must
    // match it group for group.
    const std::vector<CString> ascending = GroupHeaders(page.List());
    page.SendMessage(WM_COMMAND, MAKEWPARAM(35019, 0), 0);  // "&Ascendente" while ascending
    std::vector<CString> descending = GroupHeaders(page.List());
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending, ascending);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(35004, 0), 0);  // "Detalle"
    EXPECT_EQ(page.List().GetStyle() & LVS_TYPEMASK, DWORD(LVS_REPORT));
    // Grouping was on as the panel opened, so the one command turns it off.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(35011, 0), 0);  // "Agrupar" off
    EXPECT_FALSE(page.List().IsGroupViewEnabled());
    // The panel is closed before the profile is read, so the values below are what it leaves
    // behind.
    panel.reset();
  }
  struct Setting {
    const char* name;
    int value;
  };
  // The fallback -7 equals none of the expected values, so an entry that was not written fails
  // instead of passing by chance.
  for (const Setting& s : {Setting{"Ascending", 0}, Setting{"View", 1}, Setting{"Group", 0}, Setting{"Filter", 1},
                           Setting{"ColumnSort", 2}, Setting{"OnlyCommandsAllowed", 0}})
    EXPECT_EQ(int(profile.GetProfileInt("Settings\\Commands\\Pane", s.name, -7)), s.value) << s.name;
  // A second panel over the same profile must come up as the first was left: in the report view
  // and ungrouped.
  CGraphicsToolsPageCommands& again = Open();
  EXPECT_EQ(again.List().GetStyle() & LVS_TYPEMASK, DWORD(LVS_REPORT));
  EXPECT_FALSE(again.List().IsGroupViewEnabled());
}

TEST_F(GuiGraphicsToolsPanel, MostUsedCommandsAreFilledAgainAtEachRefresh) {
  CGraphicsToolsPageCommands& page = Open();
  CComboBoxEx& filters = page.FilterCombo();
  // The entry is found by its item data, so the test does not depend on its caption or its place
  // in the combo.
  for (int i = 0; i < filters.GetCount(); ++i)
    if (filters.GetItemData(i) == CGraphicsToolsPageCommands::kMostUsed) filters.SetCurSel(i);
  // Choosing an entry from code sends no notification, so the filter is put into effect by this
  // message.
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CGraphicsToolsPageCommands::kFilterId, CBN_SELCHANGE), LPARAM(filters.m_hWnd));
  const int before = page.List().GetItemCount();
  CGroupsListCtrl& list = page.List();
  UINT used = 0;
  for (int i = 0; i < doc.m_commands.GetCount() && !used; ++i) {
    const UINT id = doc.m_commands.GetAt(i)->id;
    // A command without accumulated uses is not yet among the most used, so its arrival there can
    // be seen. The loop ends at the first one found.
    if (doc.m_commands.GetAt(i)->accumulatedUses == 0 && StartsItsTool(id)) used = id;
  }
  ASSERT_NE(used, 0u);
  doc.ExecuteCommand(used);
  // Running a command raises its count at once but leaves the rows alone until
  // RefreshGraphicsTools.
  EXPECT_EQ(RowOf(list, used), -1) << "not until the refresh";
  doc.RefreshGraphicsTools();
  EXPECT_GE(RowOf(list, used), 0);
  // The list holds ten at most: 4 rows become 5, while 10 stay 10 and the new one takes the place
  // of another.
  EXPECT_EQ(list.GetItemCount(), std::min(before + 1, 10));
}

class GuiGraphicsToolsLayers : public GuiGraphicsToolsPanel {
 protected:
  // Prepares three layers that differ in what a change may do to them: an ordinary one, one with
  // its visibility fixed, and a calculation layer without entities. The first two hold one line
  // each, under the handles 500 and 501.
  void SetUp() override {
    GuiGraphicsToolsPanel::SetUp();
    if (IsSkipped()) return;
    using namespace layer_flags;
    walls = doc.m_layers.CreateLayer("Muros", 3, kVisible);
    fixed = doc.m_layers.CreateLayer("Fija", 5, kVisible | kVisibilityFixed);
    empty = doc.m_layers.CreateLayer("Vacia", 7, kVisible | kCalculation);
    auto* line = new CLine(CVector(0, 0, 0), CVector(1, 0, 0));
    line->SetHandle(500);
    walls->AddEntity(line);
    line->SetOwner(walls);
    auto* other = new CLine(CVector(0, 0, 0), CVector(0, 1, 0));
    other->SetHandle(501);
    fixed->AddEntity(other);
    other->SetOwner(fixed);
  }
  CGraphicsToolsPageLayers& OpenLayers() {
    // The commands page that Open returns is not needed here; the call is made to build the panel
    // that owns the layers page.
    Open();
    panel->SetActivePage(&panel->LayersPage());
    CGraphicsToolsPageLayers& page = panel->LayersPage();
    EXPECT_TRUE(page.List().m_hWnd);
    return page;
  }
  int Row(CGraphicsToolsPageLayers& page, const CLayer* layer) {
    // Rows carry the handle of their layer, so a row is found again after sorting or after rows
    // have gone.
    for (int row = 0; row < page.List().GetItemCount(); ++row)
      if (int(page.List().GetItemData(row)) == layer->GetHandle()) return row;
    return -1;
  }
  CPoint Cell(CGraphicsToolsPageLayers& page, const CLayer* layer, int column) {
    CRect cell;
    // LVIR_LABEL asks for the cell alone; for the first column, the bounds of the whole item would
    // cover the entire row and put the centre in another cell.
    page.List().GetSubItemRect(Row(page, layer), column, LVIR_LABEL, cell);
    return cell.CenterPoint();
  }
  void SelectOnly(CGraphicsToolsPageLayers& page, const CLayer* layer) {
    // The other rows are cleared first, because a click on a cell acts on selected rows.
    for (int row = 0; row < page.List().GetItemCount(); ++row) page.List().SetItemState(row, 0, LVIS_SELECTED);
    page.List().SetItemState(Row(page, layer), LVIS_SELECTED, LVIS_SELECTED);
  }
  CLayer* walls = nullptr;
  CLayer* fixed = nullptr;
  CLayer* empty = nullptr;
};

TEST_F(GuiGraphicsToolsLayers, ACellClickActsOnlyOnItsSelectedRow) {
  CGraphicsToolsPageLayers& page = OpenLayers();
  using Column = CGraphicsToolsPageLayers::Column;
  ASSERT_GE(Row(page, walls), 0);
  // The picture index tells the state of the cell: 5 for visible, and -1, no picture, once the
  // layer is hidden.
  EXPECT_EQ(page.List().GetSubItemImage(Row(page, walls), Column::kVisibleColumn), 5) << "the visible picture";

  // A row the click leaves unselected (a control-click that deselects it) is left as it was.
  page.ClickAt(Cell(page, walls, Column::kVisibleColumn));
  // The row was not selected when it was clicked, so the layer keeps its visibility.
  EXPECT_TRUE(walls->IsVisible(0));

  SelectOnly(page, walls);
  page.ClickAt(Cell(page, walls, Column::kVisibleColumn));
  EXPECT_FALSE(walls->IsVisible(0));
  EXPECT_EQ(page.List().GetSubItemImage(Row(page, walls), Column::kVisibleColumn), -1);
  // The row is still selected from before, so this second click works without selecting it again.
  page.ClickAt(Cell(page, walls, Column::kCurrentColumn));
  EXPECT_EQ(doc.GetCurrentLayerHandle(), walls->GetHandle());
  EXPECT_EQ(page.List().GetSubItemImage(Row(page, walls), Column::kCurrentColumn), 4);

  SelectOnly(page, fixed);
  page.ClickAt(Cell(page, fixed, Column::kVisibleColumn));
  EXPECT_TRUE(fixed->IsVisible(0)) << "visibility fixed";

  // The calculation cell only tells where that is changed.
  std::vector<CString> messages;
  // The hook answers for the person, so no box stops the test, and it keeps the text for the
  // checks below.
  const auto previous = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& box) {
    messages.push_back(box.text);
    return IDOK;
  });
  SelectOnly(page, empty);
  page.ClickAt(Cell(page, empty, Column::kCalculationColumn));
  // Put back before any assertion can leave the test, since the hook writes into the local
  // messages.
  kv::SetMessageBoxHook(previous);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].Find("Capa de cálculo"), -1);
  // The click gave its message and left the calculation flag as it was.
  EXPECT_TRUE(empty->IsCalculationLayer());

  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(host.m_hWnd, kv::test::ScreenshotPath("graphics-tools-layers.png")));
}

TEST_F(GuiGraphicsToolsLayers, RowsShowTheLayersColourAndTheNameTellsTheLayersContents) {
  CGraphicsToolsPageLayers& page = OpenLayers();
  using Column = CGraphicsToolsPageLayers::Column;
  ASSERT_TRUE(kv::WaitForIdle());
  const std::string shot = kv::test::ScreenshotPath("graphics-tools-layers-colours.png");
  // The list's own window is captured, so the cell coordinates it reports are also pixel positions
  // in the picture.
  ASSERT_TRUE(kv::CaptureWindow(page.List().m_hWnd, shot));
  // The PNG handler is added just when none is registered yet; wxImage owns it from then on.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage image(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  for (const CLayer* layer : {walls, fixed}) {
    const CPoint swatch = Cell(page, layer, Column::kColourColumn);
    // The pixel in the middle of the swatch must be the colour that the document's table gives for
    // the layer. The two layers have the colours 3 and 5, so one fixed colour could not satisfy
    // both.
    EXPECT_EQ(RGB(image.GetRed(swatch.x, swatch.y), image.GetGreen(swatch.x, swatch.y), image.GetBlue(swatch.x, swatch.y)),
              doc.m_colours.GetRGB(layer->GetColor()))
        << layer->GetName();
  }
  // The swatch stands first, the name after it.
  EXPECT_LT(Cell(page, walls, Column::kColourColumn).x, Cell(page, walls, Column::kNameColumn).x);
  EXPECT_LT(Cell(page, walls, Column::kNameColumn).x, Cell(page, walls, Column::kCurrentColumn).x);

  // The rows' window shows the tip its parent gives for the cell under the mouse, the name's only,
  // once the mouse has rested there the list's initial delay.
  const HWND tips = ListView_GetToolTips(page.List().m_hWnd);
  // The three delays are in milliseconds: one second before the first tip and 300 before the next.
  // The time a tip stays is 32767, the largest value that fits a signed 16-bit number.
  EXPECT_EQ(::SendMessage(tips, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 1000);
  EXPECT_EQ(::SendMessage(tips, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 300);
  EXPECT_EQ(::SendMessage(tips, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 32767);
  auto* widget = dynamic_cast<wxListCtrl*>(page.List().GetWidget());
  ASSERT_NE(widget, nullptr);
  // The rows are drawn in a window of their own inside the list widget, and that is the window
  // mouse events must reach.
  wxWindow* rows = widget->GetTargetWindow();
  const auto moveTo = [&](CPoint point) {
    wxMouseEvent move(wxEVT_MOTION);
    // The cell's point counts from the list's corner and the event's from the rows' corner, so the
    // offset of the rows' window is taken off. With the rows starting 20 pixels down, a point at y
    // 30 is sent as 10.
    move.SetPosition(wxPoint(point.x, point.y) - rows->GetPosition());
    move.SetEventObject(rows);
    rows->GetEventHandler()->ProcessEvent(move);
  };
  const auto shown = [&] { return kv::ShownListInfoTip(page.List().m_hWnd); };
  moveTo(Cell(page, walls, Column::kNameColumn));
  EXPECT_EQ(shown(), "") << "not before the initial delay";
  // The tip is polled for instead of waiting a fixed time, so the test goes on as soon as it
  // appears.
  ASSERT_TRUE(kv::WaitUntil([&] { return !shown().IsEmpty(); }));
  EXPECT_NE(shown().Find("Muros"), -1) << shown().GetString();
  // The layer holds the single line with handle 500, which gives the count of 1.
  EXPECT_NE(shown().Find("1 entidades"), -1) << shown().GetString();
  for (wxWindow* child : widget->GetChildren())
    if (dynamic_cast<wxPopupWindow*>(child) && child->IsShown()) {
      EXPECT_TRUE(kv::CaptureWidget(child, kv::test::ScreenshotPath("graphics-tools-layers-tip.png")));
    }
  moveTo(Cell(page, walls, Column::kVisibleColumn));
  // Leaving the name's cell takes the tip away at once, without a delay.
  EXPECT_EQ(shown(), "");
}

TEST_F(GuiGraphicsToolsLayers, MassChangesLeaveFixedLayersAlone) {
  CGraphicsToolsPageLayers& page = OpenLayers();
  SelectOnly(page, walls);
  page.RunMenuCommand(35022);  // "Sólo esta visible"
  EXPECT_TRUE(walls->IsVisible(0));
  EXPECT_TRUE(fixed->IsVisible(0)) << "visibility fixed";
  // This layer had been visible, so the command hides the rest and does not merely show the
  // selected one.
  EXPECT_FALSE(empty->IsVisible(0));
  // Starting from walls shown and empty hidden, the inversion must swap the two, while the fixed
  // layer sits out again.
  page.RunMenuCommand(35024);  // "Invertir visibilidad"
  EXPECT_FALSE(walls->IsVisible(0));
  EXPECT_TRUE(fixed->IsVisible(0));
  EXPECT_TRUE(empty->IsVisible(0));
  page.RunMenuCommand(35028);  // "Todas bloqueadas"
  // Fixed visibility does not protect a layer from being locked: all three end up locked.
  EXPECT_TRUE(walls->IsLocked(0) && fixed->IsLocked(0) && empty->IsLocked(0));
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(GuiGraphicsToolsLayers, OnlyNonEmptyLayersHideAnEmptyCurrentLayer) {
  // The empty layer is made current before the panel opens, which makes it the hardest one to
  // hide: being current earns it no exception.
  doc.m_layers.SetCurrentLayer(empty->GetHandle());
  CGraphicsToolsPageLayers& page = OpenLayers();
  EXPECT_GE(Row(page, empty), 0);
  page.RunMenuCommand(35020);  // "Mostrar sólo capas llenas"
  EXPECT_TRUE(page.OnlyNonEmpty());
  EXPECT_EQ(Row(page, empty), -1);
  EXPECT_GE(Row(page, walls), 0);
}

TEST_F(GuiGraphicsToolsLayers, InformationFollowsTheSelectionOrWaitsForRefreshNow) {
  Open();
  CGraphicsToolsPageInformation& page = panel->InformationPage();
  CEntity* line = walls->Find(500);
  ASSERT_NE(line, nullptr);

  // Hidden, the page drops the mark and builds nothing.
  panel->SetActivePage(0);
  // The selection changes while another page is in front, so the following refresh meets a mark on
  // a hidden page.
  doc.SelectEntity(line);
  panel->MarkPages(panel_pages::kInformation);
  panel->Refresh(&doc);
  panel->SetActivePage(&page);
  EXPECT_EQ(page.Tree().GetCount(), 0u);
  // Refreshing with no mark left must not fill the tree, even though the page is now in front and
  // an entity is selected.
  panel->Refresh(&doc);
  EXPECT_EQ(page.Tree().GetCount(), 0u) << "the mark went while hidden";

  // With the page in front and marked again, the same refresh now builds the tree.
  panel->MarkPages(panel_pages::kInformation);
  panel->Refresh(&doc);
  ASSERT_GT(page.Tree().GetCount(), 0u);
  const UINT shown = page.Tree().GetCount();

  // Without automatic refresh a new selection leaves the tree until "Refrescar ahora".
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CGraphicsToolsPageInformation::kAutoRefresh, 0), 0);
  EXPECT_FALSE(page.AutoRefresh());
  doc.SelectEntity(fixed->Find(501));
  panel->MarkPages(panel_pages::kInformation);
  panel->Refresh(&doc);
  EXPECT_EQ(page.Tree().GetCount(), shown);
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CGraphicsToolsPageInformation::kRefreshNow, 0), 0);
  EXPECT_GT(page.Tree().GetCount(), shown);
  EXPECT_FALSE(page.AutoRefresh()) << "refresh now keeps the setting";

  // Picking an entity's line selects it alone; a property line changes nothing.
  HTREEITEM first = page.Tree().GetRootItem();
  ASSERT_NE(first, nullptr);
  // The line of an entity carries that entity's handle as its item data, which links the tree to
  // the document's selection.
  const int handle = int(page.Tree().GetItemData(first));
  page.Tree().SelectItem(first);
  // Two entities were selected before, so a count of one shows that picking a line replaces the
  // selection instead of adding to it.
  EXPECT_EQ(doc.m_selection.GetSelectionOrder().size(), 1u);
  EXPECT_TRUE(doc.m_selection.ContainsHandle(&handle));
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(host.m_hWnd, kv::test::ScreenshotPath("graphics-tools-information.png")));
}

// The bar's two analyses of the selected spaces list what they find into the page's tree.
TEST_F(GuiGraphicsToolsPanel, TheInformationBarAnalysesTheSelectedSpaces) {
  CLayer* calculation =
      doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  // The building is made in the calculation layer, and its rooms are found afterwards by the
  // handles that the fixture keeps.
  CModelBuilding building(doc, calculation);
  building.Build();
  Open();
  CGraphicsToolsPageInformation& page = panel->InformationPage();
  // The page was shown once (its bar exists), then another one was brought forward.
  panel->SetActivePage(&page);
  // Another page in front is what lets the check after the command prove that the analysis brings
  // its own page back.
  panel->SetActivePage(0);
  doc.SelectEntity(doc.m_layers.FindEntity(building.roomA));
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CGraphicsToolsPageInformation::kThermalBridges, 0), 0);
  EXPECT_EQ(panel->GetActivePage(), &page) << "the bridges bring their page forward";
  ASSERT_NE(page.Tree().GetRootItem(), nullptr);
  // A position of 0 means that the line begins with this text; whatever follows it is left open.
  EXPECT_EQ(page.Tree().GetItemText(page.Tree().GetRootItem()).Find("Puentes térmicos del espacio"), 0);
  // The analysis also leaves a layer of its own in the document, looked up here by name.
  EXPECT_NE(doc.m_layers.FindLayerByName("App - Puentes Térmicos"), nullptr);

  // The second room joins the first in the selection, since nothing clears it in between.
  doc.SelectEntity(doc.m_layers.FindEntity(building.roomB));
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CGraphicsToolsPageInformation::kAcousticFlanks, 0), 0);
  EXPECT_NE(doc.m_layers.FindLayerByName("App - Flancos Acústicos"), nullptr);
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(host.m_hWnd, kv::test::ScreenshotPath("graphics-tools-analyses.png")));
}

class GuiGraphicsToolsProperties : public GuiGraphicsToolsPanel {
 protected:
  CGraphicsToolsPageProperties& OpenProperties() {
    Open();
    panel->SetActivePage(&panel->PropertiesPage());
    return panel->PropertiesPage();
  }
  template <class Kind>
  Kind* Add(std::unique_ptr<Kind> entity) {
    // The plain pointer is kept before release, so the test can still name the entity once the
    // document has it.
    Kind* kept = entity.get();
    EXPECT_GT(doc.AddEntity(entity.release(), false, nullptr, 0), 0);
    return kept;
  }
  CScannerPointsCloud* AddCloud(int representation) {
    auto cloud = std::make_unique<CScannerPointsCloud>();
    cloud->SetRepresentation(representation);
    return Add(std::move(cloud));
  }
  // A reference to a block of one line, turned by the angles (degrees) about X, Y and Z.
  CBlockRef* AddTurnedReference(const double (&degrees)[3]) {
    CObArray contents;
    contents.Add(new CLine(CVector(0, 0, 0), CVector(1, 0, 0)));
    auto* block = new CBlock("Giro", "", 1000, contents, nullptr);
    doc.m_blocks.AddBlock(block);
    CMat4x4 turn;
    // The angles are given axis by axis in the order X, Y, Z, turned from degrees into radians;
    // 180 degrees become pi.
    for (int axis = 0; axis < 3; ++axis) turn.SetEulerAngle(degrees[axis] * M_PI / 180, axis);
    return Add(std::make_unique<CBlockRef>(*block, turn));
  }
  void Show(CGraphicsToolsPageProperties& page, std::initializer_list<CEntity*> selected) {
    doc.ClearSelection(0);
    for (CEntity* entity : selected) doc.SelectEntity(entity);
    // The mark comes before the refresh, as it tells the page that its rows no longer match the
    // selection.
    page.MarkPending();
    page.Refresh(&doc);
  }
};

TEST_F(GuiGraphicsToolsProperties, NoSelectionShowsTheDefaultsWithCloudsAndAnglesOff) {
  CGraphicsToolsPageProperties& page = OpenProperties();
  doc.ClearSelection(0);
  page.MarkPending();
  page.Refresh(&doc);
  CString caption;
  page.Caption().GetLBText(page.Caption().GetCurSel(), caption);
  EXPECT_EQ(caption, "Propiedades por defecto");
  // With nothing selected, the layer row shows the current layer, the one new entities would go
  // to.
  EXPECT_EQ(CString(page.Layer()->GetValueText()), doc.m_layers.GetCurrentLayer()->GetName());
  EXPECT_FALSE(page.Clouds()->IsEnabled());
  EXPECT_FALSE(page.Representation()->IsEnabled());
  EXPECT_FALSE(page.Euler()->IsEnabled());
  EXPECT_FALSE(page.EulerAngle(0)->IsEnabled());
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(host.m_hWnd, kv::test::ScreenshotPath("graphics-tools-properties.png")));
}

TEST_F(GuiGraphicsToolsProperties, CloudsShowTheirCommonRepresentationAndAWmsChoiceShowsColor) {
  CGraphicsToolsPageProperties& page = OpenProperties();
  CScannerPointsCloud* intensity = AddCloud(1);
  CScannerPointsCloud* alsoIntensity = AddCloud(1);
  CScannerPointsCloud* height = AddCloud(2);
  CLine* line = Add(std::make_unique<CLine>(CVector(0, 0, 0), CVector(0, 2, 0)));
  // Clouds that differ show an empty representation, equal ones show the common value, and the
  // line in the second case must not disturb it because it is no cloud.
  const struct {
    std::initializer_list<CEntity*> selected;
    CString shown;
  } cases[] = {
      {{intensity, height}, ""},
      {{line, intensity, alsoIntensity}, "Intensidad"},
      {{height}, "Elevación"},
  };
  for (const auto& c : cases) {
    Show(page, c.selected);
    EXPECT_EQ(page.Representation()->FormatProperty(), c.shown);
    EXPECT_TRUE(page.Clouds()->IsEnabled());
    EXPECT_EQ(page.WmsService()->FormatProperty(), "--Seleccionar--");
  }
  Show(page, {intensity, height});
  // The page is not refreshed after this, so its rows still stand as they were filled for the two
  // differing clouds, with an empty representation.
  doc.ClearSelection(0);
  page.WmsService()->SetValue(CComVariant(LONG(3)));
  // Setting the row's value does nothing by itself; ApplyChange is the step that makes the page
  // react, here by turning the representation to colour.
  page.ApplyChange(*page.WmsService());
  EXPECT_EQ(page.Representation()->FormatProperty(), "Color");
}

TEST_F(GuiGraphicsToolsProperties, EulerAnglesRoundHalfAwayFromZeroForOneEntity) {
  CGraphicsToolsPageProperties& page = OpenProperties();
  CBlockRef* turned = AddTurnedReference({89.5, -0.4, -179.5});
  CLine* plain = Add(std::make_unique<CLine>(CVector(0, 0, 0), CVector(0, 2, 0)));
  Show(page, {turned});
  EXPECT_TRUE(page.Euler()->IsEnabled());
  // 89.5 goes up to 90 and -179.5 down to -180, both away from zero. Adding a half and taking the
  // floor would give -179 for the last one. The -0.4 shows that smaller fractions simply vanish.
  const LONG expected[] = {90, 0, -180};
  for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(page.EulerAngle(axis)->GetValue().Long(), expected[axis]) << axis;
  Show(page, {turned, plain});
  EXPECT_FALSE(page.Euler()->IsEnabled()) << "two entities";
  Show(page, {plain});
  EXPECT_FALSE(page.Euler()->IsEnabled()) << "a kind not placed by angles";
}

TEST_F(GuiGraphicsToolsProperties, CaptureChecksSetTheSnapBitsAndOptions) {
  CGraphicsToolsPageProperties& page = OpenProperties();
  // The value 64 is skipped, so the seventh check stands for 128 and a bit cannot be worked out
  // from its index by shifting.
  const WORD bits[] = {1, 2, 4, 8, 16, 32, 128};
  for (int i = 0; i < CGraphicsToolsPageProperties::kCaptures; ++i) {
    // Both states are applied in turn, so a snap type that happened to be right at the start
    // cannot hide a row without effect.
    for (const bool on : {true, false}) {
      page.Capture(i)->SetChecked(on);
      page.ApplyChange(*page.Capture(i));
      EXPECT_EQ((doc.GetSnapTypes() & bits[i]) != 0, on) << i;
    }
  }
  const DWORD options[] = {1, 2, 4};
  for (int i = 0; i < CGraphicsToolsPageProperties::kOptions; ++i) {
    // Starting from the opposite of what the document has makes every option change, whatever its
    // default.
    page.Option(i)->SetChecked(!doc.HasRefPointOptions(options[i]));
    // Read before the change is applied, so the expectation does not depend on anything the page
    // does to the row afterwards.
    const bool wanted = page.Option(i)->IsChecked();
    page.ApplyChange(*page.Option(i));
    EXPECT_EQ(doc.HasRefPointOptions(options[i]), wanted) << i;
  }
}

class GuiGraphicsToolsView : public GuiGraphicsToolsPanel {
 protected:
  CGraphicsToolsPageView& OpenView() {
    Open();
    panel->SetActivePage(&panel->ViewPage());
    return panel->ViewPage();
  }
  static void Refresh(CGraphicsToolsPageView& page, CIGDoc& document) {
    page.MarkPending();
    page.Refresh(&document);
  }
  static void Scroll(CWnd& page, UINT message, CSliderCtrl& bar, UINT code, int position) {
    // The bar is moved first and the message sent after it, so handlers that read the bar and
    // handlers that read the message both find the position.
    bar.SetPos(position);
    // The position travels in the upper 16 bits, where -9 becomes 0xFFF7 and is negative again
    // only when read as a signed number.
    page.SendMessage(message, MAKEWPARAM(code, position), LPARAM(bar.m_hWnd));
  }
  // The radio mark an update handler of the page gives a command.
  static bool Marked(CGraphicsToolsPageView& page, UINT id) {
    // Stands in for a menu item: the page's update handler calls SetRadio on it, and the answer is
    // kept instead of drawn. Without such a call the mark stays false.
    struct Recorder : CCmdUI {
      bool radio = false;
      void SetRadio(BOOL on) override { radio = on != FALSE; }
    } ui;
    ui.m_nID = id;
    ui.DoUpdate(&page, FALSE);
    return ui.radio;
  }
};

TEST_F(GuiGraphicsToolsView, WalkControlsActOnlyInFirstPerson) {
  CGraphicsToolsPageView& page = OpenView();
  CIGPane& pane = doc.m_panes[0];
  // A known starting value, which shows both that the bar is ignored at first and that it takes
  // over the pane's value later.
  pane.m_fieldOfView = 45;
  doc.SetPaneFlagState(pane_flags::kPerspective, false, CIGDoc::kActivePane);
  Refresh(page, doc);
  for (CWnd* control : {static_cast<CWnd*>(&page.Pad(kPadR)), static_cast<CWnd*>(&page.Pad(kPadD)),
                        static_cast<CWnd*>(&page.Pitch()), static_cast<CWnd*>(&page.Camera())})
    EXPECT_FALSE(control->IsWindowEnabled());
  const CVector observer = pane.m_observer;
  // A message sent from code reaches the page even when the bar is disabled, so this checks that
  // the handlers themselves refuse and not just that the controls are greyed.
  Scroll(page, WM_VSCROLL, page.Camera(), SB_THUMBPOSITION, 100);
  page.PadClicked(kPadR, page.Pad(kPadR).Centre() + CPoint(0, -30));
  EXPECT_EQ(pane.m_fieldOfView, 45) << "deaf outside first person";
  EXPECT_EQ(pane.m_observer.y, observer.y);

  doc.SetPaneFlagState(pane_flags::kPerspective, true, CIGDoc::kActivePane);
  Refresh(page, doc);
  for (CWnd* control : {static_cast<CWnd*>(&page.Pad(kPadR)), static_cast<CWnd*>(&page.Pad(kPadD)),
                        static_cast<CWnd*>(&page.Pitch()), static_cast<CWnd*>(&page.Camera())})
    EXPECT_TRUE(control->IsWindowEnabled());
  // The bar was left at 100 by the ignored scroll above, so 45 shows that the refresh set it from
  // the pane.
  EXPECT_EQ(page.Camera().GetPos(), 45) << "the pane's camera value";
  // A line step reads the bar, a thumb move the scroll position.
  Scroll(page, WM_VSCROLL, page.Camera(), SB_LINEDOWN, 70);
  EXPECT_EQ(pane.m_fieldOfView, 70);
  Scroll(page, WM_VSCROLL, page.Camera(), SB_THUMBTRACK, 100);
  EXPECT_EQ(pane.m_fieldOfView, 100);
  // A copy of the orientation, to compare with after the pitch bar has turned the pane.
  const CQuaternion level = pane.m_orientation;
  Scroll(page, WM_VSCROLL, page.Pitch(), SB_THUMBPOSITION, 120);
  EXPECT_FALSE(pane.m_orientation.w == level.w && pane.m_orientation.x == level.x) << "the pitch moved";
  const CVector before = pane.m_observer;
  page.PadClicked(kPadR, page.Pad(kPadR).Centre() + CPoint(0, -50));
  // The same pad that did nothing before now moves the observer, by more than half a unit.
  EXPECT_GT((pane.m_observer - before).Length(), 0.5);
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(host.m_hWnd, kv::test::ScreenshotPath("graphics-tools-view-walking.png")));
}

// Each control is asked as the platform asks the window under the pointer before a mouse message.
TEST_F(GuiGraphicsToolsView, TheCrossShowsOverThePadsTheWalkBarsAndTheMap) {
  CGraphicsToolsPageView& page = OpenView();
  // Both flags are needed: perspective enables the walk controls, and shadows enable the north
  // bar, the map and the day bar.
  doc.SetPaneFlagState(pane_flags::kPerspective | pane_flags::kShadows, true, CIGDoc::kActivePane);
  Refresh(page, doc);
  CRect onScreen;
  page.GetWindowRect(&onScreen);
  wxUIActionSimulator().MouseMove(onScreen.CenterPoint().x, onScreen.CenterPoint().y);  // the display shows our cursors
  ASSERT_TRUE(kv::WaitForIdle());
  ::SetCursor(StandardCursor(IDC_CROSS));
  // The cross is set and read back from the display first, so the comparison is between two
  // cursors seen in the same way.
  const kv::test::ShownCursor cross = kv::test::CursorOnDisplay();
  const struct {
    CWnd* control;
    bool crossed;
  } cases[] = {{&page.Pad(kPadR), true}, {&page.Pad(kPadD), true}, {&page.Pitch(), true},   {&page.North(), false},
               {&page.Camera(), true},   {&page.Map(), true},      {&page.DayBar(), false}};
  for (const auto& c : cases) {
    // The message names the control, a hit in its client area (1) and the mouse message to come,
    // which is what a window gets when the pointer moves over it.
    c.control->SendMessage(WM_SETCURSOR, WPARAM(c.control->m_hWnd), MAKELPARAM(1, WM_MOUSEMOVE));
    ASSERT_TRUE(kv::WaitForIdle());
    const kv::test::ShownCursor shown = kv::test::CursorOnDisplay();
    EXPECT_EQ(shown == cross, c.crossed) << c.control->GetDlgCtrlID();
    // The pictures of one crossed control and one ordinary control are kept for a person to
    // compare.
    if (c.control == &page.Map()) kv::test::SaveCursorPicture(shown, "graphics-tools-view-map-cursor.png");
    if (c.control == &page.North()) kv::test::SaveCursorPicture(shown, "graphics-tools-view-north-cursor.png");
  }
}

TEST_F(GuiGraphicsToolsView, SunControlsFollowTheSunDisplaysOfThePane) {
  CGraphicsToolsPageView& page = OpenView();
  const DWORD sunDisplays = pane_flags::kShadows | pane_flags::kLocationSketch | pane_flags::kSunPath;
  // One case with no sun display and one for each display alone, so that each is shown to be
  // enough to enable the controls.
  const struct {
    DWORD shown;
    bool enabled;
  } cases[] = {{0, false}, {pane_flags::kShadows, true}, {pane_flags::kLocationSketch, true}, {pane_flags::kSunPath, true}};
  for (const auto& c : cases) {
    // All three are switched off first, so nothing is carried over from the case before.
    doc.SetPaneFlagState(sunDisplays, false, CIGDoc::kActivePane);
    if (c.shown) doc.SetPaneFlagState(c.shown, true, CIGDoc::kActivePane);
    Refresh(page, doc);
    for (CWnd* control : {static_cast<CWnd*>(&page.DatePicker()), static_cast<CWnd*>(&page.TimePicker()),
                          static_cast<CWnd*>(&page.DayBar()), static_cast<CWnd*>(&page.SecondsBar()),
                          static_cast<CWnd*>(&page.North()), static_cast<CWnd*>(&page.Latitude()),
                          static_cast<CWnd*>(&page.Longitude()), static_cast<CWnd*>(&page.Map())})
      EXPECT_EQ(control->IsWindowEnabled() != FALSE, c.enabled) << std::hex << c.shown << " " << control->GetDlgCtrlID();
  }
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(host.m_hWnd, kv::test::ScreenshotPath("graphics-tools-view.png")));
}

TEST_F(GuiGraphicsToolsView, SiteBarsMoveTheSiteAndMarkTheMapMoved) {
  CWorldLocation& site = doc.GetWorldLocation();
  // Values with fractions show where the page rounds and where it keeps the exact number.
  site.m_latitude = 40.41, site.m_longitude = -3.7, site.m_northAngle = 10;
  site.m_siteDate = COleDateTime(2023, 6, 21, 0, 0, 0);
  CGraphicsToolsPageView& page = OpenView();
  doc.SetPaneFlagState(pane_flags::kShadows, true, CIGDoc::kActivePane);
  Refresh(page, doc);
  EXPECT_EQ(page.Latitude().GetPos(), 40);
  // The bars stand on whole degrees and take the nearest one: -3.7 gives -4 and 40.41 gives 40.
  EXPECT_EQ(page.Longitude().GetPos(), -4);
  EXPECT_EQ(page.North().GetPos(), 10);
  CString shown;
  page.LatitudeEdit().GetWindowText(shown);
  // 0.41 of a degree is 24.6 minutes, and 0.6 of a minute is 36 seconds: the text comes from the
  // exact latitude and not from the bar's 40.
  EXPECT_EQ(shown, "40° 24' 36''N");
  EXPECT_FALSE(page.NorthEdit().IsWindowEnabled());
  EXPECT_EQ(page.Map().latitude, 40.41);
  EXPECT_EQ(page.Map().longitude, -3.7);

  // The site where the map already stands leaves it unmarked; the latitude bar alone marks it.
  page.Map().positionChanged = 0;
  Refresh(page, doc);
  // A refresh that brings the same position must not count as a move, as the mark stands for a map
  // that no longer fits the site.
  EXPECT_EQ(page.Map().positionChanged, 0);
  Scroll(page, WM_HSCROLL, page.Latitude(), SB_THUMBPOSITION, 41);
  EXPECT_EQ(site.m_latitude, 41);
  EXPECT_EQ(page.Map().latitude, 41);
  // The longitude bar shows -4, but the map keeps -3.7: moving one bar must not write the other's
  // rounded value into the site.
  EXPECT_EQ(page.Map().longitude, -3.7);
  EXPECT_EQ(page.Map().positionChanged, 1);
  // A page step is read from the bar itself, which Scroll has already moved to -9.
  Scroll(page, WM_HSCROLL, page.Longitude(), SB_PAGEUP, -9);
  EXPECT_EQ(site.m_longitude, -9);
  Scroll(page, WM_HSCROLL, page.North(), SB_LINEDOWN, 30);
  EXPECT_EQ(site.m_northAngle, 30);
  Scroll(page, WM_HSCROLL, page.DayBar(), SB_ENDSCROLL, 60);
  // Day 60 is 1 March, as 31 + 28 = 59 days come before it.
  EXPECT_EQ(site.m_siteDate.GetMonth(), 3);
  EXPECT_EQ(site.m_siteDate.GetDay(), 1);

  // A place picked on the map becomes the site's.
  page.Map().latitude = 10, page.Map().longitude = 20;
  // The map announces a picked place as a button click; the page then takes the coordinates from
  // the map, the opposite way from the bars.
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CGraphicsToolsPageView::kMapId, BN_CLICKED), LPARAM(page.Map().m_hWnd));
  EXPECT_EQ(site.m_latitude, 10);
  EXPECT_EQ(site.m_longitude, 20);
}

TEST_F(GuiGraphicsToolsView, EitherMapCommandTurnsToTheOtherMapAndAMovedSiteFetchesItAgain) {
  kv::net::TestHttpServer server;
  // Points the geodata requests at the local server, so the online map can be fetched here and its
  // requests counted.
  kv::test::ServeGeodataFrom(server);
  // One plain picture of 300 by 200 pixels in a single colour serves as the map.
  server.Respond({200, {{"Content-Type", "image/png"}}, kv::test::PngBytes(300, 200, {{0, 0, 300, 200, RGB(170, 210, 170)}})});
  CGraphicsToolsPageView& page = OpenView();
  doc.SetPaneFlagState(pane_flags::kShadows, true, CIGDoc::kActivePane);
  Refresh(page, doc);
  const UINT world = CGraphicsToolsPageView::kWorldMapCommand, wms = CGraphicsToolsPageView::kWmsMapCommand;
  ASSERT_EQ(page.Map().requestedKind, CWorldMapButton::kWorldPicture);
  EXPECT_TRUE(Marked(page, world));
  EXPECT_FALSE(Marked(page, wms));
  // Sends the command of the map already in view, which must still turn to the other one: the two
  // commands act as one switch, and their radio marks tell which map is on.
  page.SendMessage(WM_COMMAND, world);
  EXPECT_EQ(page.Map().requestedKind, CWorldMapButton::kOnlineMap) << "\"Ver mapamundi\" on the world map";
  EXPECT_TRUE(Marked(page, wms));
  EXPECT_FALSE(Marked(page, world));
  ASSERT_TRUE(kv::WaitForIdle());
  // The requested kind changes with the command, but the shown kind is checked after the wait,
  // when the picture has come in.
  EXPECT_EQ(page.Map().shownKind, CWorldMapButton::kOnlineMap);
  EXPECT_TRUE(kv::CaptureWindow(host.m_hWnd, kv::test::ScreenshotPath("graphics-tools-view-wms.png")));
  // A site moved by its bar fetches the position map again.
  const std::size_t fetched = server.Requests().size();
  // The count of requests was taken just before, so a higher one afterwards can come only from
  // this move.
  Scroll(page, WM_HSCROLL, page.Latitude(), SB_THUMBPOSITION, page.Latitude().GetPos() + 5);
  ASSERT_TRUE(kv::WaitForIdle());
  // With the online map, the mark is taken back once the new picture is there; on the world
  // picture in the test above it stayed set.
  EXPECT_EQ(page.Map().positionChanged, 0);
  EXPECT_GT(server.Requests().size(), fetched);
  // The other command is tried from the online map, again the one already in view, and must lead
  // back to the world picture.
  page.SendMessage(WM_COMMAND, wms);
  EXPECT_EQ(page.Map().requestedKind, CWorldMapButton::kWorldPicture);
}

}  // namespace
