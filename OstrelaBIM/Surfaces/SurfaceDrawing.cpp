// The drawing passes of the 3D view other than the main draw: outlines (with the cells' edges and
// the rib axes), the plain passes of picking and hidden-line drawing (a radiant floor as its pipe
// layout, a slab with its cells and rib solids), vertex markers, shadow volumes (ribs included),
// the batched triangles and the display list.
#include <GL/gl.h>
#include <GL/glu.h>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Geometry/Helpers2D.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

// CacheRenderState keeps this bit in m_bDrawToggle, and CallDisplayList compares against it to
// notice a change.
constexpr DWORD kViewMarkers = 0x800;

// The current GL colour as an RGB word, red in the low byte.
unsigned CurrentColourWord() {
  // OpenGL returns four components here, so the array needs four entries although alpha is unused.
  // A colour of (1, 0.5, 0) gives 255 + 256 * 127 = 32767, since 127.5 is truncated.
  GLfloat current[4];
  glGetFloatv(GL_CURRENT_COLOR, current);
  const auto byte = [](GLfloat c) { return unsigned(c * 255) & 0xFF; };
  return byte(current[0]) + 256 * byte(current[1]) + 65536 * byte(current[2]);
}

}  // namespace

void CSurface::DrawOutline(DWORD viewOptions, const CMat4x4* m) {
  if (IsDrawnSolid(viewOptions)) {
    DrawSolidOutlines(m);
    // A ribbed slab shows the axes of its ribs, in the current colour.
    if (HasRibProfile())
      for (LineList list : {kRibLines1, kRibLines2}) DrawRibAxes(list, m);
    if (HasCells()) m_cells.DrawEdges(viewOptions);
    return;
  }
  DrawFlatOutlines(m);
  if (HasCells()) m_cells.DrawEdges(viewOptions);
  for (LineList list : {kRibLines1, kRibLines2}) DrawRibAxes(list, nullptr);
}

// Draws straight from the plane coordinates in a frame built from the normal, so unlike
// DrawOutline it needs no refilled render arrays. A solid slab inside a block draws nothing.
void CSurface::DrawEdges(DWORD viewOptions) const {
  const bool solid = IsDrawnSolid(viewOptions);
  if (solid && IsInBlock()) return;
  {
    // The inner braces end the guard's life before the cells are drawn below, so they are not
    // drawn under this frame.
    const CGLTransformGuard frame = CGLTransformGuard::InitFromNormal(m_vNormal);
    Draw2DPolylineAtZ(m_pPoints.get(), m_nPoints, m_dPlaneD, 1);
    for (const auto& shaft : m_aShafts) Draw2DPolylineAtZ(shaft->GetPoints(), shaft->GetCount(), m_dPlaneD, 1);
    if (!solid) {
      // Each rib as the chord from its first point to its last.
      glBegin(GL_LINES);
      for (LineList list : {kRibLines1, kRibLines2})
        for (const CLineSurface* line : m_aLines[list]) {
          // GetPoint(0) needs at least one point, so empty ribs are skipped. A rib with a single
          // point gives a segment of zero length.
          if (line->GetCount() < 1) continue;
          const CLineSurfacePt* first = line->GetPoint(0);
          const CLineSurfacePt* last = line->GetPoint(line->GetCount() - 1);
          glVertex3d(first->dX, first->dY, m_dPlaneD);
          glVertex3d(last->dX, last->dY, m_dPlaneD);
        }
      glEnd();
    }
  }
  // Passes just the solid bit or 0; the other view options do not reach the cells from here.
  if (HasCells()) m_cells.DrawEdges(solid ? kViewSolid : 0);
}

void CSurface::DrawFaces(DWORD viewOptions) const { const_cast<CSurface&>(*this).DrawFacesPlain(viewOptions); }

void CSurface::DrawEdgesPlain(DWORD viewOptions) {
  if (m_pSpiral) {
    // Saves the current colour and the polygon mode, so the switch to line mode does not leak into
    // what is drawn next. The pipes get the colour that was current on entry.
    glPushAttrib(GL_CURRENT_BIT | GL_POLYGON_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    DrawPipes(true, nullptr, int(CurrentColourWord()));
    glPopAttrib();
    return;
  }
  if (IsDrawnSolid(viewOptions)) {
    DrawSolidOutlines(nullptr);
    return;
  }
  if (HasCells()) m_cells.DrawEdges(viewOptions);
  DrawFlatOutlines(nullptr);
}

void CSurface::DrawFacesPlain(DWORD viewOptions) {
  if (m_pSpiral) {
    DrawPipes(true, nullptr, -1);
    return;
  }
  // This tessellator serves both the solid and the flat branch below.
  GLUtesselator* plain = PrimitiveTessellators().cap3D;
  if (IsDrawnSolid(viewOptions)) {
    // Must come first: the caps and sides are tessellated from the arrays this call fills.
    UpdateSolidArrays(nullptr);
    // The solid bit is added so that the cells get it whatever viewOptions held.
    if (HasCells()) m_cells.Draw(false, viewOptions | kViewSolid);
    DrawRibSolids(plain);
    TessellateCaps(plain);
    TessellateSides(plain);
    return;
  }
  // Refills the contour, then sends it twice with opposite normals, so the flat slab has a face
  // towards either side.
  UpdateVerticesWithHoles(nullptr);
  TessellateFace(plain, m_vNormal.Negated(), m_contour.get(), 0);
  TessellateFace(plain, m_vNormal, m_contour.get(), 0);
}

// The update refills the arrays and returns the outline's vertex count, so it precedes the
// drawing. Shafts are drawn as separate closed rings with their own counts.
void CSurface::DrawSolidOutlines(const CMat4x4* m) {
  const int n = UpdateSolidArrays(m);
  DrawOutlineArrays(m_baseOutline.get(), m_topOutline.get(), n, true);
  for (const auto& shaft : m_aShafts)
    DrawOutlineArrays(shaft->GetBottomPoints(), shaft->GetTopPoints(), shaft->GetCount(), true);
}

void CSurface::DrawFlatOutlines(const CMat4x4* m) {
  const int n = UpdateVerticesWithHoles(m);
  DrawOutlineArrays(m_contour.get(), nullptr, n, true);
  for (const auto& shaft : m_aShafts) DrawOutlineArrays(shaft->GetPlanePoints(), nullptr, shaft->GetCount(), true);
}

// World points are derived from the plane, the matrix and the elevation, so each line is updated
// right before it is drawn.
void CSurface::DrawRibAxes(LineList list, const CMat4x4* m) {
  for (CLineSurface* line : m_aLines[list]) {
    line->UpdateWorldPoints(m_vNormal, m, m_dPlaneD);
    line->DrawLines();
  }
}

void CSurface::DrawRibSolids(GLUtesselator* tessellator) {
  if (!HasRibProfile()) return;
  // Both families take the first profile.
  for (LineList list : {kRibLines1, kRibLines2})
    for (CLineSurface* line : m_aLines[list]) {
      line->UpdateWorldPoints(m_vNormal, nullptr, m_dPlaneD);
      // The rings are temporary: they are built, swept into a solid if there are any, and freed in
      // the same pass, also when the count is zero.
      const int n = line->BuildRings(m_nRenderPts1, m_pRenderPts1.get(), nullptr, 0, m_dLevel3, m_dLinesTheta);
      if (n > 0) DrawSweptSection(tessellator, line->GetStartRing(), line->GetEndRing(), n, 0);
      line->FreeRings();
    }
}

// Applies the kind to the outline and then to each shaft with more than two points. An unknown
// kind leaves n at 0, so nothing is drawn, yet the result is still 1.
int CSurface::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  if (m_nPoints <= 2) return 0;
  const CGLTransformGuard guard = CGLTransformGuard::InitFromNormal(m_vNormal);
  const auto mark = [&](const double* points, int count) {
    const double* first = points;
    int n = 0;
    switch (kind) {
      case 0: n = count; break;
      case 1: n = 1; break;
      case 2: first = points + 2, n = 1; break;
      // Coordinates come in pairs, so an offset of 4 starts at the third vertex; a ring of four
      // then marks two.
      case 3: first = points + 4, n = count - 2; break;
      default: break;
    }
    if (n > 0) DrawBitmapAtPoints(first, n, m_dPlaneD, width, height, originX, originY, bitmap);
  };
  mark(m_pPoints.get(), m_nPoints);
  for (const auto& shaft : m_aShafts)
    if (shaft->GetCount() > 2) mark(shaft->GetPoints(), shaft->GetCount());
  return 1;
}

// The light travels in the collect target, so tessellated faces become shadow geometry without a
// parameter of their own. The target is set up before the branches because both the shaft case and
// the flat case tessellate into it.
int CSurface::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  GLUtesselator* output = PrimitiveTessellators().collect;
  const CCollectTargetScope target(CCollectTarget{nullptr, nullptr, &light, false, m_handle, IsTransparent()});
  if (IsDrawnSolid(viewOptions) && (!IsNearZero(m_dLevel1) || !IsNearZero(m_dLevel2))) {
    const int n = UpdateSolidArrays(m);
    if (n < 1) return n;
    glBegin(GL_QUADS);
    // A plain prism can be extruded directly from its two rings. With shafts the outline alone
    // would ignore the holes, so the caps and sides are tessellated further down instead.
    if (m_aShafts.empty()) EmitPrismShadowVolume(light, m_baseOutline.get(), m_topOutline.get(), n);
    // The ribs cast theirs in the solid pass, both families with the first profile.
    if ((viewOptions & kViewSolid) && HasRibProfile())
      for (LineList list : {kRibLines1, kRibLines2})
        for (CLineSurface* line : m_aLines[list]) {
          line->UpdateWorldPoints(m_vNormal, nullptr, m_dPlaneD);
          if (line->GetCount() > 0)
            line->DrawShadowVolume(m_nRenderPts1, m_pRenderPts1.get(), light, {m_dLinesTheta, 0, m_dLevel3});
        }
    // The quad batch is closed before the tessellator runs, as its output must not fall inside
    // this glBegin.
    glEnd();
    if (!m_aShafts.empty()) {
      TessellateCaps(output);
      TessellateSides(output);
    }
    return n;
  }
  const int n = UpdateVerticesWithHoles(m);
  TessellateFace(output, m_vNormal.Negated(), m_contour.get(), 0);
  TessellateFace(output, m_vNormal, m_contour.get(), 0);
  return n;
}

void CSurface::BuildDisplayList() { own_system::CompileDisplayList(*this); }

void CSurface::CacheRenderState(DWORD viewOptions) {
  CEntity::CacheRenderState(viewOptions);
  m_bDrawToggle = (viewOptions & kViewMarkers) ? 1 : 0;
}

// The change flag starts from the caller's context, or 0 when that is null, and each check
// receives it in turn. The checks are separate statements, so an early change does not skip the
// later ones.
void CSurface::CallDisplayList(DWORD viewOptions, const int* context) {
  int changed = context ? *context : 0;
  SolidStateChanged(viewOptions, changed);
  TextureStateChanged(viewOptions, changed);
  HighlightStateChanged(viewOptions, changed);
  AxesStateChanged(viewOptions, changed);
  const BYTE markers = (viewOptions & kViewMarkers) ? 1 : 0;
  if (markers != m_bDrawToggle) {
    m_bDrawToggle = markers;
    changed = 1;
  }
  CEntity::CallDisplayList(viewOptions, &changed);
}

// Passes the update on to contained surfaces; null entries and other kinds of contained entity are
// left out.
void CSurface::UpdateDisplayList() {
  CEntity::UpdateDisplayList();
  for (CEntity* contained : m_aContained)
    if (contained && contained->IsSurfaceContained()) contained->UpdateDisplayList();
}

// These are the conditions under which EmitTriangles can stand in for the full draw: flat, no
// holes, ribs or cells, and a convex outline, because a fan from one vertex would spill outside a
// concave one.
bool CSurface::IsFaceLike() const {
  if (IsAlwaysSolid() || IsAlwaysWireframe()) return false;
  if (HasThickness() || !IsNearZero(m_dLevel3) || m_nRenderPts1 > 0 || HasCells() || !m_aShafts.empty()) return false;
  if (!m_aLines[kRibLines1].empty() || !m_aLines[kRibLines2].empty()) return false;
  return !IsConcavePolygon(m_pPoints.get(), m_nPoints);
}

// Emits loose triangles, so the caller must have a GL_TRIANGLES batch open and the contour filled.
// Five points give the fan (0,1,2), (0,2,3), (0,3,4). A null contour or fewer than three points
// emits nothing.
void CSurface::EmitTriangles() const {
  const CVector* c = m_contour.get();
  if (!c || m_contourPointCount < 3) return;
  glNormal3d(m_vNormal.x, m_vNormal.y, m_vNormal.z);
  for (int i = 0; i + 2 < m_contourPointCount; ++i)
    for (const CVector* p : {&c[0], &c[i + 1], &c[i + 2]}) glVertex3dv(Coords(*p));
  // The second pass reverses each triangle along with the normal, so winding and normal agree on
  // the back too.
  glNormal3d(-m_vNormal.x, -m_vNormal.y, -m_vNormal.z);
  for (int i = 0; i + 2 < m_contourPointCount; ++i)
    for (const CVector* p : {&c[i + 2], &c[i + 1], &c[0]}) glVertex3dv(Coords(*p));
}
