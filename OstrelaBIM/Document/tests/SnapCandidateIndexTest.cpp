// The snap search's index of entity boxes: the candidates it gives are those that testing every
// entity of the visible layers gives, in the same order, and the search follows the model as the
// document changes it and as entities come and go behind its back. A click pick drawn through it
// hits what drawing every entity of the layers one may edit hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "OstrelaBIM/Document/SnapSearch.h"
#include "OstrelaBIM/Document/tests/SnapTestScene.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Zoom.h"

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

// A face that the picks may leave out where its box misses them, or not: with every face drawn,
// what a pick hits is what it hits without the index.
class CPickedFace : public CFace3D {
 public:
  using CFace3D::CFace3D;
  bool IsPickedWithinBox() const override { return withinBox; }
  static inline bool withinBox = true;
};

// A face whose box says nothing of where it is drawn, as a kind drawn beyond its box for picking.
class CFaceBeyondItsBox : public CFace3D {
 public:
  using CFace3D::CFace3D;
  bool IsPickedWithinBox() const override { return false; }
};

// The names of the hits of a pick pass 2 with an 8-pixel aperture, sorted.
std::vector<unsigned> HitNames(CIGView& view, POINT point) {
  std::vector<unsigned> buffer(1 << 16);
  const int hits = view.PickEntities(buffer.data(), int(buffer.size()), point, 8, 8, 2);
  std::vector<unsigned> names;
  for (std::size_t at = 0, i = 0; i < std::size_t(std::max(hits, 0)); ++i, at += 3 + buffer[at])
    names.insert(names.end(), buffer.begin() + std::ptrdiff_t(at + 3), buffer.begin() + std::ptrdiff_t(at + 3 + buffer[at]));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST_F(CSnapScene, AClickPickHitsWhatDrawingEveryEditableEntityHits) {
  m_doc.AddView(&m_view);
  m_view.OnSize(0, 100, 100);
  CZoom zoom;
  zoom.m_centre = CVector(50, 50, 0);
  zoom.m_height = 100;
  m_doc.m_panes[0].SetCurrentZoom(zoom);
  CLayer* layers[] = {m_doc.m_layers.GetCurrentLayer(),
                      m_doc.m_layers.CreateLayer("Bloqueada", 7, layer_flags::kVisible | layer_flags::kLocked),
                      m_doc.m_layers.CreateLayer("Oculta", 7, 0)};
  const auto add = [&](CFace3D* face, CLayer* layer) {
    face->SetHandle(m_doc.m_nextEntityHandle++);
    layer->AddEntity(face);
    face->SetOwner(layer);
  };
  std::mt19937 random(5);
  std::uniform_real_distribution<double> place(0, 100), size(0, 6);
  for (int i = 0; i < 600; ++i) {
    const double x = place(random), y = place(random), x1 = x + size(random), y1 = y + size(random), z = place(random) / 10;
    auto* face = new CPickedFace({x, y, z}, {x1, y, z}, {x1, y1, z}, {x, y1, z}, 0);
    add(face, layers[i % 3]);
    // Selected faces are picked by their markers too.
    if (i % 9 == 0) m_doc.SelectEntity(face);
  }
  auto* beyond = new CFaceBeyondItsBox(CVector(40, 40, 0), CVector(44, 40, 0), CVector(44, 44, 0), CVector(40, 44, 0), 0);
  add(beyond, layers[0]);
  beyond->GetBoundingCube()->SetFromPoints(std::vector<CVector>{{90, 90, 0}, {95, 95, 0}}.data(), nullptr, 2);

  std::vector<POINT> points{Pixel(40, 42), Pixel(42, 44)};
  std::uniform_int_distribution<int> pixel(0, 99);
  for (int sample = 0; sample < 60; ++sample) points.push_back({pixel(random), pixel(random)});
  std::vector<std::vector<unsigned>> throughIndex;
  for (const POINT& point : points) throughIndex.push_back(HitNames(m_view, point));
  CPickedFace::withinBox = false;
  m_doc.SetModifiedFlag();
  for (std::size_t i = 0; i < points.size(); ++i)
    EXPECT_EQ(throughIndex[i], HitNames(m_view, points[i])) << points[i].x << ", " << points[i].y;
  CPickedFace::withinBox = true;
  EXPECT_NE(std::find(throughIndex[0].begin(), throughIndex[0].end(), unsigned(beyond->GetHandle())),
            throughIndex[0].end())
      << "a kind drawn beyond its box is always drawn";
  EXPECT_GT(std::count_if(throughIndex.begin(), throughIndex.end(), [](const auto& names) { return names.size() > 1; }), 5);
  m_doc.ClearSelection(0);
  m_doc.RemoveView(&m_view);
}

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
