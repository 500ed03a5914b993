#pragma once
// The model's Collada export (type 35) through assimp: the walk's faces in one mesh per colour
// (a material of the colour's RGB), each block's faces in meshes of their own, and every block
// reference a node placing them, nested as the blocks are.
#include <functional>
#include <map>
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Model/OpenDWG.h"

class CColladaWriter : public bim::COpenDWG {
 public:
  using ColourOf = std::function<COLORREF(short index)>;
  CColladaWriter(const CString& path, ColourOf colours);

  void BeginBlock(const CString& name, const CVector& base) override;
  void EndBlock() override { m_block = nullptr; }
  // Faces of 3 corners, and 4 as two triangles.
  void AddFace(const CVector* corners, int count, short colour, const CString& layer) override;
  bool AddInsert(const CString& block, const CMat4x4& placement, const CString& layer) override;
  // False when no face was written or the file could not be written.
  bool Save() override;

 private:
  struct Insert {
    CString block;
    CMat4x4 placement;
  };
  // The faces of the model or of one block, by colour, and the blocks it places.
  struct Part {
    std::map<short, std::vector<CVector>> triangles;
    std::vector<Insert> inserts;
  };

  CString m_path;
  ColourOf m_colours;
  Part m_model;
  std::map<CString, Part> m_blocks;
  Part* m_block = nullptr;
};
