// The previews of a vertex drag: the wall with a base point moved or its height changed, an
// opening with a lower corner moved along its wall, drawn and then put back as they were.
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

constexpr uint16_t kToTarget = 0xCCCC, kToPlane = 0xEEEE;
constexpr uint8_t kStippleColour[3] = {0xC0, 0xC0, 0xC0};

// Puts the values back when the preview leaves, whichever way it does.
template <typename T>
class CRestore {
 public:
  explicit CRestore(T& value) : m_value(value), m_kept(value) {}
  CRestore(const CRestore&) = delete;
  CRestore& operator=(const CRestore&) = delete;
  ~CRestore() { m_value = m_kept; }

 private:
  T& m_value;
  T m_kept;
};

void DrawStippledIfApart(const CVector& from, const CVector& to, uint16_t pattern) {
  if (!from.IsEqual(to, kEpsilon)) DrawStippledLine(from, to, pattern, kStippleColour);
}

}  // namespace

void CWall::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  auto* self = const_cast<CWall*>(this);
  self->BuildAxis(nullptr);
  int bottom = -1, top = -1;
  if (!FindRenderVertex(point, bottom, top)) return;
  {
    const CRestore<double> height(self->m_height);
    const CRestore<std::vector<double>> points(self->m_points);
    if (top >= 0) {
      const double rise = target.z - m_baseOutline[top].z;
      if (rise > kEpsilon) {
        self->m_height = rise;
        self->DrawWall(DWORD(options), nullptr);
      }
    } else {
      const CVector plane = ModelToPlane(target);
      self->m_points[2 * std::size_t(bottom)] = plane.x;
      self->m_points[2 * std::size_t(bottom) + 1] = plane.y;
      self->DrawWall(DWORD(options), nullptr);
    }
  }
  self->BuildAxis(nullptr);
  DrawStippledIfApart(point, target, kToTarget);
}

void CWallOpening::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  if (!m_host) return;
  auto* self = const_cast<CWallOpening*>(this);
  const CVector lift = m_growth * m_elevation;
  const CVector low1 = m_start + lift, low2 = m_end + lift;
  if (!point.IsEqual(low1, kEpsilon) && !point.IsEqual(low2, kEpsilon)) return;
  const CPlane plane(low1, low2, low2 + m_growth);
  const CVector projection = plane.ProjectPoint(target);
  CVector foot;
  if (!GetPerpendicularFoot(projection, low1, low2, foot, false)) return;
  {
    const CRestore<double> width(self->m_width);
    const CRestore<CVector> start(self->m_start), end(self->m_end);
    const CRestore<BYTE> reveals(self->m_revealSides);
    self->MovePoint(point, target);
    self->Draw(DWORD(options), nullptr);
  }
  // The filling and the box follow the restored ends again.
  self->PlaceFiller();
  self->UpdateBoundingCube();
  DrawStippledIfApart(target, projection, kToPlane);
  DrawStippledIfApart(projection, foot, kToTarget);
}
