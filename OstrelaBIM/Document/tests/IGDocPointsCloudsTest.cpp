// Point clouds the host makes from its arrays, the colour range it fixes on one, and the selected
// scanner clouds coloured from a map.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Geo/tests/GeodataTestServer.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Net/tests/TestHttpServer.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using PointsClouds = DocumentTest;

// Passes flat arrays to the document as a host would, takes back a handle, and looks the cloud up
// by it to see what was built; a handle of 0 means that nothing was added. Coordinates come as x,
// y, z triples, so these twelve numbers are four points. Later tests read the outline of the
// document's working cloud, which is held apart from the entities, and colour selected scanner
// clouds with images served by a local HTTP server. There the selection must be in place before
// the colouring is called.
const double kPoints[] = {0, 0, 0, 1, 0, 1, 1, 1, 2, 0, 1, 3};
// Seen along this direction the four points are the corners of a unit square, although their
// heights run from 0 to 3.
const double kUp[] = {0, 0, 1};

TEST_F(PointsClouds, EachCreatorAddsACloudAndReportsItWhenAsked) {
  const int first = doc.CreatePointsCloud(kPoints, 4, kUp, 0, true);
  ASSERT_NE(first, 0);
  auto* cloud = dynamic_cast<CPointsCloud*>(doc.FindEntity(first));
  ASSERT_TRUE(cloud);
  EXPECT_EQ(cloud->GetPointCount(), 4);
  // No triangles were passed: the creator makes them itself, and four corners give two.
  EXPECT_EQ(cloud->GetTriangleCount(), 2);
  EXPECT_EQ(host.Ids(), std::vector<DISPID>{host_event::kEntitiesCreated});

  host.events.clear();
  // Values and flags run parallel to the points, one entry each: entry 3 gives the last point 8,
  // entry 1 gives the second point flag 1.
  const double values[] = {5, 6, 7, 8};
  const int flags[] = {0, 1, 0, 0};
  // The range is the caller's and is not taken from the values: the maximum reads 100 though the
  // greatest value is 8. The closing false keeps the creation from being reported.
  const int second = doc.CreatePointsCloud2(kPoints, values, flags, 4, kUp, 10, 0, 0x100, 0, 100, "kPa", false);
  auto* valued = dynamic_cast<CPointsCloud*>(doc.FindEntity(second));
  ASSERT_TRUE(valued);
  EXPECT_EQ(valued->GetPointAt(3)->GetValue(), 8);
  EXPECT_EQ(valued->GetPointAt(1)->GetFlags(), 1);
  EXPECT_EQ(valued->GetValuesMaximum(), 100);
  EXPECT_EQ(valued->GetCaption(), "kPa");
  EXPECT_TRUE(host.events.empty());

  // Three indices into the points for each triangle; the count passed with them is of triangles,
  // 2, not of the 6 indices.
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  const int third = doc.CreatePointsCloud3(kPoints, nullptr, nullptr, 4, triangles, 2, kUp, 10, 0, 0, 0, 0, "", false);
  auto* given = dynamic_cast<CPointsCloud*>(doc.FindEntity(third));
  ASSERT_TRUE(given);
  EXPECT_EQ(given->GetTriangleCount(), 2);
  EXPECT_EQ(given->GetDistanceCount(), 0);
}

// One point, a null array and a negative count are all refused before anything changes: the result
// is 0, and there is no report even where one was asked for, nor a modified mark.
TEST_F(PointsClouds, UnderTwoPointsNoCloudIsAdded) {
  EXPECT_EQ(doc.CreatePointsCloud(kPoints, 1, kUp, 0, true), 0);
  EXPECT_EQ(doc.CreatePointsCloud(nullptr, 4, kUp, 0, true), 0);
  EXPECT_EQ(doc.CreatePointsCloud2(kPoints, nullptr, nullptr, -3, kUp, 10, 0, 0, 0, 0, "", true), 0);
  EXPECT_TRUE(host.events.empty());
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(PointsClouds, ValuesRangeOnlyForAPointsCloud) {
  const int handle = doc.CreatePointsCloud(kPoints, 4, kUp, 0, false);
  // Fixing a range also sets the fixed-range flag on the cloud. A handle of another kind of
  // entity, or of nothing, gives false.
  EXPECT_TRUE(doc.SetPointsCloudValuesRange(handle, -1, 5));
  auto* cloud = dynamic_cast<CPointsCloud*>(doc.FindEntity(handle));
  EXPECT_TRUE(cloud->TestCloudFlags(cloud_flags::kFixedRange));
  EXPECT_EQ(cloud->GetValuesMinimum(), -1);
  CVector corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const int face = doc.AddEntity(new CFace3D(corners[0], corners[1], corners[2], corners[3], 0), false, nullptr, 0);
  EXPECT_FALSE(doc.SetPointsCloudValuesRange(face, 0, 1));
  EXPECT_FALSE(doc.SetPointsCloudValuesRange(99999, 0, 1));
}

}  // namespace

namespace {

TEST_F(PointsClouds, TheHostReadsTheWorkingCloudsOutline) {
  // Room for four points: two numbers each in xy, three in xyz. The 9s in origin show later that
  // it was really written.
  double origin[3] = {9, 9, 9}, rotation = 0, tilt = 0, xy[8], xyz[12];
  EXPECT_EQ(doc.GetDiscretizedPointsRelations(origin, &rotation, &tilt, xy, 4), 0);
  EXPECT_EQ(doc.GetDiscretizedPointsRelations3DPts(xyz, 4), 0);
  // The working cloud is a member of the document and needs no handle; before it is set, both
  // readers return 0.
  doc.m_pointsCloud = std::make_shared<CPointsCloud>();
  doc.m_pointsCloud->AddPoint(std::make_unique<CPointsCloudPoint>(0, 0, 0, "", 0, 0));
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}})
    doc.m_pointsCloud->Outline().push_back(std::make_unique<CVector>(x, y, 0));
  EXPECT_EQ(doc.GetDiscretizedPointsRelations(origin, &rotation, &tilt, xy, 4), 4);
  EXPECT_EQ(origin[0], 0);
  EXPECT_EQ(doc.GetDiscretizedPointsRelations3DPts(xyz, 4), 4);
  // Index 6 is the x of the third corner, 2 * 3 + 0, and that corner is (1, 1).
  EXPECT_EQ(xyz[6], 1);
}

}  // namespace

namespace {

// Scanner clouds over 20 x 10 metres at the site, coloured from the test's own map server.
class CloudsFromMap : public DocumentTest {
 protected:
  // Geodata requests have to be directed to the local server before a test asks for a map.
  void SetUp() override {
    kv::test::ServeGeodataFrom(server);
  }
  // Puts the cloud straight into the layer under a handle the test chooses, then selects it by
  // that handle, so the handle must be set and the cloud filed before the selection. The site's
  // position goes into the offset and the points stay small local floats, since a float cannot
  // hold a northing of millions to the centimetre.
  CScannerPointsCloud* Cloud(int handle) {
    auto* cloud = new CScannerPointsCloud;
    double easting = 0, northing = 0;
    CString zone;
    LatLongToUtm(easting, zone, doc.GetWorldLocation().m_latitude, doc.GetWorldLocation().m_longitude, northing);
    // Ten points to a row, 2 apart in x and 1 in y: point 15 lies at (10, 1).
    for (int i = 0; i < 100; ++i) cloud->AddPoint(float(i % 10 * 2), float(i / 10), 0, 0, kOldColour);
    cloud->SetOffset(easting, northing, 0);
    cloud->UpdateBoundingCube();
    cloud->SetHandle(handle);
    plain->AddEntity(cloud);
    cloud->SetOwner(plain);
    doc.SelectEntityByHandle(&handle);
    return cloud;
  }
  // One colour over the whole image makes the result independent of which pixel a point falls on,
  // and PNG keeps it exact, so the colours can be compared for equality.
  static std::string RedPng() {
    BTCImageObject image;
    auto data = std::make_unique<BTCImageData>();
    data->Create(64, 32, 24);
    data->Fill(0, 0, 64, 32, RGB(255, 0, 0));
    image.Attach(std::move(data));
    std::vector<BYTE> bytes;
    image.SaveToMemory(bytes, BTCODEC_PNG);
    return std::string(bytes.begin(), bytes.end());
  }
  // A colour is kept as a float, which holds whole numbers of up to 24 bits exactly.
  static constexpr float kOldColour = 0x00123456;
  kv::net::TestHttpServer server;
};

TEST_F(CloudsFromMap, EverySelectedCloudIsColouredAndAFailureStopsTheRest) {
  const int service = 3;
  // With nothing selected the answer is false.
  EXPECT_FALSE(doc.ColorSelectedCloudsFromMap(&service));

  CScannerPointsCloud* first = Cloud(1);
  CScannerPointsCloud* second = Cloud(2);
  server.Respond({200, {}, RedPng()});
  EXPECT_TRUE(doc.ColorSelectedCloudsFromMap(&service));
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(first->GetPointRecord(15).colour, float(RGB(255, 0, 0)));
  EXPECT_EQ(second->GetPointRecord(15).colour, float(RGB(255, 0, 0)));
  EXPECT_TRUE(doc.IsModified());

  // The map cannot be had for the first cloud: the second is not asked for.
  std::vector<std::string> shown;
  // The hook takes the message in place of a box that would wait for a user. It refers to a local
  // list, so the previous hook is put back before the test ends.
  const auto previous = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& box) {
    shown.push_back(std::string(box.text));
    return IDOK;
  });
  server.Respond({500, {}, ""});
  // The call still returns true when the map fails: the message, not the result, tells of it.
  // Requests go from 2 to 3, one for the first cloud and none for the second.
  EXPECT_TRUE(doc.ColorSelectedCloudsFromMap(&service));
  kv::SetMessageBoxHook(previous);
  EXPECT_EQ(server.Requests().size(), 3u);
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
