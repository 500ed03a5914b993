#pragma once
// Entities drawn as 2D pictures on a device context: points projected through the current GL
// matrices (read again before every point) and drawn with the pen and brush the caller selected.
#include "OstrelaBIM/Geometry/Vector.h"

class CDC;

// A polygon when closed, else a polyline.
void DrawProjectedPolylineOnDC(CDC& dc, const CVector* points, int count, char closed);
// Two rows and the rungs between them; pairs in which a point repeats the last kept one drop out.
void DrawProjectedPolylineOnDCEx(CDC& dc, const CVector* rowA, const CVector* rowB, int count, char closed);
// Window points row by row.
void DrawMeshGridLinesOnDC(CDC& dc, const POINT* points, int rows, int columns, char closeColumns, char closeRows);
// The stations DrawArrowsAlongSegment draws, as shafts and head edges.
void DrawArrowsAlongSegmentOnDC(CDC& dc, const CVector& s0, const CVector& s1, const CVector& t0, const CVector& t1,
                                double spacing, double size);
void DrawArrowHeadOnDC(CDC& dc, const CVector& tail, const CVector& tip, double size);
// Apex, b1, b2, b3, b4: the four base edges and the four side edges.
void DrawPyramidEdgesOnDC(CDC& dc, const POINT points[5]);
