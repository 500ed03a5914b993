#pragma once
// Flat-shaded triangles in client arrays, the floor of the drawing benchmarks: quads added as two
// triangles each, every vertex with its quad's normal, all drawn by one glDrawArrays.
#include <GL/gl.h>

#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

struct CTriangleArrays {
  void AddQuad(const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3) {
    const CVector normal = (p1 - p0).CrossProduct(p2 - p0);
    for (const CVector* p : {&p0, &p1, &p2, &p0, &p2, &p3}) {
      vertices.insert(vertices.end(), {float(p->x), float(p->y), float(p->z)});
      normals.insert(normals.end(), {float(normal.x), float(normal.y), float(normal.z)});
    }
  }
  void Draw() const {
    glPushAttrib(GL_CURRENT_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices.data());
    glNormalPointer(GL_FLOAT, 0, normals.data());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size() / 3));
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopAttrib();
  }

  std::vector<float> vertices, normals;
};
