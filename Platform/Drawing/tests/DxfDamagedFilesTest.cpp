// Files that claim more than they hold, nest without end or hold nothing: refused whole, or read
// with what was left out named, never a crash nor memory grown by what a file only claims.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/Explode.h"
#include "Platform/Drawing/tests/DamagedPlans.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"

using namespace kv::drawing;

namespace {

Drawing Earlier() {
  Drawing drawing;
  drawing.layers.push_back({"Anterior", 2, "CONTINUOUS"});
  return drawing;
}

std::size_t ShapesOf(const Drawing& drawing, std::string& message) {
  std::size_t shapes = 0;
  EXPECT_TRUE(Explode(drawing, [&](const Entity&) { ++shapes; }, message)) << message;
  return shapes;
}

}  // namespace

TEST(DxfDamagedFiles, CountsBeyondWhatTheFileHoldsRefuseItWhole) {
  std::vector<damaged_plans::Claim> claims = damaged_plans::CountClaims();
  std::ifstream finding(std::string(KV_TEST_DATA_DIR) + "/dxf-lwpolyline-count-claim.dxf", std::ios::binary);
  std::stringstream bytes;
  bytes << finding.rdbuf();
  ASSERT_FALSE(bytes.str().empty());
  claims.push_back({"the 19-line finding", bytes.str()});
  for (const damaged_plans::Claim& claim : claims) {
    SCOPED_TRACE(claim.what);
    Drawing drawing = Earlier();
    const ReadResult read = ReadDxf(damaged_plans::WithEntities(claim.bytes), drawing);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message, texts::kDamagedDxf);
    ASSERT_EQ(drawing.layers.size(), 1u);
    EXPECT_EQ(drawing.layers[0].name, "Anterior");
    EXPECT_TRUE(drawing.entities.empty());
  }
}

TEST(DxfDamagedFiles, CountsTheFileCanHoldAreRead) {
  // A count a little above the vertices that come (as some writers leave it) is no damage.
  const std::string file = damaged_plans::WithEntities(damaged_plans::kLwPolyline +
                                                       "0\nLWPOLYLINE\n8\n0\n90\n3\n10\n0\n20\n0\n10\n1\n20\n0\n");
  Drawing drawing;
  const ReadResult read = ReadDxf(file, drawing);
  ASSERT_TRUE(read.ok) << read.message;
  ASSERT_EQ(drawing.entities.size(), 2u);
  EXPECT_EQ(drawing.entities[1].points.size(), 2u);
}

TEST(DxfDamagedFiles, BlocksNestedBeyondTheDeepestPlacedRefuseTheFileNamingTheOutermost) {
  for (const int levels : {kDeepestNesting + 1, 1'000'000}) {
    SCOPED_TRACE(levels);
    Drawing drawing = Earlier();
    const ReadResult read = ReadDxf(damaged_plans::ChainOfBlocks(levels), drawing);
    EXPECT_FALSE(read.ok);
    char expected[256];
    std::snprintf(expected, sizeof expected, texts::kBlocksNestTooDeep, "B0", kDeepestNesting);
    EXPECT_EQ(read.message, expected);
    ASSERT_EQ(drawing.layers.size(), 1u);
    EXPECT_TRUE(drawing.blocks.empty());
  }

  // 64 levels are placed whole: the line at the end of a chain of 64 blocks, 63 steps along.
  Drawing placed;
  ASSERT_TRUE(ReadDxf(damaged_plans::ChainOfBlocks(kDeepestNesting), placed).ok);
  std::vector<Entity> shapes;
  std::string message;
  EXPECT_TRUE(Explode(placed, [&](const Entity& e) { shapes.push_back(e); }, message));
  EXPECT_TRUE(message.empty()) << message;
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_DOUBLE_EQ(shapes[0].points[0].x, kDeepestNesting - 1);
}

TEST(DxfDamagedFiles, PlacingStopsAtTheDeepestNestingAndNamesWhatItLeftOut) {
  // A chain the file's check would refuse, as names that only the reading makes one can still
  // bring one to the placing: 100 blocks, each inserting the next and a line.
  Drawing drawing;
  for (int i = 0; i < 100; ++i) {
    Block& block = drawing.blocks["B" + std::to_string(i)];
    block.name = "B" + std::to_string(i);
    Entity line;
    line.kind = "LINE";
    line.points = {{0, 0, 0}, {1, 0, 0}};
    block.entities.push_back(line);
    Entity next;
    next.shape = Shape::Insert;
    next.kind = "INSERT";
    next.insert.block = "B" + std::to_string(i + 1);
    block.entities.push_back(next);
  }
  drawing.entities = drawing.blocks["B0"].entities;
  std::string message;
  EXPECT_EQ(ShapesOf(drawing, message), std::size_t(kDeepestNesting) + 1);
  EXPECT_EQ(message, "Referencias a bloques no insertadas, por anidar m\xE1s de 64 niveles: 1 (la primera, del bloque B65).");
}

TEST(DxfDamagedFiles, ShapesPlacedBeyondWhatADoubleHoldsAreLeftOutAndCounted) {
  // A line of the block at the largest double, the block inserted twice its size, beside a line of
  // the model.
  const std::string file =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nA\n10\n0\n20\n0\n"
      "0\nLINE\n8\n0\n10\n0\n20\n1.7e308\n11\n1\n21\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n0\n"
      "0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n41\n2\n42\n2\n0\nENDSEC\n0\nEOF\n";
  Drawing drawing;
  ASSERT_TRUE(ReadDxf(file, drawing).ok);
  std::string message;
  EXPECT_EQ(ShapesOf(drawing, message), 1u);
  char expected[256];
  std::snprintf(expected, sizeof expected, texts::kBeyondReach, std::size_t(1));
  EXPECT_EQ(message, expected);
}

TEST(DxfDamagedFiles, AHatchBoundaryOfBulgedVerticesIsReadWithinThem) {
  // As ezdxf writes a polyline boundary with bulges (72 = 1): its first vertex has none before it,
  // which the reading looked for outside the vertices (the reader's fuzz target, under the
  // sanitizers, stopped there).
  const std::string file = damaged_plans::WithEntities(
      "0\nHATCH\n8\n0\n2\nSOLID\n70\n1\n71\n0\n91\n1\n92\n3\n72\n1\n73\n1\n93\n3\n"
      "10\n0\n20\n0\n42\n0\n10\n4\n20\n0\n42\n0.5\n10\n4\n20\n3\n42\n0\n97\n0\n75\n0\n76\n1\n98\n0\n");
  Drawing drawing;
  ASSERT_TRUE(ReadDxf(file, drawing).ok);
  std::string message;
  EXPECT_EQ(ShapesOf(drawing, message), 1u);
}

TEST(DxfDamagedFiles, BlocksInsertingThemselvesAreNamedAndTheRestPlaced) {
  Drawing drawing;
  ASSERT_TRUE(ReadDxf(damaged_plans::kInsertingThemselves, drawing).ok);
  std::string message;
  // The model's line and block A's, once: A's reference to B, and B's back to A, end there.
  EXPECT_EQ(ShapesOf(drawing, message), 2u);
  EXPECT_EQ(message,
            "Referencias a bloques no insertadas, de bloques que se insertan a s\xED mismos (directamente o a trav\xE9s de "
            "otros): A, C.");
}

TEST(DxfDamagedFiles, AFileWithNothingInItsModelSpaceSaysTheDrawingIsEmpty) {
  for (const std::string& file : {damaged_plans::kOnlyEnd, damaged_plans::WithEntities("")}) {
    Drawing drawing;
    const ReadResult read = ReadDxf(file, drawing);
    ASSERT_TRUE(read.ok) << read.message;
    std::string placing;
    EXPECT_EQ(ShapesOf(drawing, placing), 0u);
    EXPECT_EQ(ImportMessage(drawing, placing, Leftovers{drawing.unread}, true), texts::kEmptyDrawing);
  }
  // What names the entities left out says why nothing came in; a drawing that brought shapes says nothing.
  Drawing drawing;
  EXPECT_EQ(ImportMessage(drawing, "", Leftovers{{{"DIMENSION", 2}}}, true), UnreadMessage({{"DIMENSION", 2}}));
  EXPECT_EQ(ImportMessage(drawing, "", Leftovers{}, false), "");
}

TEST(DxfDamagedFiles, OnlyTheModelSpaceComesInAndThePaperSpaceLeftOutIsCounted) {
  if (!ezdxf_plans::Available()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dxf_damaged_files";
  std::filesystem::create_directories(folder);
  for (const char* version : {"R12", "R2000", "R2007", "R2018"}) {
    SCOPED_TRACE(version);
    ezdxf_plans::Plan plan = ezdxf_plans::Write(std::string(KV_TEST_DATA_DIR) + "/layout_plan.py", version, folder);
    const auto paper = plan.shapes.extract("PAPER");
    ASSERT_FALSE(paper.empty());
    Drawing drawing;
    const ReadResult read = ReadDxfFile(plan.path.string(), drawing);
    ASSERT_TRUE(read.ok) << read.message;
    std::map<std::string, int> shapes;
    std::string placing;
    EXPECT_TRUE(Explode(drawing, [&](const Entity& e) { ++shapes[e.kind]; }, placing));
    EXPECT_EQ(shapes, plan.shapes);
    EXPECT_EQ(drawing.paperSpace, paper.mapped());
    char expected[256];
    std::snprintf(expected, sizeof expected, texts::kPaperSpaceLeftOut, paper.mapped());
    EXPECT_EQ(ImportMessage(drawing, placing, Leftovers{drawing.unread}, shapes.empty()), expected);
  }
  std::filesystem::remove_all(folder);
}
