#pragma once
// The model's PDF export: the faces and lines of the drawing walk projected along the viewing
// direction onto one landscape A4 page, the faces filled far to near in their colours and
// outlined, the drawing fitted within the margins. Blocks are not kept: their references come
// as the placed geometry.
#include <functional>
#include <vector>

#include "OstrelaBIM/Model/OpenDWG.h"
#include "Platform/Core/Types.h"

class CPdfDrawingWriter : public bim::COpenDWG {
 public:
  using ColourOf = std::function<COLORREF(short index)>;
  CPdfDrawingWriter(const CString& path, ColourOf colours);

  void BeginBlock(const CString& name, const CVector& base) override;
  void EndBlock() override { m_inBlock = false; }
  void AddFace(const CVector* corners, int count, short colour, const CString& layer) override;
  void AddLine(const CVector& a, const CVector& b, short colour, const CString& layer) override;
  void AddPolyline(const std::vector<CVector>& points, bool closed, bool flat, short colour,
                   const CString& layer) override;
  void SetViewDirection(const CVector& direction) override { m_direction = direction; }
  // False when nothing was drawn or the file could not be written.
  bool Save() override;

 private:
  struct Shape {
    std::vector<CVector> points;
    short colour;
    bool filled;
  };
  CString m_path;
  ColourOf m_colours;
  std::vector<Shape> m_shapes;
  CVector m_direction{0, 0, -1};
  bool m_inBlock = false;
};
