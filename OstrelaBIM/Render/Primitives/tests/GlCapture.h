#pragma once
// Reads back what a drawing routine sends to GL: the vertices through feedback mode, in model
// units (an orthographic view of +-extent), and the normal of each vertex through lighting, with
// three coloured suns along +X, +Y and +Z and then along the negative axes.
#include <functional>
#include <vector>

#include <GL/gl.h>

struct CCapturedVertex {
  double x, y, z;
  double nx, ny, nz;  // 0 where the drawing turned lighting off; red, green, blue in CaptureColours
};

struct CCapturedPrimitive {
  int token;  // GL_POLYGON_TOKEN, GL_LINE_TOKEN, GL_LINE_RESET_TOKEN, GL_POINT_TOKEN, GL_BITMAP_TOKEN ...
  std::vector<CCapturedVertex> vertices;
};

using CCapture = std::vector<CCapturedPrimitive>;

// Makes an off-screen context current for the test binary's lifetime; false without one.
bool EnsureGlContext();
CCapture CaptureDrawing(const std::function<void()>& draw, double extent = 8.0);
// The same vertices with the colours the drawing gave them (lit or not) in nx, ny, nz.
CCapture CaptureColours(const std::function<void()>& draw, double extent = 8.0);

// Counts of primitives by kind.
int CountPolygons(const CCapture& capture);
int CountLines(const CCapture& capture);
// Every triangle whose provoking (last) vertex carries this normal, within 1e-3.
int CountTrianglesWithNormal(const CCapture& capture, double nx, double ny, double nz);
// The distinct vertex positions, in order of first appearance, rounded to 1e-4.
std::vector<CCapturedVertex> DistinctPoints(const CCapture& capture);
