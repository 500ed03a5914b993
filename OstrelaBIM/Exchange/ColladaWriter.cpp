/*
 * Gathers faces, lines, texts, points and block placements, then has assimp turn them into a
 * Collada file. The Add calls store into the part m_part points to, relative to its base point,
 * and BeginBlock directs them to a named block, which must exist before an insert can name it.
 * Save first turns the model and the blocks into meshes, one per colour, then builds the node tree
 * that refers to them by index, so a block placed many times shares its meshes. The file is
 * written only after the whole export has succeeded in memory.
 */
#include "OstrelaBIM/Exchange/ColladaWriter.h"

#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <algorithm>
#include <span>
#include <utility>

#include "Platform/Core/AtomicFile.h"
#include "Platform/Core/Exception.h"

namespace {

constexpr const char* kSceneName = "Escena";
constexpr const char* kModelName = "Modelo";
constexpr const char* kPointName = "Punto";

// Collada's own up axis is Y: a root turned from Z up to Y up makes the exporter write Z_UP and
// keep the coordinates as they are.
const aiMatrix4x4 kZUp(1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1);

aiString Text(const CString& text) { return aiString(text.ToUtf8()); }

// The model's row-vector matrix as assimp's column-vector one.
aiMatrix4x4 Transposed(const CMat4x4& m) {
  // Each row here is a column of the model's matrix, so the translation in m[3][0..2] ends up in
  // the fourth column.
  return aiMatrix4x4(ai_real(m.m[0][0]), ai_real(m.m[1][0]), ai_real(m.m[2][0]), ai_real(m.m[3][0]),
                     ai_real(m.m[0][1]), ai_real(m.m[1][1]), ai_real(m.m[2][1]), ai_real(m.m[3][1]),
                     ai_real(m.m[0][2]), ai_real(m.m[1][2]), ai_real(m.m[2][2]), ai_real(m.m[3][2]),
                     ai_real(m.m[0][3]), ai_real(m.m[1][3]), ai_real(m.m[2][3]), ai_real(m.m[3][3]));
}

// A mesh of the points, each face taking the next `sizes[i]` of them.
aiMesh* NewMesh(const CString& name, unsigned material, const std::vector<CVector>& points,
                const std::vector<int>& sizes, unsigned primitives) {
  // The mesh and its arrays come from plain new because assimp's destructors delete them.
  auto* mesh = new aiMesh;
  mesh->mName = Text(name);
  mesh->mMaterialIndex = material;
  mesh->mPrimitiveTypes = primitives;
  mesh->mNumVertices = unsigned(points.size());
  mesh->mVertices = new aiVector3D[points.size()];
  for (std::size_t i = 0; i < points.size(); ++i)
    mesh->mVertices[i] = aiVector3D(ai_real(points[i].x), ai_real(points[i].y), ai_real(points[i].z));
  mesh->mNumFaces = unsigned(sizes.size());
  mesh->mFaces = new aiFace[sizes.size()];
  // Indexes run on from face to face: sizes 3 and 4 give 0-2 and 3-6. No point is shared, so the
  // sizes must add up to the number of points.
  unsigned next = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    aiFace& face = mesh->mFaces[i];
    face.mNumIndices = unsigned(sizes[i]);
    face.mIndices = new unsigned[face.mNumIndices];
    for (unsigned& index : std::span(face.mIndices, face.mNumIndices)) index = next++;
  }
  return mesh;
}

// Moves the pointers into a new array that the aiScene will own. Clearing the vector is what keeps
// Scene's destructor from deleting the same objects again.
template <typename T>
T** HandOver(std::vector<T*>& items) {
  if (items.empty()) return nullptr;
  T** array = new T*[items.size()];
  std::copy(items.begin(), items.end(), array);
  items.clear();
  return array;
}

}  // namespace

// The meshes and materials gathered for the scene; those not handed to it are freed.
struct CColladaWriter::Scene {
  // Keeps a reference, not a copy, so the colour function must outlive the scene.
  explicit Scene(const ColourOf& colours) : colours(colours) {}
  ~Scene() {
    for (aiMesh* mesh : meshes) delete mesh;
    for (aiMaterial* material : materials) delete material;
  }
  unsigned Material(short colour) {
    // The index is taken before the material is added, so it is the place the new one will get; a
    // colour already met returns its first index. Without a colour function every material is
    // black.
    const auto [it, added] = materialOf.emplace(colour, unsigned(materials.size()));
    if (added) {
      const COLORREF rgb = colours ? colours(colour) : 0;
      const aiColor4D diffuse(GetRValue(rgb) / 255.f, GetGValue(rgb) / 255.f, GetBValue(rgb) / 255.f, 1.f);
      auto* material = new aiMaterial;
      material->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
      CString name;
      name.Format("color_%d", int(colour));
      const aiString text = Text(name);
      material->AddProperty(&text, AI_MATKEY_NAME);
      materials.push_back(material);
    }
    return it->second;
  }
  unsigned Add(aiMesh* mesh) {
    meshes.push_back(mesh);
    return unsigned(meshes.size() - 1);
  }

  const ColourOf& colours;
  std::map<short, unsigned> materialOf;
  std::vector<aiMesh*> meshes;
  std::vector<aiMaterial*> materials;
};

CColladaWriter::CColladaWriter(const CString& path, ColourOf colours) : m_path(path), m_colours(std::move(colours)) {}

// A name begun a second time starts empty and loses what it had gathered.
void CColladaWriter::BeginBlock(const CString& name, const CVector& base) {
  m_part = &m_blocks[name];
  *m_part = Part{};
  m_part->base = base;
}

void CColladaWriter::AddFace(const CVector* corners, int count, short colour, const CString&) {
  if (!corners || count < 3) return;
  std::vector<CVector>& points = m_part->faceCorners[colour];
  for (int i = 0; i < count; ++i) points.push_back(corners[i] - m_part->base);
  // Sizes and corners of a colour must grow together, since NewMesh shares out the corners by
  // these sizes.
  m_part->faceSizes[colour].push_back(count);
}

void CColladaWriter::AddLine(const CVector& a, const CVector& b, short colour, const CString&) {
  std::vector<CVector>& ends = m_part->lineEnds[colour];
  ends.push_back(a - m_part->base);
  ends.push_back(b - m_part->base);
}

// A text becomes an empty node that bears the text as its name. Its axes follow the baseline, the
// up vector and their normal, all as long as the text is high: a baseline of 6 with an up of 2
// gives an x axis of 2.
void CColladaWriter::AddText(const CString& text, const CVector& at, const CVector& baseline, const CVector& up,
                             short, const CString&) {
  const double height = up.Length(), length = baseline.Length();
  CVector normal = baseline.CrossProduct(up);
  // Must come before the divisions below; the null normal also catches a baseline parallel to the
  // up vector.
  if (height <= 0 || length <= 0 || normal.IsNull()) return;
  normal = normal * (height / normal.Length());
  const CVector x = baseline * (height / length), origin = at - m_part->base;
  CMat4x4 axes;
  const CVector rows[] = {x, up, normal, origin};
  for (int row = 0; row < 4; ++row) {
    axes.m[row][0] = rows[row].x;
    axes.m[row][1] = rows[row].y;
    axes.m[row][2] = rows[row].z;
  }
  m_part->markers.push_back({text, axes});
}

void CColladaWriter::AddPoint(const CVector& at, short, const CString&) {
  CMat4x4 placement;
  const CVector origin = at - m_part->base;
  placement.m[3][0] = origin.x, placement.m[3][1] = origin.y, placement.m[3][2] = origin.z;
  m_part->markers.push_back({kPointName, placement});
}

// Refusing a block not yet begun is what lets AddInsertNodes look up every insert with at(), which
// throws on a missing name.
bool CColladaWriter::AddInsert(const CString& block, const CMat4x4& placement, const CString&) {
  if (!m_blocks.count(block)) return false;
  m_part->inserts.push_back({block, placement});
  return true;
}

void CColladaWriter::AddMeshes(Scene& scene, Part& part, const CString& name) const {
  CString meshName;
  for (const auto& [colour, points] : part.faceCorners) {
    meshName.Format("%s_%d", name.GetString(), int(colour));
    part.meshes.push_back(scene.Add(NewMesh(meshName, scene.Material(colour), points, part.faceSizes.at(colour),
                                            aiPrimitiveType_TRIANGLE | aiPrimitiveType_POLYGON)));
  }
  for (const auto& [colour, ends] : part.lineEnds) {
    meshName.Format("%s_%d_lineas", name.GetString(), int(colour));
    // Every two ends make one line, so half as many faces of size 2 cover them all.
    part.meshes.push_back(scene.Add(
        NewMesh(meshName, scene.Material(colour), ends, std::vector<int>(ends.size() / 2, 2), aiPrimitiveType_LINE)));
  }
}

// The path holds the blocks open between the root and this node. Meeting one of them again would
// recurse without end, so that insert is skipped; erasing the name on the way back still lets the
// same block be placed again beside it.
void CColladaWriter::AddInsertNodes(aiNode& parent, const Part& part, std::set<CString>& path) const {
  std::vector<aiNode*> children;
  for (const Insert& insert : part.inserts) {
    const Part& block = m_blocks.at(insert.block);
    if (!path.insert(insert.block).second) continue;  // a block placing itself is drawn once
    auto* node = new aiNode(insert.block.ToUtf8());
    node->mParent = &parent;
    node->mTransformation = Transposed(insert.placement);
    node->mNumMeshes = unsigned(block.meshes.size());
    node->mMeshes = block.meshes.empty() ? nullptr : new unsigned[block.meshes.size()];
    std::copy(block.meshes.begin(), block.meshes.end(), node->mMeshes);
    AddInsertNodes(*node, block, path);
    AddMarkerNodes(*node, block);
    path.erase(insert.block);
    children.push_back(node);
  }
  parent.addChildren(unsigned(children.size()), children.data());
}

void CColladaWriter::AddMarkerNodes(aiNode& parent, const Part& part) {
  std::vector<aiNode*> children;
  for (const Insert& marker : part.markers) {
    auto* node = new aiNode(marker.block.ToUtf8());
    node->mParent = &parent;
    node->mTransformation = Transposed(marker.placement);
    children.push_back(node);
  }
  parent.addChildren(unsigned(children.size()), children.data());
}

bool CColladaWriter::Save() {
  // Frees whatever has not been handed over if something throws before the scene takes it.
  Scene parts(m_colours);
  AddMeshes(parts, m_model, kModelName);
  // Every block gets its mesh indexes before any node is built, as the nodes copy them.
  for (auto& [name, block] : m_blocks) AddMeshes(parts, block, name);

  aiScene scene;
  scene.mRootNode = new aiNode(kSceneName);
  scene.mRootNode->mTransformation = kZUp;
  // The root holds no meshes of its own, or the exporter would wrap it in another node.
  auto* model = new aiNode(kModelName);
  model->mNumMeshes = unsigned(m_model.meshes.size());
  model->mMeshes = m_model.meshes.empty() ? nullptr : new unsigned[m_model.meshes.size()];
  std::copy(m_model.meshes.begin(), m_model.meshes.end(), model->mMeshes);
  AddMarkerNodes(*model, m_model);
  scene.mRootNode->addChildren(1, &model);
  std::set<CString> path;
  AddInsertNodes(*scene.mRootNode, m_model, path);
  // The counts are read before HandOver, which empties the vectors.
  scene.mNumMeshes = unsigned(parts.meshes.size());
  scene.mMeshes = HandOver(parts.meshes);
  scene.mNumMaterials = unsigned(parts.materials.size());
  scene.mMaterials = HandOver(parts.materials);

  Assimp::Exporter exporter;
  // The exporter owns the blob, so it must stay alive until the bytes are written.
  const aiExportDataBlob* blob = exporter.ExportToBlob(&scene, "collada", 0);
  if (!blob) {
    m_failure = CString(exporter.GetErrorString());
    return false;
  }
  kv::AtomicFileWriter file(m_path);
  // Commit runs only after a complete write.
  if (file.Write(blob->data, blob->size) && file.Commit()) return true;
  m_failure = CFileException(CFileException::OsErrorToCause(file.Error()), file.Error(), m_path).GetErrorMessage();
  return false;
}
