// The solid operation of key K with real widgets: the two selected prisms named in the dialog
// (bin/screenshots/solid-operation.png), the common part chosen and its faces added.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Ui/SolidOperationDialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

// Fixture for two overlapping cubes in the document. The selection is emptied before the base
// class takes its own things down.
class GuiSolidOperation : public OffScreenViewTest {
 protected:
  GuiSolidOperation() : OffScreenViewTest(320, 240) {}
  void TearDown() override {
    doc.m_selection.Clear();
    OffScreenViewTest::TearDown();
  }
  // Makes a cube of side 2 whose base runs from x to x + 2. The unique pointer is released because
  // AddEntity takes a plain pointer. The cube is selected at once, so the order of the calls is
  // the order in which the dialog names the solids.
  CPrism* Cube(double x) {
    CPrism* prism = doc.CreatePrism({{x, 0, 0}, {x + 2, 0, 0}, {x + 2, 2, 0}, {x, 2, 0}}, true, 2).release();
    doc.AddEntity(prism, false, doc.m_layers.GetCurrentLayer(), 0);
    doc.SelectEntity(prism);
    return prism;
  }
};

}  // namespace

TEST_F(GuiSolidOperation, TheDialogNamesBothSolidsAndTheCommonPartIsAdded) {
  const CPrism* first = Cube(0);
  Cube(1);
  CString firstShown, secondShown;
  // Stays -1 if no operation is checked, which the comparison with 0 then reports.
  int checked = -1;
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    window.GetDlgItemText(CSolidOperationDialog::kIdFirst, firstShown);
    window.GetDlgItemText(CSolidOperationDialog::kIdSecond, secondShown);
    for (int i = 0; i < 3; ++i)
      if (window.IsDlgButtonChecked(CSolidOperationDialog::kIdOperations[i])) checked = i;
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("solid-operation.png")));
    window.CheckRadioButton(CSolidOperationDialog::kIdOperations[0], CSolidOperationDialog::kIdOperations[2],
                            CSolidOperationDialog::kIdOperations[2]);
    window.SendMessage(WM_COMMAND, IDOK);
  });
  CTool tool(0);
  tool.AttachDocument(&doc);
  // The key opens the dialog modally, so the hook has filled the texts and pressed OK by the time
  // this returns.
  tool.OnKeyDown(view, 'K', 1, 0);

  CString expected;
  expected.Format("%s (%d)", static_cast<const char*>(first->GetTypeName()), first->GetHandle());
  EXPECT_EQ(firstShown, expected);
  EXPECT_FALSE(secondShown.IsEmpty());
  EXPECT_EQ(checked, 0) << "the first less the second to begin with";
  double area = 0, minX = 1e9, maxX = -1e9;
  // After the operation the selection holds the faces of the result, so every handle in it must
  // lead to a face.
  for (int handle : doc.m_selection.GetSelectionOrder()) {
    const auto* face = dynamic_cast<const CFace3D*>(doc.FindEntity(handle));
    ASSERT_NE(face, nullptr);
    area += face->GetBaseArea();
    for (int i = 0; i < face->GetCornerCount(); ++i) {
      minX = std::min(minX, face->GetCorner(i).x);
      maxX = std::max(maxX, face->GetCorner(i).x);
    }
  }
  // The cubes span x from 0 to 2 and from 1 to 3, so they share a box of 1 by 2 by 2, whose
  // surface is 2 * (1*2 + 1*2 + 2*2) = 16.
  EXPECT_NEAR(area, 16, 1e-6);
  EXPECT_NEAR(minX, 1, 1e-6);
  EXPECT_NEAR(maxX, 2, 1e-6);
}
