// The mesh in KML, the hidden-line projection and on a 2D device context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/tests/OutputPictures.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"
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
