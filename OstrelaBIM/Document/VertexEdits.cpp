// The vertex commands of the selection tool, each kind through its own editing operations: lines
// keep at least two vertices and insert none while rendered, surfaces and prisms always take an
// insertion, camera paths keep two points.
#include "OstrelaBIM/Document/VertexEdits.h"

#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace bim {

namespace {

// Upper bound of 1,048,576 steps on the first walk in HasVertexAt, which otherwise ends only when
// GetVertex answers false.
constexpr int kMostVertices = 1 << 20;

// Compares with the tolerance the header publishes, so a test before an edit and a check after it
// agree on what counts as the same point.
bool Near(const CVector& a, const CVector& b) { return a.IsEqual(b, kVertexEditTolerance); }

}  // namespace

// Tries three sources in turn and stops at the first match: the vertices until GetVertex runs out,
// the entity's points, and the raised ring of a prism. An index that GetPoint refuses is skipped
// and does not end the second loop.
bool HasVertexAt(const CEntity& entity, const CVector& point) {
  CVector at;
  for (int i = 0; i < kMostVertices && entity.GetVertex(i, at); ++i)
    if (Near(at, point)) return true;
  for (int i = 0; i < entity.GetPointCount(); ++i)
    if (entity.GetPoint(i, at) && Near(at, point)) return true;
  // A prism's top ring has the vertices of its base raised.
  if (const auto* prism = dynamic_cast<const CPrism*>(&entity))
    for (int i = 0; i < prism->GetVertexCount(); ++i)
      if (prism->GetVertexAtLevel(i, true, at) && Near(at, point)) return true;
  return false;
}

bool MoveVertex(CEntity& entity, const CVector& from, const CVector& to) {
  // Lines must be caught before the general call, because a CLine is a CEntity too and would
  // otherwise go through MovePoint.
  if (auto* line = dynamic_cast<CLine*>(&entity)) return line->MoveGrip(from, to);
  return entity.MovePoint(from, to) != 0;
}

// Surfaces and prisms judge the vertex at the point, while lines and camera paths answer for the
// whole entity and ignore the point.
bool CanDeleteVertex(const CEntity& entity, const CVector& point) {
  if (const auto* line = dynamic_cast<const CLine*>(&entity)) return line->CanDeleteGrip();
  if (const auto* surface = dynamic_cast<const CSurface*>(&entity)) return surface->CanDeleteGrip(point) != 0;
  if (const auto* prism = dynamic_cast<const CPrism*>(&entity)) return prism->CanRemoveVertex(point);
  if (const auto* path = dynamic_cast<const CCameraPath*>(&entity)) return path->CanRemoveVertex();
  return false;
}

bool DeleteVertex(CEntity& entity, const CVector& point) {
  if (auto* line = dynamic_cast<CLine*>(&entity)) {
    // The grip deletion answers 0 either way.
    const int before = line->GetVertexCount();
    // The call needs a variable for the index, but its value is not used. Success is read from the
    // vertex count: going from 4 to 3 answers true, staying at 4 answers false.
    int index = -1;
    line->DeleteGrip(point, index);
    return line->GetVertexCount() < before;
  }
  if (auto* surface = dynamic_cast<CSurface*>(&entity)) return surface->DeleteGrip(point) != 0;
  // The prism's answer counts as success from 0 upwards, so it must not be tested against zero as
  // the surface's and the path's are.
  if (auto* prism = dynamic_cast<CPrism*>(&entity)) return prism->RemoveVertex(point) >= 0;
  if (auto* path = dynamic_cast<CCameraPath*>(&entity)) return path->RemoveVertex(point) != 0;
  return false;
}

bool CanInsertVertex(const CEntity& entity, const CVector&) {
  if (const auto* line = dynamic_cast<const CLine*>(&entity)) return line->CanInsertGrip();
  if (dynamic_cast<const CSurface*>(&entity) || dynamic_cast<const CPrism*>(&entity)) return true;
  if (const auto* path = dynamic_cast<const CCameraPath*>(&entity)) return path->CanInsertVertex();
  return false;
}

bool InsertVertex(CEntity& entity, const CVector& point) {
  if (auto* line = dynamic_cast<CLine*>(&entity)) {
    // Both variables only satisfy the signature of InsertGrip; the caller learns just whether the
    // insertion took place.
    CVector inserted;
    int index = -1;
    return line->InsertGrip(point, inserted, index);
  }
  if (auto* surface = dynamic_cast<CSurface*>(&entity)) return surface->InsertGrip(point) != 0;
  if (auto* prism = dynamic_cast<CPrism*>(&entity)) return prism->InsertVertex(point) >= 0;
  if (auto* path = dynamic_cast<CCameraPath*>(&entity)) return path->InsertVertex(point) != 0;
  return false;
}

}  // namespace bim
