/*
 * Creates the shared GLU tessellators and turns their callbacks into GL calls or into separate
 * triangles. Some callbacks pass vertices straight to GL. The gradient and collecting ones first
 * run each primitive through a triangle assembler, then emit the finished triangle coloured or
 * send it to the current target. The combine pool, gradient state, collecting assembler and target
 * are single static objects, so one polygon must end before the next begins. The tessellators must
 * be created before a ring is collected, and BeginSharedPolygon empties the pool before it opens a
 * polygon.
 */
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"

#include <GL/glu.h>

#include <array>
#include <deque>

#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"

namespace {

using Callback = void (*)();

// Combined vertices live until the next polygon starts; a deque keeps their addresses.
std::deque<std::array<double, 3>>& CombinePool() {
  static std::deque<std::array<double, 3>> pool;
  return pool;
}

CVector FromData(const void* data) {
  const auto* d = static_cast<const double*>(data);
  return CVector(d[0], d[1], d[2]);
}

// Assembles triangles from the vertices of one primitive as GL would: lists, strips, fans.
struct CTriangleAssembler {
  // The primitive type GLU announced last; it decides how the slots below are reused.
  GLenum type = GL_TRIANGLES;
  // Vertices added since Begin. Its parity gives the turn of a strip triangle, so it must restart
  // at 0 for each primitive.
  int count = 0;
  CVector normal;
  // A list fills the three slots in turn. Strips and fans use only the first two, for the vertices
  // the next triangle shares.
  CVector vertices[3];
  bool edges[3] = {true, true, true};
  // The flag given to vertices added from now on. Begin leaves it alone, and it stays true where
  // no edge-flag callback sets it.
  bool edge = true;

  void Begin(GLenum primitive) {
    type = primitive;
    count = 0;
  }
  // True when a triangle is complete; it is then (out[0], out[1], out[2]).
  bool Add(const CVector& v, CVector out[3], bool outEdges[3]) {
    const int i = count++;
    if (type == GL_TRIANGLES) {
      vertices[i % 3] = v;
      edges[i % 3] = edge;
      if (i % 3 != 2) return false;
      std::copy_n(vertices, 3, out);
      std::copy_n(edges, 3, outEdges);
      return true;
    }
    if (i < 2) {
      vertices[i] = v;
      edges[i] = edge;
      return false;
    }
    // From the third vertex on, each vertex of a strip or fan completes one triangle with the two
    // kept ones.
    out[0] = vertices[0], out[1] = vertices[1], out[2] = v;
    outEdges[0] = edges[0], outEdges[1] = edges[1], outEdges[2] = edge;
    if (type == GL_TRIANGLE_FAN) {
      // The hub in slot 0 stays. Vertices 0, 1, 2, 3 give the triangles (0, 1, 2) and (0, 2, 3).
      vertices[1] = v;
      edges[1] = edge;
    } else {  // a strip: every other triangle turns the other way
      // Strip vertices 0, 1, 2, 3 give (0, 1, 2) and then (2, 1, 3), so both turn the same way.
      if (i % 2 == 1) std::swap(out[0], out[1]), std::swap(outEdges[0], outEdges[1]);
      vertices[0] = vertices[1], vertices[1] = v;
      edges[0] = edges[1], edges[1] = edge;
    }
    return true;
  }
};

CTriangleAssembler& Collecting() {
  static CTriangleAssembler assembler;
  return assembler;
}

// What the gradient callbacks keep between calls: the copied record and the rotation made from its
// normal, in which minX and maxX are measured.
struct CGradientState {
  CTriangleAssembler assembler;
  CMat4x4 matrix;
  CGradientRecord record{};
};
CGradientState& Gradient() {
  static CGradientState state;
  return state;
}

bool SameDirection(const CVector& a, const CVector& b) { return a.IsEqual(b, kEpsilon); }

void GradientColour(const CVector& point) {
  const CGradientState& g = Gradient();
  CVector p = point.CopyAsPoint();
  p.TransformPoint(g.matrix);
  const double half = (g.record.maxX - g.record.minX) * 0.5;
  const double mid = g.record.minX + half;
  double rgb[3];
  for (int k = 0; k < 3; ++k) {
    const double first = g.record.first[k], second = g.record.second[k];
    // An extent without width would divide by zero below, so it takes the second colour
    // throughout.
    if (half <= 0)
      rgb[k] = second;
    else if (p.x < mid)
      rgb[k] = first + (second - first) * (p.x - g.record.minX) / half;
    else
      rgb[k] = second + (first - second) * (p.x - mid) / half;
  }
  glColor3dv(rgb);
}

// Winds the triangle to agree with the kept normal, then hands it to the first target that
// applies. The arrays are changed in place.
void EmitCollectedTriangle(CVector t[3], bool edges[3]) {
  const CTriangleAssembler& state = Collecting();
  if (!SameDirection(FaceNormal(t[0], t[1], t[2]), state.normal)) {
    std::swap(t[0], t[2]);
    // Flag i belongs to the edge from vertex i to the next. Reversing a, b, c to c, b, a makes the
    // first edge cb and the second ba, so flags 0 and 1 change places while the edge between a and
    // c keeps flag 2.
    std::swap(edges[0], edges[1]);
  }
  const CCollectTarget& target = CollectTarget();
  if (target.sink) {
    target.sink->AddTriangle(target.handle, target.transparent, t[0], t[1], t[2], edges, target.colour);
    return;
  }
  if (target.suppress) return;
  if (target.light) {
    const CVector* face[3] = {&t[0], &t[1], &t[2]};
    EmitFaceShadowVolume(*target.light, face, 3);
    return;
  }
  // No glBegin is issued here: when triangles go to GL, the caller must have GL_TRIANGLES open.
  glNormal3dv(Coords(state.normal));
  for (int i = 0; i < 3; ++i) glVertex3dv(Coords(t[i]));
}

// Builds a tessellator that fills its polygons. The begin callback is the DATA form, so it also
// receives the polygon data pointer; the vertex callback gets only the vertex pointer.
GLUtesselator* NewTessellator(Callback begin, Callback vertex, Callback end) {
  GLUtesselator* tessellator = gluNewTess();
  gluTessCallback(tessellator, GLU_TESS_BEGIN_DATA, begin);
  gluTessCallback(tessellator, GLU_TESS_VERTEX, vertex);
  if (end) gluTessCallback(tessellator, GLU_TESS_END, end);
  // GLU needs this where contour edges cross, since it must then create a vertex the caller never
  // supplied.
  gluTessCallback(tessellator, GLU_TESS_COMBINE, reinterpret_cast<Callback>(&TessCombine));
  gluTessProperty(tessellator, GLU_TESS_BOUNDARY_ONLY, GL_FALSE);
  return tessellator;
}

}  // namespace

CCollectTarget& CollectTarget() {
  static CCollectTarget target;
  return target;
}

CMat4x4& TextureMappingMatrix() {
  static CMat4x4 matrix;
  return matrix;
}

// The old vertices must go before the polygon opens; clearing the pool during one would leave GLU
// holding dead pointers.
void BeginSharedPolygon(GLUtesselator* tessellator, void* data) {
  CombinePool().clear();
  gluTessBeginPolygon(tessellator, data);
}

namespace {
bool g_tessellating = false;
}  // namespace

// The flag is read before it is set, so only the outermost scope becomes active. An inner scope's
// destructor then leaves the flag for the outer one to clear.
CSharedTessellationScope::CSharedTessellationScope() : m_active(!g_tessellating) { g_tessellating = true; }

CSharedTessellationScope::~CSharedTessellationScope() {
  if (m_active) g_tessellating = false;
}

int CombinedVertexCount() { return int(CombinePool().size()); }

void CreateSharedTessellators() {
  CPrimitiveTessellators& t = PrimitiveTessellators();
  // The 3D cap stands for the whole set, so a repeated call creates nothing.
  if (t.cap3D) return;
  CombinePool().clear();
  const auto begin = reinterpret_cast<Callback>(&TessBeginWithNormal);
  const auto end = reinterpret_cast<Callback>(&glEnd);
  t.cap3D = NewTessellator(begin, reinterpret_cast<Callback>(&glVertex3dv), end);
  t.cap2D = NewTessellator(nullptr, reinterpret_cast<Callback>(&glVertex2dv), end);
  // GLU prefers the DATA form when both are set. It must be null here so that glBegin is called
  // with the type alone, and no normal is emitted.
  gluTessCallback(t.cap2D, GLU_TESS_BEGIN_DATA, nullptr);
  gluTessCallback(t.cap2D, GLU_TESS_BEGIN, reinterpret_cast<Callback>(&glBegin));
  gluTessProperty(t.cap2D, GLU_TESS_TOLERANCE, 0.1);
  t.textured = NewTessellator(begin, reinterpret_cast<Callback>(&TessVertexTextured), end);
  t.textureMatrix = NewTessellator(begin, reinterpret_cast<Callback>(&TessVertexTextureMatrix), end);
  // No end callback: EmitGradientTriangle opens and closes a fan of its own for every triangle.
  t.gradient = NewTessellator(reinterpret_cast<Callback>(&TessBeginGradient),
                              reinterpret_cast<Callback>(&TessVertexGradient), nullptr);
  t.collect = NewTessellator(reinterpret_cast<Callback>(&TessBeginCollect),
                             reinterpret_cast<Callback>(&TessVertexCollect), nullptr);
  // With an edge-flag callback GLU hands out separate triangles only.
  gluTessCallback(t.collect, GLU_TESS_EDGE_FLAG, reinterpret_cast<Callback>(&TessEdgeFlag));
}

// Pointers are nulled after deletion, so a second call does no harm and CreateSharedTessellators
// can build the set again.
void DeleteSharedTessellators() {
  CPrimitiveTessellators& t = PrimitiveTessellators();
  for (GLUtesselator** tessellator : {&t.cap3D, &t.cap2D, &t.textured, &t.textureMatrix, &t.gradient, &t.collect}) {
    if (*tessellator) gluDeleteTess(*tessellator);
    *tessellator = nullptr;
  }
  CombinePool().clear();
}

void TessellateCollected(const CVector* ring, int count, const CVector& normal, bool reversed) {
  GLUtesselator* tessellator = PrimitiveTessellators().collect;
  if (!tessellator || count < 3) return;
  // The polygon data pointer is not const, so GLU gets this local copy, which outlives the
  // callbacks because the polygon ends before the function returns.
  CVector kept = normal;
  BeginSharedPolygon(tessellator, &kept.x);
  gluTessNormal(tessellator, normal.x, normal.y, normal.z);
  gluTessBeginContour(tessellator);
  for (int i = 0; i < count; ++i) {
    const CVector& v = ring[reversed ? count - 1 - i : i];
    // The same pointer serves as position and as vertex data, so the vertex callback can read the
    // coordinates back. The ring must stay in place until the polygon ends.
    gluTessVertex(tessellator, const_cast<double*>(Coords(v)), const_cast<double*>(Coords(v)));
  }
  gluTessEndContour(tessellator);
  gluTessEndPolygon(tessellator);
}

void TessBeginWithNormal(GLenum type, void* data) {
  glBegin(type);
  if (data) glNormal3dv(static_cast<const double*>(data));
}

void TessVertexTextured(void* vertex) {
  const auto* d = static_cast<const double*>(vertex);
  glTexCoord2d(d[3], d[4]);
  glVertex3dv(d);
}

// Only the copy goes through the matrix, to give s and t; the vertex itself is drawn where it was.
void TessVertexTextureMatrix(void* vertex) {
  CVector p = FromData(vertex);
  p.TransformPoint(TextureMappingMatrix());
  glTexCoord2d(p.x, p.y);
  glVertex3dv(static_cast<const double*>(vertex));
}

// The coordinates are copied because GLU passes the new address on to the vertex callback after
// this call has returned.
void TessCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out) {
  std::array<double, 3>& slot = CombinePool().emplace_back();
  std::copy_n(coords, 3, slot.begin());
  *out = slot.data();
}

// Runs once per primitive, so one polygon may pass here several times. The record is copied, and a
// null one keeps the previous record, normal and matrix.
void TessBeginGradient(GLenum type, void* record) {
  CGradientState& g = Gradient();
  if (record) {
    g.record = *static_cast<const CGradientRecord*>(record);
    glNormal3dv(g.record.normal);
    g.assembler.normal = CVector(g.record.normal[0], g.record.normal[1], g.record.normal[2]);
    g.matrix.SetRotationToOCS(g.assembler.normal);
  }
  g.assembler.Begin(type);
}

void TessVertexGradient(void* vertex) {
  CVector t[3];
  bool edges[3];
  if (Gradient().assembler.Add(FromData(vertex), t, edges)) EmitGradientTriangle(t[0], t[1], t[2]);
}

// Takes a and c in the other order if the triangle faces away from the kept normal. The edge
// midpoints matter: if two corners lie at opposite ends of the extent, both have the first colour,
// and only the point between them shows the second.
void EmitGradientTriangle(const CVector& a, const CVector& b, const CVector& c) {
  const bool facing = SameDirection(FaceNormal(a, b, c), Gradient().assembler.normal);
  const CVector& first = facing ? a : c;
  const CVector& last = facing ? c : a;
  const CVector centre = (a + b + c) / 3.0;
  const CVector fan[] = {first, (first + b) * 0.5, b, (b + last) * 0.5, last, (last + first) * 0.5, first};
  glBegin(GL_TRIANGLE_FAN);
  GradientColour(centre);
  glVertex3dv(Coords(centre));
  for (const CVector& p : fan) {
    GradientColour(p);
    glVertex3dv(Coords(p));
  }
  glEnd();
}

// A null normal keeps the one of the previous primitive, against which the winding of each
// triangle is checked.
void TessBeginCollect(GLenum type, void* normal) {
  CTriangleAssembler& state = Collecting();
  state.Begin(type);
  if (normal) state.normal = FromData(normal);
  state.normal.w = 1;
}

void TessEdgeFlag(GLboolean flag) { Collecting().edge = flag == GL_TRUE; }

void TessVertexCollect(void* vertex) {
  CVector t[3];
  bool edges[3];
  if (Collecting().Add(FromData(vertex), t, edges)) EmitCollectedTriangle(t, edges);
}
