/*
 * Checks the reader on plans written by a Python script through ezdxf, on damaged bytes and on a
 * small file written out in the test. The plan's own tally of shapes and layers is the yardstick
 * for the first, along with coordinates known beforehand. Shapes are compared after the block
 * references are placed, not as the file stores them. Tests that need ezdxf are skipped where it
 * is not installed; the one on bounded placing runs everywhere.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/Explode.h"
#include "Platform/Drawing/tests/PlacedShapes.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"

namespace fs = std::filesystem;
using namespace kv::drawing;

namespace {

const std::string kScript = std::string(KV_TEST_DATA_DIR) + "/plan.py";

fs::path Folder() { return kv::drawing::test::PlanFolder("kvdxf-"); }

using kv::drawing::test::PlacedShapes;

// The pointer is into the caller's vector, so the shapes must outlive it; null when no shape is of
// the kind, hence the ASSERT_TRUE ahead of each use.
const Entity* First(const std::vector<Entity>& shapes, const std::string& kind) {
  for (const Entity& e : shapes)
    if (e.kind == kind) return &e;
  return nullptr;
}

const Layer* FindLayer(const Drawing& drawing, const std::string& name) {
  for (const Layer& layer : drawing.layers)
    if (layer.name == name) return &layer;
  return nullptr;
}

// Binary, so that the line ends stay as written and the cuts made further down count the file's
// real bytes.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(DxfReader, PlansOfEveryVersionGiveTheirShapesLayersColoursAndMetres) {
  if (!ezdxf_plans::Available()) GTEST_SKIP() << "python3-ezdxf is not installed";
  for (const char* version : {"R12", "R2000", "R2007", "R2018"}) {
    SCOPED_TRACE(version);
    const ezdxf_plans::Plan plan = ezdxf_plans::Write(kScript, version, Folder());
    // A plan that tallied nothing would otherwise agree with an import that brought nothing.
    ASSERT_FALSE(plan.shapes.empty());
    Drawing drawing;
    const ReadResult read = ReadDxfFile(plan.path.string(), drawing);
    ASSERT_TRUE(read.ok) << read.message;
    // R12 has no units variable: its millimetres stay as they are.
    const double mm = std::string(version) == "R12" ? 1000 : 1;
    // Expected lengths are written in metres and multiplied by mm: a line's end at 5 is 5 in a
    // file with units, and 5000 in R12, whose 5000 units are taken for metres.
    EXPECT_DOUBLE_EQ(drawing.metresPerUnit, mm == 1 ? 0.001 : 1);
    EXPECT_EQ(int(drawing.layers.size()), plan.layers);
    const std::vector<Entity> shapes = PlacedShapes(drawing);
    std::map<std::string, int> byKind;
    for (const Entity& e : shapes) ++byKind[e.kind];
    // Whole maps are compared, so a kind too many fails as well as one missing.
    EXPECT_EQ(byKind, plan.shapes);

    const Layer* walls = FindLayer(drawing, "Muros");
    ASSERT_TRUE(walls);
    EXPECT_EQ(walls->colour, 1);
    EXPECT_EQ(walls->lineType, "DASHED");
    const Entity* line = First(shapes, "LINE");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->layer, "Muros");
    // The colour stays "by layer" after placing; it is not replaced by the 1 of the layer Muros.
    EXPECT_EQ(line->colour, kByLayer);
    ASSERT_EQ(line->points.size(), 2u);
    EXPECT_NEAR(line->points[0].x, 1 * mm, 1e-12);
    EXPECT_NEAR(line->points[1].x, 5 * mm, 1e-12);
    EXPECT_NEAR(line->points[1].y, 2 * mm, 1e-12);
    const Entity* text = First(shapes, "TEXT");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "Cocina");
    EXPECT_NEAR(text->height, 0.25 * mm, 1e-12);
    EXPECT_NEAR(text->angle, 90, 1e-9);
    EXPECT_NEAR(text->points[0].x, 4 * mm, 1e-12);
    const Entity* point = First(shapes, "POINT");
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->points[0].y, 5.678 * mm, 1e-12);
    // The table turned 30 degrees and doubled, its base (50, 50) on (10000, 10000).
    int placed = 0;
    for (const Entity& e : shapes)
      if (e.kind == "LINE" && e.layer == "Mobiliario" && std::fabs(e.points[0].x - 10 * mm) < 0.5 * mm &&
          std::fabs(e.points[0].y - 10 * mm) < 0.5 * mm) {
        // The line starts 50 mm left of and below the base, 0.1 m once doubled. Turned 30 degrees,
        // its x is 10 + 0.1 * (-0.866 + 0.5) = 9.963 m, well inside the half metre searched around
        // (10, 10). Its 100 mm of length become 0.2 m.
        const double a = M_PI / 6;
        EXPECT_NEAR(e.points[0].x, (10 + 0.1 * (-std::cos(a) + std::sin(a))) * mm, 1e-9 * mm);
        EXPECT_NEAR(e.points[1].x - e.points[0].x, 0.2 * std::cos(a) * mm, 1e-9 * mm);
        EXPECT_NEAR(e.points[1].y - e.points[0].y, 0.2 * std::sin(a) * mm, 1e-9 * mm);
        ++placed;
      }
    EXPECT_EQ(placed, 1);
    // By-block colour taken from the reference (by layer), the block's layer "0" from its reference.
    for (const Entity& e : shapes)
      if (e.kind == "CIRCLE" && e.layer == "Mobiliario") {
        EXPECT_TRUE(e.colour == kByLayer || e.colour == 4);
      }
    // R12 has no RAY, XLINE, MTEXT, LWPOLYLINE or HATCH entities, so these checks hold for the
    // later versions only.
    if (std::string(version) != "R12") {
      EXPECT_EQ(drawing.unread, (std::map<std::string, int>{{"RAY", 1}, {"XLINE", 1}}));
      EXPECT_EQ(UnreadMessage(drawing.unread), "Entidades no importadas, de tipos sin equivalente en el dibujo: 1 RAY, 1 XLINE.");
      const Entity* mtext = First(shapes, "MTEXT");
      ASSERT_TRUE(mtext);
      // Text comes out in Windows-1252, one byte a character (F3 is the accented o), and the
      // paragraph break as a line feed.
      EXPECT_EQ(mtext->text, "Sal\xF3n\nprincipal");
      const Entity* bulged = First(shapes, "LWPOLYLINE");
      ASSERT_TRUE(bulged);
      // A half circle of bulge 1 from (0, 0) to (1, 0): its middle point half a metre below.
      double lowest = 0;
      for (const Point& p : bulged->points) lowest = std::min(lowest, p.y);
      // The arc is given as points along it, which need not hit its lowest one exactly; hence a
      // millimetre of tolerance.
      EXPECT_NEAR(lowest, -0.5, 1e-3);
      for (const Entity& e : shapes)
        if (e.kind == "HATCH") {
          EXPECT_TRUE(e.closed && e.points.size() >= 4);
        }
    }
  }
}

TEST(DxfReader, DamagedOrTruncatedFilesAreRefusedAndTheDrawingLeftAsItWas) {
  if (!ezdxf_plans::Available()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const ezdxf_plans::Plan plan = ezdxf_plans::Write(kScript, "R2000", Folder());
  const std::string bytes = Bytes(plan.path);
  Drawing drawing;
  // A layer from before the reading, to show that a refused file neither clears the drawing nor
  // adds to it.
  drawing.layers.push_back({"Anterior", 2, "CONTINUOUS"});
  // In order: half the file, a file without its closing EOF, a group code that is no number, the
  // signature of the binary form and no bytes at all.
  for (const std::string& damaged : std::vector<std::string>{bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() - 5),
                                     "  0\nSECTION\nabc\nHEADER\n  0\nEOF\n", std::string("AutoCAD Binary DXF\r\n\x1a", 21),
                                     std::string()}) {
    const ReadResult read = ReadDxf(damaged, drawing);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.message.empty());
    ASSERT_EQ(drawing.layers.size(), 1u);
    EXPECT_EQ(drawing.layers[0].name, "Anterior");
  }
  EXPECT_FALSE(ReadDxfFile((Folder() / "none.dxf").string(), drawing).ok);
}

TEST(DxfReader, BlocksPlacingThemselvesOrTooManyShapesEndBounded) {
  // Block A holds a line and a reference to itself. The model inserts it once at x = 5, then as an
  // array of 30000 by 30000, which would be 900 million placements.
  const std::string file =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nA\n70\n0\n10\n0\n20\n0\n30\n0\n"
      "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
      "0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n30\n0\n"
      "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
      "0\nINSERT\n8\n0\n2\nA\n10\n5\n20\n0\n30\n0\n"
      "0\nINSERT\n8\n0\n2\nA\n10\n5\n20\n0\n30\n0\n70\n30000\n71\n30000\n"
      "0\nENDSEC\n0\nEOF\n";
  Drawing drawing;
  ASSERT_TRUE(ReadDxf(file, drawing).ok);
  std::string message;
  // Reading accepts the file; it is the placing that gives up on the array, and says so.
  EXPECT_FALSE(Explode(drawing, [](const Entity&) {}, message));
  EXPECT_FALSE(message.empty());
  // Drops the array, the last entity read, leaving the single reference. Its line is placed once,
  // at 5, and the block's reference to itself adds no second one.
  drawing.entities.pop_back();
  std::vector<Entity> shapes = PlacedShapes(drawing);
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_DOUBLE_EQ(shapes[0].points[0].x, 5);
}
