// The automatic dimensions: positions merged within 1e-8, significant nodes and what each chain
// draws for them, and a picture of the chains of a small network.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Entities/Acotado.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kAlongX = 1;

DimensionLayout LayChain(const CAcotado& dimensions, int type) {
  DimensionLayout layout;
  dimensions.GetChain(type).Lay(type, layout);
  return layout;
}

std::vector<double> Values(const DimensionLayout& layout, bool main) {
  std::vector<double> values;
  for (const auto& v : layout.values)
    if (v.main == main) values.push_back(v.value);
  std::sort(values.begin(), values.end());
  return values;
}

// Three nodes along x at 0, 3 and 6, the middle one of the kind given with two elements at it.
CAcotado NetworkOfThree(short middleKind) {
  static std::vector<std::unique_ptr<CNode>> nodes;
  nodes.clear();
  for (const double x : {0.0, 3.0, 6.0}) nodes.push_back(std::make_unique<CNode>(CVector(x, 1, 0)));
  nodes[1]->SetShape(middleKind);
  CAcotado dimensions;
  dimensions.Collect({nodes[0].get(), nodes[1].get(), nodes[2].get()});
  return dimensions;
}

TEST(Acotado, PositionsWithin1e8AreOne) {
  CAcotado dimensions;
  for (const double y : {0.0, 1e-8, 5.0}) dimensions.AddPoint(CVector(1, y, 0), false);
  const CGLRAcotado& chain = dimensions.GetChain(0);
  ASSERT_EQ(chain.GetEntryCount(), 2);
  EXPECT_EQ(chain.GetEntry(0).m_position, 0);
  EXPECT_EQ(chain.GetEntry(1).m_position, 5);
  EXPECT_EQ(dimensions.GetChain(1).GetEntryCount(), 1) << "all at x = 1";
}

TEST(Acotado, ASignificantNodeGetsPartialDimensions) {
  const DimensionLayout layout = LayChain(NetworkOfThree(412), kAlongX);
  // Three extension lines, the partial and the total line.
  EXPECT_EQ(layout.mainLines.size(), 5u);
  EXPECT_TRUE(layout.dashedLines.empty());
  EXPECT_EQ(Values(layout, true), (std::vector<double>{3, 3, 6}));
  EXPECT_EQ(Values(layout, false), (std::vector<double>{3, 3}));
}

TEST(Acotado, AnOrdinaryNodeGetsADashedLineOnly) {
  const DimensionLayout layout = LayChain(NetworkOfThree(420), kAlongX);
  // The first and last extension lines and the total line.
  EXPECT_EQ(layout.mainLines.size(), 3u);
  EXPECT_EQ(layout.dashedLines.size(), 1u);
  EXPECT_DOUBLE_EQ(layout.dashedLines[0].from.x, 3);
  EXPECT_EQ(Values(layout, true), (std::vector<double>{6}));
  EXPECT_EQ(Values(layout, false), (std::vector<double>{3, 3}));
}

TEST(Acotado, WhatFewEntriesDraw) {
  struct Case {
    const char* name;
    std::vector<double> xs;
    size_t mainLines, baseLines, values;
  };
  const Case cases[] = {
      {"one entry", {2}, 0, 0, 0},
      {"two entries", {0, 4}, 3, 1, 2},
      {"a span of 0.2 has lines and no value", {0, 0.2}, 3, 1, 0},
      {"0.24999999 is drawn", {0, 0.24999999}, 3, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CAcotado dimensions;
    for (const double x : c.xs) dimensions.AddPoint(CVector(x, 0, 0), false);
    const DimensionLayout layout = LayChain(dimensions, kAlongX);
    EXPECT_EQ(layout.mainLines.size(), c.mainLines);
    EXPECT_EQ(layout.baseLines.size(), c.baseLines);
    EXPECT_TRUE(layout.dashedLines.empty());
    EXPECT_EQ(layout.values.size(), c.values);
  }
}

TEST(Acotado, LinesStandInFrontOfTheModel) {
  const DimensionLayout layout = LayChain(NetworkOfThree(412), kAlongX);
  // Chain 1 lies at y = extent minimum - offset, the dimension lines the gap nearer.
  const auto& total = layout.mainLines.back();
  EXPECT_DOUBLE_EQ(total.from.y, 1 - 4 + 0.05);
  EXPECT_DOUBLE_EQ(total.from.x, 0);
  EXPECT_DOUBLE_EQ(total.to.x, 6);
  const auto& firstExtension = layout.mainLines.front();
  EXPECT_DOUBLE_EQ(firstExtension.from.y, 1);
  EXPECT_DOUBLE_EQ(firstExtension.to.y, 1 - 4);
}

// A wall of two outlines: its corners at the base and the top.
struct CTwoRingWall : CEntity {
  bool IsWall() const override { return true; }
  int BuildRenderArrays() override {
    m_baseOutline = std::make_unique<CVector[]>(2);
    m_topOutline = std::make_unique<CVector[]>(2);
    m_baseOutline[0] = CVector(0, 0, 0);
    m_baseOutline[1] = CVector(4, 0, 0);
    m_topOutline[0] = CVector(0, 0, 3);
    m_topOutline[1] = CVector(4, 0, 3);
    m_renderPointCount = 2;
    return 2;
  }
};

TEST(Acotado, WallsGiveBothOutlines) {
  CTwoRingWall wall;
  CAcotado dimensions;
  dimensions.Collect({&wall});
  EXPECT_EQ(dimensions.GetChain(1).GetEntryCount(), 2) << "x = 0 and 4";
  EXPECT_EQ(dimensions.GetChain(2).GetEntryCount(), 2) << "z = 0 and 3";
}

TEST(Acotado, CollectingAgainForgetsTheOldPoints) {
  CAcotado dimensions = NetworkOfThree(412);
  CNode hidden(CVector(9, 9, 9));
  hidden.AddFlags(entity_flags::kHidden);
  dimensions.Collect({&hidden});
  for (int type = 0; type < CAcotado::kChains; ++type) EXPECT_EQ(dimensions.GetChain(type).GetEntryCount(), 0);
}

// The chains of a small network seen from above (bin/screenshots/dimensions.png): green total and
// partial dimensions, purple minor ones, a dashed extension line at the plain node.
TEST(Acotado, PictureOfTheChains) {
  constexpr int kWidth = 640, kHeight = 480;
  kv::gl::COffscreenContext context;
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  CreateViewFonts();
  SetUpLitScene(kWidth, kHeight, CVector(3, 3, 12), CVector(3, 3, 0), false);
  glLoadIdentity();
  gluLookAt(4, 1, 20, 4, 1, 0, 0, 1, 0);
  std::vector<std::unique_ptr<CNode>> nodes;
  const struct {
    double x, y;
    short kind;
  } points[] = {{0, 0, 401}, {3, 0, 412}, {4.5, 0, 420}, {6, 0, 401}, {6, 4, 415}, {6, 2.5, 420}};
  std::vector<const CEntity*> entities;
  for (const auto& p : points) {
    nodes.push_back(std::make_unique<CNode>(CVector(p.x, p.y, 0)));
    nodes.back()->SetShape(p.kind);
    entities.push_back(nodes.back().get());
  }
  CAcotado dimensions;
  dimensions.Collect(entities);
  dimensions.Draw();
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "dimensions.png"));
  DeleteViewFonts();
}

}  // namespace
