// What ties a linear element to the analytical model: its end points and segments, its end
// nodes, the nodes found along it, its verticality and distance to points, and its entry in the
// information tree.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Linear/LineSurface.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/ModelStrings.h"

namespace {

constexpr double kOnLineTolerance = 0.001;
// IsVertical adds this, in radians, to its caller's tolerance, so a tolerance of 0 still accepts a
// lean of about 1 in 1000.
constexpr double kVerticalAllowance = 0.001;
constexpr double kFullTurn = 6.283185307179586;
// How far the line that cuts a footprint reaches beyond its two points.
constexpr double kFootprintReach = 2000;
constexpr int kNodesImage = 78, kNodeImage = 93, kGeometryImage = 45, kPointsImage = 39, kLengthImage = 26,
              kAxisImage = 94;

// The angle between two directions, 0 when either is null.
double AngleBetween(const CVector& a, const CVector& b) {
  const double la = a.Length(), lb = b.Length();
  if (IsNearZero(la) || IsNearZero(lb)) return 0;
  // Rounding can push the quotient of two parallel vectors just past 1, where acos gives NaN; the
  // clamp keeps it in range.
  return std::acos(std::clamp(a.Dot(b) / (la * lb), -1.0, 1.0));
}

// Adds up the angles under which p sees the three edges. Inside the triangle or along an edge they
// make a full turn, as 3 x 120 degrees from the centre of an equilateral one; off its plane or
// outside it they make less. The tolerance is therefore an angle in radians, not a distance.
bool IsInsideTriangle(const CVector& p, const CVector& a, const CVector& b, const CVector& c, double tolerance) {
  const double sum = AngleBetween(b - p, a - p) + AngleBetween(c - p, b - p) + AngleBetween(a - p, c - p);
  return std::abs(sum - kFullTurn) < tolerance;
}

}  // namespace

// ---- End points and segments

bool CLine::GetEndPoint(int end, CVector& out) const {
  if (m_vertices.size() < 2 || end < 0 || end > 1) return false;
  out = end == 0 ? V(0) : V(m_vertices.size() - 1);
  return true;
}

// An end of 0 moves the first vertex and any other value the last, so on a polyline the inner
// vertices stay put.
int CLine::SetEndFromEntity(int end, const CEntity& entity) {
  CVector point;
  entity.GetVertex(0, point);
  *GetVertexAt(end == 0 ? 0 : CountVertices() - 1) = point;
  return 1;
}

int CLine::SetEndsFromEntities(const CEntity& first, const CEntity& second) {
  // The lines below index the vertices directly, so the second one is checked before either is
  // written.
  CheckVertexIndex(1);
  first.GetVertex(0, *m_vertices[0]);
  second.GetVertex(0, *m_vertices[1]);
  return 1;
}

// A closed path has one more segment, from the last vertex back to the first: four vertices give 4
// closed and 3 open. The empty case is taken apart because an open path would otherwise count -1.
int CLine::GetSegmentCount() const {
  if (m_vertices.empty()) return 0;
  return IsClosed() ? CountVertices() : CountVertices() - 1;
}

// The modulo serves the closing segment: with four vertices, index 3 runs from V(3) to V(0). An
// index out of range returns false and leaves a and b alone, which lets IsAtPoint use the call as
// its loop condition.
bool CLine::GetSegment(int index, CVector& a, CVector& b) const {
  if (index < 0 || index >= GetSegmentCount()) return false;
  a = V(std::size_t(index));
  b = V((std::size_t(index) + 1) % m_vertices.size());
  return true;
}

// Compares with the vector's own equality, where FindVertex allows kVertexTolerance. On a miss the
// index keeps the caller's value.
bool CLine::FindVertexExact(const CVector& point, int& index) const {
  for (std::size_t i = 0; i < m_vertices.size(); ++i)
    if (V(i) == point) {
      index = int(i);
      return true;
    }
  return false;
}

bool CLine::GetFirstVertex(CVector& out) const { return GetVertex(0, out); }

bool CLine::GetLastVertex(CVector& out) const { return GetVertex(CountVertices() - 1, out); }

// ---- End nodes

bool CLine::GetNode(int end, int& handle) const {
  // The handle is written even when the result is false; zero or a negative value means that the
  // end has no node.
  handle = end == 0 ? m_startNode : m_endNode;
  return handle > 0;
}

bool CLine::SetNode(int end, int handle) {
  SetEndNode(end == 0 ? 0 : 1, handle);
  return end == 0 || end == 1;
}

// At most one end changes, the start being tried first: if both hold the old handle, the end node
// keeps it.
bool CLine::ReplaceNode(int oldHandle, int newHandle) {
  if (m_startNode == oldHandle) m_startNode = newHandle;
  else if (m_endNode == oldHandle) m_endNode = newHandle;
  else return false;
  return true;
}

// Handle and position must match at the same end; the start node's handle found at the last vertex
// does not count.
bool CLine::IsEndNodeAt(const CNode& node, double tolerance) const {
  if (m_vertices.empty()) return false;
  const CVector& at = node.GetPositionRef();
  return (node.GetHandle() == m_startNode && V(0).IsEqual(at, tolerance)) ||
         (node.GetHandle() == m_endNode && V(m_vertices.size() - 1).IsEqual(at, tolerance));
}

bool CLine::SnapEndToNode(const CNode& node) {
  if (m_vertices.size() < 2) return false;
  if (node.GetHandle() == m_startNode) *m_vertices[0] = node.GetPositionRef();
  else if (node.GetHandle() == m_endNode) *m_vertices[1] = node.GetPositionRef();
  else return false;
  return true;
}

bool CLine::HasNodeLink(int handle) const {
  return std::find(m_nodeLinks.begin(), m_nodeLinks.end(), handle) != m_nodeLinks.end();
}

// The nodes of the group on the bar, ordered from its start, are appended to its links, and
// each pair of neighbours learns of the other.
bool CLine::LinkNodesOnLine(const std::vector<CEntity*>& group) {
  if (!IsLine()) return false;
  struct Found {
    double distance;
    CNode* node;
  };
  std::vector<Found> ordered;
  for (CEntity* entity : group) {
    auto* node = dynamic_cast<CNode*>(entity);
    if (!node) continue;
    const CVector& at = node->GetPositionRef();
    if (!IsPointOnSegmentEx(at, V(0), V(1), true, kOnLineTolerance)) continue;
    const double distance = at.Distance(V(0));
    // Insertion keeps the list sorted by distance from the start: nodes met at 5, 2 and 3 end up
    // as 2, 3, 5. A node level with an earlier one, within kEpsilon, goes in before it.
    const auto place = std::find_if(ordered.begin(), ordered.end(), [&](const Found& f) {
      return f.distance >= distance - kEpsilon;
    });
    ordered.insert(place, {distance, node});
  }
  for (const Found& f : ordered) m_nodeLinks.push_back(f.node->GetHandle());
  // Runs only after the sort, since neighbours in this list are taken as neighbours along the bar.
  // Fewer than two nodes make no pair.
  for (std::size_t i = 1; i < ordered.size(); ++i) {
    ordered[i - 1].node->AddNodeLink(ordered[i].node->GetHandle());
    ordered[i].node->AddNodeLink(ordered[i - 1].node->GetHandle());
  }
  return true;
}

// ---- Relations to points

bool CLine::IsVertical(double tolerance) const {
  if (m_vertices.size() < 2) return false;
  // The reference axis points the way the bar runs, so one drawn downwards, from z = 3 to z = 0,
  // measures an angle near 0 and not near pi.
  const CVector up = V(0).z > V(1).z + kEpsilon ? CVector(0, 0, -1) : CVector(0, 0, 1);
  return AngleBetween(V(1) - V(0), up) <= tolerance + kVerticalAllowance;
}

// Measures to points and nodes only, and returns -1 for no distance: this is no simple bar, the
// entity is another kind or one of the bar's own end nodes, or no perpendicular foot is found. A
// point on the bar gives 0, so callers must test for a negative value, not for zero.
double CLine::DistanceTo(const CEntity& entity) const {
  if (!IsLine() || !(entity.IsPoint3D() || entity.IsNode()) || IsEndNode(entity.GetHandle())) return -1;
  CVector p;
  entity.GetVertex(0, p);
  if (IsPointOnSegment(p, V(0), V(1), true)) return 0;
  CVector foot;
  if (!GetPerpendicularFoot(p, V(0), V(1), foot, true)) return -1;
  const double distance = p.Distance(foot);
  return distance > kEpsilon ? distance : -1;
}

bool CLine::GetDistanceTo(const CEntity& other, double& distance) const {
  const double measured = DistanceTo(other);
  if (measured < 0) return false;
  distance = measured;
  return true;
}

bool CLine::IsAtPoint(const CVector& point, double tolerance) const {
  CVector a, b;
  for (int i = 0; GetSegment(i, a, b); ++i)
    if (IsPointOnSegmentEx(point, a, b, true, tolerance)) return true;
  return false;
}

bool CLine::IsInsideQuad(const CVector& a, const CVector& b, const CVector& c, const CVector& d,
                         double tolerance) const {
  if (m_vertices.size() < 2) return false;
  // The three triangles cover a convex quad whether its corners run a, b, c, d (abd with bdc) or
  // a, b, d, c (abc with bdc).
  const auto inside = [&](const CVector& p) {
    return IsInsideTriangle(p, a, b, c, tolerance) || IsInsideTriangle(p, a, b, d, tolerance) ||
           IsInsideTriangle(p, b, d, c, tolerance);
  };
  return inside(V(0)) && inside(V(1));
}

// Cuts the solid's lengthwise edges, seen in plan after the matrix, with the line through a and b,
// and returns the first and last distinct crossings. Fewer than two crossings give false and leave
// both outputs untouched.
bool CLine::GetFootprintAlongLine(const CMat4x4& m, const CVector& a, const CVector& b, CVector& first,
                                  CVector& last) const {
  CVector from = a * m, to = b * m;
  from.z = to.z = 0;
  CVector d = to - from;
  // If both points fall on the same spot in plan, d stays null, p equals q and each determinant
  // below is 0, so no crossing is found.
  if (!IsNearZero(d.Length())) d.Normalize();
  const CVector p = from - d * kFootprintReach, q = to + d * kFootprintReach;
  const std::vector<CVector> rings = RenderRings(&m);
  // The first half of the array is the start ring and the second half the end ring, so k and count
  // + k are the two ends of one lengthwise edge.
  const std::size_t count = rings.size() / 2;
  if (count == 0) return false;
  CLineSurface crossings;
  for (std::size_t k = 0; k < count; ++k) {
    const CVector& s = rings[k];
    const CVector& e = rings[count + k];
    // Solves for t along the cut and u along the edge. With p (0,0), q (10,0), s (4,-1) and e
    // (4,3), det is 40, t is 16/40 = 0.4 and u is 10/40 = 0.25, which meets at (4,0). A
    // determinant near 0 means parallel lines or an edge that is a point in plan.
    const double det = (q.x - p.x) * (e.y - s.y) - (q.y - p.y) * (e.x - s.x);
    if (std::abs(det) < std::numeric_limits<double>::epsilon()) continue;
    const double t = ((s.x - p.x) * (e.y - s.y) - (s.y - p.y) * (e.x - s.x)) / det;
    const double u = ((s.x - p.x) * (q.y - p.y) - (s.y - p.y) * (q.x - p.x)) / det;
    if (t < 0 || t > 1 || u < 0 || u > 1) continue;
    const double x = p.x + t * (q.x - p.x), y = p.y + t * (q.y - p.y);
    if (!crossings.FindPointNear(x, y, CLineSurface::kMergeTolerance)) crossings.AppendPointCopy(CLineSurfacePt(x, y, 0, 0));
  }
  if (crossings.GetCount() < 2) return false;
  // The crossings stand in the order of the ring's edges, not sorted from a towards b.
  first = CVector(crossings.GetPoint(0)->dX, crossings.GetPoint(0)->dY, 0);
  last = CVector(crossings.GetPoint(crossings.GetCount() - 1)->dX, crossings.GetPoint(crossings.GetCount() - 1)->dY, 0);
  return true;
}

// ---- Information

InfoTreeItem CLine::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  CString text;
  // The branch appears only when both ends have a node; each entry carries its node's handle as
  // item data.
  if (m_startNode > 0 && m_endNode > 0) {
    const InfoTreeItem nodes = tree.InsertItem("Nudos", kNodesImage, item);
    for (const auto& [format, handle] : {std::pair{"Nudo inicial: %d", m_startNode}, std::pair{"Nudo final: %d", m_endNode}}) {
      text.Format(format, handle);
      tree.SetItemData(tree.InsertItem(text, kNodeImage, nodes), handle);
    }
  }
  const InfoTreeItem geometry = tree.InsertItem(ModelString(model_ids::kGeometry), kGeometryImage, item);
  text.Format("Puntos (%d)", CountVertices());
  const InfoTreeItem points = tree.InsertItem(text, kPointsImage, geometry);
  for (std::size_t i = 0; i < m_vertices.size(); ++i) {
    text.Format("%d", int(i) + 1);
    V(i).FormatLabeled(text, kPointsImage, tree, points);
  }
  text.Format(ModelString(model_ids::kLength), geo::FormatNumber(GetLength(), 4, 2).GetString());
  tree.InsertItem(text, kLengthImage, geometry);
  // The effective length and the offset axis are listed only when the render info exists and its
  // AddInfo succeeds.
  if (!m_renderInfo || !m_renderInfo->AddInfo(tree, geometry)) return item;
  if (IsLine()) {
    text.Format("Longitud efectiva = %s", geo::FormatNumber(GetRenderedLength(), 4, 2).GetString());
    tree.InsertItem(text, kLengthImage, geometry);
  }
  CVector start, end;
  if (GetOffsetAxisPoints(start, end)) {
    const InfoTreeItem axis = tree.InsertItem("Directriz", kAxisImage, geometry);
    start.FormatLabeled("P1", kPointsImage, tree, axis);
    end.FormatLabeled("P2", kPointsImage, tree, axis);
  }
  return item;
}

// Tells whether a vertex of the path, inner ones included, lies within the tolerance of the
// entity's first point; an entity without one gives 0.
int CLine::LineQuery20(const CEntity& node, double tolerance) const {
  CVector position, vertex;
  if (!node.GetPoint(0, position)) return 0;
  for (int i = 0; GetVertex(i, vertex); ++i)
    if (vertex.IsEqual(position, tolerance)) return 1;
  return 0;
}
