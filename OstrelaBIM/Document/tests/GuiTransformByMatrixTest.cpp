// The transform of the selection by a typed matrix in the real dialog: accepted unchanged it
// leaves the selection where it is; a value in the fourth row's first column (1213) moves it along
// x; Cancel changes nothing.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/tests/LinkDoubles.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

TEST(GuiTransformByMatrix, TheTypedMatrixMovesTheSelection) {
  CIGDoc doc;
  doc.m_layers.Reset();
  CLayer* layer = doc.m_layers.GetCurrentLayer();
  auto* entity = new CMovingDouble;
  entity->SetHandle(3000);
  entity->points = {CVector(1, 2, 3)};
  layer->AddEntity(entity);
  entity->SetOwner(layer);
  doc.m_selection.AddEntity(entity);
  CIGView view;
  view.SetPane(&doc.m_panes[0], 0);
  struct Case {
    const char* typed;  // in control 1213, or null to leave the dialog as it opens
    int button;
    double x;
  };
  for (const Case& c : {Case{nullptr, IDOK, 1}, Case{"2.5", IDOK, 3.5}, Case{"7", IDCANCEL, 3.5}}) {
    ModalHookScope hook([&](CWnd& dialog) {
      kv::WaitForIdle();
      if (c.typed) dialog.SetDlgItemText(1213, c.typed);
      dialog.SendMessage(WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), LPARAM(dialog.GetDlgItem(c.button)->m_hWnd));
    });
    EXPECT_EQ(doc.TransformSelectionByDialog(view), c.button == IDOK) << (c.typed ? c.typed : "unchanged");
    EXPECT_DOUBLE_EQ(entity->points[0].x, c.x) << (c.typed ? c.typed : "unchanged");
    EXPECT_DOUBLE_EQ(entity->points[0].y, 2);
    EXPECT_DOUBLE_EQ(entity->points[0].z, 3);
  }
  doc.m_selection.Clear();
}

}  // namespace
