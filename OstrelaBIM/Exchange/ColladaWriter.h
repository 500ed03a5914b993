#pragma once
// The model's Collada export through assimp: the walk's faces and lines in meshes by colour (a
// material of the colour's RGB each), every block's own meshes written once, and each block
// reference a node placing them, nested as the blocks place one another. Collada has no text or
// point: a text is a node named by its text that places its axes, a point a node "Punto" at it.
// Z is up, in metres.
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
  void AddText(const CString& text, const CVector& at, const CVector& baseline, const CVector& up, short colour,
               const CString& layer) override;
  void AddPoint(const CVector& at, short colour, const CString& layer) override;
  // A node of the block's meshes; false for a block not defined before it.
  bool AddInsert(const CString& block, const CMat4x4& placement, const CString& layer) override;
  // False, with Failure() telling why, when the file could not be written.
  bool Save() override;
  CString Failure() const override { return m_failure; }

 private:
  // A block placed, or a text's or point's node.
  struct Insert {
    CString block;
    CMat4x4 placement;
  };
  // The model's or one block's shapes: corners of faces and ends of lines by colour, each face's
  // corner count, the blocks it places, and its texts and points.
  struct Part {
    CVector base;
    std::map<short, std::vector<CVector>> faceCorners;
    std::map<short, std::vector<int>> faceSizes;
    std::map<short, std::vector<CVector>> lineEnds;
    std::vector<Insert> inserts;
    std::vector<Insert> markers;
    std::vector<unsigned> meshes;  // the scene's, once built
  };

  struct Scene;
  void AddMeshes(Scene& scene, Part& part, const CString& name) const;
  void AddInsertNodes(aiNode& parent, const Part& part, std::set<CString>& path) const;
  static void AddMarkerNodes(aiNode& parent, const Part& part);

  CString m_path;
  ColourOf m_colours;
  Part m_model;
  std::map<CString, Part> m_blocks;
  Part* m_part = &m_model;
  CString m_failure;
};
