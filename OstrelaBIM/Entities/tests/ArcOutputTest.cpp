// The arc in the other outputs: its segments in the shared line run, the hidden-line projection,
// SketchUp's edges, the drawing export (nothing), the 2D drawing and the sun's shadow volumes.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/tests/OutputPictures.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/SKP.h"

namespace {

// Passed as the normal of the arcs below, so their own coordinates are world coordinates and the
// expected points can be read straight off the angles.
const CVector kUp(0, 0, 1);

// A quarter of radius 40 about (50, 50): 11 points.
CArc Quarter(double thickness) { return CArc(CVector(50, 50, 0), 40, 0, kPi / 2, kUp, thickness); }

class ArcOutputs : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(EnsureGlContext()); }
};

// A face is recorded by its vertex count and a line by the handle it was delivered under, so the
// size of each list gives the number of calls and the entries of lines show whose they were.
struct Projected : IHiddenLineProjector {
  void AddPolygon(int, const CVector*, int count, const CVector&, short, int) override { faces.push_back(count); }
  void AddLine(int handle, const CVector&, const CVector&, short) override { lines.push_back(handle); }
  std::vector<int> faces, lines;
};

// Faces and solids are swallowed. Edge polylines leave their point count in counts, and anyClosed
// stays true once a closed one has come.
struct Edges : CSKP {
  void WriteFace(const CVector*, DWORD, int, int) override {}
  void WritePolygonSolid(const CVector*, const CVector*, int, COLORREF, int, int) override {}
  void WritePolylineEdges(const CVector*, int count, bool closed, DWORD) override {
    counts.push_back(count);
    anyClosed = anyClosed || closed;
  }
  std::vector<int> counts;
  bool anyClosed = false;
};

}  // namespace

TEST_F(ArcOutputs, LineRunProjectionAndSketchUp) {
  struct Case {
    const char* name;
    double thickness;
    int lines, projectedLines, faces, edgeCalls;
  };
  // With thickness 2 the line run holds 10 base segments, 10 top segments and 11 rungs, one per
  // point: 31. The projection gets 10 faces, one per segment, in place of lines.
  const Case cases[] = {
      {"flat: its segments", 0, 10, 10, 0, 0},
      {"a strip: both arcs and the rungs, its faces, its base as edges", 2, 10 + 10 + 11, 0, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CArc arc = Quarter(c.thickness);
    arc.SetHandle(8);
    EXPECT_TRUE(arc.EmitsLineSegments());
    EXPECT_EQ(CountLines(CaptureInside(GL_LINES, [&] { arc.EmitEdgeLines(); }, 100)), c.lines);
    Projected projected;
    EXPECT_EQ(arc.AddToProjection(projected, nullptr, kViewSolid), 1);
    EXPECT_EQ(int(projected.lines.size()), c.projectedLines);
    EXPECT_EQ(int(projected.faces.size()), c.faces);
    for (const int handle : projected.lines) EXPECT_EQ(handle, 8);
    Edges edges;
    EXPECT_EQ(arc.WriteSKP(edges, nullptr), 1);
    // An assertion rather than an expectation, because counts[0] is read next and must exist.
    ASSERT_EQ(int(edges.counts.size()), c.edgeCalls);
    if (c.edgeCalls) {
      EXPECT_EQ(edges.counts[0], 11);
    }
    EXPECT_FALSE(edges.anyClosed);
    int exported = 0;
    const CCapture drawing =
        CaptureInside(GL_TRIANGLES, [&] { exported = arc.ExportGeometry(nullptr, int(kViewSolid), 0); }, 100);
    // The answer is 1 although nothing is drawn, so a caller can't take it as a sign that
    // triangles came out.
    EXPECT_EQ(exported, 1);
    EXPECT_EQ(CountPolygons(drawing), 0) << "nothing for the drawing";
  }
}

TEST_F(ArcOutputs, DeviceContextDrawsItOpen) {
  CTopViewDC dc;
  // The quarter runs from (90, 50) to (50, 90). Its middle lies near (78.3, 78.3), while the chord
  // would pass through (70, 70). (10, 50) is the point at angle pi, which a full circle would ink.
  Quarter(0).DrawToDC(dc.Dc(), 0, nullptr);
  EXPECT_TRUE(dc.Inked(50 + 40 * std::cos(kPi / 4), 50 + 40 * std::sin(kPi / 4))) << "the arc's middle";
  EXPECT_FALSE(dc.Inked(70, 70)) << "no chord between its ends";
  EXPECT_FALSE(dc.Inked(10, 50)) << "no other quarter";
}

TEST_F(ArcOutputs, ShadowVolumeOfAShadedStrip) {
  const CVector sun(0.3, 0.2, 1);
  struct Case {
    const char* name;
    double thickness;
    DWORD viewOptions;
    int result;
  };
  const Case cases[] = {
      {"a shaded strip", 2, kViewSolid, 1},
      {"a wire strip", 2, 0, 0},
      {"a flat arc", 0, kViewSolid, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CArc arc = Quarter(c.thickness);
    // Starting at -1 keeps a call that did not run from passing for the expected 0.
    int result = -1;
    const CCapture capture =
        CaptureInside(GL_QUADS, [&] { result = arc.DrawAsShadowCaster(sun, c.viewOptions, nullptr); }, 200);
    EXPECT_EQ(result, c.result);
    // Volume polygons must appear exactly when the answer is 1: it takes both a thickness and the
    // solid view option.
    EXPECT_EQ(CountPolygons(capture) > 0, c.result == 1);
  }
}
