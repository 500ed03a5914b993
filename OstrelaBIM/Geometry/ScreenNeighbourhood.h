#pragma once
// The window neighbourhood of a point under the projection the cache holds (ScreenProjection.h):
// the boxes that surely miss it, for searches and picks that look only at what may lie there.
#include "OstrelaBIM/Geometry/BoundingCube.h"

class CScreenNeighbourhood {
 public:
  // The pixels around the window point (client pixels, y down).
  CScreenNeighbourhood(POINT point, int pixels);
  // All that the current context's projection shows, read from it (the cache is left as it was):
  // under a pick matrix, the pick window.
  static CScreenNeighbourhood OfCurrentView();

  // False only when the box surely misses the neighbourhood.
  bool MayMeet(const CVector& centre, const CVector& half) const;
  bool MayMeet(const CBoundingCube& box) const;

 private:
  // a * x + b * y + c * z + d over the model, a row of the projection's forms.
  struct Form {
    double a, b, c, d;
    Form operator-(const Form& o) const { return {a - o.a, b - o.b, c - o.c, d - o.d}; }
    Form operator*(double s) const { return {a * s, b * s, c * s, d * s}; }
    double At(const CVector& p) const { return a * p.x + b * p.y + c * p.z + d; }
    double Spread(const CVector& half) const;
    double Scale(const CVector& centre, const CVector& half) const;
  };

  // Each not negative on the side of one of the neighbourhood's edges where it lies, for points in
  // front of the eye (w > 0); and w itself.
  Form m_sides[4] = {};
  Form m_w = {};
  bool m_culls = false;
};
