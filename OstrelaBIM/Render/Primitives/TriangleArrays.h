#pragma once
// CTriangleArrays: flat-shaded triangles in client arrays, every vertex with its face's normal,
// all drawn by one glDrawArrays under the caller's state.
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

struct CTriangleArrays {
  // The quad as two triangles (p0 p1 p2, p0 p2 p3), both with the normal of p0 p1 p2.
  void AddQuad(const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3);
  void AddVertex(const CVector& p, const CVector& normal);
  void AddTriangle(const CVector& a, const CVector& b, const CVector& c, const CVector& normal);
  // The closed solid between two rings of n points (n >= 3): the top and base caps through the
  // collecting tessellator, then the sides, the same triangles with the same normals in the same
  // order as the swept section's GL drawing. False, with nothing added, without that tessellator.
  bool AddSweptSection(const CVector* base, const CVector* top, int n);
  void Clear() {
    vertices.clear();
    normals.clear();
  }
  bool IsEmpty() const { return vertices.empty(); }
  int GetVertexCount() const { return int(vertices.size() / 3); }
  // One glDrawArrays(GL_TRIANGLES) of every vertex; the client state is left as it was.
  void Draw() const;

  std::vector<float> vertices, normals;
};
