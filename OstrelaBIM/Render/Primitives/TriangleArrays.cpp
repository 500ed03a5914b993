#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"

#include <GL/gl.h>

void CTriangleArrays::AddVertex(const CVector& p, const CVector& normal) {
  vertices.insert(vertices.end(), {float(p.x), float(p.y), float(p.z)});
  normals.insert(normals.end(), {float(normal.x), float(normal.y), float(normal.z)});
}

void CTriangleArrays::AddQuad(const CVector& p0, const CVector& p1, const CVector& p2,
                              const CVector& p3) {
  const CVector normal = (p1 - p0).CrossProduct(p2 - p0);
  for (const CVector* p : {&p0, &p1, &p2, &p0, &p2, &p3}) AddVertex(*p, normal);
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
