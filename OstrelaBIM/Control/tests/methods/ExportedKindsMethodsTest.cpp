// Which entities the model exports take, through the dispatch table: the KML export, the SketchUp
// export and a layer's drawing export leave out the helpers and annotations of the model (labels,
// texts, loads, camera paths, lights, points without a symbol) and write the rest; the drawing
// takes the texts and points as its own.
#include <gtest/gtest.h>

#include <string>

#include "OstrelaBIM/Control/tests/methods/ExportingControl.h"
#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Entities/Light.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Exchange/DrawingWriters.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "Platform/Drawing/DxfReader.h"

namespace {

using bim::test::Count;
using bim::test::FolderOf;

constexpr DISPID kSetEntityState = 2004, kSetEntityColor = 2008;
// The colour of everything the exports leave out, and of the line and the symbol they write.
constexpr SHORT kLeftOutColour = 3, kLineColour = 1, kSymbolColour = 5;
const char* const kMarker = "Hito";

class ExportedKindsMethods : public bim::test::ExportingControl {
 protected:
  void SetUp() override {
    ExportingControl::SetUp();
    ShowSolid(true);
    BuildModel();
  }

  LONG Put(CEntity* entity) {
    const LONG handle = Document().AddEntity(entity, false, nullptr, 0);
    EXPECT_NE(handle, 0);
    return handle;
  }
  // A point at x that places the marker block, a square face in the symbol's colour.
  LONG PutMarkedPoint(double x) {
    auto* point = new CPoint3D(CVector(x, 0, 0), 0);
    point->SetSymbolByNormal(&Document(), kMarker, CVector(0, 0, 1), 0);
    EXPECT_TRUE(point->HasAttachedSymbol());
    return Put(point);
  }
  // A plain line, a marked point and a marked point the host hid, and one of every kind the
  // exports leave out, in the colour kLeftOutColour.
  void BuildModel() {
    CObArray marker;
    marker.Add(new CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0));
    static_cast<CEntity*>(marker[0])->SetColor(kSymbolColour);
    ASSERT_GT(Document().m_blocks.AddBlock(new CBlock(kMarker, "", 0, marker, nullptr)), 0);

    m_line = AddLine({0, 0, 0}, {4, 3, 0});
    ASSERT_TRUE(CallBool(kSetEntityColor, {CComVariant(m_line), CComVariant(kLineColour)}));
    m_marked = PutMarkedPoint(10);
    m_hiddenMarked = PutMarkedPoint(20);
    ASSERT_TRUE(CallBool(kSetEntityState, {CComVariant(m_hiddenMarked), CComVariant(LONG(0x1)), CComVariant::Bool(true)}));

    std::vector<double> p1{0, 5, 0}, p2{4, 5, 0}, force{0, 0, -10}, moment{0, 0, 0}, at{1, 2, 3};
    m_leftOut.push_back({"load", CallLong(509, {CComVariant(p1.data()), CComVariant(p2.data()), CComVariant(1.0),
                                                CComVariant(2.0), CComVariant(force.data()), CComVariant(moment.data()),
                                                CComVariant(SHORT(0)), CComVariant(LONG(0)), CComVariant(LONG(0)),
                                                CComVariant(SHORT(0))})});
    m_leftOut.push_back({"label", CallLong(511, {CComVariant(at.data()), CComVariant(LONG(2)), CComVariant("Título"),
                                                 CComVariant("Texto"), CComVariant(LONG(0)), CComVariant(LONG(0)),
                                                 CComVariant(SHORT(1))})});
    m_leftOut.push_back(
        {"text", Put(new CText("Entrada", CVector(0, 8, 0), CVector(0, 0, 1), 0.3, 0.7, 0, 0))});
    m_leftOut.push_back(
        {"camera path", Put(new CCameraPath({CVector(0, -5, 2), CVector(5, -5, 2), CVector(5, 0, 2)}, false))});
    m_leftOut.push_back({"light", Put(new CLight)});
    m_leftOut.push_back({"point without a symbol", Put(new CPoint3D(CVector(30, 0, 0), 0))});
    for (const auto& [kind, handle] : m_leftOut) {
      ASSERT_NE(handle, 0) << kind;
      ASSERT_TRUE(CallBool(kSetEntityColor, {CComVariant(handle), CComVariant(kLeftOutColour)})) << kind;
    }
  }

  LONG m_line = 0, m_marked = 0, m_hiddenMarked = 0;
  std::vector<std::pair<const char*, LONG>> m_leftOut;
};

bool HasFolder(const std::string& kml, LONG handle) { return !FolderOf(kml, handle).empty(); }

}  // namespace

// A folder each for the line and the marked point, none for the kinds left out, and no style of
// their colour.
TEST_F(ExportedKindsMethods, TheKmlExportWritesAFolderOnlyForWhatItTakes) {
  const std::string kml = Kml();
  EXPECT_TRUE(HasFolder(kml, m_line));
  EXPECT_TRUE(HasFolder(kml, m_marked));
  EXPECT_FALSE(HasFolder(kml, m_hiddenMarked)) << "a hidden point is left out, symbol or not";
  for (const auto& [kind, handle] : m_leftOut) EXPECT_FALSE(HasFolder(kml, handle)) << kind;
  EXPECT_EQ(Count(kml, "<Folder>"), 2) << kml;
  EXPECT_EQ(Count(kml, "</Folder>"), Count(kml, "<Placemark>")) << "no folder is left empty";
  EXPECT_EQ(Count(kml, "<LineString>"), 1);
  EXPECT_EQ(Count(kml, "<Polygon>"), 1);
  EXPECT_EQ(Count(kml, "<Style id=\"ostrela_" + std::to_string(kLeftOutColour)), 0) << kml;
  EXPECT_EQ(Count(kml, "<Style id=\"ostrela_" + std::to_string(kLineColour) + "\">"), 1);
  EXPECT_EQ(Count(kml, "<Style id=\"ostrela_" + std::to_string(kSymbolColour) + "S\">"), 1);
}

// A load on a slab writes nothing of its own: the slab's folder, none for the load.
TEST_F(ExportedKindsMethods, ASurfaceLoadIsLeftOutAndItsSlabWritten) {
  const LONG slab = AddSurface(40, 0, 44, 4);
  std::vector<double> points{41, 1, 0, 42, 1, 0, 42, 2, 0}, load{0, 0, -3};
  const LONG surfaceLoad = CallLong(349, {CComVariant(slab), CComVariant(LONG(3)), CComVariant(points.data()),
                                          CComVariant(load.data()), CComVariant(LONG(0)), CComVariant(LONG(0)),
                                          CComVariant(SHORT(0))});
  ASSERT_NE(Document().FindEntity(surfaceLoad), nullptr);
  const std::string kml = Kml();
  EXPECT_TRUE(HasFolder(kml, slab));
  EXPECT_FALSE(HasFolder(kml, surfaceLoad));
  EXPECT_EQ(Count(kml, "<Folder>"), 3) << "the line, the marked point and the slab";
}

// The line as its edge and the marked point as its symbol's face; nothing of the rest.
TEST_F(ExportedKindsMethods, TheSketchUpExportWritesOnlyWhatItTakes) {
  const auto [faces, edges] = SketchUp();
  EXPECT_EQ(faces, 1u);
  EXPECT_EQ(edges, 1u);
}

// A point's symbol goes out where the pane draws solids; a wireframe pane's KML and SketchUp
// files have nothing of it, and still the line.
TEST_F(ExportedKindsMethods, APointsSymbolIsWrittenOnlyWhereThePaneDrawsSolids) {
  const struct {
    bool solid;
    int polygons;
    std::size_t faces;
  } cases[] = {{true, 1, 1}, {false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solid ? "solid" : "wireframe");
    ShowSolid(c.solid);
    const std::string kml = Kml();
    EXPECT_EQ(Count(kml, "<Polygon>"), c.polygons);
    EXPECT_EQ(Count(kml, "<LineString>"), 1);
    const auto [faces, edges] = SketchUp();
    EXPECT_EQ(faces, c.faces);
    EXPECT_EQ(edges, 1u);
  }
}

// The layer's drawing: the line and the marked point's face in the layer, the marker's
// definition, the text and the point without a symbol as the format's own, and nothing of the rest.
TEST_F(ExportedKindsMethods, ALayersDrawingWritesWhatTheExportsTakeAndItsTextsAndPoints) {
  ASSERT_TRUE(ExportLayer(".dxf", LONG(kLastDxfType)));
  kv::drawing::Drawing drawing;
  ASSERT_TRUE(kv::drawing::ReadDxfFile(PathOf(".dxf"), drawing).ok);
  int polylines = 0, faces = 0, texts = 0, points = 0, others = 0;
  for (const kv::drawing::Entity& entity : drawing.entities) {
    EXPECT_EQ(entity.layer, "Edificio");
    if (entity.shape == kv::drawing::Shape::Polyline) ++polylines;
    else if (entity.shape == kv::drawing::Shape::Face) ++faces;
    else if (entity.kind == "TEXT" && entity.text == "Entrada") ++texts;
    else if (entity.kind == "POINT") ++points;
    else ++others;
  }
  EXPECT_EQ(polylines, 1);
  EXPECT_EQ(faces, 1);
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(points, 1) << "the point without a symbol; the hidden marked point stays out";
  EXPECT_EQ(others, 0);
}
