// The geometry verification's report in real widgets, driven by a person's clicks: its heading with
// the date and time, the findings, Cancel pressed during the search and confirmed, the elapsed
// time, and Close at the end; the view's window disabled while it is up. Screenshots for a person
// to look at.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <ctime>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/tests/FrameInHost.h"
#include "OstrelaBIM/Render/tests/TempConfigHome.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPeer.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/ClickApart.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// The report as the toolkit shows it, titled "Progreso".
wxTopLevelWindow* ShownReport() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* top = dynamic_cast<wxTopLevelWindow*>(window);
    if (top && top->IsShownOnScreen() && top->GetTitle() == "Progreso") return top;
  }
  return nullptr;
}

// The first widget of the kind under the parent (at any depth) that the test accepts.
template <class Widget>
Widget* FindWidget(wxWindow* parent, const std::function<bool(Widget&)>& accepted) {
  for (wxWindow* child : parent->GetChildren()) {
    if (auto* widget = dynamic_cast<Widget*>(child); widget && accepted(*widget)) return widget;
    if (Widget* inner = FindWidget(child, accepted)) return inner;
  }
  return nullptr;
}

// The report's button with that label, shown, or null.
wxButton* ReportButton(const char* label) {
  wxTopLevelWindow* report = ShownReport();
  wxButton* button =
      report ? FindWidget<wxButton>(report, [&](wxButton& b) { return b.GetLabelText() == label; }) : nullptr;
  return button && button->IsShownOnScreen() ? button : nullptr;
}

void PressForReal(wxButton& button) {
  wxUIActionSimulator person;
  const wxRect at = button.GetScreenRect();
  person.MouseMove(at.GetX() + at.GetWidth() / 2, at.GetY() + at.GetHeight() / 2);
  kv::test::ClickApart(person);
}

// Once the search has ended and Cancel became Close: the report's picture and text are taken and
// Close is pressed. Polled while the report's loops run.
class CCloser : public wxTimer {
 public:
  explicit CCloser(std::function<void()> whenFinished) : m_whenFinished(std::move(whenFinished)) {}
  void Notify() override {
    wxButton* close = ReportButton("Cerrar");
    if (!close) return;
    Stop();
    m_whenFinished();
    PressForReal(*close);
  }

 private:
  std::function<void()> m_whenFinished;
};

class GuiGeometryVerification : public ::testing::Test {
 protected:
  void SetUp() override {
    module.Link(bimui::ColorChooserResources());
    module.Link({bimui::UiStringTable(), {}});
    ASSERT_TRUE(bim::test::CreateFrameInHost(m_host, m_frame, m_doc));
    m_doc.ResetDocument();
    m_frame.InitialUpdateFrame(&m_doc, TRUE);
    ASSERT_NE(m_doc.GetView(), nullptr);
    previousHook = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& request) {
      questions.push_back(request.text);
      return IDYES;
    });
    // A slab at 3 m and three nodes half a millimetre above it.
    CLayer* calculation = m_doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    const double corners[] = {0, 0, 3, 10, 0, 3, 10, 10, 3, 0, 10, 3};
    m_slab = new CSurface(std::span<const double>(corners, 12), 4);
    m_doc.AddEntity(m_slab, false, calculation, 0);
    const CVector nodes[] = {{2, 2, 3.0005}, {5, 5, 3.0005}, {8, 8, 3.0005}};
    for (const CVector& at : nodes) {
      CNode* node = m_doc.CreateNode(at);
      m_doc.AddEntity(node, false, m_doc.m_layers.GetNodeLayer(), 0);
      m_nodes.push_back(node->GetHandle());
    }
  }
  void TearDown() override {
    kv::SetMessageBoxHook(previousHook);
    if (m_host.GetSafeHwnd()) m_host.DestroyWindow();
  }
  CString Finding(int node) const {
    CString line;
    line.Format("Punto %d muy próximo a superficie %d (0%s50 mm)", node, m_slab->GetHandle(),
                nuGetSDecimal().GetString());
    return line;
  }
  static CString Formatted(std::time_t t, const char* format) { return CTime(t).Format(format); }

  // The log window's dialog and texts, as the control's module holds them.
  kv::Module module{"Host", {}};
  kv::ModuleScope scope{module};
  CTempConfigHome m_home;
  CIGDoc m_doc;
  CWnd m_host;
  CIGFrame m_frame;
  CSurface* m_slab = nullptr;
  std::vector<int> m_nodes;
  kv::MessageBoxAnswerer previousHook;
  std::vector<CString> questions;
};

}  // namespace

TEST_F(GuiGeometryVerification, TheReportListsTheFindingsUntilTheUserCancelsAndTheUserClosesIt) {
  struct Case {
    const char* name;
    bool cancel;
    std::vector<bool> reported;  // each node
  };
  const Case cases[] = {
      {"cancelled at once", true, {true, false, false}},
      {"left to run to the end", false, {true, true, true}},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    questions.clear();
    bool ownerDisabled = false;
    wxString log;
    const std::string screenshot = "geometry-verification-" + std::to_string(++run) + ".png";
    CCloser closer([&] {
      wxTopLevelWindow* report = ShownReport();
      if (auto* text = FindWidget<wxRichTextCtrl>(report, [](wxRichTextCtrl&) { return true; })) log = text->GetValue();
      EXPECT_TRUE(kv::CaptureWidget(report, kv::test::ScreenshotPath(screenshot.c_str())));
    });
    // The first thing the report lets through, before the search: the person's press of Cancel.
    wxTheApp->CallAfter([&] {
      ASSERT_TRUE(kv::WaitUntil([] { return ReportButton("Cancelar") != nullptr; }));
      ASSERT_TRUE(kv::WaitForIdle());
      ownerDisabled = !m_host.IsWindowEnabled();
      if (c.cancel) PressForReal(*ReportButton("Cancelar"));
      closer.Start(20);
    });
    const std::time_t before = std::time(nullptr);
    EXPECT_EQ(m_doc.VerifyGeometry(), 0);
    const std::time_t after = std::time(nullptr);
    EXPECT_EQ(ShownReport(), nullptr) << "closed";
    EXPECT_TRUE(ownerDisabled) << "the view's window is disabled while the report is up";
    EXPECT_TRUE(m_host.IsWindowEnabled());
    EXPECT_EQ(questions, c.cancel ? std::vector<CString>{"¿ Confirma que desea cancelar el proceso ?"}
                                  : std::vector<CString>{});

    const std::string text = kv::FromWx(log).GetString();
    EXPECT_NE(text.find("Proceso de verificación de la geometría"), std::string::npos) << text;
    bool dated = false, timed = false;
    for (std::time_t t = before; t <= after; ++t) {
      dated = dated || text.find("Fecha:\t" + std::string(Formatted(t, "%d / %m / %y").GetString())) != std::string::npos;
      timed = timed || text.find("Hora:\t" + std::string(Formatted(t, "%H : %M : %S").GetString())) != std::string::npos;
    }
    EXPECT_TRUE(dated) << text;
    EXPECT_TRUE(timed) << text;
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
      EXPECT_EQ(text.find(Finding(m_nodes[i]).GetString()) != std::string::npos, c.reported[i]) << "node " << i;
    EXPECT_NE(text.find("Tiempo total transcurrido: "), std::string::npos) << text;
  }
}
