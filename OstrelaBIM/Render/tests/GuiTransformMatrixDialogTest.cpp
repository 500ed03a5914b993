// The transform-matrix dialog on a real screen (bin/screenshots/transform-matrix.png for a person to
// look at): accepted unchanged it gives the identity; a value in the fourth row's first element
// moves along x; cancelled it keeps the elements.
#include <gtest/gtest.h>

#include "OstrelaBIM/Render/TransformMatrixDialog.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

// Runs the dialog, typing the texts into elements (index, text) and pressing the button.
int RunTyping(CTransformMatrixDialog& dialog, std::vector<std::pair<int, CString>> typed, int button,
              const char* screenshot = nullptr) {
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    for (const auto& [index, text] : typed) window.SetDlgItemText(CTransformMatrixDialog::kIdFirstElement + index, text);
    kv::WaitForIdle();
    if (screenshot) {
      EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath(screenshot)));
    }
    window.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), LPARAM(window.GetDlgItem(button)->m_hWnd));
  });
  return int(dialog.DoModal());
}

TEST(GuiTransformMatrixDialog, UnchangedIsTheIdentity) {
  CTransformMatrixDialog dialog;
  EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CTransformMatrixDialog)));
  ASSERT_EQ(RunTyping(dialog, {}, IDOK), IDOK);
  double point[3] = {1, 2, 3};
  dialog.Matrix().TransformPoint3(point);
  EXPECT_DOUBLE_EQ(point[0], 1);
  EXPECT_DOUBLE_EQ(point[1], 2);
  EXPECT_DOUBLE_EQ(point[2], 3);
}

TEST(GuiTransformMatrixDialog, TheFourthRowMovesAlongX) {
  CTransformMatrixDialog dialog;
  const CString value = nuConvertFltToIntlStr(2.5, 4, 2);
  ASSERT_EQ(RunTyping(dialog, {{12, value}}, IDOK, "transform-matrix.png"), IDOK);
  EXPECT_DOUBLE_EQ(dialog.m_elements[12], 2.5);
  double point[3] = {1, 2, 3};
  dialog.Matrix().TransformPoint3(point);
  EXPECT_DOUBLE_EQ(point[0], 3.5);
  EXPECT_DOUBLE_EQ(point[1], 2);
  EXPECT_DOUBLE_EQ(point[2], 3);
}

TEST(GuiTransformMatrixDialog, CancelKeepsTheElements) {
  CTransformMatrixDialog dialog;
  CMat4x4 scale;
  scale.m[0][0] = 2;
  dialog.SetMatrix(scale);
  ASSERT_EQ(RunTyping(dialog, {{0, "7"}, {13, "4"}}, IDCANCEL), IDCANCEL);
  EXPECT_EQ(dialog.m_elements[0], 2);
  EXPECT_EQ(dialog.m_elements[13], 0);
}

}  // namespace
