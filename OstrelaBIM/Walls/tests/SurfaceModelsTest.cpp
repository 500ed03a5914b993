// The wall's surface models: none without a module, none on a panel narrower than the edge strip,
// one per stretch between meeting walls, openings cut as holes or walked around as strips, the
// current model's codes on the panel's and the openings' edges and corners, and the wall drawn
// see-through while they stand for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"

namespace {

struct Fixture {
  explicit Fixture(double length = 4) {
    wall = &document.Add(*new CWall({CVector(0, 0, 0), CVector(length, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
    wall->SetSurfaceModelModule(0.25, 1);
  }
  ~Fixture() {
    for (CEntity* entity : document.entities) delete entity;
  }
  template <typename T>
  T& Place(double x) {
    return document.PlaceOpening<T>(*wall, x);
  }
  void Rebuild(DWORD flags = 0) {
    const DWORD word = flags << 16;
    wall->SetSurfaceModelFlags(&word);
    const int stale = 1;
    wall->SetSurfaceModelsStale(&stale);
    wall->RebuildSurfaceModels(0);
  }
  // The models' corner boxes in the plane of the wall: x from, x to, z from, z to.
  std::array<double, 4> Box(int index) const {
    const CSurface* model = wall->GetSurfaceModel(index);
    std::array<double, 4> box{1e9, -1e9, 1e9, -1e9};
    for (int k = 0; k < model->GetVertexCount(); ++k) {
      CVector p;
      model->GetVertex(k, p);
      box = {std::min(box[0], p.x), std::max(box[1], p.x), std::min(box[2], p.z), std::max(box[3], p.z)};
    }
    for (double& value : box) value = std::round(value * 1000) / 1000;
    return box;
  }
  std::vector<std::array<double, 4>> Boxes() const {
    std::vector<std::array<double, 4>> boxes;
    for (int i = 0; i < wall->GetSurfaceModelCount(); ++i) boxes.push_back(Box(i));
    std::sort(boxes.begin(), boxes.end());
    return boxes;
  }
  CWallTestDocument document;
  CWall* wall = nullptr;
};

}  // namespace

TEST(SurfaceModels, NoneWithoutAModuleOrOnANarrowPanel) {
  Fixture f;
  f.wall->SetSurfaceModelModule(0, 1);
  f.Rebuild();
  EXPECT_EQ(f.wall->GetSurfaceModelCount(), 0);
  EXPECT_EQ(f.wall->IsSurfaceModelsStale(), 0);
  Fixture narrow(0.08);
  narrow.Rebuild();
  EXPECT_EQ(narrow.wall->GetSurfaceModelCount(), 0) << "below the edge width of 0.1";
}

TEST(SurfaceModels, OnePerPanelWithItsLayout) {
  Fixture f;
  f.Rebuild();
  ASSERT_EQ(f.wall->GetSurfaceModelCount(), 1);
  EXPECT_EQ(f.Boxes(), (std::vector<std::array<double, 4>>{{0, 4, 0, 3}}));
  const SurfaceModelLayout* layout = f.wall->GetSurfaceModelLayout(0);
  EXPECT_NEAR(layout->rowModule, 0.5, 1e-12);
  EXPECT_NEAR(layout->columnWidth, 0.95, 1e-12) << "3.8 in four columns";
  EXPECT_NEAR(layout->edgeWidth, 0.1, 1e-12);
  double width = 0, height = 0;
  ASSERT_EQ(f.wall->GetSurfaceModelDimensions(0, width, height), 1);
  EXPECT_NEAR(width, 4, 1e-12);
  EXPECT_NEAR(height, 3, 1e-12);
  EXPECT_EQ(f.wall->GetSurfaceModelDimensions(1, width, height), 0);
  EXPECT_EQ(f.wall->GetSurfaceModel(0)->GetOwnerWall(), f.wall);
  // Square cells take the column width as the row.
  f.Rebuild(CWall::kSquareCells);
  EXPECT_NEAR(f.wall->GetSurfaceModelLayout(0)->rowModule, 0.95, 1e-12);
}

// While its models stand for it (last built not solid) the wall is drawn with the transparent
// entities, after the opaque ones; built solid, only its own flag makes it transparent.
TEST(SurfaceModels, TransparentWhileTheModelsStandForTheWall) {
  Fixture f;
  EXPECT_FALSE(f.wall->IsTransparent()) << "no models";
  f.Rebuild();
  ASSERT_EQ(f.wall->GetSurfaceModelCount(), 1);
  EXPECT_TRUE(f.wall->IsTransparent());
  CDrawBatch batch;
  f.wall->SortForDrawing(0, batch, nullptr);
  EXPECT_EQ(batch.GetTransparent(), CDrawBatch::EntityList{f.wall});
  EXPECT_TRUE(batch.GetSelfDrawn().empty());
  int changed = 0;
  f.wall->SolidStateChanged(kViewSolid, changed);
  EXPECT_FALSE(f.wall->IsTransparent());
  f.wall->AddFlags(entity_flags::kTransparent);
  EXPECT_TRUE(f.wall->IsTransparent());
}

TEST(SurfaceModels, AMeetingWallDividesThePanel) {
  Fixture f;
  CWall& other = f.document.Add(*new CWall({CVector(1.5, -2, 0), CVector(1.5, 2, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
  const int current = 0;
  other.SetSurfaceModelsStale(&current);
  f.Rebuild();
  EXPECT_EQ(f.Boxes(), (std::vector<std::array<double, 4>>{{0, 1.5, 0, 3}, {1.5, 4, 0, 3}}));
  EXPECT_EQ(other.IsSurfaceModelsStale(), 1) << "the other wall lays its models out again";
}

TEST(SurfaceModels, OpeningsCutOrWalkedAround) {
  Fixture f;
  f.Place<CWallOpeningWindow>(2);  // 1.4 to 2.6, from 0.8 to 1.8
  f.Rebuild(CWall::kCutOpenings);
  ASSERT_EQ(f.wall->GetSurfaceModelCount(), 1);
  EXPECT_EQ(f.wall->GetSurfaceModel(0)->GetShaftsCount(), 1) << "the window as a hole";
  f.Rebuild();
  EXPECT_EQ(f.Boxes(), (std::vector<std::array<double, 4>>{
                           {0, 1.4, 0, 3}, {1.4, 2.6, 0, 0.8}, {1.4, 2.6, 1.8, 3}, {2.6, 4, 0, 3}}));
  // The strips of the broken pair start their rows one module up from its foot.
  for (int i = 0; i < f.wall->GetSurfaceModelCount(); ++i) {
    const std::array<double, 4> box = f.Box(i);
    SCOPED_TRACE(testing::Message() << box[0] << " " << box[2]);
    const double offset = f.wall->GetSurfaceModelLayout(i)->verticalOffset;
    if (box[0] < 1 || box[0] > 2.5) EXPECT_DOUBLE_EQ(offset, 0);
    else if (box[2] < 1) EXPECT_NEAR(offset, 0.5, 1e-12);
    else EXPECT_NEAR(offset, 0.2, 1e-12) << "2.0 - 1.8";
  }
}

TEST(SurfaceModels, CodesOfTheCurrentModel) {
  Fixture f;
  f.Place<CWallOpeningWindow>(2);
  f.Rebuild();
  EXPECT_EQ(f.wall->ClassifyPoint(CVector(0, 0, 0)), 0) << "no current model";
  int below = -1;
  for (int i = 0; i < f.wall->GetSurfaceModelCount(); ++i)
    if (f.Box(i) == std::array<double, 4>{1.4, 2.6, 0, 0.8}) below = i;
  ASSERT_GE(below, 0);
  f.wall->SetCurrentSurfaceModel(below);
  struct Case {
    const char* name;
    CVector point;
    int code;
  };
  const Case cases[] = {{"a corner of the window", {1.4, 0, 0.8}, 8},
                        {"the window's sill", {2, 0, 0.8}, 6},
                        {"the panel's bottom edge", {2, 0, 0}, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.wall->ClassifyPoint(c.point) & 0xFFFF, c.code);
  }
  EXPECT_EQ(f.wall->ClassifySegment(CVector(1.5, 0, 0.8), CVector(2.5, 0, 0.8)) & 0xFFFF, 6);
}
