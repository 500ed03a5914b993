#pragma once
// CGroup: a structural member, "EC '%d'" with its handle: a chain of straight bars from a start
// node to an end node. It files entities owned by layers without owning them, and keeps the
// handles of its bars in chain order and of the nodes along the chain.
#include <vector>

#include "OstrelaBIM/Model/Armadura.h"
#include "OstrelaBIM/Model/EntitySet.h"

class CLayerTable;

// What a member asks of the model document: selecting its entities, and where and how its
// structural segments are supported.
class IGroupDocument {
 public:
  virtual ~IGroupDocument() = default;
  // Before each entity a member selects or unselects: the tool panel's refresh flags, when it
  // exists, and the cached selection index forgotten.
  virtual void PrepareSelectionChange() = 0;
  // The selection's own operations (a locked entity is refused).
  virtual int AddToSelection(CEntity* entity) = 0;
  virtual int RemoveFromSelection(CEntity* entity) = 0;
  // Whether the member is braced at the node for the kind (1 or 2), so that a segment ends there.
  virtual bool HayArriostramiento(const CEntity& bar, int node, const CEntity* nextBar, int kind, int flag,
                                  double x, double y, double z) = 0;
  // The support value, and the extra value, of a segment at one of its end nodes.
  virtual void ComputeSupportGeometry(const CEntity& bar, int node, int kind, int flag, double& value,
                                      double& extra, double y, double z) = 0;
};

// What a member's plate takes from its end bar's section; the linear elements implement it.
class IBarSection {
 public:
  virtual ~IBarSection() = default;
  virtual void GetSectionOffsets(double& first, double& second) const = 0;
  // The two section values of the bar's render information; 0 when it has none.
  virtual void GetRenderSectionValues(double& first, double& second) const = 0;
};

// A structural segment (super-bar): the run of bars from a start index to the first braced node.
struct CStructuralSegment {
  int lastIndex = 0;
  double length = 0;
  int startNode = 0;
  int endNode = 0;
  double startValue = 0;
  double endValue = 0;
  double startExtra = 0;
  double endExtra = 0;
};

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
  // Files the members the layer table still holds; those it no longer holds are dropped.
  virtual void ResolveMembers(const CLayerTable& layers);
  virtual void SetCurrentHandle(int handle) { m_currentHandle = handle; }
  // The current handle when it is filed; else the first filed handle, which becomes current.
  virtual int GetCurrentHandle();
  virtual InfoTreeItem FillGroupInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const;
  // Every filed entity into the document's selection, or out of it; true.
  virtual bool SelectAll(IGroupDocument& document) const;
  virtual bool UnselectAll(IGroupDocument& document) const;
  // The main cage and, or, the skin cage into the SketchUp model; 1.
  virtual int WriteReinforcementSKP(CSKP& skp, int drawMode, const int* main, const int* skin, const CMat4x4* m) const;

  // ---- Structural member
  // The segment of kind 1 or 2 from bar start on; false for another kind or a start past the bars.
  bool GetStructuralSegment(int kind, int start, CStructuralSegment& segment, IGroupDocument& document, double x,
                            double y, double z) const;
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

  // A plate at the start (end 0) or the end of the member, b long and a from the end node; it
  // becomes the main cage's first or second plate. True.
  bool AddPlate(int end, double a, double b);

  CArmadura& GetMainCage() { return m_mainCage; }
  CArmadura& GetSkinCage() { return m_skinCage; }
  const std::vector<int>& GetMembers() const { return m_members; }
  const std::vector<int>& GetNodes() const { return m_nodes; }

 private:
  CEntity* Bar(int index) const { return Find(m_members[std::size_t(index)]); }
  // Whether the chain is complete: one node more than bars.
  bool HasFullChain() const { return !m_members.empty() && m_nodes.size() == m_members.size() + 1; }

  std::vector<int> m_members;
  std::vector<int> m_nodes;
  int m_currentHandle = 0;
  CArmadura m_mainCage;
  CArmadura m_skinCage;
};
