// The clipboard, paste tool, node renumbering and the floating tool bar's pages through the
// dispatch table of a sited control. Writes bin/screenshots/methods-shadow-page.png for a person
// to look at, and methods-printed-page.png, the page the host printed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Ui/FloatingBarDialog.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/PrintInfo.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using bim::test::SitedControl;

class PanelMethods : public SitedControl {};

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
