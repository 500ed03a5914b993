// The control sited in a window of its host under a real display: its window opens the model
// document, frame and view; the shared tessellators live from the first control to the last; the
// host hears the document's events; the view renders a small model to a file; the refresh timer
// reaches the windows inside; the about box and the property frame show their templates. Writes
// bin/screenshots/control-window.png, control-capture.png, control-about.png and
// control-properties.png for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/tests/TempConfigHome.h"
#include "OstrelaBIM/Ui/FloatingBarDocument.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

constexpr UINT kControlId = 102;
constexpr LONG kCalculationLayer = 0x10000 | 0x1;
constexpr SHORT kRed = 1;

// The host's sink: every event with the kinds of its arguments, and the answer it gives to 14.
struct RecordingSink : kv::IEventSink {
  struct Event {
    DISPID id;
    std::vector<VARTYPE> kinds;
    std::vector<LONG> handles;
    LONG source = 0;
  };
  void OnEvent(DISPID id, std::span<const CComVariant> args) override {
    Event event{id, {}, {}, 0};
    for (const CComVariant& arg : args) event.kinds.push_back(arg.vt);
    if ((id == 1 || id == 2) && args.size() >= 2) {
      const LONG* handles = static_cast<const LONG*>(args[0].Reference());
      event.handles.assign(handles, handles + args[1].Long());
      if (id == 2) event.source = args[2].Long();
    }
    if (id == 14 && args.size() == 2) *static_cast<SHORT*>(args[1].Reference()) = toolAnswer;
    events.push_back(event);
  }
  std::vector<DISPID> Ids() const {
    std::vector<DISPID> ids;
    for (const Event& event : events) ids.push_back(event.id);
    return ids;
  }
  std::vector<Event> events;
  SHORT toolAnswer = 1;
};

// The texts of a dialog's children, in order.
std::vector<CString> ChildTexts(const CWnd& dialog) {
  std::vector<CString> texts;
  for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    CString text;
    child->GetWindowText(text);
    texts.push_back(text);
  }
  return texts;
}

// A window inside the control that counts the idle updates reaching it.
struct IdleCounter : CWnd {
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_IDLEUPDATECMDUI) ++updates;
    return CWnd::WindowProc(message, wParam, lParam);
  }
  int updates = 0;
};

HRESULT Call(COstrelaBIMCtrl& control, DISPID id, std::vector<CComVariant> args, CComVariant* result = nullptr) {
  return control.Invoke(id, args, result);
}

class GuiControl : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_host.CreateEx(0, "Host", "OstrelaBIM", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 640, 480, nullptr,
                                nullptr));
    m_control = std::make_unique<COstrelaBIMCtrl>();
    m_control->Advise(&m_sink);
    ASSERT_TRUE(Site(*m_control));
  }
  void TearDown() override {
    m_control.reset();
    if (m_host.GetSafeHwnd()) m_host.DestroyWindow();
  }
  bool Site(COstrelaBIMCtrl& control) {
    CRect client;
    m_host.GetClientRect(&client);
    return control.CreateControlWindow(&m_host, client, kControlId);
  }

  CTempConfigHome m_home;
  CWnd m_host;
  std::unique_ptr<COstrelaBIMCtrl> m_control;
  RecordingSink m_sink;
};

}  // namespace

TEST_F(GuiControl, TheWindowOpensTheDocumentItsFrameAndViewAndTheFrameFollowsItsSize) {
  CWnd* window = m_control->ControlWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetDlgCtrlID(), int(kControlId));
  ASSERT_NE(m_control->Frame(), nullptr);
  ASSERT_NE(m_control->MainDocument(), nullptr);
  CIGView* view = m_control->Frame()->MainView();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->RenderingContext(), nullptr);
  EXPECT_EQ(view->GetDocument(), m_control->MainDocument());
  EXPECT_FALSE(m_control->MainDocument()->IsModified());
  window->MoveWindow(0, 0, 300, 200);
  EXPECT_TRUE(kv::WaitUntil([&] {
    CRect frame;
    m_control->Frame()->GetClientRect(&frame);
    return frame.Width() == 300 && frame.Height() == 200;
  }));
  // A second siting of the same control is refused; the window stays.
  EXPECT_FALSE(Site(*m_control));
  EXPECT_EQ(m_control->ControlWindow(), window);
}

TEST_F(GuiControl, TheRefreshTimerSendsIdleUpdatesToTheWindowsInside) {
  IdleCounter inside;
  ASSERT_TRUE(inside.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_control->Frame(), 1));
  EXPECT_TRUE(kv::WaitUntil([&] { return inside.updates >= 2; }));
  inside.DestroyWindow();
}

TEST_F(GuiControl, TheAboutBoxAndThePropertyFrameShowTheirTemplates) {
  CString caption;
  std::vector<CString> texts;
  {
    kv::test::ModalHookScope hook([&](CWnd& dialog) {
      dialog.GetWindowText(caption);
      texts = ChildTexts(dialog);
      kv::WaitForIdle();
      EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath("control-about.png")));
      dialog.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_EQ(Call(*m_control, -552, {}), S_OK);
  }
  EXPECT_EQ(caption, "About DIrod Control");
  EXPECT_EQ(texts, (std::vector<CString>{"#301", "Ostrela Building Information Model Interface", "Copyright (C) 2026 Ostrela",
                                         "Versión 1.7.5.5", "Aceptar"}));

  CString pageCaption;
  int pages = 0, pageControls = -1;
  {
    kv::test::ModalHookScope hook([&](CWnd& window) {
      auto& frame = static_cast<CPropertySheet&>(window);
      pages = frame.GetPageCount();
      if (CPropertyPage* page = frame.GetActivePage()) {
        pageCaption = page->GetCaption();
        pageControls = int(ChildTexts(*page).size());
      }
      kv::WaitForIdle();
      EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("control-properties.png")));
      frame.EndDialog(IDCANCEL);
    });
    m_control->OnProperties();
  }
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(pageCaption, "General");
  EXPECT_EQ(pageControls, 0) << "the page has nothing to edit";
}

TEST_F(GuiControl, TheTessellatorsAreMadeByTheFirstControlAndFreedWithTheLast) {
  const GLUtesselator* shared = PrimitiveTessellators().cap3D;
  ASSERT_NE(shared, nullptr);
  EXPECT_NE(PrimitiveTessellators().collect, nullptr);
  auto second = std::make_unique<COstrelaBIMCtrl>();
  ASSERT_TRUE(Site(*second));
  EXPECT_EQ(COstrelaBIMCtrl::LiveControls(), 2);
  EXPECT_EQ(PrimitiveTessellators().cap3D, shared);
  m_control.reset();
  EXPECT_EQ(COstrelaBIMCtrl::LiveControls(), 1);
  EXPECT_EQ(PrimitiveTessellators().cap3D, shared);
  second->DestroyControlWindow();
  EXPECT_EQ(COstrelaBIMCtrl::LiveControls(), 0);
  EXPECT_EQ(PrimitiveTessellators().cap3D, nullptr);
  EXPECT_EQ(PrimitiveTessellators().collect, nullptr);
  // Without its window the control's model methods fail again.
  CComVariant result;
  ASSERT_EQ(Call(*second, 1402, {CComVariant("Capa"), CComVariant(SHORT(1)), CComVariant(LONG(1))}, &result), S_OK);
  EXPECT_EQ(result.Long(), -1);
}

TEST_F(GuiControl, TheHostHearsTheDocumentsEventsAndItsAnswersCount) {
  CComVariant result;
  // A tool the host refuses is cancelled at once: 21 follows its 14 (after the 21 of the tool it
  // replaced), and the selection tool is current.
  m_sink.toolAnswer = 0;
  ASSERT_EQ(Call(*m_control, 1100, {CComVariant(LONG(4))}, &result), S_OK);
  const std::vector<DISPID> refused = m_sink.Ids();
  const auto asked = std::find(refused.begin(), refused.end(), 14);
  ASSERT_NE(asked, refused.end());
  ASSERT_NE(asked + 1, refused.end());
  EXPECT_EQ(asked[1], 21);
  ASSERT_EQ(Call(*m_control, 1102, {}, &result), S_OK);
  EXPECT_EQ(result.Long(), 0);
  m_sink.toolAnswer = 1;
  m_sink.events.clear();

  // A line reported at once, on the calculation layer the host made: one report of the entities
  // made anew, the line and then the two nodes made at its ends.
  ASSERT_EQ(Call(*m_control, 1402, {CComVariant("Red"), CComVariant(SHORT(3)), CComVariant(kCalculationLayer)}, &result),
            S_OK);
  const LONG layer = result.Long();
  ASSERT_GT(layer, 0);
  ASSERT_EQ(m_sink.Ids(), std::vector<DISPID>{46});
  ASSERT_EQ(Call(*m_control, 1409, {CComVariant(layer)}, &result), S_OK);
  m_sink.events.clear();
  double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
  ASSERT_EQ(Call(*m_control, 2103, {CComVariant(a), CComVariant(b), CComVariant::Bool(false), CComVariant::Bool(true)},
                 &result),
            S_OK);
  const LONG line = result.Long();
  ASSERT_GT(line, 0);
  std::vector<RecordingSink::Event> reports;
  for (const RecordingSink::Event& event : m_sink.events)
    if (event.id == 1 || event.id == 2) reports.push_back(event);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].id, 1);
  ASSERT_EQ(reports[0].handles.size(), 3u);
  EXPECT_EQ(reports[0].handles.front(), line);
  EXPECT_EQ(reports[0].kinds, (std::vector<VARTYPE>{VT_I4 | VT_BYREF, VT_I4}));
  ASSERT_EQ(Call(*m_control, 2001, {CComVariant(line)}, &result), S_OK);
  EXPECT_GT(result.Long(), 0);

  // Every event comes in the kinds the host binds for its number, the frame's help request too.
  m_control->Frame()->WinHelp(0, 0);
  ASSERT_EQ(m_sink.events.back().id, 38);
  for (const RecordingSink::Event& event : m_sink.events) {
    const host_event::CEventKind* kind = host_event::FindEventKind(event.id);
    ASSERT_NE(kind, nullptr) << event.id;
    const std::vector<VARTYPE> bound(kind->params.begin(), kind->params.begin() + std::ptrdiff_t(kind->ParamCount()));
    EXPECT_EQ(event.kinds, bound) << event.id;
  }
}

TEST_F(GuiControl, TheHostsFirstPaintOfAModelRendersOffScreenToAFile) {
  CComVariant result;
  // A red unit square, drawn as its edges in the default wire style.
  const std::string library = WriteSquareBlocksLibrary(
      (std::filesystem::temp_directory_path() / "Cuadrado.sb3").string(), {"Cuadrado"}, 1.0, kRed);
  ASSERT_EQ(Call(*m_control, 1004, {CComVariant(library.c_str())}, &result), S_OK);
  ASSERT_TRUE(result.Boolean());
  double origin[3] = {0, 0, 0}, z[3] = {0, 0, 1}, y[3] = {0, 1, 0};
  ASSERT_EQ(Call(*m_control, 2110,
                 {CComVariant("Cuadrado"), CComVariant(LONG(0)), CComVariant(origin), CComVariant(z), CComVariant(y),
                  CComVariant(LONG(0)), CComVariant::Bool(false)},
                 &result),
            S_OK);
  const LONG block = result.Long();
  ASSERT_GT(block, 0);
  // Parallel axes place nothing.
  ASSERT_EQ(Call(*m_control, 2110,
                 {CComVariant("Cuadrado"), CComVariant(LONG(0)), CComVariant(origin), CComVariant(z), CComVariant(z),
                  CComVariant(LONG(0)), CComVariant::Bool(false)},
                 &result),
            S_OK);
  EXPECT_EQ(result.Long(), 0);
  // Nor do four equal corners, the floor of a model without extent.
  double corners[12] = {2, 2, 0, 2, 2, 0, 2, 2, 0, 2, 2, 0};
  ASSERT_EQ(Call(*m_control, 2501, {CComVariant(LONG(4)), CComVariant(corners), CComVariant(LONG(0)), CComVariant::Bool(false)},
                 &result),
            S_OK);
  EXPECT_EQ(result.Long(), 0);
  // The host's first paint: plain background, an isometric view turned to (animated) and zoomed to
  // the model.
  Call(*m_control, 1216, {CComVariant(LONG(-1)), CComVariant(LONG(-1))});
  ASSERT_EQ(Call(*m_control, 1207, {CComVariant(LONG(6)), CComVariant(LONG(3))}, &result), S_OK);
  EXPECT_TRUE(result.Boolean());
  CIGView* view = m_control->Frame()->MainView();
  ASSERT_TRUE(kv::WaitUntil([&] { return view->AnimationTimer() == 0; }));
  Call(*m_control, 1205, {CComVariant(LONG(1)), CComVariant(LONG(3))});
  Call(*m_control, 1203, {});
  ASSERT_TRUE(kv::WaitForIdle());
  const std::string capture = kv::test::ScreenshotPath("control-capture.png");
  ASSERT_EQ(Call(*m_control, 259, {CComVariant(capture.c_str()), CComVariant(LONG(400)), CComVariant(SHORT(3))}, &result),
            S_OK);
  ASSERT_TRUE(result.Boolean());
  BTCImageObject image;
  ASSERT_TRUE(image.Load(capture.c_str()));
  const BTCImageData* data = image.GetObjectDataPtr();
  ASSERT_NE(data, nullptr);
  // The longer side as asked, the shorter one by the view's shape; the capture's background is white.
  EXPECT_EQ(std::max(data->GetWidth(), data->GetHeight()), 400);
  COLORREF corner = 0;
  ASSERT_TRUE(data->GetColorFromPixel(2, 2, corner));
  EXPECT_EQ(corner, RGB(255, 255, 255));
  // Framed by the turn's zoom to the model: the square's side corners reach near both edges of the
  // middle row.
  std::vector<int> red;
  for (int x = 0; x < data->GetWidth(); ++x) {
    COLORREF pixel = 0;
    ASSERT_TRUE(data->GetColorFromPixel(x, data->GetHeight() / 2, pixel));
    if (GetRValue(pixel) > 2 * GetGValue(pixel) && GetRValue(pixel) > 2 * GetBValue(pixel)) red.push_back(x);
  }
  ASSERT_FALSE(red.empty());
  EXPECT_LT(red.front(), data->GetWidth() / 10);
  EXPECT_GT(red.back(), 9 * data->GetWidth() / 10);
  // Sizes the context cannot render are refused, and nothing is written.
  const std::string refused = kv::test::ScreenshotPath("control-refused.png");
  for (LONG size : {LONG(0), LONG(-5), LONG(1) << 20}) {
    ASSERT_EQ(Call(*m_control, 259, {CComVariant(refused.c_str()), CComVariant(size), CComVariant(SHORT(3))}, &result),
              S_OK);
    EXPECT_FALSE(result.Boolean()) << size;
  }
  EXPECT_FALSE(std::filesystem::exists(refused));
  EXPECT_TRUE(kv::CaptureWindow(m_host.m_hWnd, kv::test::ScreenshotPath("control-window.png")));
}

// Every frame opens its floating bar (hidden while it was never placed); the host's panel is a
// child of the window it names, shown on the main document, and goes with the control.
TEST_F(GuiControl, TheFrameHasItsFloatingBarAndTheHostGetsItsPanel) {
  ASSERT_NE(m_control->Frame(), nullptr);
  CFloatingBar* bar = m_control->Frame()->FloatingBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->Window(), nullptr);
  EXPECT_FALSE(bar->Window()->IsWindowVisible());
  EXPECT_EQ(FloatingBarDocument(), m_control->MainDocument());

  CComVariant panel;
  ASSERT_EQ(Call(*m_control, 491, {CComVariant(LONG(reinterpret_cast<intptr_t>(m_host.m_hWnd)))}, &panel), S_OK);
  auto* window = CWnd::FromHandle(reinterpret_cast<HWND>(intptr_t(panel.Long())));
  ASSERT_NE(panel.Long(), 0);
  EXPECT_EQ(window->GetParent(), &m_host);
  EXPECT_TRUE(window->IsWindowVisible());
  CComVariant none;
  ASSERT_EQ(Call(*m_control, 491, {CComVariant(LONG(0))}, &none), S_OK);
  EXPECT_EQ(none.Long(), 0) << "no host window, no panel";

  m_control.reset();
  EXPECT_EQ(FloatingBarDocument(), nullptr);
}
