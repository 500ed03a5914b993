#pragma once
// CTriangleArrays: triangles and triangle strips in client arrays, every vertex with its normal:
// the triangles drawn by one glDrawArrays, the strips by one glMultiDrawArrays (one strip, the
// joined strips of a batch, by glDrawArrays), under the caller's state.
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
  // One more strip of the count of vertices, for the caller to write: where its vertex floats
  // and its normal floats start, three of each a vertex.
  struct CStripFloats {
    float* vertices;
    float* normals;
  };
  CStripFloats AddStrip(int count);
  // The same strip added to the end of the last one (a first strip: AddStrip), joined by its last
  // vertex and the new strip's first (given, as the caller will write it) repeated: the triangles
  // between have no area, and the new strip starts at an even vertex of the joined one, so that
  // its triangles keep their facing. Many strips then draw as one, in one call.
  CStripFloats JoinStrip(int count, const CVector& first);
  // Room for that many more strip vertices and strips, so that adding them does not regrow.
  void ReserveStrips(int vertexCount, int stripCount);
  // Empty, the room kept for the next filling.
  void Clear();
  bool IsEmpty() const { return vertices.empty() && stripVertices.empty(); }
  int GetVertexCount() const { return int(vertices.size() / 3); }
  int GetStripVertexCount() const { return int(stripVertices.size() / 3); }
  // Every triangle and every strip; the client state and the current normal are left as they were.
  void Draw() const;

  std::vector<float> vertices, normals;
  std::vector<float> stripVertices, stripNormals;
  std::vector<int> stripFirsts, stripCounts;
};
