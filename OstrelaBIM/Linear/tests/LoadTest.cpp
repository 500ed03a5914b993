// Loads on elements: display lengths, the arrows' layout, moment arcs, variable mode, refused
// values, the box after loading, and what GL receives.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Linear/Load.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// An element 4 long on the x axis; the zero vector stands for an absent force or moment.
const CVector kP1(0, 0, 0), kP2(4, 0, 0), kNone(0, 0, 0);

TEST(Load, ArrowsAlongTheLoadedLength) {
  struct Case {
    double length;
    int count;
    double step;
  };
  // The length is cut into equal steps of at most 0.25, with an arrow at both ends: 0.3 needs 2
  // steps of 0.15 and so 3 arrows, 0.2 fits in one step with 2. Without a length there is a single
  // arrow, and the step stays 0.25. A length of 5000 would need 20001 arrows, so the count is
  // capped and the step stretched over the 3999 gaps.
  const Case cases[] = {{0, 1, 0.25}, {1, 5, 0.25}, {0.3, 3, 0.15}, {0.2, 2, 0.2}, {5000, CLoad::kMaxArrows, 5000.0 / 3999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const CLoad load(kP1, kP2, CVector(0, 0, -10), kNone, 0, 0.5, c.length);
    int count = 0;
    double step = 0;
    load.GetArrowLayout(count, step);
    EXPECT_EQ(count, c.count);
    EXPECT_NEAR(step, c.step, 1e-12);
    const CLoad::Arrows arrows = load.ComputeArrowPoints(kP1, kP2, count, step);
    EXPECT_NEAR(arrows.bases.front().x, 0.5, 1e-12) << "the first arrow at the start offset";
  }
}

TEST(Load, DisplayLengths) {
  struct Case {
    const char* name;
    CVector force, moment;
    double length;
    double forceLength, momentLength;
  };
  // Lengths stay between 0.25 for 10 and the limit of 1.5, reached at 10000, so 50000 looks the
  // same. Moments reach these lengths at values 100 times larger. With a loaded length, 0.1 per
  // unit is drawn as long as a concentrated 10.
  const Case cases[] = {
      {"force 10", CVector(0, 0, -10), kNone, 0, 0.25, 0},
      {"force 10000", CVector(0, 0, -10000), kNone, 0, 1.5, 0},
      {"force beyond", CVector(0, -50000, 0), kNone, 0, 1.5, 0},
      {"a distributed 0.1 per unit", CVector(0, 0, -0.1), kNone, 1, 0.25, 0},
      {"moment 1000", kNone, CVector(1000, 0, 0), 0, 0, 0.25},
      {"moment 1000000", kNone, CVector(0, 1e6, 0), 0, 0, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CLoad load(kP1, kP2, c.force, c.moment, 0, 0, c.length);
    // The getters return the vectors scaled for display, not the values passed in.
    EXPECT_NEAR(load.GetForce().Length(), c.forceLength, 1e-12);
    EXPECT_NEAR(load.GetMoment().Length(), c.momentLength, 1e-12);
  }
}

TEST(Load, AMomentIsACircleOfItsLength) {
  // The offset of 1 puts the base at x 1. The moment points along x, so its circle must lie in the
  // plane x = 1, with the display length 0.25 as radius.
  const CLoad load(kP1, kP2, kNone, CVector(1000, 0, 0), 0, 1, 0);
  const CLoad::Arrows arrows = load.ComputeArrowPoints(kP1, kP2, 1, 0.25);
  const std::vector<CVector> circle = CLoad::ComputeCirclePoints(arrows.momentTails[0], arrows.bases[0], 20);
  ASSERT_EQ(circle.size(), 20u);
  for (const CVector& p : circle) {
    EXPECT_NEAR(p.Distance(arrows.bases[0]), 0.25, 1e-12);
    EXPECT_NEAR(p.x, 1, 1e-12) << "in the plane normal to the moment";
  }
}

TEST(Load, VariableModeKeepsTheRatio) {
  const CLoad load(kP1, kP2, CVector(0, 0, -20), CVector(0, 0, -40), CLoad::kVariable, 1, 2);
  ASSERT_TRUE(load.IsVariable());
  // The values 20 and 40 must be scaled by one common factor; scaling or limiting each alone could
  // change their ratio of 2.
  EXPECT_NEAR(load.GetMoment().Length() / load.GetForce().Length(), 2, 1e-12);
  int count = 0;
  double step = 0;
  load.GetArrowLayout(count, step);
  const CLoad::Arrows arrows = load.ComputeArrowPoints(kP1, kP2, count, step);
  EXPECT_TRUE(arrows.momentTails.empty());
  const CVector first = arrows.tails.front(), last = arrows.tails.back();
  for (const CVector& tail : arrows.tails) {
    // Two vectors from the first tail have a zero cross product when they are parallel, so each
    // tail in between must lie on the straight line to the last.
    const CVector a = tail - first, b = last - first;
    EXPECT_NEAR(a.CrossProduct(b).Length(), 0, 1e-12) << "on the line of the end tails";
  }
}

TEST(Load, NonFiniteValuesAreRefused) {
  CLoad load(kP1, kP2, CVector(0, 0, -10), kNone, 0, 0, 0);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // A refused call returns 0 and must leave the load as it was: the force is still the -0.25 from
  // the constructor. The valid call afterwards shows that the object can still be changed.
  EXPECT_EQ(load.SetLoadGeometry(kP1, kP2, 0, nan, CVector(0, 0, -5), kNone, 0), 0);
  EXPECT_EQ(load.SetLoadGeometry(kP1, kP2, 0, 0, CVector(0, inf, 0), kNone, 0), 0);
  EXPECT_NEAR(load.GetForce().z, -0.25, 1e-12);
  EXPECT_EQ(load.SetLoadGeometry(kP1, kP2, 0, 0, CVector(0, 0, -10000), kNone, 0), 1);
  EXPECT_NEAR(load.GetForce().z, -1.5, 1e-12);
}

TEST(Load, ARecordReadsBackAndABoxWithoutExtentIsRecomputed) {
  const CLoad source(kP1, kP2, CVector(0, 0, -10), kNone, 0, 1, 0);
  // Serialize is not const, as it also loads, so storing a const load needs the cast.
  std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { const_cast<CLoad&>(source).Serialize(ar); });
  CLoad back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_NEAR(back.GetForce().z, -0.25, 1e-12) << "stored already scaled";
  // The arrow ends at z 0 and its tail is 0.25 above; the offset of 1 gives the lowest x.
  EXPECT_NEAR(back.GetBox().m_max.z, 0.25, 1e-12);
  EXPECT_NEAR(back.GetBox().m_min.x, 1, 1e-12);
  // A record whose loaded length is not a number (the fuzzer's finding) is refused.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  CEntity entity;
  // The record begins with the entity's own part, so its stored size plus 8 is where the loaded
  // length lies. Changing the order or size of the fields written before it moves this position.
  const std::size_t lengthAt = kv::test::StoreBytes([&](CArchive& ar) { entity.Serialize(ar); }).size() + 8;
  std::memcpy(&bytes[lengthAt], &nan, sizeof nan);
  CLoad damaged;
  EXPECT_THROW(kv::test::LoadBytes(bytes, [&](CArchive& ar) { damaged.Serialize(ar); }), CArchiveException);
}

class LoadDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fatal, as view lists cannot be created without a context; a failure here also skips the test
    // body.
    ASSERT_TRUE(EnsureGlContext());
    CreateViewLists();
  }
};

TEST_F(LoadDrawing, ShaftsJoiningLineAndMomentArcs) {
  // A length of 1 gives 5 arrows: 5 shafts and the joining line make 6 lines, and each head adds 9
  // edges.
  CLoad load(kP1, kP2, CVector(0, 0, -10), kNone, 0, 0.5, 1);
  // Five shafts and the line joining their tails.
  EXPECT_EQ(CountLines(CaptureDrawing([&] { load.DrawWireframe(0); })), 6 + 5 * 9);
  CLoad moment(kP1, kP2, kNone, CVector(1000, 0, 0), 0, 1, 0);
  // One arc of 17 segments and the head's edges.
  EXPECT_EQ(CountLines(CaptureDrawing([&] { moment.DrawWireframe(0); })), 17 + 9);
  // Through its display list, as the view draws it.
  EXPECT_EQ(CountLines(CaptureDrawing([&] { load.CallDisplayList(0, nullptr); })),
            CountLines(CaptureDrawing([&] { load.Draw(0, nullptr); })));
  load.DeleteDisplayList();
  // A zero length still lays out one arrow, but with neither force nor moment nothing at all may
  // reach GL.
  CLoad flat(kP1, kP2, kNone, kNone, 0, 1, 0);
  EXPECT_TRUE(CaptureDrawing([&] { flat.Draw(0, nullptr); }).empty());
}

}  // namespace
