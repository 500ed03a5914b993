// Where the wall stands for the tools and the automation: its position along the first panel, the
// matrices that place a block on it, and the view's window rectangle tests.
#include <cmath>

#include "OstrelaBIM/Entities/RingSolid.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

// A turn about the vertical smaller than this is no turn.
constexpr double kNoTurn = 0.001;

}  // namespace

int CWall::GetPosition(const CMat4x4* m, CVector& a, CVector& b, double& angle) {
  if (const CSurface* model = GetCurrentModel()) {
    double p1[3], p2[3];
    const int answer = model->GetPosition(p1, p2, angle);
    a = CVector(p1[0], p1[1], p1[2]);
    b = CVector(p2[0], p2[1], p2[2]);
    return answer;
  }
  if (GetBasePointCount() <= 1) return 1;
  BuildAxis(m);
  a = m_baseOutline[0];
  b = m_baseOutline[1];
  CVector along = b - a;
  along.w = 0;
  along.Normalize();
  CVector normal;
  GetPanelNormal(normal, 0);
  const CVector side = normal.CrossProduct(along);
  CMat4x4 frame;
  frame.SetWorldToOCS(a, along);
  CVector tip = a + side, origin = a;
  tip.TransformPoint(frame);
  origin.TransformPoint(frame);
  angle = std::atan2(tip.y - origin.y, tip.x - origin.x);
  return 1;
}

int CWall::GetPosition(double a[3], double b[3], double& angle) const {
  CVector first, second;
  // The axis it builds is the layout cache, not the wall.
  const int answer = const_cast<CWall*>(this)->GetPosition(nullptr, first, second, angle);
  a[0] = first.x, a[1] = first.y, a[2] = first.z;
  b[0] = second.x, b[1] = second.y, b[2] = second.z;
  return answer;
}

int CWall::GetBlockMatrix(CMat4x4& out) {
  // The corners of the layout the display list was last built with.
  const bool solid = m_solidState != 0;
  if (solid) BuildSolid(nullptr);
  else BuildAxis(nullptr);
  int a = 0, b = 0, c = 0, d = 0;
  if (!GetFaceCorners(0, solid, a, b, c, d)) return 0;
  const CVector& origin = m_baseOutline[a];
  CMat4x4 frame;
  frame.SetWorldToOCS(origin, origin.GetNormal(m_baseOutline[b], m_topOutline[a]));
  out = frame.GetInverse();
  return 1;
}

int CWall::GetRotatedInsertionMatrix(double angle, CMat4x4& out) const {
  out = FromPlaneMatrix();
  if (std::fabs(angle) > kNoTurn) {
    CMat4x4 turn;
    turn.SetRotationZ(angle);
    out = turn * out;
  }
  return 1;
}

bool CWall::IsInsideRect(int viewOptions, const RECT& rect) const {
  CWall& self = const_cast<CWall&>(*this);
  const int count = IsDrawnSolid(DWORD(viewOptions)) ? self.BuildSolid(nullptr) : self.BuildAxis(nullptr);
  if (count == 0) return true;
  return ring_solid::RingsInRect(m_baseOutline.get(), m_topOutline.get(), count, rect);
}

int CWall::FindPointInRect(CVector& point, const RECT& rect) const {
  const int n = const_cast<CWall&>(*this).BuildAxis(nullptr);
  // Every base point before any top point.
  for (const CVector* ring : {m_baseOutline.get(), m_topOutline.get()})
    for (int i = 0; i < n; ++i)
      if (ring[i].IsInScreenRect(point, rect)) return 1;
  return 0;
}
