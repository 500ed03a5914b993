// The wall's record: a round trip byte for byte, the load rules (a repeated closing point, a closed
// wall of two points, version 1 without openings) and records whose counts overrun the bytes.
#include <gtest/gtest.h>

#include <optional>

#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

struct RecordFields {
  int version = 2;
  bool closed = false;
  // Flat pairs of x and y; the elevation is stored once for the whole wall.
  std::vector<double> points;
  std::vector<DWORD> handles;
  // Setting it lets a record announce more or fewer points than it carries.
  std::optional<int> count;  // the stored count, else the number of points
};

// A wall record written field by field after an entity record.
std::vector<BYTE> Record(const RecordFields& fields) {
  CWall base;
  // Whether the wall is closed travels in the entity's flags and not in the wall's own fields, so
  // it must be set before the entity part is written.
  base.SetFlags(entity_flags::kClosed, fields.closed);
  return kv::test::StoreBytes([&](CArchive& ar) {
    // The qualified call bypasses the wall's override and writes the entity part alone.
    base.CEntity::Serialize(ar);
    const int count = fields.count.value_or(int(fields.points.size() / 2));
    ar << fields.version << DWORD(0x10001) << count;
    // The raw doubles carry no length of their own; the loader has only the count written before
    // them.
    if (!fields.points.empty()) ar.Write(fields.points.data(), UINT(fields.points.size() * sizeof(double)));
    ar << 0.5 << 3.0 << 0.2 << 0.05;
    // In version 1 the normal follows directly after the four numbers.
    if (fields.version >= 2) {
      CDWordArray handles;
      for (const DWORD handle : fields.handles) handles.Add(handle);
      handles.Serialize(ar);
    }
    CVector(0, 0, 1).Serialize(ar);
  });
}

void Load(CWall& wall, const std::vector<BYTE>& bytes) {
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { wall.Serialize(ar); });
}

std::vector<BYTE> Store(CWall& wall) {
  return kv::test::StoreBytes([&](CArchive& ar) { wall.Serialize(ar); });
}

}  // namespace

TEST(WallRecord, StoreLoadStoreIsByteEqual) {
  CWallTestDocument document;
  CWall& source = document.Add(*new CWall({CVector(0, 0, 1), CVector(4, 0, 1), CVector(4, 3, 1)}, 1,
                                          CVector(0, 0, 1), 2.5, 0.25, 0.05));
  CWallOpeningDoor& door = document.Add(*new CWallOpeningDoor);
  source.AddOpening(&door);
  const DWORD flags = 0x10000;
  source.SetSurfaceModelFlags(&flags);
  const std::vector<BYTE> bytes = Store(source);
  CWall back;
  Load(back, bytes);
  // Comparing the bytes of a second store covers every stored field, including those without a
  // check of their own below.
  EXPECT_EQ(Store(back), bytes);
  EXPECT_EQ(back.GetBasePointCount(), 3);
  EXPECT_TRUE(back.IsClosed());
  EXPECT_DOUBLE_EQ(back.GetElevation(), 1);
  EXPECT_DOUBLE_EQ(back.GetEccentricity(), 0.05);
  EXPECT_EQ(back.GetOpeningCount(), 1);
  // The record holds handles, so a loaded wall knows how many openings it has before it has
  // pointers to them.
  EXPECT_TRUE(back.GetOpenings().empty()) << "resolved later";
  EXPECT_EQ(back.GetSurfaceModelFlagsWord(), source.GetSurfaceModelFlagsWord());
  for (CEntity* entity : document.entities) delete entity;
}

TEST(WallRecord, LoadRules) {
  struct Case {
    const char* name;
    RecordFields fields;
    int points;
    bool closed;
    int openings;
  };
  // The closing rule runs before the rule of two points. The triangle 0,0 - 4,0 - 0,0 loses its
  // repeated end, has two points left and so loads open.
  const Case cases[] = {
      {"a repeated closing point is dropped", {2, true, {0, 0, 4, 0, 4, 3, 0, 0}, {7}, std::nullopt}, 3, true, 1},
      {"an open wall keeps its last point", {2, false, {0, 0, 4, 0, 4, 3, 0, 0}, {}, std::nullopt}, 4, false, 0},
      {"a closed wall of two points loads open", {2, true, {0, 0, 4, 0}, {}, std::nullopt}, 2, false, 0},
      {"a closed triangle that repeats its start opens", {2, true, {0, 0, 4, 0, 0, 0}, {}, std::nullopt}, 2, false, 0},
      {"a start repeated twice at the end goes twice",
       {2, true, {0, 0, 4, 0, 4, 3, 0, 0, 0, 0}, {}, std::nullopt},
       3,
       true,
       0},
      {"version 1 has no openings", {1, false, {0, 0, 4, 0}, {}, std::nullopt}, 2, false, 0},
      {"no points", {2, false, {}, {}, std::nullopt}, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CWall wall;
    Load(wall, Record(c.fields));
    EXPECT_EQ(wall.GetBasePointCount(), c.points);
    EXPECT_EQ(wall.IsClosed(), c.closed);
    EXPECT_EQ(wall.GetOpeningCount(), c.openings);
    EXPECT_DOUBLE_EQ(wall.GetHeight(), 3.0);
    EXPECT_DOUBLE_EQ(wall.GetSurfaceModelEdgeWidth(), 0.1);
  }
}

TEST(WallRecord, CountsBeyondTheBytesAreRefusedWholly) {
  const std::vector<BYTE> good = Record({2, false, {0, 0, 4, 0}, {}, std::nullopt});
  // The normal is written last, so the cut falls after the points and the height: a loader that
  // assigned fields as it read them would already have changed the wall.
  const std::vector<BYTE> cut(good.begin(), good.end() - 8);
  // 0x7FFFFFF points of 16 bytes would need 2147483632 bytes, just below 2^31, while the record
  // carries 32.
  const std::vector<BYTE> huge = Record({2, false, {0, 0, 4, 0}, {}, 0x7FFFFFF});
  const std::vector<BYTE> negative = Record({2, false, {0, 0, 4, 0}, {}, -5});
  for (const std::vector<BYTE>* bad : {&cut, &huge, &negative}) {
    // Length 9 and height 2 differ from the record's 4 and 3, so any field taken over would show.
    CWall wall({CVector(0, 0, 0), CVector(9, 0, 0)}, 0, CVector(0, 0, 1), 2, 0.1, 0);
    EXPECT_THROW(Load(wall, *bad), CArchiveException);
    EXPECT_DOUBLE_EQ(wall.GetLength(), 9) << "nothing half-loaded";
    EXPECT_DOUBLE_EQ(wall.GetHeight(), 2);
  }
}
