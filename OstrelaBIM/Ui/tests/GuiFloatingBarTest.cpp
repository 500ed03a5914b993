// The floating tool bar with real widgets over a document whose view draws off screen: where it
// opens, its six tabs and their captions, the drawing-properties page applying layer and colour
// through the document, the dynamic-view pads moving the view's camera, the shadows page's sun
// date and time, and the lighting page's light. Screenshots of every tab are written for a person
// to look at (bin/screenshots/floating-bar-*.png).
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Render/FloatingBarPlacement.h"
#include "OstrelaBIM/Render/FrameHost.h"
#include "OstrelaBIM/Render/Scene.h"
#include "OstrelaBIM/Ui/FloatingBarDialog.h"
#include "OstrelaBIM/Ui/FloatingBarDocument.h"
#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using namespace layer_flags;

// Opens the bar through the factory that InstallFloatingBar registers and drives its pages with
// the messages their controls would send, since setting a control from code does not notify its
// parent. Results are read back from the document, its layers, its pane, its site or its light.
// When a test changes the document directly, it calls the page's own update before looking at the
// controls. The bar's place lives in the profile under Settings, FloatingBarPos, and is written as
// the window is destroyed, so a test that opens a second bar destroys and resets the first.
class GuiFloatingBar : public OffScreenViewTest {
 protected:
  GuiFloatingBar() : OffScreenViewTest(320, 240) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    // A skip in the base SetUp does not stop this one, so it has to be asked for before the
    // document is used.
    if (IsSkipped()) return;
    InstallFloatingBar();
    walls = doc.m_layers.CreateLayer("Muros", 7, kVisible);
    doors = doc.m_layers.CreateLayer("Puertas", 7, kVisible);
  }
  void TearDown() override {
    // The window goes first, while the document its tabs point to still exists; the factory and
    // the off-screen view follow. The pointer is null when a test has already reset the bar or was
    // skipped.
    if (bar) bar->DestroyWindow();
    SetFloatingBarFactory(nullptr);
    OffScreenViewTest::TearDown();
  }
  CFloatingBarDialog& Open() {
    // The fixture owns the bar, so the returned reference holds until the bar is destroyed or
    // replaced by another Open.
    bar = GetFloatingBarFactory()();
    EXPECT_TRUE(bar->Create(nullptr, &doc));
    return *dynamic_cast<CFloatingBarDialog*>(bar->Window());
  }
  CEntity* Put(CLayer* layer, short colour) {
    auto* entity = new CLine(CVector(0, 0, 0), CVector(1, 0, 0));
    // The handle is set before the entity enters the layer, because the tests look entities up
    // there by handle.
    entity->SetHandle(m_nextHandle++);
    entity->SetColor(colour);
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    return entity;
  }
  static void ShowTab(CFloatingBarDialog& dialog, int tab) {
    dialog.Tabs().SelectTab(tab);
    // The tab change is announced by hand so that the dialog's own handler runs as it would after
    // a click.
    dialog.SendMessage(CXTabCtrl::kMsgTabChanged, WPARAM(tab), 0);
  }
  static CString Caption(CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return text;
  }
  static CString ComboText(CComboBoxEx& combo) {
    const int chosen = combo.GetCurSel();
    CString text;
    // With nothing chosen GetCurSel is negative, and the text stays empty.
    if (chosen >= 0) combo.GetLBText(chosen, text);
    return text;
  }

  std::unique_ptr<CFloatingBar> bar;
  CLayer* walls = nullptr;
  CLayer* doors = nullptr;
  int m_nextHandle = 100;
};

TEST_F(GuiFloatingBar, OpensWhereItWasOrHiddenAndWritesItsPlaceWhenItGoes) {
  {
    // The profile holds no placement yet, so this is the bar's very first opening.
    CFloatingBarDialog& dialog = Open();
    EXPECT_FALSE(dialog.IsWindowVisible()) << "nothing stored: hidden";
    EXPECT_EQ(FloatingBarDocument(), &doc);
    bar->DestroyWindow();
    EXPECT_EQ(FloatingBarDocument(), nullptr) << "the tabs keep no document that may go";
    EXPECT_EQ(FloatingBarCurrentDocument(), nullptr);
    bar.reset();
  }
  struct Case {
    const char* stored;
    bool at;  // the bar opens at the stored corner
  };
  // The last four of the ten numbers are the window's left, top, right and bottom: 200,150,210,160
  // puts the corner at (200,150). Each of the other strings spoils one condition: the top edge,
  // the left edge or the count of numbers.
  const Case cases[] = {
      {"0,1,-1,-1,-1,-1,200,150,210,160", true},
      {"0,1,-1,-1,-1,-1,200,-20,400,100", false},   // above the screen
      {"0,1,-1,-1,-1,-1,1590,150,1790,250", false}, // almost all off to the right
      {"0,1,-1,-1,-1,-1,200,150,400", false},       // nine numbers: nothing stored
  };
  for (const Case& c : cases) {
    profile.WriteProfileString("Settings", "FloatingBarPos", c.stored);
    CFloatingBarDialog& dialog = Open();
    CRect rect;
    dialog.GetWindowRect(&rect);
    // Both stored corners count as opening in place, so the third case fails if the bar lands at
    // (1590,150), even though the expected flag names no corner.
    EXPECT_EQ(rect.TopLeft() == CPoint(200, 150) || rect.TopLeft() == CPoint(1590, 150), c.at) << c.stored;
    WINDOWPLACEMENT parsed{};
    // The bar must be visible exactly when the reader accepts the stored string, so the dialog and
    // the reader cannot disagree about what is usable.
    EXPECT_EQ(dialog.IsWindowVisible() != FALSE, ReadFloatingBarPlacement(profile, parsed)) << c.stored;
    if (c.at) {
      // The size is kept and the corner moved to (300,250), a place found in none of the stored
      // strings, so reading it back proves that the bar wrote it.
      dialog.MoveWindow(300, 250, rect.Width(), rect.Height());
      dialog.SendMessage(WM_CLOSE);
      EXPECT_FALSE(dialog.IsWindowVisible()) << "closing hides";
    }
    bar->DestroyWindow();
    bar.reset();
    if (c.at) {
      // Read after the window was destroyed, since that is when the place is written.
      ASSERT_TRUE(ReadFloatingBarPlacement(profile, parsed));
      EXPECT_EQ(CPoint(parsed.rcNormalPosition.left, parsed.rcNormalPosition.top), CPoint(300, 250));
      CFloatingBarDialog& again = Open();
      again.GetWindowRect(&rect);
      EXPECT_EQ(rect.TopLeft(), CPoint(300, 250)) << "back after a restart";
      // The bar was closed, and so hidden, before it was destroyed, yet it opens visible: closing
      // it does not carry over to the next start.
      EXPECT_TRUE(again.IsWindowVisible());
      bar->DestroyWindow();
      bar.reset();
    }
    profile.WriteProfileString("Settings", "FloatingBarPos", "");
  }
}

TEST_F(GuiFloatingBar, EachTabNamesTheBar) {
  // A stored place makes the bar open visible, which the window captures below need.
  profile.WriteProfileString("Settings", "FloatingBarPos", "0,1,-1,-1,-1,-1,40,40,240,140");
  CFloatingBarDialog& dialog = Open();
  ASSERT_EQ(dialog.Tabs().TabCount(), 6);
  const char* captions[] = {"Propiedades de dibujo", "Ver", "Edición", "Vista dinámica", "Sombras", "Iluminación"};
  const char* shots[] = {"floating-bar-properties.png", "floating-bar-view.png", "floating-bar-edit.png",
                         "floating-bar-dynamic-view.png", "floating-bar-shadow.png", "floating-bar-lighting.png"};
  // Counting down reaches the first tab last, so its caption is checked after a change of tab and
  // not merely as the bar opens.
  for (int tab = 5; tab >= 0; --tab) {
    ShowTab(dialog, tab);
    EXPECT_EQ(Caption(dialog), captions[tab]);
    // WM_KICKIDLE is the message that makes dialog windows bring their command states up to date;
    // it goes out before the capture so that the buttons show their settled look.
    dialog.SendMessage(WM_KICKIDLE);
    ASSERT_TRUE(kv::WaitForIdle());
    EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath(shots[tab])));
  }
  // The edit page's second bar ends with "Unir", run by the document like its neighbours.
  EXPECT_EQ(dialog.EditTab().Bar(1).GetCount(), 8);
  // Index 7 is the last of the eight buttons counted above.
  EXPECT_EQ(dialog.EditTab().Bar(1).CommandToIndex(33114), 7);
}

TEST_F(GuiFloatingBar, PropertiesPageShowsAndAppliesLayerAndColour) {
  CFloatingBarDialog& dialog = Open();
  CFloatingBarTabProperties& page = dialog.PropertiesTab();
  CComboBoxEx& layers = page.LayerCombo();
  EXPECT_EQ(layers.GetCount(), int(doc.m_layers.GetLayersInOrder().size()));
  EXPECT_EQ(ComboText(layers), doc.m_layers.GetCurrentLayer()->GetName());
  EXPECT_EQ(page.ColorControl().m_pColorTable, doc.GetColorTable());

  // No selection: the chosen layer becomes current, the chosen colour new entities' colour.
  layers.SetCurSel(layers.FindStringExact(-1, "Puertas"));
  // SetCurSel sends no CBN_SELCHANGE, so the test sends the notification with the combo's id and
  // code packed as the combo would.
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CFloatingBarTabProperties::kLayerId, CBN_SELCHANGE), LPARAM(layers.m_hWnd));
  EXPECT_EQ(doc.m_layers.GetCurrentLayer(), doors);
  // The message carries the chosen colour index in its first parameter and the control's handle in
  // its second.
  page.SendMessage(CChooseColorControl::kMsgIndexChanged, 5, LPARAM(page.ColorControl().m_hWnd));
  EXPECT_EQ(doc.GetPropertiesColor(), 5);

  // A selection of two walls: their layer and their common colour, both changed for them alone.
  CEntity* first = Put(walls, 3);
  // Both walls get colour 3, so the page has one common colour to show.
  CEntity* second = Put(walls, 3);
  doc.SelectEntity(first);
  doc.SelectEntity(second);
  page.UpdateFromDocument(true);
  EXPECT_EQ(ComboText(layers), "Muros");
  EXPECT_EQ(page.ColorControl().m_nIndex, 3);
  page.SendMessage(CChooseColorControl::kMsgIndexChanged, 7, LPARAM(page.ColorControl().m_hWnd));
  EXPECT_EQ(first->GetColor(), 7);
  EXPECT_EQ(second->GetColor(), 7);
  // The earlier choice of 5 stands: with a selection, the colour 7 went to the entities and left
  // the colour for new ones alone.
  EXPECT_EQ(doc.m_newEntityColour, 5);
  // Changed behind the page's back, so the control learns of it only through the update that
  // follows.
  second->SetColor(9);
  page.UpdateFromDocument(false);
  EXPECT_EQ(page.ColorControl().m_nIndex, -1) << "different colours: none";
  layers.SetCurSel(layers.FindStringExact(-1, "Puertas"));
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CFloatingBarTabProperties::kLayerId, CBN_SELCHANGE), LPARAM(layers.m_hWnd));
  // Finding both handles in the other layer shows that the entities moved there instead of the
  // current layer being changed.
  EXPECT_EQ(doors->Find(first->GetHandle()), first);
  EXPECT_EQ(doors->Find(second->GetHandle()), second);
  // The menus show the commands' pictures of the page's strip.
  EXPECT_EQ(FindMenuCommandImage(32300).first, &page.MenuImages());
  // The lookup returns the strip first and the picture's index within it second.
  EXPECT_EQ(FindMenuCommandImage(32300).second, 14);
}

TEST_F(GuiFloatingBar, DynamicViewPadsMoveTheViewsCamera) {
  CFloatingBarDialog& dialog = Open();
  CFloatingBarTabDynamicView& page = dialog.DynamicViewTab();
  ShowTab(dialog, CFloatingBarDialog::kDynamicView);
  // Nothing is stored in the profile, so the bar opened hidden, and a child of a hidden window
  // does not count as visible whatever its own state is.
  dialog.ShowWindow(SW_SHOW);
  const auto shown = [&](UINT id) { return page.Pad(id).IsWindowVisible() != FALSE; };
  EXPECT_TRUE(shown(kPadC) && shown(kPadP) && shown(kPadZ));
  EXPECT_FALSE(shown(kPadR) || shown(kPadD) || page.Pitch().IsWindowVisible());

  CIGPane& pane = doc.m_panes[0];
  const CPoint z = page.Pad(kPadZ).Centre();
  const double height = pane.CurrentZoom()->m_height;
  page.PadClicked(kPadZ, z + CPoint(0, 10));
  // Ten pixels below the centre enlarge the view's height by a tenth: 200 would become 220. The
  // tolerance scales with the height, so it holds for any starting zoom.
  EXPECT_NEAR(pane.CurrentZoom()->m_height, height * 1.1, 1e-9 * height);

  // In first person the walk pads show; R walks forward.
  doc.SetPaneFlagState(pane_flags::kPerspective, true, CIGDoc::kActivePane);
  // The flag was set on the document, not through the bar, so the page is told to choose its pads
  // again.
  page.UpdatePads();
  EXPECT_TRUE(shown(kPadR) && shown(kPadD) && page.Pitch().IsWindowVisible());
  EXPECT_FALSE(shown(kPadC) || shown(kPadP) || shown(kPadZ));
  // A copy, because the click moves the pane's own observer.
  const CVector before = pane.m_observer;
  page.PadClicked(kPadR, page.Pad(kPadR).Centre() + CPoint(0, -50));
  EXPECT_GT((pane.m_observer - before).Length(), 0.5);
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath("floating-bar-dynamic-view-walking.png")));

  // Without a view the pads do nothing.
  doc.shown = nullptr;
  // Copied before a click far from the pad's centre, one that would move the observer if a view
  // were there.
  const CVector kept = pane.m_observer;
  page.PadClicked(kPadR, CPoint(0, 0));
  EXPECT_EQ(pane.m_observer.x, kept.x);
}

TEST_F(GuiFloatingBar, ShadowPageSetsTheSunsDayAndTime) {
  CWorldLocation& site = doc.GetWorldLocation();
  site.m_siteDate = COleDateTime(2024, 6, 21, 0, 0, 0);
  // The site is filled before the bar opens, so the first checks show what the page reads as it is
  // created.
  site.m_solarTime = CWorldLocation::TimeOfSeconds(12 * 3600);
  site.m_latitude = 36.67;
  CFloatingBarDialog& dialog = Open();
  CFloatingBarTabShadow& page = dialog.ShadowTab();
  ASSERT_TRUE(page.IsReady());
  // 31 + 28 + 31 + 30 + 31 + 21 = 172. By the calendar of 2024 it would be day 173, but the bar
  // has the same days for every year.
  EXPECT_EQ(page.DayBar().GetPos(), 172) << "21 June, no 29 February";
  EXPECT_EQ(page.SecondsBar().GetPos(), 43200);
  EXPECT_FALSE(page.LatitudeEdit().IsWindowEnabled());
  CString shown;
  page.LatitudeEdit().GetWindowText(shown);
  // 0.67 of a degree is 40.2 minutes, and 0.2 of a minute is 12 seconds.
  EXPECT_EQ(shown, "36° 40' 12''N");

  // Day 60 of a leap year is 1 March; the seconds bar's end is 23:59:59.
  page.DayBar().SetPos(60);
  // SetPos moves the thumb silently; the scroll message to the page is what makes it read the bar.
  page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), LPARAM(page.DayBar().m_hWnd));
  EXPECT_EQ(site.m_siteDate.GetMonth(), 3);
  EXPECT_EQ(site.m_siteDate.GetDay(), 1);
  // The bar changes day and month and leaves the year of the site alone.
  EXPECT_EQ(site.m_siteDate.GetYear(), 2024);
  page.SecondsBar().SetPos(86399);
  page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), LPARAM(page.SecondsBar().m_hWnd));
  // 23 * 3600 + 59 * 60 + 59 = 86399, one second short of a full day.
  EXPECT_EQ(CWorldLocation::GetSecondsOfDay(site.m_solarTime), 86399);
  COleDateTime picked;
  page.TimePicker().GetTime(picked);
  EXPECT_EQ(CWorldLocation::GetSecondsOfDay(picked), 86399);

  // The same latitude leaves the edit (a lower-case hemisphere letter reads back the same); 1e-7
  // degrees away it is written again.
  struct Case {
    double latitude;
    const char* shown;
  };
  // A ten-millionth of a degree is about 0.0004 seconds of arc, so both latitudes print the same.
  // The lower-case letter is the marker: it survives if the edit was left alone and turns into a
  // capital if it was written.
  const Case cases[] = {{36.67, "36° 40' 12''n"}, {36.67 + 1e-7, "36° 40' 12''N"}};
  for (const Case& c : cases) {
    page.LatitudeEdit().SetWindowText("36° 40' 12''n");
    site.m_latitude = c.latitude;
    page.UpdateFromDocument();
    page.LatitudeEdit().GetWindowText(shown);
    EXPECT_EQ(shown, c.shown) << c.latitude;
  }
  page.LatitudeEdit().SetWindowText("");
  page.UpdateFromDocument();
  page.LatitudeEdit().GetWindowText(shown);
  EXPECT_EQ(shown, "36° 40' 12''N") << "an empty edit is filled";
}

TEST_F(GuiFloatingBar, LightingPageFollowsTheDocumentsLight) {
  doc.m_light.m_ambient = 0.25f;
  doc.m_light.m_position = CVector(10, -20, 300);
  CFloatingBarDialog& dialog = Open();
  CFloatingBarTabLighting& page = dialog.LightingTab();
  EXPECT_EQ(page.Bar(CFloatingBarTabLighting::kAmbientId).GetPos(), 25);
  // The test does not set the diffuse part, so 90 is what the document's own light starts with.
  EXPECT_EQ(page.Bar(CFloatingBarTabLighting::kDiffuseId).GetPos(), 90);
  EXPECT_EQ(page.Bar(CFloatingBarTabLighting::kYId).GetPos(), -20);
  // The position bars carry the coordinates as they are, while the intensity bars count
  // hundredths.
  EXPECT_EQ(page.Bar(CFloatingBarTabLighting::kZId).GetPos(), 300);

  CSliderCtrl& specular = page.Bar(CFloatingBarTabLighting::kSpecularId);
  specular.SetPos(40);
  page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), LPARAM(specular.m_hWnd));
  EXPECT_FLOAT_EQ(doc.m_light.m_specular, 0.4f);
  CSliderCtrl& x = page.Bar(CFloatingBarTabLighting::kXId);
  x.SetPos(-150);
  page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), LPARAM(x.m_hWnd));
  EXPECT_EQ(doc.m_light.m_position.x, -150);
  // Moving the x bar must leave the other coordinates of the light as they were.
  EXPECT_EQ(doc.m_light.m_position.z, 300);

  // Locked by the sun: only the ambient and specular bars move.
  page.UpdateFromLight(true);
  // The ambient and specular bars stay usable under the sun; the loop after this one checks that
  // the diffuse and position bars do not.
  for (int id : {CFloatingBarTabLighting::kAmbientId, CFloatingBarTabLighting::kSpecularId})
    EXPECT_TRUE(page.Bar(id).IsWindowEnabled()) << id;
  for (int id : {CFloatingBarTabLighting::kDiffuseId, CFloatingBarTabLighting::kXId, CFloatingBarTabLighting::kYId,
                 CFloatingBarTabLighting::kZId})
    EXPECT_FALSE(page.Bar(id).IsWindowEnabled()) << id;
}

}  // namespace
