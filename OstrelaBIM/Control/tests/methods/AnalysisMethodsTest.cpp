// The analyses of spaces and the sun-path diagrams through the dispatch table of a sited control:
// two rooms side by side with a party wall, a façade and a slab, each method called once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

using bim::test::SitedControl;
using Values = std::vector<double>;

// Room A covers x from 0 to 4 and room B x from 4 to 8, both with y from 0 to 4. The party wall
// stands on their common side at x = 4, and the façade runs along y = 0 past both rooms. The
// expected numbers below follow from this plan.
class AnalysisMethods : public SitedControl {
 protected:
  void SetUp() override {
    SitedControl::SetUp();
    // Set before anything is added, so that the entities are created with this layer as the
    // current one.
    CurrentLayer("Calculo", 0x10001);
    const double a[8] = {0, 0, 4, 0, 4, 4, 0, 4}, b[8] = {4, 0, 8, 0, 8, 4, 4, 4};
    roomA = Add(new CPrism(a, 4, 0, 3));
    roomB = Add(new CPrism(b, 4, 0, 3));
    party = Add(new CWall({CVector(4, 0, 0), CVector(4, 4, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
    facade = Add(new CWall({CVector(0, 0, 0), CVector(8, 0, 0)}, 0, CVector(0, 0, 1), 6, 0.2, 0));
    slab = AddSurface(0, 0, 8, 4, 3);
  }
  // Answers the handle the document gives the entity, which is how the dispatch methods name it.
  LONG Add(CEntity* entity) { return Document().AddEntity(entity, false, nullptr, 0); }
  LONG roomA = 0, roomB = 0, party = 0, facade = 0, slab = 0;
};

CComVariant L(LONG v) { return CComVariant(v); }
CComVariant D(double v) { return CComVariant(v); }

}  // namespace

TEST_F(AnalysisMethods, ContiguityOfFacesElementsAndEdges) {
  EXPECT_EQ(CallLong(2412, {L(roomA), L(1), D(0.4), D(0.05), D(50), L(0)}), 2);
  // The buffers start at -7, a value none of the checks expects, so a place the method left alone
  // can't pass for an answer.
  Values buffer(8, -7);
  EXPECT_EQ(CallLong(2413, {L(roomA), L(party), L(0), D(0.5), D(0.05), L(0), CComVariant(buffer.data()), L(8)}), 1);
  // The fifth value is the neighbour's handle and the sixth the area in contact: the common side
  // is 4 long and the rooms 3 high, so 4 * 3 = 12.
  EXPECT_EQ(buffer[4], roomB);
  EXPECT_NEAR(buffer[5], 12, 1e-9);
  Values edge(8, -7);
  EXPECT_EQ(CallLong(2414, {L(roomA), L(1), L(2), D(0.3), D(0.05), L(0), CComVariant(edge.data()), L(8)}), 1);
  EXPECT_EQ(edge[0], 4);
  EXPECT_EQ(edge[4], roomB);
}

TEST_F(AnalysisMethods, FlanksBridgesAndPoints) {
  Values flanks(2048, 0);
  EXPECT_EQ(CallLong(2415, {L(roomA), L(roomB), D(0.1), D(0.26), L(0), CComVariant(flanks.data()), L(2048)}), 4);
  EXPECT_GT(flanks[0], 0);
  Values bridges(4096, 0);
  const LONG found = CallLong(2422, {L(roomA), D(0.1), D(0.5), L(0), CComVariant(bridges.data()), L(4096)});
  EXPECT_GT(found, 0);
  // The first value in the buffer repeats the count that the call returns.
  EXPECT_EQ(bridges[0], found);
  EXPECT_GT(CallLong(2416, {L(roomA), L(party), L(0), L(roomB), D(1), D(0.05), L(2 | 8)}), 0);
  double factor = -7;
  EXPECT_EQ(CallLong(2418, {L(roomA), L(party), L(0), L(roomB), D(1), D(0.05), L(8), D(0), D(0), D(0),
                            CComVariant(&factor)}),
            1);
  EXPECT_EQ(factor, 100) << "the sun below the horizon";
  // The method returns 12 for this buffer of 24 values and also for the 48 of the next test, so
  // its result is not the number of values written.
  Values year(24, -7);
  EXPECT_EQ(CallLong(2419, {L(roomA), L(facade), L(0), L(0), D(1), D(0.05), L(8), D(40), D(0),
                            CComVariant(year.data()), L(24)}),
            12);
  EXPECT_EQ(year[0], 100);
  EXPECT_GT(CallLong(2424, {L(0), L(0), L(0), L(roomA), L(0), D(0.1), L(0)}), 0);
}

// The yearly factors fill as many hours as the host's buffer says, day after day: 48 values are
// the first two days, night hours fully shaded, and nothing past them is written.
TEST_F(AnalysisMethods, TheYearlyShadowFactorsFillOnlyTheHoursAsked) {
  constexpr LONG kTwoDays = 48;
  // The buffer is 12 values longer than the method is told. The tail must keep its -7, which lies
  // outside the 0 to 100 of a factor.
  Values factors(kTwoDays + 12, -7);
  EXPECT_EQ(CallLong(2419, {L(roomA), L(facade), L(0), L(0), D(1), D(0.05), L(8), D(40), D(0),
                            CComVariant(factors.data()), L(kTwoDays)}),
            12);
  for (LONG day = 0; day < 2; ++day) {
    EXPECT_EQ(factors[std::size_t(24 * day)], 100) << "midnight of day " << day + 1;
    // Hours are stored day after day at 24 * day + hour, so noon of the second day is at 24 + 12 =
    // 36.
    EXPECT_LT(factors[std::size_t(24 * day + 12)], 100) << "the winter sun on the south facade at noon, day " << day + 1;
  }
  // The lower bound also proves that each of the 48 hours was written, as a place left at -7 would
  // fail it.
  for (std::size_t i = 0; i < std::size_t(kTwoDays); ++i) {
    EXPECT_GE(factors[i], 0) << i;
    EXPECT_LE(factors[i], 100) << i;
  }
  for (std::size_t i = kTwoDays; i < factors.size(); ++i) EXPECT_EQ(factors[i], -7) << "written past the buffer: " << i;
}

TEST_F(AnalysisMethods, SunPathDiagrams) {
  const std::filesystem::path file = std::filesystem::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") / "methods_sunpath.xml";
  Values point{2, 2, 1}, second{2, 3, 1};
  EXPECT_TRUE(CallBool(541, {CComVariant(""), CComVariant(SHORT(0)), L(0), D(40), D(0), CComVariant(point.data()),
                             CComVariant(second.data()), D(0), D(0), L(8)}));
  EXPECT_TRUE(CallBool(551, {CComVariant(file.string().c_str()), D(40), D(0), CComVariant(point.data()),
                             CComVariant(second.data()), D(0), D(0), L(8)}));
  EXPECT_TRUE(std::filesystem::exists(file));
  // Removed even when an expectation above has failed, so a file left behind can't satisfy the
  // existence check of the next run.
  std::filesystem::remove(file);
}
