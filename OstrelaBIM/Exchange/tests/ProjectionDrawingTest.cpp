/*
 * Drives CPolygonsList::WriteDrawingFiles and checks what reaches the visible and the hidden
 * drawing. Where a test sets a writer factory on the job, the writers it hands out record blocks,
 * polylines, inserts and saves in a map keyed by path, and nothing goes to disk. Where it sets
 * none, the job's own writer runs: one such test meets a refused DWG, the last reads real files
 * back and has ezdxf audit them if a Python offers it. The factory has to be set before Write, and
 * the recording map has to outlive that call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "OstrelaBIM/Exchange/tests/ProjectionModels.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Ui/MessageBox.h"

using namespace projection_test;

namespace {

struct Polyline {
  std::vector<CVector> points;
  bool closed;
  short color;
  std::string layer;
};
struct Block {
  std::string name;
  double baseX, baseY;
  std::vector<Polyline> polylines;
  bool inserted = false;
};
// What each file received, by path.
struct DrawingFile {
  CProjectionDrawingFile file;
  std::vector<Block> blocks;
  bool saved = false;
};

// Writes into a map entry owned by Drawings. A std::map keeps its elements in place, so the
// reference survives entries added for later paths.
class RecordingWriter : public bim::COpenDWG {
 public:
  RecordingWriter(DrawingFile& file, bool saves) : m_file(file), m_saves(saves) {}
  void BeginBlock(const CString& name, const CVector& base) override {
    m_file.blocks.push_back({name.GetString(), base.x, base.y, {}});
  }
  void AddPolyline(const std::vector<CVector>& points, bool closed, bool, short color, const CString& layer) override {
    // Goes to the block opened last, so BeginBlock has to come first; AddInsert relies on the same
    // order.
    m_file.blocks.back().polylines.push_back({points, closed, color, layer.GetString()});
  }
  bool AddInsert(const CString& name, const CMat4x4& placement, const CString&) override {
    Block& block = m_file.blocks.back();
    // True only if the insert names the open block and shifts it in x by exactly its base x; the
    // one expression both records and returns the answer.
    return block.inserted = name.GetString() == block.name && placement.m[3][0] == block.baseX;
  }
  bool Save() override { return m_file.saved = m_saves; }

 private:
  DrawingFile& m_file;
  bool m_saves;
};

struct Drawings {
  explicit Drawings(CPolygonsList& job, bool saves = true) {
    // The lambda keeps this, so a Drawings must not move or die while the job may still ask for a
    // writer.
    job.SetDrawingWriterFactory([this, saves](const CProjectionDrawingFile& file) {
      // Indexing creates the entry, so the size of the map counts the distinct paths a writer was
      // asked for.
      DrawingFile& drawn = files[file.path.GetString()];
      drawn.file = file;
      return std::make_unique<RecordingWriter>(drawn, saves);
    });
  }
  std::map<std::string, DrawingFile> files;
};

// The settings go by address and point at locals, which live until the call returns. Visible
// colour 7, hidden style 2 and version 12 are what the first test looks for in the recorded files.
int Write(CPolygonsList& job, const char* visible, const char* hidden, BOOL dwg = FALSE) {
  const int visibleColor = 7, visibleStyle = 0, hiddenColor = 8, hiddenStyle = 2, option = 3, version = 12;
  return job.WriteDrawingFiles(visible, &visibleColor, &visibleStyle, hidden, &hiddenColor, &hiddenStyle, &option,
                               &dwg, &version);
}

}  // namespace

TEST(ProjectionDrawing, EachEntityIsABlockOfPolylinesByAscendingColour) {
  CPolygonsList job;
  Drawings drawings(job);
  // The colours go in as 9, 2, 5, so an ascending result cannot be the mere order of adding.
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
  // With a start of 0, rfind can match only at the beginning, so this tests the prefix and leaves
  // the end of the name free.
  EXPECT_EQ(three.name.rfind("*planta_4_", 0), 0u) << three.name;
  EXPECT_EQ(visible.blocks[1].name.rfind("*planta_6_", 0), 0u) << "another key in the same second";
  EXPECT_TRUE(three.inserted) << "placed at its base point";
  std::vector<short> colors;
  for (const Polyline& p : three.polylines) {
    colors.push_back(p.color);
    EXPECT_EQ(p.layer, "Visible");
    EXPECT_EQ(p.points.size(), 4u) << "the square joined into one closed polyline";
    EXPECT_TRUE(p.closed);
  }
  EXPECT_EQ(colors, (std::vector<short>{2, 5, 9}));
  // The centre of the three squares together: x runs from 0 to 5, giving 2.5, and y from 0 to 1,
  // giving 0.5.
  EXPECT_DOUBLE_EQ(three.baseX, 2.5);
  EXPECT_DOUBLE_EQ(three.baseY, 0.5);
  const DrawingFile& hidden = drawings.files["/tmp/planta_ocultas.dxf"];
  EXPECT_EQ(hidden.file.layer, CString("Hidden"));
  EXPECT_EQ(hidden.file.style, 2);
  // Entity 4 has nothing hidden and still gets its block here, so both files hold the same
  // entities.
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
  // Both segments belong to one entity, which shows that the short one is dropped alone and its
  // block stays.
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
  // A failed save gives 0, yet the job is emptied just as after a success.
  EXPECT_EQ(Write(refused, "/tmp/a.dxf", ""), 0);
  EXPECT_EQ(refused.GetPolygonCount(), 0);

  // No factory is set here, so the job's own writer meets the DWG request. The answer to its
  // message box has to be queued before Write.
  CPolygonsList dwg;
  AddRectangle(dwg, 1, 0, 0, 1, 1, 0, 3);
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  const std::filesystem::path drawing = std::filesystem::temp_directory_path() / "proyeccion.dwg";
  EXPECT_EQ(Write(dwg, drawing.c_str(), "", TRUE), 0);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, CString(kv::drawing::texts::kDwgNotWritten)) << "DXF is the way";
  EXPECT_FALSE(std::filesystem::exists(drawing));

  CPolygonsList cancelled;
  Drawings none(cancelled);
  LogRecord record;
  // The first question about a cancel is answered yes, so the job stops before it asks for a
  // writer.
  record.cancelOnCall = 1;
  BeginRecording(cancelled, record);
  AddRectangle(cancelled, 1, 0, 0, 1, 1, 0, 3);
  EXPECT_EQ(Write(cancelled, "/tmp/c.dxf", "/tmp/d.dxf"), 0);
  EXPECT_TRUE(none.files.empty());
}

namespace {

// A Python that reads and audits drawing-exchange files; empty when there is none.
std::string AuditingPython() {
  // The fixed path is tried before the search path. A candidate counts only if it starts and
  // imports ezdxf, which exit status 0 shows.
  for (const char* python : {"/usr/bin/python3", "python3"}) {
    const std::string probe = std::string(python) + " -c 'import ezdxf' > /dev/null 2>&1";
    if (std::system(probe.c_str()) == 0) return python;
  }
  return {};
}

}  // namespace

TEST(ProjectionDrawing, TheFilesAreDrawingExchangeFilesThatPassAnAudit) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "projection_dxf";
  std::filesystem::create_directories(folder);
  const std::filesystem::path visible = folder / "alzado.dxf", hidden = folder / "alzado_ocultas.dxf";
  CPolygonsList job;
  // This square at depth 1 covers the smaller one of entity 2 at depth 0, while entity 2's other
  // square lies clear, so entity 2 has lines for both files.
  AddRectangle(job, 1, 0, 0, 2, 2, 1, 1);
  AddRectangle(job, 2, 0.5, 0.5, 1.5, 1.5, 0, 3);
  AddRectangle(job, 2, 3, 0, 4, 1, 0, 5);
  ASSERT_EQ(Write(job, visible.c_str(), hidden.c_str()), 1);
  for (const auto& file : {visible, hidden}) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The writer makes the block names its format takes: no '*', which starts anonymous blocks there.
    const std::string title = "_" + file.stem().string() + "_";
    EXPECT_NE(text.find(title + "1_"), std::string::npos) << file << ": a block per entity, named after its file";
    EXPECT_NE(text.find(title + "2_"), std::string::npos) << file;
    EXPECT_NE(text.find(file == visible ? "Visible" : "Hidden"), std::string::npos) << file;
  }
  const std::string python = AuditingPython();
  if (python.empty()) GTEST_SKIP() << "no Python with ezdxf to audit the files";
  for (const auto& file : {visible, hidden}) {
    // The script exits with 1 on an audit error or when the model space does not hold two inserts,
    // one per entity. A file that cannot be read raises in Python, which also gives a non-zero
    // status.
    const std::string audit = python + " -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); a=d.audit(); "
                                       "n=len(d.modelspace().query('INSERT')); sys.exit(1 if a.has_errors or n != 2 "
                                       "else 0)\" " + file.string();
    EXPECT_EQ(std::system(audit.c_str()), 0) << file;
  }
  std::filesystem::remove_all(folder);
}
