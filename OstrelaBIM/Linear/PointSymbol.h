#pragma once
// What a point asks of the block reference that stands for it beyond CEntity. The block-reference
// kind implements it and registers how one is made from a block; until then a point keeps its
// marker.
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Core/String.h"

class CBlock;
class CEntity;

class IPointSymbol {
 public:
  virtual ~IPointSymbol() = default;
  virtual CString GetRefBlockName() const = 0;
  virtual void SetMatrix(const CMat4x4& placement) = 0;
};

// A new block reference of the block under the placement (row vectors), owned by the caller.
using PointSymbolMaker = CEntity* (*)(const CBlock& block, const CMat4x4& placement);
PointSymbolMaker SetPointSymbolMaker(PointSymbolMaker maker);
PointSymbolMaker GetPointSymbolMaker();
