/*
 * Checks that arrays and a string map survive a trip through an archive, and that lists and maps
 * hand out their elements in a fixed order. The archive checks fill one container, store it to
 * bytes and load those into a second, empty one. The order checks walk by POSITION until it
 * becomes null.
 */
#include <gtest/gtest.h>

#include "Platform/Core/tests/ArchiveBytes.h"

#include "Platform/Core/Array.h"
#include "Platform/Core/List.h"
#include "Platform/Core/Map.h"

namespace {

// The same Serialize serves both directions, the archive deciding which; the bytes are complete
// before the load starts.
template <typename T>
void RoundTrip(T& out, T& in) {
  kv::test::LoadBytes(kv::test::StoreBytes([&](CArchive& ar) { out.Serialize(ar); }), [&](CArchive& ar) { in.Serialize(ar); });
}

TEST(Collections, ArraysRoundTrip) {
  CStringArray names, namesBack;
  names.Add("Compresor");
  names.Add("Válvula");
  RoundTrip(names, namesBack);
  ASSERT_EQ(namesBack.GetSize(), 2);
  EXPECT_EQ(namesBack[1], "Válvula");

  CDWordArray ids, idsBack;
  for (DWORD i = 0; i < 100; ++i) ids.Add(i * 3);
  RoundTrip(ids, idsBack);
  ASSERT_EQ(idsBack.GetSize(), 100);
  EXPECT_EQ(idsBack[99], 297u);
}

TEST(Collections, ListPositionsWalkBothWays) {
  CList<int, int> list;
  list.AddTail(2);
  list.AddHead(1);
  POSITION three = list.AddTail(3);
  // The list is 1, 2, 25, 3 here, and removing 2 leaves 1, 25, 3.
  list.InsertBefore(three, 25);
  list.RemoveAt(list.Find(2));
  std::vector<int> forward;
  for (POSITION pos = list.GetHeadPosition(); pos;) forward.push_back(list.GetNext(pos));
  EXPECT_EQ(forward, (std::vector<int>{1, 25, 3}));
  std::vector<int> backward;
  for (POSITION pos = list.GetTailPosition(); pos;) backward.push_back(list.GetPrev(pos));
  EXPECT_EQ(backward, (std::vector<int>{3, 25, 1}));
  EXPECT_EQ(list.GetAt(list.FindIndex(1)), 25);
}

TEST(Collections, MapWalksBucketsInOrderNewestFirst) {
  CMap<DWORD, DWORD, int, int> map;
  EXPECT_EQ(map.GetHashTableSize(), 17u);
  // Keys hash by the Park-Miller step, 16807 * k mod (2^31 - 1), of the key as a signed 32-bit
  // value: 1 -> 16807 (bucket 11), 3 -> 50421 (bucket 16), 0x80 -> 2151296 (bucket 14) and
  // 0xFFFFFFFF, which is -1, -> 2147466840 (bucket 14).
  map[0xFFFFFFFF] = 4;
  map[1] = 1;
  // Shares bucket 14 with 0xFFFFFFFF but goes in later, so the walk must give it first.
  map[0x80] = 2;
  map[3] = 3;
  std::vector<DWORD> order;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    DWORD key;
    int value;
    map.GetNextAssoc(pos, key, value);
    order.push_back(key);
  }
  EXPECT_EQ(order, (std::vector<DWORD>{1, 0x80, 0xFFFFFFFF, 3}));
  // Removes the newer of the two keys in bucket 14; the older one must still be found.
  EXPECT_TRUE(map.RemoveKey(0x80));
  int value = 0;
  EXPECT_FALSE(map.Lookup(0x80, value));
  EXPECT_TRUE(map.Lookup(0xFFFFFFFF, value));
  EXPECT_EQ(value, 4);
  CMap<DWORD, DWORD, int, int> small;
  small.InitHashTable(7);
  EXPECT_EQ(small.GetHashTableSize(), 7u);

  CMapStringToString names, back;
  names["Capa"] = "0";
  names["Ñu"] = "1";
  RoundTrip(names, back);
  CString text;
  EXPECT_TRUE(back.Lookup("Ñu", text));
  EXPECT_EQ(text, "1");
}

}  // namespace
