// The writer's files in each layout: ezdxf audits them clean, and our reader reads back the same
// layers (their states included) and entities.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/DxfWriter.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"

namespace fs = std::filesystem;
using namespace kv::drawing;

namespace {

// The process id in the folder's name keeps test runs at the same time from writing over each
// other. Creating a folder that exists already is no error, so each test may ask for its path
// here.
fs::path FileOf(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("kvdxfw-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return folder / name;
}

// Binary mode keeps line ends as they are on disk, which the search for the version mark relies
// on. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void ExpectNear(const Point& a, const Point& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}

// Its length is the square root of 2, not 1, so the writer is also given a direction that is not a
// unit vector.
const Point kTilted{0, -1, 1};  // a text standing on a slope

// Every layer state, entity kind and block reference the writer has.
Drawing Written(CDxfWriter& writer) {
  // Only the layers go into the drawing returned. The entities expected are listed in the test, in
  // the order of the calls below, so a call added or moved here needs the same change in that
  // table and in the indexes used after it.
  Drawing d;
  // After layer 0, the two flags take their four combinations: neither, each one alone and both.
  d.layers = {{"0", 7},
              {"Red", 3, "DASHED"},
              {"Apagada", 5, "CONTINUOUS", false, true},
              {"Congelada", 1, "CONTINUOUS", true, false},
              {"Oculta del todo", 2, "CONTINUOUS", true, true}};
  for (const Layer& layer : d.layers) writer.AddLayer(layer);
  // What is added before EndBlock belongs to the block and is not counted among the drawing's own
  // entities. The base point is the line's start, so a reference puts that end exactly on its
  // origin.
  writer.BeginBlock("Mesa", {1, 1, 0});
  writer.AddLine({1, 1, 0}, {2, 1, 0}, 0, "0");
  writer.EndBlock();
  // A DXF 3DFACE has room for four corners; this triangle has to come back as three points.
  const Point face[] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 2}};
  writer.AddFace(face, 3, 4, "Red");
  writer.AddLine({0, 0, 0}, {3, 4, 0}, 256, "Apagada", "DASHED");
  writer.AddPolyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, true, true, 2, "Congelada");
  // The heights 0, 1 and 3 come back only if each vertex keeps its own z; the outline before it
  // lies flat and is read back closed.
  writer.AddPolyline({{0, 0, 0}, {1, 1, 1}, {2, 0, 3}}, false, false, 6, "Oculta del todo");
  writer.AddText("Sala 1", {5, 6, 0}, 0.25, 30, 1, "Red");
  writer.AddText("Rampa", {1, 2, 3}, 0.5, 0, 1, "Red", kTilted);
  writer.AddPoint({7, 8, 9}, 3, "Apagada");
  kv::drawing::Axes turned;
  // A quarter turn at twice the size: the block's line, one unit along x from the base, ends up
  // going from (10, 0, 0) to (10, 2, 0). The reader must give it back as angle 90 and scale (2, 2,
  // 1).
  turned.x = {0, 2, 0}, turned.y = {-2, 0, 0}, turned.origin = {10, 0, 0};
  EXPECT_TRUE(writer.AddInsert("Mesa", turned, "Red"));
  return d;
}

}  // namespace

TEST(DxfWriter, EachLayoutIsAuditedCleanAndReadsBackToTheSameLayersAndEntities) {
  const struct {
    DxfVersion version;
    const char* name;
    const char* acadver;
  } layouts[] = {{DxfVersion::R12, "R12", "AC1009"}, {DxfVersion::R2000, "2000", "AC1015"}};
  // A failed ASSERT leaves the whole test, so a failure in R12 keeps the 2000 layout from running.
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    CDxfWriter writer(layout.version);
    const Drawing expected = Written(writer);
    const fs::path path = FileOf(std::string("plano_") + layout.name + ".dxf");
    ASSERT_TRUE(writer.Save(path.string())) << writer.Failure();
    const std::string bytes = Bytes(path);
    // The pattern asks for the group code 1 without padding and for plain line feeds, besides the
    // right version.
    EXPECT_NE(bytes.find(std::string("$ACADVER\n1\n") + layout.acadver + "\n"), std::string::npos);
    Drawing read;
    const ReadResult result = ReadDxfFile(path.string(), read);
    ASSERT_TRUE(result.ok) << result.message;
    // Without ezdxf only this part is skipped; the checks through our own reader still run.
    if (ezdxf_plans::Available()) {
      EXPECT_TRUE(ezdxf_plans::PassesAudit(path)) << bytes;
      // ezdxf's reading of the layer states is the expectation of ours.
      std::map<std::string, int> states;
      // Frozen counts 1 and off 2, as in LayerStatesRead, so a layer with both gives 3. Whole maps
      // are compared, so a layer that only one of the readers finds fails too.
      for (const Layer& layer : read.layers) states[layer.name] = layer.frozen + 2 * layer.off;
      EXPECT_EQ(ezdxf_plans::LayerStatesRead(path), states);
    }
    for (const Layer& layer : expected.layers) {
      SCOPED_TRACE(layer.name);
      const auto found = std::find_if(read.layers.begin(), read.layers.end(),
                                      [&](const Layer& l) { return l.name == layer.name; });
      ASSERT_NE(found, read.layers.end());
      EXPECT_EQ(found->colour, layer.colour);
      EXPECT_EQ(found->lineType, layer.lineType);
      EXPECT_EQ(found->frozen, layer.frozen);
      EXPECT_EQ(found->off, layer.off);
    }
    // Checked before at(), which would throw for a missing block and hide the reason.
    ASSERT_EQ(read.blocks.count("Mesa"), 1u);
    ASSERT_EQ(read.blocks.at("Mesa").entities.size(), 1u);
    ExpectNear(read.blocks.at("Mesa").base, {1, 1, 0});

    const struct {
      const char* kind;
      const char* layer;
      int colour;
      std::vector<Point> points;
    } entities[] = {
        {"3DFACE", "Red", 4, {{0, 0, 1}, {1, 0, 1}, {1, 1, 2}}},
        {"LINE", "Apagada", 256, {{0, 0, 0}, {3, 4, 0}}},
        {"POLYLINE", "Congelada", 2, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}},
        {"POLYLINE", "Oculta del todo", 6, {{0, 0, 0}, {1, 1, 1}, {2, 0, 3}}},
        {"TEXT", "Red", 1, {{5, 6, 0}}},
        {"TEXT", "Red", 1, {{1, 2, 3}}},
        {"POINT", "Apagada", 3, {{7, 8, 9}}},
        {"INSERT", "Red", 256, {}},
    };
    // The loop indexes both lists together, so their sizes must agree first.
    ASSERT_EQ(read.entities.size(), std::size(entities));
    for (std::size_t i = 0; i < std::size(entities); ++i) {
      const Entity& e = read.entities[i];
      SCOPED_TRACE(e.kind);
      EXPECT_EQ(e.kind, entities[i].kind);
      EXPECT_EQ(e.layer, entities[i].layer);
      EXPECT_EQ(e.colour, entities[i].colour);
      ASSERT_EQ(e.points.size(), entities[i].points.size());
      for (std::size_t p = 0; p < e.points.size(); ++p) ExpectNear(e.points[p], entities[i].points[p]);
    }
    EXPECT_EQ(read.entities[1].lineType, "DASHED");
    EXPECT_TRUE(read.entities[2].closed);
    EXPECT_EQ(read.entities[4].text, "Sala 1");
    EXPECT_NEAR(read.entities[4].height, 0.25, 1e-12);
    EXPECT_NEAR(read.entities[4].angle, 30, 1e-9);
    EXPECT_EQ(read.entities[5].text, "Rampa");
    // The reference has no points in the table; its place, scale and turn are checked here against
    // the axes it was written with.
    const Insert& insert = read.entities[7].insert;
    EXPECT_EQ(insert.block, "Mesa");
    ExpectNear(insert.at, {10, 0, 0});
    ExpectNear(insert.scale, {2, 2, 1});
    EXPECT_NEAR(insert.angle, 90, 1e-9);
  }
}

TEST(DxfWriter, EachExportTypeIsWrittenInItsVersionOrTheNearestTheWriterHasAndTheUserIsToldWhich) {
  // No notice means that the user gets the file without being told of another version. Types 0 and
  // 35 also get none, though both are written as 2000.
  const char* const asked = nullptr;
  const struct {
    int type;
    DxfVersion written;
    const char* notice;
  } cases[] = {{1, DxfVersion::R2000, texts::kWrittenIn2000},   {5, DxfVersion::R2000, texts::kWrittenIn2000},
               {6, DxfVersion::R2000, asked},                    {7, DxfVersion::R12, texts::kWrittenInR12},
               {8, DxfVersion::R12, texts::kWrittenInR12},       {9, DxfVersion::R12, asked},
               {10, DxfVersion::R2000, texts::kWrittenIn2000},  {14, DxfVersion::R2000, texts::kWrittenIn2000},
               {15, DxfVersion::R2000, asked},                   {16, DxfVersion::R12, texts::kWrittenInR12},
               {17, DxfVersion::R12, texts::kWrittenInR12},      {18, DxfVersion::R12, asked},
               {0, DxfVersion::R2000, asked},                    {35, DxfVersion::R2000, asked}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(DxfVersionOfExportType(c.type), c.written);
    EXPECT_EQ(WrittenVersionNotice(c.type), c.notice);
  }
}

TEST(DxfWriter, AFileThatCannotBeWrittenSaysWhyAndNamesThePath) {
  // A plain file stands where the path needs a folder, so opening fails whatever the user's
  // permissions, even for root.
  const fs::path blocker = FileOf("no-es-carpeta");
  // The unnamed stream closes at the end of the statement, so the file is on disk before Save
  // runs.
  std::ofstream(blocker) << "x";
  const std::string path = (blocker / "plano.dxf").string();
  CDxfWriter writer(DxfVersion::R2000);
  writer.AddLine({0, 0, 0}, {1, 0, 0}, 1, "0");
  EXPECT_FALSE(writer.Save(path));
  EXPECT_NE(writer.Failure().find(path), std::string::npos) << writer.Failure();
}
