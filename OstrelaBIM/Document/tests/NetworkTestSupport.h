#pragma once
// A calculation network of the model's own nodes and lines, built in a test document, and a block
// reference that only offers its connection points.
#include <string>
#include <vector>

#include "OstrelaBIM/Document/DocumentUndo.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Core/tests/ArchiveBytes.h"

class CConnectorDouble : public CEntity {
 public:
  explicit CConnectorDouble(std::vector<CVector> at) : points(std::move(at)) {
    m_box.SetFromPoints(points.data(), nullptr, int(points.size()));
  }
  DWORD GetEntityType() const override { return entity_kinds::kBlockRef; }
  bool IsBlockRef() const override { return true; }
  bool IsCalculationEntity() const override { return true; }
  int GetPointCount() const override { return int(points.size()); }
  bool GetPoint(int index, CVector& out) const override { return GetConnectionPoint(index, out, key); }
  bool GetConnectionPoint(int index, CVector& out, int& connection) const override {
    if (index < 0 || index >= int(points.size())) return false;
    out = points[std::size_t(index)];
    connection = 0;
    return true;
  }
  std::vector<CVector> points;
  mutable int key = 0;
};

class NetworkTest : public DocumentTest {
 protected:
  CNode* Node(CVector at) {
    CNode* node = doc.CreateNode(at);
    doc.AddEntity(node, false, doc.m_layers.GetNodeLayer(), 0);
    return node;
  }
  // A line on the calculation layer, its ends bound to the nodes given (both ways).
  CLine* Bar(CVector from, CVector to, CNode* start = nullptr, CNode* end = nullptr) {
    auto* line = new CLine(from, to);
    doc.AddEntity(line, false, calculation, 0);
    Bind(*line, 0, start);
    Bind(*line, 1, end);
    return line;
  }
  CLine* Bar(CNode* start, CNode* end) { return Bar(start->GetPositionRef(), end->GetPositionRef(), start, end); }
  // Nodes at the points and a bar from each to the next.
  struct Run {
    std::vector<CNode*> nodes;
    std::vector<CLine*> bars;
  };
  Run Chain(const std::vector<CVector>& points) {
    Run run;
    for (const CVector& point : points) run.nodes.push_back(Node(point));
    for (std::size_t i = 1; i < run.nodes.size(); ++i) run.bars.push_back(Bar(run.nodes[i - 1], run.nodes[i]));
    return run;
  }
  CConnectorDouble* Reference(std::vector<CVector> points) {
    auto* reference = new CConnectorDouble(std::move(points));
    doc.AddEntity(reference, false, calculation, 0);
    return reference;
  }
  // A door standing in the wall's panel at the point, added to the model.
  CWallOpeningDoor* Door(CWall& wall, int panel, const CVector& at) {
    auto* door = new CWallOpeningDoor;
    door->PlaceOnWall(&wall, panel, at);
    door->AttachToWall(&wall, panel);
    doc.AddEntity(door, false, nullptr, 0);
    return door;
  }
  static void Bind(CLine& line, int end, CNode* node) {
    if (!node) return;
    line.SetEndNode(end, node->GetHandle());
    node->AddElement(line.GetHandle());
  }
  // A bar added as the host adds its lines, on the calculation layer; the handles it became.
  std::vector<int> AddBar(CVector from, CVector to, bool cut) {
    std::vector<int> added;
    doc.AddLine(new CLine(from, to), added, cut, true, calculation, 0);
    return added;
  }
  CLine* LineOf(int handle) const { return dynamic_cast<CLine*>(doc.m_layers.FindEntity(handle)); }
  std::vector<BYTE> ModelBytes() {
    return kv::test::StoreBytes([&](CArchive& ar) { doc.m_layers.Serialize(ar); });
  }
  // As Kelvora does: the host removes what the document asks it to remove, while it hears of it.
  void HostRemovesWhatItIsAsked() {
    host.onEvent = [this](DISPID id, std::span<const CComVariant> args) {
      if (id == host_event::kRemovalRequested)
        doc.RemoveEntities(static_cast<const int*>(args[0].Reference()), args[1].Long(), false);
    };
  }
  static ::testing::AssertionResult SameBytes(const std::vector<BYTE>& got, const std::vector<BYTE>& expected) {
    if (got == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    return ::testing::AssertionFailure() << got.size() << " bytes for " << expected.size()
                                         << ", the first difference at byte " << at;
  }
  // The operation recorded as one undo step: undoing it gives the model back byte for byte, and
  // redoing it the model it made.
  template <class Operation>
  void ExpectUndoRoundTrip(Operation&& operation) {
    const int step = ++m_lastStep;
    const std::vector<BYTE> before = ModelBytes();
    ASSERT_TRUE(bim::CreateAction(doc.m_actions, step));
    operation();
    ASSERT_TRUE(bim::EndAction(doc.m_actions));
    const std::vector<BYTE> after = ModelBytes();
    CDocumentUndo replay{doc};
    ASSERT_TRUE(bim::UndoAction(doc.m_actions, step, replay, doc.m_layers, doc.m_groups, doc.m_docFlags));
    EXPECT_TRUE(SameBytes(ModelBytes(), before)) << "undo";
    ASSERT_TRUE(bim::RedoAction(doc.m_actions, step, replay, doc.m_layers, doc.m_groups, doc.m_docFlags));
    EXPECT_TRUE(SameBytes(ModelBytes(), after)) << "redo";
  }
  std::vector<int> Collected() const {
    std::vector<int> handles;
    for (const CEntity* entity : doc.m_collected.Entities()) handles.push_back(entity->GetHandle());
    return handles;
  }

 private:
  int m_lastStep = 76;
};

// An undo test heard by both hosts: one that leaves what the document asks it to remove, and one
// that removes it at once.
class HostsUndoTest : public NetworkTest, public ::testing::WithParamInterface<bool> {
 public:
  static std::string HostName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "HostRemoves" : "HostLeaves";
  }

 protected:
  HostsUndoTest() {
    if (GetParam()) HostRemovesWhatItIsAsked();
  }
};
