#pragma once
// CLayer: an entity set owned by the layer table. It gives the pane flag words their meaning,
// makes its colour the by-layer colour of its entities and decides when they build display lists
// (a locked layer is drawn from the table's cached list, so its entities need none of their own).
// CNodeLayer: the layer of structural nodes, with its numbering state.
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/NodeEntity.h"

class CComboBoxEx;
class CListCtrl;

namespace layer_flags {
inline constexpr DWORD kVisible = 0x1;               // per pane
inline constexpr DWORD kLocked = 0x2;                // per pane
inline constexpr DWORD kVisibilityFixed = 0x4;       // per pane
inline constexpr DWORD kLockFixed = 0x8;             // per pane
inline constexpr DWORD kCalculation = 0x10000;
inline constexpr DWORD kCurrent = 0x20000;
inline constexpr DWORD kCalculationFixed = 0x200000;
inline constexpr DWORD kNameFixed = 0x800000;
inline constexpr DWORD kColorFixed = 0x1000000;
inline constexpr DWORD kUndeletable = 0x4000000;
inline constexpr DWORD kEntitiesFixed = 0x8000000;
inline constexpr DWORD kCannotBeCurrent = 0x10000000;
inline constexpr DWORD kContentNotStored = 0x20000000;
// The two layers every table makes for itself.
inline constexpr DWORD kDefaultLayer = 0x4830001;
inline constexpr DWORD kNodeLayer = 0x1CA10001;
}  // namespace layer_flags

// List-control columns of a layer, as bits of the column mask.
namespace layer_columns {
inline constexpr DWORD kVisible = 0x1;
inline constexpr DWORD kLocked = 0x2;
inline constexpr DWORD kCalculation = 0x10000;
inline constexpr DWORD kCurrent = 0x20000;
inline constexpr DWORD kName = 0x40000;
inline constexpr DWORD kColor = 0x80000;
inline constexpr DWORD kAllButName = 0xB0003;
}  // namespace layer_columns

inline constexpr char kDefaultLayerName[] = "0";
inline constexpr char kNodeLayerName[] = "Node Layer";

class CLayer : public CEntitySet {
  DECLARE_SERIAL(CLayer)

 public:
  CLayer() = default;
  explicit CLayer(const CString& name) : CEntitySet(name) {}
  // Every entity's display list goes before the entities.
  ~CLayer() override;

  bool IsVisible(short pane) const override { return TestFlags(layer_flags::kVisible, pane); }
  bool IsTransient() const override { return TestFlags(layer_flags::kContentNotStored, 0); }
  // 0 and 256 apply the layer's colour, 1 to 255 that entry; other values change nothing.
  bool IsLayer() const override { return true; }
  int GetTreeImage() const override;
  // A transparent entity, or any entity of a layer not locked in pane 0, builds its display list.
  int AddEntity(CEntity* entity) override;
  bool AddEntityCompiled(CEntity* entity) override;
  int RemoveEntity(CEntity* entity) override;

  virtual void SetCurrentFlag(bool on) { SetFlags(layer_flags::kCurrent, on, 0); }
  virtual bool IsLocked(short pane) const { return TestFlags(layer_flags::kLocked, pane); }
  virtual bool IsCalculationLayer() const { return TestFlags(layer_flags::kCalculation, 0); }
  virtual bool IsCurrent() const { return TestFlags(layer_flags::kCurrent, 0); }
  virtual bool IsDefaultLayer() const { return GetName() == kDefaultLayerName; }
  virtual bool AreEntitiesFixed() const { return TestFlags(layer_flags::kEntitiesFixed, 0); }
  virtual bool CannotBeCurrent() const { return TestFlags(layer_flags::kCannotBeCurrent, 0); }
  virtual bool IsTableLayer() const { return true; }
  virtual int GetListImage() const;
  virtual void DeleteDisplayLists();
  virtual void BuildDisplayLists();
  virtual void UpdateDisplayLists();
  virtual void DrawUnselectedToDC(CDC* dc, int mode) const;
  virtual void DrawSelectedToDC(CDC* dc, int mode) const;
  // Adds the visible entities to another set through its add.
  virtual int CollectEntities(CEntitySet& target) const;
  virtual int InsertIntoListCtrl(CListCtrl& list, int position) const;
  virtual int UpdateListCtrlItem(CListCtrl& list, int item, DWORD columns, short pane) const;
  virtual int SelectInComboBox(CComboBoxEx& combo) const;
  virtual InfoTreeItem FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const;
  virtual int PrepareExport(bim::COpenDWG* target, int flag) const;
  virtual int ExportEntities(bim::COpenDWG* target, int options) const;

 private:
  bool NeedsOwnDisplayList(const CEntity& entity) const {
    return entity.IsTransparent() || !IsLocked(0);
  }
  void DrawVisibleToDC(CDC* dc, int mode, bool selected) const;
};

class CNodeLayer : public CLayer {
  DECLARE_SERIAL(CNodeLayer)

 public:
  // The search tolerance of a node at a point.
  static constexpr double kNodeTolerance = 0.001;

  // The shape every node added to the layer shows.
  static constexpr short kLayerNodeShape = 410;

  CNodeLayer() = default;
  explicit CNodeLayer(const CString& name) : CLayer(name) {}

  // The layer's record, then the next number.
  void Serialize(CArchive& ar) override;
  // Labels the entity with the next number and gives it the layer's shape; its node number stays.
  int AddEntity(CEntity* entity) override;
  int RemoveEntity(CEntity* entity) override;
  // Appends the layer's nodes in map order; how many.
  virtual int GetNodes(std::vector<CEntity*>& nodes) const;
  // The next number follows the highest numeric label (1 for no nodes).
  virtual void UpdateNextNodeNumber();

  // The first node other than skip at the point.
  virtual CEntity* FindOtherNodeAt(const CVector& point, const CEntity* skip) const;
  // Every node's label becomes its number; the next number follows the highest.
  virtual void RegenerateNodeLabels();
  // Each node's number becomes its place in the walking order (from 1).
  void NumberNodesInOrder();
  // The nodes keep being numbered in their walking order.
  void ArrangeEntities(const std::vector<int>& order) override;
  // Calls visit(entity, node) for every node, in map order.
  template <typename Visit>
  void VisitNodes(Visit&& visit) const;

  int m_nextNodeNumber = 1;
  int m_renumberingPending = 0;
};

// The first node of the set at the point within the tolerance, or null.
CEntity* FindNodeAtPoint(const CEntitySet& set, double tolerance, const CVector& point);

class CLayerTable;

// The node library's renumbering of the table's node layer, linked by the table's bars (the host's
// options passed on); it answers the number of separate groups of linked nodes. The model
// document registers it; without it nodes are not renumbered (0).
using NodeRenumbering = short (*)(CLayerTable& layers, int options);
NodeRenumbering SetNodeRenumbering(NodeRenumbering renumbering);
NodeRenumbering GetNodeRenumbering();

template <typename Visit>
void CNodeLayer::VisitNodes(Visit&& visit) const {
  VisitEntities([&](CEntity* entity) {
    if (auto* node = dynamic_cast<INodeEntity*>(entity)) visit(entity, *node);
    return true;
  });
}
