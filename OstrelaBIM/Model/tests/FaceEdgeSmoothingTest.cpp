#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/FaceEdgeSmoothing.h"
#include "OstrelaBIM/Model/EntitySet.h"

namespace {

constexpr double kFiveDegrees = 0.08726646259971647;
constexpr double kTolerance = 0.001;

using Faces = std::vector<std::unique_ptr<CFace3D>>;

// A unit cube of twelve triangles, each square split on its diagonal; corners nudged by less
// than the tolerance on every other face so matches are not bit-exact.
Faces Cube() {
  const CVector v[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  const int squares[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  Faces faces;
  for (int s = 0; s < 6; ++s) {
    const CVector nudge = s % 2 ? CVector(0.0004, -0.0003, 0.0002) : CVector();
    const CVector* q[4] = {&v[squares[s][0]], &v[squares[s][1]], &v[squares[s][2]], &v[squares[s][3]]};
    faces.push_back(std::make_unique<CFace3D>(*q[0] + nudge, *q[1] + nudge, *q[2] + nudge, *q[2] + nudge, 0));
    faces.push_back(std::make_unique<CFace3D>(*q[0], *q[2], *q[3], *q[3], 0));
  }
  return faces;
}

int Smooth(Faces& faces, double angle, double tolerance = kTolerance) {
  CEntsGroup group;
  for (auto& face : faces) group.Add(face.get());
  const int update = 0;
  return SmoothFaceEdges(&update, group, &angle, &tolerance);
}

// How often each edge is drawn, by its ends rounded to the tolerance.
std::map<std::vector<long>, int> DrawnEdges(const Faces& faces) {
  std::map<std::vector<long>, int> drawn;
  auto key = [](const CVector& p) {
    return std::vector<long>{std::lround(p.x * 100), std::lround(p.y * 100), std::lround(p.z * 100)};
  };
  for (const auto& face : faces) {
    const int count = face->GetCornerCount();
    for (int e = 0; e < count; ++e) {
      if (!face->IsEdgeVisible(e)) continue;
      std::vector<long> a = key(face->GetCorner(e)), b = key(face->GetCorner((e + 1) % count));
      if (b < a) std::swap(a, b);
      a.insert(a.end(), b.begin(), b.end());
      ++drawn[a];
    }
  }
  return drawn;
}

bool IsDiagonal(const std::vector<long>& edge) {
  int differing = 0;
  for (int axis = 0; axis < 3; ++axis) differing += edge[axis] != edge[axis + 3];
  return differing > 1;
}

}  // namespace

TEST(FaceEdgeSmoothing, CubeShowsEachCreaseOnceAndNoDiagonal) {
  Faces cube = Cube();
  ASSERT_EQ(Smooth(cube, kFiveDegrees), 1);
  const auto drawn = DrawnEdges(cube);
  EXPECT_EQ(drawn.size(), 12u);
  for (const auto& [edge, times] : drawn) {
    EXPECT_FALSE(IsDiagonal(edge));
    EXPECT_EQ(times, 1);
  }
}

TEST(FaceEdgeSmoothing, NegativeAngleDrawsEverySharedEdgeOnce) {
  Faces cube = Cube();
  Smooth(cube, -1.0);
  const auto drawn = DrawnEdges(cube);
  EXPECT_EQ(drawn.size(), 18u);  // twelve edges and six diagonals
  for (const auto& [edge, times] : drawn) EXPECT_EQ(times, 1);
}

TEST(FaceEdgeSmoothing, OppositeWindingsAreSmoothAndLoneEdgesStay) {
  // Two triangles of one square: SetCorners turns both face up, so give the second a downward
  // normal through a vertical plane where the facing rule keeps the order.
  Faces faces;
  faces.push_back(std::make_unique<CFace3D>(CVector(0, 0, 0), CVector(0, 1, 0), CVector(0, 1, 1), CVector(0, 1, 1), 0));
  faces.push_back(std::make_unique<CFace3D>(CVector(0, 0, 0), CVector(0, 0, 1), CVector(0, 1, 1), CVector(0, 1, 1), 0));
  ASSERT_LT(faces[0]->GetFirstNormal().Dot(faces[1]->GetFirstNormal()), -0.99);
  faces[0]->SetEdgeVisible(0, 0);
  Smooth(faces, 0.0);
  // The shared diagonal P3-P1 is hidden in both; the four outer edges stay visible.
  EXPECT_EQ(faces[0]->IsEdgeVisible(2), 0);
  EXPECT_EQ(faces[1]->IsEdgeVisible(2), 0);
  for (int e : {0, 1}) {
    EXPECT_EQ(faces[0]->IsEdgeVisible(e), 1) << e;
    EXPECT_EQ(faces[1]->IsEdgeVisible(e), 1) << e;
  }
}

TEST(FaceEdgeSmoothing, EntriesOverArraysAndSets) {
  Faces cube = Cube();
  CObArray mixed;
  CEntity other;
  mixed.Add(&other);
  for (auto& face : cube) mixed.Add(face.get());
  const int update = 0;
  const double angle = kFiveDegrees, tolerance = kTolerance;
  EXPECT_EQ(SmoothFaceEdges(&update, mixed, &angle, &tolerance), 1);
  EXPECT_EQ(DrawnEdges(cube).size(), 12u);

  CObArray empty;
  EXPECT_EQ(SmoothFaceEdges(&update, empty, &angle, &tolerance), 0);

  CEntitySet set;
  Faces owned = Cube();
  for (std::size_t i = 0; i < owned.size(); ++i) {
    owned[i]->SetHandle(int(i) + 1);
    set.AddEntity(owned[i].get());
  }
  EXPECT_EQ(SmoothFaceEdges(&update, set, &angle, &tolerance), 1);
  EXPECT_EQ(DrawnEdges(owned).size(), 12u);
  set.DetachAll();
}

namespace {

// The plain walk over every pair of faces and every pair of their edges, as the oracle.
void SmoothByEveryPair(std::vector<CFace3D*>& faces, double angle, double tolerance) {
  const double theta = angle * 180.0 / kPi;
  for (CFace3D* face : faces)
    for (int e = 0; e < 4; ++e) face->SetEdgeVisible(e, 1);
  auto normal = [](const CFace3D& f, int e) { return e < 2 ? f.GetFirstNormal() : f.GetSecondNormal(); };
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (std::size_t j = i + 1; j < faces.size(); ++j) {
      CFace3D& a = *faces[i];
      CFace3D& b = *faces[j];
      const int na = a.GetCornerCount(), nb = b.GetCornerCount();
      for (int e = 0; e < na; ++e)
        for (int k = 0; k < nb; ++k) {
          const CVector &a0 = a.GetCorner(e), &a1 = a.GetCorner((e + 1) % na);
          const CVector &b0 = b.GetCorner(k), &b1 = b.GetCorner((k + 1) % nb);
          if (!(a0.IsEqual(b0, tolerance) && a1.IsEqual(b1, tolerance)) &&
              !(a0.IsEqual(b1, tolerance) && a1.IsEqual(b0, tolerance)))
            continue;
          const double alpha = normal(a, e).GetAngle(normal(b, k)) * 180.0 / kPi;
          const bool smooth = (theta >= -kEpsilon && alpha <= theta + kEpsilon) || alpha >= 180.0 - theta - kEpsilon;
          a.SetEdgeVisible(e, 0);
          b.SetEdgeVisible(k, smooth ? 0 : 1);
        }
    }
}

}  // namespace

TEST(FaceEdgeSmoothing, AgreesWithThePlainWalkOverEveryPair) {
  // Random faces over a coarse lattice on the index's cell walls, so that edges are shared by
  // two, three or more faces, in both directions, some exactly repeated and some twice in a face.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> lattice(0, 3);
  std::uniform_real_distribution<double> jitter(-0.0004, 0.0004);
  // Where the index's cell walls lie along x for a tolerance of 0.001.
  const double kWall = 0.064, kWallShift = 0.3819660112501051 * kWall;
  for (int round = 0; round < 40; ++round) {
    const double angle = round % 4 == 0 ? -0.1 : 0.3 * (round % 7);
    Faces ours, theirs;
    for (int f = 0; f < 60; ++f) {
      CVector p[4];
      for (CVector& q : p) q = CVector(lattice(random) * kWall - kWallShift + jitter(random), lattice(random) * kWall, lattice(random) * 0.5);
      if (f % 3 == 0) p[3] = p[2];
      ours.push_back(std::make_unique<CFace3D>(p[0], p[1], p[2], p[3], 0));
      theirs.push_back(std::make_unique<CFace3D>(p[0], p[1], p[2], p[3], 0));
    }
    Smooth(ours, angle);
    std::vector<CFace3D*> plain;
    for (auto& face : theirs) plain.push_back(face.get());
    SmoothByEveryPair(plain, angle, kTolerance);
    for (std::size_t f = 0; f < ours.size(); ++f)
      ASSERT_EQ(ours[f]->GetHiddenEdges(), theirs[f]->GetHiddenEdges()) << "round " << round << ", face " << f;
  }
}
