// OstrelaRec's dialogs with real widgets, written as screenshots for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "OstrelaRec/OstrelaRec.h"
#include "OstrelaRec/res/Resource.h"
#include "Platform/Com/ControlClass.h"
#include "Platform/Com/DispatchDriver.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Runtime.h"

namespace {

constexpr const char* k3DClassId = "{0E5B7A1C-0000-4000-8000-000000000043}";
constexpr const char* kServicesClassId = "{0E5B7A1C-0000-4000-8000-000000000015}";

std::string ScreenshotPath(const char* name) {
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

TEST(GuiDialogs, AboutBox) {
  ASSERT_TRUE(kv::ToolkitRunning());
  for (const char* id : {k3DClassId, kServicesClassId})
    ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::CurrentUser, {id, "", "Test control"}, KV_TEST_CONTROLS_PATH));
  CDispatchDriver control3D, services;
  ASSERT_TRUE(control3D.CreateDispatch(k3DClassId));
  ASSERT_TRUE(services.CreateDispatch(kServicesClassId));
  bool captured = false;
  kv::SetModalDialogHook([&](CWnd& window) {
    kv::ProcessEvents(200);
    captured = kv::CaptureWindow(window.m_hWnd, ScreenshotPath("rec_about.png"));
    dynamic_cast<CDialog&>(window).EndDialog(IDOK);
  });
  int autoCheck = 1;
  EXPECT_EQ(uiAboutDlg("Kelvora: Aire comprimido", &control3D, &services, 0, "*InfoV*Nueva versi\xF3n disponible", "",
                       &autoCheck, nullptr, nullptr),
            UINT(IDOK));
  kv::SetModalDialogHook(nullptr);
  EXPECT_TRUE(captured);
}

}  // namespace
