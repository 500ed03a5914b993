#pragma once
// CNode: "Nudo", the joint of the analytical model: a point that lists the entities connected at
// it (stored), the nodes beside it along linear elements (rebuilt on demand) and its number.
// Both sides of a connection hold handles only; who moves or deletes one updates the other.
#include <vector>

#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/NodeEntity.h"
#include "OstrelaBIM/Model/NodeLinks.h"

class CNode : public CPoint3D, public INodeEntity, public INodeElements {
  DECLARE_SERIAL(CNode)

 public:
  static constexpr short kNewNodeShape = 401;

  CNode() = default;
  // A node as the document makes it: at the point, shape 401.
  explicit CNode(const CVector& point);

  // ---- Connections (entity handles, each once, in the order added)
  // Appends the entities the finder (the layer table) still holds; answers the number of handles.
  int GetConnections(const IEntityFinder& finder, std::vector<CEntity*>& out) const;
  int GetConnectionsCount() const { return int(m_connections.size()); }
  void ClearConnections();
  bool GetConnection(int index, int& handle) const;
  int AddConnection(const CEntity& entity);
  bool RemoveConnection(const CEntity& entity);
  bool IsConnectedTo(int handle) const;
  // Connected, and the entity has a vertex at the node within 1e-8.
  bool IsConnectedAt(const CEntity& entity) const;
  // No connections, or one to an existing entity that is visible in a visible layer.
  bool HasVisibleConnection(const IEntityFinder& finder) const;
  // The connection after the handle; 0 for the last, an absent one or fewer than two.
  int GetNextConnection(int handle) const;

  // ---- Node links (node handles, each once)
  void ClearNodeLinks() { m_nodeLinks.clear(); }
  int GetNodeLinksCount() const { return int(m_nodeLinks.size()); }
  int GetNodeLink(int index) const { return m_nodeLinks[std::size_t(index)]; }
  const std::vector<int>& GetNodeLinks() const { return m_nodeLinks; }
  bool HasNodeLink(int handle) const;
  void AddNodeLink(int handle);

  bool IsExtraNode() const { return TestFlags(kExtraPoint); }

  // ---- INodeEntity
  int GetNumber() const override { return m_number; }
  void SetNumber(int number) override { m_number = number; }
  int ClearBlockRefLinks() override;
  bool AddBlockRefLink(const CEntity& blockRef) override;
  int GetNextBlockRefLink(int* key) override;

  // ---- INodeElements
  bool RemoveElement(int elementHandle) override;
  bool AddElement(int elementHandle) override;

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x4; }
  CString GetTypeName() const override;
  bool IsNode() const override { return true; }
  bool IsCalculationEntity() const override { return true; }
  int NodeQuery8() const override { return GetConnectionsCount(); }
  int NodeQuery9(int index) const override { return m_connections[std::size_t(index)]; }
  bool NodeQuery13(const CEntity& element) const override { return IsConnectedAt(element); }
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 private:

  std::vector<int> m_connections;
  std::vector<int> m_nodeLinks;
  int m_number = 0;
  std::vector<int> m_blockRefLinks;
  std::vector<int> m_blockRefKeys;
  std::size_t m_blockRefCursor = 0;
};
