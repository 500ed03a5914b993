// The Collada export (type 35) through the dispatch table: a model of every kind the drawing walk
// exports, read back by assimp's importer, and the files that cannot be written.
#include <gtest/gtest.h>

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/scene.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Ui/MessageBox.h"

namespace fs = std::filesystem;

namespace {

constexpr DISPID kExportLayer = 1002;
constexpr LONG kCollada = 35;
const char* const kValve = "Válvula & <filtro>";

// What the walk hands a writer that places every block it is given: faces and lines by colour,
// for the model and for each block, and the references of each.
class CShapeCounter : public bim::COpenDWG {
 public:
  struct Part {
    std::map<short, int> faces, lines;
    std::vector<CString> inserts;
  };
  void BeginBlock(const CString& name, const CVector&) override { m_part = &blocks[name]; }
  void EndBlock() override { m_part = &model; }
  void AddFace(const CVector*, int, short colour, const CString&) override { ++m_part->faces[colour]; }
  void AddLine(const CVector&, const CVector&, short colour, const CString&) override { ++m_part->lines[colour]; }
  bool AddInsert(const CString& block, const CMat4x4&, const CString&) override {
    m_part->inserts.push_back(block);
    return true;
  }
  bool Save() override { return true; }

  // The references placed in the model, counting those inside the blocks they place.
  int PlacedReferences(const Part& part) const {
    int count = 0;
    for (const CString& name : part.inserts) count += 1 + PlacedReferences(blocks.at(name));
    return count;
  }

  Part model;
  std::map<CString, Part> blocks;

 private:
  Part* m_part = &model;
};

int Sum(const std::map<short, int>& counts) {
  int sum = 0;
  for (const auto& [colour, count] : counts) sum += count;
  return sum;
}

class ColladaExportMethods : public bim::test::SitedControl {
 protected:
  void SetUp() override {
    SitedControl::SetUp();
    m_path = fs::temp_directory_path() / ("collada_" + std::to_string(::getpid()) + ".dae");
    m_layer = CurrentLayer("Instalacion", layer_flags::kVisible);
  }
  void TearDown() override {
    fs::remove(m_path);
    SitedControl::TearDown();
  }

  CLayer* Layer() { return Document().m_layers.FindLayer(m_layer); }
  // Colours 1 to 6 in turn (the document gives a new entity its layer's).
  void Put(CEntity* entity, CLayer* layer = nullptr) {
    const short colour = short(1 + Document().m_layers.GetEntityCount() % 6);
    ASSERT_NE(Document().AddEntity(entity, false, layer ? layer : Layer(), 0), 0);
    entity->SetColor(colour);
  }
  CBlock* AddBlock(const char* name, CObArray& contents) {
    auto* block = new CBlock(name, "", 0, contents, nullptr);
    EXPECT_GT(Document().m_blocks.AddBlock(block), 0);
    return block;
  }
  // Every kind the drawing walk exports, a block placed twice in the model and once inside
  // another block, and a face on a hidden layer that the export leaves out.
  void BuildEveryKind() {
    Put(new CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0));
    Put(new CLine(CVector(0, 0, 0), CVector(3, 4, 5)));
    const double zigzag[] = {0, 0, 0, 1, 1, 0, 2, 0, 0, 3, 1, 1};
    Put(new CLine(zigzag, 4, 0));
    Put(new CArc(CVector(1, 2, 3), 4, 0.5, 2.5, CVector(0, 1, 1), 0.75));
    Put(new CCircle(CVector(1, 2, 0), 3, CVector(0, 0, 1), 2, 12));
    const double profile[] = {1, 0, 0, 2, 0, 1, 1, 0, 2};
    Put(new CPolygonMesh(CPolygonMesh::Revolution(CVector(0, 0, 0), CVector(0, 0, 1), profile, 3, 4)));
    const double base[] = {0, 0, 2, 0, 2, 3, 0, 3};
    Put(new CPrism(base, 4, 1, 2.5));
    Put(new CParamPrism(CPrism(base, 4, 4, 1), 100));
    Put(new CTorus(CVector(0, 1, 1), 4, 0.5, 0.25, 0.5, 2));
    Put(new CParamTorus(CTorus(CVector(0, 0, 1), 5, 1, 1, 0, 1.5), 100));
    Put(CPyramid::FromData({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true, CVector(1, 1, 3), 1.5).release());
    Put(new CSphere(CVector(9, 0, 0), CVector(10, 0, 0)));
    Put(new CPoint3D(CVector(7, 8, 9), 0));
    Put(new CNode(CVector(6, 0, 0)));
    ASSERT_NE(AddSurface(20, 0, 24, 3, 0.5), 0);
    const double cloud[] = {30, 0, 0, 31, 0, 0.5, 31, 1, 1, 30, 1, 0.2};
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    PointsCloudArrays arrays;
    arrays.points = cloud;
    arrays.count = 4;
    arrays.triangles = triangles;
    arrays.triangleCount = 2;
    Put(new CPointsCloud(arrays));
    std::vector<double> wallPoints{0, 10, 0, 6, 10, 0}, up{0, 0, 1};
    const LONG wall = CallLong(2601, {CComVariant(LONG(2)), CComVariant(wallPoints.data()), CComVariant::Bool(false),
                                      CComVariant(up.data()), CComVariant(3.0), CComVariant(0.2), CComVariant(0.0),
                                      CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant::Bool(false)});
    auto* host = dynamic_cast<CWall*>(Document().FindEntity(wall));
    ASSERT_NE(host, nullptr);
    auto* window = new CWallOpeningWindow;
    window->PlaceOnWall(host, 0, CVector(2, 10, 0));
    window->AttachToWall(host, 0);
    ASSERT_NE(Document().AddEntity(window, false, nullptr, 0), 0);

    CObArray valveParts;
    valveParts.Add(new CFace3D({0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, 0));
    valveParts.Add(new CFace3D({0, 0, 0}, {2, 0, 0}, {1, 0, 1}, {1, 0, 1}, 0));
    static_cast<CEntity*>(valveParts[1])->SetColor(5);
    CBlock* valve = AddBlock(kValve, valveParts);
    CMat4x4 lifted;
    lifted.m[3][2] = 1;
    CObArray filterParts;
    filterParts.Add(new CBlockRef(*valve, lifted));
    filterParts.Add(new CLine(CVector(0, 0, 0), CVector(0, 0, 1)));
    CBlock* filter = AddBlock("Filtro", filterParts);
    m_turned.SetRotationZ(M_PI / 2);
    m_turned.m[3][0] = 10;
    Put(new CBlockRef(*valve, m_turned));
    Put(new CBlockRef(*valve, CMat4x4()));
    Put(new CBlockRef(*filter, CMat4x4()));

    CLayer* hidden = Document().m_layers.CreateLayer("Oculta", 4, 0);
    Put(new CFace3D({0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}, 0), hidden);
  }
  bool Export(const fs::path& path) {
    return CallBool(kExportLayer, {CComVariant(m_layer), CComVariant(path.c_str()), CComVariant(kCollada)});
  }

  fs::path m_path;
  LONG m_layer = 0;
  CMat4x4 m_turned;
};

}  // namespace

TEST_F(ColladaExportMethods, AModelOfEveryKindOpensInAssimpWithItsMeshesFacesColoursAndReferences) {
  BuildEveryKind();
  CIGDoc::DrawingExportRequest shown;
  shown.visibleLayersOnly = true;
  CShapeCounter walked;
  ASSERT_TRUE(Document().ExportToDrawing(walked, shown));
  ASSERT_EQ(walked.blocks.size(), 2u);
  ASSERT_EQ(walked.model.inserts.size(), 3u);

  ASSERT_TRUE(Export(m_path));
  Assimp::Importer importer;
  importer.SetPropertyBool(AI_CONFIG_IMPORT_COLLADA_USE_COLLADA_NAMES, true);  // not the ids made of them
  const aiScene* scene = importer.ReadFile(m_path.string(), 0);
  ASSERT_TRUE(scene) << importer.GetErrorString();

  // A mesh for each colour of faces and each colour of lines of the model and of every block.
  std::size_t meshes = 0;
  int faces = 0, lines = 0;
  std::set<short> colours;
  for (const CShapeCounter::Part* part : {&walked.model, &walked.blocks[kValve], &walked.blocks["Filtro"]}) {
    meshes += part->faces.size() + part->lines.size();
    faces += Sum(part->faces);
    lines += Sum(part->lines);
    for (const auto& [colour, count] : part->faces) colours.insert(colour);
    for (const auto& [colour, count] : part->lines) colours.insert(colour);
  }
  EXPECT_EQ(scene->mNumMeshes, meshes);
  int readFaces = 0, readLines = 0;
  for (const aiMesh* mesh : std::span(scene->mMeshes, scene->mNumMeshes))
    (mesh->mPrimitiveTypes == aiPrimitiveType_LINE ? readLines : readFaces) += int(mesh->mNumFaces);
  EXPECT_EQ(readFaces, faces);
  EXPECT_EQ(readLines, lines);
  EXPECT_GT(Sum(walked.model.faces), 100) << "solids, walls, surfaces and the cloud all gave faces";
  EXPECT_GE(walked.model.faces.size(), 6u) << "the model's faces in six colours at least";

  // Each material the diffuse colour of its index in the model's colour table.
  ASSERT_EQ(scene->mNumMaterials, colours.size());
  for (const aiMaterial* material : std::span(scene->mMaterials, scene->mNumMaterials)) {
    aiString name;
    aiColor4D diffuse;
    ASSERT_EQ(material->Get(AI_MATKEY_NAME, name), aiReturn_SUCCESS);
    ASSERT_EQ(material->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse), aiReturn_SUCCESS);
    const short index = short(std::atoi(name.C_Str() + std::strlen("color_")));
    EXPECT_TRUE(colours.count(index)) << name.C_Str();
    const COLORREF rgb = Document().GetColorTable()->GetRGB(index);
    EXPECT_NEAR(diffuse.r, GetRValue(rgb) / 255.0, 1e-3) << name.C_Str();
    EXPECT_NEAR(diffuse.g, GetGValue(rgb) / 255.0, 1e-3) << name.C_Str();
    EXPECT_NEAR(diffuse.b, GetBValue(rgb) / 255.0, 1e-3) << name.C_Str();
  }

  // Every reference a node of its block's shared meshes, at its placement; the valve's two faces
  // of two colours come once as two meshes, however often the valve is placed.
  std::vector<const aiNode*> valves;
  std::set<unsigned> valveMeshes;
  int references = 0;
  const std::function<void(const aiNode*)> walk = [&](const aiNode* node) {
    const CString name = CString::FromUtf8(node->mName.C_Str());
    if (walked.blocks.count(name)) ++references;
    if (name == kValve) {
      valves.push_back(node);
      valveMeshes.insert(node->mMeshes, node->mMeshes + node->mNumMeshes);
    }
    for (const aiNode* child : std::span(node->mChildren, node->mNumChildren)) walk(child);
  };
  walk(scene->mRootNode);
  EXPECT_EQ(references, walked.PlacedReferences(walked.model));
  ASSERT_EQ(valves.size(), 3u) << "two in the model, one inside the filter";
  ASSERT_EQ(valveMeshes.size(), 2u);
  int valveFaces = 0;
  for (const unsigned mesh : valveMeshes) valveFaces += int(scene->mMeshes[mesh]->mNumFaces);
  EXPECT_EQ(valveFaces, 2);
  const aiNode* turned = nullptr;
  for (const aiNode* node : valves)
    if (std::fabs(node->mTransformation.a4 - 10) < 1e-6) turned = node;
  ASSERT_NE(turned, nullptr) << "the turned valve keeps its placement";
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      EXPECT_NEAR(turned->mTransformation[column][row], m_turned.m[row][column], 1e-6) << row << "," << column;
}

TEST_F(ColladaExportMethods, AnEmptyModelIsNotWrittenAndAFileThatCannotBeWrittenIsSaidAndFails) {
  kv::MessageBoxScript boxes;
  EXPECT_FALSE(Export(m_path)) << "a model without entities";
  EXPECT_FALSE(fs::exists(m_path));
  EXPECT_TRUE(boxes.Texts().empty());

  Put(new CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0));
  const fs::path folder = m_path.string() + ".d";
  fs::create_directories(folder);
  const fs::path notAFolder = folder / "plano.txt";
  std::ofstream(notAFolder) << "texto";
  const struct {
    fs::path path;
    const char* cause;
  } refused[] = {
      {"/sys/modelo.dae", "Acceso denegado"},          // a folder the system writes nothing into
      {notAFolder / "modelo.dae", "Ruta no válida"},   // a file standing where a folder should
      {folder, "Acceso denegado"},                     // a folder where the file should be
  };
  for (const auto& [path, cause] : refused) {
    SCOPED_TRACE(path);
    kv::MessageBoxScript said;
    said.Answer(IDOK);
    EXPECT_FALSE(Export(path));
    ASSERT_EQ(said.Texts().size(), 1u);
    EXPECT_EQ(said.Texts()[0], CString(cause) + ": " + path.c_str());
  }
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "nothing left beside";
  fs::remove_all(folder);

  EXPECT_TRUE(Export(m_path));
  EXPECT_TRUE(fs::exists(m_path));
}
