// Keeping the calculation graph whole as bars come in: a bar's ends bound to the nodes at its end
// points, and a new element and what it crosses cut where they meet, so that crossings become
// nodes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/NodeLinks.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

constexpr double kNodeTolerance = CNodeLayer::kNodeTolerance;
constexpr double kCrossingTolerance = 0.001;
constexpr double kCoincidence = 1e-8;
// What cuts and is cut: walls, surfaces and bars of the calculation layers.
constexpr DWORD kCuttingKinds = entity_kinds::kWall | entity_kinds::kSurface | entity_kinds::kBar;

bool IsStraightBar(const CEntity& entity) {
  return entity.GetEntityType() == entity_kinds::kBar && AsLinearElement(entity) != nullptr;
}

bool Near(const CVector& a, const CVector& b, double tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

void AddOnce(std::vector<int>& handles, int handle) {
  if (std::find(handles.begin(), handles.end(), handle) == handles.end()) handles.push_back(handle);
}

void Erase(std::vector<CEntity*>& list, const CEntity* entity) { std::erase(list, entity); }

void Append(std::vector<CEntity*>& list, const std::vector<CEntity*>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

std::vector<CVector> Vertices(const CLine& line) {
  std::vector<CVector> vertices(std::size_t(line.CountVertices()));
  for (int i = 0; i < line.CountVertices(); ++i) line.GetVertex(i, vertices[std::size_t(i)]);
  return vertices;
}

// A piece through the vertices with the line's properties; it keeps the node of the line's end
// it shares and names the line (or what the line was cut from) as its template.
CEntity* MakePiece(const CLine& line, const std::vector<CVector>& vertices, int sharedEnd) {
  // The caller owns the piece. Cloning carries the properties over; the handle and the node at the
  // cut end are then cleared, as both still belong to the uncut line.
  auto* piece = static_cast<CLine*>(line.Clone());
  piece->DeleteVertices();
  for (const CVector& vertex : vertices) piece->AddVertex(vertex);
  piece->SetHandle(0);
  // The link passes down through repeated cuts: a line with handle 12 gives pieces linked to 12,
  // and a piece, whose own handle is 0, hands the same 12 to its own pieces.
  piece->SetLinkHandle(line.GetHandle() > 0 ? line.GetHandle() : line.GetLinkHandle());
  piece->SetEndNode(1 - sharedEnd, 0);
  piece->UpdateBoundingCube();
  return piece;
}

// A plane part that cuts lines: a surface's, or one face of a wall.
struct CuttingFace {
  CPlane plane;
  std::vector<CVector> contour;
  std::function<bool(const CVector&)> contains;
};

double Side(const CPlane& plane, const CVector& p) { return plane.a * p.x + plane.b * p.y + plane.c * p.z + plane.d; }

bool StrictlyInside(const CVector& x, const CVector& p1, const CVector& p2) {
  return IsPointInsideSegmentBox(x, p1, p2) && !Near(x, p1, kCoincidence) && !Near(x, p2, kCoincidence);
}

}  // namespace

// Works on straight bars in calculation layers and returns false for others. Each end gets the
// node within tolerance of its point, or a new one, and the link is stored on both sides: node
// handle in the bar, bar handle in the node. Handles of the nodes used are added to touched, when
// given, without repeats.
bool CIGDoc::ConnectEntityToNodes(CEntity& entity, bool queue, std::vector<int>* touched) {
  if (!entity.IsInCalculationLayer(0) || !IsStraightBar(entity)) return false;
  auto* ends = dynamic_cast<IElementEnds*>(&entity);
  if (!ends) return false;
  ILinearElement& element = *AsLinearElement(entity);
  // Filed before anything changes, so that undo and redo find each state.
  AddObjectToUndoAction(&entity);
  for (int end = 0; end < 2; ++end) {
    CVector point;
    if (!entity.GetVertex(end, point)) break;
    CEntity* node = m_layers.FindNodeAtPoint(point, kNodeTolerance);
    if (node) {
      AddObjectToUndoAction(node);
      CVector at;
      // The end moves onto the node found, so the bar meets it exactly and not merely within
      // tolerance.
      if (node->GetPoint(0, at)) element.SetVertex(end, at);
      node->RemoveFlags(CPoint3D::kExtraPoint);
    } else {
      std::unique_ptr<CNode> made(CreateNode(point));
      if (const CEntity* former = m_layers.FindNode(entity.LineQuery15(end))) made->SetLinkHandle(former->GetHandle());
      // When registration fails the unique_ptr destroys the node and the loop goes on with the
      // other end; after success the model holds it, hence the release.
      if (!RegisterNewEntity(made.get(), m_layers.GetNodeLayer(), queue)) continue;
      node = made.release();
      AddObjectToUndoAction(node);
    }
    ends->SetEndNode(end, node->GetHandle());
    if (auto* links = dynamic_cast<INodeElements*>(node)) links->AddElement(entity.GetHandle());
    if (touched) AddOnce(*touched, node->GetHandle());
  }
  entity.UpdateBoundingCube();
  return true;
}

// Cuts an open line at point into two new lines the caller owns; the line itself is not changed.
// Both outputs are null when it returns false, which also covers a point at either end of the
// line.
bool CIGDoc::SplitLineAt(const CEntity& entity, int segment, const CVector& point, CEntity*& first,
                         CEntity*& second) {
  first = second = nullptr;
  const auto* line = dynamic_cast<const CLine*>(&entity);
  if (!line || line->IsClosed()) return false;
  const std::vector<CVector> vertices = Vertices(*line);
  const int count = int(vertices.size());
  if (count < 2) return false;
  std::vector<CVector> head, tail;
  // A point this close to a vertex is that vertex: an end is no cut, and no piece is a sliver
  // that the next pass would cut again.
  const auto vertex = std::find_if(vertices.begin(), vertices.end(),
                                   [&](const CVector& v) { return Near(v, point, kCrossingTolerance); });
  // At an inner vertex that vertex ends one piece and starts the other, and segment is ignored: A,
  // B, C cut at B gives A-B and B-C.
  if (vertex != vertices.end()) {
    const auto k = vertex - vertices.begin();
    if (k == 0 || k == count - 1) return false;
    head.assign(vertices.begin(), vertex + 1);
    tail.assign(vertex, vertices.end());
  } else {
    // Between vertices the point is added to both pieces: four vertices cut in segment 1 give v0,
    // v1, point and point, v2, v3.
    if (segment < 0 || segment >= count - 1) return false;
    head.assign(vertices.begin(), vertices.begin() + segment + 1);
    head.push_back(point);
    tail.push_back(point);
    tail.insert(tail.end(), vertices.begin() + segment + 1, vertices.end());
  }
  first = MakePiece(*line, head, 0);
  second = MakePiece(*line, tail, 1);
  return true;
}

namespace {

// Cuts the line at the first crossing with a face, as SplitLineBySurface describes.
bool SplitLineByFaces(CIGDoc& document, const CEntity& line, const std::vector<CuttingFace>& faces,
                      std::vector<CEntity*>& out) {
  const auto* element = dynamic_cast<const CLine*>(&line);
  if (!element) return false;
  // A crossing that SplitLineAt refuses, such as one at the line's end, does not stop the search;
  // the next one is tried.
  const auto cut = [&](int segment, const CVector& at) {
    CEntity *first = nullptr, *second = nullptr;
    if (!document.SplitLineAt(line, segment, at, first, second)) return false;
    out.push_back(first);
    out.push_back(second);
    return true;
  };
  for (const CuttingFace& face : faces) {
    const CVector normal = face.plane.Normal();
    for (int i = 0; i < element->GetSegmentCount(); ++i) {
      CVector p1, p2;
      if (!element->GetSegment(i, p1, p2)) continue;
      // A segment lying in the plane has no single crossing with it, so it is tried against the
      // edges of the face's contour, the last edge closing back to the first point.
      if (std::abs(Side(face.plane, p1)) <= kCoincidence && std::abs(Side(face.plane, p2)) <= kCoincidence) {
        const std::size_t n = face.contour.size();
        for (std::size_t e = 0; e < n; ++e) {
          CVector crossing;
          if (GetSegmentsIntersection(crossing, p1, p2, face.contour[e], face.contour[(e + 1) % n],
                                      kCrossingTolerance) &&
              cut(i, crossing))
            return true;
        }
        continue;
      }
      const double w = normal.Dot(p2 - p1);
      if (std::abs(w) <= kCoincidence) continue;
      // Linear along the segment: for the plane z = 0 with p1 at height 2 and p2 at -3, w is -5,
      // and -2 / -5 puts the crossing 0.4 of the way from p1.
      const CVector crossing = p1 + (p2 - p1) * (-Side(face.plane, p1) / w);
      if (StrictlyInside(crossing, p1, p2) && face.contains(crossing) && cut(i, crossing)) return true;
    }
  }
  return false;
}

}  // namespace

bool CIGDoc::SplitLineBySurface(const CEntity& line, const CEntity& surface, std::vector<CEntity*>& out) {
  CuttingFace face;
  if (!surface.GetPlane(face.plane, 0)) return false;
  CVector point;
  for (int i = 0; i < surface.GetPointCount(); ++i)
    if (surface.GetPoint(i, point)) face.contour.push_back(point);
  face.contains = [&](const CVector& p) { return surface.ContainsPoint(p); };
  return SplitLineByFaces(*this, line, {face}, out);
}

bool CIGDoc::SplitLineByWall(const CEntity& line, const CEntity& entity, std::vector<CEntity*>& out) {
  const auto* wall = dynamic_cast<const CWall*>(&entity);
  if (!wall) return false;
  const int count = wall->GetBasePointCount();
  // Four base points make four panels in a closed wall and three in an open one; the modulo below
  // brings the last panel of a closed wall back to point 0.
  const int panels = wall->IsClosed() ? count : count - 1;
  const CVector rise = wall->GetPlaneNormal() * wall->GetHeight();
  std::vector<CuttingFace> faces;
  for (int panel = 0; panel < panels; ++panel) {
    CuttingFace face;
    CVector a, b;
    if (!wall->GetPanelPlane(face.plane, panel) || !wall->GetPoint(panel, a) ||
        !wall->GetPoint((panel + 1) % count, b))
      continue;
    face.contour = {a, b, b + rise, a + rise};
    // The panel number is captured by value: the loop variable has moved on by the time the face
    // is tested.
    face.contains = [wall, panel](const CVector& p) { return wall->IsPointOnPanelFace(p, panel) != 0; };
    faces.push_back(std::move(face));
  }
  return SplitLineByFaces(*this, line, faces, out);
}

// Walks the reference's points until GetPoint fails and cuts at the first one that lies inside a
// segment; as in the other splits, one call makes at most one cut.
bool CIGDoc::SplitLineAtPoints(const CEntity& line, const CEntity& reference, std::vector<CEntity*>& out) {
  const auto* element = dynamic_cast<const CLine*>(&line);
  if (!element) return false;
  for (int i = 0; i < element->GetSegmentCount(); ++i) {
    CVector p1, p2, q;
    if (!element->GetSegment(i, p1, p2)) continue;
    for (int k = 0; reference.GetPoint(k, q); ++k) {
      if (Near(q, p1, kCoincidence) || Near(q, p2, kCoincidence)) continue;
      if (!IsPointOnSegmentEx(q, p1, p2, false, kCrossingTolerance)) continue;
      CEntity *first = nullptr, *second = nullptr;
      if (!SplitLineAt(line, i, q, first, second)) continue;
      out.push_back(first);
      out.push_back(second);
      return true;
    }
  }
  return false;
}

// The pieces of a go to first, those of b to second, and both must come in empty, as their
// contents tell whether a cut was made. Two lines can both be cut; against a surface, wall or
// block reference only the line is.
bool CIGDoc::IntersectAndSplit(CEntity& a, CEntity& b, std::vector<CEntity*>& first, std::vector<CEntity*>& second) {
  if (&a == &b) return false;
  const auto* lineA = dynamic_cast<const CLine*>(&a);
  const auto* lineB = dynamic_cast<const CLine*>(&b);
  if (lineA && lineB) {
    for (int i = 0; i < lineA->GetSegmentCount(); ++i) {
      CVector a1, a2;
      if (!lineA->GetSegment(i, a1, a2)) continue;
      for (int j = 0; j < lineB->GetSegmentCount(); ++j) {
        CVector b1, b2, crossing;
        if (!lineB->GetSegment(j, b1, b2) || !GetSegmentsIntersection(crossing, a1, a2, b1, b2, kCrossingTolerance))
          continue;
        for (auto [line, segment, out] : {std::tuple{&a, i, &first}, std::tuple{&b, j, &second}}) {
          CEntity *head = nullptr, *tail = nullptr;
          // In a T junction the crossing is an end of one line, so that one is refused and only
          // the other is cut.
          if (!SplitLineAt(*line, segment, crossing, head, tail)) continue;
          out->push_back(head);
          out->push_back(tail);
        }
        if (!first.empty() || !second.empty()) return true;
      }
    }
    return false;
  }
  // The line's pieces go with the line, whichever of the two it is.
  CEntity& line = lineA ? a : b;
  CEntity& other = lineA ? b : a;
  std::vector<CEntity*>& out = lineA ? first : second;
  if (!lineA && !lineB) return false;
  if (other.IsSurface()) return SplitLineBySurface(line, other, out);
  if (other.IsWall()) return SplitLineByWall(line, other, out);
  if (other.IsBlockRef()) return SplitLineAtPoints(line, other, out);
  return false;
}

// Works out the cuts without changing the model. At the end toAdd holds what should be in the
// model, toRemove all that was cut, and pieces what is left of element alone. A new line across
// one bar gives four entries in toAdd, two in toRemove and two in pieces. True means at least one
// cut.
bool CIGDoc::SplitAtIntersections(CEntity& element, std::vector<CEntity*>& pieces, std::vector<CEntity*>& toAdd,
                                  std::vector<CEntity*>& toRemove) {
  if (!dynamic_cast<CLine*>(&element) && !element.IsBlockRef()) return false;
  toAdd.push_back(&element);
  pieces.push_back(&element);
  std::vector<CEntity*> work{&element};
  CEntsGroup group;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(group, kCuttingKinds, layer_flags::kCalculation);
  std::vector<CEntity*> candidates;
  for (CEntity* entity : group.Entities())
    if (entity != &element && entity->GetBox().IntersectsTol(element.GetBox(), kCrossingTolerance))
      candidates.push_back(entity);
  if (candidates.empty()) return false;
  // Every cut starts a new pass; a pass without one ends the search.
  const auto cutOnce = [&] {
    for (CEntity* w : work)
      for (CEntity* c : candidates) {
        std::vector<CEntity*> ofWork, ofCandidate;
        if (c == w || !IntersectAndSplit(*w, *c, ofWork, ofCandidate)) continue;
        if (!ofWork.empty()) {
          Erase(work, w), Erase(toAdd, w), Erase(pieces, w);
          toRemove.push_back(w);
          Append(work, ofWork), Append(toAdd, ofWork), Append(pieces, ofWork);
        }
        if (!ofCandidate.empty()) {
          Erase(candidates, c), Erase(toAdd, c);
          toRemove.push_back(c);
          Append(candidates, ofCandidate), Append(toAdd, ofCandidate);
        }
        // The lists the two loops walk have just changed, so going on with them would use invalid
        // iterators; the search starts afresh instead.
        return true;
      }
    return false;
  };
  while (cutOnce()) {
  }
  return toAdd.size() > 1;
}

// On false the model is not touched, though pieces may already hold the element itself.
bool CIGDoc::SplitNewLine(CEntity& element, std::vector<CEntity*>& pieces, bool notify) {
  std::vector<CEntity*> toAdd, toRemove;
  if (!SplitAtIntersections(element, pieces, toAdd, toRemove)) return false;
  // The filtering of pieces reads toAdd as it stands after the replacement, so it has to follow
  // this call.
  ReplaceEntities(toAdd, toRemove, notify);
  // What the model took of the new element.
  std::erase_if(pieces, [&](CEntity* piece) { return std::find(toAdd.begin(), toAdd.end(), piece) == toAdd.end(); });
  return true;
}
