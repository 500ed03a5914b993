// Walls, arcs, circles, cylinders, bars, parametric prisms and polygon meshes, and the directions
// and shafts of slabs, through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include <filesystem>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "OstrelaBIM/Render/Action.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

using bim::test::SitedControl;
using Values = std::vector<double>;

// Builds walls, slabs, prisms, round entities and meshes by dispatch number, then finds each in
// the document by the handle returned and casts it to its class to inspect what the call stored.
// Coordinates travel as raw pointers into local vectors, with a separate count where the number of
// points varies, so the vectors must outlive the call and the count must match them. In the
// creating calls a handle of 0 means that nothing was made. The door is the exception to the
// dispatch route: it is built as an object, placed on its wall, attached to it and only then added
// to the document.
class WallAndSolidMethods : public SitedControl {
 protected:
  // A wall from (0, 0, 0) to (5, 0, 0), 3 high, with a door at 2 on its only panel; the door's
  // handle, 0 when the wall was not made.
  LONG WallWithDoor(LONG& wall) {
    Values points{0, 0, 0, 5, 0, 0}, up{0, 0, 1};
    wall = CallLong(2601, {CComVariant(LONG(2)), CComVariant(points.data()), CComVariant::Bool(false),
                           CComVariant(up.data()), CComVariant(3.0), CComVariant(0.2), CComVariant(0.0),
                           CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant::Bool(false)});
    auto* made = dynamic_cast<CWall*>(Document().FindEntity(wall));
    // A refused wall gives no entity and the cast gives null, so this returns before a door is
    // created.
    if (!made) return 0;
    auto* opening = new CWallOpeningDoor;
    opening->PlaceOnWall(made, 0, CVector(2, 0, 0));
    opening->AttachToWall(made, 0);
    return Document().AddEntity(opening, false, nullptr, 0);
  }
  LONG Prism(double height) {
    // Four corners of a 4 by 3 rectangle in the ground plane, three values to a point; the prism
    // therefore has four sides.
    Values base{0, 0, 0, 4, 0, 0, 4, 3, 0, 0, 3, 0};
    return CallLong(2205, {CComVariant(base.data()), CComVariant(LONG(4)), CComVariant(height), CComVariant(LONG(0)),
                           CComVariant::Bool(true), CComVariant::Bool(false)});
  }
};

}  // namespace

TEST_F(WallAndSolidMethods, SlabsShaftsAndDirections) {
  // Two points enclose no area, so no slab comes of them.
  Values two{0, 0, 0, 1, 0, 0};
  EXPECT_EQ(CallLong(2501, {CComVariant(LONG(2)), CComVariant(two.data()), CComVariant(LONG(0)), CComVariant::Bool(false)}), 0);
  // Two slabs hold the segment; only the one shown takes the direction.
  const LONG shown = AddSurface(0, 0, 4, 4), hidden = AddSurface(0, 0, 4, 4);
  // Both slabs cover the segment from (1, 2) to (3, 2), so the answer of 1 below depends on this
  // call having taken the second one out of view.
  Call(2004, {CComVariant(hidden), CComVariant(LONG(0x1)), CComVariant::Bool(true)});
  Values p1{1, 2, 0}, p2{3, 2, 0};
  EXPECT_EQ(CallLong(2510, {CComVariant(p1.data()), CComVariant(p2.data())}), 1);
  // Room for one point of three values each, which the call is given by pointer.
  Values a(3), b(3);
  EXPECT_TRUE(CallBool(2512, {CComVariant(shown), CComVariant(a.data()), CComVariant(b.data())}));
  EXPECT_FALSE(CallBool(2512, {CComVariant(AddLine({0, 0, 0}, {1, 0, 0})), CComVariant(a.data()), CComVariant(b.data())}));
  // A triangle around (20, 20), clear of both 4 by 4 slabs, so there is nothing for a shaft to go
  // through.
  Values outside{20, 20, 0, 21, 20, 0, 21, 21, 0};
  EXPECT_EQ(CallLong(2520, {CComVariant(LONG(3)), CComVariant(outside.data())}), 0);
}

TEST_F(WallAndSolidMethods, WallsAlongPointsAndAlongASideOfAPrism) {
  Values points{0, 0, 0, 5, 0, 0}, up{0, 0, 1}, none{0, 0, 0};
  // Varies just the point count and the normal, so each refusal below has a single cause: no
  // points, or a normal of zero length.
  auto wall = [&](LONG count, Values& normal) {
    return CallLong(2601, {CComVariant(count), CComVariant(points.data()), CComVariant::Bool(false),
                           CComVariant(normal.data()), CComVariant(3.0), CComVariant(0.2), CComVariant(0.0),
                           CComVariant(LONG(0)), CComVariant(LONG(31)), CComVariant::Bool(false)});
  };
  const LONG made = wall(2, up);
  auto* entity = dynamic_cast<CWall*>(Document().FindEntity(made));
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->GetToolData(), 31);
  EXPECT_EQ(wall(0, up), 0);
  EXPECT_EQ(wall(2, none), 0);

  const LONG prism = Prism(2.5);
  ASSERT_NE(prism, 0);
  // No height is passed here; the wall takes it from the prism, which is why 2.5 is expected
  // below.
  auto adjacent = [&](LONG face) {
    return CallLong(2602, {CComVariant(prism), CComVariant(face), CComVariant(0.2), CComVariant(0.0), CComVariant(LONG(0)),
                           CComVariant(LONG(0)), CComVariant(LONG(7)), CComVariant::Bool(false)});
  };
  // The sides count from 0, so 4 is one past the last of the four and -1 one before the first.
  EXPECT_EQ(adjacent(4), 0);
  EXPECT_EQ(adjacent(-1), 0);
  const LONG side = adjacent(1);
  ASSERT_NE(side, 0);
  EXPECT_NEAR(Document().FindEntity(side)->GetHeight(), 2.5, 1e-9);
  EXPECT_EQ(adjacent(1), 0);  // a wall lies there already
  // The handle names a wall and not a door, which answers -1; a door given an unknown block
  // answers -2.
  EXPECT_EQ(CallLong(2603, {CComVariant(side), CComVariant("Puerta"), CComVariant(LONG(0))}), -1);
}

// A door's filling block: -2 for a block the model lacks; the block it already uses -> 1 with
// nothing recorded or marked.
TEST_F(WallAndSolidMethods, ADoorKeepsTheFillingBlockItAlreadyUses) {
  LONG made = 0;
  const LONG door = WallWithDoor(made);
  ASSERT_NE(door, 0);
  const std::string library = WriteSquareBlocksLibrary(
      (std::filesystem::temp_directory_path() / "Hojas.sb3").string(), {"Hoja"}, 0.9);
  // Has to come before the block is asked for: "Hoja" is found through this library, while "Nada"
  // is in neither the library nor the model.
  ASSERT_TRUE(CallBool(1004, {CComVariant(library.c_str())}));
  const auto fill = [&](const char* block) {
    return CallLong(2603, {CComVariant(door), CComVariant(block), CComVariant(LONG(0))});
  };
  // The door, as each call finds it, in a step of its own.
  const auto filedBy = [&](int action, const char* block, LONG& answer) {
    // A new action for each call starts with an empty set of changed entities, so a door filed by
    // the previous call cannot be counted again.
    bim::CreateAction(Document().m_actions, action);
    // A reference, not a copy: the set is taken before the call and counted after it, and so shows
    // what the call itself filed.
    const auto& filed = Document().m_actions.current->GetCurrentItem()->Entities(bim::CItemAction::kChangedEntities);
    answer = fill(block);
    return filed.count(door);
  };
  EXPECT_EQ(fill("Nada"), -2);
  LONG answer = 0;
  EXPECT_EQ(filedBy(1, "Hoja", answer), 1u) << "the door filed before it takes the block";
  EXPECT_EQ(answer, 1);
  // The first fill changed the door and may have marked the document, so the mark is cleared;
  // otherwise the last check could not tell whether the repeated fill set it.
  Call(129, {CComVariant(SHORT(0))});
  EXPECT_EQ(filedBy(2, "Hoja", answer), 0u) << "no undo record";
  EXPECT_EQ(answer, 1);
  EXPECT_FALSE(CallBool(128, {})) << "not marked modified";
}

// The wall's openings go to the work buffer; a handle that names no wall still empties it.
TEST_F(WallAndSolidMethods, AWallsOpeningsReplaceTheWorkBufferWhateverTheHandle) {
  LONG made = 0;
  const LONG door = WallWithDoor(made);
  ASSERT_NE(door, 0);
  // Serves twice: selected, it is what the work buffer holds before each case, and its handle is
  // the one that names an entity which is not a wall.
  const LONG line = AddLine({0, 3, 0}, {1, 3, 0});
  ASSERT_TRUE(CallBool(1305, {CComVariant(line)}));
  struct Case {
    const char* what;
    LONG handle, side;
    std::vector<LONG> collected;
  };
  // The door was attached to side 0, so asking for side 0 or for -1, which stands for every side,
  // finds it, and side 1 finds nothing.
  const Case cases[] = {
      {"every side", made, -1, {door}}, {"its side", made, 0, {door}}, {"another side", made, 1, {}},
      {"a line", line, -1, {}},         {"no entity", 987654, -1, {}},
  };
  for (const Case& c : cases) {
    // Refilled for each case, so that a call which failed to empty the buffer would leave the
    // line's handle in it and be noticed.
    ASSERT_EQ(CallLong(135, {}), 1) << "the buffer filled first";
    EXPECT_EQ(CallLong(400, {CComVariant(c.handle), CComVariant(c.side)}), LONG(c.collected.size())) << c.what;
    // Four places, more than any case collects, preset to -1. With the expected list padded the
    // same way, one door must read as its handle and three -1, and an empty buffer as four -1.
    std::vector<LONG> room(4, -1);
    ASSERT_TRUE(CallBool(134, {CComVariant(room.data()), CComVariant(LONG(room.size()))}));
    std::vector<LONG> expected = c.collected;
    expected.resize(room.size(), -1);
    EXPECT_EQ(room, expected) << c.what;
  }
}

TEST_F(WallAndSolidMethods, RoundEntitiesKeepTheirCentreInTheirOwnSystem) {
  Values centre{1, 2, 3}, up{0, 0, 1}, side{1, 0, 0};
  const LONG flat = CallLong(2108, {CComVariant(centre.data()), CComVariant(0.5), CComVariant(up.data()),
                                    CComVariant(LONG(4)), CComVariant::Bool(false)});
  auto* circle = dynamic_cast<CCircle*>(Document().FindEntity(flat));
  ASSERT_NE(circle, nullptr);
  // With the normal along Z the circle's own system agrees with the world's, so the centre reads
  // back as it was given.
  EXPECT_TRUE(circle->GetCentre().IsEqual(CVector(1, 2, 3), 1e-12));
  // The call has no argument for the divisions, so 25 is what a circle gets by itself; the
  // cylinder below is passed 12.
  EXPECT_EQ(circle->GetDrawDivisions(), 25);
  EXPECT_EQ(circle->GetToolData(), 4);
  const LONG turned = CallLong(2203, {CComVariant(centre.data()), CComVariant(0.5), CComVariant(side.data()),
                                      CComVariant(2.0), CComVariant(LONG(12)), CComVariant(LONG(0)), CComVariant::Bool(false)});
  auto* cylinder = dynamic_cast<CCircle*>(Document().FindEntity(turned));
  ASSERT_NE(cylinder, nullptr);
  // The same centre with the normal along X has other coordinates in the entity's own system, so
  // anything that reads it must not take it for a world point.
  EXPECT_FALSE(cylinder->GetCentre().IsEqual(CVector(1, 2, 3), 1e-9));
  EXPECT_EQ(cylinder->GetDrawDivisions(), 12);
  Values none{0, 0, 0};
  // The two arc calls differ only in the normal, which shows that the zero vector is what the
  // first is refused for.
  EXPECT_EQ(CallLong(2107, {CComVariant(centre.data()), CComVariant(1.0), CComVariant(0.0), CComVariant(1.0),
                            CComVariant(none.data()), CComVariant(LONG(0)), CComVariant::Bool(false)}),
            0);
  EXPECT_NE(CallLong(2107, {CComVariant(centre.data()), CComVariant(1.0), CComVariant(0.0), CComVariant(1.0),
                            CComVariant(up.data()), CComVariant(LONG(0)), CComVariant::Bool(false)}),
            0);
}

TEST_F(WallAndSolidMethods, BarsParametricPrismsAndMeshes) {
  // The section has two values to a point, unlike the other arrays here: eight values make the
  // four corners of a unit square.
  Values origin{0, 0, 0}, normal{0, 0, 1}, section{0, 0, 1, 0, 1, 1, 0, 1};
  auto bar = [&](SHORT count) {
    return CallLong(2202, {CComVariant(origin.data()), CComVariant(section.data()), CComVariant(count),
                           CComVariant(normal.data()), CComVariant(4.0), CComVariant(99.0), CComVariant::Bool(false)});
  };
  // A section of two points encloses nothing and is refused.
  EXPECT_EQ(bar(2), 0);
  EXPECT_NE(dynamic_cast<CPrism*>(Document().FindEntity(bar(4))), nullptr);

  auto* prism = dynamic_cast<CParamPrism*>(Document().FindEntity(Prism(1.0)));
  ASSERT_NE(prism, nullptr);
  EXPECT_NE(Document().m_paramTables.FindTableByName("Defecto"), nullptr);

  // Six points in two rows of three, row after row, which is the 2 by 3 passed below.
  Values grid{0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0};
  auto mesh = [&](LONG m, LONG n) {
    // The two flags are closure along M and then along N; giving them different values shows up a
    // swap in the checks below.
    return CallLong(2209, {CComVariant(grid.data()), CComVariant(m), CComVariant(n), CComVariant::Bool(false),
                           CComVariant::Bool(true), CComVariant(LONG(8)), CComVariant::Bool(false)});
  };
  auto* made = dynamic_cast<CPolygonMesh*>(Document().FindEntity(mesh(2, 3)));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRows(), 2);
  EXPECT_EQ(made->GetColumns(), 3);
  EXPECT_TRUE(made->IsClosedN());
  EXPECT_FALSE(made->IsClosedM());
  EXPECT_EQ(made->GetToolData(), 8);
  EXPECT_EQ(mesh(0, 3), 0);
  // A count whose product overflows reads nothing of the caller's array.
  EXPECT_EQ(mesh(100000, 100000), 0);
}
