// The faces and walls of a surface as GLU tessellator input: a face is the outline with the
// shafts as inner contours; a slab adds its walls, with the openings of the shafts that touch
// the outer edge cut away and the shafts' own walls facing into them.
#include <GL/glu.h>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Surfaces/SurfaceGlHelpers.h"

namespace {

constexpr double kAlong = 0.001;

void ColourFractions(COLORREF c, double out[3]) {
  // A COLORREF keeps red in its lowest byte: 0x000080FF gives 1.0 for red, about 0.5 for green and
  // 0 for blue.
  out[0] = (c & 0xFF) / 255.0;
  out[1] = ((c >> 8) & 0xFF) / 255.0;
  out[2] = ((c >> 16) & 0xFF) / 255.0;
}

void SetNormal(CGradientRecord& record, const CVector& n) {
  record.normal[0] = n.x, record.normal[1] = n.y, record.normal[2] = n.z;
}

// Whether the plan edge c-d of a shaft runs along the plan edge a-b of the contour.
bool RunsAlong(const double* a, const double* b, const double* c, const double* d) {
  return IsSegmentNearSegment2D(a[0], a[1], b[0], b[1], kAlong, c[0], c[1], d[0], d[1]) != 0;
}

}  // namespace

// points holds m_nPoints world points. An order of 1 walks them backwards, for the lower face with
// its negated normal; the shafts and panels receive the same order.
void CSurface::TessellateFace(GLUtesselator* tessellator, const CVector& normal, const CVector* points, int order) {
  const CSharedTessellationScope scope;
  if (!scope.IsActive() || !tessellator || !points) return;
  // Handed on by address below, so it has to stay alive until the polygon is ended.
  CGradientRecord record{};
  SetNormal(record, normal);
  const CPrimitiveTessellators& shared = PrimitiveTessellators();
  // The tessellator itself tells which extra data are needed: extents and colours for a gradient,
  // a mapping matrix for a texture. Any other gets only the normal.
  if (tessellator == shared.gradient) {
    GetPointsExtentsInFrame(points, m_nPoints, normal, record.minX, record.maxX, record.minY, record.maxY);
    ColourFractions(GetColorRGBOf(m_highlightColor1), record.first);
    ColourFractions(GetColorRGBOf(m_highlightColor2), record.second);
  } else if (tessellator == shared.textureMatrix) {
    // The texture runs along the first edge. The matrix is shared, so it is set for this face
    // before its vertices are sent.
    const CVector axis = m_nPoints < 2 ? CVector(1, 0, 0) : points[1] - points[0];
    TextureMappingMatrix().SetScaleAlongAxis(points[0], normal, axis, GetTextureScaleS(), GetTextureScaleT());
  }
  BeginSharedPolygon(tessellator, &record);
  gluTessBeginContour(tessellator);
  // Giving the normal spares GLU from estimating one from the vertices and fixes which way the
  // contours are seen to turn.
  gluTessNormal(tessellator, normal.x, normal.y, normal.z);
  // With four points, order 1 sends 3, 2, 1, 0.
  for (int k = 0; k < m_nPoints; ++k) surface_gl::TessVertex(tessellator, points[order == 1 ? m_nPoints - 1 - k : k]);
  gluTessEndContour(tessellator);
  // The shafts are added before the polygon ends, so they count as inner contours of this face and
  // not as faces of their own.
  for (const auto& shaft : m_aShafts) shaft->AddToTessellation(tessellator, order);
  // A waffle slab's coffers open its lower face; its drop panels draw themselves where they are.
  if (order == 1 && HasCells()) m_cells.AddCofferContours(tessellator, 0);
  if (HasCells())
    for (const CEntity* entity : m_aContained)
      if (const auto* panel = dynamic_cast<const CSurfaceContainedAbacus*>(entity))
        panel->AddContourToTessellation(tessellator, order);
  gluTessEndPolygon(tessellator);
}

int CSurface::TessellateCaps(GLUtesselator* tessellator) {
  TessellateFace(tessellator, m_vNormal.Negated(), m_baseOutline.get(), 1);
  TessellateFace(tessellator, m_vNormal, m_topOutline.get(), 2);
  return m_nPoints;
}

// The corners go round the quad, and the first three give its normal, so their order decides which
// way the wall faces. i and j are the contour points of the edge and are read only when subtract
// is set. face keeps the caller's colours, while its normal and extents are overwritten here.
void CSurface::TessellateSideQuad(GLUtesselator* tessellator, CGradientRecord& face, int i, int j, const CVector& c0,
                                  const CVector& c1, const CVector& c2, const CVector& c3, bool subtract) {
  const CSharedTessellationScope scope;
  if (!scope.IsActive()) return;
  const CVector normal = c0.GetNormal(c1, c2);
  SetNormal(face, normal);
  const CPrimitiveTessellators& shared = PrimitiveTessellators();
  if (tessellator == shared.gradient) {
    GetFourPointsExtentsInFrame(c0, c1, c2, c3, normal, face.minX, face.maxX, face.minY, face.maxY);
  } else if (tessellator == shared.textureMatrix) {
    TextureMappingMatrix().SetScaleAlongAxis(c0, normal, c1 - c0, GetTextureScaleS(), GetTextureScaleT());
  }
  BeginSharedPolygon(tessellator, &face);
  gluTessNormal(tessellator, normal.x, normal.y, normal.z);
  gluTessBeginContour(tessellator);
  for (const CVector* c : {&c0, &c1, &c2, &c3}) surface_gl::TessVertex(tessellator, *c);
  gluTessEndContour(tessellator);
  // A shaft edge on this side of the contour leaves the wall open there. Its rectangle, from
  // bottom to top, becomes a further contour of the same polygon.
  if (subtract) {
    const double* a = &m_pPoints[std::size_t(2 * i)];
    const double* b = &m_pPoints[std::size_t(2 * j)];
    for (const auto& shaft : m_aShafts) {
      const int n = shaft->GetCount();
      // A shaft without world points has no rectangle to cut.
      if (!shaft->GetBottomPoints() || !shaft->GetTopPoints()) continue;
      for (int k = 0; k < n; ++k) {
        const int l = (k + 1) % n;
        if (!RunsAlong(a, b, shaft->GetPoints() + 2 * k, shaft->GetPoints() + 2 * l)) continue;
        gluTessBeginContour(tessellator);
        for (const CVector* c : {&shaft->GetBottomPoints()[k], &shaft->GetBottomPoints()[l], &shaft->GetTopPoints()[l],
                                 &shaft->GetTopPoints()[k]})
          surface_gl::TessVertex(tessellator, *c);
        gluTessEndContour(tessellator);
      }
    }
  }
  gluTessEndPolygon(tessellator);
}

int CSurface::TessellateSides(GLUtesselator* tessellator) {
  CGradientRecord face{};
  // The colours are the same for every wall, so they are set once; TessellateSideQuad fills in the
  // rest for each.
  if (tessellator == PrimitiveTessellators().gradient) {
    ColourFractions(GetColorRGBOf(m_highlightColor1), face.first);
    ColourFractions(GetColorRGBOf(m_highlightColor2), face.second);
  }
  const CVector* a = m_baseOutline.get();
  const CVector* b = m_topOutline.get();
  // The world outlines must exist and match the present contour. After a change in the number of
  // points, they would be indexed out of step with m_pPoints.
  if (!a || !b || m_renderPointCount != m_nPoints) return 0;
  for (int i = 0; i < m_nPoints; ++i) {
    const int j = (i + 1) % m_nPoints;
    // Goes along the base and back along the top.
    TessellateSideQuad(tessellator, face, i, j, a[i], a[j], b[j], b[i], true);
  }
  int last = m_nPoints;
  for (const auto& shaft : m_aShafts) {
    const int n = shaft->GetCount();
    const CVector* bottom = shaft->GetBottomPoints();
    const CVector* top = shaft->GetTopPoints();
    if (!bottom || !top) continue;
    for (int k = 0; k < n; ++k) {
      const int l = (k + 1) % n;
      bool alongContour = false;
      // The test is the same one that cuts the openings, so a shaft edge on the contour gets an
      // opening and no wall, and any other edge gets a wall.
      for (int i = 0; i < m_nPoints && !alongContour; ++i)
        alongContour = RunsAlong(&m_pPoints[std::size_t(2 * i)], &m_pPoints[std::size_t(2 * ((i + 1) % m_nPoints))],
                                 shaft->GetPoints() + 2 * k, shaft->GetPoints() + 2 * l);
      // Top comes before bottom here, the reverse of the outer walls, which turns the normal
      // towards the opening. The zeros are unused, as nothing is subtracted.
      if (!alongContour) TessellateSideQuad(tessellator, face, 0, 0, top[k], top[l], bottom[l], bottom[k], false);
    }
    last = n;
  }
  // The point count of the last shaft that had world points, or of the surface when there was
  // none; it is not a total of the walls.
  return last;
}
