#pragma once
// Runs the GLU tessellator on planar contours and keeps what it gives as CSG polygons instead of
// drawing it. The caller sets the normal, begins a polygon with this object as polygon data,
// passes vertices as pointers to x, y, z doubles, ends it and reads m_polygons.
#include "OstrelaBIM/Geometry/CSGPolygon.h"

class CCSGTessellator {
 public:
  CCSGTessellator();
  ~CCSGTessellator();
  CCSGTessellator(const CCSGTessellator&) = delete;
  CCSGTessellator& operator=(const CCSGTessellator&) = delete;

  // Deletes the GLU object and lets go of every vertex and polygon.
  void Release();

  GLUtesselator* m_tessellator = nullptr;
  int m_primitive;
  int m_edgeFlag = 0;
  // Strips and fans become triangles instead of one outline polygon.
  int m_trianglesOnly = 0;
  // Vertices made where contours cross; the tessellator holds their addresses until Release.
  CCSGVectorList m_combined;
  CCSGVectorList m_current;
  CCSGPolygonList m_polygons;

 private:
  void EmitPrimitive();

  static void Begin(unsigned type, void* self);
  static void Vertex(void* data, void* self);
  static void Combine(const double coords[3], void* data[4], const float weights[4], void** out, void* self);
  static void EdgeFlag(unsigned char flag, void* self);
  static void End(void* self);
  static void Error(unsigned code, void* self);
};
