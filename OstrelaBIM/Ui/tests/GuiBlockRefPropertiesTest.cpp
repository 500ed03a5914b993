// A block reference's property sheet on a real screen (bin/screenshots/block-reference-sheet.png
// for a person to look at): the General page and the parameter page listing the reference's public
// parameters; a value typed there is calculated on OK and sizes the reference's own instances;
// Cancel keeps the reference as it was.
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Entities/ParamTableSetDialog.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

constexpr int kTableKey = 100;

// A block of one parametric cylinder as high as its parameter "h" (2), with a private "r".
std::unique_ptr<CBlock> CylinderBlock() {
  CParamTable table;
  table.Add(std::make_unique<CItemParam>("Altura", "h", "2"));
  table.Add(std::make_unique<CItemParam>("Radio", "r", "0.5"));
  table.FindParam("r")->type = 1;
  table.Recalculate();
  CParamTableSet tables;
  tables.AddTableCopy(table);
  auto* cylinder = new CParamCircle(CVector(0, 0, 0), CVector(0, 0, 1), kTableKey, 0.5, 1);
  cylinder->height = "h";
  cylinder->radius = "r";
  CObArray entities;
  entities.Add(cylinder);
  auto block = std::make_unique<CBlock>("Depósito", "", 0, entities, &tables);
  block->GetParamTable().Recalculate();
  return block;
}

double Height(const CBlockRef& reference) { return reference.GetBox().m_max.z - reference.GetBox().m_min.z; }

void TypeValue(CParamTableSetDialog& page, const char* text) {
  CWnd* editor = page.m_list.EditSubItem(0, 1);
  ASSERT_NE(editor, nullptr);
  editor->SetWindowText(text);
  editor->DestroyWindow();
}

TEST(GuiBlockRefProperties, AValueTypedOnTheParameterPageSizesTheReference) {
  auto block = CylinderBlock();
  CBlockRef reference(*block, CMat4x4());
  ASSERT_NEAR(Height(reference), 2, 1e-9);
  ModalHookScope hook([&](CWnd& window) {
    CParamTableSetDialog& page = kv::test::KindPageOf<CParamTableSetDialog>(window);
    ASSERT_EQ(page.m_list.GetItemCount(), 1) << "the private radius is not listed";
    EXPECT_EQ(page.m_list.GetItemText(0, 0), "Altura");
    EXPECT_EQ(page.m_list.GetItemText(0, 1), "2");
    TypeValue(page, "3.5");
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("block-reference-sheet.png")));
    window.SendMessage(WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(reference.EditProperties(0));
  EXPECT_DOUBLE_EQ(reference.GetParams().FindParam("h")->value, 3.5);
  EXPECT_NEAR(Height(reference), 3.5, 1e-9) << "the instances rebuilt with the new value";
  EXPECT_DOUBLE_EQ(block->GetParamTable().FindParam("h")->value, 2) << "the block keeps its own";
}

TEST(GuiBlockRefProperties, CancelKeepsTheParameters) {
  auto block = CylinderBlock();
  CBlockRef reference(*block, CMat4x4());
  ModalHookScope hook([&](CWnd& window) {
    CParamTableSetDialog& page = kv::test::KindPageOf<CParamTableSetDialog>(window);
    TypeValue(page, "9");
    window.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_FALSE(reference.EditProperties(0));
  EXPECT_EQ(reference.GetParams().FindParam("h")->expression, "2");
  EXPECT_NEAR(Height(reference), 2, 1e-9);
}

}  // namespace
