// Contained entities beyond their main draw: the display list, outlines, vertex markers, the drag
// preview, snap candidates and faces through the shared tessellators; a drop panel's shadow
// volume and its outputs (a device context, the drawing writer, KML and the hidden-line
// projection), each in its solid form between the slab's faces or flat on the plane.
#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Surfaces/SurfaceGlHelpers.h"
#include "Platform/Gdi/DC.h"

namespace {

// Bits tested in the finder's m_snapFlags, which can be combined. When none of the three is set,
// CollectReferencePoints returns 0 before it rebuilds any render points.
constexpr WORD kSnapEnds = 0x1, kSnapMids = 0x2, kSnapEdges = 0x80;
// Finder option: candidates on the plane even when drawn solid.
constexpr int kOnPlane = 0x2;

// DrawToDC indexes the result by vertex and hands it to Polygon with the vertex count, so it
// counts on one window point per input point, in the same order.
std::vector<POINT> ToWindow(const CVector* points, int count) {
  std::vector<POINT> window;
  surface_gl::AppendWindowPoints(points, count, window);
  return window;
}

}  // namespace

void CSurfaceContained::BuildDisplayList() { own_system::CompileDisplayList(*this); }

// The builders refill member buffers and return the vertex count, so they must run before the
// buffers are read. The solid form passes the base and top rings together; the flat form passes
// one contour and a null top.
void CSurfaceContained::DrawOutline(DWORD viewOptions, const CMat4x4* m) {
  if (IsDrawnSolid(viewOptions)) {
    const int n = BuildPrismRenderPoints(m);
    DrawOutlineArrays(m_baseOutline.get(), m_topOutline.get(), n, true);
    return;
  }
  const int n = BuildRenderPoints(m);
  DrawOutlineArrays(m_contour.get(), nullptr, n, true);
}

// The const_cast is there because DrawOutline rebuilds render buffers that are members of the
// entity.
void CSurfaceContained::DrawEdges(DWORD viewOptions) const {
  const_cast<CSurfaceContained&>(*this).DrawOutline(viewOptions, nullptr);
}

void CSurfaceContained::DrawFaces(DWORD viewOptions) const { const_cast<CSurfaceContained&>(*this).Draw(viewOptions, nullptr); }

// Kind 0 marks each vertex, 1 the first, 2 the second and 3 those from the third on: with five
// vertices, kind 3 gives first = 2 and count = 3. Fewer than three vertices or another kind
// returns 0 and draws nothing.
int CSurfaceContained::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap,
                                  int kind) const {
  const int n = GetVertexCount();
  if (n < 3 || kind < 0 || kind > 3) return 0;
  const int first = kind == 3 ? 2 : std::max(kind - 1, 0);
  const int count = kind == 0 ? n : kind == 3 ? n - 2 : 1;
  // The contour holds plane coordinates and is drawn at z = m_elevation, so the frame built from
  // the normal has to be current during the draw.
  const CGLTransformGuard frame = CGLTransformGuard::InitFromNormal(m_normal);
  DrawBitmapAtPoints(m_contour2D.data() + 2 * first, count, m_elevation, width, height, originX, originY, bitmap);
  return 1;
}

// Draws by changing the real contour for the length of one Draw call. The first vertex that
// matches the point is the one moved; with no match nothing is drawn.
void CSurfaceContained::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  auto& self = const_cast<CSurfaceContained&>(*this);
  const int n = self.BuildRenderPoints(nullptr);
  for (int i = 0; i < n; ++i) {
    if (!m_contour[std::size_t(i)].IsEqual(point, kEpsilon)) continue;
    double* vertex = &self.m_contour2D[std::size_t(2 * i)];
    const double x = vertex[0], y = vertex[1];
    // Just x and y of the converted target are stored, so a target off the plane still gives a
    // vertex on it.
    const CVector moved = ToPlane(target);
    vertex[0] = moved.x, vertex[1] = moved.y;
    self.Draw(DWORD(options), nullptr);
    vertex[0] = x, vertex[1] = y;
    // The render points were built from the moved vertex, so they are rebuilt once the stored
    // coordinates are back.
    self.BuildRenderPoints(nullptr);
    return;
  }
}

// The context must point to a CFindRefPoint, as the cast is unchecked. The result 1 means that
// candidates were tested, not that one was found.
int CSurfaceContained::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD wanted = finder.m_snapFlags;
  if (!(wanted & (kSnapEnds | kSnapMids | kSnapEdges))) return 0;
  auto& self = const_cast<CSurfaceContained&>(*this);
  // In solid form both rings go to TestExtrusion in one call and the separate end, middle and edge
  // tests below are skipped.
  if (IsDrawnSolid(finder.m_paneFlags) && !(finder.m_modeBits & kOnPlane)) {
    const int n = self.BuildPrismRenderPoints(nullptr);
    finder.TestExtrusion(m_baseOutline.get(), m_topOutline.get(), n, true);
    return 1;
  }
  const int n = self.BuildRenderPoints(nullptr);
  if (wanted & kSnapEnds) finder.TestPoints(m_contour.get(), n);
  if (wanted & kSnapMids) finder.TestPolylineMidPoints(m_contour.get(), n, true);
  if (wanted & kSnapEdges) finder.TestPolylineSegments(m_contour.get(), n, true);
  return 1;
}

// Points must hold GetVertexCount() entries. Reverse walks the ring backwards, so a base face
// given the negated normal runs around it in the same sense as the top ring runs around m_normal.
void CSurfaceContained::TessellateFace(GLUtesselator* tessellator, const CVector& normal, const CVector* points,
                                       bool reverse) const {
  const CSharedTessellationScope scope;
  const int n = GetVertexCount();
  if (!scope.IsActive() || !tessellator || !points || n < 3) return;
  // GLU may hold back its callbacks until gluTessEndPolygon, so the record passed by address has
  // to live until then; a local of this function does.
  CGradientRecord record{};
  record.normal[0] = normal.x, record.normal[1] = normal.y, record.normal[2] = normal.z;
  BeginSharedPolygon(tessellator, &record);
  gluTessNormal(tessellator, normal.x, normal.y, normal.z);
  gluTessBeginContour(tessellator);
  for (int k = 0; k < n; ++k) surface_gl::TessVertex(tessellator, points[reverse ? n - 1 - k : k]);
  gluTessEndContour(tessellator);
  gluTessEndPolygon(tessellator);
}

// The normal is an output, taken from the first three points, so their order decides which way the
// quad faces. It stays untouched when the scope is inactive or the tessellator is null.
void CSurfaceContained::TessellateQuad(GLUtesselator* tessellator, CVector& normal, const CVector& p1,
                                       const CVector& p2, const CVector& p3, const CVector& p4) const {
  const CSharedTessellationScope scope;
  if (!scope.IsActive() || !tessellator) return;
  normal = p1.GetNormal(p2, p3);
  CGradientRecord record{};
  record.normal[0] = normal.x, record.normal[1] = normal.y, record.normal[2] = normal.z;
  BeginSharedPolygon(tessellator, &record);
  gluTessNormal(tessellator, normal.x, normal.y, normal.z);
  gluTessBeginContour(tessellator);
  for (const CVector* p : {&p1, &p2, &p3, &p4}) surface_gl::TessVertex(tessellator, *p);
  gluTessEndContour(tessellator);
  gluTessEndPolygon(tessellator);
}

// Reads the rings left by the last BuildPrismRenderPoints, which must have run for the current
// contour. The modulo closes the ring: with four vertices, side 3 joins vertex 3 to vertex 0.
void CSurfaceContained::TessellateSideFaces(GLUtesselator* tessellator) const {
  const CVector* base = m_baseOutline.get();
  const CVector* top = m_topOutline.get();
  const int n = GetVertexCount();
  if (!base || !top) return;
  CVector normal;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    TessellateQuad(tessellator, normal, base[i], base[j], top[j], top[i]);
  }
}

void CSurfaceContained::TessellateSolid(GLUtesselator* tessellator) const {
  TessellateFace(tessellator, m_normal.Negated(), m_baseOutline.get(), true);
  TessellateFace(tessellator, m_normal, m_topOutline.get(), false);
  TessellateSideFaces(tessellator);
}

// ---- Drop panels

bool CSurfaceContainedAbacus::HasSolidDepth() const {
  // A panel with an owner takes its levels from there, otherwise from its own offsets. Levels 0
  // and 0 give no depth, while 0 and -0.3 do.
  const double low = m_owner ? m_owner->GetLevel(0) : m_surfaceOffsets[0];
  const double high = m_owner ? m_owner->GetLevel(1) : m_surfaceOffsets[1];
  return !IsNearZero(low) || !IsNearZero(high);
}

int CSurfaceContainedAbacus::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  if (IsDrawnSolid(viewOptions) && HasSolidDepth()) {
    const int n = BuildPrismRenderPoints(m);
    // Leaves before glBegin, so a degenerate panel never opens a quad batch.
    if (n < 3) return n;
    glBegin(GL_QUADS);
    EmitPrismShadowVolume(light, m_baseOutline.get(), m_topOutline.get(), n);
    glEnd();
    return n;
  }
  const int n = BuildRenderPoints(m);
  // The flat panel has no sides to extrude, so its triangles go through the collecting tessellator
  // with the light attached to the target. The face is sent twice, once for each direction of the
  // normal.
  const CCollectTargetScope target(CCollectTarget{nullptr, nullptr, &light, false, m_handle, IsTransparent()});
  GLUtesselator* output = PrimitiveTessellators().collect;
  TessellateFace(output, m_normal.Negated(), m_contour.get(), false);
  TessellateFace(output, m_normal, m_contour.get(), false);
  return n;
}

void CSurfaceContainedAbacus::DrawToDC(CDC* dc, int mode, const CMat4x4* m) const {
  if (!dc || GetVertexCount() < 3) return;
  // The projection state must be read before ToWindow converts points with it.
  ReadProjectionState();
  auto& self = const_cast<CSurfaceContainedAbacus&>(*this);
  if (!IsDrawnSolid(DWORD(mode))) {
    const int n = self.BuildRenderPoints(m);
    const std::vector<POINT> face = ToWindow(m_contour.get(), n);
    dc->Polygon(face.data(), n);
    return;
  }
  // GDI fills a polygon with the current brush, so the top drawn second covers the base where they
  // overlap; the vertical edges come last and stay visible.
  const int n = self.BuildPrismRenderPoints(m);
  const std::vector<POINT> base = ToWindow(m_baseOutline.get(), n), top = ToWindow(m_topOutline.get(), n);
  dc->Polygon(base.data(), n);
  dc->Polygon(top.data(), n);
  for (int i = 0; i < n; ++i) {
    dc->MoveTo(base[std::size_t(i)]);
    dc->LineTo(top[std::size_t(i)]);
  }
}

int CSurfaceContainedAbacus::ExportGeometry(bim::COpenDWG*, int options, int) const {
  // The drawing writer's sink stays; the triangles are this panel's.
  CCollectTarget target = CollectTarget();
  target.handle = m_handle;
  target.transparent = IsTransparent();
  const CCollectTargetScope scope(target);
  auto& self = const_cast<CSurfaceContainedAbacus&>(*this);
  GLUtesselator* output = PrimitiveTessellators().collect;
  // The flat form sends one face along m_normal, unlike the shadow pass, which sends both
  // directions.
  if (IsDrawnSolid(DWORD(options))) {
    self.BuildPrismRenderPoints(nullptr);
    TessellateSolid(output);
  } else {
    self.BuildRenderPoints(nullptr);
    TessellateFace(output, m_normal, m_contour.get(), false);
  }
  return 1;
}

// Two owners are involved: this class's m_owner supplies the render colour, and the base class's
// CEntity::m_owner, which it hides, resolves that colour. Without either, m_color is returned as
// it is.
short CSurfaceContainedAbacus::OutputColour() const {
  const short colour = m_owner ? m_owner->GetRenderColor(0) : m_color;
  return CEntity::m_owner ? CEntity::m_owner->ResolveColor(colour) : colour;
}

// Uses the prism form whatever the view. Fewer than three points writes nothing and still returns
// 1.
int CSurfaceContainedAbacus::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  const int n = const_cast<CSurfaceContainedAbacus&>(*this).BuildPrismRenderPoints(m);
  if (n < 3) return 1;
  WriteKMLOutline(file, m_baseOutline.get(), m_topOutline.get(), n, OutputColour(), true, true, true);
  return 1;
}

// Takes its colour from OutputColour, as WriteKML does, so the collected key and the written
// outline agree on it.
void CSurfaceContainedAbacus::CollectKMLStyles(CKmlStyles& styles) const {
  AddStyleKey(OutputColour(), IsTransparent() ? 6 : 2, styles);
}

int CSurfaceContainedAbacus::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD) const {
  const int n = const_cast<CSurfaceContainedAbacus&>(*this).BuildPrismRenderPoints(m);
  const short colour = CEntity::m_owner ? CEntity::m_owner->ResolveColor(m_color) : m_color;
  const int flag = IsTransparent() ? 1 : 0;
  const CVector* base = m_baseOutline.get();
  const CVector* top = m_topOutline.get();
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const CVector quad[] = {base[i], base[j], top[j], top[i]};
    projector.AddPolygon(m_handle, quad, 4, base[i].GetNormal(base[j], top[j]), colour, flag);
  }
  // The rings already have m applied, and so have the side normals computed from them; the stored
  // normal has to be transformed separately to match.
  const CVector normal = surface_gl::TransformedNormal(m_normal, m);
  projector.AddPolygon(m_handle, base, n, normal.Negated(), colour, flag);
  projector.AddPolygon(m_handle, top, n, normal, colour, flag);
  return 1;
}
