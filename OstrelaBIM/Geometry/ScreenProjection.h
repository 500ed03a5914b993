#pragma once
// Model coordinates to window pixels and back, through the matrices and viewport of the current
// GL context. Routines that read the GL state fill the cache; the others use what was read last in
// the same drawing or picking pass. Window points are client pixels with y down.
#include "OstrelaBIM/Geometry/Vector.h"

struct ScreenProjectionCache {
  double modelView[16];
  double projection[16];
  int viewport[4];
  double winX, winY, winZ;  // of the last ProjectToWindow or ProjectToWindowExact
};

// The one module-wide cache, used on the thread that owns the GL context of the view.
ScreenProjectionCache& ProjectionCache();
// Reads the model-view and projection matrices and the viewport of the current context.
void ReadProjectionState();

// 1 when the depth lies in [0, 1] (within kEpsilon); the point is written whenever GLU succeeds.
int ProjectToWindow(double x, double y, double z, POINT& point);
int ProjectToWindowExact(double x, double y, double z, double& wx, double& wy, double& wz);
// near receives the unprojected window point at depth 0; the point at depth 10 is returned.
CVector GetPickRay(CVector& nearPoint, int x, int y);
double GetPixelWorldLength(int pixels);
double GetPixelWorldHeight(double pixels);
bool HitTestScreenSegment(POINT p, int tolerance, POINT a, POINT b);
