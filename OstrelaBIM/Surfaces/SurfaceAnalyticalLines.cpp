// A slab as the analysis reads it: its line lists handed out line by line, the nodes of its rib
// lines (one per place where ribs cross) numbered for a small bandwidth, and the neighbours of a
// point along the lines.
#include <algorithm>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/RenumNudos.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

// Applied to each axis on its own: points whose x, y and z each differ by no more than about this
// count as one node. The neighbour search uses it too, in plan.
constexpr double kBand = 0.001;

// A node before numbering. Its links hold the neighbours' handles, which are node indexes plus
// one, not the indexes themselves.
struct CNodeBuild {
  CVector at;
  std::vector<int> links;
};

// Nodes are tried in the order they were made and the first match wins, so a point close to two
// nodes joins the older one.
int FindConexion(const std::vector<CNodeBuild>& nodes, const CVector& p) {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (IsWithin(nodes[i].at.x, p.x, kBand) && IsWithin(nodes[i].at.y, p.y, kBand) && IsWithin(nodes[i].at.z, p.z, kBand))
      return int(i);
  return -1;
}

// Both rib families go through here with the same node vector. A point of the second family lying
// on a point of the first therefore takes the index already made, and a crossing becomes one node.
// The comparison uses vPoint, so the world points must be up to date.
void AddLinesConexions(const std::vector<CLineSurface*>& list, std::vector<CNodeBuild>& nodes) {
  for (CLineSurface* line : list)
    for (int i = 0; i < line->GetCount(); ++i) {
      CLineSurfacePt& p = *line->GetPoint(i);
      int node = FindConexion(nodes, p.vPoint);
      if (node < 0) {
        node = int(nodes.size());
        nodes.push_back({p.vPoint, {}});
      }
      p.nIndex = node;
    }
}

// The first line holding the node and the node's place in it.
const CLineSurface* FindLineByNode(const std::vector<CLineSurface*>& list, int node, int& position) {
  for (const CLineSurface* line : list)
    for (int i = 0; i < line->GetCount(); ++i)
      if (line->GetPoint(i)->nIndex == node) {
        position = i;
        return line;
      }
  // The position is left untouched here, so callers test the returned line before using it.
  return nullptr;
}

}  // namespace

const std::vector<CLineSurface*>& CSurface::GetLinesOfType(int type) const {
  switch (type) {
    case 1: return m_aLines[kRibLines2];
    case 2: return m_aLines[kContourLines];
    case 3: return m_aLines[kAuxiliaryLines];
    case 4: return m_aLines[kTempLines];
    // Type 0 and every number not listed above end here, so a caller gets a valid list for
    // whatever type it passes.
    default: return m_aLines[kRibLines1];
  }
}

void CSurface::RefreshLinePoints(const std::vector<CLineSurface*>& list) const {
  for (CLineSurface* line : list) line->UpdateWorldPoints(m_vNormal, nullptr, m_dPlaneD);
}

// Rewinds the cursor that GetNextLine advances and refreshes the world points once for the whole
// run. The maximum is the point count of the longest line but at least 2: lines of 1, 5 and 3
// points give 5, and an empty list gives 2 with a return of 0.
int CSurface::BeginExtractLines(int type, int& maximum) {
  const std::vector<CLineSurface*>& list = GetLinesOfType(type);
  m_nExtractIndex = 0;
  maximum = 2;
  RefreshLinePoints(list);
  for (const CLineSurface* line : list) maximum = std::max(maximum, line->GetCount());
  return int(list.size());
}

// One cursor serves all types and the type is not remembered, so each call must pass the one given
// to BeginExtractLines. A return of 0 with the cursor past the last line ends the run.
int CSurface::GetNextLine(int type, double* points, int* ids, int* secondIds, int maximum) {
  const std::vector<CLineSurface*>& list = GetLinesOfType(type);
  if (m_nExtractIndex < 0 || m_nExtractIndex >= int(list.size())) return 0;
  return list[std::size_t(m_nExtractIndex++)]->CopyPoints(points, ids, secondIds, nullptr, maximum);
}

// Gives the rib crossings node numbers and returns the bandwidth reached, or -1 when there are no
// nodes or the numbering fails. The nodes' indexes go into nIndex and the final numbers into nAux.
int CSurface::SortLinesNodes() {
  const auto& first = m_aLines[kRibLines1];
  const auto& second = m_aLines[kRibLines2];
  RefreshLinePoints(first);
  RefreshLinePoints(second);
  std::vector<CNodeBuild> nodes;
  AddLinesConexions(first, nodes);
  AddLinesConexions(second, nodes);
  if (nodes.empty()) return -1;
  for (std::size_t e = 0; e < nodes.size(); ++e)
    for (const auto* list : {&first, &second}) {
      int k = 0;
      const CLineSurface* line = FindLineByNode(*list, int(e), k);
      if (!line) continue;
      // The neighbours are the points just before and after on the same line, so a line's end
      // gives one link. A node where two inner points cross gets four, two from each family.
      if (k >= 1) nodes[e].links.push_back(line->GetPoint(k - 1)->nIndex + 1);
      if (k + 1 < line->GetCount()) nodes[e].links.push_back(line->GetPoint(k + 1)->nIndex + 1);
    }
  // The numbering's handles are the node indexes plus one.
  std::vector<RenumNode> records(nodes.size());
  // The records point into the nodes' link vectors, so the nodes must stay alive and unchanged
  // while the numbering reads them.
  for (std::size_t i = 0; i < nodes.size(); ++i)
    records[i] = {int(i) + 1, nodes[i].at.x, nodes[i].at.y, nodes[i].at.z, int(nodes[i].links.size()),
                  nodes[i].links.empty() ? nullptr : nodes[i].links.data()};
  CRenumNudos numbering;
  if (!numbering.SetNodes(unsigned(records.size()), records.data()) || numbering.Run() == 0) return -1;
  for (const CRenumNudos::Number& n : numbering.GetNumbers())
    for (const auto* list : {&first, &second}) {
      int k = 0;
      if (const CLineSurface* line = FindLineByNode(*list, n.handle - 1, k)) line->GetPoint(k)->nAux = n.number;
    }
  return int(numbering.GetBandwidth());
}

// Takes plan coordinates and appends to what the vector already holds, returning only the number
// added. The pointers stay owned by the lines.
int CSurface::CollectAdjacentLinePoints(const std::vector<CLineSurface*>& list, const CVector& p,
                                        std::vector<CLineSurfacePt*>& out) const {
  const std::size_t before = out.size();
  for (const CLineSurface* line : list) {
    const int k = line->FindPointIndex(p.x, p.y, kBand);
    if (k < 0) continue;
    if (k > 0) out.push_back(line->GetPoint(k - 1));
    if (k + 1 < line->GetCount()) out.push_back(line->GetPoint(k + 1));
  }
  return int(out.size() - before);
}

int CSurface::CollectLinkedLinePoints(const CVector& world, std::vector<CLineSurfacePt*>& out) const {
  const CVector p = ToLocal(world);
  for (const LineList list : {kRibLines1, kRibLines2, kContourLines, kExternalLines, kAuxiliaryLines})
    CollectAdjacentLinePoints(m_aLines[list], p, out);
  // The neighbours' world points are refreshed only when there is something to hand out.
  if (!out.empty())
    for (const LineList list : {kRibLines1, kRibLines2, kContourLines, kExternalLines, kAuxiliaryLines})
      RefreshLinePoints(m_aLines[list]);
  // Counts the whole vector, including entries the caller had in it before.
  return int(out.size());
}

CLineSurfacePt* CSurface::FindLinePointAt(double x, double y, double tolerance) const {
  for (const LineList list : {kRibLines1, kRibLines2, kContourLines})
    for (const CLineSurface* line : m_aLines[list])
      if (CLineSurfacePt* p = line->FindPointNear(x, y, tolerance)) return p;
  return nullptr;
}

bool CSurface::GetExtremeLineInfo(const CLine& element, int index, CVector& start, CVector& end, double& d1,
                                  double& d2) const {
  const auto& ribs = m_aLines[kRibLines1];
  if (index < 0 || index >= int(ribs.size()) || ribs[std::size_t(index)]->GetCount() < 1) return false;
  const CLineSurface& line = *ribs[std::size_t(index)];
  const CLineSurfacePt* a = line.GetPoint(0);
  const CLineSurfacePt* b = line.GetPoint(line.GetCount() - 1);
  // Puts the end that refers to the element first, so start is the element's end whichever way the
  // line runs. If both ends refer to it, the line's first point is taken.
  if (a->nReference != element.GetHandle()) {
    if (b->nReference != element.GetHandle()) return false;
    std::swap(a, b);
  }
  start = ToWorld(a->dX, a->dY, m_dPlaneD);
  end = ToWorld(b->dX, b->dY, m_dPlaneD);
  CVector first, last;
  // Without a footprint the method still returns true and leaves d1 and d2 as the caller set them.
  if (element.GetFootprintAlongLine(WorldToPlane(), start, end, first, last)) {
    const CVector plan(a->dX, a->dY, 0);
    d1 = plan.Distance(first);
    d2 = plan.Distance(last);
  }
  return true;
}
