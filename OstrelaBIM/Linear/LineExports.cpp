// A linear element in the hidden-line projection and the drawing, SketchUp and KML exports: its swept section as a closed solid when it
// is rendered and drawn solid, else the polyline of its vertices.
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineDirections.h"
#include "OstrelaBIM/Linear/LineProjectionFaces.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Model/ProjectionSink.h"
#include "OstrelaBIM/Model/SKP.h"

namespace {

// The exports write the element as the pane they are made from shows it.
bool GoesOutAsSection(const CLine& line, DWORD viewOptions) { return line.IsLine() && line.IsDrawnSolid(viewOptions); }

// An entity outside any set has nothing to resolve against and keeps the colour number as it is.
short Resolved(const CEntity& entity, short colour) {
  const CEntitySet* owner = entity.GetOwner();
  return owner ? owner->ResolveColor(colour) : colour;
}

// How far into the section box its faces reach when it looks for the elements they cut.
constexpr double kClipTouch = 0.01;

// The document flag that leaves mark bands and flexible-mark lines out of projections.
constexpr DWORD kNoProjectedMarks = 512;

// The render colour for the length of a projection, put back however the scope ends.
class RenderColourScope {
 public:
  // The old colour is saved before the new one is set. The scope keeps only a reference, so the
  // render info has to outlive it.
  RenderColourScope(CLineRenderInfo& info, short colour) : m_info(info), m_saved(info.GetColor()) {
    info.SetColor(colour);
  }
  ~RenderColourScope() { m_info.SetColor(m_saved); }
  // A copy would put the saved colour back a second time, perhaps over a later change.
  RenderColourScope(const RenderColourScope&) = delete;
  RenderColourScope& operator=(const RenderColourScope&) = delete;

 private:
  CLineRenderInfo& m_info;
  short m_saved;
};

}  // namespace

// Returns copies, so the matrix never touches the element's own vertices. Each point is built from
// x, y and z alone, so a vertex's w is not carried along.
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
  // Fewer than three points enclose no area, so such a section sends nothing; the method still
  // returns 1.
  if (count >= 3) TessellateContours(rings.data(), false, rings.data() + count, count);
  return 1;
}

// To be called only for a two-vertex element drawn solid, as AddToProjection checks: the code
// reads axisEnds[1] and m_renderInfo without a test of its own.
void CLine::AddSolidToProjection(IHiddenLineProjector& projector, const CMat4x4* m) const {
  const short colour = Resolved(*this, GetRenderColor());
  const int transparent = IsTransparent() ? 1 : 0;
  const std::vector<CVector> rings = RenderRings(m);
  const int count = int(rings.size() / 2);
  const CVector* start = rings.data();
  const CVector* end = start + count;
  if (count >= 1) {
    const std::vector<CVector> axisEnds = PathThrough(m);
    // Taken from the transformed ends, so that the axis lies in the same space as the rings.
    const CVector axis = UnitOrAsIs(axisEnds[1] - axisEnds[0]);
    // Triangles of tessellated caps go to the projection as this element's.
    CProjectionSink sink(projector, colour, transparent);
    CCollectTarget target;
    target.sink = &sink;
    target.handle = m_handle;
    target.transparent = transparent != 0;
    // Has to stay in scope while OutputSolid runs, because the triangles of the tessellated caps
    // reach the projector through this target.
    const CCollectTargetScope bound(target);
    {
      // The solid and its marks take their colour from the render info, not from an argument. The
      // inner block puts the old colour back before the band is output, which is given its colour
      // directly.
      const RenderColourScope projected(*m_renderInfo, colour);
      m_renderInfo->OutputSolid(projector, m_renderInfo->HasHoles() ? PrimitiveTessellators().collect : nullptr, m_handle, axis, start,
                                end, count);
      const IModelDocument* document = GetDocument();
      if (document && !document->HasDocFlags(kNoProjectedMarks))
        m_renderInfo->OutputMarks(projector, m_handle, axis, start, end, count, GetRenderedLength());
    }
    if (count == 4 && TestFlags(kFaceBandFlag)) {
      CVector a[4], b[4];
      FaceBandOf(start, end, count, a, b);
      // The band's four sides: i = 0 gives b0, b1, a1, a0, and at i = 3 the remainder closes the
      // loop with b0 and a0. The outer face b follows the loop; a lies on the element's own side
      // and gets no polygon.
      for (int i = 0; i < 4; ++i) {
        const int k = (i + 1) % 4;
        const CVector quad[4] = {b[i], b[k], a[k], a[i]};
        projector.AddPolygon(m_handle, quad, 4, UnitOrAsIs((quad[1] - quad[0]).CrossProduct(quad[2] - quad[0])),
                             colour, transparent);
      }
      projector.AddPolygon(m_handle, b, 4, b[0].GetNormal(b[1], b[2]), colour, transparent);
    }
  }
  if (!HasStiffeners()) return;
  // The plates go out in the element's own colour, not its render colour.
  const short plateColour = Resolved(*this, GetColor());
  CVector a[4], b[4];
  for (int i = 0; m_renderInfo->GetStiffener(m_startNode, V(0), V(1), GetLength(), i, a, b); ++i) {
    // The plates are worked out from the untransformed vertices, so each one is taken through the
    // matrix here, unlike the rings, which arrive transformed. A null matrix ends the loop at
    // once.
    for (int k = 0; m && k < 4; ++k) a[k].Transform(*m), b[k].Transform(*m);
    // The added bit keeps the plates' handle apart from that of the section.
    OutputRingPrism(projector, m_handle + kStiffenerHandleBit, a, b, 4, plateColour, 0);
  }
}

int CLine::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const {
  // Also skips the wire: an element with no rendered length leaves nothing in the projection.
  if (GetRenderedLength() <= kEpsilon) return 1;
  if (IsLine() && IsDrawnSolid(viewOptions)) {
    AddSolidToProjection(projector, m);
    return 1;
  }
  const std::vector<CVector> points = PathThrough(m);
  const short colour = Resolved(*this, GetColor());
  // Four points give 4 segments when closed and 3 when open. With no points the unsigned
  // subtraction wraps to a huge number, and the size test in the loop condition is what stops it.
  const std::size_t segments = IsClosedPolyline() ? points.size() : points.size() - 1;
  for (std::size_t i = 0; points.size() >= 2 && i < segments; ++i)
    projector.AddLine(m_handle, points[i], points[(i + 1) % points.size()], colour);
  return 1;
}

// Returns 1 when a solid was added, and also when the trims leave nothing to add. It returns 0
// when the element has no section, the section box does not touch it, or the solid could not be
// built.
int CLine::BuildSolid(std::vector<CCSGPtr>& solids, const CBoundingCube* clip, const CMat4x4* m) const {
  if (!IsLine() || !IsRenderable()) return 0;
  if (GetRenderedLength() <= kEpsilon) return 1;
  const std::vector<CVector> rings = RenderRings(m);
  const int count = int(rings.size() / 2);
  // The section box caps only what its faces cut.
  if (clip && (count < 1 || !clip->TouchesFaces(CBoundingCube(rings.data(), rings.data() + count, count), kClipTouch)))
    return 0;
  // A circular tube is built from the axis ends and the matrix, not from the ring points; other
  // sections use the rings, which are already transformed.
  if (m_renderInfo->IsCircularTube()) return m_renderInfo->BuildTubeSolid(solids, V(0), V(1), m) ? 1 : 0;
  return m_renderInfo->BuildPrismSolid(solids, rings.data(), rings.data() + count, count) ? 1 : 0;
}

int CLine::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  if (GoesOutAsSection(*this, skp.ViewOptions())) {
    const std::vector<CVector> rings = RenderRings(m);
    const int count = int(rings.size() / 2);
    // The writer makes nothing of fewer than three points.
    if (count >= 1)
      skp.WritePolygonSolid(rings.data(), rings.data() + count, count, GetRGBA(GetRenderColor()), 1,
                            HasCircularSection() ? 1 : 0);
    // Returns here even when there were no rings, so an element shown as a solid never goes out as
    // a polyline instead.
    return 1;
  }
  const std::vector<CVector> points = PathThrough(m);
  skp.WritePolylineEdges(points.data(), int(points.size()), IsClosed(), GetRGBA(GetColor()));
  return 1;
}

int CLine::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  if (GoesOutAsSection(*this, file.ViewOptions())) {
    const std::vector<CVector> rings = RenderRings(m);
    const int count = int(rings.size() / 2);
    // The rings already carry the matrix, so the writer is given points only.
    if (count >= 1)
      WriteKMLOutline(file, rings.data(), rings.data() + count, count, Resolved(*this, GetRenderColor()), true, false,
                      true);
    return 1;
  }
  const std::vector<CVector> points = PathThrough(m);
  return WriteKMLPoints(file, points.data(), int(points.size()), Resolved(*this, GetColor()), IsClosed());
}

void CLine::CollectKMLStyles(CKmlStyles& styles) const {
  // No view options reach this method, so the choice rests on the element alone, unlike in
  // WriteKML.
  if (IsLine() && IsRenderable())
    AddStyleKey(Resolved(*this, GetRenderColor()), IsTransparent() ? 6 : 2, styles);
  else
    AddStyleKey(Resolved(*this, GetColor()), 1, styles);
}
