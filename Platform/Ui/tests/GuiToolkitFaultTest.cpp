// The window tests' main fails the running test on a toolkit assertion or a GTK critical warning:
// each is provoked here on purpose and expected as one failure carrying its text. An exception out
// of a toolkit handler gets the framework's error report.
#include <dlfcn.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "Platform/Core/Exception.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/WxPch.h"

namespace {

TEST(GuiToolkitFaultTest, AToolkitAssertionFailsTheTest) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Lista");
  auto* icons = new wxListCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_ICON);
  EXPECT_NONFATAL_FAILURE(icons->InsertColumn(0, "Columna"), "can't add column in non report mode");
  frame->Destroy();
}

TEST(GuiToolkitFaultTest, AGtkCriticalFailsTheTest) {
  using Show = void (*)(void*);
  const auto show = reinterpret_cast<Show>(dlsym(RTLD_DEFAULT, "gtk_widget_show"));
  ASSERT_NE(show, nullptr);
  EXPECT_NONFATAL_FAILURE(show(nullptr), "Gtk-CRITICAL: gtk_widget_show: assertion");
}

// A handler bound on a widget that throws: the user sees the error, and the widget's next event is
// handled as the first was.
TEST(GuiToolkitFaultTest, AnExceptionLeavingAToolkitHandlerIsReportedAndTheLoopGoesOn) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Marco");
  int calls = 0;
  frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
    ++calls;
    AfxThrowFileException(CFileException::accessDenied, 0, "plano.csv");
  });
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK).Answer(IDOK);
  for (int i = 0; i < 2; ++i) {
    wxCommandEvent press(wxEVT_BUTTON);
    frame->HandleWindowEvent(press);
  }
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Acceso denegado: plano.csv", "Acceso denegado: plano.csv"}));
  frame->Destroy();
}

}  // namespace
