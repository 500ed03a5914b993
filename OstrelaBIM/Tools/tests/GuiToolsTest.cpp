// The tools in the document's real frame and view on a screen: what they draw over the model
// (rubber band with its distance label, zoom window, prism preview, snap glyph), the keys of the
// view's shortcut table with their modifiers, and the multiple-lines dialog. Writes
// bin/screenshots/tool-*.png for a person to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <wx/defs.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "Platform/Com/Dispatch.h"
#include "Platform/Ui/MenuHighlight.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Zoom.h"
#include "OstrelaBIM/Render/tests/FrameInHost.h"
#include "OstrelaBIM/Render/tests/TempConfigHome.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Tools/InstallTools.h"
#include "OstrelaBIM/UiKit/MeasureDialogs.h"
#include "OstrelaBIM/UiKit/SmallInputDialogs.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Installs the tools from a constructor, so that the fixture can have it done before its document
// member is built.
struct ToolsInstalled {
  ToolsInstalled() { InstallTools(); }
};

// The modifiers of the key event being handled, for a scope.
class CModifiers {
 public:
  // The destructor sets -1 rather than the value found here, so these scopes must not be nested:
  // the inner one would end the outer one's modifiers as well.
  explicit CModifiers(int modifiers) { kv::State().keyModifiers = modifiers; }
  ~CModifiers() { kv::State().keyModifiers = -1; }
  CModifiers(const CModifiers&) = delete;
  CModifiers& operator=(const CModifiers&) = delete;
};

// Every modal dialog a command opens is closed at once.
class CDialogsCancelled {
 public:
  CDialogsCancelled() {
    // Answers from inside the dialog's modal loop, as a press on Cancel would. Without it DoModal
    // would wait for a user and the test would hang.
    m_previous = kv::SetModalDialogHook([](CWnd& dialog) { dialog.SendMessage(WM_COMMAND, IDCANCEL, 0); });
  }
  ~CDialogsCancelled() { kv::SetModalDialogHook(m_previous); }

 private:
  kv::ModalDialogHook m_previous;
};

// Runs a real frame inside a host window. Tests give window pixels to the view's handlers, and
// Look fixes the camera so that those pixels mean known places in the model.
class GuiToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bim::test::CreateFrameInHost(m_host, m_frame, m_doc));
    m_view = m_frame.MainView();
    ASSERT_NE(m_view, nullptr);
    m_doc.ResetDocument();
    m_frame.InitialUpdateFrame(&m_doc, TRUE);
    if (CLayer* plain = m_doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible))
      m_doc.m_layers.SetCurrentLayer(plain->GetHandle());
    // With no snap kinds switched on, a point stays where its pixel falls. The snap tests each
    // turn on the single kind they need.
    m_doc.m_autoRefTypes = 0;
    m_doc.SetDocFlags(kDocSegmentLabels, true);
    // The viewport has no size until the window system has laid the windows out, and the
    // projection set up by Look needs that size.
    ASSERT_TRUE(kv::WaitUntil([&] { return m_view->ViewportWidth() > 0; }));
    // acos(0) is a quarter turn, so the tests begin with the plan view, looking straight down with
    // y upwards.
    Look(std::acos(0.0));
  }
  void TearDown() override {
    // Going back to the selection tool ends a tool still in progress while its view exists.
    m_doc.SetCurrentTool(tool_ids::kSelection, 1);
    // A test may have destroyed the host itself, in which case there is no window left to destroy.
    if (m_host.GetSafeHwnd()) m_host.DestroyWindow();
  }
  // The camera from the front and the angle (radians) above; 12 m high in the view round (5, 4).
  void Look(double tilt) {
    CIGPane& pane = *m_view->Pane();
    CQuaternion q;
    // The axes are the viewing direction and the up direction. Tilt 0 gives (0, 1, 0) and (0, 0,
    // 1), the front view; a quarter turn gives (0, 0, -1) and (0, 1, 0), the plan.
    q.SetFromAxes(CVector(0, std::cos(tilt), -std::sin(tilt)), CVector(0, std::sin(tilt), std::cos(tilt)));
    pane.m_orientation = q;
    if (!pane.CurrentZoom()) pane.SetCurrentZoom(CZoom());
    pane.CurrentZoom()->m_centre = CVector(5, 4, 0);
    pane.CurrentZoom()->m_height = 12;
    m_view->RotateView(0, 0, false);
    m_view->UpdateProjection();
  }
  CTool& Start(int number) {
    m_doc.SetCurrentTool(number, 1);
    return *m_doc.GetTool(number);
  }
  void Click(CPoint p) {
    // The move comes first, as with a real mouse, so that the tool's cursor is at the point before
    // the button goes down.
    m_view->OnMouseMove(0, p);
    m_view->OnLButtonDown(MK_LBUTTON, p);
    m_view->OnLButtonUp(0, p);
  }
  void Shoot(const char* name) {
    m_view->Invalidate(FALSE);
    // Repainting is queued, so the capture waits for it. Tests also rely on this for things made
    // while drawing, such as the distance label.
    ASSERT_TRUE(kv::WaitForIdle());
    EXPECT_TRUE(kv::CaptureWindow(m_host.m_hWnd, kv::test::ScreenshotPath(name)));
  }
  int Uses(UINT command) {
    const CCommandItem* item = m_doc.m_commands.Find(command);
    // A command missing from the table gives -1 both before and after a key, so it can never pass
    // a check for one more use.
    return item ? item->uses : -1;
  }

  // The order of these members matters. The settings folder and the tools come before the
  // document, and the frame comes last; destruction runs the other way, so the frame goes before
  // the document it shows.
  CTempConfigHome m_home;
  ToolsInstalled m_installed;
  CIGDoc m_doc;
  CWnd m_host;
  CIGFrame m_frame;
  CIGView* m_view = nullptr;
};

TEST_F(GuiToolsTest, TheLineToolsRubberBandShowsItsDistanceLabel) {
  CTool& tool = Start(4);
  Click(CPoint(100, 220));
  m_view->OnMouseMove(0, CPoint(330, 110));
  // Before the first paint there may be no label yet, which is allowed here. What fails is a label
  // that exists with an empty text.
  EXPECT_FALSE(tool.DistanceLabelText().IsEmpty() && tool.DistanceLabel());
  Shoot("tool-line-rubber-band.png");
  ASSERT_NE(tool.DistanceLabel(), nullptr) << "the overlay made the label";
  EXPECT_NE(tool.DistanceLabelText().Find(" m>"), -1) << tool.DistanceLabelText().GetString();
}

TEST_F(GuiToolsTest, TheDistanceToolMarksItsPointsWithItsPictureAndWritesTheDistanceAlong) {
  // Without the segment labels, which would cover the text.
  m_doc.SetDocFlags(kDocSegmentLabels, false);
  CTool& tool = Start(40);
  Click(CPoint(120, 220));
  m_view->OnMouseMove(0, CPoint(330, 120));
  Shoot("tool-distance.png");
  // Checked after the screenshot, since the picture is made when the overlay is drawn.
  EXPECT_TRUE(tool.HasPointImage()) << "made from the tool's cursor";
}

TEST_F(GuiToolsTest, AMoveOverTheViewPointIconRepaintsTheViewWhileTheIconShows) {
  Start(5);
  // The icon takes a square in the top right corner, a ninth of the width but at least 96 pixels:
  // 100 for a width of 900, and 96 for 600, where a ninth is 66.
  const int width = m_view->ViewportWidth(), side = std::max(width / 9, 96);
  const struct {
    // Each row lies 10 pixels from the square's edges: inside it, left of it, below it, and inside
    // again with the icon switched off.
    CPoint at;
    bool iconShown, repainted;
  } cases[] = {{CPoint(width - side + 10, side - 10), true, true},
               {CPoint(width - side - 10, side - 10), true, false},
               {CPoint(width - side + 10, side + 10), true, false},
               {CPoint(width - side + 10, side - 10), false, false}};
  int frames = 0;
  m_view->m_scene = [&](CIGView&, int) { ++frames; };
  for (const auto& c : cases) {
    m_doc.m_sceneSettings.showViewPointIcon = c.iconShown;
    // Paints still pending from the start or from the last row are finished before the counter is
    // reset, so that only the move's own repaint counts.
    ASSERT_TRUE(kv::WaitForIdle());
    frames = 0;
    m_view->OnMouseMove(0, c.at);
    ASSERT_TRUE(kv::WaitForIdle());
    EXPECT_EQ(frames > 0, c.repainted) << c.at.x << ", " << c.at.y << (c.iconShown ? "" : " without the icon");
  }
  // The callback refers to the local counter, so it must be gone before the view paints again
  // after this test.
  m_view->m_scene = nullptr;
}

TEST_F(GuiToolsTest, TheZoomWindowFollowsTheCursor) {
  Start(2);
  Click(CPoint(80, 70));
  m_view->OnMouseMove(0, CPoint(320, 230));
  Shoot("tool-zoom-window.png");
}

TEST_F(GuiToolsTest, ThePrismPreviewRisesWithTheCursor) {
  // Seen from 0.6 radians above the front, about 34 degrees, so that both the outline and the
  // height show in the picture.
  Look(0.6);
  CTool& tool = Start(11);
  for (CPoint p : {CPoint(140, 230), CPoint(320, 230), CPoint(300, 170), CPoint(160, 170)}) Click(p);
  m_view->OnKeyDown('C', 1, 0);
  ASSERT_EQ(tool.GetInputState(), 2u);
  // Straight above the first corner's pixel, (140, 230), which raises the preview by 110 pixels on
  // the screen.
  m_view->OnMouseMove(0, CPoint(140, 120));
  Shoot("tool-prism-preview.png");
}

TEST_F(GuiToolsTest, TheSnapGlyphMarksTheEndPointNearTheCursor) {
  const int line = m_doc.AddEntity(new CLine(CVector(3, 2, 0), CVector(8, 6, 0)), false, nullptr, 0);
  ASSERT_GT(line, 0);
  m_doc.m_autoRefTypes = 1;
  CTool& tool = Start(4);
  // The window point of the end (8, 6): where the cursor lands on the plane there.
  m_view->OnMouseMove(0, CPoint(240, 120));
  const CVector at = tool.GetCursorPoint();
  // The view is 12 m high, so a metre is the viewport height over 12 in pixels, and window y runs
  // downwards. With a height of 600 that is 50 pixels: if the cursor read (4.8, 4), the end (8, 6)
  // would be at 240 + 160 = 400 and 120 - 100 = 20.
  const CPoint end(int(std::lround(240 + (8 - at.x) * m_view->ViewportHeight() / 12)),
                   int(std::lround(120 - (6 - at.y) * m_view->ViewportHeight() / 12)));
  // Deliberately a few pixels off. The cursor can read x = 8 to within 1e-6 only if it has snapped
  // to the end.
  m_view->OnMouseMove(0, CPoint(end.x + 3, end.y - 2));
  EXPECT_EQ(ToolShared().snapKind, 1) << "the end point";
  EXPECT_NEAR(tool.GetCursorPoint().x, 8, 1e-6);
  Shoot("tool-snap-glyph.png");
}

TEST_F(GuiToolsTest, ThePerpendicularFootShowsItsPictureBesideTheGlyph) {
  ASSERT_GT(m_doc.AddEntity(new CLine(CVector(3, 2, 0), CVector(8, 6, 0)), false, nullptr, 0), 0);
  // The reported snap kind is one more than the number of the bit set here: 128 is bit 7 and gives
  // 8. The other snap tests agree, with 1 giving 1 and 16 giving 5.
  m_doc.m_autoRefTypes = 128;
  const auto windowOf = [&](const CVector& p) {
    // The projection is read from OpenGL, so the view's context must be current while this runs.
    CMakeCurrent current(m_view->DeviceContext(), m_view->RenderingContext());
    ReadProjectionState();
    POINT pixel{0, 0};
    ProjectToWindow(p.x, p.y, p.z, pixel);
    return CPoint(pixel);
  };
  Start(4);
  Click(windowOf(CVector(2, 8, 0)));
  // The foot of the perpendicular from (2, 8) on the line.
  const double t = ((2 - 3) * 5 + (8 - 2) * 4) / 41.0;
  const CPoint foot = windowOf(CVector(3 + 5 * t, 2 + 4 * t, 0));
  m_view->OnMouseMove(0, CPoint(foot.x + 2, foot.y + 2));
  EXPECT_EQ(ToolShared().snapKind, 8) << "the perpendicular foot";
  Shoot("tool-snap-perpendicular.png");
}

TEST_F(GuiToolsTest, AConnectionPointShowsTheIconOfItsKindBesideTheGlyph) {
  // A symbol whose connector sphere, of the document's own chapter, stands at its origin.
  const int key = CSphere::PackConnectionCode(1, 11, 20000);
  CObArray entities;
  auto* socket = new CSphere(CVector(0, 0, 0), CVector(0.1, 0, 0));
  socket->SetConnectionCode(key);
  socket->AddFlags(kConnectorFlag);
  entities.Add(socket);
  auto* block = new CBlock("Toma", "", 0, entities, nullptr);
  block->RebuildConnectors();
  m_doc.m_blocks.AddBlock(block);
  block->SetDocument(&m_doc);
  // The same value as the first argument of the packed code above, which makes the connector one
  // of this document's own chapter.
  m_doc.m_chapterKind = 1;
  CMat4x4 placement;
  placement.m[3][0] = 5;
  placement.m[3][1] = 4;
  ASSERT_GT(m_doc.AddEntity(new CBlockRef(*block, placement), false, nullptr, 0), 0);
  m_doc.m_autoRefTypes = 16;
  Start(4);
  CPoint at;
  {
    CMakeCurrent current(m_view->DeviceContext(), m_view->RenderingContext());
    ReadProjectionState();
    POINT pixel{0, 0};
    ProjectToWindow(5, 4, 0, pixel);
    at = CPoint(pixel);
  }
  // A few pixels beside the connector, so that the snap and not the click position has to find it.
  m_view->OnMouseMove(0, CPoint(at.x + 3, at.y - 2));
  EXPECT_EQ(ToolShared().snapKind, 5) << "the connection point";
  EXPECT_EQ(ToolShared().snapKey, key) << "with the id its icon shows";
  Shoot("tool-snap-connection.png");
}

TEST_F(GuiToolsTest, EveryCommandKeyRunsItsCommandWithItsModifiers) {
  CDialogsCancelled dialogs;
  // The commands' questions are answered no.
  const auto previousBoxes = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDNO; });
  // Several keys appear with different modifiers and different commands, such as B with and
  // without Shift, so the modifiers have to match and not just the key.
  const struct {
    UINT key;
    int modifiers;
    UINT command;
  } rows[] = {
      {VK_BACK, 0, 33203},
      {'B', wxMOD_SHIFT, 33724},
      {'B', 0, 33725},
      {'C', 0, 33208},
      {'D', 0, 33220},
      {'F', wxMOD_SHIFT, 33228},
      {'G', wxMOD_SHIFT | wxMOD_CONTROL, 33903},
      {'J', wxMOD_CONTROL, 33806},
      {'L', wxMOD_SHIFT | wxMOD_CONTROL, 33225},
      {'L', wxMOD_CONTROL, 33119},
      {'O', 0, 33801},
      {'Q', wxMOD_SHIFT | wxMOD_CONTROL, 33901},
      {'Q', wxMOD_CONTROL, 33902},
      {'U', wxMOD_SHIFT, 33122},
      {'U', 0, 33115},
      {'X', wxMOD_SHIFT | wxMOD_CONTROL, 33226},
  };
  for (const auto& row : rows) {
    // The command's use counter shows that it ran, whatever it did; with the dialogs cancelled and
    // the questions answered no, many leave little else to check.
    const int before = Uses(row.command);
    {
      CModifiers held(row.modifiers);
      m_view->OnKeyDown(row.key, 1, 0);
    }
    EXPECT_EQ(Uses(row.command), before + 1) << char(row.key) << " " << row.modifiers << " " << row.command;
  }
  kv::SetMessageBoxHook(previousBoxes);
}

TEST_F(GuiToolsTest, ShiftHDrawsTheSheetOfEveryBlockIntoTheModelOnlyWhenTheUserSaysYes) {
  CObArray entities;
  entities.Add(new CLine(CVector(0, 0, 0), CVector(1, 0, 0)));
  m_doc.m_blocks.AddBlock(new CBlock("Valvula", "", 0, entities, nullptr));
  // No comes first, while the model is still without the sheet. The count is taken again on each
  // pass, so the second compares with the state the first one left.
  for (const int answer : {IDNO, IDYES}) {
    const int before = m_doc.m_layers.GetEntityCount();
    const auto previousBoxes = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest&) { return answer; });
    {
      CModifiers held(wxMOD_SHIFT);
      m_view->OnKeyDown('H', 1, 0);
    }
    kv::SetMessageBoxHook(previousBoxes);
    if (answer == IDNO)
      EXPECT_EQ(m_doc.m_layers.GetEntityCount(), before) << "nothing drawn";
    else
      EXPECT_GT(m_doc.m_layers.GetEntityCount(), before) << "the block's reference and its labels";
  }
}

// Counts the meshed surfaces it is offered and cancels their choice; takes the first solid less
// the second.
class CAnsweringDialogs : public IDocumentDialogs {
 public:
  // Puts itself in the place of the document's dialogs for its lifetime and gives the previous
  // ones back afterwards, so it has to be destroyed before them.
  CAnsweringDialogs() : m_previous(DocumentDialogs()) { DocumentDialogs() = this; }
  ~CAnsweringDialogs() override { DocumentDialogs() = m_previous; }
  bool EditAutoRefPoints(CWnd*, CAutoRefPointsFields&) override { return false; }
  bool EditViewOptions(CWnd*, int, CViewOptionsFields&) override { return false; }
  bool ChooseMeshedSurface(CWnd*, CImageList& pictures, int&) override {
    // The number of pictures equals the number of surfaces offered, which is how the test counts
    // them without choosing one.
    offered = pictures.GetImageCount();
    return false;
  }
  bool ChooseSolidOperation(CWnd*, const CString&, const CString&, SolidOperation& operation) override {
    operation = SolidOperation::kFirstLessSecond;
    return true;
  }
  int offered = 0;

 private:
  IDocumentDialogs* m_previous;
};

// Shift and a digit: that part of the entity selected alone, here a bar of a member of two;
// Ctrl+Shift+O: the surfaces between the first two selected (two straight lines: turned about
// each other and ruled both ways), a third left out.
TEST_F(GuiToolsTest, ShiftDigitsAndCtrlShiftOActOnTheEntitiesSelected) {
  CLine* lines[] = {new CLine(CVector(0, 0, 0), CVector(2, 0, 0)), new CLine(CVector(2, 0, 0), CVector(4, 0, 0)),
                    new CLine(CVector(0, 3, 0), CVector(2, 5, 1))};
  int handles[3] = {};
  for (int i = 0; i < 3; ++i) handles[i] = m_doc.AddEntity(lines[i], false, nullptr, 0);
  // Just the first two lines form the member; the third handle stays outside it.
  ASSERT_GT(m_doc.CreateEntitiesGroup(handles, 2), 0);
  m_doc.SelectEntity(lines[0]);
  {
    CModifiers held(wxMOD_SHIFT);
    m_view->OnKeyDown('2', 1, 0);
  }
  // Digits count from 1: Shift+2 picks the member's second line, and it replaces the first one in
  // the selection.
  EXPECT_EQ(m_doc.m_selection.GetSelectionOrder(), std::vector<int>{handles[1]});

  CAnsweringDialogs dialogs;
  // The second line is still selected, so this one is the second entity and the next the third.
  // The four surfaces offered thus come from lines[1] and lines[2].
  m_doc.SelectEntity(lines[2]);
  m_doc.SelectEntity(lines[0]);
  {
    CModifiers held(wxMOD_SHIFT | wxMOD_CONTROL);
    m_view->OnKeyDown('O', 1, 0);
  }
  EXPECT_EQ(dialogs.offered, 4);
  m_doc.ClearSelection(0);
}

// K on two boxes, the second standing into a corner of the first: the first one's faces with the
// corner taken out, drawn alone; the edges inside its faces stay hidden.
TEST_F(GuiToolsTest, KeyKTakesTheSecondSolidOutOfTheFirst) {
  CAnsweringDialogs dialogs;
  const auto box = [&](double x, double y, double z, double side) {
    // A cube: a square base whose side is also the height. The document's unique_ptr is released
    // because the model takes the raw pointer.
    CPrism* prism =
        m_doc.CreatePrism({{x, y, z}, {x + side, y, z}, {x + side, y + side, z}, {x, y + side, z}}, true, side)
            .release();
    m_doc.AddEntity(prism, false, nullptr, 0);
    m_doc.SelectEntity(prism);
    return prism;
  };
  // The first spans x 3 to 7, y 2 to 6, z 0 to 4, and the second x 5 to 9, y 4 to 8, z 2 to 6.
  // They share a cube of side 2 at the first one's upper corner. The order of selection decides
  // which is cut.
  CPrism* solids[] = {box(3, 2, 0, 4), box(5, 4, 2, 4)};
  m_view->OnKeyDown('K', 1, 0);
  EXPECT_GT(m_doc.m_selection.GetSelectionOrder().size(), 0u);
  // The two solids are taken out so that they do not hide the result in the picture.
  for (CPrism* solid : solids) m_doc.RemoveEntityFromModel(solid);
  m_doc.ClearSelection(0);
  Look(0.9);
  m_view->RotateView(0, -0.5, false);
  m_view->UpdateProjection();
  Shoot("tool-solid-difference.png");
}

TEST_F(GuiToolsTest, AnimationKeysStartWhatIsStoppedAndStopWhatRuns) {
  const struct {
    UINT key, timer;
    // The R animation sets no pane flag, so for that row the flag checks expect no change and the
    // timer alone shows whether it runs.
    DWORD paneFlag;
  } rows[] = {{'R', 1006, 0}, {'U', 1007, 0x4000000}};
  CIGPane& pane = *m_view->Pane();
  const auto press = [&](UINT key) {
    CModifiers held(wxMOD_SHIFT | wxMOD_CONTROL);
    m_view->OnKeyDown(key, 1, 0);
  };
  for (const auto& row : rows) {
    const DWORD flags = pane.GetFlags();
    press(row.key);
    EXPECT_EQ(pane.GetFlags(), flags | row.paneFlag) << char(row.key);
    press(row.key);
    EXPECT_EQ(pane.GetFlags(), flags) << char(row.key);
    // KillTimer reports whether there was a timer to kill. False proves that the second press
    // stopped it; after the third press, true proves that it runs and also clears it away.
    EXPECT_FALSE(m_view->KillTimer(row.timer)) << char(row.key) << ": the second press stops it";
    press(row.key);
    EXPECT_TRUE(m_view->KillTimer(row.timer)) << char(row.key) << ": the third starts it again";
    // The third press has left the animation's flag set, so the flags are put back before the next
    // row.
    pane.SetFlags(flags);
  }
}

TEST_F(GuiToolsTest, TheLabelKeyGivesTheSelectionLabelsAndTakesThemAway) {
  auto* line = new CLine(CVector(1, 1, 0), CVector(4, 1, 0));
  const int handle = m_doc.AddEntity(line, false, nullptr, 0);
  m_doc.SelectEntityByHandle(&handle);
  // The same key switches both ways: the first press gives the label and the second removes it.
  for (const bool labelled : {true, false}) {
    m_view->OnKeyDown('I', 1, 0);
    EXPECT_EQ(line->HasLabelObject(), labelled);
  }
}

TEST_F(GuiToolsTest, PadEightLeavesPerspectiveThenShowsTheFrontView) {
  m_view->SetPerspectiveMode(true);
  ASSERT_TRUE(m_view->IsPerspectiveMode());
  m_view->OnKeyDown(VK_NUMPAD0 + 8, 1, 0);
  EXPECT_FALSE(m_view->IsPerspectiveMode());
  CQuaternion expected;
  PredefinedViewQuaternion(expected, 5);
  const CQuaternion& shown = m_view->Pane()->m_orientation;
  // A quaternion and its negative describe the same rotation, so the product may be 1 or -1 and
  // its absolute value is compared.
  EXPECT_NEAR(std::abs(shown.Dot(expected)), 1, 1e-9);
}

TEST_F(GuiToolsTest, AKeyTheTableDoesNotListOnlyTakesTheFocus) {
  CTool& tool = Start(4);
  Click(CPoint(100, 100));
  // The click before may have marked the document as changed; clearing the flag makes any later
  // mark the key's doing.
  m_doc.SetModifiedFlag(FALSE);
  const DWORD flags = m_view->Pane()->GetFlags();
  const CQuaternion orientation = m_view->Pane()->m_orientation;
  // The focus is moved away first, otherwise finding it on the view afterwards would prove
  // nothing.
  m_host.SetFocus();
  m_view->OnKeyDown('Z', 1, 0);
  EXPECT_EQ(CWnd::GetFocus(), m_view);
  EXPECT_FALSE(m_doc.IsModified());
  EXPECT_EQ(m_view->Pane()->GetFlags(), flags);
  EXPECT_EQ(m_view->Pane()->m_orientation.Dot(orientation), orientation.Dot(orientation));
  EXPECT_EQ(tool.GetInputState(), 1u) << "the input goes on";
  EXPECT_EQ(m_doc.m_currentTool, &tool);
}

// Esc keeps the entities the host has not heard of yet in the model; only their report goes.
TEST_F(GuiToolsTest, EscForgetsTheEntitiesWaitingToBeReported) {
  auto* line = new CLine(CVector(1, 1, 0), CVector(4, 1, 0));
  // Puts the line into the current layer and among the entities still to be reported, which the
  // next check confirms before Escape is pressed.
  ASSERT_TRUE(m_doc.RegisterNewEntity(line, m_doc.m_layers.GetCurrentLayer(), true));
  ASSERT_TRUE(m_doc.HasPendingEntities());
  const CTool& tool = Start(4);
  Click(CPoint(100, 100));
  m_view->OnKeyDown(VK_ESCAPE, 1, 0);
  EXPECT_FALSE(m_doc.HasPendingEntities());
  EXPECT_EQ(m_doc.m_layers.FindEntity(line->GetHandle()), line);
  EXPECT_NE(m_doc.m_currentTool, &tool) << "the tool ended too";
}

TEST_F(GuiToolsTest, CtrlTShowsTheTimeOfEachFrameAtTheBottomAndHidesItAgain) {
  // The panel's own colour, which nothing else in the empty model has.
  const auto panelPixels = [](const char* shot) {
    BTCImageObject image;
    // A picture that cannot be loaded counts as 0 pixels, which fails the case where the panel
    // must show.
    const BTCImageData* data = image.Load(kv::test::ScreenshotPath(shot).c_str()) ? image.GetObjectDataPtr() : nullptr;
    int count = 0;
    for (int y = 0; data && y < data->GetHeight(); ++y)
      for (int x = 0; x < data->GetWidth(); ++x)
        if (COLORREF c = 0; data->GetColorFromPixel(x, y, c) && c == RGB(240, 216, 146)) ++count;
    return count;
  };
  const struct {
    bool shown;
    const char* shot;
  } presses[] = {{true, "tool-frame-time.png"}, {false, "tool-frame-time-off.png"}};
  for (const auto& press : presses) {
    {
      CModifiers held(wxMOD_CONTROL);
      m_view->OnKeyDown('T', 1, 0);
    }
    EXPECT_EQ(m_view->Pane()->IsFrameTimeShown(), press.shown);
    Shoot(press.shot);
    // The flag alone would not prove that anything was drawn, so the picture is checked too. The
    // margin of 200 pixels keeps a few chance matches from passing as the panel.
    EXPECT_EQ(panelPixels(press.shot) > 200, press.shown) << press.shot;
  }
}

// Ctrl+H shows a view of every pane of the document, each from its own camera, and then the one
// view again; a press in a view makes its pane the active one.
TEST_F(GuiToolsTest, CtrlHShowsAViewOfEveryPaneAndThenTheOneViewAgain) {
  auto* sphere = new CSphere(CVector(5, 4, 1), CVector(7, 4, 1));
  m_doc.AddEntity(sphere, false, nullptr, 0);
  // One line along each axis from the sphere's centre, so that the pictures differ from one camera
  // to another.
  const CVector ends[] = {CVector(9, 4, 1), CVector(5, 8, 1), CVector(5, 4, 5)};
  for (const CVector& end : ends)
    m_doc.AddEntity(new CLine(CVector(5, 4, 1), end), false, nullptr, 0);
  // The keys through the display server, to the view that has the focus.
  const auto pressIn = [](CIGView& view) {
    view.SetFocus();
    ASSERT_TRUE(kv::WaitUntil([&] { return CWnd::GetFocus() == &view; }));
    // The simulated key goes to whichever window has the focus, which is why the wait above comes
    // first. It arrives later through the event loop, so each caller waits for the effect.
    wxUIActionSimulator keys;
    keys.Char('h', wxMOD_CONTROL);
  };
  CRect client;
  m_frame.GetClientRect(&client);
  pressIn(*m_view);
  ASSERT_TRUE(kv::WaitUntil([&] { return m_frame.PaneViews().size() == 2; }));
  EXPECT_EQ(m_frame.Layout(), CIGFrame::kSeveralPanes);
  ASSERT_TRUE(kv::WaitUntil([&] { return m_frame.PaneViews().back()->ViewportWidth() > 0; }));
  for (std::size_t i = 0; i < m_frame.PaneViews().size(); ++i) {
    CIGView& view = *m_frame.PaneViews()[i];
    // The main view keeps index 0, so the added views count from 1.
    EXPECT_EQ(view.PaneIndex(), short(i + 1));
    EXPECT_EQ(view.Pane(), m_doc.GetPane(int(i + 1)));
    view.ZoomExtents();
    // Zooming runs as an animation; the screenshot and the size checks wait until its timer is
    // gone.
    EXPECT_TRUE(kv::WaitUntil([&] { return view.AnimationTimer() == 0; })) << "the zoom's animation ends";
  }
  // Room for rounding: a client width of 801 gives a limit of 401, so 400 passes and 401 does not.
  EXPECT_LT(m_view->ViewportWidth(), client.Width() / 2 + 1) << "the main view on the left half";
  EXPECT_GT(m_frame.PaneViews()[0]->ViewportHeight(), 0);
  EXPECT_LT(m_frame.PaneViews()[0]->ViewportHeight(), client.Height() / 2 + 1) << "above the third pane";
  Shoot("tool-several-panes.png");

  CIGView& third = *m_frame.PaneViews()[1];
  third.OnLButtonDown(MK_LBUTTON, CPoint(5, 5));
  third.OnLButtonUp(0, CPoint(5, 5));
  EXPECT_EQ(m_doc.GetView(), &third);
  // GetPaneView counts from 1 while PaneIndex counts from 0: the view with index 2 is number 3
  // here.
  EXPECT_EQ(m_doc.GetPaneView(3), &third);
  // Pressed in the third view and not the main one, to show that the key works from a view that is
  // about to be closed itself.
  pressIn(third);
  ASSERT_TRUE(kv::WaitUntil([&] { return m_frame.PaneViews().empty(); }));
  EXPECT_EQ(m_frame.Layout(), CIGFrame::kOnePane);
  EXPECT_EQ(m_doc.GetView(), m_view);
  ASSERT_TRUE(kv::WaitUntil([&] { return m_view->ViewportWidth() == client.Width(); }));
  Shoot("tool-one-pane.png");
  {
    CMakeCurrent current(m_view->DeviceContext(), m_view->RenderingContext());
    // The views share their display lists, so closing one must not delete a list the main view
    // still draws. glIsList needs a current context, hence the scope.
    ASSERT_NE(sphere->GetDisplayList(), 0u);
    EXPECT_TRUE(glIsList(sphere->GetDisplayList())) << "the views that went kept the lists they shared";
  }
  // The frame goes with its views of every pane.
  pressIn(*m_view);
  ASSERT_TRUE(kv::WaitUntil([&] { return m_frame.PaneViews().size() == 2; }));
  // Destroyed with the added views still open: the document must be left with no view registered.
  // TearDown then finds no window.
  m_host.DestroyWindow();
  EXPECT_TRUE(m_doc.Views().empty());
}

TEST(GuiToolDialogs, TheMultipleLinesDialog) {
  CTempConfigHome home;
  CDlgMultiline dialog;
  dialog.m_nCountX = 2;
  dialog.m_nCountY = 1;
  dialog.m_dSpacingX = dialog.m_dSpacingY = 0.2;
  // Runs inside DoModal once the dialog is up: it takes the picture and then presses OK, which
  // lets DoModal return.
  const auto previous = kv::SetModalDialogHook([](CWnd& shown) {
    ASSERT_TRUE(kv::WaitForIdle());
    EXPECT_TRUE(kv::CaptureWindow(shown.m_hWnd, kv::test::ScreenshotPath("tool-multiline-dialog.png")));
    shown.SendMessage(WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  kv::SetModalDialogHook(previous);
  // OK reads the controls back into the fields, so the 2 has made the way into the dialog and out
  // again.
  EXPECT_EQ(dialog.m_nCountX, 2);
}

TEST(GuiToolDialogs, TheMeasureDialogsShowTheirPictures) {
  CTempConfigHome home;
  CDistanceDialog distance;
  distance.SetPoints(CVector(0, 0, 0), CVector(3, 4, 2));
  CAreaDialog area;
  area.m_dArea = 6;
  area.m_dPerimeter = 10;
  const struct {
    CDialog& dialog;
    int picture;
    const char* screenshot;
  } cases[] = {{distance, CDistanceDialog::kIdPicture, "tool-distance-dialog.png"},
               {area, CAreaDialog::kIdPicture, "tool-area-dialog.png"}};
  for (const auto& c : cases) {
    // Set from inside the hook, so a dialog that never opens leaves it false and the case fails.
    bool shown = false;
    const auto previous = kv::SetModalDialogHook([&](CWnd& dialog) {
      ASSERT_TRUE(kv::WaitForIdle());
      // The static control gives back the icon it holds, or 0 when no picture was set.
      shown = dialog.SendDlgItemMessage(c.picture, STM_GETIMAGE, IMAGE_ICON, 0) != 0;
      EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath(c.screenshot)));
      dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    c.dialog.DoModal();
    kv::SetModalDialogHook(previous);
    EXPECT_TRUE(shown) << c.screenshot;
  }
}

}  // namespace

namespace {

// The selection tool in the real view: its crossing rectangle (purple, right to left) over a
// line, and the listing submenu that selects the entity a highlight names, as the tracked popup
// tells the view.
using GuiSelectionToolTest = GuiToolsTest;

// A host that names every entity while it is the document's event sink.
class CRecordingNames : public kv::IEventSink {
 public:
  explicit CRecordingNames(CIGDoc& doc) : m_doc(doc) { doc.SetEventSink(this); }
  ~CRecordingNames() override { m_doc.SetEventSink(nullptr); }
  void OnEvent(DISPID id, std::span<const CComVariant> args) override {
    // The name goes back through the document's string buffer, not through the event's arguments.
    // An entity for which args[1] is 1 gets its own name, and the others share one.
    if (id == 42) m_doc.SetStringBuffer(args[1].Long() == 1 ? "Círculo" : "Elemento");
  }

 private:
  CIGDoc& m_doc;
};

TEST_F(GuiSelectionToolTest, TheCrossingRectangleAndTheListingHighlight) {
  const int line = m_doc.AddEntity(new CLine(CVector(2, 2, 0), CVector(8, 6, 0)), false, nullptr, 0);
  m_doc.SetCurrentTool(tool_ids::kSelection, 1);
  m_view->OnMouseMove(0, CPoint(400, 300));
  m_view->OnLButtonDown(MK_LBUTTON, CPoint(400, 300));
  // The button stays down for the screenshot, because the rectangle exists only during the drag.
  // The selection is made on release.
  m_view->OnMouseMove(MK_LBUTTON, CPoint(150, 80));
  Shoot("tool-selection-crossing.png");
  m_view->OnLButtonUp(0, CPoint(150, 80));
  EXPECT_EQ(m_doc.m_selection.GetSelectionOrder(), std::vector<int>{line}) << "the crossing touched the line";

  // The line's name for the listing; a highlight selects it, and dismissing gives the state back.
  m_doc.ClearSelection(0);
  CLayer* calculation = m_doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  const int circle = m_doc.AddEntity(new CCircle(CVector(5, 4, 0), 1, CVector(0, 0, 1), 0, 24), false, calculation, 0);
  CRecordingNames names(m_doc);
  POINT onCircle{0, 0};
  {
    CMakeCurrent current(m_view->DeviceContext(), m_view->RenderingContext());
    ReadProjectionState();
    // The circle has its centre at (5, 4) and a radius of 1, so (6, 4) lies on its rim, where the
    // right click must fall to list it.
    ProjectToWindow(6, 4, 0, onCircle);
  }
  bool highlighted = false;
  auto previous = kv::SetPopupMenuHook([&](CMenu& menu, CPoint) -> UINT {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      CString text;
      menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
      if (text != "Seleccionar") continue;
      // Imitates the pointer resting on an entry, without choosing it. The selection has to be
      // read here, while the menu is still up, since it is undone on closing.
      kv::HighlightPopupItem(*menu.GetSubMenu(i), 34800);
      highlighted = m_doc.m_selection.GetSelectionOrder() == std::vector<int>{circle};
    }
    return 0u;
  });
  m_view->OnMouseMove(0, CPoint(onCircle));
  m_view->OnRButtonDown(MK_RBUTTON, CPoint(onCircle));
  kv::SetPopupMenuHook(std::move(previous));
  EXPECT_TRUE(highlighted) << "the highlighted entry's entity was selected while the menu was up";
  EXPECT_TRUE(m_doc.m_selection.GetSelectionOrder().empty()) << "and let go when it closed";
}

TEST_F(GuiSelectionToolTest, CtrlShiftFSelectsTheLinesLyingInTheSelectedSlab) {
  CLayer* calculation = m_doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  const std::vector<CVector> corners{{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}};
  const int slab = m_doc.AddEntity(new CSurface(corners), false, calculation, 0);
  const auto line = [&](const CVector& a, const CVector& b) {
    return m_doc.AddEntity(new CLine(a, b), false, calculation, 0);
  };
  const std::vector<int> lying{line({1, 1, 0}, {4, 1, 0}), line({6, 7, 0}, {9, 7, 0})};
  // It starts inside the slab's outline but rises to z = 3, so one end in the slab's plane must
  // not be enough.
  const int pillar = line({2, 6, 0}, {2, 6, 3});
  line({12, 1, 0}, {14, 1, 0});  // beside it
  const auto pressWithSelected = [&](int handle) {
    m_doc.ClearSelection(0);
    m_doc.SelectEntityByHandle(&handle);
    CModifiers held(wxMOD_SHIFT | wxMOD_CONTROL);
    m_view->OnKeyDown('F', 1, 0);
    std::vector<int> selected = m_doc.m_selection.GetSelectionOrder();
    // The order in which the command finds the lines does not matter, so the handles are compared
    // sorted.
    std::sort(selected.begin(), selected.end());
    return selected;
  };
  EXPECT_EQ(pressWithSelected(slab), lying) << "neither the pillar nor the line beside it";
  Shoot("tool-slab-lines-selected.png");
  EXPECT_EQ(pressWithSelected(pillar), std::vector<int>{pillar}) << "no surface selected: the selection stays";
}

}  // namespace
