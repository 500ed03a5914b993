#pragma once
// The model's Collada export through assimp: the walk's faces and lines in meshes by colour (a
// material of the colour's RGB each), every block's own meshes written once, and each block
// reference a node placing them, nested as the blocks place one another. Z is up, in metres.
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "Platform/Core/Types.h"

struct aiNode;

class CColladaWriter : public bim::COpenDWG {
 public:
  using ColourOf = std::function<COLORREF(short index)>;
  CColladaWriter(const CString& path, ColourOf colours);

  void BeginBlock(const CString& name, const CVector& base) override;
  void EndBlock() override { m_part = &m_model; }
  void AddFace(const CVector* corners, int count, short colour, const CString& layer) override;
  void AddLine(const CVector& a, const CVector& b, short colour, const CString& layer) override;
  // A node of the block's meshes; false for a block not defined before it.
  bool AddInsert(const CString& block, const CMat4x4& placement, const CString& layer) override;
  // False, with Failure() telling why, when the file could not be written.
  bool Save() override;
  CString Failure() const { return m_failure; }

 private:
  struct Insert {
    CString block;
    CMat4x4 placement;
  };
  // The model's or one block's shapes: corners of faces and ends of lines by colour, each face's
  // corner count, and the blocks it places.
  struct Part {
    CVector base;
    std::map<short, std::vector<CVector>> faceCorners;
    std::map<short, std::vector<int>> faceSizes;
    std::map<short, std::vector<CVector>> lineEnds;
    std::vector<Insert> inserts;
    std::vector<unsigned> meshes;  // the scene's, once built
  };

  struct Scene;
  void AddMeshes(Scene& scene, Part& part, const CString& name) const;
  void AddInsertNodes(aiNode& parent, const Part& part, std::set<CString>& path) const;

  CString m_path;
  ColourOf m_colours;
  Part m_model;
  std::map<CString, Part> m_blocks;
  Part* m_part = &m_model;
  CString m_failure;
};
