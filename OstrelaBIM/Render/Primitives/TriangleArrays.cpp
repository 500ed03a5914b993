#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"

// glMultiDrawArrays is core since 1.4, declared with the extensions.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

namespace {

void Append(std::vector<float>& out, const CVector& v) {
  out.insert(out.end(), {float(v.x), float(v.y), float(v.z)});
}

void DrawFrom(const std::vector<float>& vertices, const std::vector<float>& normals) {
  glVertexPointer(3, GL_FLOAT, 0, vertices.data());
  glNormalPointer(GL_FLOAT, 0, normals.data());
}

}  // namespace

void CTriangleArrays::AddVertex(const CVector& p, const CVector& normal) {
  Append(vertices, p);
  Append(normals, normal);
}

void CTriangleArrays::AddQuad(const CVector& p0, const CVector& p1, const CVector& p2,
                              const CVector& p3) {
  const CVector normal = (p1 - p0).CrossProduct(p2 - p0);
  for (const CVector* p : {&p0, &p1, &p2, &p0, &p2, &p3}) AddVertex(*p, normal);
}

CTriangleArrays::CStripFloats CTriangleArrays::AddStrip(int count) {
  const std::size_t at = stripVertices.size();
  stripFirsts.push_back(GetStripVertexCount());
  stripCounts.push_back(count);
  stripVertices.resize(at + 3 * std::size_t(count));
  stripNormals.resize(at + 3 * std::size_t(count));
  return {stripVertices.data() + at, stripNormals.data() + at};
}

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
    DrawFrom(stripVertices, stripNormals);
    glMultiDrawArrays(GL_TRIANGLE_STRIP, stripFirsts.data(), stripCounts.data(), GLsizei(stripCounts.size()));
  }
  glPopClientAttrib();
  glPopAttrib();
}
