#pragma once
// Load arrows (a pyramid head at the point of application and a shaft), the overlays of the
// interactive tools (axes or crosshair at the cursor, the rotation protractor) and the reset of
// the clip planes that overlays need.
#include "OstrelaBIM/Geometry/Vector.h"

// Apex at the tip; the base square of side s lies 2s towards the tail. Records: apex, b1 .. b4.
void ComputeArrowHeadPyramid(const CVector& tail, const CVector& tip, double size, CVector out[5]);
// Edges, or lit faces when solid.
void DrawPyramidFromPoints(const CVector points[5], int solid);
void DrawArrow3D(const CVector& tail, const CVector& tip, double size, int solid);

// The stations strictly between the ends of the two segments, tips on S0-S1 and tails on T0-T1.
struct CArrowStations {
  CVector s0, u1, t0, u2;
  double l1, l2;
  int n;  // below 2: no station
  CVector Tip(int i) const { return s0 + u1 * (i * l1 / n); }
  CVector Tail(int i) const { return t0 + u2 * (i * l2 / n); }
};
CArrowStations DivideArrowSegments(const CVector& s0, const CVector& s1, const CVector& t0, const CVector& t1,
                                   double spacing);
// A shaft no longer than the head (2s) draws nothing at its station.
bool IsArrowDrawn(const CVector& tail, const CVector& tip, double size);
void DrawArrowsAlongSegment(const CVector& s0, const CVector& s1, const CVector& t0, const CVector& t1, int solid,
                            double spacing, double size);

// Mode 1 the projected X and Y axes across the view, mode 2 a crosshair, at a window point.
void DrawToolAxesOverlay(const POINT& point, const RECT& client, int mode);
// A half disc of radius 1 with degree ticks, and the current angle in red.
void DrawRotationProtractor(double angle);
void ResetClipPlanes();
