// The cadastre's buildings read from a GML file of 5,000 buildings (some 20 MB) against the least a
// reader of it must do: pugixml's parse of the file and every coordinate of its point lists turned
// into a number and kept in one array, as the read keeps them in its rings. The numbers are read by
// kv::ParseDecimal, the double std::from_chars gives at a third less cost than libstdc++'s own;
// beside it, the parts read into their buildings and the shadow obstacles made from those near the
// site, reported without a target.
// Target: `ratio_to_floor` <= 2 for the read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "OstrelaBIM/Geo/GmlBuildings.h"
#include "OstrelaBIM/Model/Entity.h"
#include "Platform/Core/DecimalText.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kBuildings = 5000;
// Points of each building's outline: 5,000 outlines of this many pairs make the 20 MB.
constexpr int kOutlinePoints = 120;
const CVector kOrigin(440000, 4474000, 0);
constexpr double kObstacleHalfSize = 150;

std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / ("kvbench_gml_" + std::to_string(::getpid()) + name)).string();
}

// Building i stands on a 100 x 50 grid 20 m apart, its outline a circle of 8 m.
void WriteOutline(std::ofstream& out, int i) {
  const double cx = kOrigin.x + 20.0 * (i % 100), cy = kOrigin.y + 20.0 * (i / 100);
  out << "<bu-ext2d:geometry><bu-core2d:BuildingGeometry><bu-core2d:geometry><gml:Surface><gml:patches>"
         "<gml:PolygonPatch><gml:exterior><gml:LinearRing><gml:posList srsDimension=\"2\">";
  out.precision(3);
  out << std::fixed;
  for (int k = 0; k <= kOutlinePoints; ++k) {
    const double a = 6.283185307179586 * (k % kOutlinePoints) / kOutlinePoints;
    out << (k ? " " : "") << cx + 8 * std::cos(a) << ' ' << cy + 8 * std::sin(a);
  }
  out << "</gml:posList></gml:LinearRing></gml:exterior></gml:PolygonPatch></gml:patches></gml:Surface>"
         "</bu-core2d:geometry></bu-core2d:BuildingGeometry></bu-ext2d:geometry>";
}

// The buildings' file, or their parts' (three floors above ground, one below).
std::string WriteFile(bool parts) {
  const std::string path = TempPath(parts ? "_parts.gml" : "_buildings.gml");
  std::ofstream out(path);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gml:FeatureCollection xmlns:gml=\"http://www.opengis.net/gml/3.2\">\n";
  for (int i = 0; i < kBuildings; ++i) {
    const std::string id = "ES.SDGC.BU." + std::to_string(1000000 + i) + "VK4744S";
    if (parts) {
      out << "<gml:featureMember><bu-ext2d:BuildingPart gml:id=\"" << id << "_part1\">"
          << "<bu-ext2d:numberOfFloorsAboveGround>3</bu-ext2d:numberOfFloorsAboveGround>"
          << "<bu-ext2d:numberOfFloorsBelowGround>1</bu-ext2d:numberOfFloorsBelowGround>";
      WriteOutline(out, i);
      out << "</bu-ext2d:BuildingPart></gml:featureMember>\n";
    } else {
      out << "<gml:featureMember><bu-ext2d:Building gml:id=\"" << id << "\">"
          << "<bu-ext2d:currentUse>1_residential</bu-ext2d:currentUse>"
          << "<bu-ext2d:numberOfBuildingUnits>" << 1 + i % 9 << "</bu-ext2d:numberOfBuildingUnits>"
          << "<bu-ext2d:numberOfDwellings>" << i % 12 << "</bu-ext2d:numberOfDwellings>";
      WriteOutline(out, i);
      out << "</bu-ext2d:Building></gml:featureMember>\n";
    }
  }
  out << "</gml:FeatureCollection>\n";
  return path;
}

// Every number of every point list below node, in document order, each read where the parse left it.
void ReadCoordinates(pugi::xml_node node, std::vector<double>& coordinates) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (std::strcmp(child.name(), "gml:posList") != 0) {
      ReadCoordinates(child, coordinates);
      continue;
    }
    const char* p = child.child_value();
    const char* const end = p + std::strlen(p);
    while (p < end) {
      while (p < end && *p == ' ') ++p;
      double value = 0;
      p = kv::ParseDecimal(p, end, value);
      coordinates.push_back(value);
      while (p < end && *p != ' ') ++p;
    }
  }
}

struct Files {
  Files() : buildings(WriteFile(false)), parts(WriteFile(true)) {}
  ~Files() {
    std::filesystem::remove(buildings);
    std::filesystem::remove(parts);
  }
  std::string buildings, parts;
};
const Files& TheFiles() {
  static const Files files;
  return files;
}

void BM_ReadBuildings(benchmark::State& state) {
  const Files& files = TheFiles();
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      CGMLBuildingCollection collection;
      CString error;
      if (!collection.ReadBuildings(files.buildings.c_str(), kOrigin, error) ||
          collection.buildings.size() != std::size_t(kBuildings))
        state.SkipWithError("the buildings did not read");
      benchmark::DoNotOptimize(collection.buildings.data());
    });
    ratio.Floor(state, [&] {
      pugi::xml_document document;
      if (!document.load_file(files.buildings.c_str())) state.SkipWithError("pugixml did not parse the file");
      std::vector<double> coordinates;
      ReadCoordinates(document, coordinates);
      benchmark::DoNotOptimize(coordinates.data());
    });
  }
  ratio.Report(state);
  state.counters["MB"] = double(std::filesystem::file_size(files.buildings)) / 1e6;
}
BENCHMARK(BM_ReadBuildings)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadPartsAndMakeObstacles(benchmark::State& state) {
  const Files& files = TheFiles();
  for (auto _ : state) {
    CGMLBuildingCollection collection;
    CString error;
    collection.ReadBuildings(files.buildings.c_str(), kOrigin, error);
    collection.ReadBuildingParts(files.parts.c_str(), kOrigin, error);
    CEntityOutput obstacles;
    // The neighbours within 150 m of the site, some 70 buildings, as a location import asks.
    collection.CreateObstacleSurfaces(obstacles, kObstacleHalfSize, false, "");
    state.counters["obstacles"] = double(obstacles.size());
    for (CEntity* entity : obstacles) delete entity;
  }
}
BENCHMARK(BM_ReadPartsAndMakeObstacles)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
