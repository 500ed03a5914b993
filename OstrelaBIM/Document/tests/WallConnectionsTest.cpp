// The host's question of where an outline rests on the walls and surfaces of the calculation
// layers: its refusal codes, the records it writes and an array that is never overrun.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

// An entity that says it is of a kind whose class it is not.
class CPretender : public CTestKind {
 public:
  // Kinds 1, 2 and 3 each make one of the questions below answer yes, and 0 makes none. The object
  // is still only a CTestKind, so a cast to the class it claims to be fails.
  explicit CPretender(int kind) : m_kind(kind) {}
  bool IsSurface() const override { return m_kind == 1; }
  bool IsWall() const override { return m_kind == 2; }
  bool IsPrism() const override { return m_kind == 3; }

 private:
  int m_kind;
};

class WallConnections : public DocumentTest {
 protected:
  // CreateWall is given no layer, so the calculation layer has to be current before a wall is
  // made.
  WallConnections() { doc.m_layers.SetCurrentLayer(calculation->GetHandle()); }
  int Slab() {
    // A square from -1 to 5 at height 0, which leaves a margin of 1 around a wall running from (0,
    // 0, 0) to (4, 0, 0).
    const double corners[] = {-1, -1, 0, 5, -1, 0, 5, 5, 0, -1, 5, 0};
    return doc.AddEntity(new CSurface(std::span<const double>(corners, 12), 4), false, calculation, 0);
  }
  int Wall(const std::vector<double>& xyz) {
    const double up[] = {0, 0, 1};
    return doc.CreateWall(int(xyz.size() / 3), xyz.data(), false, up, 3, 0.2, 0, 0, false);
  }
  int Pretender(int handle, int kind) {
    auto* entity = new CPretender(kind);
    entity->SetHandle(handle);
    calculation->AddEntity(entity);
    entity->SetOwner(calculation);
    return handle;
  }
  int Find(int handle, int capacity, DWORD choice = 1) {
    // Four numbers, the length of one record, are added past the capacity and everything is set to
    // -1, so a write beyond the capacity leaves a visible change. A negative capacity counts as 0
    // here but is passed on unchanged.
    out.assign(std::size_t(std::max(capacity, 0)) + 4, -1.0);
    return doc.FindWallConnections(handle, choice, out.data(), capacity, 0.5, 0.01);
  }
  std::vector<double> out;
};

}  // namespace

TEST_F(WallConnections, RefusalCodes) {
  // Asked before any slab or wall exists, this entity answers -2; the table asks for it again
  // later and expects -7, so the check for walls and surfaces comes before the check of the kind.
  const int early = Pretender(700, 0);
  EXPECT_EQ(Find(early, 40), -2) << "no wall or surface on the calculation layers";
  Slab();
  const int wall = Wall({0, 0, 0, 4, 0, 0});
  const int shortWall = Wall({10, 0, 0, 10.0005, 0, 0});
  struct Case {
    const char* what;
    int handle, capacity, answer;
  };
  // Building the table also adds the three pretenders to the layer, so they are all present from
  // the first question on.
  const Case cases[] = {
      {"capacity below 1", wall, 0, -1},
      {"no entity", wall + 1000, 40, -3},
      {"a surface that is no CSurface", Pretender(701, 1), 40, -4},
      {"a wall that is no CWall", Pretender(702, 2), 40, -5},
      {"a prism that is no CPrism", Pretender(703, 3), 40, -6},
      {"another kind", early, 40, -7},
      {"no room for a segment", wall, 4, -10},
      {"a segment of 0.0005", shortWall, 40, -11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Find(c.handle, c.capacity), c.answer) << c.what;
    if (c.capacity >= 0) {
      EXPECT_EQ(out[std::size_t(c.capacity)], -1.0) << c.what << ": nothing past the capacity";
    }
  }
}

TEST_F(WallConnections, TheWallsFootOnTheSlab) {
  const int slab = Slab();
  const int wall = Wall({0, 0, 0, 4, 0, 0});
  const int records = Find(wall, 40);
  ASSERT_EQ(records, 2) << "the slab, and the wall's own face through its axis";
  bool onSlab = false;
  for (int r = 0; r < records; ++r) {
    // A record is four numbers: the segment's index, the handle of what it rests on, and where the
    // contact starts and ends along the segment, here 0 and 4 for a wall 4 long.
    const double* record = &out[std::size_t(4 * r)];
    EXPECT_EQ(record[0], 0) << "the one segment of the lower outline";
    // The order of the two records is not assumed; the slab's is found by its handle.
    if (int(record[1]) != slab) continue;
    onSlab = true;
    EXPECT_EQ(record[2], 0);
    EXPECT_NEAR(record[3], 4, 1e-9) << "every sample rests on the slab";
  }
  EXPECT_TRUE(onSlab);
  // With room for one record only, the first stays and the next one is refused.
  const std::vector<double> all = out;
  EXPECT_EQ(Find(wall, 5), -10);
  EXPECT_EQ(std::vector<double>(out.begin(), out.begin() + 4), std::vector<double>(all.begin(), all.begin() + 4));
  // This place lies within the capacity of 5, so the refused second record was not begun either.
  EXPECT_EQ(out[4], -1.0);
}
