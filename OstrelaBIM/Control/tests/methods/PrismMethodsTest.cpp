// Prisms, discretised points and the room distribution's finders through the dispatch table of a
// sited control.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Entities/Prism.h"

namespace {

using Values = std::vector<double>;

// Puts one four-cornered prism in the document before each test. The tests reach it by its handle
// through dispatch numbers and read it back mostly with Geometry.
class PrismMethods : public bim::test::SitedControl {
 protected:
  void SetUp() override {
    SitedControl::SetUp();
    // Four x, y pairs, a rectangle 4 wide and 3 deep. The tests recognise the untouched prism by
    // the second corner's x of 4 and the height of 2.5.
    const double base[8] = {0, 0, 4, 0, 4, 3, 0, 3};
    room = Document().AddEntity(new CPrism(base, 4, 0, 2.5), false, nullptr, 0);
    // A fatal failure in SetUp keeps the test body from running, so no test works with a handle of
    // 0.
    ASSERT_NE(room, 0);
  }
  // GetPrismGeometry into arrays that start at 7.
  bool Geometry(LONG handle, LONG count, Values& points, Values& normal, double& elevation, double& height) {
    // None of the expected results is 7, so a slot that still holds it was not written. The points
    // have room for four pairs, and every call refills them, so nothing carries over from an
    // earlier call.
    points.assign(8, 7), normal.assign(3, 7), elevation = height = 7;
    VARIANT_BOOL closed = 7;
    return CallBool(2429, {CComVariant(handle), CComVariant(points.data()), CComVariant(count),
                           CComVariant(normal.data()), CComVariant(&elevation), CComVariant(&height),
                           CComVariant::BoolRef(&closed)});
  }
  LONG room = 0;
};

}  // namespace

TEST_F(PrismMethods, GeometryOnlyForTheRightCount) {
  Values points, normal;
  double elevation, height;
  EXPECT_FALSE(Geometry(987654, 4, points, normal, elevation, height));
  // The prism has four corners, so a count of 3 is refused. The two checks below speak for this
  // call alone, since Geometry has reset the values left by the unknown handle.
  EXPECT_FALSE(Geometry(room, 3, points, normal, elevation, height));
  EXPECT_EQ(points, Values(8, 7)) << "nothing written";
  EXPECT_EQ(height, 7);
  ASSERT_TRUE(Geometry(room, 4, points, normal, elevation, height));
  EXPECT_EQ(points, (Values{0, 0, 4, 0, 4, 3, 0, 3}));
  EXPECT_EQ(normal, (Values{0, 0, 1}));
  EXPECT_EQ(height, 2.5);
  // The parameters keep their normal, elevation and height also for a wrong count.
  Values pairs(8, 7), n(3, 7);
  double e = 7, t = 7;
  // Unlike 2429, this method succeeds with a count of 3: it leaves the pairs alone but still fills
  // the normal and the height.
  EXPECT_TRUE(CallBool(2410, {CComVariant(room), CComVariant(pairs.data()), CComVariant(LONG(3)), CComVariant(n.data()),
                              CComVariant(&e), CComVariant(&t)}));
  EXPECT_EQ(pairs, Values(8, 7));
  EXPECT_EQ(t, 2.5);
  EXPECT_EQ(n, (Values{0, 0, 1}));
  // The count is right here, so the refusal comes from the handle, which names a line and not a
  // prism.
  EXPECT_FALSE(CallBool(2410, {CComVariant(AddLine({0, 0, 0}, {1, 0, 0})), CComVariant(pairs.data()),
                               CComVariant(LONG(4)), CComVariant(n.data()), CComVariant(&e), CComVariant(&t)}));
}

TEST_F(PrismMethods, SetParamsRefusesAnotherCountAndUndoes) {
  // Only the second and third corners differ from the prism of SetUp, at x 5 instead of 4, so
  // points[2] tells the new outline from the old.
  Values base{0, 0, 5, 0, 5, 3, 0, 3}, up{0, 0, 1};
  auto set = [&](LONG count) {
    return CallBool(2411, {CComVariant(room), CComVariant(base.data()), CComVariant(count), CComVariant(up.data()),
                           CComVariant(0.5), CComVariant(3.0), CComVariant(static_cast<double*>(nullptr)),
                           CComVariant(static_cast<SHORT*>(nullptr)), CComVariant(static_cast<LONG*>(nullptr)),
                           CComVariant(static_cast<double*>(nullptr)), CComVariant(LONG(0))});
  };
  EXPECT_FALSE(set(3));
  // 1025 and 1026 bracket the change under the number 5, and 1028 with the same number takes it
  // back. The refused call stays outside the bracket.
  ASSERT_TRUE(CallBool(1025, {CComVariant(LONG(5))}));
  ASSERT_TRUE(set(4));
  CallBool(1026, {CComVariant(LONG(5))});
  Values points, normal;
  double elevation, height;
  ASSERT_TRUE(Geometry(room, 4, points, normal, elevation, height));
  EXPECT_EQ(points[2], 5.0);
  EXPECT_EQ(elevation, 0.5);
  EXPECT_EQ(height, 3.0);
  ASSERT_TRUE(CallBool(1028, {CComVariant(LONG(5))}));
  ASSERT_TRUE(Geometry(room, 4, points, normal, elevation, height));
  EXPECT_EQ(points[2], 4.0);
  EXPECT_EQ(height, 2.5);
}

// The document's last computed points go to the caller of any entity's handle; the answer is 0.
TEST_F(PrismMethods, TheLastDiscretisedPointsAreCopiedForAnyEntity) {
  // This has to run first: it computes the points that 2421 copies out afterwards.
  const LONG made = CallLong(2420, {CComVariant(room), CComVariant(LONG(0)), CComVariant(0.5), CComVariant(LONG(0))});
  ASSERT_GT(made, 0);
  // Room for three points while two are asked for, so the last triple must keep its 7s.
  Values mine(9, 7);
  // The answer is 0 even when points are copied, so only the array's contents show whether
  // anything happened.
  EXPECT_EQ(CallLong(2421, {CComVariant(room), CComVariant(mine.data()), CComVariant(LONG(2))}), 0);
  EXPECT_NE(mine, Values(9, 7));
  EXPECT_EQ(Values(mine.begin() + 6, mine.end()), Values(3, 7)) << "two points, no more";
  struct Case {
    const char* what;
    LONG handle;
    bool copied;
  };
  const Case cases[] = {
      {"another entity", AddLine({0, 0, 0}, {1, 0, 0}), true},
      {"no entity", 987654, false},
  };
  // The line gets the very points computed for the room, while an unknown handle leaves the array
  // at 7.
  for (const Case& c : cases) {
    Values xyz(9, 7);
    EXPECT_EQ(CallLong(2421, {CComVariant(c.handle), CComVariant(xyz.data()), CComVariant(LONG(2))}), 0) << c.what;
    EXPECT_EQ(xyz, c.copied ? mine : Values(9, 7)) << c.what;
  }
  EXPECT_EQ(CallLong(2420, {CComVariant(LONG(987654)), CComVariant(LONG(0)), CComVariant(0.5), CComVariant(LONG(0))}), 0);
  Values outline(9, 7);
  EXPECT_EQ(CallLong(2423, {CComVariant(outline.data()), CComVariant(LONG(3))}), 0) << "no relation outline yet";
}

TEST_F(PrismMethods, ConnectionBoxPointsStepAlongTheWall) {
  Values first(3), second(3);
  EXPECT_FALSE(CallBool(2425, {CComVariant(LONG(1)), CComVariant(first.data()), CComVariant(LONG(0))}))
      << "no distribution yet";
  // The distribution must exist before 2425 gives any point; the same call was refused above.
  ASSERT_GT(CallLong(2424, {CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(room),
                            CComVariant(LONG(0)), CComVariant(0.1), CComVariant(LONG(0))}),
            0);
  EXPECT_FALSE(CallBool(2425, {CComVariant(LONG(0)), CComVariant(first.data()), CComVariant(LONG(0))}));
  ASSERT_TRUE(CallBool(2425, {CComVariant(LONG(1)), CComVariant(first.data()), CComVariant(LONG(0))}));
  // The arguments are those of the call before, yet the point moves on: the position is kept
  // between calls. The distance in plan equals the 0.1 given to 2424.
  ASSERT_TRUE(CallBool(2425, {CComVariant(LONG(1)), CComVariant(second.data()), CComVariant(LONG(0))}));
  EXPECT_NEAR(std::hypot(second[0] - first[0], second[1] - first[1]), 0.1, 1e-9);
}

// Spaces, walls and floors are brought onto the storey's levels when they lie within the tolerance.
TEST_F(PrismMethods, FixingToAStoreyMovesEveryBuildingElementWithinTheTolerance) {
  const auto floorAt = [&](double z) { return AddSurface(0, 0, 4, 4, z); };
  Values axis{0, 0, 0.04, 5, 0, 0.04}, up{0, 0, 1};
  const LONG wall = CallLong(2601, {CComVariant(LONG(2)), CComVariant(axis.data()), CComVariant::Bool(false),
                                    CComVariant(up.data()), CComVariant(3.0), CComVariant(0.2), CComVariant(0.0),
                                    CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant::Bool(false)});
  ASSERT_NE(wall, 0);
  struct Case {
    const char* what;
    LONG handle;
    double elevation, height, tolerance;
    bool changed;
    double elevationAfter;
  };
  // The entities are created while this table is filled, before any case runs. A floor at 2.98 is
  // 0.02 off the level 3.0, within 0.05, and moves; one at 2.90 is 0.10 off and stays. The room
  // already stands at 0, so its change is in height: 2.5 to 2.55 is 0.05, within 0.1.
  const Case cases[] = {
      {"a floor 0.02 below the level", floorAt(2.98), 3.0, 3.0, 0.05, true, 3.0},
      {"a floor 0.10 below it", floorAt(2.90), 3.0, 3.0, 0.05, false, 2.90},
      {"a floor at the level already", floorAt(3.0), 3.0, 3.0, 0.05, false, 3.0},
      {"a storey of no height", floorAt(2.98), 3.0, 0.0, 0.05, false, 2.98},
      {"a wall 0.04 above the floor", wall, 0.0, 3.0, 0.05, true, 0.0},
      {"a space of another height", room, 0.0, 2.55, 0.1, true, 0.0},
  };
  for (const Case& c : cases) {
    // Adding entities or an earlier case may have set the flag; clearing it makes the check below
    // speak for this call only.
    Document().SetModifiedFlag(FALSE);
    EXPECT_EQ(CallBool(2428, {CComVariant(c.handle), CComVariant(c.elevation), CComVariant(c.height),
                              CComVariant(c.tolerance), CComVariant(LONG(0))}),
              c.changed)
        << c.what;
    EXPECT_EQ(Document().IsModified() != 0, c.changed) << c.what;
    // No case expects -1, so a value that 405 failed to write would show.
    double elevation = -1;
    ASSERT_TRUE(CallBool(405, {CComVariant(c.handle), CComVariant(&elevation)})) << c.what;
    EXPECT_NEAR(elevation, c.elevationAfter, 1e-9) << c.what;
  }
  // The loop compares elevations only, so the room's new height is read here.
  Values points, normal;
  double elevation, height;
  ASSERT_TRUE(Geometry(room, 4, points, normal, elevation, height));
  EXPECT_NEAR(height, 2.55, 1e-9);
  // No entity, or a kind that stands on no storey.
  for (const LONG other : {LONG(987654), AddLine({0, 0, 0}, {1, 0, 0})})
    EXPECT_FALSE(CallBool(2428, {CComVariant(other), CComVariant(0.0), CComVariant(3.0), CComVariant(0.1),
                                 CComVariant(LONG(0))}))
        << other;
}
