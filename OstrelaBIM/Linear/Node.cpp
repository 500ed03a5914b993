/*
 * Keeps what meets at a node as lists of integer handles, which a finder turns into entities when
 * they are needed. Connections are unique as added, ordered, archived and copied; node links and
 * block reference links are working data that a read from the archive empties. Block references
 * are used in sequence: ClearBlockRefLinks, then AddBlockRefLink for each candidate, then
 * GetNextBlockRefLink until it returns 0.
 */
#include "OstrelaBIM/Linear/Node.h"

#include <algorithm>

#include "OstrelaBIM/Geometry/Tolerance.h"

IMPLEMENT_SERIAL(CNode, CPoint3D, 1)

namespace {

constexpr double kBlockRefTolerance = 0.001;
constexpr int kConnectionsImage = 5;
constexpr int kConnectionImage = 20;

bool Contains(const std::vector<int>& list, int handle) {
  return std::find(list.begin(), list.end(), handle) != list.end();
}

}  // namespace

CNode::CNode(const CVector& point) : CPoint3D(point, kNewNodeShape) {}

// ---- Connections

int CNode::GetConnections(const IEntityFinder& finder, std::vector<CEntity*>& out) const {
  // Handles the finder cannot resolve are skipped, so out may gain fewer entities than there are
  // connections; out is not emptied first.
  for (const int handle : m_connections)
    if (CEntity* entity = finder.FindEntity(handle)) out.push_back(entity);
  return GetConnectionsCount();
}

// Swapping with an empty vector also releases the memory, which clear would keep.
void CNode::ClearConnections() { std::vector<int>().swap(m_connections); }

bool CNode::GetConnection(int index, int& handle) const {
  if (index < 0 || std::size_t(index) >= m_connections.size()) return false;
  handle = m_connections[std::size_t(index)];
  return true;
}

// Returns 1 even for a handle already listed; AddElement tells the two cases apart.
int CNode::AddConnection(const CEntity& entity) {
  AddElement(entity.GetHandle());
  return 1;
}

bool CNode::RemoveConnection(const CEntity& entity) { return RemoveElement(entity.GetHandle()); }

bool CNode::AddElement(int elementHandle) {
  if (IsConnectedTo(elementHandle)) return false;
  m_connections.push_back(elementHandle);
  return true;
}

// Erasing keeps the order of the remaining handles, which GetNextConnection walks.
bool CNode::RemoveElement(int elementHandle) {
  const auto it = std::find(m_connections.begin(), m_connections.end(), elementHandle);
  if (it == m_connections.end()) return false;
  m_connections.erase(it);
  return true;
}

bool CNode::IsConnectedTo(int handle) const { return Contains(m_connections, handle); }

bool CNode::IsConnectedAt(const CEntity& entity) const {
  if (!IsConnectedTo(entity.GetHandle())) return false;
  CVector vertex;
  for (int i = 0; entity.GetVertex(i, vertex); ++i)
    if (IsAtPoint(vertex, kEpsilon)) return true;
  return false;
}

// A node with no connections counts as visible, while one whose handles all fail to resolve does
// not.
bool CNode::HasVisibleConnection(const IEntityFinder& finder) const {
  if (m_connections.empty()) return true;
  return std::any_of(m_connections.begin(), m_connections.end(), [&](int handle) {
    const CEntity* entity = finder.FindEntity(handle);
    return entity && !entity->IsOwnerHidden(0) && entity->IsVisible();
  });
}

// Steps through the list in order: with 7, 12, 9 it gives 12 after 7, 9 after 12, and 0 after 9 or
// for an unlisted handle. It does not wrap round.
int CNode::GetNextConnection(int handle) const {
  if (m_connections.size() < 2) return 0;
  const auto it = std::find(m_connections.begin(), m_connections.end(), handle);
  return it == m_connections.end() || it + 1 == m_connections.end() ? 0 : *(it + 1);
}

// ---- Node links

bool CNode::HasNodeLink(int handle) const { return Contains(m_nodeLinks, handle); }

void CNode::AddNodeLink(int handle) {
  if (!HasNodeLink(handle)) m_nodeLinks.push_back(handle);
}

// ---- Block references at the node

int CNode::ClearBlockRefLinks() {
  m_blockRefLinks.clear();
  m_blockRefKeys.clear();
  m_blockRefCursor = 0;
  return 1;
}

// Stores one link at most per call, for the first connection point within 0.001 of the node,
// together with that point's key. The two lists are parallel, so a push or clear must touch both.
bool CNode::AddBlockRefLink(const CEntity& blockRef) {
  CVector point;
  int key = 0;
  for (int i = 0; i < blockRef.GetPointCount(); ++i) {
    if (!blockRef.GetConnectionPoint(i, point, key) || !IsAtPoint(point, kBlockRefTolerance)) continue;
    m_blockRefLinks.push_back(blockRef.GetHandle());
    m_blockRefKeys.push_back(key);
    return true;
  }
  return false;
}

// The cursor only moves forward here; at the end the result is 0 and key is left untouched.
// ClearBlockRefLinks rewinds it, but empties the lists as well.
int CNode::GetNextBlockRefLink(int* key) {
  if (m_blockRefCursor >= m_blockRefLinks.size()) return 0;
  if (key) *key = m_blockRefKeys[m_blockRefCursor];
  return m_blockRefLinks[m_blockRefCursor++];
}

// ---- Archive and copies

void CNode::Serialize(CArchive& ar) {
  CPoint3D::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_number;
    ar.WriteCount(m_connections.size());
    for (const int handle : m_connections) ar << handle;
    return;
  }
  ar >> m_number;
  const ULONGLONG count = ar.ReadCount();
  // The count comes from the archive, so it is checked before resize allocates by it.
  ar.CheckCount(count, sizeof(int));
  m_connections.resize(std::size_t(count));
  for (int& handle : m_connections) ar >> handle;
  // These links are not archived; clearing them keeps those of an earlier state from outliving the
  // read.
  m_nodeLinks.clear();
  ClearBlockRefLinks();
}

CEntity& CNode::operator=(const CEntity& source) {
  CPoint3D::operator=(source);
  if (const auto* node = dynamic_cast<const CNode*>(&source)) m_number = node->m_number;
  return *this;
}

// Takes the connections too, which assignment does not; neither copies the node links or block
// reference links here.
void CNode::Copy(const CEntity& source) {
  CPoint3D::Copy(source);
  if (const auto* node = dynamic_cast<const CNode*>(&source); node && node != this) {
    m_number = node->m_number;
    m_connections = node->m_connections;
  }
}

int CNode::GetMemorySize() const {
  const std::size_t listed =
      m_connections.size() + m_nodeLinks.size() + m_blockRefLinks.size() + m_blockRefKeys.size();
  return CPoint3D::GetMemorySize() + int(4 * listed) + 8;
}

CString CNode::GetTypeName() const { return "Nudo"; }

int CNode::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const {
  const CEntity* symbol = GetBlockRef();
  return symbol ? symbol->AddToProjection(projector, m, viewOptions) : 0;
}

InfoTreeItem CNode::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CPoint3D::GetInfoText(tree, parent);
  if (m_connections.empty()) return item;
  const InfoTreeItem list = tree.InsertItem("Conexiones", kConnectionsImage, item);
  CString text;
  for (std::size_t i = 0; i < m_connections.size(); ++i) {
    text.Format("%2d: %d", int(i), m_connections[i]);
    // The handle is attached as item data, so a tree entry can be traced to its entity without
    // parsing the text.
    tree.SetItemData(tree.InsertItem(text, kConnectionImage, list), m_connections[i]);
  }
  return item;
}
