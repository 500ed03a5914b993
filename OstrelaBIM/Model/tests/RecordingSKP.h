/*
 * Two receivers that copy the arguments of each call into vectors, for a test to read once the
 * output code has run. Within one vector the entries keep the order of the calls, but each kind of
 * call has its own vector, so the order between kinds is lost. Nothing is cleared between runs.
 */
#pragma once
// A SketchUp writer and a hidden-line projector that keep what they are given, for the outputs'
// tests.
#include <vector>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/SKP.h"

// Written as the solid view shows the model unless a test says otherwise.
struct CRecordingSKP : CSKP {
  explicit CRecordingSKP(DWORD viewOptions = kViewSolid) { SetViewOptions(viewOptions); }
  struct Face {
    std::vector<CVector> points;
    DWORD rgba;
    int flag;
  };
  struct Solid {
    std::vector<CVector> first, second;
    int count;
    COLORREF colour;
    int solid, softEdges;
  };
  void WriteFace(const CVector* points, DWORD rgba, int count, int flag) override {
    // The points are copied because the caller's array need not outlive the call.
    faces.push_back({std::vector<CVector>(points, points + count), rgba, flag});
  }
  void WritePolygonSolid(const CVector* first, const CVector* second, int count, COLORREF colour, int solid,
                         int softEdges) override {
    // The second outline may be null and is then kept as an empty vector, while count still gives
    // the length of the first.
    solids.push_back({std::vector<CVector>(first, first + count),
                      second ? std::vector<CVector>(second, second + count) : std::vector<CVector>(), count, colour,
                      solid, softEdges});
  }
  struct Sphere {
    CVector centre;
    double radius;
    int divisions;
    DWORD rgba;
  };
  int WriteSphere(const CVector& centre, double radius, int divisions, DWORD rgba) override {
    spheres.push_back({centre, radius, divisions, rgba});
    // Answers 1 for every sphere, whatever its radius or divisions.
    return 1;
  }
  struct Curve {
    std::vector<CVector> points;
    bool closed;
    DWORD rgba;
  };
  void WritePolylineEdges(const CVector* points, int count, bool closed, DWORD rgba) override {
    // A closed curve is known by its flag alone; the first point is not repeated, so there are
    // exactly count points.
    curves.push_back({std::vector<CVector>(points, points + count), closed, rgba});
  }
  std::vector<Face> faces;
  std::vector<Solid> solids;
  std::vector<Curve> curves;
  std::vector<Sphere> spheres;
};

struct CRecordingProjector : IHiddenLineProjector {
  struct Polygon {
    int handle;
    std::vector<CVector> points;
    CVector normal;
    short colour;
  };
  // The last argument is not kept, so tests cannot look at it here.
  void AddPolygon(int handle, const CVector* points, int count, const CVector& normal, short colour, int) override {
    polygons.push_back({handle, std::vector<CVector>(points, points + count), normal, colour});
  }
  struct Line {
    int handle;
    CVector a, b;
    short colour;
  };
  void AddLine(int handle, const CVector& a, const CVector& b, short colour) override {
    lines.push_back({handle, a, b, colour});
  }
  std::vector<Polygon> polygons;
  std::vector<Line> lines;
};
