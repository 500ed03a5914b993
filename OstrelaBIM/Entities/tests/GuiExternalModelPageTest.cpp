// The linked-model page's rows of a model without a reader on a real grid
// (bin/screenshots/external-model-page.png for a person to look at): a group named after the file
// with the texts the model has, in their order, the file row for a model or drawing link, the
// relative check box, and "Opciones" with the reset check box and a colour combo offering as many
// criteria as the model has (none for the base).
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Entities/ExternalModel.h"
#include "OstrelaBIM/Entities/ExternalModelFilter.h"
#include "OstrelaBIM/UiKit/CheckBoxProp.h"
#include "Platform/Ui/PropertyGridCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// The model with as many colour criteria as asked.
class CCriteriaModel : public CExternalModel {
 public:
  int GetColorModeCount() const override { return criteria; }
  int criteria = 0;
};

std::vector<CString> Names(const CMFCPropertyGridProperty& group) {
  std::vector<CString> names;
  for (int i = 0; i < group.GetSubItemsCount(); ++i) names.emplace_back(group.GetSubItem(i)->GetName());
  return names;
}

class GuiExternalModelPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.CreateEx(0, "Frame", "Modelo vinculado", WS_OVERLAPPEDWINDOW, CRect(40, 40, 460, 400), nullptr, 0));
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 420, 360), &owner, 145));
    grid.EnableHeaderCtrl(FALSE);
    grid.EnableDescriptionArea();
    model.m_csPathName = "C:\\obras\\modelos\\edificio.ifc";
    owner.ShowWindow(SW_SHOW);
  }
  void TearDown() override { owner.DestroyWindow(); }
  CMFCPropertyGridProperty& Fill(int kind, bool relative, int colorMode) {
    grid.RemoveAll();
    EXPECT_EQ(model.FillPropertyPage(grid, kind, "..\\modelos\\edificio.ifc", relative, colorMode, filter), 1);
    EXPECT_EQ(grid.GetPropertyCount(), 1);
    kv::WaitForIdle();
    return *grid.GetProperty(0);
  }

  CWnd owner;
  CMFCPropertyGridCtrl grid;
  CCriteriaModel model;
  CExternalModelFilter filter;
};

TEST_F(GuiExternalModelPage, ABaseModelShowsItsFileRelativeFlagAndOptions) {
  CMFCPropertyGridProperty& group = Fill(1, true, 0);
  EXPECT_STREQ(group.GetName(), "edificio.ifc");
  EXPECT_EQ(Names(group), (std::vector<CString>{"Ubicación:", "Guardar ubicación relativa.", "Opciones"}))
      << "no text rows for empty texts";
  CMFCPropertyGridProperty* file = grid.FindItemByData(link_props::kFile);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetValue().Text(), "..\\modelos\\edificio.ifc");
  EXPECT_STREQ(file->GetDescription(), "Seleccione un fichero para vincular");
  auto* relative = dynamic_cast<CCheckBoxProp*>(grid.FindItemByData(link_props::kRelative));
  ASSERT_NE(relative, nullptr);
  EXPECT_TRUE(relative->IsChecked());
  EXPECT_STREQ(relative->GetDescription(),
               "Establece la ruta del fichero vinculado relativa a la ruta del proyecto actual.");
  CMFCPropertyGridProperty* options = group.GetSubItem(2);
  EXPECT_EQ(Names(*options), (std::vector<CString>{"Eliminar transformación adicional.", "Color:"}));
  auto* reset = dynamic_cast<CCheckBoxProp*>(grid.FindItemByData(link_props::kResetTransform));
  ASSERT_NE(reset, nullptr);
  EXPECT_FALSE(reset->IsChecked());
  CMFCPropertyGridProperty* colour = grid.FindItemByData(link_props::kColorMode);
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->GetOptionCount(), 0) << "the base model offers no criteria";
  EXPECT_FALSE(colour->IsAllowEdit());
  EXPECT_STREQ(colour->GetDescription(), "Criterio de representación de colores:");
}

TEST_F(GuiExternalModelPage, RowsFollowTheKindTextsAndCriteria) {
  // Another kind: no file row, still the check box.
  EXPECT_EQ(Names(Fill(3, false, 0)), (std::vector<CString>{"Guardar ubicación relativa.", "Opciones"}));
  EXPECT_EQ(grid.FindItemByData(link_props::kFile), nullptr);

  model.m_csVersion = "IFC4";
  model.m_csMVD = "ReferenceView_V1.2";
  model.m_csApplication = "Kelvora";
  model.m_csProject = "Nave industrial";
  model.m_csAuthor = "Oficina técnica";
  model.criteria = 6;
  CMFCPropertyGridProperty& group = Fill(2, false, 2);
  EXPECT_EQ(Names(group), (std::vector<CString>{"Versión:", "MDV:", "Aplicación:", "Proyecto:", "Autor:", "Ubicación:",
                                                "Guardar ubicación relativa.", "Opciones"}));
  EXPECT_EQ(group.GetSubItem(3)->GetValue().Text(), "Nave industrial");
  CMFCPropertyGridProperty* colour = grid.FindItemByData(link_props::kColorMode);
  ASSERT_EQ(colour->GetOptionCount(), 4) << "at most the four criteria";
  EXPECT_STREQ(colour->GetOption(0), "Por elemento");
  EXPECT_STREQ(colour->GetOption(3), "Por capa");
  EXPECT_EQ(colour->GetValue().Long(), 2);
  EXPECT_TRUE(kv::CaptureWindow(owner.m_hWnd, kv::test::ScreenshotPath("external-model-page.png")));
}

}  // namespace
