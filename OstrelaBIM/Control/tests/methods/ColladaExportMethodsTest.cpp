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

#include "OstrelaBIM/Control/tests/methods/EveryKindModel.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "Platform/Ui/MessageBox.h"

namespace fs = std::filesystem;

namespace {

constexpr DISPID kExportLayer = 1002;
constexpr LONG kCollada = 35;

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

class ColladaExportMethods : public bim::test::EveryKindControl {
 protected:
  void SetUp() override {
    EveryKindControl::SetUp();
    m_path = fs::temp_directory_path() / ("collada_" + std::to_string(::getpid()) + ".dae");
    UseLayer("Instalacion", layer_flags::kVisible);
  }
  void TearDown() override {
    fs::remove(m_path);
    EveryKindControl::TearDown();
  }

  bool Export(const fs::path& path) {
    return CallBool(kExportLayer, {CComVariant(m_layer), CComVariant(path.c_str()), CComVariant(kCollada)});
  }

  fs::path m_path;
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

// Collada has no text or point: each is a node, named by the text or "Punto", that places it.
TEST_F(ColladaExportMethods, TextsAndPointsAreNodesNamedByTheirTextThatPlaceThem) {
  Put(new CText("Sala de máquinas", CVector(1, 2, 3), CVector(0, 0, 1), 0.5, 0.7, M_PI / 2, 0));
  Put(new CPoint3D(CVector(7, 8, 9), 0));
  ASSERT_TRUE(Export(m_path));
  Assimp::Importer importer;
  importer.SetPropertyBool(AI_CONFIG_IMPORT_COLLADA_USE_COLLADA_NAMES, true);
  const aiScene* scene = importer.ReadFile(m_path.string(), 0);
  ASSERT_TRUE(scene) << importer.GetErrorString();
  std::map<CString, aiMatrix4x4> nodes;
  const std::function<void(const aiNode*)> walk = [&](const aiNode* node) {
    nodes[CString::FromUtf8(node->mName.C_Str())] = node->mTransformation;
    for (const aiNode* child : std::span(node->mChildren, node->mNumChildren)) walk(child);
  };
  walk(scene->mRootNode);
  ASSERT_EQ(nodes.count("Sala de máquinas"), 1u);
  const aiMatrix4x4& text = nodes.at("Sala de máquinas");
  // At its insertion point, its baseline turned a quarter to y, as long as the text is high.
  EXPECT_NEAR(text.a4, 1, 1e-6);
  EXPECT_NEAR(text.b4, 2, 1e-6);
  EXPECT_NEAR(text.c4, 3, 1e-6);
  EXPECT_NEAR(text.a1, 0, 1e-6);
  EXPECT_NEAR(text.b1, 0.5, 1e-6);
  EXPECT_NEAR(text.c3, 0.5, 1e-6) << "its plane's normal";
  ASSERT_EQ(nodes.count("Punto"), 1u);
  EXPECT_NEAR(nodes.at("Punto").a4, 7, 1e-6);
  EXPECT_NEAR(nodes.at("Punto").b4, 8, 1e-6);
  EXPECT_NEAR(nodes.at("Punto").c4, 9, 1e-6);
}
