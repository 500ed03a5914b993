/*
 * Checks how a set files entities by handle, who owns them, and what it answers about them as a
 * whole. Entities go in under an integer key and are reached again by lookup or by a walk that
 * ends at 0. Ownership follows the entity's owner pointer, which decides whether a taken handle is
 * refused or passed on. The archive tests write records by hand as well as through the set, so
 * that damaged input can be loaded too. Groups are plain working lists filled by the set's queries
 * and do not own what they hold.
 */
#include <gtest/gtest.h>

#include <set>

#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"

using namespace entity_flags;

// The high 16 bits are common to all panes and the low 16 belong to one. Setting 0x10001 in pane 2
// gives every pane 0x10000 but only pane 2 the 1. Replacing pane 1 by 0x20005 then changes the
// high half everywhere, while pane 2 keeps its low 1 and becomes 0x20001.
TEST(EntitySet, PaneWordsShareTheirHighHalves) {
  CEntitySet set;
  set.SetFlags(0x10001, true, 2);
  EXPECT_EQ(set.GetFlags(0), 0x10000u);
  EXPECT_EQ(set.GetFlags(1), 0x10000u);
  EXPECT_EQ(set.GetFlags(2), 0x10001u);
  set.SetAllFlags(0x20005, 1);
  EXPECT_EQ(set.GetFlags(0), 0x20000u);
  EXPECT_EQ(set.GetFlags(1), 0x20005u);
  EXPECT_EQ(set.GetFlags(2), 0x20001u);
  EXPECT_TRUE(set.TestFlags(0x20001, 2));
  // Pane 0 has the shared bit but not the low one. A test for several bits needs all of them.
  EXPECT_FALSE(set.TestFlags(0x20001, 0));
  // Clearing a high bit through pane 0 clears it in pane 1 as well, which leaves only its low
  // half, 5.
  set.SetFlags(0x20000, false, 0);
  EXPECT_EQ(set.GetFlags(1), 0x5u);
}

TEST(EntitySet, ColourResolution) {
  CEntitySet set;
  set.SetColor(9);
  // Indices 0 and 256 stand for the set's own colour, here 9. Other values pass through, including
  // 300, which lies above 256.
  struct Case {
    short index, resolved;
  } const cases[] = {{0, 9}, {256, 9}, {5, 5}, {300, 300}};
  for (const Case& c : cases) EXPECT_EQ(set.ResolveColor(c.index), c.resolved) << c.index;
}

TEST(EntitySet, FilesOwnsAndRefusesATakenHandle) {
  CEntitySet set;
  CTestKind* first = NewKind(7);
  // AddEntity does not set the owner, so it is set here. Without it the second entity with handle
  // 7 would take the place of the first instead of being refused.
  first->SetOwner(&set);
  ASSERT_EQ(set.AddEntity(first), 1);
  EXPECT_EQ(set.AddEntity(first), 1);  // the same entity again
  std::unique_ptr<CTestKind> second(NewKind(7));
  EXPECT_EQ(set.AddEntity(second.get()), 0);  // the set's own entity stays; the caller keeps this one
  const int seven = 7;
  EXPECT_EQ(set.LookupHandle(&seven), first);
  EXPECT_EQ(set.RemoveEntity(second.get()), 0);  // not the filed one: nothing removed
  EXPECT_EQ(set.GetCount(), 1);
  // Detaching takes the entity out and leaves it alive, which is why the same pointer can be added
  // again below.
  EXPECT_EQ(set.DetachEntity(first), 1);
  EXPECT_TRUE(set.IsEmpty());
  ASSERT_EQ(set.AddEntity(first), 1);
  EXPECT_EQ(set.RemoveEntity(first), 1);  // deleted
}

// A handle taken by an entity the set does not own passes to the new one; the other stays alive.
TEST(EntitySet, ANewEntityTakesAHandleFiledForAnotherOwner) {
  // Serves as an owner other than the set under test. It never holds the entities itself.
  CEntitySet layer;
  const struct {
    const char* what;
    CEntitySet* owner;
  } cases[] = {{"no owner", nullptr}, {"another set's", &layer}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CEntitySet set;
    std::unique_ptr<CTestKind> first(NewKind(7)), second(NewKind(7));
    first->SetOwner(c.owner);
    ASSERT_EQ(set.AddEntity(first.get()), 1);
    EXPECT_EQ(set.AddEntity(second.get()), 1);
    const int seven = 7;
    EXPECT_EQ(set.LookupHandle(&seven), second.get());
    EXPECT_EQ(set.GetCount(), 1);
    // The two pointers are declared after the set and so are destroyed before it. The set must let
    // go of the entity first, or it would be left with a pointer to a deleted one.
    set.DetachAll();
  }
}

// The handles run from 37 to 1850 in steps of 37. The order of the walk is not checked, only that
// no handle repeats and that all 50 appear.
TEST(EntitySet, WalkVisitsEveryHandleOnce) {
  CEntitySet set;
  for (int handle = 1; handle <= 50; ++handle) set.AddEntity(NewKind(handle * 37));
  std::set<int> seen;
  for (int handle = set.GetFirstHandle(); handle; handle = set.GetNextHandle(handle))
    ASSERT_TRUE(seen.insert(handle).second) << handle;
  EXPECT_EQ(seen.size(), 50u);
  // A handle that is not filed gives 0, the same value that ends a walk.
  EXPECT_EQ(set.GetNextHandle(12345), 0);
  CEntitySet empty;
  EXPECT_EQ(empty.GetFirstHandle(), 0);
  int buffer[3] = {0, 0, 0}, index = 1;
  // With nothing to copy the index still moves to the end of the buffer, from 1 to 3, and the
  // first slot keeps its value.
  set.CopyHandles(buffer, 3, &index);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(buffer[0], 0);
}

// On an empty set the questions about all entities are true, since no entity contradicts them,
// while a common colour or owner does not exist and gives -1 or null.
TEST(EntitySet, AnswersOfAnEmptySetAndCommonValues) {
  CEntitySet set;
  CEntsGroup group;
  EXPECT_EQ(set.GetCommonColor(), -1);
  EXPECT_TRUE(set.AreAllSelected());
  EXPECT_TRUE(set.AreAllVisible());
  EXPECT_FALSE(set.StartsWithCalcEntity());
  EXPECT_EQ(set.GetCommonOwner(), nullptr);
  EXPECT_EQ(set.CollectAll(group), 0);
  for (int handle : {1, 2, 3}) {
    CTestKind* entity = NewKind(handle);
    entity->SetColor(3);
    set.AddEntity(entity);
  }
  EXPECT_EQ(set.GetCommonColor(), 3);
  EXPECT_FALSE(set.AreAllSelected());
  // The result is in the group, not in the return value, so callers must look at the group's size.
  EXPECT_EQ(set.CollectVisibleUnlocked(group), 0);  // always 0, though it collected
  EXPECT_EQ(group.GetSize(), 3);
  const int two = 2;
  // The colours are now 3, 4, 3, so there is no common one left.
  set.LookupHandle(&two)->SetColor(4);
  EXPECT_EQ(set.GetCommonColor(), -1);
}

TEST(EntitySet, TransientLayerStoresNoEntities) {
  CRecordingDocument document;
  CLayer layer("Temporal");
  layer.SetColor(12);
  // The low half of the word is kept per pane, so the flags are set in all three for the bit 1 to
  // be present in each.
  for (short pane = 0; pane < 3; ++pane) layer.SetAllFlags(0x20000001, pane);
  for (int handle = 1; handle <= 10; ++handle) layer.AddEntity(NewKind(handle));
  const std::vector<BYTE> bytes = StoreFor(document, [&](CArchive& ar) { layer.Serialize(ar); });
  CLayer loaded;
  LoadFor(document, bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_TRUE(loaded.IsEmpty());
  EXPECT_EQ(loaded.GetName(), "Temporal");
  EXPECT_EQ(loaded.GetColor(), 12);
  EXPECT_EQ(loaded.GetFlags(2), 0x20000001u);
  // Handle, name, colour, three words, then a count of 0.
  EXPECT_EQ(bytes.size(), 4u + 1 + 8 + 2 + 12 + 2);
}

namespace {

// A set record holding the given (key, entity) items.
std::vector<BYTE> SetRecord(CRecordingDocument& document, const std::vector<std::pair<int, CEntity*>>& items) {
  return StoreFor(document, [&](CArchive& ar) {
    ar << int(1) << CString("s") << short(7) << DWORD(0) << DWORD(0) << DWORD(0);
    ar.WriteCount(items.size());
    for (const auto& [key, entity] : items) {
      ar << key;
      ar.WriteObject(entity);
    }
  });
}

}  // namespace

// The record files an entity with handle 43 under key 42. The key in the file wins, so a lookup
// must use 42, while the entity keeps its own number.
TEST(EntitySet, LoadFilesUnderTheKeyAndOwnsWhatItRead) {
  CRecordingDocument document;
  std::unique_ptr<CTestKind> entity(NewKind(43));
  CEntitySet set;
  LoadFor(document, SetRecord(document, {{42, entity.get()}}), [&](CArchive& ar) { set.Serialize(ar); });
  const int key = 42;
  CEntity* loaded = set.LookupHandle(&key);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetHandle(), 43);
  EXPECT_EQ(loaded->GetOwner(), &set);
  EXPECT_FALSE(set.HasLoadFailed());
}

// Every bad record has to raise an archive exception, mark the set as failed and still leave the
// entities already filed owned by the set. One entity under two keys is refused because the set
// would otherwise hold the same object twice.
TEST(EntitySet, MalformedRecordsFailWithEverythingReadOwned) {
  CRecordingDocument document;
  std::unique_ptr<CTestKind> a(NewKind(1)), b(NewKind(2));
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
  } cases[] = {
      {"duplicate key", SetRecord(document, {{5, a.get()}, {5, b.get()}})},
      {"one entity twice", SetRecord(document, {{1, a.get()}, {2, a.get()}})},
      {"null entity", SetRecord(document, {{1, a.get()}, {2, nullptr}})},
      {"count past the end", [&] {
         auto bytes = SetRecord(document, {{1, a.get()}});
         // The offset skips the handle (4), the name as length and letter (2), the colour (2) and
         // three flag words (12), which is 20 bytes. The count then reads as 240 with one item
         // behind it.
         bytes[4 + 2 + 2 + 12] = 0xF0;  // the count's low byte
         return bytes;
       }()},
  };
  for (Case& c : cases) {
    CEntitySet set;
    bool failed = false;
    try {
      LoadFor(document, c.bytes, [&](CArchive& ar) { set.Serialize(ar); });
    } catch (const CArchiveException&) {
      failed = true;
    }
    EXPECT_TRUE(failed) << c.what;
    EXPECT_TRUE(set.HasLoadFailed()) << c.what;
    for (int h = set.GetFirstHandle(); h; h = set.GetNextHandle(h)) {
      const CEntity* entity = set.LookupHandle(&h);
      EXPECT_EQ(entity->GetOwner(), &set) << c.what;  // the post-load step ran
    }
  }
}

// The second call does nothing, as the single recorded call on the surviving entity shows. An
// entity that answers 0 is deleted by the set, so the pointer named fails must not be used after
// the first call.
TEST(EntitySet, ReferencesResolveOncePerLoad) {
  CEntitySet set;
  CTestKind* keeps = NewKind(1);
  CTestKind* fails = NewKind(2);
  fails->resolvable = 0;
  set.AddEntity(keeps);
  set.AddEntity(fails);
  set.ResolveReferences(nullptr, 0);
  set.ResolveReferences(nullptr, 0);
  EXPECT_EQ(keeps->resolveCalls, 1);
  EXPECT_EQ(set.GetCount(), 1);  // the failing one was removed and deleted
}

TEST(EntitySet, PlanesThroughTheEntities) {
  CEntitySet set;
  CTestKind* face = NewKind(1, {{0, 0, 3}, {1, 0, 3}, {1, 1, 3}});
  face->planar = true;
  set.AddEntity(face);
  // The plane is stored as a, b, c, d with ax + by + cz + d = 0. For z = 3 that gives 0, 0, 1, -3.
  double plane[4];
  ASSERT_TRUE(set.GetPlane(plane));
  EXPECT_EQ(plane[2], 1);
  EXPECT_EQ(plane[3], -3);

  CEntitySet line;
  line.AddEntity(NewKind(1, {{0, 0, 0}, {1, 1, 1}}));
  // The points of both entities lie on one line, so together they span no plane. They do give a
  // direction, and the normal plane takes it: (1, 1, 1) scaled to unit length, about 0.577 in each
  // part.
  line.AddEntity(NewKind(2, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));
  EXPECT_FALSE(line.GetPlane(plane));  // collinear, no bar
  ASSERT_TRUE(line.GetNormalPlane(plane));
  EXPECT_NEAR(plane[0], 1 / std::sqrt(3.0), 1e-12);

  CEntitySet triangle;
  // The first four points are repeated or collinear, so the search has to go on to the last one.
  // Which way the normal points is left open, hence the check for a z that is merely not zero.
  triangle.AddEntity(NewKind(1, {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 2, 0}}));
  ASSERT_TRUE(triangle.GetPlane(plane));
  EXPECT_EQ(plane[0], 0);
  EXPECT_EQ(plane[1], 0);
  EXPECT_NE(plane[2], 0);
}

TEST(EntitySet, StyledMarkersTellWhetherAnythingDrew) {
  CEntitySet set;
  CTestKind* plain = NewKind(1);
  set.AddEntity(plain);
  const BYTE purple[3] = {128, 0, 128};
  const int previous = CEntitySet::s_minPixelsToDrawVertices;
  // A static limit shared by all sets. At 0 it cannot suppress the markers, and it is put back at
  // the end so that other tests see the former value.
  CEntitySet::s_minPixelsToDrawVertices = 0;
  EXPECT_EQ(set.DrawMarkersStyled(purple), 0);
  CTestKind* readOnly = NewKind(2);
  readOnly->markers = 1;
  readOnly->AddFlags(kReadOnly);
  set.AddEntity(readOnly);
  EXPECT_EQ(set.DrawMarkersStyled(purple), 1);
  // A read-only entity gets a single pass of kind 0, whereas the editable one below gets four,
  // from kind 3 down to 0. The order of the list is the order of drawing.
  EXPECT_EQ(readOnly->markerKinds, std::vector<int>{0});
  CTestKind* editable = NewKind(3);
  editable->markers = 1;
  set.AddEntity(editable);
  set.DrawMarkersStyled(purple);
  EXPECT_EQ(editable->markerKinds, (std::vector<int>{3, 2, 1, 0}));
  CEntitySet::s_minPixelsToDrawVertices = previous;
}

// The copy takes over name, colour and handles but holds entities of its own. Selection and
// isolation are set on the source first, so their absence in the copy shows that they were
// dropped.
TEST(EntitySet, DeepCopyDuplicatesUnselected) {
  CEntitySet source("Origen");
  source.SetColor(3);
  for (int handle : {4, 5}) {
    CTestKind* entity = NewKind(handle);
    entity->Select();
    entity->Isolate();
    source.AddEntity(entity);
  }
  std::unique_ptr<CEntitySet> copy(source.Duplicate());
  EXPECT_EQ(copy->GetName(), "Origen");
  EXPECT_EQ(copy->GetColor(), 3);
  for (int handle : {4, 5}) {
    const CEntity* entity = copy->LookupHandle(&handle);
    ASSERT_NE(entity, nullptr);
    EXPECT_NE(entity, source.LookupHandle(&handle));
    EXPECT_FALSE(entity->IsSelected());
    EXPECT_FALSE(entity->IsIsolated());
  }
  std::unique_ptr<CEntitySet> empty(source.DuplicateEmpty());
  EXPECT_TRUE(empty->IsEmpty());
  EXPECT_EQ(source.GetCount(), 2);
}

// Only the bar is put to the host; entity 10 is no bar and does not appear among the handles
// asked. The claimed flag set beforehand does not get the bar collected. That takes an answer of 1
// from the host, after which the flag is off.
TEST(EntitySet, HostIsAskedAboutBars) {
  CRecordingDocument document;
  CEntitySet set;
  CTestKind* bar = NewKind(9);
  bar->bar = true;
  bar->AddFlags(kClaimedBar);
  set.AddEntity(bar);
  set.AddEntity(NewKind(10));
  CEntsGroup accepted, claimed;
  set.CollectBarsAccepted(accepted, document);
  EXPECT_EQ(document.asked, std::vector<int>{9});
  EXPECT_EQ(accepted.GetSize(), 1);
  set.CollectBarsClaimed(claimed, document);
  EXPECT_EQ(claimed.GetSize(), 0);  // preset no, left no
  document.answer26 = 1;
  set.CollectBarsClaimed(claimed, document);
  EXPECT_EQ(claimed.GetSize(), 1);
  EXPECT_FALSE(bar->TestFlags(kClaimedBar));
}

TEST(EntsGroup, WorkingArray) {
  CTestKind arc, line, face;
  arc.code = 64;
  line.code = 8;
  face.code = 1024;
  arc.SetHandle(1);
  line.SetHandle(2);
  face.SetHandle(3);
  CEntsGroup group;
  // 0x48 is 64 + 8, the codes of the arc and the line. Every bit of the mask needs a member of
  // that kind, further kinds such as 1024 do no harm, and two arcs do not make up for a missing
  // line.
  const DWORD mask = 0x48;
  group.Add(&arc);
  group.Add(&line);
  EXPECT_TRUE(group.CoversKindMask(&mask));
  group.Add(&face);
  EXPECT_TRUE(group.CoversKindMask(&mask));
  CEntsGroup arcs;
  arcs.Add(&arc);
  arcs.Add(&arc);
  EXPECT_FALSE(arcs.CoversKindMask(&mask));
  const DWORD none = 0;
  // A mask with no bits asks for nothing, so even an empty group covers it.
  EXPECT_TRUE(CEntsGroup().CoversKindMask(&none));

  group.Add(&arc);
  group.Add(&line);
  int handles[2] = {0, 0};
  group.GetHandles(handles, 2);
  EXPECT_EQ(handles[1], 2);
  // The group held arc, line, face, arc, line. Removing the first arc returns the new size, 4, and
  // moves the rest down, so the second arc is now at index 2.
  EXPECT_EQ(group.Remove(&arc), 4);
  EXPECT_EQ(group.GetAt(0), &line);
  EXPECT_EQ(group.GetAt(2), &arc);  // only the first went
  ASSERT_NE(group.BuildHandles(), nullptr);
  EXPECT_EQ(group.GetHandleArray()[0], 2);
  EXPECT_EQ(CEntsGroup().BuildHandles(), nullptr);
}

// The wall runs from (0, 0, 0) to (4, 0, 0) with a middle vertex at (2, 0, 0). Only contact at its
// two ends counts, and closed walls and entities that are no walls are passed over.
TEST(EntitySet, WallsTouchingAWallAtItsEnds) {
  CEntitySet set;
  auto wall = [&](int handle, std::vector<CVector> points) {
    auto* entity = new CTestWall;
    entity->SetHandle(handle);
    entity->points = std::move(points);
    set.AddEntity(entity);
    return entity;
  };
  CTestWall* w = wall(1, {CVector(0, 0, 0), CVector(2, 0, 0), CVector(4, 0, 0)});
  CTestWall* atStart = wall(2, {CVector(0, 3, 0), CVector(0, 0, 0)});
  CTestWall* atEnd = wall(3, {CVector(4, 0, 0), CVector(4, 3, 0)});
  CTestWall* across = wall(4, {CVector(0, 0, 0), CVector(4, 0, 0)});
  CTestWall* closed = wall(5, {CVector(4, 0, 0), CVector(5, 0, 0)});
  closed->AddFlags(kClosed);
  wall(6, {CVector(2, 0, 0), CVector(2, 3, 0)});  // meets the middle vertex only
  set.AddEntity(NewKind(7, {CVector(0, 0, 0)}));   // no wall

  CEntsGroup a, b;
  // The wall named across touches both ends and appears in both groups, but it is counted once:
  // three walls, four entries.
  EXPECT_EQ(set.FindWallsTouching(*w, a, b), 3);
  const std::set<CEntity*> starts(a.Entities().begin(), a.Entities().end());
  const std::set<CEntity*> ends(b.Entities().begin(), b.Entities().end());
  EXPECT_EQ(starts, (std::set<CEntity*>{atStart, across}));
  EXPECT_EQ(ends, (std::set<CEntity*>{atEnd, across}));
  const CEntity plain;
  EXPECT_EQ(set.FindWallsTouching(plain, a, b), 0);
}
