// Point chains: a space's edge sampled, runs of samples split by gaps, chains already known, the
// comparison of two chains, and the samples that neighbouring prisms cover.
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Model/EntsGroup.h"

namespace {

// Checks the steps that turn an edge of a space into chains of sample points. Each test builds its
// clouds from literal coordinates: OnX lists points on the x axis, and Along adds them in order,
// with z as the value and an empty label. Results come back in the cloud itself when an edge is
// sampled, or in a vector of owned clouds when samples are split or filtered. That vector is input
// too, since the chains already in it count as known.
std::unique_ptr<CPointsCloud> Along(const std::vector<CVector>& points) {
  auto cloud = std::make_unique<CPointsCloud>();
  for (const CVector& p : points) cloud->AddPoint(std::make_unique<CPointsCloudPoint>(p.x, p.y, p.z, "", p.z, 0));
  return cloud;
}

std::vector<CVector> OnX(std::initializer_list<double> xs) {
  std::vector<CVector> points;
  for (double x : xs) points.emplace_back(x, 0, 0);
  return points;
}

// A space's edge as a chain: the vertical edge at vertex 1 (base 1 to top 5) of a 4 x 2 room,
// 2.5 high, at 1: three pieces, their ends or their middles.
TEST(PointsCloudChains, AChainAlongAnEdgeOfASpace) {
  const double room[] = {0, 0, 4, 0, 4, 2, 0, 2};
  CPrism space(room, 4, 0, 2.5);
  space.SetHandle(42);
  struct Case {
    const char* name;
    bool centred;
    std::vector<double> levels;
  };
  // An edge 2.5 long at a spacing of 1 is cut into three equal pieces of 0.833. Their ends give
  // four samples; their middles give three, at 0.417, 1.25 and 2.083.
  const Case cases[] = {
      {"from the first end", false, {0, 2.5 / 3, 5.0 / 3, 2.5}},
      {"centred", true, {2.5 / 6, 2.5 / 2, 12.5 / 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto cloud = Along(OnX({7, 8}));
    ASSERT_EQ(cloud->SampleEdge(space, 1, 5, 1, c.centred), int(c.levels.size()));
    ASSERT_EQ(cloud->GetPointCount(), int(c.levels.size())) << "the earlier points gone";
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
      const CPointsCloudPoint& p = *cloud->GetPointAt(int(i));
      EXPECT_TRUE(p.CopyAsPoint().IsEqual(CVector(4, 0, c.levels[i]), 1e-9)) << i;
      EXPECT_TRUE(p.GetLabel().IsEmpty());
    }
    EXPECT_TRUE(cloud->GetReferenceAxis().CopyAsPoint().IsEqual(CVector(0, 0, 1), 1e-12));
    // The cloud remembers where its samples came from: the space's handle, then the two vertex
    // indices in the order they were passed.
    EXPECT_EQ(cloud->GetFirstInteger(), 42);
    EXPECT_EQ(cloud->GetSecondInteger(), 1);
    EXPECT_EQ(cloud->GetThirdInteger(), 5);
  }
  // A prism on four corners has vertices 0 to 7, so 8 is the first index out of range.
  const struct {
    const char* name;
    int a, b;
    double spacing;
  } refused[] = {{"a vertex beyond the top", 1, 8, 1}, {"a spacing of 0", 0, 1, 0}, {"no edge", 1, 1, 1}};
  for (const auto& r : refused) {
    const auto cloud = Along(OnX({7, 8}));
    EXPECT_EQ(cloud->SampleEdge(space, r.a, r.b, r.spacing, false), 0) << r.name;
    EXPECT_EQ(cloud->GetPointCount(), 2) << r.name << ": the cloud untouched";
  }
}

TEST(PointsCloudChains, GapsSplitRunsAndKnownChainsAreNotAddedAgain) {
  const auto line = Along(OnX({0, 1, 2, 5, 6}));
  // A gap equal to the tolerance still joins: at 1 the samples split only between 2 and 5, while
  // at 0.99 each of the five stands alone.
  const struct {
    double tolerance;
    std::size_t chains;
  } cases[] = {{1, 2}, {0.99, 5}};
  for (const auto& c : cases) {
    std::vector<std::unique_ptr<CPointsCloud>> chains;
    EXPECT_TRUE(line->SplitIntoChains(c.tolerance, chains));
    EXPECT_EQ(chains.size(), c.chains) << c.tolerance;
    // The result is still true when each chain found is already in the vector, so it doesn't tell
    // whether anything was added.
    EXPECT_TRUE(line->SplitIntoChains(c.tolerance, chains));
    EXPECT_EQ(chains.size(), c.chains) << "a second call adds nothing";
  }
  std::vector<std::unique_ptr<CPointsCloud>> chains;
  line->SplitIntoChains(1, chains);
  EXPECT_EQ(chains[0]->GetPointCount(), 3);
  EXPECT_EQ(chains[1]->GetPointCount(), 2);
  EXPECT_FALSE(Along(OnX({0}))->SplitIntoChains(1, chains));
}

TEST(PointsCloudChains, SameEndsEitherWay) {
  // Only the ends count, in either order: the middles 1 and 1.5 differ and the chains still match.
  EXPECT_TRUE(Along(OnX({0, 1, 2}))->HasSameEnds(*Along(OnX({2, 1.5, 0})), 0.01));
  EXPECT_FALSE(Along(OnX({0, 1, 2}))->HasSameEnds(*Along(OnX({2, 3})), 0.01));
  // A one-point chain matches through a single end: 4.005 is within 0.01 of 4, however far away 9
  // is.
  EXPECT_TRUE(Along(OnX({4}))->HasSameEnds(*Along(OnX({4.005, 9})), 0.01));
}

TEST(PointsCloudChains, SameSegmentWithinTheTolerance) {
  const auto a = Along(OnX({0, 1}));
  EXPECT_TRUE(a->IsSameSegment(*Along(OnX({0.05, 1.1})), 0.1));
  EXPECT_FALSE(a->IsSameSegment(*Along({CVector(0.05, 0.2, 0), CVector(1.1, 0.2, 0)}), 0.1));
  // Both ends agree exactly, but the extra middle sample is enough to refuse the match.
  EXPECT_FALSE(a->IsSameSegment(*Along(OnX({0, 0.5, 1})), 0.1));
}

TEST(PointsCloudChains, SamplesOnASharedFaceAreCovered) {
  // Two prisms touching along x = 1; samples along the vertical edge at x = 1 (shared face) and at
  // x = 2 (outer face of the second prism).
  const double left[] = {0, 0, 1, 0, 1, 1, 0, 1};
  const double right[] = {1, 0, 2, 0, 2, 1, 1, 1};
  CPrism first(left, 4, 0, 3), second(right, 4, 0, 3);
  CEntsGroup prisms;
  prisms.Add(&first);
  prisms.Add(&second);
  const double tolerance = 0.5, offset = 0.05;
  for (const double x : {1.0, 2.0}) {
    auto edge = Along({CVector(x, 0.5, 1), CVector(x, 0.5, 1.5), CVector(x, 0.5, 2)});
    edge->SetReferenceAxis(CVector(0, 0, 1));
    std::vector<std::unique_ptr<CPointsCloud>> chains;
    edge->KeepFreePoints(prisms, &tolerance, &offset, chains);
    // At x = 1 there is a prism on both sides and no sample is left; at x = 2 there is one on one
    // side only, so the samples stay as one chain.
    EXPECT_EQ(chains.size(), x == 1.0 ? 0u : 1u) << x;
    CEntsGroup none;
    std::vector<std::unique_ptr<CPointsCloud>> all;
    edge->KeepFreePoints(none, &tolerance, &offset, all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->GetPointCount(), 3);
  }
}

}  // namespace
