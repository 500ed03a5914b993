// Thermal bridges along the edges of a space that face the outside: where the façade meets a slab
// or a roof, the corners and the partitions, by kind; the host's buffer, the drawing and the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "OstrelaBIM/Document/tests/BuildingFixture.h"
#include "OstrelaBIM/Document/tests/InfoTreeRecorder.h"

namespace {

// Drives ComputeSpaceThermalBridges through a flat array of doubles and checks the return value,
// the records, the drawing and the tree items. The tests add walls and prisms or build the
// fixture's building, then call Compute, which refills the shared buffer. Records and KindOf read
// that buffer, so they describe the last Compute only. A positive return means bridges were found;
// the negative ones tell apart a wrong entity, no result and no buffer.
struct Bridge {
  int kind, first, second, elements;
  double length;
};

class ThermalBridges : public BuildingTest {
 protected:
  int Compute(int space, DWORD flags = 0, int capacity = 4096, double distance = 0.5) {
    // Every slot starts at -7, a mark that tells unwritten slots from written ones and ends the
    // walk in Records. The extra slot past the capacity keeps the array from being empty when the
    // capacity is 0 or less.
    buffer.assign(std::size_t(std::max(capacity, 0)) + 1, -7.0);
    return doc.ComputeSpaceThermalBridges(space, 0.1, distance, flags, buffer.data(), capacity);
  }
  // The records written, in order.
  std::vector<Bridge> Records() const {
    std::vector<Bridge> out;
    // Slot 0 is the count, so records start at 1. One takes 15 doubles and 6 more for each of its
    // elements, whose number is in the fifteenth: with 2 elements it fills slots 1 to 27 and the
    // next starts at 28. The walk stops at the mark or where 15 doubles no longer fit.
    for (std::size_t at = 1; at + 15 <= buffer.size() && buffer[at] != -7.0;) {
      const int elements = int(buffer[at + 14]);
      out.push_back({int(buffer[at + 1]), int(buffer[at + 3]), int(buffer[at + 4]), elements, buffer[at + 2]});
      at += 15 + 6 * std::size_t(elements);
    }
    return out;
  }
  int KindOf(int first, int second) const {
    for (const Bridge& b : Records())
      if (b.first == first && b.second == second) return b.kind;
    return -1;
  }
  // The base lists x and y by turns, so 8 numbers make 4 vertices; the top ones are numbered after
  // them, 5 above 1.
  int AddPrism(std::vector<double> base, double elevation, double height) {
    return doc.AddEntity(new CPrism(base.data(), int(base.size() / 2), elevation, height), false, calculation, 0);
  }
  std::vector<double> buffer;
};

}  // namespace

TEST_F(ThermalBridges, KindsAlongTheEdgesOfTheBuilding) {
  Build();
  ASSERT_GT(Compute(roomA), 0);
  // Room A: vertices 0 (0,0) 1 (4,0) 2 (4,4) 3 (0,4) at the base, 4 to 7 above them.
  struct Case {
    const char* what;
    int space, first, second, kind;
  } cases[] = {
      {"the façade running past the slab over A", roomA, 4, 5, 1},
      {"the façade rising from the ground slab", roomA, 0, 1, 3},
      {"the façade and the party wall meeting it", roomA, 1, 5, 7},
      {"the façade and the west wall at right angles", roomA, 0, 4, -2},
      {"the façade under the roof of C", roomC, 4, 5, 2},
  };
  for (const Case& c : cases) {
    ASSERT_GT(Compute(c.space), 0) << c.what;
    const int kind = KindOf(c.first, c.second);
    // -2 accepts either corner kind, 5 or 6. It differs from the -1 KindOf gives for a pair
    // without a record, so a missing bridge still fails.
    if (c.kind == -2) {
      EXPECT_TRUE(kind == 5 || kind == 6) << c.what << ": " << kind;
    } else {
      EXPECT_EQ(kind, c.kind) << c.what;
    }
  }
  // The records come by kind.
  Compute(roomA);
  // Computed again because the loop ended on room C and left its records in the buffer.
  const std::vector<Bridge> records = Records();
  ASSERT_EQ(int(records.size()), int(buffer[0]));
  EXPECT_TRUE(std::is_sorted(records.begin(), records.end(), [](const Bridge& a, const Bridge& b) { return a.kind < b.kind; }));
  for (const Bridge& b : records) EXPECT_GE(b.elements, 2) << "a single element makes no bridge";
}

TEST_F(ThermalBridges, CornersByTheirAngle) {
  // Two walls at 150 degrees at vertex 1 of a space: no corner.
  const int wide = AddPrism({30, 0, 32, 0, 32 + 2 * std::cos(kPi / 6), 1, 30, 3}, 0, 3);
  AddWall({CVector(30, 0, 0), CVector(32, 0, 0)}, 3);
  AddWall({CVector(32, 0, 0), CVector(32 + 2 * std::cos(kPi / 6), 1, 0)}, 3);
  ASSERT_GT(Compute(wide, 0, 4096, 0.2), 0);
  // Edge 1-5 is the upright where both walls meet. A record is expected, of kind 0; a missing one
  // would give -1.
  EXPECT_EQ(KindOf(1, 5), 0);
  // At 90 degrees: a corner.
  const int square = AddPrism({40, 0, 42, 0, 42, 2, 40, 2}, 0, 3);
  AddWall({CVector(40, 0, 0), CVector(42, 0, 0)}, 3);
  AddWall({CVector(42, 0, 0), CVector(42, 2, 0)}, 3);
  ASSERT_GT(Compute(square, 0, 4096, 0.2), 0);
  const int kind = KindOf(1, 5);
  EXPECT_TRUE(kind == 5 || kind == 6) << kind;
}

TEST_F(ThermalBridges, TheBuffer) {
  // One corner bridge, as long as the space is high.
  const auto corner = [&](double x, double height) {
    // The two walls share only the upright edge at (x, 0), and a bridge needs two elements, so
    // exactly one is expected.
    const int space = AddPrism({x, 0, x + 1, 0, x + 1, 1, x, 1}, 0, height);
    AddWall({CVector(x, 0, 0), CVector(x + 1, 0, 0)}, height);
    AddWall({CVector(x, 0, 0), CVector(x, 1, 0)}, height);
    return space;
  };
  const int half = corner(20, 0.5);
  ASSERT_EQ(Compute(half, 0x200000, 4096, 0.2), 1);
  EXPECT_NEAR(Records().at(0).length, 0.5, 1e-9);
  EXPECT_EQ(Records().size(), 1u) << "exactly 0.5 is kept";
  const int shorter = corner(25, 0.49);
  ASSERT_EQ(Compute(shorter, 0x200000, 4096, 0.2), 1);
  EXPECT_EQ(buffer[0], 1) << "still counted";
  EXPECT_TRUE(Records().empty()) << "0.49 is left out";
  ASSERT_EQ(Compute(shorter, 0, 4096, 0.2), 1);
  EXPECT_EQ(Records().size(), 1u);
  // Under 0x100000 an unknown kind is left out; corners are known.
  ASSERT_EQ(Compute(shorter, 0x100000, 4096, 0.2), 1);
  EXPECT_EQ(Records().size(), 1u);
  // Sizes: 16 holds the count alone, 17 the bridge's record too.
  ASSERT_EQ(Compute(shorter, 0, 16, 0.2), 1);
  EXPECT_EQ(buffer[0], 1);
  EXPECT_EQ(buffer[1], -7);
  ASSERT_EQ(Compute(shorter, 0, 17, 0.2), 1);
  EXPECT_EQ(buffer[2], 6) << "its kind";
  EXPECT_EQ(buffer[16], -7) << "no room left for an element record";
  // No buffer and no capacity: drawn, then -3.
  EXPECT_EQ(doc.ComputeSpaceThermalBridges(shorter, 0.1, 0.2, 0x20000, nullptr, 0), -3);
  const int layer = doc.CreateLayer("App - Puentes Térmicos", 7, 0x20000001);
  CEntsGroup drawn;
  doc.m_layers.FindLayer(layer)->CollectAll(drawn);
  EXPECT_EQ(drawn.GetSize(), 3) << "one pipe and an arrow for each wall";
  EXPECT_NE(doc.GetCurrentLayerHandle(), layer) << "the previous current layer is back";
  EXPECT_EQ(doc.ComputeSpaceThermalBridges(shorter, 0.1, 0.2, 0x20000, nullptr, 0), -3);
  // Emptied so that the count covers the second drawing alone; 6 would mean the first was still on
  // the layer.
  drawn.RemoveAll();
  doc.m_layers.FindLayer(layer)->CollectAll(drawn);
  EXPECT_EQ(drawn.GetSize(), 3) << "the layer emptied before each drawing";
}

TEST_F(ThermalBridges, Refusals) {
  // The middle cube of a block of 27 has every edge inside the others.
  int middle = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) {
        const int cube = AddPrism({double(i), double(j), i + 1.0, double(j), i + 1.0, j + 1.0, double(i), j + 1.0}, k, 1);
        if (i == 1 && j == 1 && k == 1) middle = cube;
      }
  EXPECT_EQ(Compute(middle, 0, 4096, 0.3), -2);
  const int wall = AddWall({CVector(50, 0, 0), CVector(52, 0, 0)}, 3);
  // -1 answers for an entity that is not a space, -2 for a space without bridges or a step that
  // cannot be used.
  EXPECT_EQ(Compute(wall), -1);
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(doc.ComputeSpaceThermalBridges(middle, kNaN, 0.5, 0, nullptr, 0), -2);
  EXPECT_EQ(doc.ComputeSpaceThermalBridges(middle, 1e-9, 0.5, 0, nullptr, 0), -2) << "more samples than the cap";
}

TEST_F(ThermalBridges, ListedInTheInformationTree) {
  Build();
  CInfoTreeWindows panel;
  doc.SetDocumentWindows(&panel);
  // 0x10000 fills the tree by itself; the 0x30000 further down adds 0x20000, the drawing.
  ASSERT_GT(Compute(roomC, 0x10000), 0);
  EXPECT_TRUE(panel.activated);
  ASSERT_FALSE(panel.tree.items.empty());
  EXPECT_EQ(panel.tree.items[0].text, CString("Puentes térmicos del espacio \"\""));
  EXPECT_EQ(panel.tree.items[0].image, 104);
  EXPECT_TRUE(panel.tree.items[0].expanded);
  const auto roof = std::find_if(panel.tree.items.begin(), panel.tree.items.end(),
                                 [](const auto& item) { return item.text.Find("Fach-Sup Arriba") >= 0; });
  ASSERT_NE(roof, panel.tree.items.end());
  EXPECT_EQ(roof->image, 94);
  EXPECT_EQ(roof->parent, 1);
  EXPECT_EQ(roof->data, 0) << "not drawn: no pipe";
  EXPECT_EQ(panel.tree.items[1].text.Left(4), CString("01: ")) << "numbered from 1";
  // Drawn as well: each bridge's item holds its pipe.
  ASSERT_GT(Compute(roomC, 0x30000), 0);
  for (const auto* item : panel.tree.ChildrenOf(1)) {
    EXPECT_EQ(item->image, 94);
    EXPECT_GT(item->data, 0) << item->text.GetString();
  }
}
