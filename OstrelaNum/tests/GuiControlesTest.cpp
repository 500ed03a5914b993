// Labels fitted to their texts and the keypad's decimal key, on the toolkit under a display.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"

#include <wx/uiaction.h>

namespace {

// A user whose decimal separator is not the keypad key's own character; read once by the library.
const bool kSpanishUser = setenv("LC_ALL", "es_ES.UTF-8", 1) == 0;

// Positions and sizes are in dialog units. Labels 1001 and 1002 are too narrow for their texts,
// 1003 has room to spare, and 1004 is two lines high, which must keep it from being widened. The
// edit control serves the decimal key test.
constexpr kv::DialogItem kItems[] = {
    kv::LText("Caudal de aire comprimido en la red:", 1001, 7, 7, 40, 8),
    kv::RText("Presión de servicio máxima:", 1002, 7, 22, 40, 8),
    kv::LText("Corta", 1003, 7, 37, 80, 8),
    kv::LText("Una etiqueta de dos líneas que el diálogo deja como está", 1004, 7, 52, 60, 16),
    kv::EditText(1005, 100, 37, 60, 13),
};
constexpr kv::DialogTemplate kTemplate{"Etiquetas", 0, 0, 200, 90, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SHELLFONT,
                                       0, "MS Shell Dlg", 8, kItems};

std::filesystem::path Screenshots() {
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  return folder;
}

// Client coordinates make the dialog's left edge 0 and do not depend on where the window manager
// puts the dialog.
CRect RectOf(CDialog& dialog, int id) {
  CRect r;
  dialog.GetDlgItem(id)->GetWindowRect(&r);
  dialog.ScreenToClient(&r);
  return r;
}

// The width the widget itself needs for its text, by the toolkit's own measure.
int ToolkitWidth(CDialog& dialog, int id) {
  wxWindow* widget = dialog.GetDlgItem(id)->GetWidget();
  return widget->GetTextExtent(widget->GetLabel()).GetWidth();
}

TEST(GuiEtiquetas, LabelsGrowToTheirTexts) {
  CDialog dialog;
  ASSERT_TRUE(dialog.CreateIndirect(kTemplate, nullptr));
  dialog.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  // Taken before the adjustment, as the sizes in pixels depend on the font and can't be written as
  // constants.
  const CRect left = RectOf(dialog, 1001), right = RectOf(dialog, 1002), shortLabel = RectOf(dialog, 1003),
              twoLines = RectOf(dialog, 1004);
  EXPECT_TRUE(wxTheApp);
  kv::CaptureWindow(dialog.m_hWnd, (Screenshots() / "etiquetas_antes.png").string());

  nuAjustarEtiquetas(&dialog);
  kv::WaitForIdle();
  const CRect left2 = RectOf(dialog, 1001), right2 = RectOf(dialog, 1002);
  EXPECT_EQ(left2.left, left.left);
  EXPECT_GE(left2.Width(), ToolkitWidth(dialog, 1001));
  // The upper bound leaves a few pixels of margin but catches a label that grows far beyond its
  // text.
  EXPECT_LE(left2.Width(), ToolkitWidth(dialog, 1001) + 12);
  EXPECT_GE(right2.Width(), ToolkitWidth(dialog, 1002));
  // The right-aligned label grows leftwards, but no further than the dialog's edge.
  EXPECT_EQ(right2.left, 0);
  // A label that already fits is not narrowed, and one with two lines is left alone.
  EXPECT_EQ(RectOf(dialog, 1003).Width(), shortLabel.Width());
  EXPECT_EQ(RectOf(dialog, 1004).Width(), twoLines.Width());
  EXPECT_NE(right2.Width(), right.Width());
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, (Screenshots() / "etiquetas_ajustadas.png").string()));
  dialog.DestroyWindow();
}

TEST(GuiTeclaDecimal, TheKeypadsDecimalKeyTypesTheUsersSeparator) {
  CDialog dialog;
  ASSERT_TRUE(dialog.CreateIndirect(kTemplate, nullptr));
  dialog.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  auto* text = dynamic_cast<wxTextCtrl*>(dialog.GetDlgItem(1005)->GetWidget());
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(kSpanishUser);
  const CString decimal = nuGetSDecimal();
  // The test proves something only if the separator differs from the key's own character, so it
  // stops here when the Spanish locale did not take effect.
  ASSERT_EQ(decimal, CString(","));

  auto press = [&](const char* before) {
    text->ChangeValue(before);
    text->SetInsertionPointEnd();
    // This event goes through the wxWidgets handlers alone and the native entry does not see it.
    // Whatever gets typed therefore comes from the library's handler, which is why "12" stays "12"
    // once the key is switched off.
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_NUMPAD_DECIMAL;
    down.SetEventObject(text);
    down.SetId(text->GetId());
    text->GetEventHandler()->ProcessEvent(down);
    kv::WaitForIdle();
    return CString::FromUtf8(text->GetValue().utf8_string());
  };
  ASSERT_TRUE(nuSetIntlKeyDec(TRUE));
  EXPECT_EQ(press("12"), CString("12") + decimal);
  text->SetEditable(false);
  EXPECT_EQ(press("7"), CString("7"));  // a read-only entry takes nothing
  text->SetEditable(true);
  ASSERT_TRUE(nuSetIntlKeyDec(FALSE));
  EXPECT_EQ(press("12"), CString("12"));  // off: the key is the entry's own again
  // With the real key through the display server.
  ASSERT_TRUE(nuSetIntlKeyDec(TRUE));
  text->ChangeValue("3");
  // The simulator sends the key to whichever window has the focus, so the entry must have it, and
  // the pending events must be handled, before the key is pressed.
  text->SetFocus();
  text->SetInsertionPointEnd();
  kv::WaitForIdle();
  wxUIActionSimulator keys;
  keys.Char(WXK_NUMPAD_DECIMAL);
  kv::WaitForIdle();
  EXPECT_EQ(CString::FromUtf8(text->GetValue().utf8_string()), CString("3") + decimal);
  CString layerText;
  // The platform layer must report the same text as the widget, since dialogs read it from there.
  dialog.GetDlgItemText(1005, layerText);
  EXPECT_EQ(layerText, CString("3") + decimal);
  // The switch takes no window, so it is turned off again for tests that run later in the same
  // process.
  nuSetIntlKeyDec(FALSE);
  dialog.DestroyWindow();
}

}  // namespace
