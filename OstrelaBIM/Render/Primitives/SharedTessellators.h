#pragma once
// The callbacks of the six shared GLU tessellators and their creation: 3D cap, 2D cap, textured
// cap, texture-matrix cap, two-colour gradient and the collecting tessellator, which hands
// separate triangles to a sink, to the shadow volumes or to GL. Vertex data points at x, y, z
// doubles (a CVector's coordinates). Single objects: the UI thread only.
#include <GL/gl.h>

#include "OstrelaBIM/Geometry/Mat4x4.h"

class GLUtesselator;

// What receives the collecting tessellator's triangles instead of GL (sky faces, obstacles).
class ITriangleSink {
 public:
  virtual ~ITriangleSink() = default;
  virtual void AddTriangle(int handle, bool transparent, const CVector& a, const CVector& b, const CVector& c,
                           const bool edges[3], const void* colour) = 0;
};

// Where the collecting tessellator sends triangles: a sink first; else, unless suppressed,
// shadow volumes when a light vector is set; else GL with the kept normal.
struct CCollectTarget {
  ITriangleSink* sink = nullptr;
  const void* colour = nullptr;
  const CVector* light = nullptr;
  bool suppress = false;
  int handle = 0;  // of the entity being tessellated; 0 for none
  bool transparent = false;
};
CCollectTarget& CollectTarget();

// The collecting tessellator's target for one pass, put back as it was when the pass ends.
class CCollectTargetScope {
 public:
  explicit CCollectTargetScope(const CCollectTarget& target) : m_previous(CollectTarget()) { CollectTarget() = target; }
  ~CCollectTargetScope() { CollectTarget() = m_previous; }
  CCollectTargetScope(const CCollectTargetScope&) = delete;
  CCollectTargetScope& operator=(const CCollectTargetScope&) = delete;

 private:
  CCollectTarget m_previous;
};

// The control's first instance creates them, its last deletes them; the face primitives find
// them through PrimitiveTessellators().
void CreateSharedTessellators();
void DeleteSharedTessellators();

// The texture-mapping matrix the texture-matrix cap's vertices go through.
CMat4x4& TextureMappingMatrix();

// Starts a polygon on a shared tessellator; the vertices combined for the last polygon are
// released first.
void BeginSharedPolygon(GLUtesselator* tessellator, void* data);
// One polygon at a time on the shared tessellators: a scope opened while another is open is not
// active, and its owner tessellates nothing (GLU polygons cannot nest).
class CSharedTessellationScope {
 public:
  CSharedTessellationScope();
  ~CSharedTessellationScope();
  CSharedTessellationScope(const CSharedTessellationScope&) = delete;
  CSharedTessellationScope& operator=(const CSharedTessellationScope&) = delete;
  bool IsActive() const { return m_active; }

 private:
  bool m_active;
};

// Combined vertices held for the polygon being tessellated.
int CombinedVertexCount();

// Tessellates a ring with the collecting tessellator, the normal as polygon data.
void TessellateCollected(const CVector* ring, int count, const CVector& normal, bool reversed);

// The callbacks, as the tessellators are given them.
void TessBeginWithNormal(GLenum type, void* data);
void TessVertexTextured(void* vertex);
void TessVertexTextureMatrix(void* vertex);
void TessCombine(GLdouble coords[3], void* data[4], GLfloat weight[4], void** out);
void TessBeginGradient(GLenum type, void* record);
void TessVertexGradient(void* vertex);
void TessBeginCollect(GLenum type, void* normal);
void TessEdgeFlag(GLboolean flag);
void TessVertexCollect(void* vertex);
// A triangle of the gradient: a fan around its centroid, each point coloured by where it lies
// across the extent (the first colour at its ends, the second in its middle).
void EmitGradientTriangle(const CVector& a, const CVector& b, const CVector& c);
