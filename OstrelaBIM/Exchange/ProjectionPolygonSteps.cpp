// The polygon's part in each step of the projection: cutting lines with other faces, removal of
// outlines that coincide with others, splitting at crossings, visibility of the pieces and the
// seams between coplanar faces of one colour.
#include <cmath>

#include "OstrelaBIM/Exchange/ProjectionPolygon.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"

namespace {

constexpr double e = kProjectionTolerance;
// The crossing of the plane line with a side is looked for within this distance.
constexpr double kCrossingTolerance = 0.001;
// A piece lies on a plane when both ends are this close to it.
constexpr double kOnPlaneTolerance = 0.001;
// The probes on either side of a piece that tell a seam from an outer edge.
constexpr double kSeamProbe = 0.0001;
// The last parameter that still counts as on a segment.
constexpr double kParameterEnd = 1.00000001;

// Drops the hidden and drawn flags of the list point; only the position goes into a new cutting
// line.
CVector AsVector(const CPtSeg& p) { return CVector(p.x, p.y, p.z); }

// Lets a crossing slightly past either end count, so that a segment which just reaches another
// still splits it despite rounding.
bool ParameterOnSegment(double t) { return t >= -e && t <= kParameterEnd; }

double SmallerDepth(const CVector& a, const CVector& b) { return a.z < b.z ? a.z : b.z; }

}  // namespace

// Takes the line where the two planes meet, cuts it at its crossings with the sides of both faces,
// and stores as cutting lines of this polygon the pieces whose midpoint lies in both. The other
// polygon is only read, so its own lines need a call the other way round.
void CPolygon::IntersectFace(const CPolygon& other, int& count) {
  CVector p1, p2;
  if (!BoxesOverlap(other) || !IntersectPlanes(other, p1, p2)) return;
  if (IsOnSideLine(p1, p2) || other.IsOnSideLine(p1, p2)) return;
  CLstPtSeg line(p1, p2);
  for (const CPolygon* face : {static_cast<const CPolygon*>(this), &other}) {
    for (int i = 0; i < face->m_count; ++i) {
      CVector crossing;
      if (GetSegmentsIntersection(crossing, p1, p2, face->m_vertices[std::size_t(i)], face->SideEnd(i),
                                  kCrossingTolerance))
        line.InsertPoint(crossing.x, crossing.y);
    }
  }
  // Only pieces between two crossings can lie inside both faces.
  for (int k = 1; k + 2 < line.GetPointCount(); ++k) {
    // The first and last pieces run out to the ends of the long plane line and are skipped. With
    // two crossings the list holds four points, and only k = 1, the piece between the crossings,
    // is tested.
    const CVector middle = line.GetMidpoint(k);
    if (!ContainsPoint(middle) || !other.ContainsPoint(middle)) continue;
    m_edges.push_back(
        std::make_unique<CEdge>(AsVector(line.points[std::size_t(k)]), AsVector(line.points[std::size_t(k) + 1])));
    ++count;
  }
}

// Enters the link in both polygons, so it is meant to be called once for a pair; a second call in
// the other order would list each neighbour twice.
void CPolygon::LinkIfOverlapping(CPolygon& other) {
  if (!BoxesOverlapXY(other)) return;
  AddNeighbour(&other);
  other.AddNeighbour(this);
}

// A non-empty list is the mark of a kept side. When two sides coincide at equal depth, the one
// passed to KeepSide first stays and the later one finds it here, so the answer depends on testing
// and keeping in turn.
bool CPolygon::SideOverlapsSide(int i, const CPolygon& other, int k) const {
  const CVector &a = m_vertices[std::size_t(i)], &b = SideEnd(i);
  const CVector &c = other.m_vertices[std::size_t(k)], &d = other.SideEnd(k);
  if (!SegmentsCoincide(a, b, c, d)) return false;
  return IsAbove(c, d, a, b) || !other.m_sides[std::size_t(k)].IsEmpty();
}

bool CPolygon::SideOverlapsEdge(int i, const CPolygon& other, int k) const {
  const CVector &a = m_vertices[std::size_t(i)], &b = SideEnd(i);
  const CEdge& partner = *other.m_edges[std::size_t(k)];
  if (!SegmentsCoincide(a, b, partner.start, partner.end)) return false;
  return IsAbove(partner.start, partner.end, a, b) || !partner.points.IsEmpty();
}

bool CPolygon::EdgeOverlapsSide(int i, const CPolygon& other, int k) const {
  const CEdge& candidate = *m_edges[std::size_t(i)];
  const CVector &c = other.m_vertices[std::size_t(k)], &d = other.SideEnd(k);
  if (!SegmentsCoincide(candidate.start, candidate.end, c, d)) return false;
  // Larger z is nearer. Comparing the smaller end depth means that the side counts as nearer only
  // when even its farther end lies in front of the cutting line by more than the tolerance.
  return SmallerDepth(c, d) > candidate.GetDepth() + e || !other.m_sides[std::size_t(k)].IsEmpty();
}

bool CPolygon::EdgeOverlapsEdge(int i, const CPolygon& other, int k) const {
  const CEdge& candidate = *m_edges[std::size_t(i)];
  const CEdge& partner = *other.m_edges[std::size_t(k)];
  if (!SegmentsCoincide(candidate.start, candidate.end, partner.start, partner.end)) return false;
  return partner.GetDepth() > candidate.GetDepth() + e || !partner.points.IsEmpty();
}

// Turns the empty list into a single piece from corner to corner, which also marks the side as
// kept for the overlap tests and the splitting. A second call for the same side would append both
// ends again.
void CPolygon::KeepSide(int i) {
  const CVector &a = m_vertices[std::size_t(i)], &b = SideEnd(i);
  CLstPtSeg& side = m_sides[std::size_t(i)];
  side.AppendPoint(a.x, a.y, a.z, 0);
  side.AppendPoint(b.x, b.y, b.z, 0);
}

void CPolygon::KeepEdge(int i) {
  CEdge& edge = *m_edges[std::size_t(i)];
  edge.points.AppendPoint(edge.start.x, edge.start.y, edge.start.z, 0);
  edge.points.AppendPoint(edge.end.x, edge.end.y, edge.end.z, 0);
}

// Solves the crossing in x-y only, with t along AB and s along CD. For A (0,0), B (4,0), C (1,-1),
// D (1,1), m is 8, t is 2/8 = 0.25 and s is 4/8 = 0.5, so both lists receive the point (1,0).
int CPolygon::SplitPieces(const CPtSeg& a, const CPtSeg& b, const CPtSeg& c, const CPtSeg& d, CLstPtSeg& listAB,
                          CLstPtSeg& listCD) {
  const double m = (d.y - c.y) * (b.x - a.x) - (d.x - c.x) * (b.y - a.y);
  if (m == 0) return 0;  // parallel or collinear segments never split each other
  const double t = ((a.y - c.y) * (d.x - c.x) - (a.x - c.x) * (d.y - c.y)) / m;
  const double s = ((a.y - c.y) * (b.x - a.x) - (a.x - c.x) * (b.y - a.y)) / m;
  if (!ParameterOnSegment(t) || !ParameterOnSegment(s)) return 0;
  const double x = a.x + t * (b.x - a.x), y = a.y + t * (b.y - a.y);
  // Depth is not passed, because segments that cross in the view may lie at different depths
  // there.
  listAB.InsertPoint(x, y);
  listCD.InsertPoint(x, y);
  return 1;
}

namespace {

// The crossing of two kept lists, inserted into both; the ends are copied, as inserting moves the
// points (never the ends).
void SplitWith(CLstPtSeg& list, CLstPtSeg& other) {
  // A side or cutting line that was not kept has no ends to read. The callers make the same check
  // for the first list before they come here.
  if (other.IsEmpty()) return;
  const CPtSeg a = list.points.front(), b = list.points.back();
  const CPtSeg c = other.points.front(), d = other.points.back();
  CPolygon::SplitPieces(a, b, c, d, list, other);
}

}  // namespace

void CPolygon::SplitAgainstLists(CLstPtSeg& list, CPolygon& other) {
  for (CLstPtSeg& side : other.m_sides) SplitWith(list, side);
  for (auto& edge : other.m_edges) SplitWith(list, edge->points);
}

// Neighbours only bring in the lines of other polygons; without this pass a side would stay in one
// piece where the polygon's own cutting line meets it.
void CPolygon::SplitOwnEdges() {
  for (auto& edge : m_edges) {
    if (edge->points.IsEmpty()) continue;
    for (CLstPtSeg& side : m_sides) SplitWith(edge->points, side);
  }
}

// Inserts points into the lists of both polygons, so piece numbers can change in either one.
// Finish the splitting of all polygons before storing anything by piece number.
void CPolygon::SplitByNeighbour(CPolygon& other) {
  for (CLstPtSeg& side : m_sides)
    if (!side.IsEmpty()) SplitAgainstLists(side, other);
  for (auto& edge : m_edges)
    if (!edge->points.IsEmpty()) SplitAgainstLists(edge->points, other);
}

void CPolygon::SplitByNeighbours() {
  if (m_neighbours.empty()) return;
  SplitOwnEdges();
  for (CPolygon* other : m_neighbours) SplitByNeighbour(*other);
}

// One midpoint decides for the whole piece, which holds only once the lists are split at their
// crossings. A midpoint at z 2 under a face at z 5 is hidden; at equal depth it is not, so
// coplanar faces do not hide each other. The flag sits on the piece's first point.
bool CPolygon::HidesPiece(CLstPtSeg& list, int j, const CPolygon& other) {
  if (other.m_transparent) return false;
  const CVector middle = list.GetMidpoint(j);
  if (!other.ContainsPointXY(middle) || !(middle.z < other.GetDepthAt(middle) - e)) return false;
  list.points[std::size_t(j)].hidden = 1;
  return true;
}

bool CPolygon::HideSidePiece(int i, int j, const CPolygon& other) {
  return HidesPiece(m_sides[std::size_t(i)], j, other);
}

bool CPolygon::HideEdgePiece(int i, int j, const CPolygon& other) {
  return HidesPiece(m_edges[std::size_t(i)]->points, j, other);
}

// Only sets hidden flags and never clears them. The first neighbour that hides a piece settles it,
// so the order of the neighbours does not affect the result.
void CPolygon::ClassifyPieces() {
  const auto classify = [this](CLstPtSeg& list) {
    for (int j = 0; j < list.GetPieceCount(); ++j)
      for (const CPolygon* other : m_neighbours)
        if (HidesPiece(list, j, *other)) break;
  };
  for (CLstPtSeg& side : m_sides) classify(side);
  for (auto& edge : m_edges) classify(edge->points);
}

bool CPolygon::LiesOnFace(int i, int j, const CPolygon& other) const {
  const CLstPtSeg& side = m_sides[std::size_t(i)];
  const CPtSeg& p = side.points[std::size_t(j)];
  const CPtSeg& q = side.points[std::size_t(j) + 1];
  const auto onPlane = [&other](const CPtSeg& s) {
    return std::fabs(other.m_a * s.x + other.m_b * s.y + other.m_c * s.z + other.m_d) <= kOnPlaneTolerance;
  };
  if (!onPlane(p) || !onPlane(q)) return false;
  const CVector middle = side.GetMidpoint(j);
  if (IsCoplanar(other)) {
    // The normal of the piece in x-y, for a probe on each side. For two squares sharing the side x
    // = 1, the probes at 0.9999 and 1.0001 each fall in one square: a seam. With both squares on
    // the same side, one probe falls in neither and the piece stays as an outer edge.
    double nx = -(q.y - p.y), ny = q.x - p.x;
    const double length = std::sqrt(nx * nx + ny * ny);
    // A piece with no length in x-y keeps a zero normal, which avoids a division by zero.
    if (length > 0) nx /= length, ny /= length;
    for (const double sign : {1.0, -1.0}) {
      const CVector probe(middle.x + sign * kSeamProbe * nx, middle.y + sign * kSeamProbe * ny, 0);
      if (!ContainsPointXY(probe) && !other.ContainsPointXY(probe)) return false;
    }
  }
  return other.TouchesPoint(middle);
}

// Tests every pair of faces on the piece, not just pairs with this polygon. The foot of a wall
// standing on the seam of two coplanar floors of one colour is thus discarded because of the two
// floors.
bool CPolygon::DiscardCoplanarPiece(int i, int j, const std::vector<const CPolygon*>& faces) {
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (std::size_t g = f + 1; g < faces.size(); ++g) {
      if (faces[f]->m_color != faces[g]->m_color || !faces[f]->IsCoplanar(*faces[g])) continue;
      m_sides[std::size_t(i)].points[std::size_t(j)].drawn = 0;
      return true;
    }
  }
  return false;
}

void CPolygon::DiscardCoplanarPieces(int& count) {
  std::vector<const CPolygon*> faces;
  for (int i = 0; i < m_count; ++i) {
    if (m_sides[std::size_t(i)].notDrawn) continue;
    for (int j = 0; j < m_sides[std::size_t(i)].GetPieceCount(); ++j) {
      if (!IsSidePieceVisible(i, j)) continue;
      // The list always starts with this polygon, so a size above 1 means that at least one
      // neighbour also lies on the piece.
      faces.assign(1, this);
      for (const CPolygon* other : m_neighbours)
        if (!other->IsEdgeOn() && BoxesOverlap(*other) && LiesOnFace(i, j, *other)) faces.push_back(other);
      if (faces.size() > 1 && DiscardCoplanarPiece(i, j, faces)) ++count;
    }
  }
}
