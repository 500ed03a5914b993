// The triangulation and contour levels of random clouds held to digests of what the cloud kept
// before the levels were joined by the triangles' adjacency: the stored record (points, edges,
// triangles, levels and their segments) and the strips, which are never stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <unordered_map>

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

class Digest {
 public:
  void Add(const void* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) m_hash = (m_hash ^ static_cast<const unsigned char*>(data)[i]) * 0x100000001B3ull;
  }
  template <typename T>
  void Add(const T& value) {
    Add(&value, sizeof value);
  }
  std::uint64_t Value() const { return m_hash; }

 private:
  std::uint64_t m_hash = 0xCBF29CE484222325ull;
};

// Each strip vertex by its segment and end, and each strip's length.
void AddStrips(const CPointsCloudLevel& level, Digest& digest) {
  std::unordered_map<const CPointsCloudPoint*, int> ends;
  for (int i = 0; i < level.GetSegmentCount(); ++i) {
    ends[&level.GetSegment(i)->Start()] = 2 * i;
    ends[&level.GetSegment(i)->End()] = 2 * i + 1;
  }
  digest.Add(level.GetStripCount());
  for (int s = 0; s < level.GetStripCount(); ++s) {
    const CPointsCloudLevelStrip& strip = level.GetStrip(s);
    digest.Add(strip.Vertices().size());
    for (const CPointsCloudPoint* vertex : strip.Vertices()) digest.Add(ends.at(vertex));
    digest.Add(strip.GetLength());
  }
}

struct RandomCloud {
  unsigned seed;
  int count;
  double span;          // plan coordinates in [0, span)
  double valueStep;     // values rounded to this step (0: not rounded), so many lie on levels
  int levelCount;
  CVector direction;
  int flaggedEvery;     // every n-th point flagged 1 (0: none)
  int cloudFlags;
  std::uint64_t expected;
  double planStep = 0;  // plan coordinates rounded to this step (0: not rounded): ties in the triangulation
};

std::unique_ptr<CPointsCloud> Make(const RandomCloud& c) {
  std::mt19937 rng(c.seed);
  std::uniform_real_distribution<double> plan(0.0, c.span), value(0.0, 4.0);
  std::vector<double> xyz, values;
  std::vector<int> flags;
  for (int i = 0; i < c.count; ++i) {
    for (int k = 0; k < 2; ++k) xyz.push_back(c.planStep > 0 ? std::round(plan(rng) / c.planStep) * c.planStep : plan(rng));
    double v = value(rng);
    if (c.valueStep > 0) v = std::round(v / c.valueStep) * c.valueStep;
    xyz.push_back(v);
    values.push_back(v);
    flags.push_back(c.flaggedEvery && i % c.flaggedEvery == 0 ? 1 : 0);
  }
  PointsCloudArrays arrays;
  arrays.points = xyz.data();
  arrays.values = values.data();
  arrays.flags = flags.data();
  arrays.count = c.count;
  const double direction[3] = {c.direction.x, c.direction.y, c.direction.z};
  arrays.direction = direction;
  arrays.levelCount = c.levelCount;
  arrays.cloudFlags = c.cloudFlags;
  arrays.minimum = 0.5;
  arrays.maximum = 3.5;
  return std::make_unique<CPointsCloud>(arrays);
}

std::uint64_t DigestOf(CPointsCloud& cloud) {
  Digest digest;
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { cloud.Serialize(ar); });
  digest.Add(bytes.data(), bytes.size());
  for (int k = 0; k < cloud.GetLevelCount(); ++k) AddStrips(cloud.GetLevel(k), digest);
  return digest.Value();
}

TEST(PointsCloudLevelDigests, RandomCloudsKeepTheirRecordsAndStrips) {
  const RandomCloud clouds[] = {
      // Values anywhere: crossings inside edges.
      {1, 3000, 100.0, 0, 10, {0, 0, 1}, 0, 0, 5146837672936302632ull},
      // Values on a grid of halves, levels every 0.5: vertices and whole edges on the levels.
      {2, 3000, 100.0, 0.5, 7, {0, 0, 1}, 0, 0, 5794784464222593800ull},
      // Coarse values, few levels, flagged points leaving triangles out.
      {3, 2000, 10.0, 1.0, 3, {0, 0, 1}, 7, 0, 840676507669692399ull},
      // Along a tilted direction, over a fixed range.
      {4, 2000, 50.0, 0.25, 10, {0.3, -0.2, 1}, 0, cloud_flags::kFixedRange, 10176627194239458093ull},
      // Points crowded into a small square: many crossings close together.
      {5, 4000, 1.0, 0, 12, {0, 0, 1}, 0, 0, 13379501252789903919ull},
  };
  for (const RandomCloud& c : clouds) EXPECT_EQ(DigestOf(*Make(c)), c.expected) << "seed " << c.seed;
}

// The triangulation joins the level segments across the triangles' sides; computed again without
// them (by positions alone, as after a load) the levels and strips must be the same.
TEST(PointsCloudLevelDigests, LevelsJoinedAcrossSidesAreThoseJoinedByPositions) {
  const RandomCloud clouds[] = {
      {11, 5000, 1000.0, 0, 15, {0, 0, 1}, 0, 0, 0},
      {12, 5000, 1000.0, 0.25, 9, {0, 0, 1}, 0, 0, 0},
      {13, 3000, 60.0, 0.5, 7, {0, 0, 1}, 5, 0, 0, 1.0},  // a grid: cocircular points, shared corners
      {14, 3000, 30.0, 0, 20, {0, 0, 1}, 0, cloud_flags::kFixedRange, 0, 0.5},
      {15, 4000, 1e-2, 0, 12, {0, 0, 1}, 0, 0, 0},
  };
  for (const RandomCloud& c : clouds) {
    const auto cloud = Make(c);
    ASSERT_GT(cloud->GetLevelCount(), 0) << "seed " << c.seed;
    const std::uint64_t joinedAcross = DigestOf(*cloud);
    cloud->ComputeLevels();
    EXPECT_EQ(DigestOf(*cloud), joinedAcross) << "seed " << c.seed;
  }
}

}  // namespace
