// The edges that faces and quadrilaterals hand over become two-point linear elements, each edge
// once however many faces share it.
#include <gtest/gtest.h>

#include <utility>

#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "OstrelaBIM/Model/EdgeLines.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/QuadConverters.h"

// Runs two faces and then a quadrilateral into one array with AddUniqueTwoPointLine installed as
// the adder, and counts the lines: 5 from the left face, 4 more from the right one, whose fifth is
// the shared side, and none from the quadrilateral.
TEST(FaceEdgeLines, FacesSideBySideShareTheirCommonEdge) {
  const EdgeLineAdder previous = std::exchange(TwoPointLineAdder(), &AddUniqueTwoPointLine);
  line_test::OwnedArray lines;
  const CFace3D left({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0);
  const CFace3D right({1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, 0);
  EXPECT_EQ(left.CollectEdgeLines(lines.array), 1);
  EXPECT_EQ(lines.array.GetSize(), 5) << "four sides and the diagonal";
  EXPECT_EQ(right.CollectEdgeLines(lines.array), 1);
  EXPECT_EQ(lines.array.GetSize(), 9) << "the shared side, stored the other way round, not again";
  const CVector quad[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  CEntity entity;
  const short colour = 1;
  EXPECT_EQ(QuadToEdges(&lines.array, &entity, quad, &colour), 0);
  EXPECT_EQ(lines.array.GetSize(), 9) << "the left face's sides are there";
  for (INT_PTR i = 0; i < lines.array.GetSize(); ++i) EXPECT_TRUE(lines.At(i).IsLine()) << i;
  // The adder is shared state, so leaving this one in place would change what later tests run
  // with.
  TwoPointLineAdder() = previous;
}
