// The snap search's index of entity boxes: the candidates it gives are those that testing every
// entity of the visible layers gives, in the same order, and the search follows the model as the
// document changes it and as entities come and go behind its back.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "OstrelaBIM/Document/SnapSearch.h"
#include "OstrelaBIM/Document/tests/SnapTestScene.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/Layer.h"

namespace {

// Every entity of the layers visible in pane 0 (calculation layers only when asked) whose box
// passes the screen test, layer by layer: what the search looked at before it had an index.
std::vector<CEntity*> EveryEntityTested(const CLayerTable& layers, bool calculationOnly, POINT point, int pixels) {
  ReadProjectionState();
  CObArray list;
  layers.ListLayers(list);
  std::vector<CEntity*> out;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const auto* layer = static_cast<const CLayer*>(list[i]);
    if (!layer->IsVisible(0) || (calculationOnly && !layer->IsCalculationLayer())) continue;
    layer->VisitEntities([&](CEntity* entity) {
      if (IsSnapCandidate(*entity, point, pixels)) out.push_back(entity);
      return true;
    });
  }
  return out;
}

}  // namespace

TEST_F(CSnapScene, TheIndexGivesWhatTestingEveryEntityGives) {
  CLayer* layers[] = {m_doc.m_layers.GetCurrentLayer(), m_doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible),
                      m_doc.m_layers.CreateLayer("Oculta", 7, 0)};
  std::mt19937 random(3);
  std::uniform_real_distribution<double> place(0, 100), size(0, 6);
  for (int i = 0; i < 600; ++i) {
    const double x = place(random), y = place(random);
    CFace3D* face = AddFace(x, y, x + size(random), y + size(random), place(random) / 10);
    m_doc.m_layers.GetCurrentLayer()->DetachEntity(face);
    layers[i % 3]->AddEntity(face);
    face->SetOwner(layers[i % 3]);
  }
  std::uniform_int_distribution<int> pixel(0, 99);
  for (int sample = 0; sample < 60; ++sample) {
    const POINT point{pixel(random), pixel(random)};
    for (const bool calculationOnly : {false, true}) {
      CEntsGroup group;
      m_doc.m_snapIndex.Collect(m_doc.m_layers, 0, calculationOnly, point, 10, group);
      EXPECT_EQ(group.Entities(), EveryEntityTested(m_doc.m_layers, calculationOnly, point, 10))
          << point.x << ", " << point.y << (calculationOnly ? ", calculation layers" : "");
    }
  }
}

TEST_F(CSnapScene, TheSearchFollowsTheModel) {
  const auto cornerAt = [this](double x, double y) {
    POINT screen = Pixel(x + 2, y + 2);
    CVector out;
    const int kind = m_doc.FindAutoRefPoint(m_view, CVector(x + 2, y + 2, 0), screen, out, nullptr, false);
    return kind == 1 && out.IsEqual(CVector(x, y, 0), 1e-9);
  };
  CFace3D* moved = AddFace(50, 50, 60, 60);
  ASSERT_TRUE(cornerAt(50, 50));

  const double shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 20, 20, 0, 1};
  ASSERT_EQ(m_doc.TransformEntity(moved->GetHandle(), shift), 1);
  EXPECT_FALSE(cornerAt(50, 50)) << "moved by the document";
  EXPECT_TRUE(cornerAt(70, 70));

  CMat4x4 back;
  back.m[3][0] = back.m[3][1] = -40;
  moved->Transform(back);
  m_doc.NoteEntityChange(moved);
  EXPECT_TRUE(cornerAt(30, 30)) << "a change the document was told of";

  CFace3D* behind = AddFace(10, 10, 20, 20);
  EXPECT_TRUE(cornerAt(10, 10)) << "added behind the document's back";
  m_doc.m_layers.GetCurrentLayer()->RemoveEntity(behind);
  EXPECT_FALSE(cornerAt(10, 10)) << "deleted behind its back";
  EXPECT_TRUE(cornerAt(30, 30));
}
