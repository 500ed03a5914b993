// The cadastre's buildings read from GML, and the storeys, slabs and obstacles made from them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geo/GmlBuildings.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Core/Shell.h"

namespace {

std::string Pair(double x, double y) { return std::to_string(x) + " " + std::to_string(y); }

// A patch of the exterior's posList and an optional hole's.
std::string RingsPatch(const std::string& ring, const std::string& hole = "") {
  std::string patch = "<gml:PolygonPatch><gml:exterior><gml:LinearRing><gml:posList>" + ring +
                      "</gml:posList></gml:LinearRing></gml:exterior>";
  if (!hole.empty())
    patch += "<gml:interior><gml:LinearRing><gml:posList>" + hole + "</gml:posList></gml:LinearRing></gml:interior>";
  return patch + "</gml:PolygonPatch>";
}

// A rectangle at (x, y), counter-clockwise.
std::string Rectangle(double x, double y, double width, double depth) {
  const double x1 = x + width, y1 = y + depth;
  return RingsPatch(Pair(x, y) + " " + Pair(x1, y) + " " + Pair(x1, y1) + " " + Pair(x, y1));
}

// A square patch of the side at (x, y), counter-clockwise or clockwise closed by a repeated first
// point; an optional hole's posList.
std::string Patch(double x, double y, double side, bool clockwise, const std::string& hole = "") {
  const double x1 = x + side, y1 = y + side;
  const std::string ring = clockwise ? Pair(x, y) + " " + Pair(x, y1) + " " + Pair(x1, y1) + " " + Pair(x1, y) + " " +
                                           Pair(x, y)
                                     : Pair(x, y) + "  " + Pair(x1, y) + " " + Pair(x1, y1) + " " + Pair(x, y1);
  return RingsPatch(ring, hole);
}

std::string Geometry(const std::string& patches) {
  return "<bu-ext2d:geometry><bu-core2d:BuildingGeometry><bu-core2d:geometry><gml:Surface><gml:patches>" + patches +
         "</gml:patches></gml:Surface></bu-core2d:geometry></bu-core2d:BuildingGeometry></bu-ext2d:geometry>";
}

std::string Collection(const std::string& members) {
  return "<?xml version=\"1.0\"?><gml:FeatureCollection xmlns:gml=\"http://www.opengis.net/gml/3.2\">" + members +
         "</gml:FeatureCollection>";
}

std::string Building(const std::string& id, const std::string& patches) {
  return "<gml:featureMember><bu-ext2d:Building gml:id=\"" + id +
         "\"><bu-ext2d:currentUse>1_residential</bu-ext2d:currentUse><bu-ext2d:numberOfDwellings>12"
         "</bu-ext2d:numberOfDwellings>" +
         Geometry(patches) + "</bu-ext2d:Building></gml:featureMember>";
}

std::string Part(const std::string& id, int above, int below, const std::string& patches) {
  return "<gml:featureMember><bu-ext2d:BuildingPart gml:id=\"" + id + "\"><bu-ext2d:numberOfFloorsAboveGround>" +
         std::to_string(above) + "</bu-ext2d:numberOfFloorsAboveGround><bu-ext2d:numberOfFloorsBelowGround>" +
         std::to_string(below) + "</bu-ext2d:numberOfFloorsBelowGround>" + Geometry(patches) +
         "</bu-ext2d:BuildingPart></gml:featureMember>";
}

// The features GDAL's ogrinfo finds in the file, all layers together; -1 when it is not installed.
int OgrFeatureCount(const CString& path) {
  if (access("/usr/bin/ogrinfo", X_OK) != 0) return -1;
  const CString output = path + ".ogrinfo";
  const kv::ProcessResult run = kv::RunProcess({"/usr/bin/ogrinfo", "-ro", "-al", "-so", path}, true, output);
  std::ifstream file(output.GetString());
  int count = 0;
  for (std::string line; std::getline(file, line);)
    if (line.rfind("Feature Count: ", 0) == 0) count += std::atoi(line.c_str() + 15);
  return run.started && run.exitCode == 0 ? count : -1;
}

class GmlBuildingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("gml-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    DeleteMade();
    std::filesystem::remove_all(folder);
  }
  void DeleteMade() {
    for (CEntity* entity : made) delete entity;
    made.clear();
  }
  CString Write(const char* name, const std::string& text) {
    std::ofstream((folder / name).string()) << text;
    return (folder / name).string().c_str();
  }
  // Two buildings side by side sharing the wall x = 10, of 3 and 5 floors, and a part of no
  // building of the file.
  void ReadTwoNeighbours() {
    CString error;
    const CVector origin(440000, 4474000, 0);
    const std::string buildings = Building("ES.SDGC.BU.1111A", Patch(440000, 4474000, 10, false)) +
                                  Building("ES.SDGC.BU.2222B", Patch(440010, 4474000, 10, true));
    const std::string parts = Part("ES.SDGC.BU.1111A_part1", 3, 0, Patch(440000, 4474000, 10, false)) +
                              Part("ES.SDGC.BU.2222B_part1", 5, 0, Patch(440010, 4474000, 10, true)) +
                              Part("ES.SDGC.BU.9999Z_part1", 1, 0, Patch(440000, 4474000, 1, false));
    buildingsFile = Write("bu.gml", Collection(buildings));
    partsFile = Write("bup.gml", Collection(parts));
    ASSERT_TRUE(collection.ReadBuildings(buildingsFile, origin, error));
    ASSERT_TRUE(collection.ReadBuildingParts(partsFile, origin, error));
  }

  std::filesystem::path folder;
  CString buildingsFile, partsFile;
  CGMLBuildingCollection collection;
  CEntityOutput made;
};

TEST_F(GmlBuildingsTest, BuildingsAndPartsAreReadRelativeToTheOrigin) {
  ReadTwoNeighbours();
  ASSERT_EQ(collection.buildings.size(), 2u);
  const CGMLBuilding& first = *collection.buildings[0];
  EXPECT_EQ(std::string(first.GetReference()), "1111A");
  EXPECT_EQ(std::string(first.currentUse), "1_residential");
  EXPECT_EQ(first.numberOfDwellings, 12);
  ASSERT_EQ(first.patches.size(), 1u);
  // The closing repeat is dropped; the ring given clockwise, (10,0) (10,10) (20,10) (20,0), is
  // reversed to run counter-clockwise.
  const CGMLPolygon& ring = *collection.buildings[1]->patches[0]->exterior;
  ASSERT_EQ(ring.vertices.size(), 4u);
  EXPECT_EQ(ring.vertices[0].x, 20);
  EXPECT_EQ(ring.vertices[0].y, 0);
  EXPECT_EQ(ring.vertices[1].x, 20);
  EXPECT_EQ(ring.vertices[1].y, 10);
  // Parts go to their buildings; the one of no building is dropped.
  EXPECT_EQ(first.parts.size(), 1u);
  EXPECT_EQ(collection.buildings[1]->parts.size(), 1u);
  EXPECT_EQ(collection.FindBuildingForPart("ES.SDGC.BU.9999Z_part1"), nullptr);
  EXPECT_EQ(collection.FindBuildingByText("2222"), collection.buildings[1]);
  EXPECT_FALSE(first.ContainsText(""));
  ASSERT_TRUE(collection.buildings[1]->ComputeCentroid());
  EXPECT_DOUBLE_EQ(collection.buildings[1]->centroid.x, 15);
}

TEST_F(GmlBuildingsTest, RingsAndHoles) {
  CString error;
  // A hole given counter-clockwise turns clockwise (its numbers apart by any white space); a hole
  // of two points is left out; a triangle written closed keeps three vertices; an exterior of two
  // points drops its patch whole.
  const std::string patches = Patch(0, 0, 10, false, "2 2\n4\t2\r\n4 4  2 4") +
                              "<gml:PolygonPatch><gml:exterior><gml:LinearRing><gml:posList>0 0 5 0 0 5 0 0"
                              "</gml:posList></gml:LinearRing></gml:exterior><gml:interior><gml:LinearRing>"
                              "<gml:posList>1 1 2 2</gml:posList></gml:LinearRing></gml:interior></gml:PolygonPatch>"
                              "<gml:PolygonPatch><gml:exterior><gml:LinearRing><gml:posList>0 0 1 1"
                              "</gml:posList></gml:LinearRing></gml:exterior></gml:PolygonPatch>";
  ASSERT_TRUE(collection.ReadBuildings(Write("bu.gml", Collection(Building("B", patches))), CVector(), error));
  const CGMLBuilding& building = *collection.buildings[0];
  ASSERT_EQ(building.patches.size(), 2u);
  const CGMLPolygon& hole = *building.patches[0]->interiors[0];
  EXPECT_EQ(hole.vertices[0].x, 2);  // (2,2) (4,2) (4,4) (2,4) reversed
  EXPECT_EQ(hole.vertices[0].y, 4);
  EXPECT_EQ(hole.vertices[1].x, 4);
  EXPECT_EQ(hole.vertices[1].y, 4);
  EXPECT_EQ(building.patches[1]->exterior->vertices.size(), 3u);
  EXPECT_TRUE(building.patches[1]->interiors.empty());
}

TEST_F(GmlBuildingsTest, AnExceptionReportIsAFailureWithItsText) {
  CString error;
  const CString report = Write("x.gml", "<ExceptionReport><Exception><ExceptionText>Demasiados edificios"
                                        "</ExceptionText></Exception></ExceptionReport>");
  EXPECT_FALSE(collection.ReadBuildings(report, CVector(), error));
  EXPECT_EQ(std::string(error), "Demasiados edificios");
  EXPECT_FALSE(collection.ReadBuildings(Write("missing.gml", ""), CVector(), error));
}

TEST_F(GmlBuildingsTest, StoreysAndSlabsOfAPart) {
  CGMLBuildingPart part;
  part.numberOfFloorsAboveGround = 2;
  part.numberOfFloorsBelowGround = 1;
  auto patch = std::make_shared<CGMLPolygonPatche>();
  patch->exterior = std::make_shared<CGMLPolygon>();
  for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}}) patch->exterior->AddVertex(x, y);
  part.patches.push_back(patch);
  ASSERT_TRUE(part.CreateEntities(made, 10));
  std::vector<std::pair<double, int>> prisms, slabs;
  for (CEntity* entity : made) {
    if (dynamic_cast<CPrism*>(entity)) prisms.emplace_back(entity->GetBox().m_min.z, entity->GetElementCode());
    if (dynamic_cast<CSurface*>(entity)) slabs.emplace_back(entity->GetBox().m_min.z, entity->GetElementCode());
  }
  EXPECT_EQ(prisms, (std::vector<std::pair<double, int>>{{7, 500010}, {10, 500010}, {13, 500010}}));
  EXPECT_EQ(slabs, (std::vector<std::pair<double, int>>{{7, 500022}, {10, 500020}, {13, 500020}, {16, 500021}}));
}

// A reply whose part no building can be is refused at that part with its message: a corner far
// off, storeys past any building's, walls whose overlap test would sample millions of points.
// The parts read before it stay; the largest buildings there are still read.
TEST_F(GmlBuildingsTest, APartNoBuildingCanBeRefusesTheReply) {
  const CVector origin(440000, 4474000, 0);
  const std::string square = Rectangle(440000, 4474000, 10, 10);
  const std::string tooWide = "Respuesta no válida: la parte de edificio ES.SDGC.BU.2B_part1 mide más de 5 km";
  const std::string tooManyStoreys =
      "Respuesta no válida: la parte de edificio ES.SDGC.BU.2B_part1 tiene un número de plantas imposible";
  const std::string tooMuchWall =
      "Respuesta no válida: la parte de edificio ES.SDGC.BU.2B_part1 tiene más de 250.000 m2 de muros";
  struct Case {
    const char* what;
    int above, below;
    std::string patches, refusal;
  } cases[] = {
      {"a factory of 1 km by 200 m and 20 storeys", 20, 0, Rectangle(440000, 4474000, 1000, 200), ""},
      {"a tower of 60 m a side and 250 storeys", 200, 50, Rectangle(440000, 4474000, 60, 60), ""},
      {"a part of 5 km", 1, 0, Rectangle(437500, 4474000, 5000, 20), ""},
      {"a corner 440 km east", 3, 1, RingsPatch("440000 4474000 880010 4474000 440010 4474010 440000 4474010"), tooWide},
      {"a corner 4474 km north", 3, 1, RingsPatch("440000 4474000 440010 4474000 440010 8948010 440000 4474010"),
       tooWide},
      {"a corner no number holds", 3, 1, RingsPatch("440000 4474000 1e400 4474000 440010 4474010 440000 4474010"),
       tooWide},
      {"a hole 440 km off", 3, 1, Patch(440000, 4474000, 10, false, "880002 4474002 880004 4474002 880004 4474004"),
       tooWide},
      {"three million storeys", 3000000, 0, square, tooManyStoreys},
      {"a storey below none", -1, 0, square, tooManyStoreys},
      {"the fewest basements an int holds", 3, INT_MIN, square, tooManyStoreys},
      {"251 storeys", 200, 51, square, tooManyStoreys},
      {"a factory of 1 km by 200 m and 60 storeys", 60, 0, Rectangle(440000, 4474000, 1000, 200), tooMuchWall},
      {"4 km a side and 10 storeys", 10, 0, Rectangle(438000, 4472000, 4000, 4000), tooMuchWall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CGMLBuildingCollection read;
    CString error;
    const std::string buildings = Building("ES.SDGC.BU.1A", square) + Building("ES.SDGC.BU.2B", square) +
                                  Building("ES.SDGC.BU.3C", square);
    const std::string parts = Part("ES.SDGC.BU.1A_part1", 2, 0, square) + Part("ES.SDGC.BU.2B_part1", c.above, c.below, c.patches) +
                              Part("ES.SDGC.BU.3C_part1", 2, 0, square);
    ASSERT_TRUE(read.ReadBuildings(Write("bu.gml", Collection(buildings)), origin, error));
    const bool accepted = read.ReadBuildingParts(Write("bup.gml", Collection(parts)), origin, error);
    EXPECT_EQ(accepted, c.refusal.empty());
    EXPECT_EQ(std::string(error), c.refusal);
    ASSERT_EQ(read.buildings.size(), 3u);
    EXPECT_EQ(read.buildings[0]->parts.size(), 1u);
    EXPECT_EQ(read.buildings[1]->parts.size(), accepted ? 1u : 0u);
    EXPECT_EQ(read.buildings[2]->parts.size(), accepted ? 1u : 0u);
  }
}

// Replies of 1.5 KB the fuzzer found, each read as buildings and as parts the way the location
// import reads them: one corner of the part a digit off east or north, or millions of storeys,
// once laid millions of wall samples for seconds and gigabytes. Refused, they make no obstacle.
TEST_F(GmlBuildingsTest, RepliesOfWallsThousandsOfKilometresLongAreRefused) {
  const CVector origin(440000, 4474000, 0);
  for (const char* name :
       {"part_corner_far_east.gml", "part_corner_far_north.gml", "part_storeys_beyond_any_building.gml"}) {
    SCOPED_TRACE(name);
    const CString path = (std::string(KV_TEST_DATA_DIR) + "/" + name).c_str();
    CGMLBuildingCollection read;
    CString error;
    ASSERT_TRUE(read.ReadBuildings(path, origin, error));
    ASSERT_FALSE(read.ReadBuildingParts(path, origin, error));
    EXPECT_EQ(error.Find("Respuesta no válida: la parte de edificio ES.SDGC.BU.1111A_part1 "), 0) << error.GetString();
    ASSERT_EQ(read.buildings.size(), 1u);
    EXPECT_TRUE(read.buildings[0]->parts.empty());
    ASSERT_TRUE(read.CreateObstacleSurfaces(made, 1000, false, ""));
    EXPECT_TRUE(made.empty());
  }
}

// A patch stands on an exterior ring of three distinct points: one without any exterior, or whose
// exterior repeats its points, is left out, and so is a hole of fewer; the feature's other patches
// and the reply's other features stay.
TEST_F(GmlBuildingsTest, APatchWithoutARingOfThreeDistinctPointsIsLeftOut) {
  const std::string square = Rectangle(0, 0, 10, 10);
  const std::string holeOnly = "<gml:PolygonPatch><gml:interior><gml:LinearRing><gml:posList>2 2 4 2 4 4"
                               "</gml:posList></gml:LinearRing></gml:interior></gml:PolygonPatch>";
  const struct {
    const char* what;
    std::string patch;
    std::size_t patches, holes;  // the first building's, and the holes of its last patch
  } cases[] = {
      {"no exterior, a hole", holeOnly, 1, 0},
      {"no ring at all", "<gml:PolygonPatch></gml:PolygonPatch>", 1, 0},
      {"an exterior of no posList",
       "<gml:PolygonPatch><gml:exterior><gml:LinearRing></gml:LinearRing></gml:exterior></gml:PolygonPatch>", 1, 0},
      {"an exterior of one point three times", RingsPatch("1 1 1 1 1 1"), 1, 0},
      {"an exterior of two points, closed", RingsPatch("0 0 0 0 5 5 0 0"), 1, 0},
      {"a hole of two distinct points", Patch(20, 0, 10, false, "22 2 24 2 22 2"), 2, 0},
      {"a hole of three", Patch(20, 0, 10, false, "22 2 24 2 24 4"), 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CGMLBuildingCollection read;
    CString error;
    const CString file = Write("bu.gml", Collection(Building("ES.SDGC.BU.1A", square + c.patch) +
                                                          Building("ES.SDGC.BU.2B", square)));
    ASSERT_TRUE(read.ReadBuildings(file, CVector(), error));
    ASSERT_EQ(read.buildings.size(), 2u);
    const auto& patches = read.buildings[0]->patches;
    ASSERT_EQ(patches.size(), c.patches);
    for (const auto& patch : patches) ASSERT_TRUE(patch->exterior && patch->exterior->vertices.size() >= 3);
    EXPECT_EQ(patches.back()->interiors.size(), c.holes);
    EXPECT_EQ(read.buildings[1]->patches.size(), 1u);
  }
}

// Found by the replies' fuzzer: a parts reply whose part has a patch of a hole and no exterior. The
// part is read without it, so its centroid and what it makes come of its real patches alone.
TEST_F(GmlBuildingsTest, APartsPatchOfAHoleAloneIsLeftOut) {
  const CVector origin(440000, 4474000, 0);
  const CString path = KV_TEST_DATA_DIR "/part_patch_without_exterior.gml";
  CGMLBuildingCollection read;
  CString error;
  ASSERT_TRUE(read.ReadBuildings(path, origin, error));
  ASSERT_TRUE(read.ReadBuildingParts(path, origin, error)) << error.GetString();
  ASSERT_EQ(read.buildings.size(), 1u);
  ASSERT_EQ(read.buildings[0]->patches.size(), 1u);
  EXPECT_EQ(read.buildings[0]->patches[0]->exterior->vertices.size(), 4u);
  ASSERT_EQ(read.buildings[0]->parts.size(), 1u);
  EXPECT_TRUE(read.buildings[0]->parts[0]->patches.empty());
  ASSERT_TRUE(read.buildings[0]->CreateEntities(made));
  ASSERT_TRUE(read.CreateObstacleSurfaces(made, 1000, false, ""));
  EXPECT_TRUE(made.empty());
}

TEST_F(GmlBuildingsTest, ASharedWallIsKeptOnceAsTheTallerOne) {
  ReadTwoNeighbours();
  ASSERT_TRUE(collection.CreateObstacleSurfaces(made, 50, false, ""));
  int tallShared = 0, lowShared = 0;
  for (CEntity* entity : made) {
    const CBoundingCube& box = entity->GetBox();
    const bool onSharedWall = std::fabs(box.m_min.x - 10) < 1e-6 && std::fabs(box.m_max.x - 10) < 1e-6;
    if (onSharedWall && std::fabs(box.m_max.z - 15) < 1e-6) ++tallShared;
    if (onSharedWall && std::fabs(box.m_max.z - 9) < 1e-6) ++lowShared;
  }
  EXPECT_EQ(tallShared, 1);
  EXPECT_EQ(lowShared, 0);
  // The site's own building left out: the roof and four walls of the other.
  DeleteMade();
  collection.CreateObstacleSurfaces(made, 50, true, "1111A");
  EXPECT_EQ(made.size(), 5u);
  // Only the first building has a corner inside a square of half a metre around the site.
  DeleteMade();
  collection.CreateObstacleSurfaces(made, 0.5, false, "");
  EXPECT_EQ(made.size(), 5u);
}

}  // namespace

TEST_F(GmlBuildingsTest, GdalFindsAsManyFeaturesInTheFixtures) {
  ReadTwoNeighbours();
  const int buildings = OgrFeatureCount(buildingsFile);
  if (buildings < 0) GTEST_SKIP() << "GDAL's ogrinfo is not installed";
  EXPECT_EQ(buildings, int(collection.buildings.size()));
  // Every part but the one of no building in the file went to its building.
  std::size_t parts = 1;
  for (const auto& building : collection.buildings) parts += building->parts.size();
  EXPECT_EQ(OgrFeatureCount(partsFile), int(parts));
}
