// The drawing-exchange writer: what it writes reads back in the format's own checkers (when the
// machine has them), whatever the user's number format.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "OstrelaBIM/Exchange/DxfWriter.h"
#include "OstrelaBIM/Exchange/tests/ExportFileChecks.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"

namespace fs = std::filesystem;

namespace {

using export_checks::CountGroup;
using export_checks::PassesDxfAudit;
using export_checks::ReadFile;

class DxfWriter : public ::testing::Test {
 protected:
  DxfWriter() : path(fs::temp_directory_path() / ("dxf_" + std::to_string(::getpid()) + ".dxf")) {}
  ~DxfWriter() override { fs::remove(path); }
  fs::path path;
};

TEST_F(DxfWriter, NamesLoseTheCharactersTheFormatReservesAndNumbersKeepTheirPoint) {
  EXPECT_EQ(CDxfWriter::SafeName("Planta: 1/2 <b>"), "Planta_ 1_2 _b_");
  EXPECT_EQ(CDxfWriter::SafeName(""), "0");
  CDxfWriter writer(path.c_str());
  const CVector triangle[] = {{0.5, 0, 0}, {1.25, 0, 0}, {1, 1, 0}};
  writer.AddFace(triangle, 3, 2, "Cubierta: norte");
  writer.AddLine({0, 0, 0}, {0, 0, 3.75}, 300, "Cubierta: norte");
  ASSERT_TRUE(writer.Save());
  const std::string text = ReadFile(path);
  EXPECT_EQ(CountGroup(text, "2", "Cubierta_ norte"), 1);
  EXPECT_EQ(CountGroup(text, "11", "1.25"), 1);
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
  sheared.m[1][0] = 0.5;
  EXPECT_FALSE(writer.AddInsert("B", sheared, "0"));
  EXPECT_FALSE(writer.AddInsert("Missing", CMat4x4(), "0"));
  CMat4x4 scaled;
  scaled.m[0][0] = 2;
  scaled.m[2][2] = -1;  // mirrored: no insert keeps it
  EXPECT_FALSE(writer.AddInsert("B", scaled, "0"));
  scaled.m[2][2] = 3;
  EXPECT_TRUE(writer.AddInsert("B", scaled, "0"));
  ASSERT_TRUE(writer.Save());
  EXPECT_EQ(CountGroup(ReadFile(path), "0", "INSERT"), 1);
  EXPECT_TRUE(PassesDxfAudit(path));
}

}  // namespace
