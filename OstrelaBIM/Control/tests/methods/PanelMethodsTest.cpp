// The clipboard, paste tool, node renumbering, the floating tool bar's pages, printing and drawing
// into the host's owner-drawn button through the dispatch table of a sited control. Writes
// bin/screenshots/methods-shadow-page.png, methods-host-button.png, methods-host-panel.png and
// methods-most-used-commands.png for a person to look at, and
// methods-printed-page.png, the page the host printed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Ui/FloatingBarDialog.h"
#include "OstrelaBIM/Ui/GraphicsToolsPageCommands.h"
#include "OstrelaBIM/Ui/GraphicsToolsSheet.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/PrintInfo.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using bim::test::SitedControl;

class PanelMethods : public SitedControl {};

// A host dialog whose owner-drawn button shows the listed entities: it answers the button's
// drawing message with the control's method, as a host does.
class CHostDialog : public CWnd {
 public:
  COstrelaBIMCtrl* control = nullptr;
  std::vector<LONG> entities;
  std::vector<SHORT> colours;
  int drawn = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_DRAWITEM) return CWnd::WindowProc(message, wParam, lParam);
    std::vector<CComVariant> args{CComVariant::HostPointer(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)),
                                  CComVariant(entities.data()), CComVariant(colours.data()),
                                  CComVariant(LONG(entities.size())), CComVariant(LONG(0))};
    CComVariant result;
    if (control->Invoke(534, args, &result) == S_OK) ++drawn;
    return TRUE;
  }
};

bool IsNear(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// The pixels of the region near the colour, and the mean row they lie on.
struct Found {
  int count = 0;
  double meanRow = 0;
};

Found FindColour(const BTCImageData& pixels, const CRect& region, COLORREF colour, int tolerance) {
  Found found;
  for (int y = region.top; y < region.bottom; ++y)
    for (int x = region.left; x < region.right; ++x) {
      COLORREF at = 0;
      pixels.GetColorFromPixel(x, y, at);
      if (!IsNear(at, colour, tolerance)) continue;
      ++found.count;
      found.meanRow += y;
    }
  if (found.count) found.meanRow /= found.count;
  return found;
}

}  // namespace

TEST_F(PanelMethods, CutCopiesAndOnlyAsksForTheRemoval) {
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  Document().SelectEntityByHandle(&line);
  m_events.events.clear();
  EXPECT_TRUE(CallBool(131, {}));
  EXPECT_NE(m_events.Find(7), nullptr);
  EXPECT_NE(Document().FindEntity(line), nullptr);
  EXPECT_TRUE(Document().IsModelClipboardDataAvailable());
}

TEST_F(PanelMethods, PasteMakesThePasteToolCurrent) {
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  Document().SelectEntityByHandle(&line);
  EXPECT_TRUE(CallBool(57, {}));
  EXPECT_TRUE(CallBool(132, {}));
  EXPECT_EQ(CallLong(1102, {}), 34);
}

TEST_F(PanelMethods, NodeRenumbering) {
  AddLine({0, 0, 0}, {1, 0, 0});
  AddLine({1, 0, 0}, {2, 0, 0});
  EXPECT_EQ(CallBool(58, {}), CallLong(220, {}) != 0);
}

// The view's cached drawing names entities: a new document must not draw the old one's.
TEST_F(PanelMethods, ANewDocumentForgetsTheDrawingOfTheOldOne) {
  AddSurface(0, 0, 4, 4);
  m_control->Frame()->MainView()->RedrawWindow();
  kv::WaitForIdle();
  EXPECT_TRUE(m_control->ResetDocument());
  EXPECT_TRUE(Document().m_opaqueBatch.GetSelfDrawn().empty());
  EXPECT_TRUE(Document().m_transparentBatch.GetSelfDrawn().empty());
}

// Each page's test and toggle with its tab: the toggle shows the hidden bar on its page, hides the
// bar showing it, and switches a bar showing another page without hiding it.
TEST_F(PanelMethods, FloatingBarPagesToggle) {
  struct Page {
    DISPID isVisible, toggle;
    int tab;
  };
  const Page pages[] = {{52, 53, 0}, {257, 258, 3}, {360, 361, 4}, {112, 113, 5}};
  auto* bar = dynamic_cast<CFloatingBarDialog*>(m_control->Frame()->FloatingBar()->Window());
  ASSERT_NE(bar, nullptr);
  ASSERT_FALSE(bar->IsWindowVisible());
  for (const Page& page : pages) {
    EXPECT_FALSE(CallBool(page.isVisible, {})) << page.toggle;
    EXPECT_TRUE(CallBool(page.toggle, {})) << page.toggle;
    EXPECT_TRUE(bar->IsWindowVisible()) << page.toggle;
    EXPECT_EQ(bar->Tabs().GetCurSel(), page.tab);
    EXPECT_TRUE(CallBool(page.isVisible, {})) << page.toggle;
    for (const Page& other : pages) {
      if (other.toggle != page.toggle) {
        EXPECT_FALSE(CallBool(other.isVisible, {})) << other.isVisible;
      }
    }
    EXPECT_TRUE(CallBool(page.toggle, {})) << page.toggle;
    EXPECT_FALSE(bar->IsWindowVisible()) << page.toggle;
    EXPECT_FALSE(CallBool(page.isVisible, {})) << page.toggle;
  }
  EXPECT_TRUE(CallBool(361, {}));
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(bar->m_hWnd, kv::test::ScreenshotPath("methods-shadow-page.png")));
  EXPECT_TRUE(CallBool(113, {}));
  EXPECT_TRUE(bar->IsWindowVisible());
  EXPECT_TRUE(CallBool(112, {}));
  EXPECT_FALSE(CallBool(360, {}));
}

TEST_F(PanelMethods, LockedViewsDrawNothingUntilUnlocked) {
  CIGView* view = m_control->Frame()->MainView();
  int frames = 0;
  view->m_scene = [&](CIGView&, int) { ++frames; };
  auto redraw = [&] {
    frames = 0;
    view->RedrawWindow();
    kv::WaitForIdle();
    return frames;
  };
  ASSERT_GT(redraw(), 0);
  EXPECT_TRUE(CallBool(485, {CComVariant(SHORT(1))}));
  EXPECT_EQ(redraw(), 0);
  EXPECT_TRUE(CallBool(485, {CComVariant(SHORT(0))}));
  EXPECT_GT(redraw(), 0);
}

// The host's device context is a PDF page: the model view's picture lands on it.
TEST_F(PanelMethods, TheHostPrintsTheModelViewOnItsDeviceContext) {
  namespace fs = std::filesystem;
  AddSurface(0, 0, 4, 4);
  Call(1205, {CComVariant(LONG(1)), CComVariant(LONG(3))});  // the whole model in view
  ASSERT_TRUE(kv::WaitForIdle());
  const fs::path folder = fs::temp_directory_path() / ("printed" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path pdf = folder / "pagina.pdf", raster = folder / "pagina";
  {
    CPdfDC page(pdf.c_str(), 210, 297, 100);
    ASSERT_TRUE(page.IsOpen());
    CPrintInfo info;
    page.StartPage();
    Call(107, {CComVariant::HostPointer(static_cast<CDC*>(&page)), CComVariant::HostPointer(&info)});
    page.EndPage();
    EXPECT_TRUE(page.Close());
  }
  ASSERT_EQ(kv::RunProcess({"pdftoppm", "-r", "20", "-png", "-singlefile", pdf.c_str(), raster.c_str()}, true).exitCode, 0);
  BTCImageObject printed;
  ASSERT_TRUE(printed.Load((raster.string() + ".png").c_str()));
  const BTCImageData& pixels = *printed.GetObjectDataPtr();
  int coloured = 0;
  for (int y = 0; y < pixels.GetHeight(); ++y)
    for (int x = 0; x < pixels.GetWidth(); ++x) {
      COLORREF colour = 0;
      pixels.GetColorFromPixel(x, y, colour);
      if (colour != RGB(255, 255, 255)) ++coloured;
    }
  EXPECT_GT(coloured, 0) << "the page is blank";
  fs::copy_file(raster.string() + ".png", kv::test::ScreenshotPath("methods-printed-page.png"),
                fs::copy_options::overwrite_existing);
  fs::remove_all(folder);
}

// The button: a sunken edge of two pixels, the model inside it on the gradient background, the
// listed bars in their colours and the other one in the unlisted grey.
TEST_F(PanelMethods, TheHostsOwnerDrawnButtonShowsTheListedEntitiesInTheirColours) {
  CurrentLayer("Estructura", 0x10000 | 0x1);
  const LONG upper = CreateLine({0, 4, 0}, {6, 4, 0}), lower = CreateLine({0, 0, 0}, {6, 0, 0});
  CreateLine({0, 2, 0}, {6, 2, 0});
  // Nodes hidden: the button shows the bars alone.
  ASSERT_TRUE(CallBool(1413, {CComVariant(CallLong(1405, {})), CComVariant(LONG(0x1)), CComVariant::Bool(false),
                              CComVariant(LONG(0))}));
  Call(1205, {CComVariant(LONG(1)), CComVariant(LONG(3))});  // the whole model from above
  ASSERT_TRUE(kv::WaitForIdle());

  CHostDialog host;
  host.control = m_control.get();
  host.entities = {upper, lower};
  host.colours = {1, 6};  // the names of the nodes are blue
  ASSERT_TRUE(host.CreateEx(0, "HostDialog", "Vista previa", WS_OVERLAPPEDWINDOW, CRect(60, 60, 340, 300), nullptr, 0));
  CStatic caption;  // a frame's only child would fill it
  caption.Create("Elementos", WS_CHILD | WS_VISIBLE, CRect(10, 200, 200, 216), &host);
  const CRect button(20, 20, 220, 180);
  CButton preview;
  ASSERT_TRUE(preview.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, button, &host, 3001));
  host.ShowWindow(SW_SHOW);
  ASSERT_TRUE(kv::WaitUntil([&] { return host.drawn > 0; }));
  ASSERT_TRUE(kv::WaitForIdle());
  const std::string shot = kv::test::ScreenshotPath("methods-host-button.png");
  ASSERT_TRUE(kv::CaptureWindow(host.m_hWnd, shot));
  BTCImageObject image;
  ASSERT_TRUE(image.Load(shot.c_str()));
  const BTCImageData& pixels = *image.GetObjectDataPtr();
  const auto at = [&](int x, int y) {
    COLORREF colour = 0;
    pixels.GetColorFromPixel(x, y, colour);
    return colour;
  };

  // The sunken edge: dark above and left, light below and right, two rings.
  const int midX = button.CenterPoint().x, midY = button.CenterPoint().y;
  const struct {
    int x, y;
    COLORREF colour;
  } edge[] = {
      {button.left, midY, RGB(160, 160, 160)},       {midX, button.top, RGB(160, 160, 160)},
      {button.right - 1, midY, RGB(255, 255, 255)},  {midX, button.bottom - 1, RGB(255, 255, 255)},
      {button.left + 1, midY, RGB(105, 105, 105)},   {midX, button.top + 1, RGB(105, 105, 105)},
      {button.right - 2, midY, RGB(227, 227, 227)},  {midX, button.bottom - 2, RGB(227, 227, 227)},
  };
  for (const auto& e : edge) EXPECT_TRUE(IsNear(at(e.x, e.y), e.colour, 8)) << e.x << ", " << e.y;
  // Two pixels in, the background: green at the bottom, white at the top.
  EXPECT_TRUE(IsNear(at(button.left + 3, button.bottom - 3), RGB(98, 144, 69), 12));
  EXPECT_TRUE(IsNear(at(button.left + 3, button.top + 2), RGB(255, 255, 255), 12));

  CRect inside = button;
  inside.DeflateRect(2, 2);
  const CColorTable& table = Document().m_colours;
  // Saturated pens stand out of the background at a wide tolerance, the grey one at a narrow one.
  const Found red = FindColour(pixels, inside, table.GetRGB(1), 40);
  const Found magenta = FindColour(pixels, inside, table.GetRGB(6), 40);
  const Found grey = FindColour(pixels, inside, RGB(127, 127, 127), 12);
  ASSERT_GT(red.count, 0);
  ASSERT_GT(magenta.count, 0);
  ASSERT_GT(grey.count, 0) << "the bar not listed";
  EXPECT_LT(red.meanRow, grey.meanRow) << "the upper bar above the middle one";
  EXPECT_LT(grey.meanRow, magenta.meanRow);
  CRect outside = button;
  outside.InflateRect(12, 12);
  EXPECT_EQ(FindColour(pixels, CRect(outside.left, outside.top, outside.right, button.top), table.GetRGB(1), 40).count,
            0)
      << "nothing drawn above the button";
  host.DestroyWindow();
}

// The graphics-tools panel made inside a host's window, shown there.
TEST_F(PanelMethods, TheGraphicsToolsPanelLivesInTheHostsWindow) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, "HostPanel", "Herramientas", WS_OVERLAPPEDWINDOW, CRect(80, 80, 420, 600), nullptr, 0));
  host.ShowWindow(SW_SHOW);
  const LONG made = CallLong(491, {CComVariant(LONG(reinterpret_cast<intptr_t>(host.m_hWnd)))});
  ASSERT_NE(made, 0);
  CWnd* panel = CWnd::FromHandle(reinterpret_cast<HWND>(intptr_t(made)));
  EXPECT_EQ(panel->GetParent(), &host);
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(host.m_hWnd, kv::test::ScreenshotPath("methods-host-panel.png")));
  m_control.reset();  // the control lets its panel go before the host's window does
  host.DestroyWindow();
}

// The commands page names each command and describes it; a command used twice is among "Comandos
// más usados", and its two uses are kept under its name once the model goes.
TEST_F(PanelMethods, CommandsAreNamedAndTheirUsesKeptUnderTheirNames) {
  constexpr UINT kZoomAll = 33201;
  constexpr LONG kActivePane = 3;
  const kv::Profile profile("Ostrela", "OstrelaBIM");
  const int stored = int(profile.GetProfileInt("Settings\\Commands", "Zoom todo", 0));
  AddLine({0, 0, 0}, {1, 0, 0});
  for (int use = 0; use < 2; ++use)
    ASSERT_TRUE(CallBool(1161, {CComVariant(LONG(kZoomAll)), CComVariant(kActivePane)}));

  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, "HostPanel", "Herramientas", WS_OVERLAPPEDWINDOW, CRect(80, 80, 520, 600), nullptr, 0));
  host.ShowWindow(SW_SHOW);
  const LONG made = CallLong(491, {CComVariant(LONG(reinterpret_cast<intptr_t>(host.m_hWnd)))});
  auto* panel = dynamic_cast<CGraphicsToolsSheet*>(CWnd::FromHandle(reinterpret_cast<HWND>(intptr_t(made))));
  ASSERT_NE(panel, nullptr);
  CGraphicsToolsPageCommands& page = panel->CommandsPage();
  CComboBoxEx& filters = page.FilterCombo();
  for (int i = 0; i < filters.GetCount(); ++i)
    if (filters.GetItemData(i) == CGraphicsToolsPageCommands::kMostUsed) filters.SetCurSel(i);
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CGraphicsToolsPageCommands::kFilterId, CBN_SELCHANGE),
                   LPARAM(filters.m_hWnd));
  CListCtrl& list = page.List();
  int row = -1;
  for (int i = 0; i < list.GetItemCount(); ++i)
    if (UINT(list.GetItemData(i)) == kZoomAll) row = i;
  ASSERT_GE(row, 0) << "among the most used";
  EXPECT_EQ(list.GetItemText(row, 0), CString("Zoom todo"));
  EXPECT_EQ(list.GetItemText(row, 1), CString("Zoom todo"));
  EXPECT_EQ(list.GetItemText(row, 2), CString("Zoom"));
  for (int i = 0; i < list.GetItemCount(); ++i) EXPECT_FALSE(list.GetItemText(i, 0).IsEmpty()) << i;
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(host.m_hWnd, kv::test::ScreenshotPath("methods-most-used-commands.png")));

  m_control.reset();
  host.DestroyWindow();
  EXPECT_EQ(int(profile.GetProfileInt("Settings\\Commands", "Zoom todo", 0)), stored + 2);
}

TEST(PanelMethodsWithoutWindow, FloatingBarPagesAndTheLockAnswerFalse) {
  COstrelaBIMCtrl control;
  for (DISPID id : {52, 53, 257, 258, 360, 361, 112, 113, 485}) {
    std::vector<CComVariant> none(id == 485 ? 1 : 0, CComVariant(SHORT(1)));
    CComVariant result;
    CString error;
    ASSERT_EQ(control.Invoke(id, none, &result, &error), S_OK) << id << ": " << error.GetString();
    EXPECT_EQ(result.Long(), 0) << id;
  }
}
