#pragma once
// CGroup: a structural member, "EC '%d'" with its handle: a chain of straight bars from a start
// node to an end node. It files entities owned by layers without owning them, and keeps the
// handles of its bars in chain order and of the nodes along the chain.
#include <vector>

#include "OstrelaBIM/Model/EntitySet.h"

class CLayerTable;

class CGroup : public CEntitySet {
  DECLARE_SERIAL(CGroup)

 public:
  CGroup() = default;
  explicit CGroup(int handle) { SetHandle(handle); }
  // A copy of the source's properties, lists and filed entities (not owned).
  void CopyFrom(const CGroup& source);
  // Empties the map: the entities belong to their layers.
  ~CGroup() override;

  // The handle, then the member handles; nothing else is stored.
  void Serialize(CArchive& ar) override;
  void AssignEmpty(const CEntitySet& source) override;
  // The filed bars in chain order; whether any.
  int CollectAll(CEntsGroup& group) const override;
  int AddEntity(CEntity* entity) override;
  int DetachEntity(CEntity* entity) override;
  int DetachAll() override;

  // Files the entity in place of the one filed under its handle; false when none is.
  virtual bool ReplaceEntity(CEntity* entity);
  virtual int SetEntities(const CEntsGroup& group);
  // Files the members the layer table still holds as bars; the others are dropped.
  virtual void ResolveMembers(const CLayerTable& layers);
  virtual void SetCurrentHandle(int handle) { m_currentHandle = handle; }
  // The current handle when it is filed; else the first filed handle, which becomes current.
  virtual int GetCurrentHandle();
  virtual InfoTreeItem FillGroupInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const;

  // ---- Structural member
  // The nodes at the ends of bar index, ordered along the chain.
  bool GetOrientedBarNodes(int index, int& start, int& end) const;
  // Orders the nodes along the bars and turns the member to run in increasing x, then y, then z.
  bool RebuildNodeChain(const CLayerTable& layers);
  // The nodes of the node list the layer table holds; whether the list has more than one.
  bool CollectNodes(CEntsGroup& group, const CLayerTable& layers) const;
  // -1 when two bars' angles differ by a right angle or more, else 1.
  int CheckBarDirections() const;
  // The length along the chain from the first node to the node; false for a node outside it.
  bool GetNodeDistance(int node, double& distance) const;
  bool GetBarPosition(int bar, double& total, double& before, int& startNode) const;
  bool IsVertical() const;
  // The bar's end-0 and end-1 nodes follow each other, in that order, along the chain.
  bool HasBarSameDirection(int bar) const;

  const std::vector<int>& GetMembers() const { return m_members; }
  const std::vector<int>& GetNodes() const { return m_nodes; }

 private:
  CEntity* Bar(int index) const { return Find(m_members[std::size_t(index)]); }
  // Whether the chain is complete: one node more than bars.
  bool HasFullChain() const { return !m_members.empty() && m_nodes.size() == m_members.size() + 1; }

  std::vector<int> m_members;
  std::vector<int> m_nodes;
  int m_currentHandle = 0;
};
