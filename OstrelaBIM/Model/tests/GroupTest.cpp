#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/GroupTable.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Model/RingReceiver.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Model/tests/RecordingSKP.h"

namespace {

// A bar between two nodes, with the angle and verticality its kind would answer.
class CTestBar : public CTestKind {
 public:
  CTestBar() { bar = true; }
  // Zero asks for the handle of the node the bar starts from, any other value for the node it ends
  // at.
  int LineQuery15(int end) const override { return end ? last : first; }
  // Throws std::out_of_range through at() until the bar has both points, so a bar made without
  // them must not be measured.
  double GetLength() const override { return points.at(0).Distance(points.at(1)); }
  double LineQuery27() const override { return angle; }
  bool LineQuery25(double) const override { return vertical; }

  int first = 0, last = 0;
  // Set by hand and not worked out from the points: a bar along y still answers 0 until a test
  // assigns its angle. The same holds for vertical.
  double angle = 0.0;
  bool vertical = false;
};

// A layer table with nodes and bars between them.
struct Model {
  // Node and Bar use the node layer and the current layer without a null check, so the table is
  // reset before either can run.
  Model() { layers.Reset(); }

  CTestNode* Node(int handle, CVector at, DWORD flags = 0) {
    auto* node = new CTestNode;
    node->SetHandle(handle);
    node->points = {at};
    node->AddFlags(flags);
    layers.GetNodeLayer()->AddEntity(node);
    return node;
  }
  // Both nodes must already be in the model, because the result of FindNode is used at once. The
  // order of from and to is the bar's own direction, which the chain may run against. The points
  // are copied here, so moving a node afterwards does not move the bar.
  CTestBar* Bar(int handle, int from, int to) {
    auto* bar = new CTestBar;
    bar->SetHandle(handle);
    bar->first = from;
    bar->last = to;
    CVector a, b;
    layers.FindNode(from)->GetPoint(0, a);
    layers.FindNode(to)->GetPoint(0, b);
    bar->points = {a, b};
    layers.GetCurrentLayer()->AddEntity(bar);
    return bar;
  }
  // The group takes the bars in the order given and has no chain yet; callers run RebuildNodeChain
  // themselves. It stands outside any table, and its bars come from this model's layers, so the
  // model has to outlive it.
  std::unique_ptr<CGroup> Member(std::initializer_list<int> bars) {
    auto group = std::make_unique<CGroup>(1000);
    for (int handle : bars) group->AddEntity(layers.FindEntity(handle));
    return group;
  }

  CLayerTable layers;
};

// Three bars along x stored from x = 10 down to x = 0: nodes 1 (x 10), 2 (6), 3 (4), 4 (0).
struct Beam : Model {
  // Bar 15 is the one stored towards increasing x (4 to 6); bars 12 (10 to 6) and 20 (4 to 0) are
  // stored the other way. The lengths are 4, 2 and 4, which gives the distances expected below.
  Beam() {
    Node(1, {10, 0, 0});
    Node(2, {6, 0, 0});
    Node(3, {4, 0, 0});
    Node(4, {0, 0, 0});
    Bar(12, 1, 2);
    Bar(15, 3, 2);
    Bar(20, 3, 4);
  }
};

// A table's record with one layer where a member belongs.
std::vector<BYTE> LayerWhereAMemberBelongs() {
  // The leading int fills bytes 0 to 3 and the count comes next, as in a table's own record.
  // Length and count are plausible here, so it is the class of the stored object that the reader
  // has to refuse.
  return kv::test::StoreBytes([&](CArchive& ar) {
    ar << 1000;
    ar.WriteCount(1);
    ar << 1000;
    CLayer layer;
    ar.WriteObject(&layer);
  });
}

}  // namespace

TEST(GroupTable, HandlesFromOneThousand) {
  CGroupTable table;
  CEntsGroup none;
  EXPECT_EQ(table.CreateGroup(none)->GetHandle(), 1000);
  EXPECT_EQ(table.CreateGroup(none)->GetHandle(), 1001);
  table.Reset();
  EXPECT_EQ(table.GetCount(), 0);
  EXPECT_EQ(table.CreateGroup(none)->GetHandle(), 1000);

  // Seven groups take 1000 to 1006, so the loaded table must go on at 1007. Starting again at 1000
  // would give two groups the same handle.
  CGroupTable stored;
  for (int i = 0; i < 7; ++i) stored.CreateGroup(none);
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });
  CGroupTable loaded;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetCount(), 7);
  EXPECT_EQ(loaded.CreateGroup(none)->GetHandle(), 1007);
}

TEST(GroupTable, RecordRoundTripAndMembersResolvedAfterLoad) {
  Beam model;
  CGroupTable table;
  CEntsGroup bars;
  for (int handle : {12, 15, 20}) bars.Add(model.layers.FindEntity(handle));
  table.CreateGroup(bars);
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { table.Serialize(ar); });

  CGroupTable loaded;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  CGroup* group = loaded.FindGroup(1000);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetMembers(), (std::vector<int>{12, 15, 20}));
  // The handles are back but no entity is attached yet, so the group counts as empty while
  // GetMembers already answers.
  EXPECT_TRUE(group->IsEmpty());
  // Storing before the members are resolved gives the same bytes, so a load followed by a save
  // loses no handle.
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), bytes);

  // Entity 15 left the model before the load was resolved.
  model.layers.GetCurrentLayer()->RemoveEntity(model.layers.FindEntity(15));
  // Handle 15 is no longer found, so it drops out of the handle list as well as the entities, and
  // the two stay in step.
  loaded.ResolveAllMembers(model.layers);
  EXPECT_EQ(group->GetMembers(), (std::vector<int>{12, 20}));
  EXPECT_EQ(group->GetCount(), 2);
}

TEST(GroupTable, ReaderRefusesBadRecords) {
  CGroupTable table;
  CEntsGroup none;
  table.CreateGroup(none);
  table.CreateGroup(none);
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
  // A count far beyond the bytes left.
  std::vector<BYTE> huge = bytes;
  // The count's two bytes, low byte first, become 0x7FFE, which announces 32766 groups in a record
  // that holds two.
  huge[4] = 0xFE;
  huge[5] = 0x7F;
  for (const auto& bad : {huge, std::vector<BYTE>(bytes.begin(), bytes.end() - 3), LayerWhereAMemberBelongs()}) {
    CGroupTable loaded;
    CEntsGroup some;
    // The table starts with one group, so the zero count after the throw shows that a failed load
    // leaves neither old groups nor half-read ones.
    loaded.CreateGroup(some);
    EXPECT_ANY_THROW(kv::test::LoadBytes(bad, [&](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_EQ(loaded.GetCount(), 0);
  }
}

// Writes the group table fuzzer's seeds: a beam of three bars with a one-bar member beside it,
// and a table whose record holds a layer where a member belongs.
TEST(GroupTable, DISABLED_WriteFuzzSeeds) {
  // GoogleTest skips names that begin with DISABLED_ unless it is told to run them too, so an
  // ordinary run writes no files.
  Beam model;
  CGroupTable table;
  CEntsGroup beam, single;
  for (int handle : {12, 15, 20}) beam.Add(model.layers.FindEntity(handle));
  single.Add(model.layers.FindEntity(15));
  table.CreateGroup(beam);
  table.CreateGroup(single);
  const auto members = kv::test::StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
  std::string folder = KV_TEST_DATA_DIR;
  // Swaps the last "data" in the path for the seed folder, so a path ending in tests/data becomes
  // tests/fuzz/groups/. Without "data" in the path, replace throws; the folder itself must exist,
  // since fopen does not create it.
  folder.replace(folder.rfind("data"), 4, "fuzz/groups/");
  const std::pair<const char*, std::vector<BYTE>> seeds[] = {{"Members.seed", members},
                                                              {"Layer.seed", LayerWhereAMemberBelongs()}};
  for (const auto& [name, bytes] : seeds) {
    FILE* out = std::fopen((folder + name).c_str(), "wb");
    ASSERT_NE(out, nullptr) << folder << name;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
}

TEST(Group, NodeChainRunsInIncreasingX) {
  Beam model;
  auto group = model.Member({12, 15, 20});
  // Rebuilding reorders the members as well as deriving the nodes: 12, 15, 20 become 20, 15, 12,
  // so bar indices taken before the call no longer hold.
  ASSERT_TRUE(group->RebuildNodeChain(model.layers));
  EXPECT_EQ(group->GetMembers(), (std::vector<int>{20, 15, 12}));
  EXPECT_EQ(group->GetNodes(), (std::vector<int>{4, 3, 2, 1}));
  int start = 0, end = 0;
  // Index 1 is bar 15 in chain order, not in the order of adding. The chain passes it from node 3
  // to node 2.
  group->GetOrientedBarNodes(1, start, end);
  EXPECT_EQ(start, 3);
  EXPECT_EQ(end, 2);
  EXPECT_TRUE(group->HasBarSameDirection(15));
  EXPECT_FALSE(group->HasBarSameDirection(12));
  // A bar outside the group answers false, the same as a bar that runs against the chain, so false
  // alone does not tell the two apart.
  EXPECT_FALSE(group->HasBarSameDirection(99));

  double distance = -1;
  EXPECT_TRUE(group->GetNodeDistance(4, distance));
  EXPECT_EQ(distance, 0.0);
  EXPECT_TRUE(group->GetNodeDistance(2, distance));
  // Bars 20 and 15 lie before node 2: 4 + 2 = 6.
  EXPECT_EQ(distance, 6.0);
  EXPECT_FALSE(group->GetNodeDistance(77, distance));
  // An unknown node still writes the output, setting it to 0, so callers must test the return
  // value: node 4 also lies at 0.
  EXPECT_EQ(distance, 0.0);

  double total = 0, before = 0;
  int startNode = 0;
  EXPECT_TRUE(group->GetBarPosition(15, total, before, startNode));
  EXPECT_EQ(total, 10.0);
  // Only bar 20, of length 4, comes before bar 15.
  EXPECT_EQ(before, 4.0);
  EXPECT_EQ(startNode, 3);
  EXPECT_FALSE(group->GetBarPosition(99, total, before, startNode));
  // For a bar outside the group the length before it ends up as the whole length.
  EXPECT_EQ(before, total);

  CEntsGroup nodes;
  EXPECT_TRUE(group->CollectNodes(nodes, model.layers));
  EXPECT_EQ(nodes.GetSize(), 4);
}

TEST(Group, VerticalMemberRunsUpwards) {
  Model model;
  model.Node(1, {0, 0, 3});
  model.Node(2, {0, 0, 0});
  // Both nodes have x = 0, so x cannot order them; height does, and node 2 at z = 0 comes first
  // although the bar is stored from node 1.
  model.Bar(5, 1, 2)->vertical = true;
  auto group = model.Member({5});
  ASSERT_TRUE(group->RebuildNodeChain(model.layers));
  EXPECT_EQ(group->GetNodes(), (std::vector<int>{2, 1}));
  EXPECT_TRUE(group->IsVertical());
}

TEST(Group, DirectionsAndDistances) {
  Model model;
  model.Node(1, {0, 0, 0});
  model.Node(7, {2, 0, 0});
  model.Node(3, {2, 3, 0});
  model.Bar(10, 1, 7);
  model.Bar(11, 3, 7)->angle = 1.5707963267948966;
  auto group = model.Member({10, 11});
  ASSERT_TRUE(group->RebuildNodeChain(model.layers));
  EXPECT_EQ(group->GetNodes(), (std::vector<int>{1, 7, 3}));
  // Angles of 0 and a quarter turn give -1; with 0.3 in place of the quarter turn the answer below
  // is 1.
  EXPECT_EQ(group->CheckBarDirections(), -1);
  EXPECT_FALSE(group->IsVertical());
  double distance = 0;
  EXPECT_TRUE(group->GetNodeDistance(3, distance));
  // Measured along the bars, 2 + 3 = 5, not straight across from node 1 to node 3, which would be
  // about 3.6.
  EXPECT_EQ(distance, 5.0);

  static_cast<CTestBar*>(model.layers.FindEntity(11))->angle = 0.3;
  EXPECT_EQ(group->CheckBarDirections(), 1);
}

TEST(Group, CurrentHandleReplaceAndTree) {
  Beam model;
  CGroupTable table;
  CEntsGroup bars;
  bars.Add(model.layers.FindEntity(12));
  bars.Add(model.layers.FindEntity(20));
  CGroup* first = table.CreateGroup(bars);
  // Both groups hold the same bars, which lets the checks below tell calls that stop at the first
  // match from calls that reach every group.
  CGroup* second = table.CreateGroup(bars);
  // Bar 15 is in the model but not in this group, and 999 is in neither; both leave the first
  // handle as the current one.
  first->SetCurrentHandle(15);
  EXPECT_EQ(first->GetCurrentHandle(), first->GetFirstHandle());
  first->SetCurrentHandle(999);
  EXPECT_EQ(first->GetCurrentHandle(), first->GetFirstHandle());

  CTestBar replacement;
  replacement.SetHandle(12);
  // The bar is matched by its handle, and only the first group that holds it gets the new pointer;
  // the second keeps the old bar.
  EXPECT_TRUE(table.ReplaceEntity(&replacement));
  EXPECT_EQ(first->Find(12), &replacement);
  EXPECT_EQ(second->Find(12), model.layers.FindEntity(12));
  EXPECT_EQ(table.FindGroupOf(20), first);

  // An entity that leaves the model leaves every group.
  table.ForgetEntity(model.layers.FindEntity(20));
  EXPECT_EQ(table.FindGroupOf(20), nullptr);
  EXPECT_EQ(second->GetMembers(), (std::vector<int>{12}));

  struct Tree : IInfoTreeSink {
    InfoTreeItem InsertItem(const CString& text, int image, InfoTreeItem parent) override {
      lines.push_back(std::to_string(parent) + " " + text.GetString() + " " + std::to_string(image));
      // Items are numbered from 1 by the lines so far, which keeps 0 free for the root. In the
      // expected text a leading 5 therefore means a child of the fifth line, "Nudos".
      return InfoTreeItem(lines.size());
    }
    std::vector<std::string> lines;
  } tree;
  CGroup group(1001);
  group.AddEntity(model.layers.FindEntity(12));
  group.AddEntity(model.layers.FindEntity(20));
  group.RebuildNodeChain(model.layers);
  group.FillGroupInfoTree(tree, 0);
  EXPECT_EQ(tree.lines, (std::vector<std::string>{"0 EC '1001' 5", "1 Entidades 5", "2 20 94", "2 12 94",
                                                   "1 Nudos 5", "5 3 39", "5 2 39", "5 1 39"}));
}

TEST(GroupTable, MemberEndNodesLeaveExtraNodesOut) {
  Beam model;
  model.layers.FindNode(4)->AddFlags(0x40);
  CGroupTable table;
  CEntsGroup bars;
  for (int handle : {12, 15, 20}) bars.Add(model.layers.FindEntity(handle));
  table.CreateGroup(bars)->RebuildNodeChain(model.layers);
  CEntsGroup ends;
  // The member ends at nodes 4 and 1; node 4 carries the flag, so node 1 alone is collected.
  EXPECT_EQ(table.CollectMemberEndNodes(ends, model.layers), 1);
  EXPECT_EQ(ends.GetAt(0)->GetHandle(), 1);
}

namespace {

// A document that keeps the selection as a list (refusing locked entities, as the selection does)
// and braces members at the nodes it is told.
struct Document : IGroupDocument {
  void PrepareSelectionChange() override { ++prepared; }
  int AddToSelection(CEntity* entity) override {
    if (entity->IsLocked()) return 0;
    entity->Select();
    selected.push_back(entity->GetHandle());
    return 1;
  }
  int RemoveFromSelection(CEntity* entity) override {
    entity->Unselect();
    removed.push_back(entity->GetHandle());
    return 1;
  }
  bool HayArriostramiento(const CEntity& bar, int node, const CEntity* next, int kind, int flag, double, double,
                          double) override {
    // A missing next bar is written as 0, and each call is logged in order, so a test can check
    // which nodes were asked about and when the walk stopped.
    calls.push_back("brace " + std::to_string(bar.GetHandle()) + " " + std::to_string(node) + " " +
                    std::to_string(next ? next->GetHandle() : 0) + " " + std::to_string(kind) + " " +
                    std::to_string(flag));
    return braced.count(node) > 0;
  }
  void ComputeSupportGeometry(const CEntity& bar, int node, int kind, int, double& value, double& extra, double,
                              double) override {
    calls.push_back("support " + std::to_string(bar.GetHandle()) + " " + std::to_string(node));
    // Packs the arguments into the result: node 4 with kind 1 gives 41, so the value shows which
    // node and kind the group passed.
    value = node * 10.0 + kind;
    extra = node;
  }

  int prepared = 0;
  std::vector<int> selected, removed;
  std::set<int> braced;
  std::vector<std::string> calls;
};

// A bar whose section gives a plate its offsets and radius.
class CSectionBar : public CTestBar, public IBarSection {
 public:
  // The offsets shift the plate's axis and the first render value is its radius; with the second
  // at 0 the plate arrives as round rings.
  void GetSectionOffsets(double& first, double& second) const override { first = 0.01, second = 0.02; }
  void GetRenderSectionValues(double& first, double& second) const override { first = 0.15, second = 0; }
};

}  // namespace

TEST(Group, SelectingAMemberSelectsItsUnlockedBars) {
  Beam model;
  CGroupTable table;
  CEntsGroup bars;
  for (int handle : {12, 15, 20}) bars.Add(model.layers.FindEntity(handle));
  CGroup* group = table.CreateGroup(bars);
  model.layers.FindEntity(15)->AddFlags(entity_flags::kLocked);
  Document document;

  EXPECT_TRUE(table.SelectGroupOfHandle(20, document));
  EXPECT_EQ(group->GetCurrentHandle(), 20);
  // Three preparations against two selected bars: the locked bar is prepared for too, and the
  // refusal comes from AddToSelection.
  EXPECT_EQ(document.prepared, 3);
  EXPECT_EQ(document.selected.size(), 2u);
  EXPECT_FALSE(model.layers.FindEntity(15)->IsSelected());
  EXPECT_TRUE(model.layers.FindEntity(12)->IsSelected());

  EXPECT_TRUE(table.UnselectGroupOfEntity(*model.layers.FindEntity(12), document));
  // Removal goes to all three bars, including the locked one that was not selected.
  EXPECT_EQ(document.removed.size(), 3u);
  EXPECT_FALSE(model.layers.FindEntity(12)->IsSelected());
  EXPECT_TRUE(table.SelectGroup(1000, document));
  EXPECT_TRUE(table.SelectGroupOfEntity(*model.layers.FindEntity(12), document));

  CTestBar loose;
  loose.SetHandle(99);
  EXPECT_FALSE(table.SelectGroupOfEntity(loose, document));
  EXPECT_FALSE(table.UnselectGroupOfEntity(loose, document));
  EXPECT_FALSE(table.SelectGroup(1001, document));
}

TEST(Group, StructuralSegmentsEndWhereTheMemberIsBraced) {
  Beam model;  // after the chain: bars 20 (4-3), 15 (3-2), 12 (2-1), lengths 4, 2, 4
  auto group = model.Member({12, 15, 20});
  group->RebuildNodeChain(model.layers);
  Document document;
  document.braced = {2};
  CStructuralSegment segment;
  // The first argument is the kind and the second the index of the bar to start from. The walk
  // joins bars until a node is braced, here at node 2, after bars 20 and 15.
  ASSERT_TRUE(group->GetStructuralSegment(1, 0, segment, document, 0, 0, 0));
  EXPECT_EQ(segment.lastIndex, 1);
  EXPECT_EQ(segment.length, 6.0);
  EXPECT_EQ(segment.startNode, 4);
  EXPECT_EQ(segment.endNode, 2);
  EXPECT_EQ(segment.startValue, 41.0);
  EXPECT_EQ(segment.endValue, 21.0);
  EXPECT_EQ(segment.endExtra, 2.0);
  // The start support is computed first, then bracing is asked at each inner node with the bar
  // that follows, and the end support comes last. Node 1 is not asked about, because the walk has
  // already stopped at node 2.
  EXPECT_EQ(document.calls, (std::vector<std::string>{"support 20 4", "brace 20 3 15 1 1", "brace 15 2 12 1 1",
                                                       "support 15 2"}));

  // From the last segment on, unbraced, it runs to the member's end.
  ASSERT_TRUE(group->GetStructuralSegment(2, 2, segment, document, 0, 0, 0));
  EXPECT_EQ(segment.lastIndex, 2);
  EXPECT_EQ(segment.length, 4.0);
  EXPECT_EQ(segment.startNode, 2);
  EXPECT_EQ(segment.endNode, 1);
  // Node 1 with kind 2 gives 1 * 10 + 2 = 12.
  EXPECT_EQ(segment.endValue, 12.0);

  // Refused for its kind, 3; the next call is refused for its start index, 3, as the last bar has
  // index 2.
  EXPECT_FALSE(group->GetStructuralSegment(3, 0, segment, document, 0, 0, 0));
  EXPECT_FALSE(group->GetStructuralSegment(1, 3, segment, document, 0, 0, 0));
}

TEST(Group, PlatesLieOutsideTheMemberEnds) {
  Model model;
  model.Node(1, {0, 0, 0});
  model.Node(2, {0, 0, 3});
  // Made by hand because Bar creates bars without section values, which the plates need.
  auto* bar = new CSectionBar;
  bar->SetHandle(5);
  bar->first = 2;  // the bar runs down, against the member
  bar->last = 1;
  bar->points = {{0, 0, 3}, {0, 0, 0}};
  bar->angle = 0.5;
  model.layers.GetCurrentLayer()->AddEntity(bar);
  auto group = model.Member({5});
  group->RebuildNodeChain(model.layers);
  ASSERT_EQ(group->GetNodes(), (std::vector<int>{1, 2}));

  ASSERT_TRUE(group->AddPlate(0, 0, 0.1));
  // The arguments are the end, the gap and the thickness. Beyond the end node at z = 3, a gap of
  // 0.2 and a thickness of 0.1 put the plate between 3.2 and 3.3.
  ASSERT_TRUE(group->AddPlate(1, 0.2, 0.1));
  struct Receiver : IRingReceiver {
    // Left empty on purpose for the checks: a plate sent as another kind of ring adds no height,
    // and the count of two below then fails.
    void AddRingPair(int, const CVector*, const CVector*, int, const CRingStyle&) override {}
    void AddSectionRingPair(int, const CVector*, const CVector*, int, const CRingStyle&) override {}
    void AddRoundRingPair(int index, const CVector* first, const CVector* second, int count,
                          const CRingStyle&) override {
      // Round, of the bar's radius, about the axis shifted by the bar's offsets.
      CVector centre;
      // The mean of the ring's points is its centre, as long as they are evenly spaced around it.
      for (int i = 0; i < count; ++i) centre = centre + first[i] / count;
      EXPECT_NEAR(std::hypot(centre.x, centre.y), std::hypot(0.01, 0.02), 1e-9);
      for (int i = 0; i < count; ++i) EXPECT_NEAR((first[i] - centre).Length(), 0.15, 1e-9);
      heights[index] = {first[0].z, second[0].z};
    }
    std::map<int, std::vector<double>> heights;
  } receiver;
  // Plates added to the group come out with its main cage.
  group->GetMainCage().OutputRings(receiver, nullptr);
  // Passed earlier along the bar (downwards) first: the start plate from 0 down to -0.1, the end
  // plate from 3.3 down to 3.2.
  ASSERT_EQ(receiver.heights.size(), 2u);
  EXPECT_NEAR(receiver.heights[0].front(), 0.0, 1e-9);
  EXPECT_NEAR(receiver.heights[0][1], -0.1, 1e-9);
  EXPECT_NEAR(receiver.heights[1].front(), 3.3, 1e-9);
  EXPECT_NEAR(receiver.heights[1][1], 3.2, 1e-9);
}

TEST(GroupTable, ReinforcementOfVisibleAndSelectedMembers) {
  Beam model;
  CGroupTable table;
  CEntsGroup first, second;
  first.Add(model.layers.FindEntity(12));
  second.Add(model.layers.FindEntity(20));
  CGroup* a = table.CreateGroup(first);
  CGroup* b = table.CreateGroup(second);
  // Two points of three coordinates each, hence the count of 2 in the calls below.
  const double bar[] = {0, 0, 0, 1, 0, 0};
  a->GetMainCage().AddRedondo(bar, 2, 0.02);
  a->GetSkinCage().AddRedondo(bar, 2, 0.01);
  a->GetSkinCage().AddRedondo(bar, 2, 0.01);
  b->GetMainCage().AddRedondo(bar, 2, 0.02);
  model.layers.FindEntity(20)->AddFlags(entity_flags::kHidden);

  // The three switches are the main cage, the skin cage and selected members only, passed by
  // pointer.
  const int yes = 1, no = 0;
  CRecordingSKP skp;
  table.WriteReinforcementSKP(skp, 8, &yes, &yes, &no);
  // One main bar and two skin bars of the first member make three.
  EXPECT_EQ(skp.solids.size(), 3u) << "the hidden member's cage stays out";
  skp.solids.clear();
  table.WriteReinforcementSKP(skp, 8, &no, &yes, &yes);
  EXPECT_TRUE(skp.solids.empty()) << "nothing is selected";
  model.layers.FindEntity(12)->Select();
  table.WriteReinforcementSKP(skp, 8, &no, &yes, &yes);
  // With the main cage off, the selected member gives just its two skin bars.
  EXPECT_EQ(skp.solids.size(), 2u);
}
