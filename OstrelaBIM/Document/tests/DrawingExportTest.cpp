// The model handed to the drawing-exchange writer: layers, blocks with their inserts and faces,
// read back by the format's own checkers when the machine has them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Exchange/DrawingCapture.h"
#include "OstrelaBIM/Exchange/tests/ExportFileChecks.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "Platform/Core/Shell.h"
#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/Explode.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Type codes that ExportDrawingFile takes. The first two are written as AC1015 and AC1009; the
// third is refused with a message.
constexpr int kDxf2000 = 15, kDxfR12 = 18, kDwg2018 = 1;

using export_checks::CountGroup;
using export_checks::HaveCommand;
using export_checks::ReadFile;

class DrawingExport : public DocumentTest {
 protected:
  // The process id keeps test processes that run side by side from writing the same file. The
  // blocks are reset because the tests count the block definitions they find in it.
  DrawingExport() : path(fs::temp_directory_path() / ("export_" + std::to_string(::getpid()) + ".dxf")) {
    doc.m_blocks.Reset();
  }
  // Removing a file that does not exist is no error, so tests that expect nothing to be written
  // end here in the same way.
  ~DrawingExport() override { fs::remove(path); }
  // A unit square with its lower left corner at (x, 0). The caller chooses the handle, so a test
  // can look the face up again with FindEntity.
  CFace3D* AddFace(int handle, CLayer* layer, double x) {
    auto* face = new CFace3D({x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}, 0);
    face->SetHandle(handle);
    face->SetColor(3);
    layer->AddEntity(face);
    face->SetOwner(layer);
    return face;
  }
  void AddBlockReference(int handle, CLayer* layer) {
    CObArray contents;
    contents.Add(new CFace3D({0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, 0));
    auto* block = new CBlock("Valvula", "", 0, contents, nullptr);
    // This ASSERT only leaves the helper, not the test that called it; the test would go on
    // without a reference and fail at its counts.
    ASSERT_GT(doc.m_blocks.AddBlock(block), 0);
    CMat4x4 placement;
    placement.SetRotationZ(M_PI / 2);
    // The translation stands in the fourth row and acts after the rotation: the block's corner (2,
    // 0, 0) turns to (0, 2, 0) and then moves to (10, 2, 0).
    placement.m[3][0] = 10;
    auto* reference = new CBlockRef(*block, placement);
    reference->SetHandle(handle);
    layer->AddEntity(reference);
    reference->SetOwner(layer);
  }
  fs::path path;
};

TEST_F(DrawingExport, TheModelWritesItsLayersBlocksInsertsAndFacesInTheExchangeFormat) {
  AddFace(501, plain, 0);
  AddFace(502, calculation, 5);
  AddBlockReference(503, calculation);
  ASSERT_TRUE(doc.ExportDrawingFile(path.c_str(), kDxfR12, nullptr, nullptr, nullptr));
  const std::string text = ReadFile(path);
  EXPECT_EQ(CountGroup(text, "1", "AC1009"), 1);
  EXPECT_EQ(CountGroup(text, "0", "LAYER"), 3) << "0 (the plain layer), Calculo, and nothing twice";
  // Group 2 carries the name in the layer table, while entities name their layer in group 8. The
  // count therefore stays 1 however many entities are on Calculo.
  EXPECT_EQ(CountGroup(text, "2", "Calculo"), 1);
  EXPECT_EQ(CountGroup(text, "0", "BLOCK"), 1);
  EXPECT_EQ(CountGroup(text, "0", "INSERT"), 1);
  EXPECT_EQ(CountGroup(text, "50", "90"), 1) << "the insert turned a quarter";
  EXPECT_EQ(CountGroup(text, "0", "3DFACE"), 3) << "two in the model, one in the block";

  EXPECT_TRUE(export_checks::PassesDxfAudit(path)) << text;
  // The second reader is optional: on a machine without ogrinfo the test ends with the checks
  // above.
  if (HaveCommand("ogrinfo")) {
    const fs::path listing = path.string() + ".txt";
    ASSERT_EQ(std::system(("ogrinfo -al " + path.string() + " > " + listing.string() + " 2>&1").c_str()), 0);
    const std::string read = ReadFile(listing);
    fs::remove(listing);
    // The three features are the two faces of the model and the one face that the insert places.
    EXPECT_NE(read.find("Feature Count: 3"), std::string::npos) << read;
    EXPECT_NE(read.find("Layer (String) = Calculo"), std::string::npos) << read;
  }
}

TEST_F(DrawingExport, ASelectionOnTwoLayersDefinesLayerZeroAndBothOnceAndWritesOnlyTheSelected) {
  CLayer* third = doc.m_layers.CreateLayer("Tercera", 5, layer_flags::kVisible);
  AddFace(601, plain, 0);
  AddFace(602, calculation, 5);
  AddFace(603, third, 9);
  AddFace(604, calculation, 12);
  doc.m_selection.AddEntity(doc.FindEntity(602));
  doc.m_selection.AddEntity(doc.FindEntity(603));
  kv::MessageBoxScript boxes;
  // The question comes up because there is a selection; the exports of this fixture that select
  // nothing get no such box. Answering yes limits the file to faces 602 and 603.
  boxes.Answer(IDYES);
  ASSERT_TRUE(doc.ExportDrawingFile(path.c_str(), kDxfR12, nullptr, nullptr, nullptr));
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "¿ Desea exportar sólo las entidades seleccionadas ?");
  const std::string text = ReadFile(path);
  // Nothing on the plain layer is selected, yet layer 0 must still be defined: 0, Calculo and
  // Tercera make three.
  EXPECT_EQ(CountGroup(text, "0", "LAYER"), 3);
  EXPECT_EQ(CountGroup(text, "2", "Calculo"), 1);
  EXPECT_EQ(CountGroup(text, "2", "Tercera"), 1);
  EXPECT_EQ(CountGroup(text, "0", "3DFACE"), 2);
}

TEST_F(DrawingExport, AFormatThisSystemCannotWriteSaysSoAndWritesNothing) {
  AddFace(701, plain, 0);
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_FALSE(doc.ExportDrawingFile(path.c_str(), kDwg2018, nullptr, nullptr, nullptr));
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], CString(kv::drawing::texts::kDwgNotWritten)) << "a save, not an import";
  EXPECT_FALSE(fs::exists(path));
}

// Every version asked, as written and as told: 2000 and later in 2000, R14 and R13 in R12. The
// layer the first view hides is off with its entities; texts and points are the format's own.
TEST_F(DrawingExport, EveryVersionIsAuditedCleanAndReadsBackWithItsLayerStatesTextsAndPoints) {
  // With no flags the layer lacks kVisible, which the file has to show as off. It reads back below
  // as state 2.
  CLayer* off = doc.m_layers.CreateLayer("Apagada", 5, 0);
  AddFace(801, plain, 0);
  AddBlockReference(802, calculation);
  auto* text = new CText("Entrada", CVector(1, 2, 3), CVector(0, 0, 1), 0.5, 0.7, M_PI / 6, 0);
  ASSERT_TRUE(doc.AddEntity(text, false, calculation, 0));
  text->SetColor(4);
  auto* point = new CPoint3D(CVector(7, 8, 9), 0);
  ASSERT_TRUE(doc.AddEntity(point, false, off, 0));
  point->SetColor(6);
  // Each case gives the type asked for, the version mark the file must carry, and the message that
  // tells the user of a replaced version. A null notice means the version is written as asked and
  // no box may appear.
  const struct {
    int type;
    const char* version;
    const char* notice;
  } cases[] = {
      {10, "AC1015", kv::drawing::texts::kWrittenIn2000},  // 2018
      {13, "AC1015", kv::drawing::texts::kWrittenIn2000},  // 2007
      {kDxf2000, "AC1015", nullptr},
      {16, "AC1009", kv::drawing::texts::kWrittenInR12},   // R14
      {kDxfR12, "AC1009", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    kv::MessageBoxScript boxes;
    ASSERT_TRUE(doc.ExportDrawingFile(path.c_str(), c.type, nullptr, nullptr, nullptr));
    EXPECT_EQ(boxes.Texts(), c.notice ? std::vector<CString>{CString(c.notice)} : std::vector<CString>{});
    const std::string written = ReadFile(path);
    EXPECT_EQ(CountGroup(written, "1", c.version), 1);
    EXPECT_TRUE(export_checks::PassesDxfAudit(path)) << written;

    kv::drawing::Drawing drawing;
    ASSERT_TRUE(kv::drawing::ReadDxfFile(path.string(), drawing).ok);
    std::map<std::string, int> states;
    // Both flags go into one number, 1 for frozen and 2 for off, so Apagada, off but not frozen,
    // gives 0 + 2 * 1 = 2.
    for (const kv::drawing::Layer& layer : drawing.layers) states[layer.name] = layer.frozen + 2 * layer.off;
    // Where ezdxf is installed it reads the states from the same file, so a mistake shared by this
    // program's writer and reader would still show.
    if (ezdxf_plans::Available()) {
      EXPECT_EQ(ezdxf_plans::LayerStatesRead(path), states);
    }
    EXPECT_EQ(states, (std::map<std::string, int>{{"0", 0}, {"Calculo", 0}, {"Apagada", 2}, {"Node Layer", 0}}));
    std::map<std::string, const kv::drawing::Entity*> byKind;
    // A later entity of a kind replaces an earlier one, which is enough here because the model
    // holds one of each kind. The map points into drawing.entities, so the drawing must stay
    // unchanged while the map is used.
    for (const kv::drawing::Entity& e : drawing.entities) byKind[e.kind] = &e;
    ASSERT_EQ(byKind.size(), 4u) << "a face, an insert, a text and a point";
    const kv::drawing::Entity& readText = *byKind.at("TEXT");
    EXPECT_EQ(readText.text, "Entrada");
    EXPECT_EQ(readText.layer, "Calculo");
    EXPECT_EQ(readText.colour, 4);
    EXPECT_NEAR(readText.height, 0.5, 1e-9);
    // The text was made with an angle of M_PI / 6 radians; the format stores degrees, hence 30.
    EXPECT_NEAR(readText.angle, 30, 1e-9);
    ASSERT_EQ(readText.points.size(), 1u);
    EXPECT_NEAR(readText.points[0].x, 1, 1e-9);
    EXPECT_NEAR(readText.points[0].y, 2, 1e-9);
    EXPECT_NEAR(readText.points[0].z, 3, 1e-9);
    const kv::drawing::Entity& readPoint = *byKind.at("POINT");
    EXPECT_EQ(readPoint.layer, "Apagada") << "the off layer keeps its entities";
    EXPECT_EQ(readPoint.colour, 6);
    ASSERT_EQ(readPoint.points.size(), 1u);
    EXPECT_NEAR(readPoint.points[0].z, 9, 1e-9);
  }
}

// A file that cannot be written: FALSE, and the user told why, with the path.
TEST_F(DrawingExport, AFileThatCannotBeWrittenIsSaidWithItsPathAndFails) {
  AddFace(901, plain, 0);
  // A plain file stands where the path needs a folder, so opening anything beneath it fails
  // whatever rights the user running the test has.
  const fs::path notAFolder = path.string() + ".txt";
  std::ofstream(notAFolder) << "texto";
  const fs::path refused = notAFolder / "plano.dxf";
  for (const int type : {kDxf2000, kDxfR12}) {  // the two layouts
    SCOPED_TRACE(type);
    kv::MessageBoxScript boxes;
    EXPECT_FALSE(doc.ExportDrawingFile(refused.c_str(), type, nullptr, nullptr, nullptr));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString("Ruta no válida: ") + refused.c_str());
  }
  fs::remove(notAFolder);
}

TEST(FlatPolygonTriangles, ConcavePolygonsAreCutIntoTrianglesThatCoverThemOnce) {
  // An L of six corners, counter-clockwise and clockwise, in a vertical plane.
  const CVector l[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}};
  const CVector reversed[] = {l[5], l[4], l[3], l[2], l[1], l[0]};
  for (const CVector* polygon : {l, reversed}) {
    // Six corners give 6 - 2 = 4 triangles, so 12 indices. The normal is the same for both orders
    // of the corners, so one of them runs against it and must be cut just as well.
    const std::vector<int> triangles = TriangulateFlatPolygon(polygon, 6, CVector(0, 1, 0));
    ASSERT_EQ(triangles.size(), 12u);
    // The L covers 2 x 1 plus 1 x 1, so 3. A plain fan from the first corner would pass for the
    // first order but not for the reversed one, where it gives 0.5 + 0.5 + 1 + 2 = 4 because it
    // reaches outside the notch. Areas are taken in x and z, as y is 0 throughout.
    double area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
      const CVector &a = polygon[triangles[i]], &b = polygon[triangles[i + 1]], &c = polygon[triangles[i + 2]];
      area += std::fabs((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x)) / 2;
    }
    EXPECT_DOUBLE_EQ(area, 3);
  }
}

}  // namespace

namespace {

TEST_F(DrawingExport, APdfOfAnEmptyModelIsNotWrittenAndOneOfTheModelOpensInTheViewer) {
  const fs::path pdf = path.string() + ".pdf";
  std::vector<CString> opened;
  // The hook stands in for the desktop, so no viewer starts and the files asked for are recorded.
  // It holds a reference to the local list, so the previous hook has to be put back before the
  // test returns.
  kv::DesktopOpener previous = kv::SetDesktopOpenerHook([&](const CString& file) {
    opened.push_back(file);
    return true;
  });
  doc.m_layers.Reset();
  // The reset does away with the layers the fixture had set up, so plain must be fetched again
  // before AddFace uses it.
  plain = doc.m_layers.GetCurrentLayer();
  EXPECT_FALSE(doc.ExportPDFFile(pdf.c_str()));
  EXPECT_FALSE(fs::exists(pdf));
  AddFace(1001, plain, 0);
  AddFace(1002, plain, 1.5);
  AddBlockReference(1003, plain);
  EXPECT_TRUE(doc.ExportPDFFile(pdf.c_str()));
  // One entry covers both exports: the refused one opened nothing and the written one opened its
  // file once.
  EXPECT_EQ(opened, std::vector<CString>{CString(pdf.c_str())});
  EXPECT_EQ(ReadFile(pdf).rfind("%PDF", 0), 0u);
  if (HaveCommand("pdftoppm")) {
    const std::string picture = kv::test::ScreenshotPath("bim_pdf_export.png");
    // With -singlefile, pdftoppm adds .png to the name it is given, so the four characters of the
    // extension are cut off first.
    const std::string stem = picture.substr(0, picture.size() - 4);
    EXPECT_EQ(std::system(("pdftoppm -png -r 40 -singlefile " + pdf.string() + " " + stem).c_str()), 0);
  }
  fs::remove(pdf);
  kv::SetDesktopOpenerHook(previous);
}

}  // namespace

namespace {

// What the walk hands a writer that places no block (so every reference comes as its block's
// shapes placed), out of the block definitions: the faces a writer takes (3 or 4 corners).
class CShapeCounter : public bim::COpenDWG {
 public:
  // Shapes that arrive between BeginBlock and EndBlock belong to a definition and are not counted.
  // Those placed by a reference arrive outside, already in position.
  void BeginBlock(const CString&, const CVector&) override { inBlock = true; }
  void EndBlock() override { inBlock = false; }
  void AddFace(const CVector*, int count, short, const CString&) override {
    if (inBlock || count < 3 || count > 4) return;
    ++faces;
  }
  // Adds 1 outside a block definition and 0 inside one.
  void AddLine(const CVector&, const CVector&, short, const CString&) override { lines += !inBlock; }
  void AddPolyline(const std::vector<CVector>&, bool, bool, short, const CString&) override { polylines += !inBlock; }
  // Nothing is written, but the walk has to be told that saving worked, or the export would count
  // as failed.
  bool Save() override { return true; }
  int faces = 0, lines = 0, polylines = 0;
  bool inBlock = false;
};

class EveryKindExport : public DrawingExport {
 protected:
  void SetUp() override {
    const auto put = [&](CEntity* entity, CLayer* layer) {
      // The colour follows the number of entities already in the model and cycles through 2 to 6,
      // so neighbouring entities differ and none is left by layer.
      entity->SetColor(short(2 + doc.m_layers.GetEntityCount() % 5));
      ASSERT_TRUE(doc.AddEntity(entity, false, layer, 0));
    };
    put(new CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0), plain);
    put(new CLine(CVector(0, 0, 0), CVector(3, 4, 5)), plain);
    const double zigzag[] = {0, 0, 0, 1, 1, 0, 2, 0, 0, 3, 1, 1};
    put(new CLine(zigzag, 4, 0), calculation);
    put(new CArc(CVector(1, 2, 3), 4, 0.5, 2.5, CVector(0, 1, 1), 0.75), calculation);
    put(new CCircle(CVector(1, 2, 0), 3, CVector(0, 0, 1), 2, 12), calculation);
    const double profile[] = {1, 0, 0, 2, 0, 1, 1, 0, 2};
    put(new CPolygonMesh(CPolygonMesh::Revolution(CVector(0, 0, 0), CVector(0, 0, 1), profile, 3, 4)), plain);
    const double base[] = {0, 0, 2, 0, 2, 3, 0, 3};
    put(new CPrism(base, 4, 1, 2.5), plain);
    put(new CTorus(CVector(0, 1, 1), 4, 0.5, 0.25, 0.5, 2), plain);
    // The pyramid comes in a smart pointer; release gives up that ownership because the model
    // takes over the bare pointer.
    put(CPyramid::FromData({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true, CVector(1, 1, 3), 1.5).release(), plain);
    put(new CPoint3D(CVector(7, 8, 9), 0), plain);
    AddBlockReference(900, calculation);
  }
};

TEST_F(EveryKindExport, TheDrawingReadsCleanInTheOutsideCheckerAndBackIntoTheSameShapes) {
  CShapeCounter walked;
  ASSERT_TRUE(doc.ExportToDrawing(walked, {}));
  // Guards the comparison below: if the solids gave no faces in the walk, equal counts would prove
  // little.
  ASSERT_GT(walked.faces, 10);
  for (const int type : {kDxf2000, kDxfR12}) {  // the two layouts
    SCOPED_TRACE(type);
    ASSERT_TRUE(doc.ExportDrawingFile(path.c_str(), type, nullptr, nullptr, nullptr));
    EXPECT_TRUE(ezdxf_plans::PassesAudit(path)) << ReadFile(path);
    kv::drawing::Drawing drawing;
    ASSERT_TRUE(kv::drawing::ReadDxfFile(path.string(), drawing).ok);
    std::map<std::string, int> read;
    std::string message;
    // Explode replaces each insert by the shapes of its block, so the block's face is counted
    // where it is placed, just as the walker received it. The map gives 0 for a kind that never
    // came, so a missing kind fails as a wrong count.
    kv::drawing::Explode(drawing, [&](const kv::drawing::Entity& e) { ++read[e.kind]; }, message);
    EXPECT_EQ(read["3DFACE"], walked.faces);
    EXPECT_EQ(read["LINE"], walked.lines);
    EXPECT_EQ(read["POLYLINE"], walked.polylines);
    EXPECT_EQ(drawing.blocks.count("Valvula"), 1u) << "the reference stays an insert of its block";
  }
}

}  // namespace
