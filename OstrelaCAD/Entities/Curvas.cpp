/*
 * Computes curve and table mathematics on arrays owned by the caller: cleaned sines and cosines,
 * parallel segments, outlines of thick polylines, linear interpolation, B-spline samples and arcs
 * from a bulge. No function keeps state between calls; results leave through return values and
 * output arguments. Both interpolations first find the bracketing entries of an axis and then run
 * a straight line between them, so their axes must ascend. The outline and the spline write points
 * of three doubles into buffers whose size in points the caller passes.
 */
#include "OstrelaCAD/Entities/Curvas.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace cad {
namespace {

// One tolerance serves angles, lengths and table values alike, whatever their units.
constexpr double kE = 1e-6;
constexpr double kMedioPi = 1.570796326794897;
constexpr double kPi = 3.141592653589793;
constexpr double kCasiCero = 1e-8;

// Clears the residue that library functions leave where the true value is zero, such as about
// -1.8e-16 for the cosine of 3pi/2.
double SinCero(double value) { return std::fabs(value) < kCasiCero ? 0 : value; }

// The bracketing indices of x on an ascending axis, as the interpolations find them: inside the
// range the largest abscissa <= x below and the smallest >= x above; outside, the two end ones.
void Indices(int n, double x, const double* xs, int& c, int& b) {
  // On the axis 0, 10, 20 the value 15 gives 1 and 2, and 10 gives 1 twice. Equal indices tell the
  // callers that x is a table entry and needs no interpolation.
  if (x < xs[0]) {
    c = 0;
    // The limits here and in the branch above the range keep both indices valid for a table of one
    // entry.
    b = std::min(1, n - 1);
    return;
  }
  if (x > xs[n - 1]) {
    c = std::max(0, n - 2);
    b = n - 1;
    return;
  }
  c = x == xs[n - 1] ? n - 1 : n - 2;
  while (c > 0 && xs[c] > x) --c;
  // The upward search starts at index 1, so a hit on the first entry has to be settled before it.
  if (x == xs[0]) {
    b = 0;
    return;
  }
  b = 1;
  while (b < n - 1 && xs[b] < x) ++b;
}

// Equal abscissas (a table with a repeated x) give the first value instead of a division by zero.
double Recta(double x, double x0, double y0, double x1, double y1) {
  if (std::fabs(y0 - y1) <= kE || std::fabs(x1 - x0) <= kE) return y0;
  return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

// Along one axis between two values: clamped outside the range without extrapolation.
double Interpola(double v, double lo, double hi, double a, double b, bool extrapolar, double yc, double yb) {
  // Outside the range the two end entries are the bracket, so yc is the first value when v is too
  // low and yb the last when it is too high.
  if (!extrapolar && v < lo) return yc;
  if (!extrapolar && v > hi) return yb;
  return Recta(v, a, yc, b, yb);
}

}  // namespace

double CosenoExacto(double a) {
  if (std::fabs(a) <= kE) return 1;
  if (std::fabs(a - kMedioPi) <= kE) return 0;
  if (std::fabs(a - kPi) <= kE) return -1;
  return SinCero(std::cos(a));
}

double SenoExacto(double a) {
  if (std::fabs(a) <= kE) return 0;
  if (std::fabs(a - kMedioPi) <= kE) return 1;
  if (std::fabs(a - kPi) <= kE) return 0;
  return SinCero(std::sin(a));
}

// A positive d moves the segment to the right of its direction: from (0, 0) to (10, 0) with d = 2
// it lands on y = -2. A segment of no length is not normalized, which avoids a division by zero.
bool SegmentoParalelo(double d, double x1, double y1, double x2, double y2, double& x1p, double& y1p, double& x2p,
                      double& y2p) {
  double ux = y2 - y1, uy = x2 - x1;
  const double length = std::hypot(ux, uy);
  if (std::fabs(length) > kE) {
    ux /= length;
    uy /= length;
  }
  x1p = x1 + d * ux;
  y1p = y1 - d * uy;
  x2p = x2 + d * ux;
  y2p = y2 - d * uy;
  return true;
}

// Walks the left side forward, then the left side of the reversed points, which is the right side,
// so the outline forms one loop of 2n points whose first is not repeated. A segment from (0, 0) to
// (10, 0) of width 2 gives (0, 1), (10, 1), (10, -1), (0, -1).
int ContornoPolilineaGruesa(const double* P, int n, double ancho, double* S, int capacidad) {
  if (capacidad > 0) std::fill(S, S + 3 * capacidad, 0.0);
  // Runs after the buffer is zeroed, and guarantees the segment that the side routine needs.
  if (n < 2) return 0;
  std::vector<double> salida;
  // One side: each segment offset by w/2 to its left, joined at the crossings of the offset lines.
  auto lado = [&](const std::vector<double>& pts) {
    const int m = int(pts.size() / 2);
    std::vector<double> ox(2 * (m - 1)), oy(2 * (m - 1));  // offset start and end of each segment
    for (int i = 0; i + 1 < m; ++i) {
      double dx = pts[2 * i + 2] - pts[2 * i], dy = pts[2 * i + 3] - pts[2 * i + 1];
      const double length = std::hypot(dx, dy);
      if (std::fabs(length) > kE) {
        dx /= length;
        dy /= length;
      }
      const double nx = -dy * ancho / 2, ny = dx * ancho / 2;
      ox[2 * i] = pts[2 * i] + nx;
      oy[2 * i] = pts[2 * i + 1] + ny;
      ox[2 * i + 1] = pts[2 * i + 2] + nx;
      oy[2 * i + 1] = pts[2 * i + 3] + ny;
    }
    auto push = [&](double x, double y) {
      salida.push_back(x);
      salida.push_back(y);
      salida.push_back(0);
    };
    push(ox[0], oy[0]);
    for (int i = 1; i + 1 < m; ++i) {
      const double ax = ox[2 * i - 2], ay = oy[2 * i - 2], rx = ox[2 * i - 1] - ax, ry = oy[2 * i - 1] - ay;
      const double bx = ox[2 * i], by = oy[2 * i], sx = ox[2 * i + 1] - bx, sy = oy[2 * i + 1] - by;
      const double det = rx * sy - ry * sx;
      // Parallel neighbours have no single crossing, and t would divide by zero.
      if (std::fabs(det) < DBL_EPSILON) {
        push(ox[2 * i + 1], oy[2 * i + 1]);
      } else {
        // For (0, 0), (10, 0), (10, 10) and width 2, the left offsets are y = 1 and x = 9; t is
        // 0.9 and the corner (9, 1).
        const double t = ((bx - ax) * sy - (by - ay) * sx) / det;
        push(ax + t * rx, ay + t * ry);
      }
    }
    push(ox[2 * (m - 2) + 1], oy[2 * (m - 2) + 1]);
  };
  std::vector<double> forward(P, P + 2 * n), backward;
  for (int i = n - 1; i >= 0; --i) {
    backward.push_back(P[2 * i]);
    backward.push_back(P[2 * i + 1]);
  }
  lado(forward);
  lado(backward);
  // Points beyond the capacity are dropped, and the return value counts those written.
  const int escritos = std::min(int(salida.size() / 3), std::max(capacidad, 0));
  std::copy_n(salida.begin(), 3 * escritos, S);
  return escritos;
}

// With xs 0, 10 and ys 0, 5, x = 14 gives 7 when extrapolating and 5 otherwise. An empty or null
// table gives 0.
double InterpolacionSimple(int n, bool extrapolar, double x, const double* xs, const double* ys) {
  if (n < 1 || !xs || !ys) return 0;
  int c, b;
  Indices(n, x, xs, c, b);
  if (!extrapolar && x > xs[n - 1]) return ys[n - 1];
  if (!extrapolar && x < xs[0]) return ys[0];
  if (c == b) return ys[c];
  return Recta(x, xs[c], ys[c], xs[b], ys[b]);
}

double InterpolacionDoble(const double* T, int nx, int ny, bool extrapolar, double x, double y, const double* xs,
                          const double* ys) {
  if (nx < 1 || ny < 1 || !T || !xs || !ys) return 0;
  int cx, bx, cy, by;
  Indices(nx, x, xs, cx, bx);
  Indices(ny, y, ys, cy, by);
  auto fila = [&](int j) {
    // The x index runs fastest in T. Each bracketing row is interpolated along x, and the two
    // results then along y.
    const double vc = T[cx + nx * j], vb = T[bx + nx * j];
    if (cx == bx) return vc;
    return Interpola(x, xs[0], xs[nx - 1], xs[cx], xs[bx], extrapolar, vc, vb);
  };
  const double lower = fila(cy), upper = fila(by);
  if (cy == by || std::fabs(lower - upper) <= kE) return lower;
  return Interpola(y, ys[0], ys[ny - 1], ys[cy], ys[by], extrapolar, lower, upper);
}

// n is the index of the last control point, so P holds n + 1 of them, and k is the order, one
// above the degree.
bool ConvertirASpline(int n, int k, const double* P, double* S, int m) {
  if (k >= n + 2 || k < 1 || n < 0 || m < 1 || !P || !S) return false;
  std::vector<double> t(std::size_t(n + k + 1));
  // Repeated end knots make the curve start at the first control point. For n = 4 and k = 3 the
  // knots are 0, 0, 0, 1, 2, 3, 3, 3.
  for (int i = 0; i <= n + k; ++i) t[std::size_t(i)] = i < k ? 0 : i <= n ? i - k + 1 : n - k + 2;
  std::vector<double> N(std::size_t(n + k + 1));
  for (int s = 0; s + 1 < m; ++s) {
    const double u = double(s) * (n - k + 2) / (m - 1);
    // Cox-de Boor, order by order, over every basis function that the knots allow.
    const int last = n + k;
    for (int j = 0; j < last; ++j) N[std::size_t(j)] = t[std::size_t(j)] <= u && u < t[std::size_t(j + 1)] ? 1 : 0;
    for (int order = 2; order <= k; ++order) {
      // Rising j lets N be updated in place, since N[j + 1] still holds the lower order when it is
      // read.
      for (int j = 0; j + order <= last; ++j) {
        double value = 0;
        const double d1 = t[std::size_t(j + order - 1)] - t[std::size_t(j)];
        const double d2 = t[std::size_t(j + order)] - t[std::size_t(j + 1)];
        // Repeated knots give a zero span, whose term counts as zero instead of dividing by it.
        if (d1 != 0) value += (u - t[std::size_t(j)]) / d1 * N[std::size_t(j)];
        if (d2 != 0) value += (t[std::size_t(j + order)] - u) / d2 * N[std::size_t(j + 1)];
        N[std::size_t(j)] = value;
      }
    }
    for (int axis = 0; axis < 3; ++axis) {
      double sum = 0;
      for (int j = 0; j <= n; ++j) sum += N[std::size_t(j)] * P[3 * j + axis];
      S[3 * s + axis] = sum;
    }
  }
  // The half-open knot intervals leave no active basis function at the last parameter, so the end
  // point is copied. With m = 1 it is the only sample.
  for (int axis = 0; axis < 3; ++axis) S[3 * (m - 1) + axis] = P[3 * n + axis];
  return true;
}

// The bulge is the tangent of a quarter of the included angle, and its sign picks the side. From
// (0, 0) to (2, 0) a bulge of 1 gives a half circle of radius 1 around (1, 0), with its middle at
// -pi/2.
bool ArcoDesdeBulge(const double p1[3], const double p2[3], double bulge, double centro[3], double& radio,
                    double& anguloIncluido, double& anguloMedio) {
  anguloIncluido = 4 * std::atan(std::fabs(bulge));
  double ux = p2[0] - p1[0], uy = p2[1] - p1[1], uz = p2[2] - p1[2];
  const double chord = std::sqrt(ux * ux + uy * uy + uz * uz);
  radio = (chord / 2) / std::sin(anguloIncluido / 2);
  if (std::fabs(chord) > kE) {
    ux /= chord;
    uy /= chord;
    uz /= chord;
  }
  // u x (0, 0, +-1)
  const double sign = bulge > 0 ? 1 : -1;
  double nx = uy * sign, ny = -ux * sign;
  const double length = std::hypot(nx, ny);
  if (std::fabs(length) > kE) {
    nx /= length;
    ny /= length;
  }
  // Radius less arc height is the distance from chord to centre. It turns negative above a half
  // circle, which moves the centre to the arc's side of the chord.
  const double back = radio - chord * std::fabs(bulge) / 2;
  centro[0] = p1[0] + ux * chord / 2 - nx * back;
  centro[1] = p1[1] + uy * chord / 2 - ny * back;
  centro[2] = p1[2] + uz * chord / 2;
  anguloMedio = std::atan2(ny, nx);
  return true;
}

}  // namespace cad
