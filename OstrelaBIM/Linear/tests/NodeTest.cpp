// Nodes: connections, node links, block-reference pairs, labels and numbers in the node layer, and
// the node record.
#include <gtest/gtest.h>

#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Nodes are checked alone and inside a node layer. A layer labels a node as it is added and keeps
// the next free number, while the node itself keeps three separate lists: connections, node links
// and block-reference pairs. Connections and pairs are read back by handle, the pairs through a
// reading position that moves on with each call. Records are stored to bytes and loaded into a
// fresh object to see which of this state survives.
CNode* NodeWithHandle(int handle, const CVector& at = CVector()) {
  auto* node = new CNode(at);
  node->SetHandle(handle);
  return node;
}

// An entity whose connection points are its points; the key of point i is 100 + i.
class CConnectorDouble : public CEntity {
 public:
  int GetPointCount() const override { return int(points.size()); }
  // A false answer leaves both outputs as they were.
  bool GetConnectionPoint(int index, CVector& point, int& connection) const override {
    if (index < 0 || index >= int(points.size())) return false;
    point = points[std::size_t(index)];
    connection = 100 + index;
    return true;
  }
  std::vector<CVector> points;
};

TEST(Node, LayerLabelsAndTheNextNumber) {
  CNodeLayer layer(kNodeLayerName);
  CNode* node = NodeWithHandle(1);
  EXPECT_EQ(node->GetShape(), CNode::kNewNodeShape);
  layer.AddEntity(node);
  // Adding the node gives it the label and a new shape, but its number stays 0: label and number
  // are separate values.
  EXPECT_EQ(*node->GetLabel(), "1");
  EXPECT_EQ(node->GetShape(), 410);
  EXPECT_EQ(node->GetNumber(), 0);
  EXPECT_EQ(layer.m_nextNodeNumber, 2);
  EXPECT_EQ(layer.m_renumberingPending, 1);

  const char* labels[] = {"3", "10", "x"};
  for (int i = 0; i < 3; ++i) {
    CNode* labelled = NodeWithHandle(10 + i);
    layer.AddEntity(labelled);
    // The label is set after AddEntity because adding a node gives it a label of its own.
    labelled->SetLabel(labels[i]);
  }
  // The labels are now 1, 3, 10 and x. The highest one that reads as a number is 10, so the next
  // is 11, and x does not count.
  layer.UpdateNextNodeNumber();
  EXPECT_EQ(layer.m_nextNodeNumber, 11);
  CNodeLayer empty(kNodeLayerName);
  empty.UpdateNextNodeNumber();
  EXPECT_EQ(empty.m_nextNodeNumber, 1);
  std::vector<CEntity*> nodes;
  EXPECT_EQ(layer.GetNodes(nodes), 4);
}

TEST(Node, ConnectionsAreKeptOnceInTheirOrder) {
  CNode node;
  CEntity a, b, c;
  a.SetHandle(5);
  b.SetHandle(6);
  c.SetHandle(7);
  EXPECT_EQ(node.AddConnection(a), 1);
  // Adding the same entity again still answers 1, so the answer does not tell a new connection
  // from a known one; the count does.
  EXPECT_EQ(node.AddConnection(a), 1);
  EXPECT_EQ(node.GetConnectionsCount(), 1);
  EXPECT_EQ(node.GetNextConnection(5), 0) << "a single connection";
  node.AddConnection(b);
  node.AddConnection(c);
  struct Case {
    int handle, next;
  };
  // The walk goes 5, 6, 7 and ends with 0. A handle that is not connected, 99, gives 0 too.
  for (const Case& k : {Case{5, 6}, Case{6, 7}, Case{7, 0}, Case{99, 0}}) EXPECT_EQ(node.GetNextConnection(k.handle), k.next) << k.handle;
  EXPECT_FALSE(node.RemoveConnection(CEntity()));
  EXPECT_TRUE(node.RemoveConnection(b));
  int handle = 0;
  // Removing 6 closes the gap, so 7 moves from index 2 to index 1.
  EXPECT_TRUE(node.GetConnection(1, handle));
  EXPECT_EQ(handle, 7);
  EXPECT_FALSE(node.GetConnection(2, handle));
}

TEST(Node, BlockReferencePairsInTheOrderAdded) {
  CNode node(CVector(1, 1, 0));
  CConnectorDouble first, second, away;
  first.SetHandle(40);
  // Point 0 is far off, point 1 is 0.0005 away and point 2 is exact. The search takes the first
  // point within a thousandth rather than the nearest, hence key 101.
  first.points = {CVector(5, 5, 0), CVector(1.0005, 1, 0), CVector(1, 1, 0)};
  second.SetHandle(41);
  second.points = {CVector(1, 1, 0.0009)};
  away.SetHandle(42);
  away.points = {CVector(1, 1.002, 0)};
  EXPECT_TRUE(node.AddBlockRefLink(first));
  EXPECT_TRUE(node.AddBlockRefLink(second));
  EXPECT_FALSE(node.AddBlockRefLink(away));
  int key = 0;
  // Each call hands out the next pair and moves on; after the last one it answers 0. The key
  // pointer may be null.
  EXPECT_EQ(node.GetNextBlockRefLink(&key), 40);
  EXPECT_EQ(key, 101) << "only the first matching point";
  EXPECT_EQ(node.GetNextBlockRefLink(&key), 41);
  EXPECT_EQ(key, 100);
  EXPECT_EQ(node.GetNextBlockRefLink(nullptr), 0);
  node.ClearBlockRefLinks();
  EXPECT_EQ(node.GetNextBlockRefLink(&key), 0);
}

TEST(Node, ARecordKeepsNumberAndConnectionsNotLinks) {
  CNode source(CVector(1, 2, 3));
  source.SetNumber(17);
  for (int handle : {8, 9}) {
    // The element is gone before the node is stored, so the record must manage with its handle.
    CEntity element;
    element.SetHandle(handle);
    source.AddConnection(element);
  }
  source.AddNodeLink(4);
  CConnectorDouble blockRef;
  blockRef.points = {CVector(1, 2, 3)};
  source.AddBlockRefLink(blockRef);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  CNode back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetNumber(), 17);
  ASSERT_EQ(back.GetConnectionsCount(), 2);
  EXPECT_EQ(back.NodeQuery9(1), 9);
  EXPECT_EQ(back.GetNodeLinksCount(), 0);
  EXPECT_EQ(back.GetNextBlockRefLink(nullptr), 0);
  EXPECT_EQ(back.GetPositionRef(), CVector(1, 2, 3));

  std::vector<BYTE> damaged = bytes;
  damaged[damaged.size() - 10] = 0xF0;  // the count of connections, before two handles
  // The low byte comes first, so the count reads as 0x7FF0, or 32752 handles, where the record
  // holds two.
  damaged[damaged.size() - 9] = 0x7F;
  EXPECT_THROW(kv::test::LoadBytes(damaged, [&](CArchive& ar) { CNode().Serialize(ar); }), CArchiveException);
}

TEST(Node, TheLayerRecordKeepsTheNextNumber) {
  CNodeLayer layer(kNodeLayerName);
  layer.AddEntity(NodeWithHandle(3, CVector(1, 0, 0)));
  layer.AddEntity(NodeWithHandle(4, CVector(2, 0, 0)));
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { layer.Serialize(ar); });
  CNodeLayer back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  // The two nodes took labels 1 and 2 when added, so the stored next number is 3.
  EXPECT_EQ(back.m_nextNodeNumber, 3);
  EXPECT_EQ(back.GetCount(), 2);
  EXPECT_EQ(*back.Find(4)->GetLabel(), "2");
}

TEST(Node, IdentityOfANode) {
  const CNode node;
  EXPECT_EQ(node.GetEntityType(), 0x4u);
  EXPECT_TRUE(node.IsNode());
  EXPECT_EQ(node.GetTypeName(), "Nudo");
  EXPECT_EQ(node.GetShape(), 403);
}

}  // namespace
