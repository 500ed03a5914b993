// A block's passes around its entities (batching, colours, parameters, the counted test), the
// markers of its connection points and their picking on screen, in an off-screen GL context.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/tests/BlockTestSupport.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/tests/RecordingSKP.h"
#include "OstrelaBIM/Render/Primitives/tests/GlCapture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

using Log = std::vector<std::string>;
// Stands in where a call takes a list of entities and the test has none to give.
const std::vector<CEntity*> kNone;

// An entity that writes down, as "name what colour", every operation a block's passes reach.
class CLoggedPiece : public CEntity {
 public:
  // The log is kept by reference and must outlive the piece.
  CLoggedPiece(const char* name, short colour, Log& log) : m_name(name), m_log(log) { SetColor(colour); }
  void Draw(DWORD, const CMat4x4*) override { Note("draw"); }
  void DrawWireframe(DWORD) override { Note("wireframe"); }
  void DrawShaded(DWORD) override { Note("shaded"); }
  void DrawEdges(DWORD) const override { Note("edges"); }
  void EmitEdgeLines() const override {
    // The one segment sent to GL lets a test count real lines as well as log entries.
    Note("segments");
    glVertex3d(0, 0, 0);
    glVertex3d(1, 0, 0);
  }
  bool IsSurfaceLike() const override { return surfaceLike; }
  bool EmitsLineSegments() const override { return surfaceLike; }
  bool IsFace3D() const override { return face; }
  int GetInstanceCount() const override { return instances; }
  void ApplyParamTable(const CParamTable* table) override { applied = table; }
  // The comma notes the call and then answers 1, as the passes below do.
  int OutputForDocument(void*, int) override { return Note("output"), 1; }
  int AddToSunStudy(void*) override { return Note("sun"), 1; }
  int LayerPass(void*, int) override { return Note("layer"), 1; }
  bool TakesPartInProjection() const override { return !face; }
  int AddToProjection(IHiddenLineProjector&, const CMat4x4*, DWORD) const override {
    // The handle is noted too, because the projection pass lends the entity the block's handle for
    // the call.
    return Note("projection " + std::to_string(GetHandle())), 1;
  }
  int ExportGeometry(bim::COpenDWG*, int, int) const override { return Note("export"), 1; }
  int OutputDrawing(void*, const CMat4x4*, int) override { return Note("drawing"), 1; }
  int WriteSKP(CSKP&, const CMat4x4*) const override { return Note("skp"), 1; }
  int WriteKML(CKmlWriter&, const CMat4x4*) const override { return Note("kml"), 1; }
  void CollectKMLStyles(CKmlStyles&) const override { Note("style"); }

  bool surfaceLike = false;
  bool face = false;
  int instances = 1;
  const CParamTable* applied = nullptr;

 private:
  // The colour is read at the moment of the call, so the log shows a colour set just for the pass,
  // while the tests check afterwards that the entity has its own again.
  void Note(const std::string& what) const { m_log.push_back(m_name + " " + what + " " + std::to_string(GetColor())); }
  std::string m_name;
  Log& m_log;
};

// Gives each test a 100 by 100 pixel context, an empty block and a log. Members are destroyed in
// reverse order, so the block goes before the log its pieces write to.
class BlockDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m_context.Create(100, 100)) GTEST_SKIP() << m_context.LastError();
    // The view spans 20 units over 100 pixels, so one unit is 5 pixels.
    LoadOrthoView(100, -10, 10, -10, 10, -10, 10);
  }
  void TearDown() override { kv::gl::COffscreenContext::ReleaseCurrent(); }

  CLoggedPiece* Add(const char* name, short colour) {
    auto* piece = new CLoggedPiece(name, colour, log);
    // The test does not delete the piece; the pointer it gets back serves to set fields and check
    // them later.
    block.AddEntity(piece);
    return piece;
  }

  kv::gl::COffscreenContext m_context;
  Log log;
  CBlock block;
  CParamTable parameters;
};

TEST_F(BlockDrawing, EntitiesByOwnerTakeThePassColourAndThoseWithoutInstancesDoNotDraw) {
  CLoggedPiece* byBlock = Add("a", kColorByBlock);
  CLoggedPiece* byLayer = Add("b", kColorByLayer);
  Add("c", 5);
  CLoggedPiece* none = Add("d", 6);
  none->instances = 0;
  // The pass colour 3 replaces by-block and by-layer colours, while "c" keeps its own 5.
  block.Draw(0x8, nullptr, 3, &parameters, 1, 0, 0, 0);
  EXPECT_EQ(log, (Log{"a draw 3", "b draw 3", "c draw 5"}));
  EXPECT_EQ(byBlock->GetColor(), kColorByBlock);
  EXPECT_EQ(byLayer->GetColor(), kColorByLayer);
  // The entity without instances still gets the table, so applying parameters must not be skipped
  // along with the drawing.
  EXPECT_EQ(none->applied, &parameters);
}

TEST_F(BlockDrawing, LinePassesBatchSurfacesAndTransparentOnesWaitForTheirOwnPass) {
  Add("s", 4)->surfaceLike = true;
  Add("o", 5);
  CLoggedPiece* clear = Add("t", 6);
  clear->AddFlags(entity_flags::kTransparent);
  // With flags 0 the surface-like piece gives its edges as segments, the others draw themselves,
  // and the transparent one is not held back.
  block.Draw(0, nullptr, 3, &parameters, 1, 0, 0, 0);
  EXPECT_EQ(log, (Log{"s segments 4", "o draw 5", "t draw 6"}));
  log.clear();
  // The second flag announces a transparent pass, so "t" is left out here; with 0x8 the
  // surface-like piece draws itself instead of giving segments.
  block.Draw(0x8 | 0x8000000, nullptr, 3, &parameters, 1, 0, 0, 0);
  EXPECT_EQ(log, (Log{"s draw 4", "o draw 5"})) << "a solid pass with its transparent pass to come";
  log.clear();
  CObArray subset;
  subset.Add(clear);
  // The subset limits the pass to its own entities, which is how the transparent one gets its
  // turn.
  block.Draw(0x8, nullptr, 3, &parameters, 1, 0, 0, 0, &subset);
  EXPECT_EQ(log, (Log{"t draw 6"}));
}

TEST_F(BlockDrawing, WireframeShadedAndHighlightPasses) {
  Add("s", 4)->surfaceLike = true;
  Add("o", 5);
  Add("n", 6)->instances = 0;
  block.DrawWireframe(0, nullptr, &parameters);
  // Surface-like pieces are gathered into a batch after the others, so "s" comes last although it
  // was added first. "n" has no instances and stays out.
  EXPECT_EQ(log, (Log{"o wireframe 5", "s segments 4"}));
  // The single line is the segment "s" emits; the wireframe call of "o" draws nothing here.
  EXPECT_EQ(CountLines(CaptureDrawing([&] { block.DrawWireframe(0, nullptr, &parameters); })), 1);
  log.clear();
  block.DrawShaded(0, nullptr, &parameters);
  EXPECT_EQ(log, (Log{"s shaded 4", "o shaded 5"}));
  log.clear();
  block.DrawHighlight(0x40, nullptr, &parameters, nullptr);
  // Here the batched segments come first, and the other pieces answer with their edges.
  EXPECT_EQ(log, (Log{"s segments 4", "o edges 5"}));
}

// The ten forwarded passes as a table: which entities each reaches, with which colour and table.
TEST_F(BlockDrawing, ForwardedPassesApplyTheirRules) {
  CLoggedPiece* face = Add("f", kColorByBlock);
  face->face = true;
  CLoggedPiece* line = Add("l", 5);
  CLoggedPiece* hidden = Add("h", kColorByLayer);
  hidden->instances = 0;
  block.SetHandle(4321);
  // Passes marked with this table fall back to the block's own parameters when the caller gives
  // none; those marked null pass the null on.
  const CParamTable* own = &block.GetParamTable();
  struct Case {
    const char* pass;
    std::function<void()> run;
    Log expected;
    const CParamTable* applied;  // to the entities, when the pass got none
  };
  CRecordingProjector projector;
  CMemFile kmlFile;
  // The archive writes into the memory file, so the file is declared first and outlives it.
  CArchive kmlArchive(&kmlFile, CArchive::store);
  CKmlWriter kml(kmlArchive, nullptr, kViewSolid);
  CKmlStyles styles;
  // A by-block or by-layer piece shows 0 in the passes that are given no colour and 9 in the KML
  // ones. The projection skips the face and notes handle 4321, the block's. The styles pass is the
  // one that also reaches the entity without instances.
  const Case cases[] = {
      {"document output", [&] { block.ForwardDocumentOutput(nullptr, 0, nullptr); }, {"f output 0", "l output 5"}, nullptr},
      {"sun study", [&] { block.ForwardSunStudy(nullptr, nullptr); }, {"f sun 0", "l sun 5"}, nullptr},
      {"layer pass", [&] { block.ForwardLayerPass(nullptr, 0, nullptr, 1); }, {"f layer 0", "l layer 5"}, own},
      {"projection", [&] { block.ForwardProjection(&projector, nullptr, 9, kViewSolid); }, {"l projection 4321 5"}, own},
      {"drawing export", [&] { block.ForwardDrawingExport(nullptr, 0, 0, nullptr); }, {"f export 0", "l export 5"}, own},
      {"export to drawing", [&] { EXPECT_EQ(block.ExportToDrawing(nullptr, 0, 0, nullptr), 1); },
       {"f export 0", "l export 5"}, own},
      {"drawing output", [&] { block.ForwardDrawingOutput(nullptr, nullptr, 0, nullptr); }, {"f drawing 0", "l drawing 5"},
       nullptr},
      {"kml geometry", [&] { block.ForwardKmlGeometry(kml, nullptr, 9); }, {"f kml 9", "l kml 5"}, own},
      {"kml styles", [&] { block.ForwardKmlStyles(styles, 9); }, {"f style 9", "l style 5", "h style 9"}, nullptr},
  };
  for (const Case& c : cases) {
    log.clear();
    // Each pass starts from a table that is neither null nor the block's, so either result proves
    // that the pass applied it.
    for (CLoggedPiece* piece : {face, line, hidden}) piece->applied = &parameters;
    c.run();
    EXPECT_EQ(log, c.expected) << c.pass;
    if (std::string(c.pass) != "kml styles") {
      EXPECT_EQ(line->applied, c.applied) << c.pass;
    }
    // Colour and handle lent for a pass must be given back, or the next pass would start from the
    // wrong values.
    EXPECT_EQ(face->GetColor(), kColorByBlock) << c.pass;
    EXPECT_EQ(line->GetHandle(), 1001) << c.pass;
  }
  // The layer pass applies parameters only when asked; styles never.
  line->applied = &parameters;
  // The last argument of 0 leaves the parameters alone; the table above passed 1 and got the
  // block's own.
  block.ForwardLayerPass(nullptr, 0, nullptr, 0);
  block.ForwardKmlStyles(styles, 9);
  EXPECT_EQ(line->applied, &parameters);

  log.clear();
  std::vector<std::pair<short, std::size_t>> written;
  CRecordingSKP skp;
  // Faces do not reach WriteSKP one by one but go to this callback in groups of one colour. The
  // by-block face arrives under the pass colour 9, and the line then writes itself in its colour
  // 5.
  block.ForwardSketchUpExport(&skp, nullptr, nullptr, 9, [&](CSKP*, const std::vector<CEntity*>& faces, short colour, const CMat4x4*) {
    written.emplace_back(colour, faces.size());
    return 1;
  });
  EXPECT_EQ(written, (std::vector<std::pair<short, std::size_t>>{{9, 1}})) << "faces first, by colour";
  EXPECT_EQ(log, (Log{"l skp 5"}));
}

TEST_F(BlockDrawing, MarkersDrawOnlyWherePointsAre) {
  CBlock connectorsOnly;
  connectorsOnly.AddEntity(new CTestPiece({CVector(1, 1, 0)}, connection_key::Make(1, 1, 20000)));
  // Connectors are worked out from the entities, so this must follow AddEntity before markers or
  // picking can find them.
  connectorsOnly.RebuildConnectors();
  GLUquadric* quadric = gluNewQuadric();
  // Spheres mark connection points; a connector alone gives none.
  EXPECT_EQ(CountPolygons(CaptureDrawing([&] { connectorsOnly.DrawSnapSpheres(quadric, nullptr, kNone); })), 0);
  connectorsOnly.AddConnectionPoint(CVector(0, 0, 0));
  EXPECT_GT(CountPolygons(CaptureDrawing([&] { connectorsOnly.DrawSnapSpheres(quadric, nullptr, kNone); })), 0);
  gluDeleteQuadric(quadric);

  const BYTE dot[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  const auto bitmaps = [&](int mode) {
    int n = 0;
    // The capture notes a token for each bitmap drawn, so the tokens count the markers.
    for (const auto& p : CaptureDrawing([&] { connectorsOnly.DrawSnapBitmaps(2, 2, 1, 1, dot, mode, nullptr, kNone); }))
      n += p.token == GL_BITMAP_TOKEN;
    return n;
  };
  EXPECT_EQ(bitmaps(2), 0) << "no second connection point";
  EXPECT_EQ(bitmaps(1), 1);
  // Mode 0 draws both kinds, one connection point and one connector.
  EXPECT_EQ(bitmaps(0), 2);
  EXPECT_EQ(bitmaps(3), 1) << "the connector";
}

TEST_F(BlockDrawing, PickingFindsTheConnectionPointThenTheConnectorInTheRectangle) {
  block.AddConnectionPoint(CVector(5, 5, 0));
  block.AddEntity(new CTestPiece({CVector(-5, -5, 0)}, connection_key::Make(1, 1, 20000)));
  block.RebuildConnectors();
  // (5, 5) lies at window pixel (75, 25) with y down; (-5, -5) at (25, 75).
  CVector picked;
  EXPECT_EQ(block.PickSnapPoint(picked, CRect(70, 20, 80, 30), nullptr, kNone), 1);
  EXPECT_TRUE(picked.IsEqual(CVector(5, 5, 0), 1e-12));
  EXPECT_EQ(block.PickSnapPoint(picked, CRect(20, 70, 30, 80), nullptr, kNone), 1);
  EXPECT_TRUE(picked.IsEqual(CVector(-5, -5, 0), 1e-12));
  // The matrix is applied before the point is compared with the rectangle, so the connector is
  // looked for where the block is placed.
  CMat4x4 shift;
  shift.m[3][0] = 10;  // (-5, -5) moves to (5, -5), at (75, 75)
  EXPECT_EQ(block.PickSnapPoint(picked, CRect(70, 70, 80, 80), &shift, kNone), 1);
  EXPECT_TRUE(picked.IsEqual(CVector(5, -5, 0), 1e-12)) << "the placed point comes back";
  // The rectangle around the window's centre holds neither point, so nothing is picked.
  EXPECT_EQ(block.PickSnapPoint(picked, CRect(40, 40, 60, 60), nullptr, kNone), 0);
}

}  // namespace
