#pragma once
// A linear element and a node that keep their links to each other by handle, as the network's
// kinds do, and a surface or wall with the items it holds, for the registration, removal and
// undo tests.
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/NodeLinks.h"

// A linear element between its points (8 with two vertices, 16 with more), linked to its end
// nodes by handle.
class CLineDouble : public CEntity {
  DECLARE_SERIAL(CLineDouble)

 public:
  CLineDouble() = default;
  explicit CLineDouble(std::vector<CVector> at) : points(std::move(at)) { UpdateBoundingCube(); }
  void Copy(const CEntity& source) override {
    CEntity::Copy(source);
    if (const auto* line = dynamic_cast<const CLineDouble*>(&source)) {
      points = line->points;
      nodes = line->nodes;
    }
  }
  DWORD GetEntityType() const override { return points.size() == 2 ? 8 : 16; }
  bool IsLine() const override { return points.size() == 2; }
  bool IsBar() const override { return points.size() == 2; }
  bool IsCalculationEntity() const override { return true; }
  int GetPointCount() const override { return int(points.size()); }
  bool GetPoint(int index, CVector& out) const override {
    if (index < 0 || index >= int(points.size())) return false;
    out = points[std::size_t(index)];
    return true;
  }
  double GetLength() const override {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
    return length;
  }
  void UpdateBoundingCube() override { m_box.SetFromPoints(points.data(), nullptr, int(points.size())); }
  int LineQuery14() const override { return int(nodes.size()); }
  int LineQuery15(int end) const override { return nodes.at(std::size_t(end)); }
  void UpdateDisplayList() override { ++displayListUpdates; }
  // Counts the nodes it finds, as a kind that re-links to them would.
  int KindQuery45(const IEntityFinder& finder) override {
    nodesFound = int(std::count_if(nodes.begin(), nodes.end(), [&](int node) { return finder.FindEntity(node); }));
    return 1;
  }

  std::vector<CVector> points;
  std::vector<int> nodes;
  int displayListUpdates = 0;
  int nodesFound = 0;
};

// A node at a point, linked to its elements by handle.
class CNodeDouble : public CEntity, public INodeElements {
  DECLARE_SERIAL(CNodeDouble)

 public:
  CNodeDouble() = default;
  explicit CNodeDouble(const CVector& at) { m_box.SetFromPoints(&at, nullptr, 1); }
  void Copy(const CEntity& source) override {
    CEntity::Copy(source);
    if (const auto* node = dynamic_cast<const CNodeDouble*>(&source)) elements = node->elements;
  }
  DWORD GetEntityType() const override { return 4; }
  bool IsNode() const override { return true; }
  bool IsCalculationEntity() const override { return true; }
  int NodeQuery8() const override { return int(elements.size()); }
  int NodeQuery9(int index) const override { return elements.at(std::size_t(index)); }
  bool RemoveElement(int elementHandle) override { return std::erase(elements, elementHandle) > 0; }
  bool AddElement(int elementHandle) override {
    if (std::find(elements.begin(), elements.end(), elementHandle) != elements.end()) return false;
    elements.push_back(elementHandle);
    return true;
  }

  std::vector<int> elements;
};

// A surface or a wall that holds items by handle and lists the entities that go with it.
class CHostDouble : public CEntity {
  DECLARE_SERIAL(CHostDouble)

 public:
  CHostDouble() = default;
  explicit CHostDouble(bool isWall) : wall(isWall) {}
  void Copy(const CEntity& source) override {
    CEntity::Copy(source);
    if (const auto* host = dynamic_cast<const CHostDouble*>(&source)) {
      wall = host->wall;
      held = host->held;
      dependents = host->dependents;
    }
  }
  bool IsSurface() const override { return !wall; }
  bool IsWall() const override { return wall; }
  void GetContainedHandles(std::vector<int>& handles) const override { handles = held; }
  void GetDependentHandles(std::vector<int>& handles) const override { handles = dependents; }
  bool TakeContained(CEntity& entity) override {
    held.push_back(entity.GetHandle());
    return true;
  }
  bool DropContained(int handle) override { return std::erase(held, handle) > 0; }
  void UpdateDisplayList() override { ++displayListUpdates; }
  // Counts the held items it finds, as a kind that re-links to them would.
  int KindQuery45(const IEntityFinder& finder) override {
    heldFound = int(std::count_if(held.begin(), held.end(), [&](int item) { return finder.FindEntity(item); }));
    return 1;
  }

  bool wall = false;
  std::vector<int> held, dependents;
  int displayListUpdates = 0;
  int heldFound = -1;
};

// A surface load, a contained item of a surface or an opening of a wall, naming its host.
class CHeldDouble : public CEntity {
  DECLARE_SERIAL(CHeldDouble)

 public:
  enum Kind { kLoad, kContained, kOpening };
  CHeldDouble() = default;
  CHeldDouble(Kind held, int hostHandle) : kind(held), host(hostHandle) {}
  void Copy(const CEntity& source) override {
    CEntity::Copy(source);
    if (const auto* item = dynamic_cast<const CHeldDouble*>(&source)) {
      kind = item->kind;
      host = item->host;
    }
  }
  bool IsSurfaceLoad() const override { return kind == kLoad; }
  bool IsSurfaceContained() const override { return kind == kContained; }
  bool IsWallOpening() const override { return kind == kOpening; }
  int GetContainerHandle() const override { return host; }
  void UpdateDisplayList() override { ++displayListUpdates; }
  int KindQuery45(const IEntityFinder& finder) override {
    hostFound = finder.FindEntity(host) != nullptr;
    return 1;
  }
  bool OnRegistered(IModelDocument* document, CEntitySet& layer, int handle) override {
    registeredAs = {document, &layer, handle};
    return true;
  }

  Kind kind = kContained;
  int host = 0;
  int displayListUpdates = 0;
  int hostFound = -1;
  struct Registration {
    IModelDocument* document = nullptr;
    CEntitySet* layer = nullptr;
    int handle = 0;
  } registeredAs;
};

// Links a registered element and registered nodes (the doubles or the model's own) both ways.
template <typename Node>
void Link(CLineDouble& line, std::initializer_list<Node*> nodes) {
  for (Node* node : nodes) {
    line.nodes.push_back(node->GetHandle());
    node->AddElement(line.GetHandle());
  }
}
