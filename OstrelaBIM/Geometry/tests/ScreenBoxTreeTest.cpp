// The box tree's search near a window point against the screen test of every box: in a parallel
// top view and in a perspective whose eye stands among the boxes (some behind it, some across its
// plane), nothing the screen test passes is left out, and far boxes are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "OstrelaBIM/Geometry/ScreenBoxTree.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"

namespace {

// Column-major matrices into the projection cache, as ReadProjectionState would leave them.
void SetView(const double modelView[16], const double projection[16], int width, int height) {
  ScreenProjectionCache& cache = ProjectionCache();
  std::copy(modelView, modelView + 16, cache.modelView);
  std::copy(projection, projection + 16, cache.projection);
  const int viewport[4] = {0, 0, width, height};
  std::copy(viewport, viewport + 4, cache.viewport);
}

// One model unit a pixel, looking down on z = 0, the window's bottom left at the origin.
void SetTopView() {
  const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const double ortho[16] = {2.0 / 1000, 0, 0, 0, 0, 2.0 / 1000, 0, 0, 0, 0, -0.01, 0, -1, -1, 0, 1};
  SetView(identity, ortho, 1000, 1000);
}

// The eye at (50, 50, 5) looking along +x, 60 degrees high, near 0.1, far 1000.
void SetPerspectiveView() {
  // Eye space: x' = -y, y' = z, z' = -x, then moved by the eye.
  const double e[3] = {50, 50, 5};
  const double modelView[16] = {0, 0, -1, 0, -1, 0, 0, 0, 0, 1, 0, 0, e[1], -e[2], e[0], 1};
  const double f = 1 / std::tan(30 * M_PI / 180), n = 0.1, far = 1000, aspect = 4.0 / 3;
  const double projection[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (far + n) / (n - far), -1,
                                 0, 0, 2 * far * n / (n - far), 0};
  SetView(modelView, projection, 800, 600);
}

std::vector<CBoundingCube> RandomBoxes(int count, double span, double size, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> place(0, span), extent(0, size);
  std::vector<CBoundingCube> boxes;
  for (int i = 0; i < count; ++i) {
    const CVector low(place(random), place(random), place(random) / 10);
    const CVector high = low + CVector(extent(random), extent(random), extent(random));
    boxes.emplace_back(&low, &high, 1);
  }
  return boxes;
}

std::set<int> Found(const CScreenBoxTree& tree, POINT point, int pixels) {
  std::vector<int> found;
  tree.FindNear(point, pixels, found);
  return {found.begin(), found.end()};
}

}  // namespace

TEST(ScreenBoxTreeTest, NoBoxTheScreenTestPassesIsLeftOut) {
  struct Case {
    const char* view;
    void (*set)();
    int width, height;
  };
  const Case cases[] = {{"parallel, from above", SetTopView, 1000, 1000},
                        {"perspective, the eye among the boxes", SetPerspectiveView, 800, 600}};
  const std::vector<CBoundingCube> boxes = RandomBoxes(4000, 100, 8, 7);
  CScreenBoxTree tree;
  tree.Build(boxes);
  std::mt19937 random(11);
  for (const Case& c : cases) {
    c.set();
    std::uniform_int_distribution<int> x(0, c.width - 1), y(0, c.height - 1);
    int passed = 0;
    for (int sample = 0; sample < 40; ++sample) {
      const POINT point{x(random), y(random)};
      for (const int pixels : {0, 10}) {
        const std::set<int> found = Found(tree, point, pixels);
        for (int i = 0; i < int(boxes.size()); ++i) {
          if (!boxes[std::size_t(i)].HitTestScreen(point, pixels)) continue;
          ++passed;
          EXPECT_TRUE(found.count(i)) << c.view << ": box " << i << " at " << point.x << ", " << point.y;
        }
      }
    }
    EXPECT_GT(passed, 0) << c.view << ": the samples test something";
  }
}

TEST(ScreenBoxTreeTest, FarBoxesAreLeftOut) {
  // A grid of unit boxes 4 units apart in the top view: near (501, 499) only those within reach.
  std::vector<CBoundingCube> boxes;
  for (int i = 0; i < 250; ++i)
    for (int j = 0; j < 250; ++j) {
      const CVector low(i * 4.0, j * 4.0, 0), high(i * 4.0 + 2, j * 4.0 + 2, 0);
      boxes.emplace_back(&low, &high, 1);
    }
  CScreenBoxTree tree;
  tree.Build(boxes);
  SetTopView();
  const std::set<int> found = Found(tree, POINT{501, 499}, 10);
  EXPECT_GE(found.size(), 25u);
  EXPECT_LE(found.size(), 49u) << "the boxes within 12 pixels and a pixel of slack";
  for (const int i : found) {
    const CBoundingCube& box = boxes[std::size_t(i)];
    EXPECT_LE(std::fabs((box.m_min.x + 1) - 501), 16) << i;
    EXPECT_LE(std::fabs((box.m_min.y + 1) - 501), 16) << i;
  }
  tree.Clear();
  EXPECT_TRUE(Found(tree, POINT{501, 499}, 10).empty());
}
