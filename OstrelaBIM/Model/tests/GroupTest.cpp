#include <gtest/gtest.h>

#include <memory>

#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/GroupTable.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"

namespace {

// A bar between two nodes, with the angle and verticality its kind would answer.
class CTestBar : public CTestKind {
 public:
  CTestBar() { bar = true; }
  int LineQuery15(int end) const override { return end ? last : first; }
  double GetLength() const override { return points.at(0).Distance(points.at(1)); }
  double LineQuery27() const override { return angle; }
  bool LineQuery25(double) const override { return vertical; }

  int first = 0, last = 0;
  double angle = 0.0;
  bool vertical = false;
};

// A layer table with nodes and bars between them.
struct Model {
  Model() { layers.Reset(); }

  CTestNode* Node(int handle, CVector at, DWORD flags = 0) {
    auto* node = new CTestNode;
    node->SetHandle(handle);
    node->points = {at};
    node->AddFlags(flags);
    layers.GetNodeLayer()->AddEntity(node);
    return node;
  }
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
  std::unique_ptr<CGroup> Member(std::initializer_list<int> bars) {
    auto group = std::make_unique<CGroup>(1000);
    for (int handle : bars) group->AddEntity(layers.FindEntity(handle));
    return group;
  }

  CLayerTable layers;
};

// Three bars along x stored from x = 10 down to x = 0: nodes 1 (x 10), 2 (6), 3 (4), 4 (0).
struct Beam : Model {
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

}  // namespace

TEST(GroupTable, HandlesFromOneThousand) {
  CGroupTable table;
  CEntsGroup none;
  EXPECT_EQ(table.CreateGroup(none)->GetHandle(), 1000);
  EXPECT_EQ(table.CreateGroup(none)->GetHandle(), 1001);
  table.Reset();
  EXPECT_EQ(table.GetCount(), 0);
  EXPECT_EQ(table.CreateGroup(none)->GetHandle(), 1000);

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
  EXPECT_TRUE(group->IsEmpty());
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), bytes);

  // Entity 15 left the model before the load was resolved.
  model.layers.GetCurrentLayer()->RemoveEntity(model.layers.FindEntity(15));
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
  huge[4] = 0xFE;
  huge[5] = 0x7F;
  // A layer where a group is expected.
  const auto layerRecord = kv::test::StoreBytes([&](CArchive& ar) {
    ar << 1000;
    ar.WriteCount(1);
    ar << 1000;
    CLayer layer;
    ar.WriteObject(&layer);
  });
  for (const auto& bad : {huge, std::vector<BYTE>(bytes.begin(), bytes.end() - 3), layerRecord}) {
    CGroupTable loaded;
    CEntsGroup some;
    loaded.CreateGroup(some);
    EXPECT_ANY_THROW(kv::test::LoadBytes(bad, [&](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_EQ(loaded.GetCount(), 0);
  }
}

TEST(Group, NodeChainRunsInIncreasingX) {
  Beam model;
  auto group = model.Member({12, 15, 20});
  ASSERT_TRUE(group->RebuildNodeChain(model.layers));
  EXPECT_EQ(group->GetMembers(), (std::vector<int>{20, 15, 12}));
  EXPECT_EQ(group->GetNodes(), (std::vector<int>{4, 3, 2, 1}));
  int start = 0, end = 0;
  group->GetOrientedBarNodes(1, start, end);
  EXPECT_EQ(start, 3);
  EXPECT_EQ(end, 2);
  EXPECT_TRUE(group->HasBarSameDirection(15));
  EXPECT_FALSE(group->HasBarSameDirection(12));
  EXPECT_FALSE(group->HasBarSameDirection(99));

  double distance = -1;
  EXPECT_TRUE(group->GetNodeDistance(4, distance));
  EXPECT_EQ(distance, 0.0);
  EXPECT_TRUE(group->GetNodeDistance(2, distance));
  EXPECT_EQ(distance, 6.0);
  EXPECT_FALSE(group->GetNodeDistance(77, distance));
  EXPECT_EQ(distance, 0.0);

  double total = 0, before = 0;
  int startNode = 0;
  EXPECT_TRUE(group->GetBarPosition(15, total, before, startNode));
  EXPECT_EQ(total, 10.0);
  EXPECT_EQ(before, 4.0);
  EXPECT_EQ(startNode, 3);
  EXPECT_FALSE(group->GetBarPosition(99, total, before, startNode));
  EXPECT_EQ(before, total);

  CEntsGroup nodes;
  EXPECT_TRUE(group->CollectNodes(nodes, model.layers));
  EXPECT_EQ(nodes.GetSize(), 4);
}

TEST(Group, VerticalMemberRunsUpwards) {
  Model model;
  model.Node(1, {0, 0, 3});
  model.Node(2, {0, 0, 0});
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
  EXPECT_EQ(group->CheckBarDirections(), -1);
  EXPECT_FALSE(group->IsVertical());
  double distance = 0;
  EXPECT_TRUE(group->GetNodeDistance(3, distance));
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
  CGroup* second = table.CreateGroup(bars);
  first->SetCurrentHandle(15);
  EXPECT_EQ(first->GetCurrentHandle(), first->GetFirstHandle());
  first->SetCurrentHandle(999);
  EXPECT_EQ(first->GetCurrentHandle(), first->GetFirstHandle());

  CTestBar replacement;
  replacement.SetHandle(12);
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
  EXPECT_EQ(table.CollectMemberEndNodes(ends, model.layers), 1);
  EXPECT_EQ(ends.GetAt(0)->GetHandle(), 1);
}
