/*
 * Exports small models through CSKPContext and checks the calls that reach the SketchUp library,
 * which a Recorder replaces. WriteModel sets up the model, calls back into the document to write
 * its entities into one root group, asks whether to centre the model, and saves. Each test gives
 * its entities as a callback on the document, queues answers for the message boxes before the
 * export, and then follows the recorder's handles from the root group to faces, fills, curves and
 * materials. In tests that use both, the recorder is created before the context.
 */
#include <gtest/gtest.h>

#include <functional>

#include "OstrelaBIM/Exchange/SKPContext.h"
#include "OstrelaBIM/Exchange/tests/SketchUpRecorder.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"
#include "Platform/Ui/MessageBox.h"

using namespace sketchup_test;

namespace {

// Model lengths are divided by this on the way out, so a length of kInch is written as 1.
constexpr double kInch = CSKPContext::kScale;

// The least a document has to offer an export. Tests vary only the visible view and the entities
// written.
class Document : public ISKPExportDocument {
 public:
  void GetSite(double& latitude, double& longitude, double& altitude) const override {
    latitude = 40.5, longitude = -3.7, altitude = 650;
  }
  bool HasVisibleView() const override { return visibleView; }
  // The comma sets the height first and then returns visibleView, so the height is filled in even
  // when there is no view.
  bool GetOrthographicHeight(double& height) const override { return height = 12, visibleView; }
  // Without a callback this returns false, and WriteModel still succeeds, as the test of the
  // versions expects.
  bool WriteEntitiesToSKP(CSKPContext& context) override { return write ? write(context) : false; }

  bool visibleView = true;
  std::function<bool(CSKPContext&)> write;
};

// Answers every question of the export with the button given and counts them.
struct Answers {
  explicit Answers(int button) : m_script() {
    // The same button is queued four times, so a test need not know how many questions come.
    for (int i = 0; i < 4; ++i) m_script.Answer(button);
  }
  kv::MessageBoxScript m_script;
};

// One unit on each side once written, which keeps the expected coordinates at 0 and 1.
const CVector kSquare[4] = {CVector(0, 0, 0), CVector(kInch, 0, 0), CVector(kInch, kInch, 0), CVector(0, kInch, 0)};

}  // namespace

TEST(SKPExport, RequestedVersionsMapToTheLibrarysValues) {
  // 2016, 0 and 9 have no value of their own here and get 5, the one for version 8.
  const struct {
    int requested, value;
  } cases[] = {{3, 0}, {4, 1}, {8, 5}, {2013, 6}, {2015, 8}, {2016, 5}, {0, 5}, {9, 5}};
  for (const auto& c : cases) {
    Recorder recorder;
    Document document;
    Answers no(IDNO);
    CSKPContext context;
    EXPECT_EQ(context.WriteModel("/tmp/modelo.skp", c.requested, document), TRUE);
    EXPECT_EQ(recorder.savedVersion, c.value) << c.requested;
    EXPECT_EQ(recorder.savedPath, "/tmp/modelo.skp");
  }
}

TEST(SKPExport, AModelHasItsNameSiteSceneAndOneRootGroup) {
  // Run with and without a visible view: the scene, its camera and its rendering options depend on
  // the view, the root group does not.
  for (const bool view : {true, false}) {
    Recorder recorder;
    Document document;
    document.visibleView = view;
    document.write = [](CSKPContext& context) {
      context.WriteFace(kSquare, 0xFF0000FF, 4, 1);
      return true;
    };
    Answers no(IDNO);
    CSKPContext context;
    ASSERT_EQ(context.WriteModel("/tmp/m.skp", 2015, document), TRUE);
    EXPECT_EQ(recorder.modelName, "Modelo 3D Ostrela");
    EXPECT_DOUBLE_EQ(recorder.geoReference[0], 40.5);
    EXPECT_DOUBLE_EQ(recorder.geoReference[2], 650);
    EXPECT_EQ(recorder.scenesAdded, view ? 1 : 0) << "no view, no scene";
    if (view) {
      EXPECT_EQ(recorder.sceneNames, std::vector<std::string>{"Escena por defecto"});
      EXPECT_EQ(recorder.Count("SUCameraSetOrthographicFrustumHeight"), 1);
      EXPECT_EQ(recorder.renderingOptions.at("EdgeColorMode"), 0);
    }
    ASSERT_EQ(recorder.entities.at(recorder.modelEntities).groups.size(), 1u);
    EXPECT_EQ(recorder.Root().faces.size(), 1u) << "the entities write into the root group";
    // Checked while the context is still in scope, so it is WriteModel that releases the model and
    // shuts the library down, not the context's destructor.
    EXPECT_TRUE(recorder.released);
    EXPECT_FALSE(recorder.initialized);
  }
}

TEST(SKPExport, CentringMovesThePlanBoxToTheOriginAndKeepsHeights) {
  Recorder recorder;
  Document document;
  // In plan the box runs from 1 to 3 in x and from 2 to 6 in y, so its centre is (2, 4) and the
  // move is (-2, -4). The height of 3 stays out of it.
  const CVector raised[4] = {CVector(1, 2, 3), CVector(3, 2, 3), CVector(3, 6, 3), CVector(1, 6, 3)};
  document.write = [&](CSKPContext& context) {
    context.WriteFace(raised, 0xFF00FF00, 4, 1);
    return true;
  };
  Answers yes(IDYES);
  CSKPContext context;
  ASSERT_EQ(context.WriteModel("/tmp/m.skp", 8, document), TRUE);
  ASSERT_EQ(yes.m_script.Boxes().size(), 1u);
  EXPECT_EQ(yes.m_script.Boxes()[0].text, CString("¿ Desea centrar el modelo en el origen de coordenadas ?"));
  const Group& root = recorder.groups.at(recorder.entities.at(recorder.modelEntities).groups[0]);
  ASSERT_TRUE(root.transformed);
  // Elements 12 to 14 of the transform hold the translation, already converted to the library's
  // units. The root group carries the move.
  EXPECT_NEAR(root.transform[12], -2 / kInch, 1e-6);
  EXPECT_NEAR(root.transform[13], -4 / kInch, 1e-6);
  EXPECT_DOUBLE_EQ(root.transform[14], 0);
}

TEST(SKPExport, ASaveThatFailsOrNoLibraryIsNoSuccess) {
  {
    // The inner scope ends the recorder and its queued answers before the second half, which
    // brings its own message box script and works without a recorder.
    Recorder recorder;
    recorder.saveResult = sketchup::kSerialization;
    Document document;
    Answers no(IDNO);
    CSKPContext context;
    EXPECT_EQ(context.WriteModel("/tmp/m.skp", 8, document), FALSE);
    EXPECT_TRUE(recorder.released);
  }
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  Document document;
  bool wrote = false;
  // The assignment also serves as the result. That wrote stays false shows that the entities are
  // not asked for when the library is missing.
  document.write = [&](CSKPContext&) { return wrote = true; };
  CSKPContext context(sketchup::ProductApi());
  EXPECT_EQ(context.WriteModel("/tmp/m.skp", 8, document), FALSE);
  EXPECT_FALSE(wrote);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].text.Find("SketchUp"), -1);
}

TEST(SKPExport, OneMaterialPerColourAndAlphaMakesAnotherColour) {
  Recorder recorder;
  Document document;
  document.write = [](CSKPContext& context) {
    // The colour's bytes run alpha, blue, green, red from the top, so 0xFF112233 has alpha 0xFF,
    // blue 0x11 and red 0x33.
    context.WriteFace(kSquare, 0xFF112233, 4, 1);
    context.WriteFace(kSquare, 0xFF112233, 4, 1);
    context.WriteFace(kSquare, 0x80112233, 4, 1);
    // The last argument asks for a material; with 0 the face gets none, though one for this colour
    // exists already.
    context.WriteFace(kSquare, 0x80112233, 4, 0);
    return true;
  };
  Answers no(IDNO);
  CSKPContext context;
  ASSERT_EQ(context.WriteModel("/tmp/m.skp", 8, document), TRUE);
  // Four faces, two materials: the first two share one, and alpha 0x80 makes the second.
  ASSERT_EQ(recorder.modelMaterials.size(), 2u);
  const Material& first = recorder.materials.at(recorder.modelMaterials[0]);
  EXPECT_EQ(first.color.red, 0x33);
  EXPECT_EQ(first.color.blue, 0x11);
  EXPECT_EQ(first.color.alpha, 0xFF);
  EXPECT_FALSE(first.useOpacity) << "opaque whatever the alpha";
  EXPECT_EQ(recorder.materials.at(recorder.modelMaterials[1]).color.alpha, 0x80);
  const Entities& root = recorder.Root();
  ASSERT_EQ(root.faces.size(), 4u);
  // The front of one face matches the back of the other, so a material goes on both sides and is
  // reused between faces.
  EXPECT_EQ(recorder.faces.at(root.faces[0]).front, recorder.faces.at(root.faces[1]).back);
  EXPECT_EQ(recorder.faces.at(root.faces[3]).front, 0u) << "no material asked";
  EXPECT_EQ(recorder.faces.at(root.faces[0]).loop.softEdges.size(), 4u);
  EXPECT_NEAR(recorder.faces.at(root.faces[0]).points[1].x, 1, 1e-12) << "metres written in inches";
}

TEST(SKPExport, HolesGoIntoTheLastFace) {
  Recorder recorder;
  CSKPContext context;
  // A hole needs a face to go into, so the call is refused until WriteFace has made one.
  EXPECT_EQ(context.AddFaceInnerLoop(kSquare), FALSE) << "no face yet";
  Document document;
  document.write = [](CSKPContext& c) {
    c.WriteFace(kSquare, 0xFF000000, 4, 1);
    // This call takes the number of points, the next one takes four corners; both cut into the
    // face written last, which ends with two holes.
    c.AddInnerLoop(kSquare, 4);
    return c.AddFaceInnerLoop(kSquare) == TRUE;
  };
  Answers no(IDNO);
  ASSERT_EQ(context.WriteModel("/tmp/m.skp", 8, document), TRUE);
  EXPECT_EQ(recorder.faces.at(recorder.Root().faces[0]).innerLoops, 2);
}

TEST(SKPExport, SolidsWireFramesStripsAndEdges) {
  Recorder recorder;
  Document document;
  // In the fill, the bottom points take indices 0 to 3 and these 4 to 7, so the repeated pair is 5
  // and 6.
  const CVector top[4] = {CVector(0, 0, 1), CVector(1, 0, 1), CVector(1, 0, 1), CVector(0, 1, 1)};  // repeats a point
  document.write = [&](CSKPContext& c) {
    c.WritePolygonSolid(kSquare, top, 4, RGB(10, 20, 30), 1, 1);
    // With both flags at 0 the same solid becomes a wire frame of curves, without a fill.
    c.WritePolygonSolid(kSquare, top, 4, RGB(10, 20, 30), 0, 0);
    c.WriteStripFaces(kSquare, top, 4, 0xFF0000FF);
    c.WritePolylineEdges(kSquare, 4, false, 0xFF00FF00);
    c.WritePolylineEdges(kSquare, 4, true, 0xFF00FF00);
    return true;
  };
  Answers no(IDNO);
  CSKPContext context;
  ASSERT_EQ(context.WriteModel("/tmp/m.skp", 8, document), TRUE);
  const Entities& root = recorder.Root();
  ASSERT_EQ(root.groups.size(), 2u) << "the solid's fill and the wire frame";
  const Entities& solid = recorder.entities.at(recorder.groups.at(root.groups[0]).entities);
  ASSERT_EQ(solid.fills.size(), 1u);
  const Fill& fill = solid.fills[0];
  EXPECT_FALSE(fill.weld);
  // The repeated point keeps its place among the eight vertices; it is dropped only from the side
  // that would use it twice. That side would be 1, 2, 6, 5 and becomes 1, 2, 6.
  EXPECT_EQ(fill.vertices.size(), 8u);
  ASSERT_EQ(fill.faces.size(), 6u);
  EXPECT_EQ(fill.faces[3].indices, (std::vector<std::size_t>{1, 2, 6})) << "a triangle where the top repeats";
  EXPECT_EQ(fill.faces[2].indices.size(), 4u);
  // The side runs 0, 1, 5, 4, so its edges 1 and 3 are the upright ones. Those are softened, while
  // the bottom outline stays hard.
  EXPECT_EQ(fill.faces[2].softEdges, (std::vector<std::size_t>{1, 3}));
  EXPECT_TRUE(fill.faces[0].softEdges.empty());
  const Entities& wire = recorder.entities.at(recorder.groups.at(root.groups[1]).entities);
  EXPECT_TRUE(wire.fills.empty());
  EXPECT_EQ(wire.curves.size(), 6u) << "bottom, top and one per vertical edge";
  EXPECT_EQ(root.faces.size(), 4u) << "the strip";
  ASSERT_EQ(root.curves.size(), 2u);
  // Four points make three edges when the line is open and four when it is closed.
  EXPECT_EQ(recorder.curves.at(root.curves[0]).size(), 3u);
  EXPECT_EQ(recorder.curves.at(root.curves[1]).size(), 4u);
  EXPECT_FALSE(recorder.edges.at(recorder.curves.at(root.curves[0])[0]).soft);
}

TEST(SKPExport, SpheresMeshesAndFacesByColour) {
  Recorder recorder;
  Document document;
  CFace3D flat(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0), 0);
  // One corner is lifted to z = 1, so the four do not lie in a plane and the face has to be
  // written as two triangles.
  CFace3D twisted(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 1), CVector(0, 1, 0), 0);
  // The last corner repeats the third, which is how a four-cornered face stands for a triangle.
  CFace3D triangle(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(1, 1, 0), 0);
  std::vector<CVector> grid;
  // Laid out row by row, four points to a row and three rows, as the counts 4 and 3 passed with
  // the grid say.
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 4; ++k) grid.emplace_back(k, r, 0);
  document.write = [&](CSKPContext& c) {
    c.WriteSphere(CVector(0, 0, 0), 1, 8, 0xFF0000FF);
    c.WriteFacesByMaterial({&flat, &twisted, &triangle}, 0xFF00FF00, nullptr);
    c.WriteMeshVertices(grid.data(), 12, 4, 3, 0, 0, 0xFF00FF00);
    c.WriteMeshVertices(grid.data(), 12, 4, 3, 1, 1, 0xFF00FF00);
    return c.WriteFacesByMaterial({}, 0, nullptr) == FALSE;
  };
  Answers no(IDNO);
  CSKPContext context;
  ASSERT_EQ(context.WriteModel("/tmp/m.skp", 8, document), TRUE);
  const std::vector<const Fill*> fills = recorder.AllFills();
  ASSERT_EQ(fills.size(), 4u);
  EXPECT_EQ(fills[0]->vertices.size(), 64u) << "an 8-segment sphere";
  EXPECT_EQ(fills[0]->faces.size(), 32u);
  EXPECT_TRUE(fills[0]->weld);
  for (const sketchup::Point3D& p : fills[0]->vertices)
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 1 / kInch, 1e-6);
  // The three faces share one colour and so one fill, which holds 1 + 2 + 1 = 4 faces.
  EXPECT_EQ(fills[1]->faces.size(), 4u) << "one quad, the twisted quad's two triangles, one triangle";
  EXPECT_EQ(fills[1]->faces[0].indices.size(), 4u);
  // The flat quad before it took indices 0 to 3, so the twisted one has 4 to 7 and is split along
  // 4 to 6.
  EXPECT_EQ(fills[1]->faces[1].indices, (std::vector<std::size_t>{4, 5, 6}));
  EXPECT_EQ(fills[1]->faces[2].indices, (std::vector<std::size_t>{4, 6, 7}));
  EXPECT_EQ(fills[1]->faces[3].indices.size(), 3u);
  EXPECT_EQ(fills[2]->faces.size(), 6u) << "two strips of three quads";
  // Closing joins the last row and column to the first: 3 * 4 = 12 quads, against 2 * 3 = 6 when
  // open.
  EXPECT_EQ(fills[3]->faces.size(), 12u) << "closed both ways: three strips of four";
}

TEST(SKPExport, ABlockIsDefinedOnceAndPlacedAtEachReference) {
  Recorder recorder;
  Document document;
  CObArray parts;
  parts.Add(new CFace3D(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0), 0));
  CBlock block("Depósito", "", 0, parts, nullptr);
  document.write = [&](CSKPContext& c) {
    for (int i = 0; i < 3; ++i) {
      CMat4x4 at;
      // Row 3 of the matrix holds the translation. The references stand at 0, 1 and 2 units along
      // x, and the last one is checked below.
      at.m[3][0] = i * kInch;
      c.WriteComponentInstance(block, &at, 0xFF808080);
    }
    return true;
  };
  Answers no(IDNO);
  CSKPContext context;
  ASSERT_EQ(context.WriteModel("/tmp/m.skp", 8, document), TRUE);
  // Three references give one definition and three instances; only the placement differs between
  // them.
  ASSERT_EQ(recorder.modelDefinitions.size(), 1u);
  const Definition& definition = recorder.definitions.at(recorder.modelDefinitions[0]);
  EXPECT_EQ(definition.name, "Depósito");
  EXPECT_EQ(recorder.entities.at(definition.entities).groups.size(), 1u) << "its face, in a group of its colour";
  ASSERT_EQ(recorder.Root().instances.size(), 3u);
  EXPECT_DOUBLE_EQ(recorder.instances.at(recorder.Root().instances[2]).transform[12], 2);
}

TEST(SKPExport, AStraightWallWithAWindowIsOneGroupOfItsFacesAndReveals) {
  CreateSharedTessellators();  // as the control does when it starts
  CWallTestDocument walls;
  CWall& wall = walls.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
  walls.PlaceOpening<CWallOpeningWindow>(wall, 2);
  Recorder recorder;
  Document document;
  document.write = [&](CSKPContext& c) {
    // Has to come before WriteSKP, which runs under the view options the context holds at that
    // moment.
    c.SetViewOptions(kViewSolid);  // as the document's walk hands a solid pane's flags
    return wall.WriteSKP(c, nullptr) == 1;
  };
  Answers no(IDNO);
  CSKPContext context;
  ASSERT_EQ(context.WriteModel("/tmp/muro.skp", 2015, document), TRUE);
  ASSERT_EQ(recorder.Root().groups.size(), 1u);
  const Entities& group = recorder.entities.at(recorder.groups.at(recorder.Root().groups[0]).entities);
  // The window's reveals are separate faces beside the six of the wall's body, ten in one group.
  ASSERT_EQ(group.faces.size(), 6u + 4u) << "both sides, bottom, top, both ends; head, sill and both jambs";
  int holes = 0;
  // Summed over the group's faces: one hole in each of the two sides makes 2, and the reveals add
  // none.
  for (Handle face : group.faces) holes += recorder.faces.at(face).innerLoops;
  EXPECT_EQ(holes, 2) << "the window through both sides";
  EXPECT_EQ(recorder.modelMaterials.size(), 1u);
  // The test frees the entities itself, after the last use of the wall.
  for (CEntity* entity : walls.entities) delete entity;
}
