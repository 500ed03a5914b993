// The mesh in its two highlight colours, in KML, the hidden-line projection and on a 2D device
// context.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/tests/OutputPictures.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/KmlCapture.h"

namespace {

const double kProfile[] = {1, 0, 0, 1, 0, 1, 2, 0, 2};

struct Projected : IHiddenLineProjector {
  void AddPolygon(int handle, const CVector*, int count, const CVector&, short, int) override {
    handles.push_back(handle);
    counts.push_back(count);
  }
  std::vector<int> handles, counts;
};

}  // namespace

// Whether a line vertex has the colour (lighting off: exact).
bool HasLineColour(const CCapture& capture, COLORREF c) {
  for (const CCapturedPrimitive& p : capture)
    for (const CCapturedVertex& v : p.vertices)
      if ((p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN) && std::fabs(v.nx - GetRValue(c) / 255.0) < 0.01 &&
          std::fabs(v.ny - GetGValue(c) / 255.0) < 0.01 && std::fabs(v.nz - GetBValue(c) / 255.0) < 0.01)
        return true;
  return false;
}

TEST(PolygonMeshOutput, HighlightedStripsAndGridLines) {
  ASSERT_TRUE(EnsureGlContext());
  CColorTable colours;
  CLayer layer("Mallas");
  layer.SetColorTable(&colours);
  // Four rows round the axis (closed along M) of three points: columns 0-1 and 1-2, each a strip
  // over five rows both ways (8 triangles a strip).
  CPolygonMesh mesh = CPolygonMesh::Revolution(CVector(0, 0, 0), CVector(0, 0, 1), kProfile, 3, 4);
  mesh.SetOwner(&layer);
  mesh.SetColor(5);
  mesh.SetHighlightColors(1, 2);
  mesh.SetFlags(entity_flags::kHighlighted, true);
  EXPECT_EQ(CountPolygons(CaptureDrawing([&] { mesh.Draw(kViewSolid | 0x40, nullptr); })), 2 * 2 * 8);
  const CCapture wire = CaptureColours([&] { mesh.Draw(0x40, nullptr); });
  // Rows: 4 strips of 2 segments; columns: 3 loops of 4.
  EXPECT_EQ(CountLines(wire), 4 * 2 + 3 * 4);
  EXPECT_TRUE(HasLineColour(wire, mesh.GetColorRGBOf(1)));
  EXPECT_TRUE(HasLineColour(wire, mesh.GetColorRGBOf(2)));
  EXPECT_FALSE(HasLineColour(wire, mesh.GetColorRGBOf(5))) << "not its own colour";
  mesh.SetOwner(nullptr);
}

TEST(PolygonMeshOutput, KmlPolygonsAndProjectedQuads) {
  // Four divisions of a three-point profile: 8 quads.
  CPolygonMesh mesh = CPolygonMesh::Revolution(CVector(0, 0, 0), CVector(0, 0, 1), kProfile, 3, 4);
  mesh.SetHandle(5);
  const std::string text = kml_test::KmlOf(mesh);
  EXPECT_EQ(kml_test::Count(text, "<Placemark"), 8) << "a placemark a quad";
  EXPECT_EQ(kml_test::Count(text, "<Polygon>"), 8);
  Projected projected;
  EXPECT_EQ(mesh.AddToProjection(projected, nullptr, kViewSolid), 1);
  EXPECT_EQ(projected.counts, std::vector<int>(8, 4));
  EXPECT_EQ(projected.handles, std::vector<int>(8, 5));
}

TEST(PolygonMeshOutput, DeviceContextDrawsItsGrid) {
  ASSERT_TRUE(EnsureGlContext());
  const CPolygonMesh sheet =
      CPolygonMesh::Ruled({{10, 10, 0}, {90, 10, 0}}, false, {{10, 90, 0}, {90, 90, 0}}, false);
  ASSERT_EQ(sheet.GetQuads().size(), 1u);
  CTopViewDC dc;
  sheet.DrawToDC(dc.Dc(), 0, nullptr);
  EXPECT_TRUE(dc.Inked(50, 10)) << "the first row";
  EXPECT_TRUE(dc.Inked(50, 90)) << "the second row";
  EXPECT_TRUE(dc.Inked(10, 50)) << "a column";
  EXPECT_TRUE(dc.Inked(90, 50)) << "the other column";
  EXPECT_FALSE(dc.Inked(50, 50)) << "lines only";
}
