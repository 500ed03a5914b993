#pragma once
// ILinearElement: what the document asks of a linear element (bar, pipe, duct) beyond CEntity: the
// render information that gives it its solid look and its pieces. The linear kind
// implements it, so "is a linear element" is a cast to this interface. Values are compared with
// the present ones within 1e-8.
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/Entity.h"

class CBlockTable;

// The placement every swept rendering shares: end offsets along the axis, the section's offset
// from the axis, its rotation about the axis and its colour.
struct RenderPlacement {
  double startOffset = 0, endOffset = 0;
  double sectionX = 0, sectionY = 0;
  double rotation = 0;
  short color = 0;
};

struct TubeRenderInfo {
  double outerRadius = 0, innerRadius = 0;
  short color = 0;
  DWORD flags = 0;
};

struct PipeRenderInfo {
  double outerRadius = 0, innerRadius = 0;
  RenderPlacement placement;
  short circleDivisions = 25;
  DWORD flags = 0;
  int options = 0;
  double marksLength = 0;
};

struct DuctRenderInfo {
  double width = 0, height = 0, thickness = 0;
  RenderPlacement placement;
  DWORD flags = 0;
  int options = 0;
  double marksLength = 0;
};

struct BlockRenderInfo {
  CString blockName;
  std::vector<double> parameters;
  RenderPlacement placement;
  DWORD flags = 0;
};

// A section of any shape: outer and inner contours as (x, y) pairs in the section plane. The short
// form leaves rotation and colour as they are.
struct SweptSection {
  short kind = 0;
  std::vector<double> outer, inner;
  double rotation = 0;
  short color = 0;
  bool shortForm = false;
};

class ILinearElement {
 public:
  virtual ~ILinearElement() = default;

  // ---- Render information; each setter makes it when the element has none.
  virtual bool IsSameTubeRenderInfo(const TubeRenderInfo& info) const = 0;
  virtual void SetTubeRenderInfo(const TubeRenderInfo& info) = 0;
  virtual bool IsSamePipeRenderInfo(const PipeRenderInfo& info) const = 0;
  virtual void SetPipeRenderInfo(const PipeRenderInfo& info) = 0;
  virtual bool IsSameDuctRenderInfo(const DuctRenderInfo& info) const = 0;
  virtual void SetDuctRenderInfo(const DuctRenderInfo& info) = 0;
  virtual void SetBlockRenderInfo(const BlockRenderInfo& info, const CBlockTable& blocks) = 0;
  virtual void SetSweptSection(const SweptSection& section) = 0;
  // Points of both arrays, count each; no points clears the openings.
  virtual void AddRenderOpening(int count, const CVector* first, const CVector* second) = 0;
  virtual void GetSectionOffsets(double& x, double& y) const = 0;
  virtual void SetSectionOffsets(double x, double y) = 0;
  virtual void GetEndOffsets(double& start, double& end) const = 0;
  // Only a rendered element has its trims already set.
  virtual bool IsSameRenderOffsets(double start, double end) const = 0;
  virtual void SetEndOffsets(double start, double end) = 0;
  virtual bool SetHinges(short start, short end) = 0;
  // Spread along the chain of aligned elements that holds the element: its total length, the
  // length before this element and the chain's node at this element. A negative count removes them.
  virtual void SetStiffeners(short count, double thickness, double chainLength, double lengthBefore, int node) = 0;
  virtual bool IsSameAxisDisplacement(const CVector& start, const CVector& end) const = 0;
  virtual void SetAxisDisplacement(const CVector& start, const CVector& end) = 0;
  virtual void SetVertexColors(const short* colors, int count) = 0;
  // The box of the rendered points; false while there are none.
  virtual bool GetRenderPointsBox(CBoundingCube& box) const = 0;

  // ---- Pieces (the end nodes are kept through IElementEnds, NodeLinks.h)
  virtual bool SetVertex(int index, const CVector& point) = 0;
  // A new two-vertex element of the same kind from p0 to p1 that copies this one's properties.
  virtual std::unique_ptr<CEntity> MakePiece(const CVector& p0, const CVector& p1) const = 0;
};

inline ILinearElement* AsLinearElement(CEntity& entity) { return dynamic_cast<ILinearElement*>(&entity); }
inline const ILinearElement* AsLinearElement(const CEntity& entity) {
  return dynamic_cast<const ILinearElement*>(&entity);
}
