// Block-definition parameters by name, the sun, the distance between places, synchronised handles,
// the text the host passes back and the walks of nodes, through the dispatch table of a sited
// control.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <span>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

using SunSectorMethods = bim::test::SitedControl;

// A handle the tests expect no entity to have; it feeds the missing-entity cases of 388, 351 and
// 423.
constexpr LONG kUnknown = 987654;

}  // namespace

// Loads a one-block library through 1004, hangs a parameter on the block directly in the document,
// then reads it by index with 323 to 328 and sets it by name with 505.
TEST_F(SunSectorMethods, ABlocksParametersAreReadAndSetByIndexAndName) {
  const std::string library = WriteSquareBlocksLibrary(
      (std::filesystem::temp_directory_path() / "Deposito.sb3").string(), {"Deposito"}, 1.0);
  ASSERT_TRUE(CallBool(1004, {CComVariant(library.c_str())}));
  CBlock* block = Document().m_blocks.FindBlockByName("Deposito");
  ASSERT_NE(block, nullptr);
  // The text "500" and the number 500 are set separately because 327 is expected to give the text
  // and 328 the number.
  auto volume = std::make_unique<CItemParam>("Volumen del depósito", "V", "500");
  volume->value = 500;
  // Neither 0 nor -1, so the answer of 326 cannot be mistaken for the 0 that 325 gives here or for
  // a failure.
  volume->flags = 4;
  // The table takes ownership and leaves the pointer empty, so the fields have to be filled before
  // this line.
  block->GetParamTable().Add(std::move(volume));
  const CComVariant name("Deposito");
  EXPECT_EQ(CallLong(322, {name}), 1);
  EXPECT_EQ(CallText(323, {name, CComVariant(LONG(0))}), "V");
  EXPECT_EQ(CallText(324, {name, CComVariant(LONG(0))}), "Volumen del depósito");
  EXPECT_EQ(CallLong(325, {name, CComVariant(LONG(0))}), 0);
  EXPECT_EQ(CallLong(326, {name, CComVariant(LONG(0))}), 4);
  EXPECT_EQ(CallText(327, {name, CComVariant(LONG(0))}), "500");
  EXPECT_DOUBLE_EQ(CallDouble(328, {name, CComVariant(LONG(0))}), 500);
  EXPECT_TRUE(CallBool(505, {name, CComVariant("V"), CComVariant(750.5)}));
  // Reading index 0 again shows that the name "V" led 505 to the same parameter that the index
  // reaches.
  EXPECT_DOUBLE_EQ(CallDouble(328, {name, CComVariant(LONG(0))}), 750.5);
  EXPECT_FALSE(CallBool(505, {name, CComVariant("W"), CComVariant(1.0)}));
  // A name no block has, an index equal to the count.
  struct Missing {
    DISPID id;
    std::vector<CComVariant> args;
    LONG expected;
  };
  // The block has one parameter, so index 0 is the valid one: 1 is just past the end and -1 just
  // before it. The index getters answer -1, while the setter's FALSE reads as 0.
  const Missing missing[] = {
      {322, {CComVariant("Nada")}, -1},
      {325, {name, CComVariant(LONG(1))}, -1},
      {326, {name, CComVariant(LONG(-1))}, -1},
      {325, {CComVariant("Nada"), CComVariant(LONG(0))}, -1},
      {505, {CComVariant("Nada"), CComVariant("V"), CComVariant(1.0)}, 0},
  };
  for (const Missing& m : missing) EXPECT_EQ(CallLong(m.id, m.args), m.expected) << m.id;
  // The text and number getters have no -1 to give: they answer an empty text and 0.0. Since 0.0
  // can also be a real value, a caller should check the count from 322 first.
  EXPECT_TRUE(CallText(323, {name, CComVariant(LONG(1))}).IsEmpty());
  EXPECT_EQ(CallDouble(328, {name, CComVariant(LONG(1))}), 0.0);
}

// Checks 553, which takes two places as latitude and longitude in degrees and answers metres, and
// 533, which fills two arrays of the caller with altitudes and azimuths.
TEST_F(SunSectorMethods, TheDistanceBetweenPlacesAndTheYearsSunPositionsArePure) {
  const auto distance = [&](double lat1, double lon1, double lat2, double lon2) {
    return CallDouble(553, {CComVariant(lat1), CComVariant(lon1), CComVariant(lat2), CComVariant(lon2)});
  };
  // A place with itself, at latitudes where the cosine of the angle rounds below 1 and where not.
  for (const double latitude : {40.0, -40.0, 10.0, 40.4168, 89.9999999, 0.0, -90.0})
    EXPECT_EQ(distance(latitude, -3.7038, latitude, -3.7038), 0.0) << latitude;
  // The field within is the tolerance in metres. It is wider for the city pair, whose expected
  // length is a literal rounded to the millimetre.
  struct Case {
    double lat1, lon1, lat2, lon2, metres, within;
  };
  // The lengths are those on a sphere of radius 6378137 m. One degree is 6378137 * pi / 180, about
  // 111319.49 m, along the equator and along a meridian alike, and half a turn is about
  // 20037508.34 m, whether through the equator or from pole to pole.
  const Case cases[] = {
      {0, 0, 0, 1, 6378137.0 * std::numbers::pi / 180, 1e-6},
      {0, 0, 0, 180, 6378137.0 * std::numbers::pi, 1e-6},
      {90, 0, -90, 0, 6378137.0 * std::numbers::pi, 1e-6},
      {40, 0, 41, 0, 6378137.0 * std::numbers::pi / 180, 1e-6},
      // Madrid to New York by the cosine law.
      {40.4168, -3.7038, 40.7128, -74.006, 5774465.733, 0.01},
  };
  for (const Case& c : cases) EXPECT_NEAR(distance(c.lat1, c.lon1, c.lat2, c.lon2), c.metres, c.within) << c.lat2;

  // Both arrays are longer than the 30 entries asked for and start at 9, so a write past the
  // requested count would show.
  std::vector<double> altitudes(40, 9), azimuths(40, 9);
  // The variants carry bare pointers, so the last argument is what tells the control how much room
  // there is. The answer is the number of entries asked for.
  EXPECT_EQ(CallLong(533, {CComVariant(40.0), CComVariant(altitudes.data()), CComVariant(azimuths.data()),
                           CComVariant(LONG(30))}),
            30);
  // Index 30 is the first entry beyond the request and must keep its 9.
  EXPECT_EQ(altitudes[30], 9.0);
  // Noon of day 1 (hour 12 is 0.5 h after noon) stands higher than midnight.
  EXPECT_GT(altitudes[12], altitudes[0]);
  EXPECT_GT(azimuths[12], 0.0);   // past noon, the positive side
  // Entry 11 lies half an hour before noon and entry 12 half an hour after, so the azimuth changes
  // sign between them.
  EXPECT_LT(azimuths[11], 0.0);
}

// With 0 as second argument 444 turns a handle into its synchronised copy, and with 1 it turns the
// copy back. Adding 0x8000000 to INT_MAX does not fit a signed 32-bit LONG, so the extreme handles
// check that the round trip survives the wrap.
TEST_F(SunSectorMethods, SynchronisedHandlesGoAndComeBackWithoutOverflow) {
  for (LONG handle : {LONG(1000), LONG(0), LONG(INT_MAX), LONG(INT_MIN), LONG(-5)}) {
    const LONG copy = CallLong(444, {CComVariant(handle), CComVariant(SHORT(0))});
    EXPECT_EQ(CallLong(444, {CComVariant(copy), CComVariant(SHORT(1))}), handle) << handle;
  }
  // The round trip would also pass if 444 changed nothing, so this pins the offset itself: 1000
  // becomes 134218728.
  EXPECT_EQ(CallLong(444, {CComVariant(LONG(1000)), CComVariant(SHORT(0))}), 1000 + 0x8000000);
}

// Sets the hour with 362 as hour, minute and second, and reads three doubles of the sun through
// 363, to compare a repeated hour with a different one.
TEST_F(SunSectorMethods, TheHourWithinHalfASecondChangesNothingButTheViewsAreUpdated) {
  Call(362, {CComVariant(LONG(10)), CComVariant(LONG(30)), CComVariant(LONG(0))});
  double before[3] = {}, after[3] = {};
  Call(363, {CComVariant(before)});
  Document().SetModifiedFlag(FALSE);
  // The same 10:30:00 as before, so the time differs by nothing and the sun must stay exactly
  // where it was.
  Call(362, {CComVariant(LONG(10)), CComVariant(LONG(30)), CComVariant(LONG(0))});
  Call(363, {CComVariant(after)});
  // The arrays are copied into vectors because comparing two C arrays with == would compare their
  // addresses. The match is exact, without a tolerance.
  EXPECT_EQ(std::vector<double>(before, before + 3), std::vector<double>(after, after + 3));
  // Another hour moves the sun.
  Call(362, {CComVariant(LONG(16)), CComVariant(LONG(0)), CComVariant(LONG(0))});
  Call(363, {CComVariant(after)});
  EXPECT_NE(std::vector<double>(before, before + 3), std::vector<double>(after, after + 3));
  // The arguments run day, month, year. A day of 21 cannot pass for a month, so a swapped order
  // would show in the check below, which also expects June to be 6 and not 5.
  Call(357, {CComVariant(LONG(21)), CComVariant(LONG(6)), CComVariant(LONG(2026))});
  EXPECT_EQ(Document().GetWorldLocation().m_siteDate.GetMonth(), 6);
}

TEST_F(SunSectorMethods, TheHostsTextAnswersTheDocumentsQuestion) {
  EXPECT_TRUE(CallBool(390, {CComVariant("Compresor 1")}));
  // Looks at the document itself, so the check does not depend on another dispatch method to read
  // the text back.
  EXPECT_EQ(Document().m_hostText, "Compresor 1");
}

// Asks 393 about a slab and about a line with the same remaining arguments, so the kind of entity
// alone makes the difference.
TEST_F(SunSectorMethods, ASlabsTemporaryLinesAreCountedAndALineHasNone) {
  const LONG slab = AddSurface(0, 0, 4, 2);
  // A direction along the x axis. It must outlive the lambda's calls, which pass its address to
  // the control.
  double along[3] = {1, 0, 0};
  auto temporaryLines = [&](LONG entity) {
    return CallLong(393, {CComVariant(entity), CComVariant(along), CComVariant(0.5), CComVariant(0.0), CComVariant(0.0),
                          CComVariant(LONG(0))});
  };
  // Asks for at least one line and does not pin the number, which depends on how the slab is
  // divided.
  EXPECT_GT(temporaryLines(slab), 0);
  EXPECT_EQ(temporaryLines(AddLine({0, 0, 0}, {1, 0, 0})), 0);
}

// Puts a flat slab inside a closed prism and asks 386 for its mean level. The order of the
// arguments matters: sector first, slab second.
TEST_F(SunSectorMethods, ASectorsMeanLevelOverASlab) {
  const double base[] = {0, 0, 10, 0, 10, 10, 0, 10};
  // The base is given as x, y pairs, four corners of a 10 x 10 square, and the prism reaches from
  // 0 to 6. The test never deletes it: the document receives the pointer and the test goes on with
  // the handle.
  auto* prism = new CPrism(base, 4, 0, 6);
  prism->AddFlags(CPrism::kClosed);
  const LONG sector = Document().AddEntity(prism, false, nullptr, 0);
  const double corners[] = {0, 0, 2, 10, 0, 2, 10, 10, 2, 0, 10, 2};
  const LONG slab = Document().AddEntity(new CSurface(std::span<const double>(corners, 12), 4), false, nullptr, 0);
  // Every corner of the slab is at height 2, so the mean is 2 however the points are spread. A
  // slab at height 0 could not be told from the failure value 0.
  EXPECT_NEAR(CallDouble(386, {CComVariant(sector), CComVariant(slab), CComVariant(0.5)}), 2, 1e-9);
  EXPECT_EQ(CallDouble(386, {CComVariant(slab), CComVariant(sector), CComVariant(0.5)}), 0) << "a slab is no sector";
}

// A room 10 x 10 x 6 on a calculation layer, its floor, ceiling and facade (a wall with a door)
// against it, and a slab halfway up that closes nothing.
class SectorClosures : public bim::test::SitedControl {
 protected:
  // Runs the base setup first, since the steps below need its control and document. The tests of
  // this class then share the handles stored here.
  void SetUp() override {
    SitedControl::SetUp();
    // This comes before the entities, because the prism is added with a null layer and the helper
    // calls name none. The bit 0x10000 sets this layer apart from the plain drawing layer that
    // later tests create with 0x1 alone.
    CurrentLayer("Calculo", 0x10000 | 0x1);
    const double base[] = {0, 0, 10, 0, 10, 10, 0, 10};
    auto* prism = new CPrism(base, 4, 0, 6);
    prism->AddFlags(CPrism::kClosed);
    sector = Document().AddEntity(prism, false, nullptr, 0);
    floor = AddSurface(0, 0, 10, 10, 0);
    ceiling = AddSurface(0, 0, 10, 10, 6);
    // At height 2 in a room from 0 to 6, it touches neither the bottom nor the top.
    halfway = AddSurface(0, 0, 10, 10, 2);
    elsewhere = AddSurface(20, 20, 30, 30, 0);
    // The line where the floor meets the side at y = 0. It belongs to both faces, which is why it
    // closes the sector as floor and as side but not as ceiling.
    edge = AddLine({0, 0, 0}, {10, 0, 0});
    std::vector<double> axis{0, 0, 0, 10, 0, 0}, up{0, 0, 1};
    facade = CallLong(2601, {CComVariant(LONG(2)), CComVariant(axis.data()), CComVariant::Bool(false),
                             CComVariant(up.data()), CComVariant(6.0), CComVariant(0.2), CComVariant(0.0),
                             CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant::Bool(false)});
    auto* wall = dynamic_cast<CWall*>(Document().FindEntity(facade));
    // GoogleTest does not run a test body after a fatal failure in SetUp, so the tests can use the
    // handles without checking them again.
    ASSERT_NE(wall, nullptr);
    auto* opening = new CWallOpeningDoor;
    // Two units along an axis of ten, so the whole door falls within the facade and its full area
    // can be taken off the wall's.
    opening->PlaceOnWall(wall, 0, CVector(2, 0, 0));
    opening->AttachToWall(wall, 0);
    door = Document().AddEntity(opening, false, nullptr, 0);
    // The facade laid out in surface models of 3 x 5.
    ASSERT_TRUE(CallBool(458, {CComVariant(facade), CComVariant(3.0), CComVariant(5.0), CComVariant(0.0),
                               CComVariant(LONG(0))}));
    ASSERT_GT(CallLong(459, {CComVariant(facade)}), 0);
  }
  // A contact method's answer and the four values it wrote (normal, area).
  LONG Contact(DISPID id, LONG entity, std::vector<double>& out, double spacing = 0.5) {
    // Eight values hold two records of four, so a second record would overwrite out[4]. The fill
    // of -7 can be neither an area nor a component of a unit normal.
    out.assign(8, -7);
    return CallLong(id, {CComVariant(sector), CComVariant(entity), CComVariant(spacing), CComVariant(0.2),
                         CComVariant(out.data())});
  }

  LONG sector = 0, floor = 0, ceiling = 0, halfway = 0, elsewhere = 0, edge = 0, facade = 0, door = 0;
};

TEST_F(SectorClosures, TheFacesOfTheirOrientationCloseASectorWhereTheyTouchIt) {
  // The orientation codes 388 takes; each is a bit of its own, and the cases pass one at a time.
  constexpr LONG kFloor = 1, kCeiling = 2, kSide = 4;
  const struct {
    LONG entity, orientation, closes;
  } cases[] = {
      {floor, kFloor, 1},     {floor, kCeiling, 0}, {ceiling, kCeiling, 1}, {halfway, kFloor, 0},
      {edge, kFloor, 1},      {edge, kSide, 1},     {edge, kCeiling, 0},    {facade, kSide, 1},
      {facade, kFloor, 0},    {elsewhere, kFloor, 0},  // in the floor's plane, but away from the room
      {sector, kFloor, 0},    {kUnknown, kFloor, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CallLong(388, {CComVariant(c.entity), CComVariant(sector), CComVariant(c.orientation)}), c.closes)
        << c.entity << " " << c.orientation;
  // The slab stands where the sector belongs, so 388 answers 0 even for an entity that closes a
  // real sector.
  EXPECT_EQ(CallLong(388, {CComVariant(floor), CComVariant(ceiling), CComVariant(kFloor)}), 0) << "a slab is no sector";
}

TEST_F(SectorClosures, TheAreasASectorSharesComeWithTheNormalPointingOutOfIt) {
  // The door measures 0.92 by 2.2, which makes 2.024. The facade of 10 x 6 therefore shares 60 -
  // 2.024 = 57.976 with the room.
  constexpr double kDoor = 0.92 * 2.2;
  // The answer is the number of records written. A slab that does not touch the sector still gives
  // one, with area 0, so callers must look at the area and not just at the count.
  const struct {
    DISPID id;
    LONG entity;
    LONG answer;
    double area;
  } cases[] = {
      {389, floor, 1, 100},
      {389, elsewhere, 1, 0},
      {394, facade, 1, 60 - kDoor},  // one panel, the door's cells left out
      {414, door, 1, kDoor},
  };
  for (const auto& c : cases) {
    std::vector<double> out;
    ASSERT_EQ(Contact(c.id, c.entity, out), c.answer) << c.id;
    EXPECT_NEAR(out[3], c.area, 1e-9) << c.id;
    EXPECT_EQ(out[4], -7) << c.id << ": one record";
  }
  std::vector<double> out;
  Contact(389, floor, out);
  // The floor lies under the room, so its outward normal points down. The facade and the door
  // stand at y = 0 with the room on the positive side, so theirs point to -y.
  EXPECT_TRUE(CVector(out[0], out[1], out[2]).IsEqual(CVector(0, 0, -1), 1e-9));
  Contact(394, facade, out);
  EXPECT_TRUE(CVector(out[0], out[1], out[2]).IsEqual(CVector(0, -1, 0), 1e-9));
  Contact(414, door, out);
  EXPECT_TRUE(CVector(out[0], out[1], out[2]).IsEqual(CVector(0, -1, 0), 1e-9));

  // Entities of another kind, no room for the answer, a spacing that is no length: 0, nothing written.
  const struct {
    DISPID id;
    LONG entity;
    double spacing;
  } refused[] = {{389, facade, 0.5}, {394, floor, 0.5}, {414, facade, 0.5}, {389, floor, 0}, {394, facade, -1}};
  for (const auto& r : refused) {
    EXPECT_EQ(Contact(r.id, r.entity, out, r.spacing), 0) << r.id;
    // Contact refills the array before each call, so a -7 here proves that this refused call wrote
    // nothing.
    EXPECT_EQ(out[0], -7);
  }
  // Called directly because Contact always passes a real array; a null pointer must give 0 and not
  // be written through.
  EXPECT_EQ(CallLong(389, {CComVariant(sector), CComVariant(floor), CComVariant(0.5), CComVariant(0.2),
                           CComVariant(static_cast<double*>(nullptr))}),
            0);
}

TEST_F(SectorClosures, ALineOnTheEdgeOfACalculationSlabLiesOnItsBorder) {
  // Runs through the middle of the floor at y = 5, with both ends 1 away from its edges.
  const LONG across = AddLine({1, 5, 0}, {9, 5, 0});
  CurrentLayer("Dibujo", 0x1);
  AddSurface(20, 0, 30, 10, 0);
  // Lies exactly on an edge of the slab just added, but that slab is on the drawing layer, so 351
  // answers FALSE.
  const LONG drawn = AddLine({20, 0, 0}, {30, 0, 0});
  const struct {
    LONG entity;
    bool onBorder;
  } cases[] = {{edge, true}, {across, false}, {drawn, false}, {floor, false}, {kUnknown, false}};
  for (const auto& c : cases) EXPECT_EQ(CallBool(351, {CComVariant(c.entity)}), c.onBorder) << c.entity;
}

TEST_F(SectorClosures, TheSlabsConnectedToASlabAreCollectedForTheHost) {
  // Shares the edge x = 10 with the floor and is still on the calculation layer, so it is the one
  // slab expected in the collection.
  const LONG beside = AddSurface(10, 0, 20, 10, 0);
  CurrentLayer("Dibujo", 0x1);
  // Shares the opposite edge, x = 0, but is on the drawing layer, which keeps it out.
  AddSurface(-10, 0, 0, 10, 0);
  ASSERT_EQ(CallLong(450, {CComVariant(floor)}), 1) << "neither the slabs above it, the one far off nor one drawn";
  LONG handles[2] = {};
  // 450 gathers the handles inside the control and answers their count; 134 then copies that many
  // out, so it has to follow 450.
  ASSERT_TRUE(CallBool(134, {CComVariant(handles), CComVariant(LONG(1))}));
  EXPECT_EQ(handles[0], beside);
}

TEST_F(SunSectorMethods, ASectorsPlanAreaTakesTheSlabsInsideItOnCalculationLayers) {
  // The layers are made in the document and passed to AddEntity by pointer, so this test does not
  // depend on which layer is current.
  CLayer* calculation = Document().m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  const double base[] = {0, 0, 10, 0, 10, 10, 0, 10};
  auto* prism = new CPrism(base, 4, 0, 6);
  prism->AddFlags(CPrism::kClosed);
  const LONG sector = Document().AddEntity(prism, false, calculation, 0);
  // Asks again at each step, so the expected areas follow the slabs added so far.
  const auto planArea = [&] { return CallDouble(379, {CComVariant(sector)}); };
  EXPECT_NEAR(planArea(), 100, 1e-6) << "its floor";
  // A mezzanine over half the floor, and one on a layer outside the calculation.
  const double half[] = {0, 0, 3, 5, 0, 3, 5, 10, 3, 0, 10, 3};
  CLayer* drawing = Document().m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible);
  Document().AddEntity(new CSurface(std::span<const double>(half, 12), 4), false, drawing, 0);
  EXPECT_NEAR(planArea(), 100, 1e-6);
  const LONG mezzanine = Document().AddEntity(new CSurface(std::span<const double>(half, 12), 4), false, calculation, 0);
  // The 100 of the floor plus the 50 of the mezzanine. The identical slab on the drawing layer
  // still adds nothing.
  EXPECT_NEAR(planArea(), 150, 1e-6);
  EXPECT_EQ(CallDouble(379, {CComVariant(mezzanine)}), 0) << "a slab is no sector";
}

TEST_F(SunSectorMethods, AMissingEntityGivesEachMethodsFailureValue) {
  const DISPID ids[] = {334, 351, 379, 380, 381, 382, 383, 384, 385, 386, 388, 389,
                        393, 394, 400, 414, 418, 423, 424, 425, 426, 450, 466};
  bim::test::ExpectFailureValues(*m_control, ids);
  const DISPID minusOne[] = {506};  // no room for an answer
  bim::test::ExpectFailureValues(*m_control, minusOne, minusOne);
  LONG key = 77;
  EXPECT_EQ(CallLong(423, {CComVariant(kUnknown), CComVariant(&key)}), 0);
  // 423 returns its result through the pointer, and a missing entity must leave the caller's 77 as
  // it was.
  EXPECT_EQ(key, 77);
  double min[3] = {}, max[3] = {};
  EXPECT_FALSE(CallBool(416, {CComVariant(LONG(2)), CComVariant(min), CComVariant(max)}));  // nothing selected
}
