// The property grids' own lines on the toolkit's grid: the bounded number that keeps its editor
// open on a refused value, the colour line, the check box in the name column with its click,
// double-click and Space, the grid repainted at once when the box is set or a colour picked, the
// layer line whose list the owner fills on message 1524, and the grids' small routines. The
// screenshots are written for a person to look at.
#include <gtest/gtest.h>

#include <wx/propgrid/manager.h>

#include <utility>
#include <vector>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/UiKit/BoundedNumberSubProp.h"
#include "OstrelaBIM/UiKit/CheckBoxProp.h"
#include "OstrelaBIM/UiKit/GridRoutines.h"
#include "OstrelaBIM/UiKit/PropertyColor.h"
#include "OstrelaBIM/UiKit/PropertyComboBoxEx.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using bimui::CPropertyColor;

// The grid's owner: counts the changes it is told of and fills the layer list as the Properties
// page does.
class COwner : public CWnd {
 public:
  // Borrowed pointers, kept only to compare which line reported a change and in what order.
  std::vector<CMFCPropertyGridProperty*> changed;
  // The data value of each line that asked for its list, one entry per request.
  std::vector<DWORD_PTR> fills;
  std::vector<std::pair<WPARAM, LPARAM>> userMessages;

 protected:
  // Records the messages the tests look at and still passes them to the base class. Only the fill
  // request is answered here.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == AFX_WM_PROPERTY_CHANGED) changed.push_back(reinterpret_cast<CMFCPropertyGridProperty*>(lParam));
    if (message == WM_USER) userMessages.emplace_back(wParam, lParam);
    if (message == WM_FILL_PROPERTY_COMBO) {
      fills.push_back(DWORD_PTR(wParam));
      auto* combo = reinterpret_cast<CComboBoxEx*>(lParam);
      const char* names[] = {"0", "Tuberías", "Equipos"};
      // Item index -1 appends, so the entries keep this order. Their data is 100, 101 and 102,
      // deliberately different from their positions 0 to 2: a pick of "Equipos" must store 102.
      // The first entry uses picture 0 and the others picture 1.
      for (int i = 0; i < 3; ++i) {
        COMBOBOXEXITEM item;
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_LPARAM;
        item.iItem = -1;
        item.pszText = names[i];
        item.iImage = i == 0 ? 0 : 1;
        item.lParam = 100 + i;
        combo->InsertItem(&item);
      }
      // A non-zero result tells the sender that the list was filled.
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A table whose chooser picks colour 7 at once.
class CPickingTable : public CColorTable {
 public:
  // Returns true as if the choice had been accepted, so a click on the colour line's button
  // finishes without a modal window.
  bool ChooseColor(CWnd*, short& index, bool, bool) override {
    index = 7;
    return true;
  }
};

// Opens the protected box rectangle to the tests and counts value paints, which shows whether and
// when the grid was repainted.
class CTestCheckBox : public CCheckBoxProp {
 public:
  using CCheckBoxProp::CCheckBoxProp;
  // Relative to the name cell and not to the grid, so tests add the cell's own offset to reach a
  // pixel.
  CRect Box() const { return m_rectCheck; }
  void OnDrawValue(CDC* dc, CRect rect) override {
    ++draws;
    CCheckBoxProp::OnDrawValue(dc, rect);
  }
  int draws = 0;
};

// Finds the toolkit's row behind a line by its label, or null. Rows can be made anew when a line
// is enabled, disabled or given a new list, so look them up again after such a step.
wxPGProperty* Shown(wxPropertyGrid* pg, const char* label) {
  for (wxPropertyGridIterator it = pg->GetIterator(); !it.AtEnd(); ++it)
    if ((*it)->GetLabel() == kv::ToWx(label)) return *it;
  return nullptr;
}

// Shows a real grid with one line of each kind under a single group, and catches both the owner's
// messages and the message boxes.
class GuiPropertyGridItems : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.CreateEx(0, "Frame", "Propiedades", WS_OVERLAPPEDWINDOW, CRect(40, 40, 420, 400), nullptr, 0));
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 380, 360), &owner, 145));
    grid.EnableHeaderCtrl(FALSE);
    grid.EnableDescriptionArea();
    grid.MarkModifiedProperties();
    // The lines are handed to the group and the group to the grid; the fixture keeps plain
    // pointers and deletes none of them.
    auto* group = new CMFCPropertyGridProperty("Entidad");
    angle = new CBoundedNumberSubProp("Ángulo", 0, -90, 90, "Giro de la entidad");
    angle->EnableSpinControl(TRUE, -90, 90);
    group->AddSubItem(angle);
    color = new CPropertyColor("Color", 3, &table);
    group->AddSubItem(color);
    check = new CTestCheckBox("Sombra", false, "Arroja sombra", 77, 2, "Proyecta");
    group->AddSubItem(check);
    layer = new CPropertyComboBoxEx("Capa", 100);
    // Starts on data 100 with the text "0" and picture 0, matching the first entry the owner will
    // supply.
    layer->SetValueText(100, "0", 0);
    group->AddSubItem(layer);
    grid.AddProperty(group);
    owner.ShowWindow(SW_SHOW);
    kv::WaitForIdle();
    pg = dynamic_cast<wxPropertyGridManager*>(grid.GetWidget())->GetGrid();
    // Answers each message box at once and keeps its text; otherwise a refused value would wait
    // for a person to press a button.
    previousHook = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& request) {
      messages.push_back(request.text);
      return IDOK;
    });
  }
  void TearDown() override {
    // The hook captures this fixture, so it has to be replaced before the fixture is gone.
    kv::SetMessageBoxHook(previousHook);
    owner.DestroyWindow();
  }
  // The row's middle in the grid's client coordinates.
  int RowMiddle(wxPGProperty* shown) const {
    // A row's y counts from the top of the whole grid, so it is corrected for scrolling before
    // half a row is added.
    return pg->CalcScrolledPosition(wxPoint(0, shown->GetY())).y + pg->GetRowHeight() / 2;
  }
  // Hands the event straight to the grid's handler; the real pointer does not move, and only the
  // type and position are set.
  void Mouse(wxEventType type, wxPoint at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(pg);
    pg->GetEventHandler()->ProcessEvent(event);
    kv::WaitForIdle();
  }
  void Shot(const char* name) { EXPECT_TRUE(kv::CaptureWindow(owner.m_hWnd, kv::test::ScreenshotPath(name))); }

  COwner owner;
  CMFCPropertyGridCtrl grid;
  // The colour line holds this table's address, so the table must outlive its use by the grid.
  CPickingTable table;
  CBoundedNumberSubProp* angle = nullptr;
  CPropertyColor* color = nullptr;
  CTestCheckBox* check = nullptr;
  CPropertyComboBoxEx* layer = nullptr;
  wxPropertyGrid* pg = nullptr;
  std::vector<CString> messages;
  kv::MessageBoxAnswerer previousHook;
};

TEST_F(GuiPropertyGridItems, ANumberOutOfBoundsKeepsItsEditorOpenOnTheText) {
  // One above the upper bound, to be refused by the line's own check.
  pg->ChangePropertyValue(Shown(pg, "Ángulo"), wxVariant(91L));  // as the user's typing does
  // The editor may be reopened only after the message box is answered, so its return is waited
  // for.
  ASSERT_TRUE(kv::WaitUntil([&] { return pg->GetSelection() == Shown(pg, "Ángulo") && pg->GetEditorControl(); }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Value must be between -90 and 90.");
  // The line keeps its old value and the owner hears nothing; only the editor still holds the
  // refused text.
  EXPECT_EQ(angle->GetValue().Long(), 0);
  EXPECT_TRUE(owner.changed.empty());
  auto* edit = wxDynamicCast(pg->GetEditorControl(), wxTextCtrl);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetValue(), wxString("91"));
  Shot("bim-grid-items-refused.png");

  // The lower bound itself is accepted, so the range includes its ends.
  pg->ChangePropertyValue(Shown(pg, "Ángulo"), wxVariant(-90L));
  kv::WaitForIdle();
  EXPECT_EQ(angle->GetValue().Long(), -90);
  EXPECT_EQ(owner.changed.size(), 2u) << "the line, then its group";
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(kv::CommitPropertyText(grid, *angle, "-90")) << "unchanged text is taken without a check";
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(GuiPropertyGridItems, TheColourLineTakesItsLabelsAndIndexesAndReportsThePick) {
  struct Case {
    const char* typed;
    short index;
    const char* shown;
  };
  // The order matters, because a refused text leaves the index of the case before it: "300" keeps
  // 256, "0" keeps 12 and "verde" keeps 0. Index 0 can be reached by its label but not by typing
  // the number.
  const Case cases[] = {{"Por capa", 256, "Por capa"}, {"300", 256, "Por capa"}, {"12", 12, "12"},
                        {"0", 12, "12"},               {"Por bloque", 0, "Por bloque"}, {"verde", 0, "Por bloque"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(kv::CommitPropertyText(grid, *color, c.typed)) << c.typed;
    EXPECT_EQ(color->Index(), c.index) << c.typed;
    EXPECT_EQ(color->FormatProperty(), c.shown) << c.typed;
  }
  color->SetIndex(256);
  kv::WaitForIdle();
  Shot("bim-grid-items-by-layer.png");
  // The commits above may have reported changes too, so only the growth from here on is checked.
  const size_t before = owner.changed.size();
  color->OnClickButton(CPoint(0, 0));
  EXPECT_EQ(color->Index(), 7);
  ASSERT_EQ(owner.changed.size(), before + 1);
  EXPECT_EQ(owner.changed.back(), color);
  // Without a table the line still formats a plain index.
  EXPECT_EQ(CPropertyColor("Color", 5, nullptr).FormatProperty(), "5");
}

TEST_F(GuiPropertyGridItems, TheColourLinesEditLeavesTheSwatchInSight) {
  wxPGProperty* shown = Shown(pg, "Color");
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(pg->SelectProperty(shown, true));
  ASSERT_TRUE(kv::WaitUntil([&] { return pg->GetEditorControl() != nullptr; }));
  // Reading the screenshot back needs a PNG handler, and wxImage owns the one it is given. The
  // lookup keeps a second one from being added by another test in the same run.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  // As the editor opens, and after the user drags the name column's edge with the editor open.
  for (const int splitter : {pg->GetSplitterPosition(), 120}) {
    // On the first pass this sets the position it already has; on the second it moves the edge
    // while the editor is open, which must lay the edit out again.
    pg->SetSplitterPosition(splitter);
    kv::WaitForIdle();
    SCOPED_TRACE(splitter);
    wxWindow* edit = pg->GetEditorControl();
    ASSERT_NE(edit, nullptr);
    const wxRect value = pg->GetPropertyRect(shown, shown);
    // The row's rectangle is in scrolled coordinates, while the edit's position is relative to the
    // visible grid.
    const int top = pg->CalcScrolledPosition(wxPoint(0, value.y)).y;
    const int side = pg->GetRowHeight() - 1;  // the swatch's side, as the toolkit lays the row out
    EXPECT_GE(edit->GetPosition().x, splitter + side) << "the edit starts right of the swatch";
    EXPECT_GT(edit->GetPosition().y, top) << "shrunk from the row's top";
    EXPECT_LT(edit->GetPosition().y + edit->GetSize().y, top + value.height) << "and from its bottom";
    const wxWindow* button = pg->GetEditorControlSecondary();
    ASSERT_NE(button, nullptr);
    EXPECT_LE(edit->GetPosition().x + edit->GetSize().x, button->GetPosition().x) << "the button stays free";
    const std::string shot = kv::test::ScreenshotPath(splitter == 120 ? "bim-grid-items-colour-edit-narrow.png"
                                                                      : "bim-grid-items-colour-edit.png");
    ASSERT_TRUE(kv::CaptureWindow(owner.m_hWnd, shot));
    wxImage image(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    // The middle of the swatch within the picture of the whole owner window, hence the grid's own
    // position added. With a row height of 21 the side is 20, and the sample lies 10 pixels right
    // of the splitter.
    const wxPoint at = pg->GetPosition() + wxPoint(splitter + side / 2, top + value.height / 2);
    // SetUp created the line with index 3, so its pixel must match the table's colour 3 exactly.
    EXPECT_EQ(RGB(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y)), table.GetRGB(3))
        << "the swatch shows while the index is typed";
  }
}

TEST_F(GuiPropertyGridItems, TheCheckBoxTicksByAClickOnItsBoxADoubleClickOrSpace) {
  wxPGProperty* shown = Shown(pg, "Sombra");
  ASSERT_NE(shown, nullptr);
  const CRect box = check->Box();
  // For a box 13 pixels high this gives 1 + 2 * (13 + 2) = 31.
  EXPECT_EQ(box.left, 1 + 2 * (box.Height() + 2)) << "two box widths into the name cell";
  EXPECT_EQ(box.Width(), box.Height());
  // Where the box is: its frame is the first shadow-coloured pixel of the row past the margin.
  const std::string shot = kv::test::ScreenshotPath("bim-grid-items-check.png");
  ASSERT_TRUE(kv::CaptureWindow(owner.m_hWnd, shot));
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage image(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  const COLORREF frame = GetSysColor(COLOR_BTNSHADOW);
  const wxPoint origin = pg->GetPosition();
  const int y = RowMiddle(shown);
  int frameX = -1;
  // Scans the row's middle from left to right and stops at the first match, the left side of the
  // frame. The search ends at the splitter, so nothing in the value column can be taken for the
  // box.
  for (int x = pg->GetMarginWidth() + 1; x < pg->GetSplitterPosition() && frameX < 0; ++x)
    if (RGB(image.GetRed(origin.x + x, origin.y + y), image.GetGreen(origin.x + x, origin.y + y),
            image.GetBlue(origin.x + x, origin.y + y)) == frame)
      frameX = x;
  ASSERT_GE(frameX, 0) << "the box is drawn";
  const int boxMiddle = frameX + box.Width() / 2;

  // Four pixels short of the frame is still in the name cell, where a single click must not tick.
  Mouse(wxEVT_LEFT_DOWN, wxPoint(frameX - 4, y));
  EXPECT_FALSE(check->IsChecked()) << "left of the box";
  Mouse(wxEVT_LEFT_DOWN, wxPoint(boxMiddle, y));
  EXPECT_TRUE(check->IsChecked());
  ASSERT_EQ(owner.changed.size(), 1u);
  EXPECT_EQ(owner.changed[0], check);
  Shot("bim-grid-items-checked.png");
  // A real double-click arrives after a single click that has already changed the box, so on the
  // box itself it must not change it back.
  Mouse(wxEVT_LEFT_DCLICK, wxPoint(boxMiddle, y));
  EXPECT_TRUE(check->IsChecked()) << "the click before it ticked the box";
  // Twenty pixels past the box is the name, where the double-click does toggle and makes the
  // second report.
  Mouse(wxEVT_LEFT_DCLICK, wxPoint(frameX + box.Width() + 20, y));
  EXPECT_FALSE(check->IsChecked()) << "a double-click on the name";

  pg->SelectProperty(Shown(pg, "Sombra"), true);
  kv::WaitForIdle();
  // A character event built by hand; both code fields are filled, so the grid finds the space
  // whichever of them it reads.
  wxKeyEvent space(wxEVT_CHAR);
  space.m_keyCode = ' ';
  space.m_uniChar = ' ';
  space.SetEventObject(pg);
  pg->GetEventHandler()->ProcessEvent(space);
  kv::WaitForIdle();
  EXPECT_TRUE(check->IsChecked());
  // The click, the double-click on the name and Space each report once; the double-click on the
  // box adds nothing.
  EXPECT_EQ(owner.changed.size(), 3u);

  check->SetChecked(false);
  check->Enable(FALSE);
  // Both calls still return true, so the key and the double-click count as handled although the
  // box stays clear.
  EXPECT_TRUE(check->PushChar(' '));
  EXPECT_TRUE(check->OnDblClk(CPoint(200, 5)));
  EXPECT_FALSE(check->IsChecked()) << "a disabled line takes no tick";
  // Still 3: neither SetChecked nor the input on the disabled line is reported as a change.
  EXPECT_EQ(owner.changed.size(), 3u);
}

TEST_F(GuiPropertyGridItems, ADisabledCheckBoxLineGreysItsName) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  // Pixels of the grid's own text colour in the name cell past the box.
  const auto textPixels = [&](const char* name) {
    const std::string shot = kv::test::ScreenshotPath(name);
    EXPECT_TRUE(kv::CaptureWindow(owner.m_hWnd, shot));
    wxImage image(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
    // Enabling makes the line's row anew.
    wxPGProperty* shown = Shown(pg, "Sombra");
    EXPECT_NE(shown, nullptr);
    // -1 fails both checks below, so an unreadable picture cannot pass for a name without text
    // pixels.
    if (!image.IsOk() || !shown) return -1;
    const wxColour text = pg->GetCellTextColour();
    const wxPoint origin = pg->GetPosition();
    const int top = pg->CalcScrolledPosition(wxPoint(0, shown->GetY())).y;
    // Counts exact matches only, over the row's full height, from just right of the box to the
    // splitter.
    int count = 0;
    for (int y = top; y < top + pg->GetRowHeight(); ++y)
      for (int x = pg->GetMarginWidth() + check->Box().right + 2; x < pg->GetSplitterPosition(); ++x)
        count += image.GetRed(origin.x + x, origin.y + y) == text.Red() &&
                 image.GetGreen(origin.x + x, origin.y + y) == text.Green() &&
                 image.GetBlue(origin.x + x, origin.y + y) == text.Blue();
    return count;
  };
  // Must find some pixels first; without that, the zero expected after disabling would prove
  // nothing.
  EXPECT_GT(textPixels("bim-grid-items-check-enabled.png"), 0);
  check->Enable(FALSE);
  pg->Refresh();
  kv::WaitForIdle();
  EXPECT_EQ(textPixels("bim-grid-items-check-disabled.png"), 0) << "the name in the disabled text colour";
}

TEST_F(GuiPropertyGridItems, SettingTheBoxOrPickingAColourRepaintsTheGridAtOnce) {
  // No idle wait stands between the call and the comparison, so only a paint made inside the call
  // can raise the count.
  int drawn = check->draws;
  check->SetChecked(true);
  EXPECT_GT(check->draws, drawn) << "painted before SetChecked returned";
  EXPECT_TRUE(check->IsChecked());
  EXPECT_TRUE(owner.changed.empty()) << "setting the box is no change of the user's";
  drawn = check->draws;
  // The check box line counts the paints although the colour line changed, which shows that the
  // repaint reaches other lines.
  color->OnClickButton(CPoint(0, 0));
  EXPECT_GT(check->draws, drawn) << "the whole grid, not only the colour line";
}

TEST_F(GuiPropertyGridItems, TheGridRoutinesSendThePlainUserMessageAndEmptyAValue) {
  SendUserMessage(&owner);
  // A null window is accepted and sends nothing, so the owner still has just one message.
  SendUserMessage(nullptr);
  ASSERT_EQ(owner.userMessages.size(), 1u);
  EXPECT_EQ(owner.userMessages[0], std::make_pair(WPARAM(0), LPARAM(0)));
  CComVariant value(LONG(12));
  ClearVariant(value);
  // Clearing resets the type as well as the number, and an empty value reads as 0.
  EXPECT_EQ(value.vt, VT_EMPTY);
  EXPECT_EQ(value.Long(), 0);
}

TEST_F(GuiPropertyGridItems, TheLayerLineAsksItsOwnerForItsListAndTakesThePick) {
  wxPGProperty* shown = Shown(pg, "Capa");
  ASSERT_NE(shown, nullptr);
  // Selecting the line is what makes it ask the owner for its list.
  pg->SelectProperty(shown, true);
  kv::WaitForIdle();
  ASSERT_FALSE(owner.fills.empty());
  EXPECT_EQ(owner.fills.back(), CPropertyComboBoxEx::kCurrentLayerData);
  // Looked up again, because filling the list may have replaced the row.
  shown = Shown(pg, "Capa");
  ASSERT_EQ(shown->GetChoices().GetCount(), 3u);
  EXPECT_EQ(shown->GetChoices().GetLabel(1), kv::ToWx("Tuberías"));
  EXPECT_TRUE(shown->GetChoices().Item(1).GetBitmap().IsOk()) << "the entries carry the layer pictures";

  // The toolkit reports the position in the list, here 2. The line must turn it into the entry's
  // data, 102, and take over its text and picture.
  pg->ChangePropertyValue(shown, wxVariant(2L));  // the user's pick of "Equipos"
  kv::WaitForIdle();
  EXPECT_EQ(layer->GetValue().Long(), 102);
  EXPECT_STREQ(layer->GetValueText(), "Equipos");
  EXPECT_EQ(layer->GetImage(), 1);
  ASSERT_EQ(owner.changed.size(), 1u);
  EXPECT_EQ(owner.changed[0], layer);
  Shot("bim-grid-items-layer.png");

  // The plain drop-down line, used without a grid, stores the option's position and no separate
  // data: "Oculto" becomes 2, and 5 lies past the three options, so it formats as empty text.
  CPropertyComboBox options("Estilo", 5);
  for (const char* option : {"Sólido", "Alambre", "Oculto"}) options.AddOption(option);
  EXPECT_EQ(options.FormatProperty(), "") << "no option 5";
  EXPECT_TRUE(options.TextToVar("Oculto"));
  EXPECT_EQ(options.GetValue().Long(), 2);
}

}  // namespace
