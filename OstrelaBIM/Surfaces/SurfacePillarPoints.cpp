/*
 * Collects the plan points where lines that rise from a slab touch it, in the slab's own frame.
 * AddPillarFromElement brings a line's ends into that frame and picks the one on the slab;
 * AddPillar then merges it with a point FindNear returns, or adds a new one. The points hold
 * element handles, not pointers.
 */
#include "OstrelaBIM/Surfaces/SurfacePillarPoints.h"

#include <cmath>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

constexpr double kBand = 0.001;
// Tree images of the list and of each node.
constexpr int kListImage = 5, kNodeImage = 39;

}  // namespace

int CSurfacePillarPointsTable::GetMemorySize() const {
  int size = 0;
  for (const auto& point : m_points) size += point->GetMemorySize();
  return size;
}

CSurfacePillarPoint* CSurfacePillarPointsTable::FindNear(double x, double y, double tolerance) const {
  for (const auto& point : m_points)
    if (std::fabs(x - point->x) <= tolerance && std::fabs(y - point->y) <= tolerance) return point.get();
  return nullptr;
}

int CSurfacePillarPointsTable::AddPillar(double x, double y, int nodeId, int elementHandle) {
  CSurfacePillarPoint* point = FindNear(x, y, kBand);
  // A merged point keeps the position and node of the first pillar; later ones add just their
  // handle.
  if (!point) {
    m_points.push_back(std::make_unique<CSurfacePillarPoint>(x, y, nodeId));
    point = m_points.back().get();
  }
  point->elementHandles.push_back(elementHandle);
  return 1;
}

int CSurfacePillarPointsTable::AddPillarFromElement(const CSurface& surface, const CEntity& element) {
  const auto* line = dynamic_cast<const CLine*>(&element);
  if (!line) return 0;
  CMat4x4 m;
  m.SetWorldToOCS(CVector(0, 0, 0), surface.GetNormalVector());
  const auto local = [&](const CVector& p) { return (p.CopyAsPoint() * m).CopyAsPoint(); };
  CVector ends[2], axis[2] = {CVector(0, 0, 0), CVector(0, 0, 0)};
  line->GetVertex(0, ends[0]);
  line->GetVertex(1, ends[1]);
  line->GetOffsetAxisPoints(axis[0], axis[1]);
  for (int i = 0; i < 2; ++i) {
    ends[i] = local(ends[i]);
    axis[i] = local(axis[i]);
  }
  // Equal heights along the slab's normal mean the element runs parallel to the slab, so it is no
  // pillar.
  if (std::fabs(axis[0].z - axis[1].z) <= kBand) return 0;
  const int nodes[2] = {line->GetStartNode(), line->GetEndNode()};
  for (int i = 0; i < 2; ++i) {
    // The displaced axis decides the place in plan, but the line's own end decides whether it
    // reaches the plane. The first end to pass both is used, so an element adds one point at most.
    const bool onSurface = surface.IsInside2D(axis[i].x, axis[i].y) || surface.IsOnBorder2D(axis[i].x, axis[i].y, kBand);
    if (onSurface && IsWithin(ends[i].z, surface.GetPlaneD(), kBand))
      return AddPillar(axis[i].x, axis[i].y, nodes[i], element.GetHandle());
  }
  return 0;
}

InfoTreeItem CSurfacePillarPointsTable::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  if (m_points.empty()) return 0;
  CString text;
  text.Format("Nudos de pilares interiores: %d", GetCount());
  const InfoTreeItem list = tree.InsertItem(text, kListImage, parent);
  for (const auto& point : m_points) {
    text.Format("Nudo %d", point->nodeId);
    tree.InsertItem(text, kNodeImage, list);
  }
  return list;
}
