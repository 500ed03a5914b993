// The drawing-exchange writer: what it writes reads back in the format's own checkers (when the
// machine has them), whatever the user's number format.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "OstrelaBIM/Exchange/DxfWriter.h"
#include "OstrelaBIM/Exchange/tests/ExportFileChecks.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"

namespace fs = std::filesystem;

namespace {

using export_checks::CountGroup;
using export_checks::PassesDxfAudit;
using export_checks::ReadFile;

// Gives each test an output path and removes the file afterwards. The process id in the name keeps
// test processes that run at once from overwriting each other's file.
class DxfWriter : public ::testing::Test {
 protected:
  DxfWriter() : path(fs::temp_directory_path() / ("dxf_" + std::to_string(::getpid()) + ".dxf")) {}
  ~DxfWriter() override { fs::remove(path); }
  fs::path path;
};

TEST_F(DxfWriter, NamesLoseTheCharactersTheFormatReservesAndNumbersKeepTheirPoint) {
  // Each reserved character becomes one underscore and spaces stay. An empty name becomes "0", the
  // layer that the format always has.
  EXPECT_EQ(CDxfWriter::SafeName("Planta: 1/2 <b>"), "Planta_ 1_2 _b_");
  EXPECT_EQ(CDxfWriter::SafeName(""), "0");
  CDxfWriter writer(path.c_str());
  const CVector triangle[] = {{0.5, 0, 0}, {1.25, 0, 0}, {1, 1, 0}};
  writer.AddFace(triangle, 3, 2, "Cubierta: norte");
  writer.AddLine({0, 0, 0}, {0, 0, 3.75}, 300, "Cubierta: norte");
  ASSERT_TRUE(writer.Save());
  const std::string text = ReadFile(path);
  // Both entities name the same layer, so its cleaned name must be defined once, not once per
  // entity.
  EXPECT_EQ(CountGroup(text, "2", "Cubierta_ norte"), 1);
  EXPECT_EQ(CountGroup(text, "11", "1.25"), 1);
  // Groups 10 to 13 hold the x of a face's four corners. The triangle's third corner has x = 1,
  // and the fourth must repeat it.
  EXPECT_EQ(CountGroup(text, "13", "1"), 1) << "a triangle repeats its third corner";
  EXPECT_EQ(CountGroup(text, "31", "3.75"), 1);
  EXPECT_EQ(CountGroup(text, "62", "256"), 1) << "a colour the format lacks is the layer's";
  EXPECT_TRUE(PassesDxfAudit(path)) << text;
}

TEST_F(DxfWriter, APlacementWithShearHasNoInsertAndABlockNeverDefinedNone) {
  CDxfWriter writer(path.c_str());
  writer.BeginBlock("B", CVector(0, 0, 0));
  writer.AddLine({0, 0, 0}, {1, 0, 0}, 1, "0");
  writer.EndBlock();
  CMat4x4 sheared;
  // The image of the y axis becomes (0.5, 1, 0), no longer at right angles to that of the x axis,
  // which an insert's scales and rotation cannot express.
  sheared.m[1][0] = 0.5;
  EXPECT_FALSE(writer.AddInsert("B", sheared, "0"));
  EXPECT_FALSE(writer.AddInsert("Missing", CMat4x4(), "0"));
  CMat4x4 scaled;
  scaled.m[0][0] = 2;
  scaled.m[2][2] = -1;  // mirrored: no insert keeps it
  EXPECT_FALSE(writer.AddInsert("B", scaled, "0"));
  scaled.m[2][2] = 3;
  // Uneven scales are allowed as long as the axes stay perpendicular and none is mirrored: here 2,
  // 1 and 3.
  EXPECT_TRUE(writer.AddInsert("B", scaled, "0"));
  ASSERT_TRUE(writer.Save());
  // The three refused calls must leave nothing in the file, so only the accepted insert is
  // counted.
  EXPECT_EQ(CountGroup(ReadFile(path), "0", "INSERT"), 1);
  EXPECT_TRUE(PassesDxfAudit(path));
}

// A block's contents are placed from its base point, which the insert puts at its insertion point:
// the header's extents are those of the placed contents.
TEST_F(DxfWriter, TheExtentsPlaceEachBlockFromItsBasePoint) {
  // `x` and `y` are the images of the block's axes. From the base point (1, 1) the line runs from
  // (0, 0) to (2, 1). Moved by 10 it spans (10, 0) to (12, 1). Turned first, its end goes to (-1,
  // 2) and then to (9, 2), so the extents are 9 to 10 and 0 to 2.
  const struct {
    const char* what;
    CVector x, y;
    double minX, minY, maxX, maxY;
  } cases[] = {{"moved", {1, 0, 0}, {0, 1, 0}, 10, 0, 12, 1}, {"turned a quarter", {0, 1, 0}, {-1, 0, 0}, 9, 0, 10, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDxfWriter writer(path.c_str());
    writer.BeginBlock("B", CVector(1, 1, 0));
    writer.AddLine({1, 1, 0}, {3, 2, 0}, 1, "0");
    writer.EndBlock();
    CMat4x4 placement;
    // The rows of the matrix hold the images of the axes, and row 3 holds the translation.
    placement.m[0][0] = c.x.x, placement.m[0][1] = c.x.y;
    placement.m[1][0] = c.y.x, placement.m[1][1] = c.y.y;
    placement.m[3][0] = 10;
    ASSERT_TRUE(writer.AddInsert("B", placement, "0"));
    ASSERT_TRUE(writer.Save());
    const std::string text = ReadFile(path);
    const auto corner = [&](const char* name) {
      // A header variable is its name followed by group 10 with x and group 20 with y. Searching
      // for the name together with the "10" line finds that definition.
      const std::size_t at = text.find(std::string(name) + "\n10\n");
      EXPECT_NE(at, std::string::npos) << name;
      double x = 0, y = 0;
      std::sscanf(text.c_str() + at, "%*s\n10\n%lf\n20\n%lf", &x, &y);
      return std::pair{x, y};
    };
    const auto [minX, minY] = corner("$EXTMIN");
    const auto [maxX, maxY] = corner("$EXTMAX");
    EXPECT_NEAR(minX, c.minX, 1e-12);
    EXPECT_NEAR(minY, c.minY, 1e-12);
    EXPECT_NEAR(maxX, c.maxX, 1e-12);
    EXPECT_NEAR(maxY, c.maxY, 1e-12);
  }
}

}  // namespace
