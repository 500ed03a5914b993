// Drawing primitives on llvmpipe: a polyline of 1,000,000 points through DrawPolylineVA against a
// bare glDrawArrays over the same records, and 100,000 cylinders compiled into a display list
// against hand-written strips of the same vertices.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"

namespace {

// Created on the first call and shared by both benchmarks. The projection set here maps x and y
// from -1 to 1 onto the whole 64 × 64 surface.
kv::gl::COffscreenContext& Context() {
  static kv::gl::COffscreenContext context;
  if (!context.IsValid()) {
    context.Create(64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  context.MakeCurrent();
  return context;
}

void PolylineVA(benchmark::State& state) {
  Context();
  std::vector<CVector> points(1000000);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Angles run from 0 to about 1,000 rad, and the 0.9 factor keeps each point inside the
    // projection, so no segment is clipped.
    const double a = double(i) * 0.001;
    points[i] = CVector(0.9 * std::cos(a), 0.9 * std::sin(a * 1.3), 0);
  }
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      DrawPolylineVA(points.data(), int(points.size()), 0);
      // GL may queue commands; waiting here, as the floor does too, makes the time cover the
      // drawing and not just its submission.
      glFinish();
    });
    ratio.Floor(state, [&] {
      glEnableClientState(GL_VERTEX_ARRAY);
      // Reads the coordinates in place with the record size as stride, so x, y and z must be
      // consecutive doubles.
      glVertexPointer(3, GL_DOUBLE, sizeof(CVector), &points[0].x);
      glDrawArrays(GL_LINE_STRIP, 0, GLsizei(points.size()));
      glDisableClientState(GL_VERTEX_ARRAY);
      glFinish();
    });
  }
  ratio.Report(state);
}
BENCHMARK(PolylineVA)->Unit(benchmark::kMillisecond)->Iterations(10);

// The side band and caps of DrawCylinderSolid written out by hand for n = 25, flat.
void HandWrittenCylinder(double cx, double cy, double radius, double height, int n) {
  const double step = 2 * 3.141592653589793 / n;
  glNormal3f(0, 0, -1);
  glBegin(GL_TRIANGLE_FAN);
  // Runs backwards so that the bottom cap winds counter-clockwise seen from below, matching its
  // normal.
  for (int i = n - 1; i >= 0; --i)
    glVertex3d(cx + radius * std::cos((i + 0.5) * step), cy + radius * std::sin((i + 0.5) * step), 0);
  glEnd();
  glBegin(GL_TRIANGLE_STRIP);
  // One step past n closes the band, and `i % n` reuses the first angle exactly: for n = 25, 26
  // pairs make 50 triangles.
  for (int i = 0; i <= n; ++i) {
    // Vertices sit at half steps, so i * step is the middle of the facet ending at this pair. Flat
    // shading takes a triangle's last vertex, which gives both triangles that facet's normal.
    glNormal3d(std::cos(i * step), std::sin(i * step), 0);
    const double x = cx + radius * std::cos((i % n + 0.5) * step), y = cy + radius * std::sin((i % n + 0.5) * step);
    glVertex3d(x, y, height);
    glVertex3d(x, y, 0);
  }
  glEnd();
  glNormal3f(0, 0, 1);
  glBegin(GL_TRIANGLE_FAN);
  for (int i = 0; i < n; ++i)
    glVertex3d(cx + radius * std::cos((i + 0.5) * step), cy + radius * std::sin((i + 0.5) * step), height);
  glEnd();
}

void CylindersIntoDisplayList(benchmark::State& state) {
  Context();
  constexpr int kCylinders = 100000;
  const GLuint list = glGenLists(1);
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      // GL_COMPILE records without drawing, and reusing the name replaces the previous contents.
      glNewList(list, GL_COMPILE);
      // Rows of 300 at 0.01 spacing: k = 301 lands at (0.01, 0.01).
      for (int k = 0; k < kCylinders; ++k)
        DrawCylinderSolid(CVector(k % 300 * 0.01, k / 300 * 0.01, 0), 0.004, 0.02, 25, 1, GL_FLAT);
      glEndList();
    });
    ratio.Floor(state, [&] {
      glNewList(list, GL_COMPILE);
      for (int k = 0; k < kCylinders; ++k) HandWrittenCylinder(k % 300 * 0.01, k / 300 * 0.01, 0.004, 0.02, 25);
      glEndList();
    });
  }
  glDeleteLists(list, 1);
  ratio.Report(state);
}
BENCHMARK(CylindersIntoDisplayList)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
