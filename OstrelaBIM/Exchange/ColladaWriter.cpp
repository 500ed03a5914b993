#include "OstrelaBIM/Exchange/ColladaWriter.h"

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "Platform/Core/Encoding.h"

namespace {

constexpr int kDeepestNesting = 32;

aiMatrix4x4 Matrix(const CMat4x4& m) {
  // Our matrices take row vectors (the origin in the last row); assimp's take column vectors.
  return aiMatrix4x4(float(m.m[0][0]), float(m.m[1][0]), float(m.m[2][0]), float(m.m[3][0]), float(m.m[0][1]),
                     float(m.m[1][1]), float(m.m[2][1]), float(m.m[3][1]), float(m.m[0][2]), float(m.m[1][2]),
                     float(m.m[2][2]), float(m.m[3][2]), 0, 0, 0, 1);
}

// What the scene is built from: its meshes and materials as they are made.
struct SceneParts {
  std::vector<aiMesh*> meshes;
  std::vector<aiMaterial*> materials;
  std::map<short, unsigned> materialOfColour;
};

}  // namespace

CColladaWriter::CColladaWriter(const CString& path, ColourOf colours) : m_path(path), m_colours(std::move(colours)) {}

void CColladaWriter::BeginBlock(const CString& name, const CVector& /*base*/) { m_block = &m_blocks[name]; }

void CColladaWriter::AddFace(const CVector* corners, int count, short colour, const CString& /*layer*/) {
  if (!corners || count < 3 || count > 4) return;
  std::vector<CVector>& triangles = (m_block ? *m_block : m_model).triangles[colour];
  triangles.insert(triangles.end(), {corners[0], corners[1], corners[2]});
  if (count == 4) triangles.insert(triangles.end(), {corners[0], corners[2], corners[3]});
}

bool CColladaWriter::AddInsert(const CString& block, const CMat4x4& placement, const CString& /*layer*/) {
  if (!m_blocks.count(block) || (m_block && m_block == &m_blocks[block])) return false;
  (m_block ? *m_block : m_model).inserts.push_back({block, placement});
  return true;
}

bool CColladaWriter::Save() {
  SceneParts parts;
  std::map<const Part*, std::vector<unsigned>> meshesOf;
  std::size_t faces = 0;
  const auto meshes = [&](const Part& part) -> const std::vector<unsigned>& {
    auto [known, added] = meshesOf.try_emplace(&part);
    if (!added) return known->second;
    for (const auto& [colour, triangles] : part.triangles) {
      auto [material, newColour] = parts.materialOfColour.try_emplace(colour, unsigned(parts.materials.size()));
      if (newColour) {
        auto* made = new aiMaterial;
        const COLORREF rgb = m_colours ? m_colours(colour) : 0xC0C0C0;
        const aiColor3D diffuse((rgb & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, ((rgb >> 16) & 0xFF) / 255.f);
        made->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
        const aiString name(("Color" + std::to_string(colour)).c_str());
        made->AddProperty(&name, AI_MATKEY_NAME);
        parts.materials.push_back(made);
      }
      auto* mesh = new aiMesh;
      mesh->mName = aiString(("Mesh" + std::to_string(parts.meshes.size())).c_str());
      mesh->mMaterialIndex = material->second;
      mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
      mesh->mNumVertices = unsigned(triangles.size());
      mesh->mVertices = new aiVector3D[triangles.size()];
      for (std::size_t i = 0; i < triangles.size(); ++i)
        mesh->mVertices[i] = aiVector3D(float(triangles[i].x), float(triangles[i].y), float(triangles[i].z));
      mesh->mNumFaces = unsigned(triangles.size() / 3);
      mesh->mFaces = new aiFace[mesh->mNumFaces];
      for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        mesh->mFaces[f].mNumIndices = 3;
        mesh->mFaces[f].mIndices = new unsigned[3]{3 * f, 3 * f + 1, 3 * f + 2};
      }
      known->second.push_back(unsigned(parts.meshes.size()));
      parts.meshes.push_back(mesh);
    }
    return known->second;
  };
  // A node showing a part's meshes, with a child for each block it places.
  std::function<aiNode*(const Part&, const CString&, int)> node = [&](const Part& part, const CString& name, int depth) {
    auto* made = new aiNode(name.GetString());
    const std::vector<unsigned>& own = meshes(part);
    for (const auto& [colour, triangles] : part.triangles) faces += triangles.size() / 3;
    made->mNumMeshes = unsigned(own.size());
    made->mMeshes = new unsigned[own.size()];
    std::copy(own.begin(), own.end(), made->mMeshes);
    std::vector<aiNode*> children;
    if (depth < kDeepestNesting)
      for (const Insert& insert : part.inserts) {
        aiNode* child = node(m_blocks.at(insert.block), insert.block, depth + 1);
        child->mTransformation = Matrix(insert.placement);
        child->mParent = made;
        children.push_back(child);
      }
    made->mNumChildren = unsigned(children.size());
    made->mChildren = new aiNode*[children.size()];
    std::copy(children.begin(), children.end(), made->mChildren);
    return made;
  };
  auto scene = std::make_unique<aiScene>();
  scene->mRootNode = node(m_model, "Modelo", 0);
  if (parts.materials.empty()) parts.materials.push_back(new aiMaterial);
  scene->mNumMeshes = unsigned(parts.meshes.size());
  scene->mMeshes = new aiMesh*[parts.meshes.size()];
  std::copy(parts.meshes.begin(), parts.meshes.end(), scene->mMeshes);
  scene->mNumMaterials = unsigned(parts.materials.size());
  scene->mMaterials = new aiMaterial*[parts.materials.size()];
  std::copy(parts.materials.begin(), parts.materials.end(), scene->mMaterials);
  if (faces == 0) return false;
  Assimp::Exporter exporter;
  return exporter.Export(scene.get(), "collada", kv::Cp1252ToUtf8(m_path.GetString())) == aiReturn_SUCCESS;
}
