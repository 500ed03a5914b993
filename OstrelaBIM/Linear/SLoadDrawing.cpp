// A surface load's render points (base points on the contour, top points where the arrows start),
// its GL and device-context drawing, its box and extents.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/DisplayListCompile.h"
#include "OstrelaBIM/Linear/LoadScale.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "OstrelaBIM/Render/Primitives/FacePrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

using load_scale::DisplayLength;

namespace {

// Turns the load into two rows of points and draws or measures them: base points on the contour
// and top points set back along the load direction, each shaft running from top to base.
// BuildRenderPointsInto supplies both rows to the OpenGL, device-context and extent methods alike,
// with kDisplayScale for drawing lengths or flags 0 for the plain moduli. Those methods work on
// local vectors; BuildRenderPoints alone stores the rows, in m_baseOutline and m_topOutline.
constexpr double kHeadSize = 0.04;
constexpr double kEdgeArrowSpacing = 0.25;
// A shaft longer than the head (0.08) gets one.
constexpr double kLongArrow = 0.08000001;
constexpr DWORD kStyledOutput = 0x40;
constexpr int kMarkSize = 8;

bool IsLongArrow(const CVector& base, const CVector& top) { return (top - base).Length() > kLongArrow; }

std::vector<POINT> Projected(const std::vector<CVector>& points) {
  std::vector<POINT> out(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) ProjectToWindow(points[i].x, points[i].y, points[i].z, out[i]);
  return out;
}

}  // namespace

void CSLoad::EffectiveValues(DWORD flags, double values[3]) const {
  std::copy(m_modulus, m_modulus + 3, values);
  if (!(flags & kDisplayScale)) return;
  double lo = 10, hi = 10000;
  if (IsLineLoad()) lo = 0.1, hi = 100;
  else if (IsAreaLoad()) lo = 0.001, hi = 1.0;
  if (IsUniform()) {
    // DisplayLength is given the magnitude, so the sign is put back here and a negative load keeps
    // its top on the other side.
    const double length = (m_modulus[0] > kEpsilon ? 1 : -1) * DisplayLength(std::fabs(m_modulus[0]), lo, hi);
    std::fill(values, values + 3, length);
    return;
  }
  const double largest = std::max({std::fabs(m_modulus[0]), std::fabs(m_modulus[1]), std::fabs(m_modulus[2])});
  // One factor from the largest modulus keeps the proportions: if 4 is drawn 0.8 long, moduli 1, 2
  // and 4 become 0.2, 0.4 and 0.8.
  const double factor = DisplayLength(largest, lo, hi) / largest;
  for (int i = 0; i < 3; ++i) values[i] = m_modulus[i] * factor;
}

int CSLoad::BuildRenderPointsInto(const CMat4x4* m, DWORD flags, std::vector<CVector>& base,
                                  std::vector<CVector>& top) const {
  const int n = PointCount();
  base.resize(std::size_t(n));
  top.resize(std::size_t(n));
  if (n == 0) return 0;
  const CMat4x4 toWorld = PlaneToWorld();
  double values[3];
  EffectiveValues(flags, values);
  const bool uniform = IsUniform();
  for (int i = 0; i < n; ++i) {
    CVector p = CVector(m_contour[2 * i], m_contour[2 * i + 1], m_elevation) * toWorld;
    // The matrix product below needs w at 1 for its translation to apply.
    p.w = 1;
    base[std::size_t(i)] = p;
    const double value = i < 3 ? values[uniform ? 0 : i] : values[0];
    top[std::size_t(i)] = p - m_direction * value;
  }
  // Three values fix a plane, and the later tops lie where the load's line through their base
  // meets it. On the square (0, 0), (1, 0), (1, 1), (0, 1) with a downward load of 1, 2 and 2, the
  // fourth top is 1 high. Where nothing is met, the top falls on its base and the arrow has no
  // length.
  if (n > 2 && !uniform) {
    const CPlane plane(top[0], top[1], top[2]);
    const double coefficients[4] = {plane.a, plane.b, plane.c, plane.d};
    const bool meets = std::fabs(m_direction.Dot(plane.Normal())) > kEpsilon;
    for (int i = 3; i < n; ++i) {
      const CVector& b = base[std::size_t(i)];
      CVector at = b;
      if (!meets || !at.SetLinePlaneIntersection(b, b + m_direction, coefficients)) at = b;
      at.w = 1;
      top[std::size_t(i)] = at;
    }
  }
  // Applied last, because m_direction and the plane above belong to the coordinates before m.
  if (m)
    for (int i = 0; i < n; ++i) {
      base[std::size_t(i)] = base[std::size_t(i)] * *m;
      top[std::size_t(i)] = top[std::size_t(i)] * *m;
    }
  return n;
}

int CSLoad::BuildRenderPoints(const CMat4x4* m, DWORD flags) {
  std::vector<CVector> base, top;
  const int n = BuildRenderPointsInto(m, flags, base, top);
  if (n == 0) return 0;
  // The arrays are kept while the point count stays the same. A load without points has already
  // returned and leaves them as they were.
  if (m_renderPointCount != n || !m_baseOutline || !m_topOutline) {
    FreeRenderArrays();
    m_baseOutline = std::make_unique<CVector[]>(std::size_t(n));
    m_topOutline = std::make_unique<CVector[]>(std::size_t(n));
    m_renderPointCount = n;
  }
  std::copy(base.begin(), base.end(), m_baseOutline.get());
  std::copy(top.begin(), top.end(), m_topOutline.get());
  return n;
}

// ---- GL

void CSLoad::DrawArrows(const CVector* base, const CVector* top, int mode) const {
  const int n = PointCount();
  for (int i = 0; i < n; ++i) {
    // The head's tip is at the base point. The shafts at the contour points are not drawn here;
    // Draw and DrawWireframeThrough do that themselves.
    if (IsLongArrow(base[i], top[i])) {
      CVector head[5];
      ComputeArrowHeadPyramid(top[i], base[i], kHeadSize, head);
      DrawPyramidFromPoints(head, mode);
    }
    if (i > 0) DrawArrowsAlongSegment(base[i - 1], base[i], top[i - 1], top[i], mode, kEdgeArrowSpacing, kHeadSize);
  }
  if (IsClosedPolygon())
    DrawArrowsAlongSegment(base[n - 1], base[0], top[n - 1], top[0], mode, kEdgeArrowSpacing, kHeadSize);
}

void CSLoad::Draw(DWORD, const CMat4x4* m) {
  std::vector<CVector> base, top;
  const int n = BuildRenderPointsInto(m, kDisplayScale, base, top);
  if (n == 0) return;
  // Keeps SetGLColor's changes from the caller's state. The return for an empty load stands before
  // it, so each push has its pop.
  glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
  SetGLColor(m_color, 200);
  DrawSegmentsBetween(top.data(), base.data(), n);
  DrawArrows(base.data(), top.data(), 1);
  if (IsClosedPolygon()) TessellatePolygonBothSides(top.data(), n, m_direction, 1);
  else if (n >= 2) DrawPolylineVA(top.data(), n, 0);
  glPopAttrib();
}

void CSLoad::DrawHighlight(DWORD) {
  std::vector<CVector> base, top;
  const int n = BuildRenderPointsInto(nullptr, kDisplayScale, base, top);
  if (n == 0) return;
  DrawSegmentsBetween(top.data(), base.data(), n);
  DrawPolylineVA(top.data(), n, IsClosed() ? 1 : 0);
}

// The cast is needed because DrawHighlight is not const, though it only fills local vectors.
void CSLoad::DrawEdges(DWORD viewOptions) const { const_cast<CSLoad*>(this)->DrawHighlight(viewOptions); }

void CSLoad::DrawShaded(DWORD) {
  if (!IsClosedPolygon()) return;
  std::vector<CVector> base, top;
  const int n = BuildRenderPointsInto(nullptr, kDisplayScale, base, top);
  TessellatePolygonBothSides(top.data(), n, m_direction, 0);
}

void CSLoad::DrawWireframeThrough(DWORD, const CMat4x4* m) {
  std::vector<CVector> base, top;
  const int n = BuildRenderPointsInto(m, kDisplayScale, base, top);
  if (n == 0) return;
  glBegin(IsClosedPolygon() ? GL_LINE_LOOP : GL_LINE_STRIP);
  for (const CVector& p : top) glVertex3d(p.x, p.y, p.z);
  glEnd();
  for (int i = 0; i < n; ++i) {
    if (!IsLongArrow(base[std::size_t(i)], top[std::size_t(i)])) continue;
    glBegin(GL_LINES);
    glVertex3d(base[std::size_t(i)].x, base[std::size_t(i)].y, base[std::size_t(i)].z);
    glVertex3d(top[std::size_t(i)].x, top[std::size_t(i)].y, top[std::size_t(i)].z);
    glEnd();
  }
  DrawArrows(base.data(), top.data(), 0);
}

// kind picks the points: 0 all, 1 the first, 2 the second, 3 the third and later. With too few
// points the range is empty, as 2 to 2 for kind 3 on two points, and the answer is still 1; only
// an unknown kind gives 0.
int CSLoad::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  std::vector<CVector> base, top;
  const int n = BuildRenderPointsInto(nullptr, 0, base, top);
  int from = 0, to = 0;
  switch (kind) {
    case 0: from = 0, to = n; break;
    case 1: from = 0, to = std::min(n, 1); break;
    case 2: from = 1, to = n >= 2 ? 2 : 1; break;
    case 3: from = 2, to = n >= 3 ? n : 2; break;
    default: return 0;
  }
  for (int i = from; i < to; ++i) {
    glRasterPos3d(base[std::size_t(i)].x, base[std::size_t(i)].y, base[std::size_t(i)].z);
    glBitmap(width, height, originX, originY, 0, 0, bitmap);
  }
  return 1;
}

// ---- Device context

void CSLoad::DrawToDC(CDC* dc, int mode, const CMat4x4* m) const {
  std::vector<CVector> base, top;
  BuildRenderPointsInto(m, kDisplayScale, base, top);
  DrawPointsOnDC(*dc, DWORD(mode), base, top);
}

void CSLoad::DrawLoadOnDC(CDC& dc, DWORD flags) const {
  std::vector<CVector> base, top;
  BuildRenderPointsInto(nullptr, kDisplayScale, base, top);
  DrawPointsOnDC(dc, flags, base, top);
}

void CSLoad::DrawPointsOnDC(CDC& dc, DWORD flags, const std::vector<CVector>& base,
                            const std::vector<CVector>& top) const {
  const int n = int(base.size());
  if (n == 0) return;
  // Has to come before the points are projected, since ProjectToWindow works from the projection
  // state read here.
  ReadProjectionState();
  const std::vector<POINT> baseAt = Projected(base), topAt = Projected(top);
  const bool closed = IsClosedPolygon();
  // Draws with whatever pen is selected when it is called, which lets the plain and the styled
  // output share it.
  const auto arrows = [&] {
    for (int i = 0; i < n; ++i) {
      if (IsLongArrow(base[std::size_t(i)], top[std::size_t(i)])) {
        dc.MoveTo(baseAt[std::size_t(i)]);
        dc.LineTo(topAt[std::size_t(i)]);
        DrawArrowHeadOnDC(dc, top[std::size_t(i)], base[std::size_t(i)], kHeadSize);
      }
      if (i > 0)
        DrawArrowsAlongSegmentOnDC(dc, base[std::size_t(i - 1)], base[std::size_t(i)], top[std::size_t(i - 1)],
                                   top[std::size_t(i)], kEdgeArrowSpacing, kHeadSize);
    }
    if (closed)
      DrawArrowsAlongSegmentOnDC(dc, base[std::size_t(n - 1)], base[0], top[std::size_t(n - 1)], top[0],
                                 kEdgeArrowSpacing, kHeadSize);
  };
  // Without the styled bit the contour and arrows take the pen and brush already in the device
  // context, and there are no M marks.
  if (!(flags & kStyledOutput)) {
    if (closed) dc.Polygon(topAt.data(), n);
    else dc.Polyline(topAt.data(), n);
    arrows();
    return;
  }
  const COLORREF colour = GetColorRGBOf(m_color);
  // The contour: a solid pen of width 2, a closed one hatched across in the load's colour.
  {
    CPen pen(PS_SOLID, 2, colour);
    CPen* oldPen = dc.SelectObject(&pen);
    if (closed) {
      // The brush lives only in this block, so the old one has to be selected again before it is
      // destroyed; the pens follow the same order. Transparent mode leaves the gaps between the
      // hatch lines unpainted.
      CBrush hatch(HS_DIAGCROSS, colour);
      CBrush* oldBrush = dc.SelectObject(&hatch);
      const int oldMode = dc.SetBkMode(TRANSPARENT);
      dc.Polygon(topAt.data(), n);
      dc.SetBkMode(oldMode);
      dc.SelectObject(oldBrush);
    } else {
      dc.Polyline(topAt.data(), n);
    }
    dc.SelectObject(oldPen);
  }
  {
    CPen pen(PS_SOLID, 1, colour);
    CPen* oldPen = dc.SelectObject(&pen);
    arrows();
    dc.SelectObject(oldPen);
  }
  // M1 to M3 on yellow discs at the first three top points.
  CBrush yellow(RGB(255, 255, 0));
  CBrush* oldBrush = dc.SelectObject(&yellow);
  // A null pen leaves the discs without an outline.
  CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
  const int marks = std::min(n, 3);
  for (int i = 0; i < marks; ++i) {
    const POINT& p = topAt[std::size_t(i)];
    dc.Ellipse(p.x - kMarkSize, p.y - kMarkSize, p.x + kMarkSize, p.y + kMarkSize);
  }
  dc.SelectObject(static_cast<CPen*>(oldPen));
  dc.SelectObject(oldBrush);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const UINT oldAlign = dc.SetTextAlign(TA_CENTER);
  const COLORREF oldText = dc.SetTextColor(RGB(0, 0, 255));
  LOGFONT logFont{};
  // A negative height asks GDI for the character height rather than the cell height.
  logFont.lfHeight = -kMarkSize;
  std::strcpy(logFont.lfFaceName, "Verdana");
  CFont font;
  font.CreateFontIndirect(&logFont);
  CFont* oldFont = dc.SelectObject(&font);
  const char* names[3] = {"M1", "M2", "M3"};
  for (int i = 0; i < marks; ++i) {
    const POINT& p = topAt[std::size_t(i)];
    // TA_CENTER makes x the middle of the text and y its top, so starting 6 above the point sets
    // letters 8 high roughly in the middle of the disc.
    dc.TextOut(p.x, p.y - kMarkSize + 2, names[i]);
  }
  // The font must be out of the device context before its destructor runs.
  dc.SelectObject(oldFont);
  dc.SetTextColor(oldText);
  dc.SetTextAlign(oldAlign);
  dc.SetBkMode(oldMode);
}

// ---- Box and extents

bool CSLoad::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  std::vector<CVector> base, top;
  // Answers true even without points, in which case extents keeps the caller's values.
  if (BuildRenderPointsInto(&m, kDisplayScale, base, top) == 0) return true;
  base.insert(base.end(), top.begin(), top.end());
  load_scale::Extents(base, extents);
  return true;
}

void CSLoad::UpdateBoundingCube() {
  std::vector<CVector> base, top;
  if (BuildRenderPointsInto(nullptr, kDisplayScale, base, top) == 0) return;
  // Bases and tops both go in, so that the box encloses the shafts and not the contour alone.
  base.insert(base.end(), top.begin(), top.end());
  m_box.SetFromPoints(base.data(), nullptr, int(base.size()));
}

void CSLoad::BuildDisplayList() {
  // The pass as the remembered solid, texture and highlight states describe it.
  const DWORD flags = (m_solidState ? kViewSolid : 0) | (m_textureState ? 0x100 : 0) | (m_highlightState ? 0x40 : 0);
  CompileDisplayList(m_displayList, [&] { Draw(flags, nullptr); });
  // Comes after flags has been worked out, because flags reads the previous highlight state.
  m_highlightState = IsHighlightShown(flags);
}
