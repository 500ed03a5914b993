// The wall in the model's outputs: its faces with the openings' holes as KML polygons, SketchUp
// faces, triangles for an export sink or the drawing writer, the hidden-line projection, and its
// picture on a device context.
#include <array>
#include <span>

#include "OstrelaBIM/Entities/RingSolid.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/ProjectionSink.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Gdi/DC.h"

namespace {

// Lets the const output methods run the builders, which rewrite the wall's render outlines.
// Outlines read earlier are therefore replaced by the next output.
CWall& Rebuildable(const CWall& wall) { return const_cast<CWall&>(wall); }

// The side of the opening's box that lies in the wall face (0 right, 2 left), or its axis rectangle.
std::array<CVector, 4> OpeningRing(const CWallOpening& opening, int side) {
  // Side 0 joins the right-hand corners of base and top, side 2 the left-hand ones. Any other side
  // reads four base points, which form the upright rectangle only after the opening's BuildAxis.
  const CVector* o = opening.GetBaseOutline();
  const CVector* p = opening.GetTopOutline();
  if (side == 0) return {o[0], o[1], p[1], p[0]};
  if (side == 2) return {o[2], o[3], p[3], p[2]};
  return {o[0], o[1], o[2], o[3]};
}

std::vector<POINT> ToWindow(const CVector* points, int count) {
  // A negative count is treated as zero, since converting it to size_t would ask for a huge
  // vector.
  std::vector<POINT> window(std::size_t(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) ProjectToWindow(points[i].x, points[i].y, points[i].z, window[std::size_t(i)]);
  return window;
}

}  // namespace

// Reads the outlines as last built, so a build with the same solid setting must come first;
// without outlines the result is empty. The corners are copied, so the faces outlive a later
// rebuild.
std::vector<CWall::OutputFace> CWall::CollectOutputFaces(bool solid) const {
  std::vector<OutputFace> faces;
  const CVector* bottom = m_baseOutline.get();
  const CVector* top = m_topOutline.get();
  const int n = GetBasePointCount();
  for (int i = 0; bottom && top && i < GetDrawnPanelCount(); ++i) {
    int a = 0, b = 0, c = 0, d = 0;
    if (!GetFaceCorners(i, solid, a, b, c, d)) continue;
    std::vector<CWallOpening*> openings;
    GetPanelOpenings(i, openings);
    // A holeSide of 0 or 2 takes the matching side of the opening's box, 6 its axis rectangle, and
    // -1 leaves the face whole. Openings without the outline they need are passed over.
    auto face = [&](const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3, int holeSide) {
      OutputFace out{{p0, p1, p2, p3}, {}};
      for (const CWallOpening* opening : openings)
        if (holeSide >= 0 && opening->GetBaseOutline() && (holeSide == 6 || opening->GetTopOutline()))
          out.holes.push_back(OpeningRing(*opening, holeSide));
      faces.push_back(std::move(out));
    };
    if (!solid) {
      face(bottom[a], bottom[b], top[b], top[a], 6);
      continue;
    }
    face(bottom[a], bottom[b], top[b], top[a], 0);
    face(bottom[c], bottom[d], top[d], top[c], 2);
    // The underside runs in the opposite order to the top so that the two face opposite ways.
    face(bottom[d], bottom[c], bottom[b], bottom[a], -1);
    face(top[a], top[b], top[c], top[d], -1);
    // Only an open wall has end caps. With four points the panels are 0 to 2, so the caps come
    // with panels 0 and 2; with two points panel 0 gets both.
    if (n == 2 || !IsClosed()) {
      if (i == 0) face(bottom[d], bottom[a], top[a], top[d], -1);
      if (i == n - 2) face(bottom[b], bottom[c], top[c], top[b], -1);
    }
  }
  return faces;
}

int CWall::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  const bool solid = IsDrawnSolid(file.ViewOptions());
  // The build comes before CollectOutputFaces, which only reads what it leaves behind.
  if (solid) Rebuildable(*this).BuildSolidWithOpenings(m);
  else Rebuildable(*this).BuildAxisWithOpenings(m);
  WriteKMLPlacemarkBegin(file, true, m_owner ? m_owner->ResolveColor(m_color) : m_color);
  for (const OutputFace& face : CollectOutputFaces(solid)) {
    // The spans view the rings inside face.holes and copy nothing, so they are good only while
    // this face is alive.
    std::vector<std::span<const CVector>> holes(face.holes.begin(), face.holes.end());
    WriteKMLPolygonWithHoles(file, face.corners, holes);
  }
  WriteKMLPlacemarkEnd(file);
  return 1;
}

int CWall::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  const DWORD colour = GetRGBA(m_color);
  const bool grouped = skp.CreateGroup(colour);
  const bool solid = IsDrawnSolid(skp.ViewOptions());
  // The context scales the solid's coordinates itself; a sheet takes the caller's matrix.
  if (solid) Rebuildable(*this).BuildSolidWithOpenings(nullptr);
  else Rebuildable(*this).BuildAxisWithOpenings(m);
  for (const OutputFace& face : CollectOutputFaces(solid)) {
    skp.WriteFace(face.corners.data(), colour, 4, 1);
    // An inner loop names no face, so the holes have to follow directly after the face they cut.
    for (const auto& hole : face.holes) skp.AddInnerLoop(hole.data(), 4);
  }
  // The reveals where wall remains about each opening: head, sill and both jambs.
  for (const CWallOpening* opening : m_openings) {
    // Reveals need a thickness to span, so a wall drawn as a sheet has none.
    if (!solid || !opening || !opening->GetBaseOutline() || !opening->GetTopOutline()) continue;
    const CVector* o = opening->GetBaseOutline();
    const CVector* p = opening->GetTopOutline();
    const double head = opening->GetElevation() + opening->GetHeight();
    std::vector<std::array<CVector, 4>> reveals;
    // A head level with the wall's top, or above it, leaves no wall over the opening and gets no
    // face. In a wall of 2.7, an opening at elevation 1 with height 1.1 gets both head and sill,
    // while one at elevation 0 loses the sill. The jambs are written in either case.
    if (!IsWithin(head, m_height, kEpsilon) && head < m_height) reveals.push_back({p[0], p[3], p[2], p[1]});
    if (opening->GetElevation() > kEpsilon) reveals.push_back({o[0], o[1], o[2], o[3]});
    reveals.push_back({o[0], o[3], p[3], p[0]});
    reveals.push_back({o[2], o[1], p[1], p[2]});
    for (const auto& reveal : reveals) skp.WriteFace(reveal.data(), colour, 4, 1);
  }
  if (grouped) skp.LeaveGroup();
  return 1;
}

// The triangles go to the current collect target, so callers set up a CCollectTargetScope first. A
// build that returns 0 skips the tessellation.
void CWall::CaptureFaces(bool solid, const CMat4x4* m) {
  const int count = solid ? BuildSolidWithOpenings(m) : BuildAxisWithOpenings(m);
  for (int i = 0; count > 0 && i < GetDrawnPanelCount(); ++i) {
    if (solid) TessellateSolidSegment(FaceFill::kCapture, i);
    else TessellateAxisSegment(FaceFill::kCapture, i, true, false);
  }
  // The openings' outlines are released even if nothing was drawn; the wall's own are not released
  // here.
  for (CWallOpening* opening : m_openings)
    if (opening) opening->FreeRenderArrays();
}

int CWall::Tessellate(ITriangleSink& sink, DWORD viewOptions, const CMat4x4* m) {
  // Declared before the target because the target keeps its address, so the variable has to live
  // longer than the scope.
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  const CCollectTargetScope target(CCollectTarget{&sink, &colour, nullptr, false, m_handle, IsTransparent()});
  CaptureFaces(IsDrawnSolid(viewOptions), m);
  return 1;
}

int CWall::ExportGeometry(bim::COpenDWG*, int options, int) const {
  // The drawing writer's sink stays; the triangles are this wall's.
  CCollectTarget target = CollectTarget();
  target.handle = m_handle;
  target.transparent = IsTransparent();
  const CCollectTargetScope scope(target);
  Rebuildable(*this).CaptureFaces(IsDrawnSolid(DWORD(options)), nullptr);
  return 1;
}

int CWall::WriteFootprint(bim::COpenDWG&, const CString&, int, const CMat4x4*) const { return 1; }

int CWall::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const {
  CWall& self = Rebuildable(*this);
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  const int flag = IsTransparent() ? 1 : 0;
  const bool solid = IsDrawnSolid(viewOptions);
  // An open wall without openings can go to the projector whole, as one ring solid or as plain
  // quadrilaterals. Openings or a closed outline take the longer way, as captured triangles passed
  // on by CProjectionSink.
  if (!HasOpenings() && !IsClosed()) {
    // self is this same wall, so its build fills the m_baseOutline and m_topOutline read below.
    const int count = solid ? self.BuildSolid(m) : self.BuildAxis(m);
    if (count == 0) return 1;
    if (solid) {
      ring_solid::AddToProjection(*this, m_baseOutline.get(), m_topOutline.get(), count, true, HasHeight(), projector);
      return 1;
    }
    for (const OutputFace& face : CollectOutputFaces(false))
      projector.AddPolygon(m_handle, face.corners.data(), 4,
                           FaceNormal(face.corners[0], face.corners[1], face.corners[2]), colour, flag);
    return 1;
  }
  CProjectionSink sink(projector, colour, flag);
  const CCollectTargetScope target(CCollectTarget{&sink, nullptr, nullptr, false, m_handle, IsTransparent()});
  self.CaptureFaces(solid, m);
  return 1;
}

// Draws the wall's outline without cutting out its openings, since it uses the plain builders.
void CWall::DrawToDC(CDC* dc, int mode, const CMat4x4* m) const {
  CWall& self = Rebuildable(*this);
  if (!dc) return;
  // ProjectToWindow is given no view with its points, so the projection state is read before any
  // drawing.
  ReadProjectionState();
  if (!IsDrawnSolid(DWORD(mode))) {
    const int n = self.BuildAxis(m);
    if (n == 0) return;
    ring_solid::DrawToDC(*dc, m_baseOutline.get(), m_topOutline.get(), n, IsClosed(), HasHeight());
    if (HasHeight())
      for (const SurfaceModel& model : m_surfaceModels) model.surface->DrawToDC(dc, mode, m);
    return;
  }
  const int count = self.BuildSolid(m);
  if (count == 0) return;
  // Two separate rings need at least three points each, hence the limit of six; anything else is
  // drawn as a single ring.
  if (!IsClosed() || count < 6) {
    ring_solid::DrawToDC(*dc, m_baseOutline.get(), m_topOutline.get(), count, true, HasHeight());
    return;
  }
  // A closed wall's two face lines are rings of their own, at the base and at the top.
  const int n = count / 2;
  const std::vector<POINT> bottom = ToWindow(m_baseOutline.get(), count);
  const std::vector<POINT> top = ToWindow(m_topOutline.get(), count);
  for (const std::vector<POINT>* ring : {&bottom, &top}) {
    if (ring == &top && !HasHeight()) break;
    dc->Polygon(ring->data(), n);
    dc->Polygon(ring->data() + n, n);
  }
  // When the first top corner lands on its base corner, as in a view from straight above, the
  // vertical edges would be mere dots and are left out.
  if (top[0].x == bottom[0].x && top[0].y == bottom[0].y) return;
  for (int i = 0; i < count; ++i) {
    dc->MoveTo(bottom[std::size_t(i)]);
    dc->LineTo(top[std::size_t(i)]);
  }
}
