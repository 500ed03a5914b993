// What the quadrilateral callbacks make of a quadrilateral: KML polygons, faces that keep the
// entity's attributes, the solar analyses' faces and the outline on a device context.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/QuadConverters.h"
#include "OstrelaBIM/Model/tests/RecordingEdgeLines.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

// A rectangle of 4 by 2 on the XY plane. Its corners are listed in order round the outline, so
// neighbours in the array are joined by a side.
const CVector kQuad[4] = {CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 2, 0), CVector(0, 2, 0)};

TEST(QuadConverters, EdgesGoRoundTheQuadrilateralIntoTheLineArray) {
  // This must be alive before the callback runs: its constructor puts the recording function in
  // place of the line adder and clears edges left by an earlier test, and its destructor puts the
  // former adder back.
  const CRecordingEdgeLines recording;
  CEntity entity;
  CObArray lines;
  const short colour = 3;
  EXPECT_EQ(QuadToEdges(&lines, &entity, kQuad, &colour), 0);
  const auto& edges = CRecordingEdgeLines::Edges();
  ASSERT_EQ(edges.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(edges[i].first, kQuad[i]) << i;
    // The remainder closes the loop: for i = 3 it gives (3 + 1) % 4 = 0, so the last edge ends at
    // the first corner.
    EXPECT_EQ(edges[i].second, kQuad[(i + 1) % 4]) << i;
    // The recorder adds nothing to the array, so the array is checked by its address and not by
    // its contents.
    EXPECT_EQ(edges[i].lines, &lines) << i;
  }
}

TEST(QuadConverters, FacesKeepTheEntitysAttributesAndSkipDegenerateQuads) {
  CEntity entity;
  entity.SetHandle(33);
  entity.SetTransparencyValue(40);
  entity.AddFlags(entity_flags::kTransparent);
  std::vector<std::unique_ptr<CFace3D>> faces;
  const short colour = 6;
  EXPECT_EQ(QuadToFace(&faces, &entity, kQuad, &colour), 0);
  // The first three corners lie on one line. The fourth gives the outline an area of 5, but the
  // quadrilateral is still expected to be skipped.
  const CVector line[4] = {CVector(0, 0, 0), CVector(1, 0, 0), CVector(2, 0, 0), CVector(2, 5, 0)};
  // A skipped quadrilateral answers 0 just like a converted one, so only the number of faces tells
  // them apart.
  EXPECT_EQ(QuadToFace(&faces, &entity, line, &colour), 0);
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0]->GetTransparency(), 40);
  EXPECT_EQ(faces[0]->GetLinkHandle(), 0) << "not linked to the entity it was cut from";
  // The colour is the one passed to the callback; the entity was given none in this test.
  EXPECT_EQ(faces[0]->GetColor(), 6);
  EXPECT_TRUE(faces[0]->IsTransparent());
}

TEST(QuadConverters, KmlPolygonsAndSkyFaces) {
  CMemFile file;
  CArchive archive(&file, CArchive::store);
  CKmlWriter kml(archive, nullptr, kViewSolid);
  CEntity entity;
  const short colour = 2;
  EXPECT_EQ(QuadToKML(&kml, &entity, kQuad, &colour), 0);
  // The archive buffers what it writes, so without the flush the file could be detached before the
  // text has reached it.
  archive.Flush();
  const std::vector<BYTE> bytes = file.Detach();
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()).rfind("<Polygon>\r\n<altitudeMode>relativeToGround", 0), 0u);

  struct CSink : ISkyFaceSink {
    void AddQuad(const SkyFaceRecord& record, const CVector quad[4], short c) override {
      colours.push_back(c);
      records.push_back({record.handle, record.colour});
      // The third corner, (4, 2, 0), differs from the others in x or y, so it shows that the
      // corners arrive in their order.
      third = quad[2];
    }
    void AddPolygon(const SkyFaceRecord&, const CVector*, int, const CVector&, short, int) override {}
    std::vector<short> colours;
    std::vector<std::pair<int, short>> records;
    CVector third;
  } sink;
  entity.SetHandle(41);
  EXPECT_EQ(QuadToSink(&sink, &entity, kQuad, &colour), 0);
  EXPECT_EQ(sink.colours, std::vector<short>{2});
  EXPECT_EQ(sink.records, (std::vector<std::pair<int, short>>{{41, 2}})) << "the record names the entity and colour";
  EXPECT_EQ(sink.third, kQuad[2]);
}

// Drawn through the window projection: an open outline of three sides.
TEST(QuadConverters, TheOutlineOnADeviceContextIsOpen) {
  kv::gl::COffscreenContext gl;
  if (!gl.Create(64, 64)) GTEST_SKIP() << "no off-screen GL";
  LoadOrthoView(64, -5, 5, -5, 5, -10, 10);
  // The projection state is read after the view is loaded and before anything is drawn, because
  // both the callback and ProjectToWindow below have to work from this view.
  ReadProjectionState();
  CBitmap bitmap;
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  ASSERT_TRUE(bitmap.CreateBitmap(64, 64, 1, 32, nullptr));
  dc.SelectObject(&bitmap);
  // A white ground means that a black pixel found later can only come from the pen.
  dc.FillSolidRect(0, 0, 64, 64, RGB(255, 255, 255));
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  dc.SelectObject(&pen);
  CEntity entity;
  const short colour = 0;
  EXPECT_EQ(QuadToDC(&dc, &entity, kQuad, &colour), 0);
  POINT corner[4];
  for (int i = 0; i < 4; ++i) ProjectToWindow(kQuad[i].x, kQuad[i].y, kQuad[i].z, corner[i]);
  // Looks at the middle of a side, away from the corners where another side could leave ink. This
  // suits sides parallel to the axes; on a slanting line, rounding the midpoint could miss a line
  // one pixel wide.
  auto inked = [&](POINT a, POINT b) { return dc.GetPixel((a.x + b.x) / 2, (a.y + b.y) / 2) == RGB(0, 0, 0); };
  EXPECT_TRUE(inked(corner[0], corner[1]));
  EXPECT_TRUE(inked(corner[2], corner[3]));
  EXPECT_FALSE(inked(corner[3], corner[0])) << "not closed back to the first point";
}

}  // namespace
