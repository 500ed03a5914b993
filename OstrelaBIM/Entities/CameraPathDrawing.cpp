// The camera path in the GL view and on a 2D device context: its positions, a line from each
// segment's midpoint to its target, and arrow heads at the end of each segment and at each target.
#include <GL/gl.h>

#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/RingSolid.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"

namespace {
constexpr int kSolidAlpha = 200;  // the entity's transparency, when it is transparent
// DrawPathLines and DrawToDC both use these sizes, so an arrow head has the same size in the GL
// view and on a device context.
constexpr double kSegmentArrow = 0.2, kTargetArrow = 0.1;

// The pyramid holds its apex at index 0 and its four base corners at 1 to 4, the layout DrawToDC
// relies on when it draws the edges itself.
void DrawArrowHead(const CVector& from, const CVector& tip, double size, int solid) {
  CVector pyramid[5];
  ComputeArrowHeadPyramid(from, tip, size, pyramid);
  DrawPyramidFromPoints(pyramid, solid);
}

// The path and its aims, every point under m.
void DrawPathLines(const std::vector<CVector>& positions, const std::vector<CVector>& targets, bool loop,
                   int segments, int solidArrows) {
  DrawPolylineVA(positions.data(), int(positions.size()), loop ? 1 : 0);
  const size_t n = positions.size();
  glBegin(GL_LINES);
  // The modulo lets the last segment of a closed path wrap: with three points, segment 2 runs from
  // point 2 to point (2 + 1) % 3 = 0. Callers return early below two points, so n is never zero
  // here.
  for (int i = 0; i < segments; ++i) {
    const CVector middle = (positions[size_t(i)] + positions[(size_t(i) + 1) % n]) * 0.5;
    glVertex3d(middle.x, middle.y, middle.z);
    glVertex3d(targets[size_t(i)].x, targets[size_t(i)].y, targets[size_t(i)].z);
  }
  glEnd();
  // The heads need a second loop after glEnd, because most GL calls are invalid between glBegin
  // and glEnd. Both heads of a segment start at its middle, which sets the direction they point
  // in.
  for (int i = 0; i < segments; ++i) {
    const CVector middle = (positions[size_t(i)] + positions[(size_t(i) + 1) % n]) * 0.5;
    DrawArrowHead(middle, positions[(size_t(i) + 1) % n], kSegmentArrow, solidArrows);
    DrawArrowHead(middle, targets[size_t(i)], kTargetArrow, solidArrows);
  }
}

}  // namespace

// The two arrays run in parallel: entry i of each comes from path point i. An empty path gives two
// empty arrays.
CCameraPath::PathPoints CCameraPath::GetPathPoints(const CMat4x4* m) const {
  PathPoints points;
  for (const auto& p : m_points) {
    points.positions.push_back(m ? p->GetPosition() * *m : p->GetPosition());
    points.targets.push_back(m ? p->GetTarget() * *m : p->GetTarget());
  }
  return points;
}

void CCameraPath::Draw(DWORD, const CMat4x4* m) {
  if (GetPathPointCount() < 2) return;
  const auto [positions, targets] = GetPathPoints(m);
  // Saves the current colour and the blending state, so that what ApplyColor sets does not carry
  // over to whatever is drawn next.
  glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
  ApplyColor(-1, kSolidAlpha);
  DrawPathLines(positions, targets, IsLoop(), SegmentCount(), 1);
  glPopAttrib();
}

void CCameraPath::DrawWireframe(DWORD viewOptions) { DrawEdges(viewOptions); }

// Sets no colour of its own, so the lines take the current GL colour, and the arrow heads are
// drawn with the solid argument at 0.
void CCameraPath::DrawEdges(DWORD) const {
  if (GetPathPointCount() < 2) return;
  const auto [positions, targets] = GetPathPoints(nullptr);
  DrawPathLines(positions, targets, IsLoop(), SegmentCount(), 0);
}

void CCameraPath::BuildDisplayList() { own_system::CompileDisplayList(*this); }

int CCameraPath::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  if (GetPathPointCount() < 2) return 0;
  const auto draw = [&](const CVector& p) { p.DrawBitmap(width, height, originX, originY, bitmap); };
  // Kind 0 marks every position and target, 1 the first position, 2 the target of each segment and
  // 3 the positions after the first. Kinds 1 and 3 together therefore cover each position once.
  // The result is 1 when markers were drawn and 0 for a short path or another kind.
  switch (kind) {
    case 0:
      for (const auto& p : m_points) {
        draw(p->GetPosition());
        draw(p->GetTarget());
      }
      return 1;
    case 1:
      draw(m_points.front()->GetPosition());
      return 1;
    case 2:
      for (int i = 0; i < SegmentCount(); ++i) draw(m_points[size_t(i)]->GetTarget());
      return 1;
    case 3:
      for (size_t i = 1; i < m_points.size(); ++i) draw(m_points[i]->GetPosition());
      return 1;
    default:
      return 0;
  }
}

bool CCameraPath::IsInsideRect(int, const RECT& rect) const {
  const auto [positions, targets] = GetPathPoints(nullptr);
  return ring_solid::RingsInRect(positions.data(), targets.data(), GetPathPointCount(), rect);
}

void CCameraPath::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  if (GetPathPointCount() < 2) return;
  const auto [positions, targets] = GetPathPoints(m);
  const size_t n = positions.size();
  DrawProjectedPolylineOnDC(*dc, positions.data(), int(n), IsLoop() ? 1 : 0);
  // Draws a head as lines only: the base as a closed loop of corners 1 to 4, then one edge from
  // the apex to each corner, so five polylines a head.
  const auto arrowHead = [dc](const CVector& from, const CVector& tip, double size) {
    CVector pyramid[5];
    ComputeArrowHeadPyramid(from, tip, size, pyramid);
    DrawProjectedPolylineOnDC(*dc, pyramid + 1, 4, 1);
    for (int corner = 1; corner <= 4; ++corner) {
      const CVector edge[2] = {pyramid[0], pyramid[corner]};
      DrawProjectedPolylineOnDC(*dc, edge, 2, 0);
    }
  };
  for (int i = 0; i < SegmentCount(); ++i) {
    const CVector middle = (positions[size_t(i)] + positions[(size_t(i) + 1) % n]) * 0.5;
    const CVector aim[2] = {middle, targets[size_t(i)]};
    DrawProjectedPolylineOnDC(*dc, aim, 2, 0);
    arrowHead(middle, positions[(size_t(i) + 1) % n], kSegmentArrow);
    arrowHead(middle, targets[size_t(i)], kTargetArrow);
  }
}
