// The mesh in KML, the hidden-line projection and on a 2D device context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/tests/KmlCapture.h"
#include "Platform/Gdi/DC.h"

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

TEST(PolygonMeshOutput, KmlPolygonsAndProjectedQuads) {
  // Four divisions of a three-point profile: 8 quads.
  CPolygonMesh mesh = CPolygonMesh::Revolution(CVector(0, 0, 0), CVector(0, 0, 1), kProfile, 3, 4);
  mesh.SetHandle(5);
  const std::string text = kml_test::KmlOf(mesh);
  EXPECT_EQ(kml_test::Count(text, "<Placemark"), 8) << "a placemark a quad";
  EXPECT_EQ(kml_test::Count(text, "<Polygon>"), 8);
  Projected projected;
  EXPECT_EQ(mesh.AddToProjection(projected, nullptr), 1);
  EXPECT_EQ(projected.counts, std::vector<int>(8, 4));
  EXPECT_EQ(projected.handles, std::vector<int>(8, 5));
}

TEST(PolygonMeshOutput, DeviceContextDrawsItsGrid) {
  ASSERT_TRUE(EnsureGlContext());
  // From above: model (x, y) is pixel (x, 100 - y).
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  const CPolygonMesh sheet =
      CPolygonMesh::Ruled({{10, 10, 0}, {90, 10, 0}}, false, {{10, 90, 0}, {90, 90, 0}}, false);
  ASSERT_EQ(sheet.GetQuads().size(), 1u);
  CImageDC dc(100, 100);
  CRect all(0, 0, 100, 100);
  CBrush white;
  white.CreateSolidBrush(RGB(255, 255, 255));
  dc.FillRect(&all, &white);
  sheet.DrawToDC(&dc, 0, nullptr);
  const auto inked = [&](int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dc.GetPixel(x + dx, 100 - y + dy) != RGB(255, 255, 255)) return true;
    return false;
  };
  EXPECT_TRUE(inked(50, 10)) << "the first row";
  EXPECT_TRUE(inked(50, 90)) << "the second row";
  EXPECT_TRUE(inked(10, 50)) << "a column";
  EXPECT_TRUE(inked(90, 50)) << "the other column";
  EXPECT_FALSE(inked(50, 50)) << "lines only";
}
