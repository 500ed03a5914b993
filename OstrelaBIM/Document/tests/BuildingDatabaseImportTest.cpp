// The building database import: the log, the counts, the order of the tables, the geometry and
// the fitting of openings, the site, and cancels.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Document/XMLBuildingDatabaseReader.h"
#include "OstrelaBIM/Document/XMLBuildingGeometry.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/RecordedImportLog.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Ui/MessageBox.h"

namespace fs = std::filesystem;

namespace {

// The wall refers to its layer by id and stands before the layer table in the test that joins the
// two, so the layer has to be found whatever the order of the tables.
constexpr const char* kWallOnLayer =
    "<EntitiesTable Count=\"1\"><Wall Name=\"M1\" Thickness=\"0.2\" Height=\"3\">"
    "<GeomDrawProperties Layer=\"4\" PenColor=\"3\"/>"
    "<GeomPolyline2D><GeomPoint2D x=\"0\" y=\"0\"/><GeomPoint2D x=\"5\" y=\"0\"/></GeomPolyline2D>"
    "</Wall></EntitiesTable>";
// Three cases in one table: a layer whose flag is spelled exactly "On", one whose Visible flag is
// in lower case, and one with neither name nor properties.
constexpr const char* kLayers =
    "<LayersTable><Layer Id=\"4\" Name=\"Muros\" Visible=\"On\"><GeomDrawProperties PenColor=\"2\"/></Layer>"
    "<Layer Id=\"5\" Name=\"Oculta\" Visible=\"on\" Locked=\"On\"/><Layer Id=\"6\"/></LayersTable>";

// Each test writes a small database to a temporary file, imports it and inspects the recorded log
// and the entities the document then holds.
class BuildingDatabaseImport : public DocumentTest {
 protected:
  // The process id keeps test processes that run side by side from writing the same file.
  BuildingDatabaseImport() : file(fs::temp_directory_path() / ("building_" + std::to_string(::getpid()) + ".xml")) {
    doc.m_blocks.Reset();
  }
  ~BuildingDatabaseImport() override { fs::remove(file); }

  int Run(const std::string& body, const std::string& root = "OSTRELAXMLDataBase", const std::string& attributes = "") {
    // The stream is a temporary that ends with the statement, so the file is complete and closed
    // before the import opens it.
    std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" << root << " " << attributes << ">" << body
                        << "</" << root << ">";
    // The result is 1 also for a foreign root or a missing file; the tests see 0 only when the
    // import is cancelled at the line "Hora:". HasReadDatabase tells whether a database was read.
    return reader.Import(file.c_str(), doc, log);
  }
  std::vector<CEntity*> Entities(DWORD kind) const {
    CEntsGroup group;
    doc.m_layers.CollectEntitiesOfKind(group, kind);
    return group.Entities();
  }
  // Goes through all entities and keeps those whose dynamic type fits, derived classes included,
  // for types that the tests do not ask for by a kind flag.
  template <typename T>
  std::vector<T*> All() const {
    CPtrArray entities;
    doc.m_layers.CollectAllEntities(entities);
    std::vector<T*> found;
    for (INT_PTR i = 0; i < entities.GetSize(); ++i)
      if (auto* typed = dynamic_cast<T*>(static_cast<CEntity*>(entities[i]))) found.push_back(typed);
    return found;
  }

  fs::path file;
  CXMLBuildingDatabaseReader reader;
  CRecordedLog log;
};

TEST_F(BuildingDatabaseImport, OneOfEachTableLogsTheSingularFormsAndCountsIt) {
  EXPECT_EQ(Run(std::string(kWallOnLayer) + kLayers +
                "<BlocksTable Count=\"1\"><Block Name=\"Caja\" Description=\"Caja de prueba\">"
                "<EntitiesTable><GeomFace3D><GeomPoint3D x=\"0\" y=\"0\" z=\"0\"/><GeomPoint3D x=\"1\"/>"
                "<GeomPoint3D y=\"1\"/></GeomFace3D></EntitiesTable></Block></BlocksTable>"),
            1);
  EXPECT_TRUE(log.Has("Importando 1 definición de bloque...\r\n\r\n"));
  EXPECT_TRUE(log.Has("Importando 1 entidad...\r\n\r\n"));
  EXPECT_TRUE(log.Has("Caja de prueba.\r\n"));
  EXPECT_TRUE(log.Has("1 Definiciones de bloque\r\n"));
  EXPECT_TRUE(log.Has("1 Cerramientos\r\n"));
  EXPECT_TRUE(log.Has("0 Espacios\r\n"));
  EXPECT_TRUE(log.finished);
  EXPECT_EQ(log.steps, 1);

  // The entities came first in the file and still found their layer, which the import left.
  const std::vector<CEntity*> walls = Entities(entity_kinds::kWall);
  ASSERT_EQ(walls.size(), 1u);
  const CLayer* muros = doc.m_layers.FindLayerByName("Muros");
  ASSERT_TRUE(muros);
  EXPECT_EQ(walls[0]->GetOwner(), muros);
  // The wall's own PenColor of 3 wins over the layer's 2.
  EXPECT_EQ(walls[0]->GetColor(), 3);
  // The wall names no tool data, so it gets the default of its kind; a ToolData attribute replaces
  // it, as with the slab further down.
  EXPECT_EQ(walls[0]->GetToolData(), 500030);
  EXPECT_EQ(*walls[0]->GetLabel(), "M1");
  EXPECT_EQ(muros->GetColor(), 2);
  EXPECT_TRUE(muros->IsVisible(0));
  EXPECT_EQ(doc.m_layers.GetCurrentLayer(), plain) << "the current layer comes back";
  // Entities drawn after the import must not take the colour of the last imported one.
  EXPECT_EQ(doc.m_newEntityColour, 256);

  const CLayer* hidden = doc.m_layers.FindLayerByName("Oculta");
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->IsVisible(0)) << "only \"On\" sets a flag";
  EXPECT_TRUE(hidden->IsLocked(0));
  EXPECT_EQ(hidden->GetColor(), 7) << "no draw properties";

  const CBlock* block = doc.m_blocks.FindBlockByName("Caja");
  ASSERT_TRUE(block);
  EXPECT_EQ(block->GetCount(), 1);
}

TEST_F(BuildingDatabaseImport, PluralFormsCountEveryTable) {
  // Both tables are empty, so the numbers in the log come from the Count attributes.
  Run("<EntitiesTable Count=\"2\"/><BlocksTable Count=\"3\"/>");
  EXPECT_TRUE(log.Has("Importando 2 entidades...\r\n\r\n"));
  EXPECT_TRUE(log.Has("Importando 3 definiciones de bloque...\r\n\r\n"));
  EXPECT_FALSE(log.Has("Importando 0 entidades...\r\n\r\n"));
}

TEST_F(BuildingDatabaseImport, AForeignRootIsAFormatErrorButItsSiteIsTaken) {
  // Only the attributes of the root are used: the wall inside is skipped, yet the site is stored
  // and the result is 1.
  EXPECT_EQ(Run(kWallOnLayer, "Otro", "Latitude=\"40;0;0\" Longitude=\"-3;30;0\" North=\"1.5707963267948966\""), 1);
  EXPECT_TRUE(log.Has("\r\nERROR: Formato de fichero no reconocido.\r\n\r\n"));
  EXPECT_TRUE(Entities(entity_kinds::kWall).empty());
  EXPECT_FALSE(reader.HasReadDatabase());
  EXPECT_DOUBLE_EQ(doc.m_location.m_latitude, 40);
  // The sum is -3 + 30 / 60, not -(3 + 30 / 60).
  EXPECT_DOUBLE_EQ(doc.m_location.m_longitude, -2.5) << "each part keeps its own sign";
  // The attribute is in radians, half of pi, and the document keeps degrees.
  EXPECT_NEAR(doc.m_location.m_northAngle, 90, 1e-9);
}

TEST_F(BuildingDatabaseImport, AFileThatCannotBeReadStillEndsWithTheConclusion) {
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK).Answer(IDOK);
  EXPECT_EQ(reader.Import((file.string() + ".missing").c_str(), doc, log), 1);
  EXPECT_TRUE(log.Has("\r\nIMPORTACIÓN CONCLUIDA\r\n\r\n"));
  EXPECT_FALSE(reader.HasReadDatabase());
}

TEST(BuildingDatabaseValues, DegreesAndColours) {
  // Degrees, minutes and seconds must all be present, so "40;30" is refused. A letter after a
  // number is ignored: "2.5m;0;36" gives 2.5 + 36 / 3600 = 2.51.
  const struct {
    const char* text;
    bool read;
    double degrees;
  } angles[] = {{"40;30;0", true, 40.5}, {"40;30", false, 0}, {"-3;30;0", true, -2.5}, {"2.5m;0;36", true, 2.51}};
  for (const auto& a : angles) {
    double degrees = 0;
    EXPECT_EQ(building_xml::ParseDegrees(a.text, degrees), a.read) << a.text;
    if (a.read) {
      EXPECT_NEAR(degrees, a.degrees, 1e-12) << a.text;
    }
  }
  // Eight hexadecimal digits of either case, alpha first: #80FF0000 is red with alpha 0x80. Six
  // digits, or a letter such as G, are refused.
  const struct {
    const char* text;
    bool read;
    COLORREF rgb;
    int alpha;
  } colours[] = {{"#80FF0000", true, RGB(255, 0, 0), 0x80}, {"#FF0000", false, 0, 0}, {"#00ff00FF", true, RGB(255, 0, 255), 0},
                 {"#0G000000", false, 0, 0}};
  for (const auto& c : colours) {
    COLORREF rgb = 0;
    int alpha = 0;
    EXPECT_EQ(building_xml::ParseColor(c.text, rgb, alpha), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(rgb, c.rgb) << c.text;
      EXPECT_EQ(alpha, c.alpha) << c.text;
    }
  }
  // 128 / 2.55 is about 50.2, cut to 50 by the conversion to int.
  EXPECT_EQ(int(0x80 / 2.55), 50) << "the transparency of #80...";
}

TEST_F(BuildingDatabaseImport, OpeningsFitIntoTheirWallOrSaySo) {
  // A door on the wall's line, a door 1.2 away from it and a plain opening, in that order; the
  // middle one must not be created.
  const std::string wall =
      "<EntitiesTable Count=\"1\"><Wall Thickness=\"0.25\" Height=\"3\">"
      "<GeomPolyline2D><GeomPoint2D x=\"0\" y=\"0\"/><GeomPoint2D x=\"10\" y=\"0\"/></GeomPolyline2D><OpeningsTable>"
      "<WallOpeningDoor Name=\"P\" Height=\"2.1\"><GeomLine2D><P x=\"1\" y=\"0\"/><P x=\"2\" y=\"0\"/></GeomLine2D>"
      "</WallOpeningDoor>"
      "<WallOpeningDoor Name=\"Lejos\"><GeomLine2D><P x=\"4\" y=\"1.2\"/><P x=\"5\" y=\"1.2\"/></GeomLine2D>"
      "</WallOpeningDoor>"
      "<WallOpening Name=\"H\" Height=\"1\" Elevation=\"1\"><GeomLine2D><P x=\"6\" y=\"0\"/><P x=\"7.5\" y=\"0\"/>"
      "</GeomLine2D></WallOpening></OpeningsTable></Wall></EntitiesTable>";
  Run(wall);
  EXPECT_TRUE(log.Has("HUECO: Imposible acoplar.\r\n")) << "1.2 m off a wall of reach max(1, 1.5 * 0.25)";
  const std::vector<CWallOpening*> openings = All<CWallOpening>();
  ASSERT_EQ(openings.size(), 2u);
  const struct {
    const char* label;
    int toolData;
    bool door;
    const char* block;
    double width, height, elevation;
  } expected[] = {{"P", 500040, true, "P01", 1, 2.1, 0}, {"H", 500050, false, "", 1.5, 1, 1}};
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& e = expected[i];
    const CWallOpening& o = *openings[i];
    EXPECT_EQ(*o.GetLabel(), e.label);
    EXPECT_EQ(o.GetToolData(), e.toolData) << e.label;
    EXPECT_EQ(o.IsDoor(), e.door) << e.label;
    EXPECT_EQ(o.GetBlockName(), e.block) << e.label;
    EXPECT_NEAR(o.GetWidth(), e.width, 1e-9) << e.label;
    EXPECT_NEAR(o.GetHeight(), e.height, 1e-9) << e.label;
    EXPECT_NEAR(o.GetElevation(), e.elevation, 1e-9) << e.label;
    EXPECT_TRUE(o.GetHostWall()) << e.label;
  }
  EXPECT_EQ(reader.GetCreatedHandles().size(), 3u) << "the wall and its two openings";
}

TEST_F(BuildingDatabaseImport, BlockDefinitionsTakeTheirColoursNamesAndDescriptions) {
  // Its alpha is 00, which counts as opaque.
  const std::string redFace =
      "<GeomFace3D Color=\"#00FF0000\"><GeomPoint3D/><GeomPoint3D x=\"1\"/><GeomPoint3D y=\"1\"/></GeomFace3D>";
  const std::string pentagon =
      "<GeomFace3D><GeomPoint3D/><GeomPoint3D x=\"2\"/><GeomPoint3D x=\"3\" y=\"1\"/><GeomPoint3D x=\"1\" y=\"2\"/>"
      "<GeomPoint3D x=\"-1\" y=\"1\"/></GeomFace3D>";
  // Longer than the 55 characters the log shows before it puts three dots.
  const std::string description(70, 'd');
  // The first block has only an id and gets its name from it, _B12. The last has a face with two
  // corners and is dropped, which leaves 3 of the 4 announced.
  Run("<BlocksTable Count=\"4\">"
      "<Block Id=\"12\" Description=\"" + description + "\"><EntitiesTable>" + redFace + "</EntitiesTable></Block>"
      "<Block Name=\"Hueco\" Category=\"IFC - Huecos\"><EntitiesTable>" + redFace + "</EntitiesTable></Block>"
      "<Block Name=\"Pent\"><EntitiesTable>" + pentagon + "</EntitiesTable></Block>"
      "<Block Name=\"Dos\"><EntitiesTable><GeomFace3D><GeomPoint3D/><GeomPoint3D x=\"1\"/></GeomFace3D></EntitiesTable>"
      "</Block></BlocksTable>");
  EXPECT_TRUE(log.Has(CString(description.substr(0, 55).c_str()) + "...\r\n"));
  const CBlock* named = doc.m_blocks.FindBlockByName("_B12");
  const CBlock* opening = doc.m_blocks.FindBlockByName("Hueco");
  const CBlock* pentagonBlock = doc.m_blocks.FindBlockByName("Pent");
  EXPECT_TRUE(named);
  EXPECT_TRUE(opening);
  ASSERT_TRUE(pentagonBlock);
  // The softer checks above report each missing block by itself; this one stops the test before a
  // null pointer would be used.
  ASSERT_TRUE(named && opening);
  EXPECT_FALSE(doc.m_blocks.FindBlockByName("Dos")) << "two corners make nothing";
  const auto first = [](const CBlock& block) {
    CPtrArray entities;
    block.GetEntities(entities);
    return static_cast<const CEntity*>(entities[0]);
  };
  EXPECT_EQ(first(*named)->GetColor(), 256) << "an opaque colour in an ordinary block";
  // A block of the category "IFC - Huecos" keeps the face's red as an index into the document's
  // colours, where the ordinary block above falls back to 256.
  EXPECT_EQ(first(*opening)->GetColor(), doc.m_colours.FindIndex(RGB(255, 0, 0)));
  EXPECT_NE(first(*opening)->GetColor(), 256);
  // Split into triangles, five corners give 5 - 2 = 3 faces.
  EXPECT_GE(pentagonBlock->GetCount(), 3) << "five corners are tessellated";
  EXPECT_TRUE(log.Has("3 Definiciones de bloque\r\n"));
}

TEST_F(BuildingDatabaseImport, InlineBlocksBecomeNumberedDefinitionsPlacedAtTheirBottomCentre) {
  // A horizontal square of side 2 at z = 1, from x to x + 2, so its bottom centre is (x + 1, 1,
  // 1).
  const auto inlineBlock = [](double x) {
    std::string face = "<GeomFace3D>";
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}, {0.0, 2.0}})
      face += "<GeomPoint3D x=\"" + std::to_string(x + dx) + "\" y=\"" + std::to_string(dy) + "\" z=\"1\"/>";
    return "<Block><EntitiesTable>" + face + "</GeomFace3D></EntitiesTable></Block>";
  };
  // The inline blocks come first, because the named reference uses the definition IFC1000 that the
  // first of them creates. The last reference asks for an unknown block and adds nothing, so 3
  // remain.
  Run("<EntitiesTable Count=\"3\">" + inlineBlock(0) + inlineBlock(10) +
      "<BlockRef Name=\"R\" BlockName=\"IFC1000\"><GeomMatrix3D a30=\"5\"/></BlockRef>"
      "<BlockRef BlockName=\"Falta\"/></EntitiesTable>");
  const std::vector<CBlockRef*> references = All<CBlockRef>();
  ASSERT_EQ(references.size(), 3u);
  const struct {
    const char* block;
    int toolData;
    CVector origin;
  } expected[] = {{"IFC1000", 501011, CVector(1, 1, 1)},
                  {"IFC1001", 501011, CVector(11, 1, 1)},
                  {"IFC1000", 501012, CVector(5, 0, 0)}};
  for (std::size_t i = 0; i < 3; ++i) {
    const CBlockRef& ref = *references[i];
    EXPECT_EQ(ref.GetBlock()->GetName(), expected[i].block) << i;
    EXPECT_EQ(ref.GetToolData(), expected[i].toolData) << i;
    // The fourth row is the position of the reference, whose x comes from a30 in the third one.
    const CMat4x4& m = ref.GetInsertion();
    EXPECT_TRUE(CVector(m.m[3][0], m.m[3][1], m.m[3][2]).IsEqual(expected[i].origin, 1e-9)) << i;
  }
  EXPECT_EQ(*references[0]->GetLabel(), "IFC1000") << "an empty name becomes the block's";
  EXPECT_TRUE(log.Has("2 Bloques\r\n"));
  EXPECT_TRUE(log.Has("1 Referencias de bloque\r\n"));
}

TEST_F(BuildingDatabaseImport, PlanePointsSpacesSlabsAndSegments) {
  // The slab's one opening element holds two outlines: the first lies inside the slab and becomes
  // its shaft, the second starts at (20, 20) and is refused.
  Run("<EntitiesTable Count=\"4\">"
      "<Room Name=\"Sala\" Height=\"2.5\"><GeomPolyline2D Nz=\"1\" Elevation=\"3\" Closed=\"1\">"
      "<GeomPoint2D x=\"0\" y=\"0\"/><GeomPoint2D x=\"4\"/><GeomPoint2D y=\"4\"/><GeomPoint2D x=\"0\"/>"
      "</GeomPolyline2D></Room>"
      "<Slab ToolData=\"77\" Height=\"0.3\"><GeomPolyline2D><GeomPoint2D x=\"0\" y=\"0\"/><GeomPoint2D x=\"6\"/>"
      "<GeomPoint2D y=\"6\"/><GeomPoint2D x=\"0\"/></GeomPolyline2D><OpeningsTable><SlabOpening>"
      "<GeomPolyline2D><GeomPoint2D x=\"1\" y=\"1\"/><GeomPoint2D x=\"2\"/><GeomPoint2D y=\"2\"/>"
      "<GeomPoint2D x=\"1\"/></GeomPolyline2D>"
      "<GeomPolyline2D><GeomPoint2D x=\"20\" y=\"20\"/><GeomPoint2D x=\"21\"/><GeomPoint2D y=\"21\"/>"
      "</GeomPolyline2D></SlabOpening></OpeningsTable></Slab>"
      "<Polyline Name=\"L\"><GeomPolyline2D Elevation=\"1\"><GeomPoint2D x=\"0\" y=\"0\"/><GeomPoint2D x=\"1\"/>"
      "</GeomPolyline2D></Polyline>"
      "<FlowSegment Name=\"F\"><GeomLine3D><A x=\"0\" y=\"0\" z=\"0\"/><B x=\"0\" y=\"0\" z=\"2\"/></GeomLine3D>"
      "</FlowSegment></EntitiesTable>");
  const std::vector<CEntity*> prisms = Entities(entity_kinds::kPrism);
  ASSERT_EQ(prisms.size(), 1u);
  EXPECT_NEAR(prisms[0]->GetElevation(), 3, 1e-9) << "normal +z and elevation 3: plan points at 3";
  EXPECT_EQ(prisms[0]->GetToolData(), 500010);
  const std::vector<CEntity*> slabs = Entities(entity_kinds::kSurface);
  ASSERT_EQ(slabs.size(), 1u);
  const auto* slab = static_cast<const CSurface*>(slabs[0]);
  EXPECT_EQ(slab->GetToolData(), 77);
  EXPECT_NEAR(slab->GetThickness(), 0.3, 1e-9);
  EXPECT_EQ(slab->GetShaftsCount(), 1);
  EXPECT_TRUE(log.Has("HUECO: Imposible acoplar.\r\n")) << "the shaft outside the slab";
  EXPECT_TRUE(log.Has("1 Espacios\r\n"));
  EXPECT_TRUE(log.Has("1 Losas\r\n"));
  int lines = 0, flows = 0;
  for (CLine* line : All<CLine>()) {
    // Both are of class CLine, so the tool data tells the polyline from the flow segment; each
    // comparison adds 1 or 0.
    lines += line->GetToolData() == 501010;
    flows += line->GetToolData() == 500110;
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(flows, 1);
}

// How far a cancel reaches depends on the log line it answers: at "Hora:" nothing is imported, at
// a wall or an opening the first wall stays without openings, and at the block table both walls
// are complete.
TEST_F(BuildingDatabaseImport, CancelsEndTheImportOrTheirTable) {
  const struct {
    const char* at;
    int result;
    // The openings are counted per wall and doubled below, which holds because the number is zero
    // wherever fewer than two walls remain.
    int walls, openings;
  } cases[] = {{"Hora:", 0, 0, 0}, {"Cerramiento de", 1, 1, 0}, {"HUECO", 1, 1, 0}, {"TABLA DE BLOQUES", 1, 2, 1}};
  // The first window lies 5 away from its wall, out of reach, and so writes the HUECO line that
  // one case cancels at; the second one fits.
  const std::string wall =
      "<Wall Thickness=\"0.2\" Height=\"3\"><GeomPolyline2D><GeomPoint2D x=\"0\" y=\"0\"/><GeomPoint2D x=\"10\" y=\"0\"/>"
      "</GeomPolyline2D><OpeningsTable>"
      "<WallOpeningWindow><GeomLine2D><P x=\"4\" y=\"5\"/><P x=\"5\" y=\"5\"/></GeomLine2D></WallOpeningWindow>"
      "<WallOpeningWindow><GeomLine2D><P x=\"1\" y=\"0\"/><P x=\"2\" y=\"0\"/></GeomLine2D></WallOpeningWindow>"
      "</OpeningsTable></Wall>";
  for (const auto& c : cases) {
    // The walls of the case before would otherwise be counted again.
    doc.m_layers.Reset();
    CRecordedLog fresh;
    fresh.cancelAt = c.at;
    std::ofstream(file) << "<OSTRELAXMLDataBase><BlocksTable/><EntitiesTable Count=\"2\">" << wall << wall
                        << "</EntitiesTable></OSTRELAXMLDataBase>";
    EXPECT_EQ(reader.Import(file.c_str(), doc, fresh), c.result) << c.at;
    EXPECT_EQ(Entities(entity_kinds::kWall).size(), std::size_t(c.walls)) << c.at;
    EXPECT_EQ(All<CWallOpening>().size(), std::size_t(c.openings) * 2) << c.at;
  }
}

TEST_F(BuildingDatabaseImport, TheDocumentImportSaysWhetherADatabaseWasRead) {
  std::ofstream(file) << "<OSTRELAXMLDataBase>" << kLayers << "</OSTRELAXMLDataBase>";
  // The document's import gets its log from the maker, which is replaced here by one that returns
  // the recording kind.
  const ImportLogMaker previous = SetImportLogMaker([](UINT) { return std::make_unique<CRecordedLog>(); });
  EXPECT_TRUE(doc.Import(file.c_str(), 2, nullptr));
  ASSERT_EQ(host.Ids().size() >= 2, true);
  EXPECT_TRUE(doc.m_layers.FindLayerByName("Muros"));
  std::ofstream(file) << "<Otro/>";
  host.events.clear();
  EXPECT_FALSE(doc.Import(file.c_str(), 2, nullptr));
  std::vector<std::vector<double>> phases;
  for (const CRecordedEvent& e : host.events)
    if (e.id == 45) phases.push_back(e.values);
  // Both phases are announced even though the root is foreign and the import returns false.
  EXPECT_EQ(phases, (std::vector<std::vector<double>>{{1, 1}, {1, 2}}));
  // The maker is not part of the document, so later tests would otherwise get this one.
  SetImportLogMaker(previous);
}

}  // namespace
