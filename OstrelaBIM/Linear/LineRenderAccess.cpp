// What a linear element answers from its render information, and the rings of its swept
// section: without render information it is a wire of the entity colour, angle, offsets and
// trims 0.
#include <vector>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"

bool CLine::IsWire() const { return !m_renderInfo || m_renderInfo->IsSectionEmpty(); }

// Not the opposite of IsWire: an element with a block but an empty section is both a wire and
// renderable.
bool CLine::IsRenderable() const {
  return m_renderInfo && (!m_renderInfo->IsSectionEmpty() || m_renderInfo->HasBlock());
}

short CLine::GetRenderColor() const { return m_renderInfo ? m_renderInfo->GetColor() : GetColor(); }

// Without render information the call does nothing; in particular the entity's own colour, which
// GetRenderColor then answers, is not changed.
void CLine::SetRenderColor(short color) {
  if (m_renderInfo) m_renderInfo->SetColor(color);
}

double CLine::GetSectionAngle() const { return m_renderInfo ? m_renderInfo->GetSectionAngle() : 0; }

void CLine::SetSectionAngle(double angle) {
  if (m_renderInfo) m_renderInfo->SetSectionAngle(angle);
}

double CLine::GetSectionOffsetX() const { return m_renderInfo ? m_renderInfo->GetOffsetX() : 0; }

double CLine::GetSectionOffsetY() const { return m_renderInfo ? m_renderInfo->GetOffsetY() : 0; }

bool CLine::HasSectionOffset() const { return !IsNearZero(GetSectionOffsetX()) || !IsNearZero(GetSectionOffsetY()); }

double CLine::GetStartTrim() const { return m_renderInfo ? m_renderInfo->GetStartTrim() : 0; }

double CLine::GetEndTrim() const { return m_renderInfo ? m_renderInfo->GetEndTrim() : 0; }

bool CLine::HasCircularSection() const { return m_renderInfo && m_renderInfo->IsCircle(); }

// IsRenderable comes first because it proves the render information exists before it is
// dereferenced. Stiffeners on an element with neither section nor block are not reported.
bool CLine::HasStiffeners() const { return IsRenderable() && m_renderInfo->HasStiffeners(); }

// With render information the length is that of the displaced and trimmed axis, which needs both
// vertices; otherwise it is the plain length.
double CLine::GetRenderedLength() const {
  if (!m_renderInfo) return GetLength();
  CheckVertexIndex(1);
  return m_renderInfo->GetRenderedLength(V(0), V(1));
}

bool CLine::GetRenderPointsBox(CBoundingCube& box) const {
  // A non-wire element has render information, so the calls below need no null test of their own.
  if (!IsLine() || IsWire()) return false;
  const int count = m_renderInfo->GetVertexCount();
  if (count <= 0) return false;
  // Both rings need room for the full vertex count, which for a circle depends on the divisions.
  // The box is written only after the rings are built, so a false result leaves it as it was.
  std::vector<CVector> start(static_cast<std::size_t>(count)), end(static_cast<std::size_t>(count));
  if (!m_renderInfo->BuildRenderRings(V(0), V(1), start.data(), end.data(), count, nullptr)) return false;
  box.SetFromPoints(start.data(), end.data(), count);
  return true;
}
