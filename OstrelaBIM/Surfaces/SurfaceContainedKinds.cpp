// The kinds of contained entity: drop panels with their pillars, loaded zones and openings.
#include <algorithm>

#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "Platform/Core/InvalidArgException.h"

// Registers the class so that an archive can create the object by its class name. The schema stays
// 0; each record carries its own version number instead.
IMPLEMENT_SERIAL(CSurfaceContainedAbacus, CSurfaceContained, 0)
IMPLEMENT_SERIAL(CSurfaceContainedLoad, CSurfaceContained, 0)
IMPLEMENT_SERIAL(CSurfaceContainedOpening, CSurfaceContained, 0)

namespace {

// Tolerance for counting a point as on an outline, in the units of the plane coordinates.
constexpr double kBand = 0.001;
constexpr int kTypeImage = 20, kNodesImage = 5, kNodeImage = 39;

// The record of a kind after its base: its version, written as 1 and not read back.
void SerializeKindVersion(CArchive& ar) {
  // On loading, the number is read just to move the archive past it; no field depends on it.
  int version = CSurfaceContained::kRecordVersion;
  if (ar.IsStoring()) ar << version;
  else ar >> version;
}

}  // namespace

// ---- Drop panels

void CSurfaceContainedAbacus::Serialize(CArchive& ar) {
  // Base record, version, then the flag: loading must follow the same order. Neither pillar list
  // is stored, so both have to be filled again after loading.
  CSurfaceContained::Serialize(ar);
  SerializeKindVersion(ar);
  if (ar.IsStoring()) ar << m_automatic;
  else ar >> m_automatic;
}

CEntity& CSurfaceContainedAbacus::operator=(const CEntity& source) {
  CSurfaceContained::operator=(source);
  // A source of another kind leaves the panel's own fields as they were. The inner node list is
  // not taken over either; ComputeInnerPillarNodes derives it.
  if (const auto* other = dynamic_cast<const CSurfaceContainedAbacus*>(&source); other && other != this) {
    m_automatic = other->m_automatic;
    m_pillarPoints = other->m_pillarPoints;
  }
  return *this;
}

void CSurfaceContainedAbacus::Copy(const CEntity& source) {
  CSurfaceContained::Copy(source);
  // Takes the same fields as the assignment, so a field added to one belongs in the other.
  if (const auto* other = dynamic_cast<const CSurfaceContainedAbacus*>(&source); other && other != this) {
    m_automatic = other->m_automatic;
    m_pillarPoints = other->m_pillarPoints;
  }
}

DWORD CSurfaceContainedAbacus::GetEntityType() const { return entity_kinds::kDropPanel; }

CString CSurfaceContainedAbacus::GetTypeName() const { return "Ábaco"; }

int CSurfaceContainedAbacus::Transform(const CMat4x4& m) {
  // Cleared before the base class runs, whatever result it returns, whereas MovePoint waits for a
  // successful move.
  if (!m.IsIdentity()) SetAutomatic(0);
  return CSurfaceContained::Transform(m);
}

int CSurfaceContainedAbacus::MovePoint(const CVector& grip, const CVector& to) {
  const int moved = CSurfaceContained::MovePoint(grip, to);
  if (moved) SetAutomatic(0);
  return moved;
}

void CSurfaceContainedAbacus::ClearGeometry() {
  // Without vertices, the outline is also refused by AddContourToTessellation, even if older
  // render points remain. The automatic flag and the plane are kept.
  m_contour2D.clear();
  m_pillarPoints.clear();
}

int CSurfaceContainedAbacus::ComputeInnerPillarNodes(const CSurfacePillarPointsTable& pillars) {
  // Rebuilt from scratch on each call, so the list reflects the contour and table of the last call
  // only.
  m_innerPillarNodes.clear();
  for (int i = 0; i < pillars.GetCount(); ++i) {
    const CSurfacePillarPoint& pillar = pillars.GetAt(i);
    // Pillar coordinates are compared directly with the contour, so both must be in the same plane
    // frame. The second test keeps pillars on the edge.
    if (!IsPointInside(pillar.x, pillar.y) && !IsOnContour2D(pillar.x, pillar.y, kBand)) continue;
    // Points may share a node: nodes 12, 12, 15 give the list 12, 15.
    if (std::find(m_innerPillarNodes.begin(), m_innerPillarNodes.end(), pillar.nodeId) == m_innerPillarNodes.end())
      m_innerPillarNodes.push_back(pillar.nodeId);
  }
  return 1;
}

int CSurfaceContainedAbacus::GetInnerPillarNode(int index) const {
  if (index < 0 || index >= GetInnerPillarNodeCount()) AfxThrowInvalidArgException();
  return m_innerPillarNodes[std::size_t(index)];
}

int CSurfaceContainedAbacus::GetPillarPoint(int index) const {
  if (index < 0 || index >= GetPillarPointCount()) AfxThrowInvalidArgException();
  return m_pillarPoints[std::size_t(index)];
}

// The index is a position in the surface's pillar table, not a node id.
bool CSurfaceContainedAbacus::HasPillarPoint(int index) const {
  return std::find(m_pillarPoints.begin(), m_pillarPoints.end(), index) != m_pillarPoints.end();
}

// A piece counts if one of its recorded pillars lies strictly inside it, or if a vertex or edge
// midpoint lies strictly inside the surface.
bool CSurfaceContainedAbacus::IsRelevantInSurface(const CSurface& surface) const {
  const CSurfacePillarPointsTable& pillars = surface.GetPillarPoints();
  for (const int index : m_pillarPoints) {
    // Recorded indices can outlast a change in the table, so those out of range are passed over.
    if (index < 0 || index >= pillars.GetCount()) continue;
    const CSurfacePillarPoint& p = pillars.GetAt(index);
    // Stricter than ComputeInnerPillarNodes: a pillar on the cut edge does not keep the piece.
    if (IsPointInside(p.x, p.y) && !IsOnContour2D(p.x, p.y, kBand)) return true;
  }
  // Points within the band of the surface's border do not count, so merely touching it is not
  // enough.
  const auto inside = [&](double x, double y) { return surface.IsInside2D(x, y) && !surface.IsOnBorder2D(x, y, kBand); };
  const int count = GetVertexCount();
  for (int i = 0; i < count; ++i) {
    // The last vertex pairs with the first: with four vertices, 3 is followed by 0.
    const int j = (i + 1) % count;
    const double x = m_contour2D[std::size_t(2 * i)], y = m_contour2D[std::size_t(2 * i + 1)];
    if (inside(x, y)) return true;
    // Catches an edge crossing the surface with both ends on its border: from (0, 0) to (4, 0) it
    // tests (2, 0).
    if (inside((x + m_contour2D[std::size_t(2 * j)]) / 2, (y + m_contour2D[std::size_t(2 * j + 1)]) / 2)) return true;
  }
  return false;
}

InfoTreeItem CSurfaceContainedAbacus::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CSurfaceContained::GetInfoText(tree, parent);
  CString text;
  text.Format("Tipo: %s", m_automatic ? "Automático" : "Usuario");
  tree.InsertItem(text, kTypeImage, item);
  // Shows the result of the last ComputeInnerPillarNodes call; nothing is computed here, and an
  // empty list adds no branch.
  if (!m_innerPillarNodes.empty()) {
    text.Format("Nudos de pilares interiores: %d", GetInnerPillarNodeCount());
    const InfoTreeItem nodes = tree.InsertItem(text, kNodesImage, item);
    for (const int node : m_innerPillarNodes) {
      text.Format("%d", node);
      tree.InsertItem(text, kNodeImage, nodes);
    }
  }
  return item;
}

// ---- Loaded zones and openings

void CSurfaceContainedLoad::Serialize(CArchive& ar) {
  // The record is the base's followed by the version; a loaded zone adds no fields of its own.
  CSurfaceContained::Serialize(ar);
  SerializeKindVersion(ar);
}

void CSurfaceContainedOpening::Serialize(CArchive& ar) {
  CSurfaceContained::Serialize(ar);
  SerializeKindVersion(ar);
}
