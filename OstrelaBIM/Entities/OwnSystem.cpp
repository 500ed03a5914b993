/*
 * Supplies matrices between an entity's own system and the world, a plane test and the handling of
 * display lists. Points are row vectors multiplied from the left, as in p * m. CompileDisplayList
 * records what the entity's Draw issues, and CallDisplayListMoved replays the list under a
 * temporary translation, so a drag needs no recompiling.
 */
#include "OstrelaBIM/Entities/OwnSystem.h"

#include <GL/gl.h>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"

namespace own_system {

CMat4x4 ToWorld(const CVector& normal) {
  CMat4x4 m;
  m.SetRotationFromOCS(normal);
  return m;
}

CMat4x4 FromWorld(const CVector& normal) {
  CMat4x4 m;
  m.SetRotationToOCS(normal);
  return m;
}

CMat4x4 Translation(const CVector& from, const CVector& to) {
  CMat4x4 m;
  // With row vectors the translation sits in the fourth row; the rest relies on a new CMat4x4
  // being the identity.
  m.m[3][0] = to.x - from.x;
  m.m[3][1] = to.y - from.y;
  m.m[3][2] = to.z - from.z;
  return m;
}

// The plane is scaled to a unit normal n, and its level along n is -d / length. Plane (0, 0, 2,
// -10) has level 5: it matches normal +Z at z = 5, and normal -Z at z = -5.
int IsInPlane(const CVector& normal, double z, const CPlane& plane) {
  CVector n(plane.a, plane.b, plane.c);
  double offset = -plane.d;
  const double length = n.Length();
  if (!IsNearZero(length)) {
    n = n * (1.0 / length);
    offset /= length;
  }
  if (normal.IsEqual(n, kEpsilon) && IsWithin(offset, z, 0.001)) return 1;
  return normal.Negated().IsEqual(n, kEpsilon) && IsWithin(offset, -z, 0.001) ? 1 : 0;
}

void CompileDisplayList(CEntity& entity) {
  IModelDocument* document = entity.GetDocument();
  const DWORD viewOptions = document ? document->GetViewOptions(document->GetActivePane()) : 0;
  entity.CacheRenderState(viewOptions);
  // An existing list number is reused, so compiling again replaces its contents. glGenLists
  // returns 0 on failure, and then nothing is drawn or recorded.
  if (!entity.GetDisplayList()) entity.SetDisplayList(glGenLists(1));
  if (!entity.GetDisplayList()) return;
  glNewList(entity.GetDisplayList(), GL_COMPILE);
  entity.Draw(viewOptions, nullptr);
  glEndList();
}

bool AxisPointsInRect(const CVector& centre, double distance, const RECT& rect) {
  // Read once before the loop, as the matrices do not change between the six projections.
  ReadProjectionState();
  for (const CVector& axis : {CVector::AxisX, CVector::AxisY, CVector::AxisZ}) {
    for (const double side : {distance, -distance}) {
      const CVector p = centre.CopyAsPoint() + axis * side;
      POINT window{};
      if (!ProjectToWindow(p.x, p.y, p.z, window) || !CRect(rect).PtInRect(window)) return false;
    }
  }
  return true;
}

void CallDisplayListMoved(CEntity& entity, const CVector& point, const CVector& target, DWORD viewOptions) {
  const CMat4x4 move = Translation(point, target);
  // The guard must stay a named local, so that the translation lasts until the list has been
  // called.
  const CGLTransformGuard scope = CGLTransformGuard::InitFromMatrix((target - point).IsNull() ? nullptr : &move);
  entity.CallDisplayList(viewOptions, nullptr);
}

}  // namespace own_system
