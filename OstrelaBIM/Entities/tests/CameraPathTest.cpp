// The camera path: evaluation along its segments, the camera a walk of the view's ticks sees,
// fly-to paths, grips that insert, move and remove points, and its record.
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// The ticks of the view's timer until the path ends, as the view walks it.
int TicksToWalk(const CCameraPath& path) {
  CVector position;
  CQuaternion orientation;
  int ticks = 0;
  // The tick at distance 0 counts, and the walk ends at the first distance the path refuses. The
  // step must be above zero, or a playable path would never end the loop.
  for (double walked = 0; path.GetCameraAt(walked, position, orientation); walked += path.GetTickStep()) ++ticks;
  return ticks;
}

// The camera looks against the direction given to SetFromDirection, so the components are negated
// to get the orientation that looks along the argument.
CQuaternion Looking(const CVector& direction) {
  CQuaternion q;
  q.SetFromDirection(-direction.x, -direction.y, -direction.z);
  return q;
}

// A unit quaternion and its negative turn space alike, so a dot product of -1 matches as well as
// 1. The tolerance lets through rotations up to about 0.00009 radians apart.
bool SameRotation(const CQuaternion& a, const CQuaternion& b) { return std::abs(std::abs(a.Dot(b)) - 1) < 1e-9; }

TEST(CameraPath, OnePointIsNotPlayed) {
  CCameraPath path({CVector(1, 2, 3)}, false);
  CVector position;
  CQuaternion orientation;
  EXPECT_FALSE(path.GetCameraAt(0, position, orientation));
  // Segment -1 means that no segment was found; callers must check it before using the rest of the
  // evaluation.
  EXPECT_EQ(path.EvaluateAt(0).segment, -1);
  EXPECT_FALSE(path.CanRemoveVertex());
  EXPECT_EQ(path.ComputeLength(), 0);
}

TEST(CameraPath, OpenTwoPointWalk) {
  // Targets three quarters of the way along: the path looks along itself all the way.
  const CCameraPath path({CVector(0, 0, 0), CVector(10, 0, 0)}, false);
  EXPECT_TRUE(path.PathPoint(0).GetTarget().IsEqual(CVector(7.5, 0, 0), 1e-12));
  CVector position;
  CQuaternion orientation;
  ASSERT_TRUE(path.GetCameraAt(0, position, orientation));
  EXPECT_TRUE(position.IsEqual(CVector(0, 0, 0), 1e-12));
  EXPECT_TRUE(SameRotation(orientation, Looking(CVector(1, 0, 0))));
  ASSERT_TRUE(path.GetCameraAt(7, position, orientation));
  EXPECT_TRUE(position.IsEqual(CVector(7, 0, 0), 1e-12));
  // The playable range includes 0 but not the length itself, which is what ends a walk.
  EXPECT_FALSE(path.GetCameraAt(10, position, orientation)) << "stops at its length";
  // A length of 10 in 1000 ticks makes the step about 0.01 at the speed a new path starts with.
  EXPECT_EQ(TicksToWalk(path), 1000);
}

TEST(CameraPath, BlendsTurnBetweenSegmentsAndBackToTheTravel) {
  // An open L: along +X, then along +Y, each segment looking off to its own side.
  CCameraPath path({CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 10, 0)}, false);
  // Aims are taken from the middle of a segment, not from its first point: (5, 0) to (5, 5) is
  // exactly +Y, where (0, 0) to (5, 5) would be a diagonal.
  path.SetPointTarget(0, CVector(5, 5, 0));    // looks +Y
  path.SetPointTarget(1, CVector(15, 5, 0));   // looks +X
  struct Case {
    const char* name;
    double distance;
    CVector first, second;
    double blend;
  };
  // The path is 20 long with segment midpoints at 5 and 15. Up to 5 the view turns from the travel
  // to the first aim, between 5 and 15 from one aim to the next, so 10 gives (10 - 5) / 10 = 0.5,
  // and after 15 back to the travel, so 17.5 gives 2.5 / 5 = 0.5. A midpoint belongs to the
  // stretch that ends there, hence blend 1 and not 0 at 5 and 15.
  const Case cases[] = {
      {"the start: from the travel to the first aim", 0, {1, 0, 0}, {0, 1, 0}, 0},
      {"the first midpoint", 5, {1, 0, 0}, {0, 1, 0}, 1},
      {"between the midpoints", 10, {0, 1, 0}, {1, 0, 0}, 0.5},
      {"the last midpoint: turned to the last aim", 15, {0, 1, 0}, {1, 0, 0}, 1},
      {"three quarters of the last segment", 17.5, {1, 0, 0}, {0, 1, 0}, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CCameraPath::Evaluation e = path.EvaluateAt(c.distance);
    ASSERT_GE(e.segment, 0);
    EXPECT_TRUE(e.first.IsEqual(c.first, 1e-9));
    EXPECT_TRUE(e.second.IsEqual(c.second, 1e-9));
    EXPECT_NEAR(e.blend, c.blend, 1e-9);
  }
  // Steps of 0.25 add up exactly in binary, so the samples land right on the midpoints and the
  // corner, where the stretches change over. The length, 20, is left out.
  for (double s = 0; s < 20; s += 0.25) {
    const double blend = path.EvaluateAt(s).blend;
    EXPECT_TRUE(blend >= 0 && blend <= 1) << s;
  }
}

TEST(CameraPath, CoincidentPointsAreSkipped) {
  const CCameraPath path({CVector(0, 0, 0), CVector(0, 0, 0), CVector(4, 0, 0)}, false);
  // The zero-length segment 0 has no direction to follow, so distance 1 falls on the next one.
  // Skipped segments keep their index: the answer is 1, not 0.
  EXPECT_EQ(path.EvaluateAt(1).segment, 1);
  EXPECT_TRUE(path.EvaluateAt(1).position.IsEqual(CVector(1, 0, 0), 1e-12));
  EXPECT_DOUBLE_EQ(path.ComputeLength(), 4);
}

TEST(CameraPath, ClosedPathLoops) {
  const CCameraPath square({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0), CVector(0, 4, 0)}, true);
  EXPECT_DOUBLE_EQ(square.ComputeLength(), 16);
  // The closing side, segment 3, starts at distance 12 and runs from (0, 4) to (0, 0), so 15 is 3
  // along it, at y = 4 - 3 = 1.
  const CCameraPath::Evaluation e = square.EvaluateAt(15);
  EXPECT_EQ(e.segment, 3);
  EXPECT_TRUE(e.position.IsEqual(CVector(0, 1, 0), 1e-12));
}

TEST(CameraPath, FlyToWalksInAHundredTicks) {
  for (const double far : {3.0, 250.0}) {
    SCOPED_TRACE(far);
    CCameraPath path;
    path.SetFlyTo(CVector(0, 0, 0), CVector(far, far, 0), CVector(1, 0, 0));
    ASSERT_EQ(path.GetPathPointCount(), 3);
    // With the speed equal to the length, a tick covers about a hundredth of the path, so the
    // short flight and the long one take the same number of ticks.
    EXPECT_DOUBLE_EQ(path.GetSpeed(), path.ComputeLength());
    // The flight ends one unit from the requested point, not on it.
    EXPECT_NEAR(path.PathPoint(2).GetPosition().Distance(CVector(far, far, 0)), 1, 1e-9);
    EXPECT_EQ(TicksToWalk(path), 100);
  }
}

TEST(CameraPath, InsertingAtTheFirstPointExtendsBackwards) {
  CCameraPath path({CVector(0, 0, 0), CVector(3, 0, 0), CVector(3, 4, 0)}, false);
  const double before = path.ComputeLength();
  ASSERT_EQ(path.InsertVertex(CVector(0, 0, 0)), 1);
  ASSERT_EQ(path.GetPathPointCount(), 4);
  // The new point mirrors the second across the first: 0 - 3 = -3. It becomes point 0 and the old
  // points move up by one, and the length grows from 7 to 10.
  EXPECT_TRUE(path.PathPoint(0).GetPosition().IsEqual(CVector(-3, 0, 0), 1e-12));
  EXPECT_DOUBLE_EQ(path.ComputeLength(), before + 3);
  EXPECT_EQ(path.InsertVertex(CVector(9, 9, 9)), 0) << "no vertex there: nothing added";
  EXPECT_EQ(path.GetPathPointCount(), 4);
  // Between two points: a new point at the midpoint of the segment before.
  ASSERT_EQ(path.InsertVertex(CVector(3, 0, 0)), 1);
  EXPECT_TRUE(path.PathPoint(2).GetPosition().IsEqual(CVector(1.5, 0, 0), 1e-12));
}

TEST(CameraPath, GripsMoveAndRemovePoints) {
  CCameraPath path({CVector(0, 0, 0), CVector(3, 0, 0), CVector(3, 4, 0)}, false);
  // A move onto another point is refused, which keeps the two apart; grips are found by position,
  // so they could not be told apart afterwards.
  EXPECT_EQ(path.MovePoint(CVector(3, 0, 0), CVector(3, 4, 0)), 0) << "another point is there";
  EXPECT_EQ(path.MovePoint(CVector(3, 0, 0), CVector(5, 0, 0)), 1);
  EXPECT_NEAR(path.GetBox().m_max.x, 5, 1e-12);
  // Read after the point has moved, so the test does not depend on whether that shifts the target.
  // MovePoint finds targets by position just as it finds points.
  const CVector aim = path.PathPoint(0).GetTarget();
  EXPECT_EQ(path.MovePoint(aim, CVector(0, 9, 0)), 1);
  EXPECT_TRUE(path.PathPoint(0).GetTarget().IsEqual(CVector(0, 9, 0), 1e-12));
  EXPECT_EQ(path.MovePoint(CVector(7, 7, 7), CVector(0, 0, 0)), 0);
  ASSERT_TRUE(path.CanRemoveVertex());
  // Removes the point at the place it was moved to. Two points remain, the fewest a path may be
  // cut down to.
  EXPECT_EQ(path.RemoveVertex(CVector(5, 0, 0)), 1);
  EXPECT_EQ(path.GetPathPointCount(), 2);
  EXPECT_FALSE(path.CanRemoveVertex());
}

TEST(CameraPath, ArchiveRoundTripAndBadRecords) {
  CCameraPath source({CVector(0, 0, 0), CVector(3, 0, 0), CVector(3, 4, 1)}, true);
  source.SetSpeed(2.5);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  CCameraPath back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_DOUBLE_EQ(back.GetSpeed(), 2.5);
  EXPECT_TRUE(back.TestFlags(CCameraPath::kClosed));
  ASSERT_EQ(back.GetPathPointCount(), 3);
  for (int i = 0; i < 3; ++i) {
    // Tolerance 0: coordinates must come back exactly, not merely close.
    EXPECT_TRUE(back.PathPoint(i).GetPosition().IsEqual(source.PathPoint(i).GetPosition(), 0));
    EXPECT_TRUE(back.PathPoint(i).GetTarget().IsEqual(source.PathPoint(i).GetTarget(), 0));
  }
  CCameraPath copy;
  copy.Copy(source);
  EXPECT_EQ(copy.GetPathPointCount(), 3);
  // The copy has point objects of its own, so editing one path leaves the other alone.
  EXPECT_NE(&copy.PathPoint(0), &source.PathPoint(0));

  const CVector notAPoint(1, 2, 3);
  // Follows the record's order up to its one object, which is a vector where a path point belongs.
  // If Serialize changes that order, change this too, or the load may fail before it reaches the
  // object.
  const std::vector<BYTE> foreign = kv::test::StoreBytes([&](CArchive& ar) {
    CEntity().Serialize(ar);
    ar << 1 << 0 << 1.0;
    ar.WriteCount(1);
    ar.WriteObject(&notAPoint);
  });
  const std::vector<BYTE> truncated(bytes.begin(), bytes.end() - 12);
  for (const auto* bad : {&foreign, &truncated}) {
    CCameraPath target({CVector(0, 0, 0), CVector(1, 0, 0)}, false);
    EXPECT_THROW(kv::test::LoadBytes(*bad, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);
    // A load must not replace the points until the whole record has been read, since either record
    // fails partway through.
    EXPECT_EQ(target.GetPathPointCount(), 2) << "nothing taken from a bad record";
  }
}

}  // namespace
