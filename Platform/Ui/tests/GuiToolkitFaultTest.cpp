// The window tests' main fails the running test on a toolkit assertion or a GTK critical warning:
// each is provoked here on purpose and expected as one failure carrying its text.
#include <dlfcn.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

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

}  // namespace
