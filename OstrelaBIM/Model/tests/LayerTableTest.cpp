/*
 * Exercises single layers and the table that holds them, from flags, handles and lookups to
 * storing, picking and drawing export. Reset gives a table its layer "0" with handle 1000 and its
 * node layer with 1001, and many expected handles count on from there; a table without Reset has
 * no node layer and numbers its first created layer 1000. The storing tests write a table to
 * bytes, load these into a fresh table and compare the two, and some first cut the record or
 * overwrite its last twelve bytes. Those hold three ints: the handle counter, the current layer's
 * handle and the node layer's handle.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <climits>
#include <set>

#include "OstrelaBIM/Geometry/tests/TestSupport.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "Platform/Gl/OffscreenContext.h"

using namespace layer_flags;

namespace {

// Steps from handle to handle until the table returns null, so the result is the table's own order
// and not that of creation.
std::vector<int> Walk(const CLayerTable& table) {
  std::vector<int> handles;
  for (CLayer* layer = table.GetFirstLayer(); layer; layer = table.GetNextLayer(layer->GetHandle()))
    handles.push_back(layer->GetHandle());
  return handles;
}

// The table is not const because Serialize is the same method that loads it.
std::vector<BYTE> Store(CRecordingDocument& document, CLayerTable& table) {
  return StoreFor(document, [&](CArchive& ar) { table.Serialize(ar); });
}

}  // namespace

TEST(Layer, SharedAndPerPaneFlags) {
  CLayer layer("Estructura");
  // Both flags are set through pane 2. Calculation then holds for the layer as a whole, while
  // visibility stays with that pane.
  layer.SetFlags(kCalculation, true, 2);
  layer.SetFlags(kVisible, true, 2);
  for (short pane = 0; pane < 3; ++pane) EXPECT_TRUE(layer.IsCalculationLayer()) << pane;
  EXPECT_FALSE(layer.IsVisible(0));
  EXPECT_FALSE(layer.IsVisible(1));
  EXPECT_TRUE(layer.IsVisible(2));
  struct Case {
    const char* name;
    bool isDefault;
  } const names[] = {{"0", true}, {"0 ", false}, {"O", false}, {"00", false}};
  // The name must match exactly: a trailing space, a letter O or a second zero makes it an
  // ordinary layer.
  for (const Case& c : names) EXPECT_EQ(CLayer(c.name).IsDefaultLayer(), c.isDefault) << c.name;
}

TEST(Layer, Images) {
  CLayer layer;
  EXPECT_EQ(layer.GetListImage(), 0);
  EXPECT_EQ(layer.GetTreeImage(), 6);
  layer.AddEntity(NewKind(1));
  layer.SetFlags(kUndeletable, true, 0);
  // One entity and the undeletable flag together move both images up by 3, from 0 to 3 and from 6
  // to 9. The information tree test relies on 6 to 9 being the layer images.
  EXPECT_EQ(layer.GetListImage(), 3);
  EXPECT_EQ(layer.GetTreeImage(), 9);
}

TEST(Layer, LockedLayersBuildNoDisplayListsButForTransparentEntities) {
  CLayer layer;
  // The lock is set before the entities arrive, because adding is the moment at which a display
  // list is built or left out.
  layer.SetFlags(kLocked, true, 0);
  CTestKind* opaque = NewKind(1);
  CTestKind* transparent = NewKind(2);
  transparent->SetTransparency(50);
  layer.AddEntity(opaque);
  layer.AddEntity(transparent);
  EXPECT_EQ(opaque->GetDisplayList(), 0u);
  EXPECT_NE(transparent->GetDisplayList(), 0u);
  // This way of adding builds the list in spite of the lock.
  layer.AddEntityCompiled(opaque);
  EXPECT_NE(opaque->GetDisplayList(), 0u);
  layer.DeleteDisplayLists();
  EXPECT_EQ(transparent->GetDisplayList(), 0u);
}

TEST(Layer, GLColourFollowsTheByLayerRule) {
  kv::gl::COffscreenContext context;
  // Reading back the current colour needs a real GL context, so a machine that cannot create one
  // skips the test.
  if (!context.Create(4, 4)) GTEST_SKIP() << context.LastError();
  CColorTable colors;
  colors.SetColor(3, RGB(0, 255, 0));
  colors.SetColor(9, RGB(255, 0, 0));
  CLayer layer;
  layer.SetColorTable(&colors);
  layer.SetColor(9);
  // GL keeps components as floats from 0 to 1. Scaling by 255 and adding 0.5 before truncation
  // restores the byte, for example 1.0 gives 255.5 and then 255.
  const auto current = [] {
    GLfloat rgba[4];
    glGetFloatv(GL_CURRENT_COLOR, rgba);
    return std::vector<int>{int(rgba[0] * 255 + 0.5), int(rgba[1] * 255 + 0.5), int(rgba[2] * 255 + 0.5)};
  };
  // Both 0 and 256 select the layer's own colour, here index 9, which the table holds as red.
  for (short byLayer : {short(0), short(256)}) {
    // A colour that no case expects, so a call that sets nothing cannot pass by leftovers of the
    // previous round.
    glColor3ub(1, 2, 3);
    layer.SetGLColor(byLayer);
    EXPECT_EQ(current(), (std::vector<int>{255, 0, 0})) << byLayer;
  }
  layer.SetGLColor(3);
  EXPECT_EQ(current(), (std::vector<int>{0, 255, 0}));
  layer.SetGLColor(300);
  EXPECT_EQ(current(), (std::vector<int>{0, 255, 0}));  // unchanged
  // Leaves no context current for the tests that run after this one.
  kv::gl::COffscreenContext::ReleaseCurrent();
}

TEST(LayerTable, ResetMakesTheTwoOwnLayers) {
  CLayerTable table;
  table.Reset();
  ASSERT_EQ(table.GetLayerCount(), 2);
  CLayer* zero = table.FindLayerByName("0");
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->GetHandle(), 1000);
  EXPECT_EQ(table.GetCurrentLayer(), zero);
  for (short pane = 0; pane < 3; ++pane) EXPECT_EQ(zero->GetFlags(pane), kDefaultLayer);
  EXPECT_EQ(table.GetNodeLayerHandle(), 1001);
  EXPECT_EQ(table.GetNodeLayer()->GetName(), "Node Layer");
  EXPECT_EQ(table.GetNodeLayer()->GetFlags(1), kNodeLayer);
  // Asking for the next handle also uses it up: 1002 is handed out and the counter stands at 1003,
  // which the lookup by existing name then leaves alone.
  EXPECT_EQ(table.NextLayerHandle(), 1002);
  // An existing name gives its layer back, the counter untouched.
  EXPECT_EQ(table.CreateLayer("0", 3, 0), zero);
  EXPECT_EQ(table.GetHandleCounter(), 1003);
}

TEST(LayerTable, TableOrderIsTheOrderOfTheLayerMap) {
  CLayerTable table;
  // Without Reset the six layers get handles 1000 to 1005.
  for (int i = 0; i < 6; ++i) table.CreateLayer(CString(char('a' + i)), 7, kVisible);
  // The order follows hash buckets. With the Park-Miller multiplier 16807 and 17 buckets, handles
  // 1000 to 1005 fall into buckets 1, 12, 6, 0, 11 and 5, so 1003 comes first and 1001 last.
  EXPECT_EQ(Walk(table), (std::vector<int>{1003, 1000, 1005, 1002, 1004, 1001}));
  EXPECT_EQ(table.GetNextLayer(1001), nullptr);
  // An unknown handle gives null just as the last layer does, so a walk cannot tell the two apart.
  EXPECT_EQ(table.GetNextLayer(4711), nullptr);
}

TEST(LayerTable, ListsByName) {
  CLayerTable table;
  for (const char* name : {"b", "A", "a"}) table.CreateLayer(name, 7, kVisible);
  CLayer* twin = new CLayer("a");
  twin->SetHandle(2000);
  // A second layer named "a" is accepted, since its handle is free.
  ASSERT_EQ(table.AddLayer(twin), 1);
  CObArray sorted;
  table.ListLayersByName(sorted);
  std::vector<CString> names;
  for (INT_PTR i = 0; i < sorted.GetSize(); ++i) names.push_back(static_cast<CLayer*>(sorted[i])->GetName());
  // Four layers give three entries, as the shared name is listed once. Upper case sorts before
  // lower case.
  EXPECT_EQ(names, (std::vector<CString>{"A", "a", "b"}));
  // A local object will do, because the table refuses it and so never holds a pointer to it.
  CLayer taken("c");
  taken.SetHandle(2000);
  EXPECT_EQ(table.AddLayer(&taken), 0);  // another layer holds the handle
  EXPECT_EQ(table.SetLayerName(1000, "A"), 0);
  // Case counts in names: "A" is taken, but "B" is free.
  EXPECT_EQ(table.SetLayerName(1000, "B"), 1);
}

TEST(LayerTable, RemovingTheCurrentLayerKeepsOne) {
  CLayerTable table;
  table.Reset();
  CLayer* other = table.CreateLayer("Otra", 7, kVisible);
  ASSERT_TRUE(table.SetCurrentLayer(other->GetHandle()));
  // Making another layer current takes the mark off the previous one.
  EXPECT_FALSE(table.FindLayer(1000)->IsCurrent());
  ASSERT_EQ(table.RemoveLayer(other), 1);
  EXPECT_EQ(table.GetCurrentLayer()->GetHandle(), 1000);
  EXPECT_TRUE(table.GetCurrentLayer()->IsCurrent());
  // Now only the node layer would be left, and the table needs a current layer besides it, so it
  // makes a new "0".
  ASSERT_EQ(table.RemoveLayer(table.GetCurrentLayer()), 1);
  CLayer* recreated = table.GetCurrentLayer();
  ASSERT_NE(recreated, nullptr);
  EXPECT_EQ(recreated->GetName(), "0");
  // The new layer takes the next handle from the counter, after 1002 for "Otra"; the freed 1000 is
  // not used again.
  EXPECT_EQ(recreated->GetHandle(), 1003);
  EXPECT_TRUE(recreated->IsCurrent());
  EXPECT_EQ(table.RemoveLayer(table.GetNodeLayer()), 0);  // the node layer stays
}

TEST(LayerTable, KelvorasRoadClearsAndRefillsLayers) {
  CRecordingDocument document;
  CLayerTable table;
  table.Reset();
  table.AttachDocument(&document);
  CLayer* main = table.CreateLayer("App_main", 7, kVisible | kCalculation);
  CLayer* floor = table.CreateLayer("App_floor", 7, kVisible);
  // Odd handles go to the calculation layer and even ones to the other, three each.
  for (int handle = 1; handle <= 6; ++handle) {
    CTestKind* entity = NewKind(handle);
    entity->SetOwner(handle % 2 ? main : floor);
    (handle % 2 ? main : floor)->AddEntity(entity);
  }
  EXPECT_EQ(table.SetEntitiesInLayerState(main->GetHandle(), entity_flags::kHidden, true), 1);
  // An unknown layer handle changes nothing and is answered with 0.
  EXPECT_EQ(table.SetEntitiesInLayerState(4711, entity_flags::kHidden, true), 0);
  EXPECT_TRUE(table.FindEntity(3)->IsHidden());
  EXPECT_FALSE(table.FindEntity(4)->IsHidden());
  EXPECT_EQ(table.FindEntity(99), nullptr);
  // Still 6 although 1, 3 and 5 are hidden: the count goes by the layer's visibility and not by
  // the entity's own flag.
  EXPECT_EQ(table.CountVisibleLayerEntities(0), 6);
  EXPECT_TRUE(table.SetEntitiesOfCalcLayerState(entity_flags::kLocked, true));
  EXPECT_TRUE(table.FindEntity(5)->IsLocked());
  EXPECT_EQ(table.DeleteEntity(table.FindEntity(3)), 1);
  EXPECT_EQ(table.FindEntity(3), nullptr);
  EXPECT_EQ(table.GetEntityCount(), 5);
  // Moving into the node layer while fixed layers are respected is refused.
  EXPECT_FALSE(table.MoveEntityToLayer(table.FindEntity(4), table.GetNodeLayer(), true));
  // With the same restriction on, a move between two ordinary layers goes through and the owner
  // follows.
  EXPECT_TRUE(table.MoveEntityToLayer(table.FindEntity(4), main, true));
  EXPECT_EQ(table.FindEntity(4)->GetOwner(), main);
}

TEST(LayerTable, RecordRoundTripsByteForByte) {
  CRecordingDocument document;
  CLayerTable table;
  table.Reset();
  CLayer* walls = table.CreateLayer("Muros", 3, kVisible | kLocked);
  CLayer* pipes = table.CreateLayer("Tuberías", 5, kVisible | kCalculation);
  int handle = 1;
  for (CLayer* layer : {table.GetCurrentLayer(), walls, pipes}) {
    // Handles run on from 1 to 12 over the three layers. Handle 6 is therefore the second entity
    // of "Muros" and, with i equal to 1, a CTestKindB.
    for (int i = 0; i < 4; ++i, ++handle) {
      CTestKind* entity = i % 2 ? new CTestKindB : new CTestKind;
      entity->SetHandle(handle);
      entity->points = {{double(handle), 0, 1}, {0, double(i), 2}};
      // A label of 300 characters is too long for the one-byte length that MFC strings use for
      // short text, so the longer form is stored as well.
      entity->SetLabel(i == 3 ? CString('x', 300) : CString("e"));
      layer->AddEntity(entity);
    }
  }
  const std::vector<BYTE> first = Store(document, table);
  CLayerTable loaded;
  LoadFor(document, first, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetLayerCount(), 4);
  EXPECT_EQ(loaded.GetEntityCount(), 12);
  EXPECT_EQ(loaded.FindEntity(6)->GetRuntimeClass(), RUNTIME_CLASS(CTestKindB));
  // The owner is a pointer into the loaded table, so loading has to set it anew.
  EXPECT_EQ(loaded.FindEntity(6)->GetOwner(), loaded.FindLayerByName("Muros"));
  EXPECT_EQ(loaded.GetNodeLayer(), loaded.FindLayer(1001));
  // Storing the loaded table again must give the same bytes, which also catches a changed order of
  // layers or entities.
  EXPECT_EQ(Store(document, loaded), first);
}

TEST(LayerTable, LayersSharingABucketKeepTheirOrderThroughALoad) {
  CRecordingDocument document;
  CLayerTable table;
  table.Reset();
  // Two more layers whose handles fall in the bucket of the default layer's.
  int added = 0;
  // The search finds 1017 and 1034: in steps of 17 the hash of these small handles returns to the
  // same bucket.
  for (int handle = 1002; added < 2; ++handle) {
    if (kv::ParkMillerHash(handle) % 17 != kv::ParkMillerHash(1000) % 17) continue;
    CLayer* layer = new CLayer(added ? "b" : "a");
    layer->SetHandle(handle);
    ASSERT_EQ(table.AddLayer(layer), 1);
    ++added;
  }
  const std::vector<BYTE> first = Store(document, table);
  CLayerTable loaded;
  LoadFor(document, first, [&](CArchive& ar) { loaded.Serialize(ar); });
  // Layers in one bucket are walked in the order of its chain. A load that put them back in
  // another order would change both the walk and the bytes of the next store.
  EXPECT_EQ(Walk(loaded), Walk(table));
  EXPECT_EQ(Store(document, loaded), first);
}

TEST(LayerTable, LoadedCounterMovesPastTakenHandles) {
  CRecordingDocument document;
  CLayerTable table;
  table.Reset();
  // These take 1002 to 1004, which makes 1005 the first free handle.
  for (const char* name : {"a", "b", "c"}) table.CreateLayer(name, 7, kVisible);
  std::vector<BYTE> bytes = Store(document, table);
  // The counter field, three ints before the end, set back to 1000.
  const int counter = 1000;
  std::memcpy(bytes.data() + bytes.size() - 12, &counter, 4);
  CLayerTable loaded;
  LoadFor(document, bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  // From the stored 1000 the counter moves past the five taken handles, so that a new layer cannot
  // get a handle already in use.
  EXPECT_EQ(loaded.GetHandleCounter(), 1005);
  EXPECT_EQ(loaded.CreateLayer("d", 7, 0)->GetHandle(), 1005);
}

TEST(LayerTable, CounterAtTheEndOfTheRangeGoesOnFromTheFirstHandle) {
  CRecordingDocument document;
  CLayerTable table;
  table.Reset();
  std::vector<BYTE> bytes = Store(document, table);
  // The largest int is still a usable handle, but counting on from it would overflow.
  const int counter = INT_MAX;
  std::memcpy(bytes.data() + bytes.size() - 12, &counter, 4);
  CLayerTable loaded;
  LoadFor(document, bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  // The last handle is given out first; after it the search starts again at 1000 and skips what is
  // taken.
  EXPECT_EQ(loaded.NextLayerHandle(), INT_MAX);
  EXPECT_EQ(loaded.NextLayerHandle(), 1002);  // 1000 and 1001 are taken
}

TEST(LayerTable, RepairsAfterAFailedOrInconsistentLoad) {
  CRecordingDocument document;
  CLayerTable table;
  table.Reset();
  table.CreateLayer("Otra", 7, kVisible)->AddEntity(NewKind(1));
  const std::vector<BYTE> whole = Store(document, table);
  // Cut inside the last layer's record: the table keeps its two own layers and drops the failed one.
  for (std::size_t cut : {whole.size() - 13, whole.size() / 2, std::size_t(3)}) {
    CLayerTable loaded;
    std::vector<BYTE> bytes(whole.begin(), whole.begin() + cut);
    // The exception still reaches the caller, but the table must be left usable, with a current
    // layer that is marked as such and a node layer.
    EXPECT_THROW(LoadFor(document, bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException) << cut;
    ASSERT_NE(loaded.GetCurrentLayer(), nullptr) << cut;
    ASSERT_NE(loaded.GetNodeLayer(), nullptr) << cut;
    EXPECT_TRUE(loaded.GetCurrentLayer()->IsCurrent()) << cut;
  }
  // A node handle naming a plain layer, a current handle naming none: repaired, not failed.
  std::vector<BYTE> bytes = whole;
  // In the order of the record, 4711 becomes the current handle, which no layer has, and 1002 the
  // node handle, which belongs to "Otra".
  const int names[2] = {4711, 1002};
  std::memcpy(bytes.data() + bytes.size() - 8, names, 8);
  CLayerTable loaded;
  LoadFor(document, bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  // The current layer falls back to "0" and the node layer to the one with handle 1001.
  EXPECT_EQ(loaded.GetCurrentLayer()->GetName(), "0");
  EXPECT_EQ(loaded.GetNodeLayerHandle(), 1001);
}

TEST(LayerTable, ClipboardRecordHoldsOnlyTheGivenEntities) {
  CRecordingDocument document;
  CLayerTable table;
  table.Reset();
  CLayer* a = table.CreateLayer("A", 7, kVisible);
  CLayer* b = table.CreateLayer("B", 7, kVisible);
  // None of this layer's entities is given, so the layer must not appear in the record.
  table.CreateLayer("C", 7, kVisible)->AddEntity(NewKind(9));
  CPtrArray given;
  for (int handle = 1; handle <= 4; ++handle) {
    CTestKind* entity = NewKind(handle);
    // Handles 1 and 2 go to A, 3 and 4 to B. The odd ones are given, which takes one entity from
    // each layer.
    CLayer* layer = handle <= 2 ? a : b;
    entity->SetOwner(layer);
    layer->AddEntity(entity);
    if (handle % 2) given.Add(entity);
  }
  CTestKind stray;  // in no layer of the table: skipped
  given.Add(&stray);
  const std::vector<BYTE> bytes = StoreFor(document, [&](CArchive& ar) { table.StoreLayersOfEntities(ar, given); });
  CLayerTable loaded;
  LoadFor(document, bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetLayerCount(), 4);  // A, B and the repaired "0" and node layer
  EXPECT_EQ(loaded.GetEntityCount(), 2);
  EXPECT_NE(loaded.FindEntity(1), nullptr);
  EXPECT_NE(loaded.FindEntity(3), nullptr);
  // Storing a selection must not take anything out of the layers: four entities and the one in C
  // are still there.
  EXPECT_EQ(table.GetEntityCount(), 5);  // the model unchanged
  EXPECT_EQ(a->GetCount(), 2);
}

TEST(LayerTable, ViewBoxNeedsExtentInPlan) {
  CLayerTable table;
  CLayer* layer = table.CreateLayer("L", 7, kVisible);
  CTestKind* vertical = NewKind(1);
  // The box reaches along z alone, so seen in plan it is a point.
  vertical->GetBoundingCube()->m_max = CVector(0, 0, 5);
  layer->AddEntity(vertical);
  double box[6];
  int count = 0;
  EXPECT_FALSE(table.GetViewBox(0, CMat4x4::Identity, box, 0, count));
  // The entity is counted even though it yields no usable box.
  EXPECT_EQ(count, 1);
  CTestKind* horizontal = NewKind(2);
  // Extent along x is enough; the box may stay flat in y.
  horizontal->GetBoundingCube()->m_max = CVector(3, 0, 0);
  layer->AddEntity(horizontal);
  count = 0;
  EXPECT_TRUE(table.GetViewBox(0, CMat4x4::Identity, box, 0, count));
}

// Writes the layer table fuzzer's seed: a model of three layers with bare entities, one transient.
TEST(LayerTable, DISABLED_WriteFuzzSeed) {
  // GoogleTest passes over names that start with DISABLED_ unless told to run them, so the seed is
  // rewritten only on request.
  CLayerTable table;
  table.Reset();
  CLayer* walls = table.CreateLayer("Muros", 3, kVisible | kLocked);
  table.CreateLayer("Temporal", 4, kVisible | kContentNotStored)->AddEntity(NewKind(20));
  for (int handle = 1; handle <= 3; ++handle) {
    // Plain CEntity objects keep classes of the test support out of the stored layers; the one
    // test kind sits in the layer flagged kContentNotStored.
    auto* entity = new CEntity;
    entity->SetHandle(handle);
    entity->SetLabel(handle == 2 ? "etiqueta" : "");
    (handle == 3 ? table.GetCurrentLayer() : walls)->AddEntity(entity);
  }
  CMemFile file;
  {
    // The archive lives in its own block, so it is closed and destroyed before the bytes are taken
    // from the file.
    CArchive ar(&file, CArchive::store);
    table.Serialize(ar);
    ar.Close();
  }
  const std::vector<BYTE> bytes = file.Detach();
  std::string path = KV_TEST_DATA_DIR;
  // Replaces the last "data" in the path, so "tests/data" becomes "tests/fuzz/layers/Model.seed".
  // A path without that word would make replace throw.
  path.replace(path.rfind("data"), 4, "fuzz/layers/Model.seed");
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

namespace {

}  // namespace

TEST(LayerTable, InformationTree) {
  CLayerTable table;
  table.Reset();
  table.GetCurrentLayer()->AddEntity(NewKind(1));
  RecordingTree tree;
  const InfoTreeItem top = table.FillInfoTree(tree, kInfoTreeRoot);
  // Stops the test here when there are too few items, as the next lines index the first three.
  ASSERT_GE(tree.items.size(), 3u);
  EXPECT_EQ(tree.items[0].text, "Tabla de capas (2)");
  EXPECT_EQ(tree.items[0].image, 5);
  EXPECT_EQ(tree.items[1].text, "1 entidades.");
  EXPECT_EQ(tree.items[1].parent, top);
  EXPECT_EQ(tree.items[2].image, 69);
  // Layer lines are picked out as children of the top item with an image from 6 to 9; other
  // children, such as the entity count with image 69 beside it, drop out.
  std::vector<std::string> layerLines;
  for (const auto& item : tree.items)
    if (item.parent == top && item.image >= 6 && item.image <= 9) layerLines.push_back(item.text);
  EXPECT_EQ(layerLines, (std::vector<std::string>{"«0» (1)", "«Node Layer» (0)"}));
  // Searches the whole tree at any depth, so these texts are not tied to a place.
  const auto has = [&](const char* text) {
    return std::any_of(tree.items.begin(), tree.items.end(), [&](const auto& item) { return item.text == text; });
  };
  EXPECT_TRUE(has("Actual: Si"));
  EXPECT_TRUE(has("De cálculo: Si"));
  EXPECT_TRUE(has("Color: 7."));
}

TEST(LayerTable, WorkingCopyHoldsTheLayersWithoutEntities) {
  CLayerTable table;
  table.Reset();
  CLayer* walls = table.CreateLayer("Muros", 3, kVisible);
  CTestKind* entity = NewKind(5);
  entity->SetOwner(walls);
  walls->AddEntity(entity);
  CLayerTable copy;
  // Copies layers with their handles, the current layer and the node layer, but leaves the
  // entities behind.
  copy.CopyFrom(table);
  EXPECT_EQ(copy.GetLayerCount(), 3);
  EXPECT_EQ(copy.GetEntityCount(), 0);
  EXPECT_EQ(copy.GetCurrentLayer()->GetHandle(), 1000);
  EXPECT_EQ(copy.GetNodeLayerHandle(), 1001);
  // Same handle, different object: changing the copy's layer does not touch the original.
  EXPECT_NE(copy.FindLayer(walls->GetHandle()), walls);
  CEntsGroup group;
  group.Add(entity);
  // The entity is duplicated under its handle 5, and the copy is owned by the layer of the same
  // name in this table, not by the original's.
  copy.AddEntityCopiesByLayerName(group);
  CEntity* copied = copy.FindEntity(5);
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, entity);
  EXPECT_EQ(copied->GetOwner(), copy.FindLayerByName("Muros"));
}

namespace {

CTestNode* NewNode(int handle, const CVector& at, int number = 0) {
  auto* node = new CTestNode;
  node->SetHandle(handle);
  node->points = {at};
  node->number = number;
  return node;
}

template <typename Kind>
Kind* NewAt(int handle, std::vector<CVector> points) {
  // The caller adds the entity to a layer, so one helper serves the node layer as well as the
  // ordinary ones.
  auto* entity = new Kind;
  entity->SetHandle(handle);
  entity->points = std::move(points);
  return entity;
}

}  // namespace

TEST(LayerTable, NodeServicesWorkOnTheNodeLayer) {
  CLayerTable table;
  // Before Reset there is no node layer, and the services must answer with nothing rather than
  // rely on one.
  EXPECT_EQ(table.FindNodeAtPoint(CVector(0, 0, 0), 0.001), nullptr);  // no node layer yet
  EXPECT_EQ(table.SortNodes(0), 0);
  table.Reset();
  CNodeLayer& nodes = *table.GetNodeLayer();
  CTestNode* a = NewNode(1, CVector(0, 0, 0), 4);
  CTestNode* b = NewNode(2, CVector(0, 0, 0.0005), 9);
  CTestNode* c = NewNode(3, CVector(5, 0, 0), 2);
  for (CTestNode* node : {a, b, c}) nodes.AddEntity(node);
  nodes.AddEntity(NewKind(4, {CVector(5, 0, 0)}));  // at a node, but no node

  const CEntity* first = table.FindNodeAtPoint(CVector(0, 0, 0.0002), 0.001);
  // The point lies 0.0002 from a and 0.0003 from b. Both are within the tolerance, so either may
  // be found first.
  ASSERT_TRUE(first == a || first == b);
  // The node passed in is left out of the search, which gives the other one of the pair.
  EXPECT_EQ(table.FindOtherNodeAt(first, CVector(0, 0, 0.0002)), first == a ? b : a);
  EXPECT_EQ(table.FindOtherNodeAt(c, CVector(5, 0, 0)), nullptr);
  // The nearest node is b, 0.0095 away and so well beyond 0.001.
  EXPECT_EQ(table.FindNodeAtPoint(CVector(0, 0, 0.01), 0.001), nullptr);
  EXPECT_EQ(table.FindNode(4), nullptr);
  EXPECT_EQ(table.FindNode(3), c);

  table.RegenerateNodeLabels();
  EXPECT_EQ(*a->GetLabel(), "4");
  EXPECT_EQ(*b->GetLabel(), "9");
  // One more than the highest number in use, which is 9 on node b.
  EXPECT_EQ(nodes.m_nextNodeNumber, 10);

  // Sequential numbering only runs while the numbering is pending (every addition marks it), in
  // map order.
  EXPECT_EQ(nodes.m_renumberingPending, 1);
  // With the pending mark cleared by hand, the next call must leave the numbers as they are.
  nodes.m_renumberingPending = 0;
  table.AssignNodeIndexes();
  EXPECT_EQ(a->number, 4);
  nodes.m_renumberingPending = 1;
  table.AssignNodeIndexes();
  EXPECT_EQ(nodes.m_renumberingPending, 0);
  std::vector<int> numbers;
  nodes.VisitNodes([&](CEntity*, INodeEntity& node) { numbers.push_back(node.GetNumber()); });
  // The old numbers 4, 9 and 2 are replaced by 1 to 3 in visiting order, and the entity that is no
  // node uses up no number.
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

  // Static, because the lambda has no capture and can reach no ordinary local variable.
  static int s_options = -1;
  const NodeRenumbering previous = SetNodeRenumbering([](CLayerTable& layers, int options) {
    s_options = options;
    return short(layers.GetNodeLayer()->GetCount());
  });
  // The hook returns the layer's entity count, three nodes and the one plain entity, and SortNodes
  // passes it on.
  EXPECT_EQ(table.SortNodes(7), 4);
  EXPECT_EQ(s_options, 7);
  // The hook is shared beyond this table, so the previous one is put back for other tests.
  SetNodeRenumbering(previous);
}

TEST(LayerTable, BlockReferencesAndNodesWalkEachOther) {
  CLayerTable table;
  table.Reset();
  CLayer* structure = table.CreateLayer("Estructura", 7, kVisible | kCalculation);
  CLayer* drawing = table.CreateLayer("Dibujo", 7, kVisible);
  CTestNode* left = NewNode(1, CVector(0, 0, 0));
  CTestNode* right = NewNode(2, CVector(4, 0, 0));
  table.GetNodeLayer()->AddEntity(left);
  table.GetNodeLayer()->AddEntity(right);
  // Its first point lies on node 2, its second on no node and its third on node 1.
  auto* pump = NewAt<CTestBlockRef>(10, {CVector(4, 0, 0), CVector(9, 9, 9), CVector(0, 0, 0)});
  auto* valve = NewAt<CTestBlockRef>(11, {CVector(0, 0, 0)});
  auto* sketch = NewAt<CTestBlockRef>(12, {CVector(0, 0, 0)});  // not in a calculation layer
  structure->AddEntity(pump);
  structure->AddEntity(valve);
  drawing->AddEntity(sketch);
  structure->AddEntity(NewKind(13, {CVector(0, 0, 0)}));

  int key = -1;
  EXPECT_EQ(table.FindFirstNodeOfBlockRef(10, &key), 2);
  // The key is the index of the point that matched: 0 here, then 2, as the point at index 1 has no
  // node.
  EXPECT_EQ(key, 0);
  EXPECT_EQ(table.FindNextNodeOfBlockRef(10, &key), 1);
  EXPECT_EQ(key, 2);
  EXPECT_EQ(table.FindNextNodeOfBlockRef(10, nullptr), 0);
  EXPECT_EQ(table.FindFirstNodeOfBlockRef(10, nullptr), 2);  // restarts
  EXPECT_EQ(table.FindFirstNodeOfBlockRef(13, &key), 0);     // no block reference
  EXPECT_EQ(table.FindFirstNodeOfBlockRef(99, &key), 0);

  std::set<int> found;
  // Handle 0 ends the walk. A set is used because the order in which the references come is not
  // fixed here.
  for (int handle = table.FindFirstBlockRefByNode(1, &key); handle; handle = table.FindNextBlockRefByNode(1, &key))
    found.insert(handle);
  // Reference 12 lies on the node too, but its layer is no calculation layer; entity 13 is no
  // block reference.
  EXPECT_EQ(found, (std::set<int>{10, 11}));
  EXPECT_EQ(table.FindFirstBlockRefByNode(10, &key), 0);  // no node
  EXPECT_EQ(table.FindNextBlockRefByNode(99, &key), 0);
}

TEST(LayerTable, AdjacentWallsOfTheCalculationLayers) {
  CLayerTable table;
  table.Reset();
  CLayer* structure = table.CreateLayer("Estructura", 7, kVisible | kCalculation);
  CLayer* drawing = table.CreateLayer("Dibujo", 7, kVisible);
  // Wall 2 starts at this wall's end and wall 3 ends at its start, so the direction of a neighbour
  // does not matter.
  auto* wall = NewAt<CTestWall>(1, {CVector(0, 0, 0), CVector(4, 0, 0)});
  structure->AddEntity(wall);
  structure->AddEntity(NewAt<CTestWall>(2, {CVector(4, 0, 0), CVector(4, 3, 0)}));
  structure->AddEntity(NewAt<CTestWall>(3, {CVector(0, 3, 0), CVector(0, 0, 0)}));
  // Touches as well, but in a layer without the calculation flag, so the count stays at 2.
  drawing->AddEntity(NewAt<CTestWall>(4, {CVector(0, 0, 0), CVector(0, -3, 0)}));
  EXPECT_EQ(table.CountAdjacentWalls(*wall, 0, 0), 2);
  const CEntity plain;
  EXPECT_EQ(table.CountAdjacentWalls(plain, 0, 0), 0);
}

TEST(LayerTable, RegionHitsUseThePanesRenderMode) {
  CRecordingDocument document;
  // The pane whose view options are used when a caller passes kActivePane.
  document.activePane = 2;
  CLayerTable table;
  table.SetDocument(&document);
  table.Reset();
  CLayer* structure = table.CreateLayer("Estructura", 7, kVisible | kCalculation);
  CLayer* drawing = table.CreateLayer("Dibujo", 7, kVisible);
  // Has no visible flag, so its entity must not even be asked, although it would report a hit.
  CLayer* hidden = table.CreateLayer("Oculta", 7, kCalculation);
  CTestKind* beam = NewKind(1);
  CTestKind* text = NewKind(2);
  CTestKind* missed = NewKind(3);
  CTestKind* unseen = NewKind(4);
  beam->hit = text->hit = unseen->hit = true;
  structure->AddEntity(beam);
  structure->AddEntity(missed);
  drawing->AddEntity(text);
  hidden->AddEntity(unseen);

  CEntsGroup group;
  EXPECT_TRUE(table.CollectEntitiesInRegion(CLayerTable::kActivePane, POINT{10, 10}, group, false));
  EXPECT_EQ(group.Entities().size(), 2u);
  EXPECT_EQ(beam->hitRenderMode, 0x10A);  // pane 2's view options
  // Still the starting value, which proves that the hit test was never called for it.
  EXPECT_EQ(unseen->hitRenderMode, -1);
  CEntsGroup calculation;
  // The last argument limits the search to calculation layers, which drops the text; pane 1 brings
  // its own render mode.
  EXPECT_TRUE(table.CollectEntitiesInRegion(1, POINT{10, 10}, calculation, true));
  EXPECT_EQ(calculation.Entities(), std::vector<CEntity*>{beam});
  EXPECT_EQ(beam->hitRenderMode, 0x109);
  beam->hit = text->hit = false;
  CEntsGroup none;
  EXPECT_FALSE(table.CollectEntitiesInRegion(0, POINT{10, 10}, none, false));
}

TEST(LayerTable, DrawingExportHandsTheWriterToTheVisibleEntities) {
  struct Exported {
    int handle;
    const bim::COpenDWG* writer;
    int options, argument;
    // Needed by EXPECT_EQ to compare the vectors element by element.
    bool operator==(const Exported&) const = default;
  };
  // Declared before the table, so it outlives the entities that keep a reference to it.
  std::vector<Exported> exported;
  class CExporting : public CTestKind {
   public:
    CExporting(std::vector<Exported>& into, int handle, bool hidden) : m_into(into) {
      SetHandle(handle);
      if (hidden) AddFlags(entity_flags::kHidden);
    }
    int ExportGeometry(bim::COpenDWG* target, int options, int argument) const override {
      m_into.push_back({GetHandle(), target, options, argument});
      return 1;
    }

   private:
    std::vector<Exported>& m_into;
  };
  struct : IProgressDisplay {
    void SetProgress(int percent) override { steps.push_back(percent); }
    std::vector<int> steps;
  } progress;

  CLayerTable table;
  CLayer* shown = table.CreateLayer("shown", 7, kVisible);
  CLayer* hidden = table.CreateLayer("hidden", 7, 0);
  shown->AddEntity(new CExporting(exported, 1, false));
  shown->AddEntity(new CExporting(exported, 2, true));
  hidden->AddEntity(new CExporting(exported, 3, false));
  bim::COpenDWG writer;

  EXPECT_EQ(table.ExportFirstPass(&writer, &progress), 1);
  EXPECT_TRUE(exported.empty()) << "the first pass only prepares the layers";
  EXPECT_EQ(progress.steps, (std::vector<int>{5, 10}));

  progress.steps.clear();
  EXPECT_EQ(table.ExportSecondPass(&writer, 6, true, &progress), 1);
  // The writer and option 6 arrive unchanged at the entity, with 0 as the extra argument.
  EXPECT_EQ(exported, (std::vector<Exported>{{1, &writer, 6, 0}})) << "a hidden entity or layer is left out";
  EXPECT_EQ(progress.steps, (std::vector<int>{75}));

  exported.clear();
  // With false, the layer's visibility no longer counts, so entity 3 comes too while the hidden
  // entity 2 stays out. No progress display is needed.
  EXPECT_EQ(table.ExportSecondPass(&writer, 6, false, nullptr), 1);
  std::set<int> handles;
  for (const Exported& e : exported) handles.insert(e.handle);
  EXPECT_EQ(handles, (std::set<int>{1, 3})) << "every layer, still only visible entities";
}
