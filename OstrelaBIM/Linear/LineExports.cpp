// A linear element in the hidden-line projection and the drawing, SketchUp and KML exports: its swept section as a closed solid when it
// is rendered and drawn solid, else the polyline of its vertices.
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/SKP.h"

namespace {

// The exports walk the model as the solid view shows it.
constexpr DWORD kExportDrawFlags = kViewSolid;

bool GoesOutAsSection(const CLine& line) { return line.IsLine() && line.IsDrawnSolid(kExportDrawFlags); }

short Resolved(const CEntity& entity, short colour) {
  const CEntitySet* owner = entity.GetOwner();
  return owner ? owner->ResolveColor(colour) : colour;
}

}  // namespace

std::vector<CVector> CLine::PathThrough(const CMat4x4* m) const {
  std::vector<CVector> points;
  points.reserve(m_vertices.size());
  for (const auto& vertex : m_vertices) {
    CVector point(vertex->x, vertex->y, vertex->z);
    if (m) point.Transform(*m);
    points.push_back(point);
  }
  return points;
}

int CLine::ExportGeometry(bim::COpenDWG*, int options, int) const {
  if (!IsLine() || !IsDrawnSolid(DWORD(options))) return 1;
  const std::vector<CVector> rings = RenderRings(nullptr);
  const int count = int(rings.size() / 2);
  if (count >= 3) TessellateContours(rings.data(), false, rings.data() + count, count);
  return 1;
}

int CLine::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m) const {
  if (GetRenderedLength() <= kEpsilon || GoesOutAsSection(*this)) return 1;
  const std::vector<CVector> points = PathThrough(m);
  const short colour = Resolved(*this, GetColor());
  const std::size_t segments = IsClosedPolyline() ? points.size() : points.size() - 1;
  for (std::size_t i = 0; points.size() >= 2 && i < segments; ++i)
    projector.AddLine(m_handle, points[i], points[(i + 1) % points.size()], colour);
  return 1;
}

int CLine::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  if (GoesOutAsSection(*this)) {
    const std::vector<CVector> rings = RenderRings(m);
    const int count = int(rings.size() / 2);
    // The writer makes nothing of fewer than three points.
    if (count >= 1)
      skp.WritePolygonSolid(rings.data(), rings.data() + count, count, GetRGBA(GetRenderColor()), 1,
                            HasCircularSection() ? 1 : 0);
    return 1;
  }
  const std::vector<CVector> points = PathThrough(m);
  skp.WritePolylineEdges(points.data(), int(points.size()), IsClosed(), GetRGBA(GetColor()));
  return 1;
}

int CLine::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  if (GoesOutAsSection(*this)) {
    const std::vector<CVector> rings = RenderRings(m);
    const int count = int(rings.size() / 2);
    if (count >= 1)
      WriteKMLOutline(file, rings.data(), rings.data() + count, count, Resolved(*this, GetRenderColor()), true, false,
                      true);
    return 1;
  }
  const std::vector<CVector> points = PathThrough(m);
  return WriteKMLPoints(file, points.data(), int(points.size()), Resolved(*this, GetColor()), IsClosed());
}

void CLine::CollectKMLStyles(CKmlStyles& styles) const {
  if (IsLine() && IsRenderable())
    AddStyleKey(Resolved(*this, GetRenderColor()), IsTransparent() ? 6 : 2, styles);
  else
    AddStyleKey(Resolved(*this, GetColor()), 1, styles);
}
