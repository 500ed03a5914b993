// The progress dialog with real widgets (run under xvfb-run): it shows the file, the bar and the
// percentage, and Cancel asks before it closes. Screenshots land in bin/screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "OstrelaFIE/Dialogos/DlgTipoPrograma.h"
#include "OstrelaFIE/Dialogos/ProgresoDlg.h"
#include "OstrelaFIE/Dialogos/Recursos.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"

namespace {

std::string Captura(const char* name) {
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

}  // namespace

TEST(ProgresoDlgGui, ShowsAndCancels) {
  CProgresoDlg dialog;
  ASSERT_TRUE(dialog.Create());
  dialog.SetWindowText("Importando datos...");
  dialog.SetFichero("/home/obra/Presupuesto reforma 2024.bc3");
  dialog.SetPos(37);
  kv::WaitForIdle();
  EXPECT_TRUE(dialog.IsWindowVisible());
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, Captura("ostrelafie_progreso.png")));

  auto previous = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDNO; });
  dialog.SendMessage(WM_COMMAND, IDCANCEL);
  EXPECT_EQ(dialog.cancelado, 0);
  EXPECT_TRUE(dialog.IsWindowVisible());
  kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDYES; });
  dialog.SendMessage(WM_COMMAND, IDCANCEL);
  kv::SetMessageBoxHook(previous);
  EXPECT_EQ(dialog.cancelado, 1);
  kv::WaitForIdle();
  EXPECT_FALSE(dialog.IsWindowVisible());
}
