// A linear element on a device context, as printing and the 2D drawings show it: a rendered bar
// drawn solid as its rings and the lines between them, with its face band and stiffener plates;
// any other element as the polyline of its vertices with its hinge glyphs. The local axes follow
// when the flags ask for them and no matrix places the element.
#include <GL/gl.h>

#include <vector>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/FeedbackOnDC.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

namespace {

constexpr int kClosed = 1;

}  // namespace

void CLine::DrawToDC(CDC* dc, int mode, const CMat4x4* m) const {
  const DWORD flags = DWORD(mode);
  if (IsLine() && IsDrawnSolid(flags)) {
    // Trims that eat the element leave nothing, not even its local axes.
    if (GetRenderedLength() <= kEpsilon) return;
    const std::vector<CVector> rings = RenderRings(m);
    const int count = int(rings.size() / 2);
    const CVector* start = rings.data();
    const CVector* end = start + count;
    DrawProjectedPolylineOnDCEx(*dc, start, end, count, kClosed);
    if (count >= 4 && TestFlags(kFaceBandFlag)) {
      CVector band[4], away[4];
      FaceBandOf(start, end, count, band, away);
      DrawProjectedPolylineOnDCEx(*dc, away, band, 4, kClosed);
    }
    DrawStiffenersOnDC(*dc);
  } else {
    // Every vertex gives a point, repeated ones and those outside the depth range included.
    std::vector<POINT> points;
    for (const auto& vertex : m_vertices) {
      const CVector at = m ? *vertex * *m : *vertex;
      POINT point{0, 0};
      ReadProjectionState();
      ProjectToWindow(at.x, at.y, at.z, point);
      points.push_back(point);
    }
    if (IsClosed()) dc->Polygon(points.data(), int(points.size()));
    else dc->Polyline(points.data(), int(points.size()));
    DrawHingesOnDC(*dc);
  }
  if (ShowsLocalAxes(flags) && !m) DrawLocalAxesOnDC(*dc);
}

void CLine::DrawHingesOnDC(CDC& dc) const {
  if (!m_startHinge && !m_endHinge) return;
  PaintFeedbackOnDC([&] { DrawHinges(); }, [&](const FeedbackRecord& record) {
    if (record.kind == FeedbackRecord::Kind::kPolygon) dc.Polygon(record.points.data(), int(record.points.size()));
  });
}

void CLine::DrawStiffenersOnDC(CDC& dc) const {
  if (!HasStiffeners() || !IsLine()) return;
  const double length = GetLength();
  CVector a[4], b[4];
  for (int i = 0; m_renderInfo->GetStiffener(m_startNode, V(0), V(1), length, i, a, b); ++i)
    DrawProjectedPolylineOnDCEx(dc, a, b, 4, kClosed);
}

void CLine::DrawLocalAxesOnDC(CDC& dc) const {
  // The glyph passes each axis' colour through before drawing it; what comes before the first is
  // black.
  COLORREF colour = 0;
  PaintFeedbackOnDC([&] { DrawLocalAxesGlyph(); }, [&](const FeedbackRecord& record) {
    if (record.kind == FeedbackRecord::Kind::kPassThrough) {
      colour = COLORREF(record.value);
      return;
    }
    CPen pen(PS_DOT, 1, colour);
    CPen* previousPen = dc.SelectObject(&pen);
    if (record.kind == FeedbackRecord::Kind::kPolygon) {
      CBrush brush(colour);
      CBrush* previousBrush = dc.SelectObject(&brush);
      dc.Polygon(record.points.data(), int(record.points.size()));
      dc.SelectObject(previousBrush);
    } else {
      dc.MoveTo(record.points[0]);
      dc.LineTo(record.points[1]);
    }
    dc.SelectObject(previousPen);
  });
}
