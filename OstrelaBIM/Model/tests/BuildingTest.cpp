/*
 * Checks a building's storey list and level texts as plain data, then its drawing by reading
 * pixels from an off-screen GL context. The drawing tests share a fixture that sets up the view
 * and clears the buffers, and they are skipped where no context can be created. Storey captions go
 * through a drawer installed with SetStoreyTextDrawer, which lets a test catch their text and
 * position; the fixture removes it afterwards.
 */
#include "OstrelaBIM/Model/Building.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <string>
#include <vector>

#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

CBoundingCube Box(CVector low, CVector high) {
  CBoundingCube box;
  box.m_min = low;
  box.m_max = high;
  return box;
}

// The storey comes back through the first argument, and the pointer returned here shares it with
// the building. Height is fixed at 3.
CBuildingStoreyPtr AddStorey(CBuilding& building, int id, const char* name, double elevation, int layerTemplate) {
  CBuildingStoreyPtr storey;
  building.AddStorey(storey, id, name, elevation, 3.0, layerTemplate, 0);
  return storey;
}

}  // namespace

TEST(Building, StoreysKeepTheirOrderAndLayerTemplates) {
  CBuilding building;
  const CBuildingStoreyPtr first = AddStorey(building, 1, "Baja", 0, 7);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetName(), "Baja");
  AddStorey(building, 2, "Primera", 3, 0);
  AddStorey(building, 3, "Segunda", 6, 9);
  AddStorey(building, 4, "Cubierta", 9, -2);
  std::vector<int> templates = {5};
  // Templates 7 and 9 are appended behind the caller's 5, while 0 and -2 are left out. The result
  // counts the two additions, not the size of the vector.
  EXPECT_EQ(building.GetStoreyLayerTemplates(templates), 2);
  EXPECT_EQ(templates, (std::vector<int>{5, 7, 9}));
  EXPECT_EQ(building.HasStoreyOfLayerTemplate(9), 1);
  EXPECT_EQ(building.HasStoreyOfLayerTemplate(5), 0);

  // Non-zero levels first, so that the zeros after Clear show a real reset.
  building.SetLevels(2, 1);
  building.Clear();
  EXPECT_EQ(building.GetGroundLevel(), 0.0);
  EXPECT_EQ(building.GetElevation(), 0.0);
  EXPECT_TRUE(building.GetStoreys().empty());
  EXPECT_EQ(first->GetId(), 1) << "a storey held elsewhere outlives the building's list";
}

TEST(Building, LevelTextsCarryTheSignOfTheElevation) {
  // The plus sign is added for elevations above a small tolerance: 5e-9 counts as zero, 0.004 does
  // not. A negative number brings its own minus, so no sign is expected in front of it.
  struct Case {
    double elevation;
    std::string sign;
  } const cases[] = {{3, "+"}, {0, ""}, {5e-9, ""}, {-2.5, ""}, {0.004, "+"}};
  for (const Case& c : cases) {
    const CBuildingStorey storey(1, "P", c.elevation, 3, 0, 0);
    const std::string expected = c.sign + geo::FormatNumber(c.elevation, 2, 3).str() + "m";
    EXPECT_EQ(storey.GetLevelText().str(), expected) << c.elevation;
  }
  EXPECT_EQ(CBuildingStorey(1, "P", -2.5, 3, 0, 0).GetLevelText().Left(1), "-");
}

namespace {

// A 100 x 100 view looking along +y at x -5..5 and z -1..9, ten pixels a unit.
class BuildingView : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m_context.Create(100, 100)) GTEST_SKIP() << "no off-screen GL: " << m_context.LastError();
    LoadOrthoView(100, -5, 5, -1, 9, -50, 50);
    glRotated(-90, 1, 0, 0);  // z up the window, y into it
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  void TearDown() override {
    // The drawer may hold references to locals of the test body, so it must not outlive the test.
    SetStoreyTextDrawer(nullptr);
    kv::gl::COffscreenContext::ReleaseCurrent();
  }
  // Four bytes for each of 100 x 100 pixels make 40000. Rows count from the bottom, as GL returns
  // them.
  std::array<unsigned char, 40000> Read() {
    std::array<unsigned char, 40000> pixels{};
    glFinish();
    glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  // Pixels of a window row with red above 100.
  static int RedInRow(const std::array<unsigned char, 40000>& pixels, int row) {
    int count = 0;
    for (int x = 0; x < 100; ++x) count += pixels[std::size_t(4 * (row * 100 + x))] > 100;
    return count;
  }

  kv::gl::COffscreenContext m_context;
};

}  // namespace

TEST_F(BuildingView, StoreyIsDrawnAtGroundPlusElevationMinusReference) {
  CBuilding building;
  // Ground 2 plus elevation 3 less reference 1 puts the storey at z = 4. The view starts at z = -1
  // with ten pixels a unit, so that is window height 50.
  building.SetLevels(2, 1);
  AddStorey(building, 1, "Tercera", 3, 0);
  std::vector<std::pair<std::string, double>> texts;
  SetStoreyTextDrawer([&](const CString& text) {
    double m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    // The view turns model z into eye y.
    texts.emplace_back(text.str(), m[13]);
  });
  const unsigned char red[3] = {255, 0, 0};
  building.Draw(Box(CVector(-3, -3, 0), CVector(3, 3, 8)), red);
  const auto pixels = Read();
  // The line lies on the border of two rows and may fill either, hence the sum. The box is 60
  // pixels wide, so 30 leaves room for gaps.
  EXPECT_GT(RedInRow(pixels, 49) + RedInRow(pixels, 50), 30) << "the level at z = 4 (between rows 49 and 50)";
  EXPECT_EQ(RedInRow(pixels, 45), 0);
  EXPECT_EQ(RedInRow(pixels, 60), 0);

  // Four captions of two texts: the name 0.07 above the level, then the elevation text 0.27 below
  // it.
  ASSERT_EQ(texts.size(), 8u);
  const std::string level = "+" + geo::FormatNumber(3, 2, 3).str() + "m";
  for (std::size_t i = 0; i < 8; i += 2) {
    EXPECT_EQ(texts[i].first, "Tercera");
    EXPECT_NEAR(texts[i].second, 4.07, 1e-5);  // GL keeps its matrices in floats
    EXPECT_EQ(texts[i + 1].first, level);
    EXPECT_NEAR(texts[i + 1].second, 4 - 0.27, 1e-5);
  }
  EXPECT_TRUE(glIsEnabled(GL_LINE_STIPPLE) == GL_FALSE) << "the state is restored";
  EXPECT_TRUE(glIsEnabled(GL_BLEND) == GL_FALSE);
}

TEST_F(BuildingView, NoStoreysLeaveEveryPixel) {
  CBuilding building;
  building.SetLevels(2, 1);
  const unsigned char red[3] = {255, 0, 0};
  building.Draw(Box(CVector(-3, -3, 0), CVector(3, 3, 8)), red);
  const auto pixels = Read();
  // Alpha stays out of the sum, because the buffer was cleared with alpha 1.
  for (std::size_t i = 0; i < pixels.size(); i += 4) ASSERT_EQ(pixels[i] + pixels[i + 1] + pixels[i + 2], 0) << i / 4;
}
