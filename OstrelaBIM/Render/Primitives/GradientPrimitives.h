#pragma once
// Two-colour drawing of entities that show a state or a result: the first colour along their
// edges, the second through their middle, blended in between. Packed colours are COLORREF
// (red in the lowest byte); triples are red, green, blue bytes.
#include <cstdint>

#include "OstrelaBIM/Geometry/Vector.h"

class GLUtesselator;

// What the gradient tessellator receives as polygon data for one cap.
struct CGradientRecord {
  double normal[3];
  double minX, maxX, minY, maxY;  // the cap's extents in the frame of its normal
  double first[3], second[3];     // colours, 0 to 1
};

void DrawColouredExtrusion(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n, char edges,
                           uint32_t first, uint32_t second);
void DrawGradientCaps(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n, uint32_t first,
                      uint32_t second);
void DrawColouredPolygon(const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3, int edges,
                         const uint8_t first[3], const uint8_t second[3]);
void DrawColouredQuadMesh(const CVector* base, const CVector* top, int n, char edges, const uint8_t first[3],
                          const uint8_t second[3]);
void DrawColouredPolyline(const CVector* rowA, const CVector* rowB, int n, int closed, uint32_t first,
                          uint32_t second);
void DrawColouredSegment(uint32_t first, uint32_t second, const CVector& start, const CVector& end);
