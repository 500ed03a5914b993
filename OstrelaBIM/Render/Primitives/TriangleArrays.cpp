#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"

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

void AddCap(CTriangleArrays& arrays, const CVector* ring, int n, const CVector& normal, bool reversed) {
  CCapSink sink(arrays, normal);
  CCollectTarget target;
  target.sink = &sink;
  const CCollectTargetScope scope(target);
  TessellateCollected(ring, n, normal, reversed);
}

}  // namespace

void CTriangleArrays::AddVertex(const CVector& p, const CVector& normal) {
  vertices.insert(vertices.end(), {float(p.x), float(p.y), float(p.z)});
  normals.insert(normals.end(), {float(normal.x), float(normal.y), float(normal.z)});
}

void CTriangleArrays::AddTriangle(const CVector& a, const CVector& b, const CVector& c, const CVector& normal) {
  for (const CVector* p : {&a, &b, &c}) AddVertex(*p, normal);
}

void CTriangleArrays::AddQuad(const CVector& p0, const CVector& p1, const CVector& p2,
                              const CVector& p3) {
  const CVector normal = (p1 - p0).CrossProduct(p2 - p0);
  for (const CVector* p : {&p0, &p1, &p2, &p0, &p2, &p3}) AddVertex(*p, normal);
}

bool CTriangleArrays::AddSweptSection(const CVector* base, const CVector* top, int n) {
  if (n < 3 || !PrimitiveTessellators().collect) return false;
  CVector direction = top[0] - base[0];
  direction.Normalize();
  direction.w = 0;
  AddCap(*this, top, n, direction, false);
  AddCap(*this, base, n, direction.Negated(), true);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const CVector normal = FaceNormal(base[i], base[j], top[j]);
    for (const CVector* p : {&base[i], &base[j], &top[j], &base[i], &top[j], &top[i]}) AddVertex(*p, normal);
  }
  return true;
}

void CTriangleArrays::Draw() const {
  if (IsEmpty()) return;
  // The normal array leaves the current normal undefined: both come back as they were.
  glPushAttrib(GL_CURRENT_BIT);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, vertices.data());
  glNormalPointer(GL_FLOAT, 0, normals.data());
  glDrawArrays(GL_TRIANGLES, 0, GetVertexCount());
  glPopClientAttrib();
  glPopAttrib();
}
