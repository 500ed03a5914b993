/*
 * Gathers solid geometry as flat float arrays and draws it with one GL call for the separate
 * triangles and one for the strips. The two kinds fill independent pairs of vertex and normal
 * arrays; strips also keep a first index and a count each in two parallel lists. Cap outlines go
 * through the shared collecting tessellator, whose triangles return through a sink into the same
 * arrays as the side faces. Filling comes first, then Draw, which reads the arrays in place and
 * can be repeated until Clear.
 */
#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"

// glMultiDrawArrays is core since 1.4, declared with the extensions.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"

namespace {

// The collecting tessellator's triangles of one cap, all with the cap's normal.
class CCapSink : public ITriangleSink {
 public:
  CCapSink(CTriangleArrays& arrays, const CVector& normal) : m_arrays(arrays), m_normal(normal) {}
  void AddTriangle(int, bool, const CVector& a, const CVector& b, const CVector& c, const bool*,
                   const void*) override {
    m_arrays.AddTriangle(a, b, c, m_normal);
  }

 private:
  CTriangleArrays& m_arrays;
  CVector m_normal;
};

// The sink and the target are declared before the scope, so they are destroyed after it and
// outlive the tessellation that reports to them.
void AddCap(CTriangleArrays& arrays, const CVector* ring, int n, const CVector& normal, bool reversed) {
  CCapSink sink(arrays, normal);
  CCollectTarget target;
  target.sink = &sink;
  const CCollectTargetScope scope(target);
  TessellateCollected(ring, n, normal, reversed);
}

void Append(std::vector<float>& out, const CVector& v) {
  out.insert(out.end(), {float(v.x), float(v.y), float(v.z)});
}

// Stride 0 means tightly packed floats. GL keeps the bare pointers and reads through them at the
// draw call, so the vectors must not regrow in between, and no buffer may be bound to
// GL_ARRAY_BUFFER, or the pointers would count as offsets.
void DrawFrom(const std::vector<float>& vertices, const std::vector<float>& normals) {
  glVertexPointer(3, GL_FLOAT, 0, vertices.data());
  glNormalPointer(GL_FLOAT, 0, normals.data());
}

}  // namespace

void CTriangleArrays::AddVertex(const CVector& p, const CVector& normal) {
  Append(vertices, p);
  Append(normals, normal);
}

void CTriangleArrays::AddTriangle(const CVector& a, const CVector& b, const CVector& c, const CVector& normal) {
  for (const CVector* p : {&a, &b, &c}) AddVertex(*p, normal);
}

void CTriangleArrays::AddQuad(const CVector& p0, const CVector& p1, const CVector& p2,
                              const CVector& p3) {
  // p3 has no part in the normal, so a quad that is not flat is still lit as the plane of its
  // first three points.
  const CVector normal = (p1 - p0).CrossProduct(p2 - p0);
  for (const CVector* p : {&p0, &p1, &p2, &p0, &p2, &p3}) AddVertex(*p, normal);
}

bool CTriangleArrays::AddSweptSection(const CVector* base, const CVector* top, int n) {
  if (n < 3 || !PrimitiveTessellators().collect) return false;
  // Rung 0 alone gives the direction of both cap normals, so the rungs are expected to be
  // parallel.
  CVector direction = top[0] - base[0];
  direction.Normalize();
  direction.w = 0;
  AddCap(*this, top, n, direction, false);
  AddCap(*this, base, n, direction.Negated(), true);
  for (int i = 0; i < n; ++i) {
    // The last face wraps to rung 0: with n = 4, i = 3 gives j = 0. Four sides add 24 vertices,
    // six a face.
    const int j = (i + 1) % n;
    const CVector normal = FaceNormal(base[i], base[j], top[j]);
    for (const CVector* p : {&base[i], &base[j], &top[j], &base[i], &top[j], &top[i]}) AddVertex(*p, normal);
  }
  return true;
}

// The first index is read before the arrays grow: with 10 vertices held, a strip of 4 gets first
// 10 and its floats start at 30. The returned pointers last only until the strip arrays regrow, so
// the strip is to be written before another is added.
CTriangleArrays::CStripFloats CTriangleArrays::AddStrip(int count) {
  const std::size_t at = stripVertices.size();
  stripFirsts.push_back(GetStripVertexCount());
  stripCounts.push_back(count);
  stripVertices.resize(at + 3 * std::size_t(count));
  stripNormals.resize(at + 3 * std::size_t(count));
  return {stripVertices.data() + at, stripNormals.data() + at};
}

CTriangleArrays::CStripFloats CTriangleArrays::JoinStrip(int count, const CVector& first) {
  if (stripCounts.empty()) return AddStrip(count);
  const int joined = stripCounts.back();
  // Facing alternates along a strip, so the new part must start at an even index. After 4 vertices
  // two repeats (end, start) put it at 6; after 5, three (end, start, start) put it at 8.
  const int repeats = 2 + joined % 2;
  // The repeated vertices take the last normal: triangles of no area are never lit.
  const std::size_t last = stripVertices.size() - 3;
  // Copied out first, because the inserts below may move the arrays these values come from.
  const float normal[3] = {stripNormals[last], stripNormals[last + 1], stripNormals[last + 2]};
  const float end[3] = {stripVertices[last], stripVertices[last + 1], stripVertices[last + 2]};
  const float start[3] = {float(first.x), float(first.y), float(first.z)};
  for (int k = 0; k < repeats; ++k) {
    stripVertices.insert(stripVertices.end(), k ? start : end, (k ? start : end) + 3);
    stripNormals.insert(stripNormals.end(), normal, normal + 3);
  }
  const std::size_t at = stripVertices.size();
  // The last strip grows in place, so its first index stays: 4 held, 2 repeated and 4 new make a
  // count of 10.
  stripCounts.back() = joined + repeats + count;
  stripVertices.resize(at + 3 * std::size_t(count));
  stripNormals.resize(at + 3 * std::size_t(count));
  return {stripVertices.data() + at, stripNormals.data() + at};
}

// For joined strips the vertex count should include the two or three repeats of each join: three
// strips of 4 need 4 + 2 + 4 + 2 + 4 = 16.
void CTriangleArrays::ReserveStrips(int vertexCount, int stripCount) {
  for (std::vector<float>* array : {&stripVertices, &stripNormals})
    array->reserve(array->size() + 3 * std::size_t(vertexCount));
  stripFirsts.reserve(stripFirsts.size() + std::size_t(stripCount));
  stripCounts.reserve(stripCounts.size() + std::size_t(stripCount));
}

void CTriangleArrays::Clear() {
  for (std::vector<float>* array : {&vertices, &normals, &stripVertices, &stripNormals}) array->clear();
  stripFirsts.clear();
  stripCounts.clear();
}

void CTriangleArrays::Draw() const {
  if (IsEmpty()) return;
  // The normal array leaves the current normal undefined: both come back as they were.
  glPushAttrib(GL_CURRENT_BIT);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  if (!vertices.empty()) {
    DrawFrom(vertices, normals);
    glDrawArrays(GL_TRIANGLES, 0, GetVertexCount());
  }
  if (!stripVertices.empty()) {
    // The pointers move to the strip arrays here, which is what the indices in stripFirsts count
    // from.
    DrawFrom(stripVertices, stripNormals);
    if (stripCounts.size() == 1)
      glDrawArrays(GL_TRIANGLE_STRIP, stripFirsts.front(), stripCounts.front());
    else
      glMultiDrawArrays(GL_TRIANGLE_STRIP, stripFirsts.data(), stripCounts.data(), GLsizei(stripCounts.size()));
  }
  glPopClientAttrib();
  glPopAttrib();
}
