// A block reference standing for a linear element's section: placed along the drawn axis in the
// section frame and sized by the block's length, width and height parameters.
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Linear/PointSymbol.h"

namespace {

constexpr DWORD kDrawSolid = 0x8;

}  // namespace

bool CLineRenderInfo::BuildBlock(CEntitySet* owner, IModelDocument* document, const CBlock* block,
                                 const double* values, int count, const CVector& first, const CVector& second) {
  m_block.reset();
  const PointSymbolMaker make = GetPointSymbolMaker();
  if (!block || !make) return false;
  CVector start, end;
  GetAxisPoints(first, second, start, end);
  // Blocks are turned with the section but never moved off the axis.
  CMat4x4 placement;
  placement.SetPlaneSystem(start, end, m_angle, 0, 0);
  m_block.reset(make(*block, placement));
  if (!m_block) return false;
  m_block->SetColor(m_color);
  m_block->SetOwner(owner);
  m_block->SetDocument(document);
  m_block->SetParamValue("tkLong", start.Distance(end));
  if (values && count > 0 && !IsNearZero(values[0])) m_block->SetParamValue("tkAnch", values[0]);
  if (values && count > 1 && !IsNearZero(values[1])) m_block->SetParamValue("tkAlto", values[1]);
  m_block->ComputeFromParams(document);
  return true;
}

void CLineRenderInfo::DrawBlock() const {
  if (m_block) m_block->Draw(kDrawSolid, nullptr);
}
