// Acoustic flanking paths between the rooms of a small building: the edge stretches where they
// meet, the walls and surfaces along each and the spaces those close; the buffer, the runs of
// element points, the drawing and the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "OstrelaBIM/Document/AcousticFlank.h"
#include "OstrelaBIM/Document/tests/BuildingFixture.h"
#include "OstrelaBIM/Document/tests/InfoTreeRecorder.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"

namespace {

// The first three of the seven values an element takes in the buffer. The tests below expect state
// 2 for a wall closing both rooms, 0 and 1 for the façade on either side of it, and 3 when another
// space lies beyond.
struct Element {
  int handle, panel, state;
};
// first and second are the vertices of the emitter's edge, the base counted from 0 and the top
// following it: in a room of four corners 1-2 is a base edge and 1-5 the vertical above vertex 1.
struct Flank {
  int first, second;
  std::vector<Element> elements;
};

class AcousticFlanks : public BuildingTest {
 protected:
  void SetUp() override { Build(); }
  // Refills the buffer each time, so results of an earlier call are gone. The -7 marks slots the
  // computation left alone, and the slot beyond the capacity keeps the vector from being empty
  // when the capacity is 0 or negative.
  int Compute(int emitter, int receiver, DWORD flags = 0, int capacity = 4096) {
    buffer.assign(std::size_t(std::max(capacity, 0)) + 1, -7.0);
    return doc.ComputePrismsEdgesRelations(emitter, receiver, 0.1, 0.26, flags, buffer.data(), capacity);
  }
  // Slot 0 holds the number of flanks. Each record is six values, with the edge's vertices at 3
  // and 4 and the element count at 5, then seven values an element: 6 + 3 * 7 = 27 for a flank of
  // three. Use it only after a call whose records fitted, as it trusts the counts.
  std::vector<Flank> Records() const {
    std::vector<Flank> out;
    std::size_t at = 1;
    for (int f = 0; f < int(buffer[0]); ++f) {
      Flank flank{int(buffer[at + 3]), int(buffer[at + 4]), {}};
      const int count = int(buffer[at + 5]);
      at += 6;
      for (int e = 0; e < count; ++e, at += 7)
        flank.elements.push_back({int(buffer[at]), int(buffer[at + 1]), int(buffer[at + 2])});
      out.push_back(flank);
    }
    return out;
  }
  // Matches the edge in either direction. The pointer goes into the static vector, which the next
  // call replaces: finish with one flank before asking for another.
  const Flank* FlankOf(int first, int second) const {
    static std::vector<Flank> records;
    records = Records();
    for (const Flank& flank : records)
      if ((flank.first == first && flank.second == second) || (flank.first == second && flank.second == first))
        return &flank;
    return nullptr;
  }
  // Answers for the first element with that handle, and -9, which is no state, when there is none.
  static int StateOf(const Flank& flank, int handle) {
    for (const Element& e : flank.elements)
      if (e.handle == handle) return e.state;
    return -9;
  }
  std::vector<double> buffer;
};

}  // namespace

TEST_F(AcousticFlanks, BetweenTwoRoomsSideBySide) {
  // A's edges at x = 4 meet B: the two verticals and the base and top edges; seen again from B,
  // kept once.
  ASSERT_EQ(Compute(roomA, roomB), 4);
  // The call's answer counts the stretches, 4, while slot 0 counts the flanks kept, 3.
  EXPECT_EQ(buffer[0], 3) << "the vertical at (4, 4) has the party wall alone";
  const Flank* corner = FlankOf(1, 5);
  ASSERT_NE(corner, nullptr);
  ASSERT_EQ(corner->elements.size(), 3u);
  EXPECT_EQ(StateOf(*corner, party), 2) << "the party wall closes both";
  // The façade appears twice in this flank and StateOf would see one of them, so the states are
  // gathered here and sorted to be independent of the element order.
  std::vector<int> states;
  for (const Element& e : corner->elements)
    if (e.handle == facade) states.push_back(e.state);
  std::sort(states.begin(), states.end());
  EXPECT_EQ(states, (std::vector<int>{0, 1})) << "the façade on either side of the party wall";
  const Flank* floor = FlankOf(1, 2);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->elements.size(), 3u) << "the party wall and the ground on both sides";
  // Without the party wall every flank has two elements: none is kept.
  doc.RemoveEntityByHandle(party);
  ASSERT_EQ(Compute(roomA, roomB), 4);
  EXPECT_EQ(buffer[0], 0);
}

TEST_F(AcousticFlanks, WithoutAReceiver) {
  // Every edge of A is a stretch; B beyond the party wall is another space.
  ASSERT_EQ(Compute(roomA, 0), 12);
  const Flank* corner = FlankOf(1, 5);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(StateOf(*corner, party), 3);
  // A parametric space in B's place is no other space.
  doc.RemoveEntityByHandle(roomB);
  std::unique_ptr<CParamPrism> parametric =
      doc.CreateParamPrism({CVector(4, 0, 0), CVector(8, 0, 0), CVector(8, 4, 0), CVector(4, 4, 0)}, true, kStorey);
  ASSERT_NE(parametric, nullptr);
  ASSERT_NE(doc.AddEntity(parametric.release(), false, calculation, 0), 0);
  ASSERT_EQ(Compute(roomA, 0), 12);
  corner = FlankOf(1, 5);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(StateOf(*corner, party), 0);
}

TEST_F(AcousticFlanks, StretchesAndBuffer) {
  // A room touching a U-shaped one along two stretches of its north side.
  const double e[8] = {50, 0, 54, 0, 54, 1, 50, 1};
  // The two arms reach y = 1 from x = 50 to 51 and from 53 to 54; the notch between them keeps the
  // contact apart.
  const double u[16] = {50, 1, 51, 1, 51, 2, 53, 2, 53, 1, 54, 1, 54, 3, 50, 3};
  const int emitter = doc.AddEntity(new CPrism(e, 4, 0, 3), false, calculation, 0);
  const int receiver = doc.AddEntity(new CPrism(u, 8, 0, 3), false, calculation, 0);
  // The north base edge meets it along two stretches: two chains.
  CEntsGroup other;
  other.Add(doc.m_layers.FindEntity(receiver));
  CPointsCloud probed;
  // Vertices 2 and 3 are (54, 1) and (50, 1), the emitter's north side. The points found are
  // collected in probed, and splitting them at the same 0.1 step shows the notch as a break.
  ASSERT_EQ(doc.FindContiguousPrismsOfEdge(emitter, 2, 3, other, false, nullptr, 0, &probed, 0.1, 0.26), 1);
  std::vector<std::unique_ptr<CPointsCloud>> chains;
  probed.SplitIntoChains(0.1, chains);
  EXPECT_EQ(chains.size(), 2u);
  EXPECT_GT(Compute(emitter, receiver), 0);
  // Two flanks in a buffer of 6: no record fits, both element counts do.
  doc.RemoveEntityByHandle(party);
  ASSERT_EQ(Compute(roomA, roomC, 0, 6), 4);
  // A first record with three elements would need slots 1 to 27. Instead the number of flanks is
  // followed by each one's element count, enough to work out a larger buffer, and the -7 shows
  // that writing stopped there.
  EXPECT_EQ(std::vector<double>(buffer.begin(), buffer.begin() + 4), (std::vector<double>{2, 3, 3, -7}));
  // The answers tell the failures apart: -1 for arguments that make no sense, -2 for a buffer that
  // cannot be used, -3 for two valid spaces without contact.
  struct Case {
    const char* what;
    int emitter, receiver, capacity;
    int answer;
  } cases[] = {
      {"the receiver is the emitter", roomA, roomA, 10, -1},
      {"the emitter is not a space", facade, roomB, 10, -1},
      {"the receiver is not a space", roomA, facade, 10, -1},
      {"a capacity of 1", roomA, roomB, 1, -2},
      {"spaces that do not meet", roomC, receiver, 10, -3},
  };
  for (const Case& c : cases) EXPECT_EQ(Compute(c.emitter, c.receiver, 0, c.capacity), c.answer) << c.what;
  // Called directly, because Compute always supplies a buffer and fixed tolerances.
  EXPECT_EQ(doc.ComputePrismsEdgesRelations(roomA, roomB, 0.1, 0.26, 0, nullptr, 10), -2);
  EXPECT_EQ(doc.ComputePrismsEdgesRelations(roomA, roomB, std::numeric_limits<double>::quiet_NaN(), 0.26, 0,
                                            buffer.data(), 10),
            -1);
}

TEST(AcousticFlankRuns, AStepOfMoreThanATenthBreaksTheRun) {
  CEntity element;
  element.SetHandle(9);
  const FlankSpaces none;
  // Lays points along x with a step S of 0.1 and returns the start and end x of each element made,
  // in the order the flank holds them.
  const auto runs = [&](std::vector<double> xs) {
    std::vector<CVector> points;
    for (double x : xs) points.emplace_back(x, 0, 0);
    CAcousticFlank flank;
    flank.AddElementsFromPoints(element, 0, points, 0.1, CVector(0, 1, 0), CVector(0, 0, 1), 0.26, none);
    std::vector<std::pair<double, double>> out;
    for (const auto& e : flank.m_elements) out.emplace_back(e->m_start.x, e->m_end.x);
    return out;
  };
  using Runs = std::vector<std::pair<double, double>>;
  EXPECT_EQ(runs({0, 0.1, 0.2, 0.3, 0.42, 0.52, 0.62}), (Runs{{0.42, 0.62}, {0, 0.3}}))
      << "a step of 1.2 S; the later run of equal length goes first";
  // The step from 0.3 to 0.41 is 0.11, so all seven points stay in one run.
  EXPECT_EQ(runs({0, 0.1, 0.2, 0.3, 0.41, 0.51, 0.61}).size(), 1u) << "1.1 S is no gap";
  // The step of 0.15 cuts after 0.1, leaving two points before it and three after.
  EXPECT_EQ(runs({0, 0.1, 0.25, 0.35, 0.45}), (Runs{{0.25, 0.45}})) << "a run of two points makes nothing";
  EXPECT_TRUE(runs({0}).empty());
}

TEST_F(AcousticFlanks, DrawnAndListed) {
  CInfoTreeWindows panel;
  // Set before the computation, which fills the panel's tree as it runs.
  doc.SetDocumentWindows(&panel);
  // The drawing goes to a layer of its own; the user's current layer must be the same afterwards.
  const int current = doc.GetCurrentLayerHandle();
  ASSERT_EQ(Compute(roomA, roomB, 0x30000), 4);
  EXPECT_EQ(doc.GetCurrentLayerHandle(), current);
  // Serves as a lookup: it has to hand back the layer the drawing used, or the set collected from
  // it would be empty.
  const int layer = doc.CreateLayer("App - Flancos Acústicos", 7, 1);
  CEntsGroup drawn;
  doc.m_layers.FindLayer(layer)->CollectAll(drawn);
  // Three flanks of three elements each: 3 pipes and 9 arrows.
  EXPECT_EQ(drawn.GetSize(), 3 + 9) << "a pipe a flank, an arrow an element";
  ASSERT_FALSE(panel.tree.items.empty());
  EXPECT_EQ(panel.tree.items[0].text, CString("3 Flancos"));
  EXPECT_TRUE(panel.tree.items[0].expanded);
  const auto roots = panel.tree.ChildrenOf(1);
  // The emitter, the receiver and the three flanks, in that order.
  ASSERT_EQ(roots.size(), 5u);
  EXPECT_EQ(roots[0]->text.Left(7), CString("Emisor:"));
  EXPECT_EQ(roots[1]->data, roomB);
  EXPECT_TRUE(roots[2]->bold) << "a whole flank";
  EXPECT_GT(roots[2]->data, 0) << "its pipe";
  EXPECT_EQ(roots[2]->image, 94);
}
