/*
 * Tests set the public fields of these objects, hand them to the model and then read back what the
 * overrides recorded. CTestKind computes its geometric answers from its points; the node, block
 * reference and wall kinds derive from it, set their own type code and add one adjacency interface
 * each. A node or block reference fills its list of links, hands them out one by one through a
 * cursor, and empties the list and rewinds the cursor in its Clear method. StoreFor and LoadFor
 * run a callback on an archive that already has its document.
 */
#pragma once
// Doubles for the model's tests: a document that records what the model asks of it, and small
// entity kinds that answer the queries the sets and the layer table forward.
#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Model/BlockRefNodes.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Model/WallAdjacency.h"
#include "Platform/Core/tests/ArchiveBytes.h"

class CRecordingDocument : public IModelDocument {
 public:
  bool IsMainDocument() const override { return main; }
  CString GetHostName(int handle) override {
    CString name;
    name.Format("host %d", handle);
    return name;
  }
  double GetTextureAspect(int) const override { return 2.0; }
  bool HasTexture(int id) const override { return id == texture; }
  // The pane is added to the result, so a caller shows which pane it asked about: pane 2 gives
  // 0x10A.
  DWORD GetViewOptions(int pane) const override { return 0x108 + DWORD(pane); }
  int GetActivePane() const override { return activePane; }
  const CBlockTable* GetBlockTable() const override { return nullptr; }
  void FireLayerCalculationChanged(const int* handles, int count, int state) override {
    // The handles are copied, so a test can read the event after the caller's array is gone.
    calculationEvents.push_back({std::vector<int>(handles, handles + count), state});
  }
  short FireClaimBar(int handle) override {
    claimed.push_back(handle);
    return short(answer26);
  }
  short FireAcceptBar(int handle) override {
    asked.push_back(handle);
    return short(answer36);
  }

  bool main = true;
  int activePane = 0;
  int answer26 = 0;
  int answer36 = 1;
  int texture = 100;
  std::vector<int> claimed, asked;
  struct CalculationEvent {
    std::vector<int> handles;
    int state;
  };
  std::vector<CalculationEvent> calculationEvents;
};

// A kind with a single-bit code, defining points and a record of its own after the base record.
class CTestKind : public CEntity {
  DECLARE_SERIAL(CTestKind)
 public:
  static constexpr DWORD kCode = 64;
  DWORD GetEntityType() const override { return code; }
  int GetPointCount() const override { return int(points.size()); }
  bool GetPoint(int index, CVector& out) const override {
    if (index < 0 || index >= int(points.size())) return false;
    out = points[index];
    return true;
  }
  bool IsBar() const override { return bar; }
  // The comma operator counts the call first and then returns resolvable, so a refusal is counted
  // too.
  int ResolveReferences(const CBlockTable*, int) override { return ++resolveCalls, resolvable; }
  int GetPlane(CPlane& out, int = 0) const override {
    if (!planar) return 0;
    // A planar kind needs at least one point, as at() throws on an empty list. A first point with
    // z 3 passes 0, 0, 1, -3: the horizontal plane through that point.
    out.Set(0, 0, 1, -points.at(0).z);
    return 1;
  }
  // At its first point, within the tolerance on each axis.
  bool KindQuery49(const CVector& p, double tolerance) const override {
    // The test is a box and not a sphere: with tolerance 1, a point off by 1 on all three axes
    // still matches. A kind without points matches nothing.
    return !points.empty() && std::abs(points[0].x - p.x) <= tolerance && std::abs(points[0].y - p.y) <= tolerance &&
           std::abs(points[0].z - p.z) <= tolerance;
  }
  bool HitTestScreen(int renderMode, POINT) const override {
    hitRenderMode = renderMode;
    return hit;
  }
  int HasMarker() const override { return markers; }
  int DrawMarker(int, int, float, float, const BYTE*, int kind) const override {
    markerKinds.push_back(kind);
    return 1;
  }
  // The number comes from a counter shared by all kinds, so two builds never get the same one; no
  // GL call is made here. Zero stands for no list.
  void BuildDisplayList() override { SetDisplayList(++s_lists); }
  void DeleteDisplayList() override { SetDisplayList(0); }
  void Serialize(CArchive& ar) override {
    // The base record comes first in both directions; the count and the points follow it, and
    // loading must read in this same order.
    CEntity::Serialize(ar);
    if (ar.IsStoring()) {
      ar << int(points.size());
      for (const CVector& p : points) ar << p.x << p.y << p.z;
      return;
    }
    int count = 0;
    ar >> count;
    // A point takes 24 bytes, three coordinates of 8 each. The count is checked before resize
    // allocates memory for it.
    ar.CheckCount(count, 24);
    points.resize(count);
    for (CVector& p : points) ar >> p.x >> p.y >> p.z;
  }
  BYTE SolidState() const { return m_solidState; }
  void GiveLabelObject() { m_labelObject = std::make_unique<CEntity>(); }
  const CEntity* LabelObject() const { return m_labelObject.get(); }

  DWORD code = kCode;
  std::vector<CVector> points;
  bool bar = false;
  bool planar = false;
  int markers = 0;
  int resolvable = 1;
  int resolveCalls = 0;
  bool hit = false;
  // Mutable, because the const queries record their arguments here; -1 means that no hit test has
  // run.
  mutable int hitRenderMode = -1;
  mutable std::vector<int> markerKinds;
  static inline UINT s_lists = 0;
};

// A second kind, so that records hold two classes.
class CTestKindB : public CTestKind {
  DECLARE_SERIAL(CTestKindB)
 public:
  CTestKindB() { code = 1024; }
};

// A structural node at its first point; it links the block references with a point there.
class CTestNode : public CTestKind, public INodeEntity {
 public:
  CTestNode() { code = 4; }
  bool IsNode() const override { return true; }
  int GetNumber() const override { return number; }
  void SetNumber(int value) override { number = value; }
  int ClearBlockRefLinks() override {
    links.clear();
    cursor = 0;
    return 1;
  }
  bool AddBlockRefLink(const CEntity& blockRef) override {
    CVector p;
    for (int i = 0; blockRef.GetPoint(i, p); ++i) {
      // At most one link is added per call: the first point within the tolerance ends the search,
      // and GetPoint ends the loop by returning false past the last point.
      if (!KindQuery49(p, CNodeLayer::kNodeTolerance)) continue;
      links.push_back(blockRef.GetHandle());
      return true;
    }
    return false;
  }
  int GetNextBlockRefLink(int* key) override {
    if (cursor >= links.size()) return 0;
    // The key is taken before the cursor moves, so the first link has key 70 and the second 71.
    // Once the links run out the result is 0 and the key is left untouched.
    if (key) *key = 70 + int(cursor);
    return links[cursor++];
  }

  int number = 0;
  std::vector<int> links;
  std::size_t cursor = 0;
};

// A block reference whose connection points are its points; a connection's kind is its index.
class CTestBlockRef : public CTestKind, public IBlockRefNodes {
 public:
  CTestBlockRef() { code = 0x800; }
  void ClearConnectedNodes() override {
    nodes.clear();
    cursor = 0;
  }
  // Found nodes are appended to those already held, so ClearConnectedNodes has to run before a
  // fresh search. A node found at points 0 and 2 is listed twice, with kinds 0 and 2.
  int FindConnectedNodes(const CNodeLayer& layer) override {
    for (int i = 0; i < int(points.size()); ++i)
      if (const CEntity* node = FindNodeAtPoint(layer, CNodeLayer::kNodeTolerance, points[i]))
        nodes.push_back({node->GetHandle(), i});
    return !nodes.empty();
  }
  int GetNextConnectedNode(int* key) override {
    if (cursor >= nodes.size()) return 0;
    if (key) *key = nodes[cursor].second;
    return nodes[cursor++].first;
  }

  std::vector<std::pair<int, int>> nodes;
  std::size_t cursor = 0;
};

// A wall along its points; another wall touches it at a vertex where the other starts or ends.
class CTestWall : public CTestKind, public IWallAdjacency {
 public:
  CTestWall() { code = 0x100000; }
  bool IsWall() const override { return true; }
  bool TouchesAtVertex(const CEntity& other, const int* vertex) const override {
    // The vertex belongs to this wall and must not be null; at() throws if the index is out of
    // range. Only the other wall's two ends are compared with it, so a middle vertex of the other
    // wall lying there does not count.
    CVector first, last, at = points.at(std::size_t(*vertex));
    other.GetPoint(0, first);
    other.GetPoint(other.GetPointCount() - 1, last);
    return (first - at).Length() < 1e-3 || (last - at).Length() < 1e-3;
  }
  int CountAdjacentWalls(const CEntitySet& walls, int, int) const override {
    // The two groups only receive the walls found at either end and are dropped; the count is what
    // is returned.
    CEntsGroup atStart, atEnd;
    return walls.FindWallsTouching(*this, atStart, atEnd);
  }
};

// The caller gets a bare pointer and must delete it or hand it to an owner such as a layer.
inline CTestKind* NewKind(int handle, std::vector<CVector> points = {}, DWORD code = CTestKind::kCode) {
  auto* entity = new CTestKind;
  entity->SetHandle(handle);
  entity->points = std::move(points);
  entity->code = code;
  return entity;
}

// Stores or loads through an archive whose document is the given one.
inline std::vector<BYTE> StoreFor(IModelDocument& document, const std::function<void(CArchive&)>& write) {
  return kv::test::StoreBytes([&](CArchive& ar) {
    // The document is attached before the callback runs, so that everything stored through the
    // archive can reach it.
    ar.m_pDocument = &document;
    write(ar);
  });
}
inline void LoadFor(IModelDocument& document, const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read) {
  kv::test::LoadBytes(bytes, [&](CArchive& ar) {
    ar.m_pDocument = &document;
    read(ar);
  });
}
