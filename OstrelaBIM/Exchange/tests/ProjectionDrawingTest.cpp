#include <gtest/gtest.h>

#include <map>
#include <string>

#include "OstrelaBIM/Exchange/tests/ProjectionModels.h"

using namespace projection_test;

namespace {

struct Polyline {
  std::vector<CProjectionPoint2D> points;
  bool closed;
  short color;
  std::string layer;
};
struct Block {
  std::string name;
  double baseX, baseY;
  std::vector<Polyline> polylines;
};
// What each file received, by path.
struct DrawingFile {
  CProjectionDrawingFile file;
  std::vector<Block> blocks;
  bool saved = false;
};

class RecordingWriter : public IProjectionDrawingWriter {
 public:
  RecordingWriter(DrawingFile& file, bool saves) : m_file(file), m_saves(saves) {}
  void BeginBlock(const CString& name, double x, double y) override { m_file.blocks.push_back({name.GetString(), x, y, {}}); }
  void AddPolyline(const std::vector<CProjectionPoint2D>& points, bool closed, short color,
                   const CString& layer) override {
    m_file.blocks.back().polylines.push_back({points, closed, color, layer.GetString()});
  }
  bool Save() override { return m_file.saved = m_saves; }

 private:
  DrawingFile& m_file;
  bool m_saves;
};

struct Drawings {
  explicit Drawings(CPolygonsList& job, bool saves = true) {
    job.SetDrawingWriterFactory([this, saves](const CProjectionDrawingFile& file) {
      DrawingFile& drawn = files[file.path.GetString()];
      drawn.file = file;
      return std::make_unique<RecordingWriter>(drawn, saves);
    });
  }
  std::map<std::string, DrawingFile> files;
};

int Write(CPolygonsList& job, const char* visible, const char* hidden, BOOL dwg = FALSE) {
  const int visibleColor = 7, visibleStyle = 0, hiddenColor = 8, hiddenStyle = 2, option = 3, version = 12;
  return job.WriteDrawingFiles(visible, &visibleColor, &visibleStyle, hidden, &hiddenColor, &hiddenStyle, &option,
                               &dwg, &version);
}

}  // namespace

TEST(ProjectionDrawing, EachEntityIsABlockOfPolylinesByAscendingColour) {
  CPolygonsList job;
  Drawings drawings(job);
  AddRectangle(job, 4, 0, 0, 1, 1, 0, 9);
  AddRectangle(job, 4, 2, 0, 3, 1, 0, 2);
  AddRectangle(job, 4, 4, 0, 5, 1, 0, 5);
  AddRectangle(job, 6, 0, 3, 1, 4, 0, 1);
  AddRectangle(job, 6, 0.25, 3.25, 0.75, 3.75, -1, 1);  // under the other face of its entity
  ASSERT_EQ(Write(job, "/tmp/planta.dxf", "/tmp/planta_ocultas.dxf"), 1);
  EXPECT_EQ(job.GetPolygonCount(), 0);
  ASSERT_EQ(drawings.files.size(), 2u);
  const DrawingFile& visible = drawings.files["/tmp/planta.dxf"];
  EXPECT_TRUE(visible.saved);
  EXPECT_EQ(visible.file.layer, CString("Visible"));
  EXPECT_EQ(visible.file.color, 7);
  EXPECT_EQ(visible.file.version, 12);
  ASSERT_EQ(visible.blocks.size(), 2u);
  const Block& three = visible.blocks[0];
  EXPECT_EQ(three.name.rfind("*planta_4_", 0), 0u) << three.name;
  EXPECT_EQ(visible.blocks[1].name.rfind("*planta_6_", 0), 0u) << "another key in the same second";
  std::vector<short> colors;
  for (const Polyline& p : three.polylines) {
    colors.push_back(p.color);
    EXPECT_EQ(p.layer, "Visible");
    EXPECT_EQ(p.points.size(), 4u) << "the square joined into one closed polyline";
    EXPECT_TRUE(p.closed);
  }
  EXPECT_EQ(colors, (std::vector<short>{2, 5, 9}));
  EXPECT_DOUBLE_EQ(three.baseX, 2.5);
  EXPECT_DOUBLE_EQ(three.baseY, 0.5);
  const DrawingFile& hidden = drawings.files["/tmp/planta_ocultas.dxf"];
  EXPECT_EQ(hidden.file.layer, CString("Hidden"));
  EXPECT_EQ(hidden.file.style, 2);
  ASSERT_EQ(hidden.blocks.size(), 2u);
  EXPECT_TRUE(hidden.blocks[0].polylines.empty());
  EXPECT_DOUBLE_EQ(hidden.blocks[0].baseX, 0) << "a block without polylines stands at the origin";
  ASSERT_EQ(hidden.blocks[1].polylines.size(), 1u);
  EXPECT_EQ(hidden.blocks[1].polylines[0].layer, "Hidden");
}

TEST(ProjectionDrawing, AnEmptyHiddenPathWritesOnlyTheVisibleFile) {
  CPolygonsList job;
  Drawings drawings(job);
  AddRectangle(job, 1, 0, 0, 1, 1, 0, 3);
  EXPECT_EQ(Write(job, "/tmp/solo.dxf", ""), 1);
  EXPECT_EQ(drawings.files.size(), 1u);
  EXPECT_EQ(job.GetPolygonCount(), 0);
}

TEST(ProjectionDrawing, ASegmentTooShortNeverReachesAFile) {
  CPolygonsList job;
  Drawings drawings(job);
  job.AddSegment(1, CVector(0, 0, 0), CVector(1e-4, 0, 0), 3);
  job.AddSegment(1, CVector(0, 1, 0), CVector(1, 1, 0), 3);
  EXPECT_EQ(Write(job, "/tmp/corto.dxf", ""), 1);
  const Block& block = drawings.files["/tmp/corto.dxf"].blocks.at(0);
  ASSERT_EQ(block.polylines.size(), 1u);
  EXPECT_DOUBLE_EQ(block.polylines[0].points[1].x, 1);
}

TEST(ProjectionDrawing, AFileNotWrittenOrACancelIsNoSuccess) {
  CPolygonsList refused;
  Drawings unsaved(refused, false);
  AddRectangle(refused, 1, 0, 0, 1, 1, 0, 3);
  EXPECT_EQ(Write(refused, "/tmp/a.dxf", ""), 0);
  EXPECT_EQ(refused.GetPolygonCount(), 0);

  CPolygonsList noWriter;
  AddRectangle(noWriter, 1, 0, 0, 1, 1, 0, 3);
  EXPECT_EQ(noWriter.WriteDrawingFile(1, "/tmp/b.dxf", "Visible", nullptr, nullptr, nullptr, nullptr, nullptr), 0);

  CPolygonsList cancelled;
  Drawings none(cancelled);
  LogRecord record;
  record.cancelOnCall = 1;
  BeginRecording(cancelled, record);
  AddRectangle(cancelled, 1, 0, 0, 1, 1, 0, 3);
  EXPECT_EQ(Write(cancelled, "/tmp/c.dxf", "/tmp/d.dxf"), 0);
  EXPECT_TRUE(none.files.empty());
}
