// The options sheet on a real screen, opened by the document's options command
// (bin/screenshots/options-*.png): the pages from the document's settings and back on OK only,
// the page last shown remembered, the wheel labels, the pixel format report, the slider of the
// line widths, the restore questions and the previews of the labels and the edges.
#include <gtest/gtest.h>

#include <set>

#include "OstrelaBIM/Document/ConfigurationOpts.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Ui/InterfaceDialogs.h"
#include "OstrelaBIM/Ui/OptionsPropSheet.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

// The edge style and the configuration belong to the process and not to the document, so the
// fixture copies them before a test and puts them back afterwards. Otherwise a sheet closed with
// OK would change the starting point of later tests. The page numbers used below are 0 for OpenGL,
// 1 for navigation, 3 for tooltips and 4 for edges.
class GuiOptionsSheet : public OffScreenViewTest {
 protected:
  GuiOptionsSheet() : OffScreenViewTest(320, 240) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    if (IsSkipped()) return;
    m_previous = InstallInterfaceDialogs();
    // Both functions give access to shared objects; these members are copies by value, so later
    // changes do not reach them.
    m_edges = EdgeStyle();
    m_options = ConfigurationOpts();
  }
  void TearDown() override {
    // The shared state is restored before the base class takes down the document and the view.
    DocumentDialogs() = m_previous;
    EdgeStyle() = m_edges;
    ConfigurationOpts() = m_options;
    OffScreenViewTest::TearDown();
  }
  // Runs the document's command; the hook sees the sheet.
  void RunSheet(int page, const std::function<void(COptionsPropSheet&)>& act) {
    // The hook object has to outlive the modal call below, during which act runs. act must close
    // the sheet itself. A page of -1 asks for no particular page, and the command is expected to
    // return true even after a cancel.
    ModalHookScope hook([&](CWnd& window) {
      auto* sheet = dynamic_cast<COptionsPropSheet*>(&window);
      if (!sheet) return;
      kv::WaitForIdle();
      act(*sheet);
    });
    EXPECT_TRUE(doc.PixelFormatDialog(nullptr, page));
  }
  template <class Page>
  static Page& Show(COptionsPropSheet& sheet, Page& page) {
    // A property page gets its window when it is first shown, so its controls can be used only
    // after this step. Returning the page lets a test activate it and name it in one line.
    sheet.SetActivePage(&page);
    kv::WaitForIdle();
    return page;
  }
  // BM_CLICK acts as a real press: it changes the button's state and notifies the page. The id
  // must exist on a page already created, as the pointer is used unchecked.
  static void Click(CWnd& page, int id) { page.GetDlgItem(id)->SendMessage(BM_CLICK); }
  // IsWindowVisible also looks at the parents, so the answer means something only while the page
  // is the active one.
  static bool Shown(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowVisible() != FALSE; }
  static void Capture(CWnd& window, const char* name) {
    // Pending paints and layout finish first, so the picture shows the state after the last
    // action.
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath(name)));
  }

  IDocumentDialogs* m_previous = nullptr;
  CEdgeStyle m_edges;
  CConfigurationOpts m_options;
};

TEST_F(GuiOptionsSheet, ReopensOnThePageLastShownUnlessAPageIsAsked) {
  RunSheet(3, [](COptionsPropSheet& sheet) {
    EXPECT_EQ(sheet.GetPageCount(), 5);
    EXPECT_EQ(sheet.GetActiveIndex(), 3) << "the page asked";
    // The sheet opens on 3 and moves to 2 before it closes, so the next opening can tell the last
    // page shown from the page asked. Cancelling does not discard this memory.
    sheet.SetActivePage(2);
    sheet.EndDialog(IDCANCEL);
  });
  RunSheet(-1, [](COptionsPropSheet& sheet) {
    EXPECT_EQ(sheet.GetActiveIndex(), 2) << "the page shown when the last sheet closed";
    sheet.EndDialog(IDCANCEL);
  });
  RunSheet(0, [](COptionsPropSheet& sheet) {
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    sheet.EndDialog(IDCANCEL);
  });
}

TEST_F(GuiOptionsSheet, OkTakesEveryPageBackAndCancelNothing) {
  // Starts from the default values, since the expectations below name them, such as wheel mode 1.
  ConfigurationOpts() = CConfigurationOpts();
  // Cancel has to come first. After the OK round the profile holds real values, and the checks
  // that nothing was written would fail.
  for (const int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    RunSheet(0, [&](COptionsPropSheet& sheet) {
      COptionsPageNavigation& navigation = Show(sheet, sheet.m_navigation);
      EXPECT_TRUE(navigation.IsDlgButtonChecked(COptionsPageNavigation::kWheelRightId)) << "mode 1 by default";
      // The left radio stands for wheel mode 0 and the right one for mode 1, so this click must
      // turn the kept mode from 1 to 0.
      Click(navigation, COptionsPageNavigation::kWheelLeftId);
      navigation.m_rotationSpeed.SetPos(15);
      navigation.m_navSteps.SetPos(6);
      Click(navigation, COptionsPageNavigation::kViewPointIconId);
      COptionsPageSelection& selection = Show(sheet, sheet.m_selection);
      Click(selection, 642);
      Click(selection, 703);
      selection.SetDlgItemText(COptionsPageSelection::kMinPixelsId, "7");
      COptionsPageTooltips& tooltips = Show(sheet, sheet.m_tooltips);
      Click(tooltips, COptionsPageTooltips::kStandardId);
      COptionsPageEdges& edges = Show(sheet, sheet.m_edges);
      Click(edges, COptionsPageEdges::kLightingId);
      // The answer is sent as the button's own command, because the pages hand their values back
      // on the sheet's OK path.
      sheet.SendMessage(WM_COMMAND, WPARAM(answer));
    });
    const CConfigurationOpts& kept = ConfigurationOpts();
    const kv::Profile& p = profile;
    constexpr char kSection[] = "Settings\\Configuration";
    if (answer == IDCANCEL) {
      EXPECT_EQ(kept.mouseWheelZoomMode, 1);
      // 99 is the default passed to the read, so getting it back shows that the key does not exist
      // in the profile.
      EXPECT_EQ(p.GetProfileInt(kSection, "MouseWheelZoomMode", 99), 99u) << "nothing written";
      EXPECT_EQ(p.GetProfileInt("Settings\\Tooltips", "Style", 99), 99u);
      EXPECT_FALSE(EdgeStyle().lighting);
      continue;
    }
    EXPECT_EQ(kept.mouseWheelZoomMode, 0);
    EXPECT_EQ(kept.dynamicViewRotationSpeed, 15);
    EXPECT_EQ(kept.navStepsCount, 6);
    EXPECT_EQ(kept.showViewPointIcon, 1);
    EXPECT_EQ(kept.selectionCursor, 1);
    EXPECT_EQ(kept.cursorLines, 2);
    EXPECT_EQ(kept.minPixelsToDrawVertices, 7);
    // The test never touches this value; it must come through the round trip unchanged.
    EXPECT_EQ(kept.maxSelectionCountToDrawVertices, 200);
    EXPECT_EQ(p.GetProfileInt(kSection, "MouseWheelZoomMode", 99), 0u);
    EXPECT_EQ(p.GetProfileInt(kSection, "NavStepsCount", 99), 6u);
    EXPECT_EQ(p.GetProfileInt(kSection, "SelectionCursor", 99), 1u);
    EXPECT_EQ(ToolShared().invertWheel, 0) << "the wheel at once";
    EXPECT_EQ(ToolShared().cursorLines, 2);
    // The settings must reach the open view and the document's scene as well as the stored
    // options, without reopening anything.
    EXPECT_EQ(view.NavigationSteps(), 6);
    EXPECT_TRUE(doc.SceneSettings().showViewPointIcon);
    EXPECT_EQ(p.GetProfileInt("Settings\\Tooltips", "Style", 99), 0u);
    EXPECT_EQ(p.GetProfileInt("Settings\\Tooltips", "TitleFont", 0), 0u);
    EXPECT_EQ(p.GetProfileString("Settings\\Tooltips", "TitleFont", ""), "Calibri");
    EXPECT_TRUE(EdgeStyle().lighting);
    EXPECT_EQ(p.GetProfileInt("Settings\\Edges", "Lighting", 99), 1u);
  }
}

TEST_F(GuiOptionsSheet, TheWheelLabelsFollowTheRadioChecked) {
  RunSheet(1, [&](COptionsPropSheet& sheet) {
    COptionsPageNavigation& page = sheet.m_navigation;
    using Page = COptionsPageNavigation;
    // Each case names the two labels its radio shows. The loop below checks all four labels, so
    // the pair of the other radio must also be hidden.
    struct {
      int radio;
      std::set<int> shown;
    } cases[] = {{Page::kWheelRightId, {Page::kRightInId, Page::kRightOutId}},
                 {Page::kWheelLeftId, {Page::kLeftOutId, Page::kLeftInId}}};
    for (const auto& c : cases) {
      Click(page, c.radio);
      for (const int label : {Page::kLeftOutId, Page::kLeftInId, Page::kRightInId, Page::kRightOutId})
        EXPECT_EQ(Shown(page, label), c.shown.count(label) == 1) << c.radio << " " << label;
    }
    Click(page, Page::kWheelRightId);
    EXPECT_EQ(page.m_rotationSpeed.GetPageSize(), 5);
    EXPECT_EQ(page.m_navSteps.GetPageSize(), 6);
    int low = 0, high = 0;
    page.m_navSteps.GetRange(low, high);
    EXPECT_EQ(high, 24);
    // A mark every 6 up to 24 makes four intervals and therefore five marks, counting both ends.
    EXPECT_EQ(page.m_navSteps.GetNumTics(), 5u) << "6, 12 and 18 and the ends";
    Capture(sheet, "options-navigation.png");
    Show(sheet, sheet.m_selection);
    Capture(sheet, "options-selection.png");
    sheet.EndDialog(IDCANCEL);
  });
}

TEST_F(GuiOptionsSheet, TheOpenGlPageReportsTheViewsFormat) {
  using Page = COptionsPageOpenGL;
  PIXELFORMATDESCRIPTOR d{};
  const struct {
    DWORD flags;
    const char* text;
  } accelerations[] = {{0, "Hardware (ICD)"},
                       {PFD_GENERIC_FORMAT | PFD_GENERIC_ACCELERATED, "Hardware (MCD)"},
                       {PFD_GENERIC_FORMAT, "Software"}};
  for (const auto& a : accelerations) {
    d.dwFlags = a.flags;
    EXPECT_EQ(Page::AccelerationText(d), a.text);
  }
  // Spaces become line breaks. A null second string leaves out the separator and the WGL heading
  // along with the names.
  EXPECT_EQ(Page::ExtensionsText("GL_A GL_B", nullptr), "GL_A\r\nGL_B");
  EXPECT_EQ(Page::ExtensionsText("GL_A", "WGL_X WGL_Y"), "GL_A\r\n--------\r\nExtensiones WGL_ARB:\r\nWGL_X\r\nWGL_Y");

  RunSheet(0, [&](COptionsPropSheet& sheet) {
    Page& page = sheet.m_openGL;
    EXPECT_EQ(page.m_List.GetItemCount(), 19);
    EXPECT_EQ(page.m_List.GetItemText(0, 0), "Índice");
    CString index;
    // The first row must show the format really set on the view's device context, so the expected
    // text is computed at run time.
    index.Format("%d", GetPixelFormat(view.DeviceContext()));
    EXPECT_EQ(page.m_List.GetItemText(0, 1), index);
    EXPECT_EQ(page.m_List.GetItemText(1, 1), "Si") << "supports OpenGL";
    CString version;
    page.GetDlgItemText(Page::kVersionId, version);
    EXPECT_FALSE(version.IsEmpty()) << "the view's context is current";
    // Antialiasing needs acceleration and a driver that offers multisampling.
    EXPECT_EQ(page.GetDlgItem(Page::kMultisampleId)->IsWindowEnabled() != FALSE,
              page.m_bMultisampleSupported && page.m_bAccelerated);
    // The flag is forced so that both outcomes can be tested whatever the driver offers. The page
    // reads it again when it handles the click on the acceleration box.
    page.m_bMultisampleSupported = 0;
    page.CheckDlgButton(Page::kAcceleratedId, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(Page::kAcceleratedId, BN_CLICKED));
    EXPECT_FALSE(page.GetDlgItem(Page::kMultisampleId)->IsWindowEnabled()) << "no multisampling";
    page.m_bMultisampleSupported = 1;
    // CheckDlgButton changes the box without notifying the page, so the click notification is sent
    // by hand after it.
    page.CheckDlgButton(Page::kAcceleratedId, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(Page::kAcceleratedId, BN_CLICKED));
    EXPECT_TRUE(page.GetDlgItem(Page::kMultisampleId)->IsWindowEnabled());
    // A real click toggles the box, here from checked to unchecked. Multisampling is still marked
    // as supported, so only the lost acceleration can disable its control.
    Click(page, Page::kAcceleratedId);
    EXPECT_FALSE(page.GetDlgItem(Page::kMultisampleId)->IsWindowEnabled());
    Capture(sheet, "options-opengl.png");
    sheet.EndDialog(IDCANCEL);
  });
}

TEST_F(GuiOptionsSheet, TheEdgeWidthSliderFollowsTheLineWidths) {
  const float range[2] = {1, 10};
  // The slider works in hundredths of a width: 1 to 10 becomes 100 to 1000. The step of 0.125
  // would be 12.5 hundredths, and the page step is the whole part, 12.
  const COptionsPageEdges::SliderSteps steps = COptionsPageEdges::WidthSteps(range, 0.125f);
  EXPECT_EQ(steps.lowest, 100);
  EXPECT_EQ(steps.highest, 1000);
  EXPECT_EQ(steps.line, 1);
  EXPECT_EQ(steps.page, 12);
}

TEST_F(GuiOptionsSheet, RestoringTheEdgesAsksAndResetsEvenTheHiddenFactors) {
  using Page = COptionsPageEdges;
  RunSheet(4, [&](COptionsPropSheet& sheet) {
    Page& page = sheet.m_edges;
    EXPECT_FALSE(Shown(page, Page::kBlendId));
    EXPECT_FALSE(Shown(page, Page::kSourceId));
    Capture(sheet, "options-edges.png");
    // The combo is hidden but exists and keeps its selection, so the test can still change the
    // factor behind it.
    CComboBox& source = *static_cast<CComboBox*>(page.GetDlgItem(Page::kSourceId));
    source.SetCurSel(0);
    // SetCurSel sends no notification, so the page learns of the new factor only through this
    // message.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(Page::kSourceId, CBN_SELCHANGE), LPARAM(source.m_hWnd));
    Click(page, Page::kLightingId);
    EXPECT_EQ(page.m_nBlendFuncS, 0);
    EXPECT_EQ(page.m_bLighting, 1);
    {
      // The block ends this script before the next one starts, so the No and the Yes are answered
      // and counted separately.
      kv::MessageBoxScript boxes;
      boxes.Answer(IDNO);
      Click(page, Page::kRestoreId);
      // A failed ASSERT leaves the lambda here, before the first text is read from an empty list.
      ASSERT_EQ(boxes.Texts().size(), 1u);
      EXPECT_EQ(boxes.Texts()[0],
                "¿ Desea recuperar la configuración predeterminada de dibujo de las aristas de las entidades ?");
      EXPECT_EQ(page.m_nBlendFuncS, 0) << "No changes nothing";
      EXPECT_EQ(page.m_bLighting, 1);
    }
    kv::MessageBoxScript boxes;
    boxes.Answer(IDYES);
    Click(page, Page::kRestoreId);
    EXPECT_EQ(page.m_nBlendFuncS, 770);
    EXPECT_EQ(page.m_nBlendFuncD, 771);
    EXPECT_EQ(page.m_bLighting, 0);
    EXPECT_EQ(page.m_nWidth, 100);
    // The combo stores the factor as item data, not as its position, and restoring must move the
    // visible choice along with the member.
    EXPECT_EQ(int(source.GetItemData(source.GetCurSel())), 770);
    sheet.EndDialog(IDCANCEL);
  });
}

TEST_F(GuiOptionsSheet, ThePreviewKeepsTheEdgeSettingsOfTheProcess) {
  // A width unlike the one the slider will show, so a preview that left the page's value in the
  // shared style would be noticed.
  EdgeStyle().width = 1.5;
  RunSheet(4, [&](COptionsPropSheet& sheet) {
    COptionsPageEdges& page = sheet.m_edges;
    EXPECT_TRUE(page.m_Preview.GetSafeHandle()) << "the sample prism drawn";
    // Moves the slider up by one page step. SetPos does not notify, so the scroll message follows
    // with the slider's handle, from which the page tells which slider moved.
    page.m_width.SetPos(int(page.m_width.GetPos() + page.m_width.GetPageSize()));
    page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), LPARAM(page.m_width.m_hWnd));
    EXPECT_DOUBLE_EQ(EdgeStyle().width, 1.5) << "the page's width for the picture only";
    Capture(sheet, "options-edges-wider.png");
    sheet.EndDialog(IDCANCEL);
  });
}

TEST_F(GuiOptionsSheet, TheTooltipsPageShowsItsControlsForItsOwnStyleOnly) {
  using Page = COptionsPageTooltips;
  RunSheet(3, [&](COptionsPropSheet& sheet) {
    Page& page = sheet.m_tooltips;
    EXPECT_TRUE(Shown(page, Page::kSampleId));
    EXPECT_TRUE(page.m_Sample.GetSafeHandle());
    Capture(sheet, "options-tooltips.png");
    // The first picker of a pair sets the pair's colour and the other picker's hue.
    CWnd& picker = *page.GetDlgItem(Page::kBack1PickerId);
    CRect field;
    picker.GetClientRect(&field);
    // The press and release fall a third across and a quarter down the field, inside the picker
    // whatever its size.
    picker.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(field.Width() / 3, field.Height() / 4));
    picker.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(field.Width() / 3, field.Height() / 4));
    auto& luminance = *dynamic_cast<CMFCColorPickerCtrl*>(page.GetDlgItem(Page::kBack1LuminanceId));
    // The cast to a reference throws if the control is not a colour picker, so a wrong control
    // cannot pass unnoticed.
    EXPECT_EQ(page.m_crBack1, dynamic_cast<CMFCColorPickerCtrl&>(picker).GetColor());
    EXPECT_EQ(luminance.GetHls().hue, dynamic_cast<CMFCColorPickerCtrl&>(picker).GetHls().hue);
    // Sizes by the combo's prefix search: a size not listed takes the first that starts with it.
    CComboBox& size = *static_cast<CComboBox*>(page.GetDlgItem(Page::kTitleSizeId));
    // Set directly in the member, without the combo, to have a value that differs from the default
    // of 10 that restoring brings back.
    page.m_nTitleSize = 2;
    {
      kv::MessageBoxScript boxes;
      boxes.Answer(IDNO);
      Click(page, Page::kRestoreId);
      EXPECT_EQ(page.m_nTitleSize, 2) << "No changes nothing";
    }
    kv::MessageBoxScript boxes;
    boxes.Answer(IDYES);
    Click(page, Page::kRestoreId);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(page.m_nTitleSize, 10);
    CString text;
    size.GetLBText(size.GetCurSel(), text);
    EXPECT_EQ(text, "10");
    EXPECT_EQ(page.m_crBack1, RGB(192, 232, 237));
    EXPECT_EQ(page.m_nStyle, 1) << "the style stays";
    // The standard style hides the sample, the pickers, the fonts and both buttons; going back to
    // the custom style must show them again.
    Click(page, Page::kStandardId);
    for (const int id : {Page::kSampleId, Page::kBack1PickerId, Page::kTitleFontId, Page::kLuckId, Page::kRestoreId})
      EXPECT_FALSE(Shown(page, id)) << id;
    Click(page, Page::kCustomId);
    EXPECT_TRUE(Shown(page, Page::kLuckId));
    sheet.EndDialog(IDCANCEL);
  });
}

TEST_F(GuiOptionsSheet, TryingLuckDrawsColoursAndFacesInRange) {
  // The results fit the number times one less than the count, cut to a whole: 0.99 * 10 is 9.9, so
  // 9 of the 11 entries' indices 0 to 10. One entry gives 0, and the empty list is a case of its
  // own.
  EXPECT_EQ(COptionsPageTooltips::RandomIndex(0.99, 0), -1) << "an empty list selects nothing";
  EXPECT_EQ(COptionsPageTooltips::RandomIndex(0.99, 1), 0);
  EXPECT_EQ(COptionsPageTooltips::RandomIndex(0.99, 11), 9);
  using Page = COptionsPageTooltips;
  RunSheet(3, [&](COptionsPropSheet& sheet) {
    Page& page = sheet.m_tooltips;
    const CString face = page.m_strTitleFont;
    // The draw is random, so one click proves little; twenty repeat the range checks on fresh
    // colours and faces.
    for (int i = 0; i < 20; ++i) {
      Click(page, Page::kLuckId);
      for (const COLORREF c : {page.m_crBack1, page.m_crBack2, page.m_crTitle, page.m_crText})
        EXPECT_TRUE(GetRValue(c) < 255 && GetGValue(c) < 255 && GetBValue(c) < 255);
      CComboBox& faces = *static_cast<CComboBox*>(page.GetDlgItem(Page::kTitleFontId));
      // With 11 faces the index must stay below 10. The floor of 1 lets a list with a single face
      // select its index 0.
      EXPECT_LT(faces.GetCurSel(), std::max(1, faces.GetCount() - 1)) << "never the last face";
    }
    Capture(sheet, "options-tooltips-luck.png");
    sheet.EndDialog(IDCANCEL);
  });
}

}  // namespace
