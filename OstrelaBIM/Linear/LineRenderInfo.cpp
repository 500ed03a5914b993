/*
 * Keeps the data of a solid linear element and turns it into the drawn axis, the section rings and
 * the stiffener plates. BuildRenderRings and GetLocalToWorldMatrix both take their ends from
 * GetAxisPoints, so rings and frame agree on displacement and trims. Stiffener plates share the
 * section, angle and offsets but are placed from the element's own points. The stiffeners are an
 * optional owned object, absent until SetStiffeners receives a count of zero or more.
 */
#include "OstrelaBIM/Linear/LineRenderInfo.h"

#include "OstrelaBIM/Linear/LineDirections.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"

// ---- Stiffeners

CLineRenderRigidizadores& CLineRenderRigidizadores::operator=(const CLineRenderRigidizadores& other) {
  Set(other.m_count, other.m_thickness, other.m_memberLength, other.m_memberOffset, other.m_refNode);
  return *this;
}

void CLineRenderRigidizadores::Set(int count, double thickness, double memberLength, double memberOffset,
                                   int refNode) {
  m_count = count;
  m_thickness = thickness;
  m_memberLength = memberLength;
  m_memberOffset = memberOffset;
  m_refNode = refNode;
}

bool CLineRenderRigidizadores::GetPlate(const CLineSection& section, double angle, double offsetX, double offsetY,
                                        int startNode, const CVector& first, const CVector& second, double length,
                                        int index, CVector startRing[4], CVector endRing[4]) const {
  if (!IsValid() || index < 0) return false;
  // The count is of plates between the member's ends, which have their own: 3 on a length of 8
  // gives a step of 2 and positions 0, 2, 4, 6 and 8. IsValid keeps the divisor at 1 or more.
  const double step = m_memberLength / (m_count + 1);
  const CVector direction = UnitOrAsIs(second - first);
  int number = 0;
  // A member of no length still has its start plate; the walk needs a step to move on.
  for (double s = 0; s < m_memberLength || IsWithin(s, m_memberLength, kEpsilon); s += step) {
    // An element owns the positions after its start up to and including its end, so a plate at a
    // joint belongs to one element only. With a step of 2, an element at offset 4 and 4 long owns
    // 6 and 8. The member's very first plate goes to the element at offset 0.
    const bool atMemberStart = IsNearZero(s) && IsNearZero(m_memberOffset);
    const bool onElement = s > m_memberOffset && !IsWithin(s, m_memberOffset, kEpsilon) &&
                           (s < m_memberOffset + length || IsWithin(s, m_memberOffset + length, kEpsilon));
    // The counter advances only for plates on this element, so index counts from 0 within the
    // element, in the member's direction.
    if ((atMemberStart || onElement) && number++ == index) {
      double t = s - m_memberOffset;
      // An element whose start node isn't the reference node is measured from its other end: 1
      // along a length of 4 becomes 3.
      if (startNode != m_refNode) t = length - t;
      const CVector centre = first + direction * t;
      CVector corners[4];
      if (!section.GetBoundingRectangle(length, corners, t)) return false;
      const double outline[8] = {corners[0].x, corners[0].y, corners[1].x, corners[1].y,
                                 corners[2].x, corners[2].y, corners[3].x, corners[3].y};
      // The plate is centred on its position, half the thickness to each side.
      ComputeSectionRings(centre - direction * (m_thickness / 2), centre + direction * (m_thickness / 2), outline,
                          angle, offsetX, offsetY, startRing, endRing, 4, nullptr);
      return true;
    }
    if (step <= 0) break;
  }
  return false;
}

// ---- Render information

CLineRenderInfo::~CLineRenderInfo() = default;

CLineRenderInfo& CLineRenderInfo::operator=(const CLineRenderInfo& other) {
  // Reset below would wipe the source if it were the same object.
  if (&other == this) return *this;
  Reset();
  m_section = other.m_section;
  m_options = other.m_options;
  m_color = other.m_color;
  m_circleDivisions = other.m_circleDivisions;
  m_angle = other.m_angle;
  m_offsetX = other.m_offsetX;
  m_offsetY = other.m_offsetY;
  m_startTrim = other.m_startTrim;
  m_endTrim = other.m_endTrim;
  m_startDisplacement = other.m_startDisplacement;
  m_endDisplacement = other.m_endDisplacement;
  m_marksDistance = other.m_marksDistance;
  // Reset has dropped the old stiffeners, so valid ones are rebuilt as this object's own copy and
  // invalid ones leave none.
  if (other.HasStiffeners()) {
    const CLineRenderRigidizadores& s = *other.m_stiffeners;
    SetStiffeners(s.GetCount(), s.GetThickness(), s.GetMemberLength(), s.GetMemberOffset(), s.GetRefNode());
  }
  // Has to follow the copy of the options, which would overwrite the flag.
  SetModified(true);
  return *this;
}

// Returns the settings to the values of the member initialisers and drops the stiffeners and
// block. Clearing the options also clears the modified flag.
void CLineRenderInfo::Reset() {
  m_options = 0;
  m_section.Clear();
  m_angle = 0;
  m_color = 7;
  m_circleDivisions = 25;
  m_offsetX = m_offsetY = 0;
  m_startDisplacement = m_endDisplacement = CVector();
  m_startTrim = m_endTrim = 0;
  m_stiffeners.reset();
  m_marksDistance = 0;
  m_block.reset();
}

// Offsets, trims, displacements and marks are kept.
bool CLineRenderInfo::SetSection(int outerCount, const double* outer, int innerCount, const double* inner,
                                 double angle, short color) {
  m_section.SetContours(outerCount, outer, innerCount, inner);
  m_angle = angle;
  m_color = color;
  return true;
}

bool CLineRenderInfo::SetStiffeners(int count, double thickness, double memberLength, double memberOffset,
                                    int refNode) {
  // A negative count removes the stiffeners. Zero is valid and leaves just the plates at the
  // member's ends.
  if (count < 0) {
    DeleteStiffeners();
    return true;
  }
  if (m_stiffeners)
    m_stiffeners->Set(count, thickness, memberLength, memberOffset, refNode);
  else
    m_stiffeners = std::make_unique<CLineRenderRigidizadores>(count, thickness, memberLength, memberOffset, refNode);
  return true;
}

int CLineRenderInfo::GetMemorySize() const { return m_section.GetMemorySize() + 96 + (m_stiffeners ? 32 : 0); }

double CLineRenderInfo::GetRenderedLength(const CVector& first, const CVector& second) const {
  // Displaced ends 5 apart with trims of 0.2 and 0.3 give 4.5. Trims longer than the axis give a
  // negative length.
  return (second + m_endDisplacement).Distance(first + m_startDisplacement) - m_startTrim - m_endTrim;
}

void CLineRenderInfo::GetAxisPoints(const CVector& first, const CVector& second, CVector& start, CVector& end) const {
  start = first.CopyAsPoint() + m_startDisplacement;
  end = second.CopyAsPoint() + m_endDisplacement;
  if (IsNearZero(m_startTrim) && IsNearZero(m_endTrim)) return;
  // Trims run along the displaced axis, so the displacements come first. With points (0,0,0) and
  // (4,0,0) and an end displacement of (0,3,0), the axis is 5 long and a start trim of 1 moves the
  // start to (0.8,0.6,0). The direction is taken once, before either end moves.
  const CVector direction = UnitOrAsIs(end - start);
  if (!IsNearZero(m_startTrim)) start = start + direction * m_startTrim;
  if (!IsNearZero(m_endTrim)) end = end - direction * m_endTrim;
}

void CLineRenderInfo::GetLocalToWorldMatrix(const CVector& first, const CVector& second, CMat4x4& out) const {
  CVector start, end;
  GetAxisPoints(first, second, start, end);
  out.SetPlaneSystem(start, end, m_angle, m_offsetX, m_offsetY);
}

int CLineRenderInfo::BuildRenderRings(const CVector& first, const CVector& second, CVector* startRing,
                                      CVector* endRing, int count, const CMat4x4* m) {
  CVector start, end;
  GetAxisPoints(first, second, start, end);
  return m_section.BuildRenderRings(m_offsetX, m_offsetY, m_angle, start, end, startRing, endRing, count,
                                    m_circleDivisions, m);
}

bool CLineRenderInfo::GetStiffener(int startNode, const CVector& first, const CVector& second, double length,
                                   int index, CVector startRing[4], CVector endRing[4]) const {
  // HasStiffeners is tested first because the pointer may be null.
  return HasStiffeners() && m_stiffeners->GetPlate(m_section, m_angle, m_offsetX, m_offsetY, startNode, first,
                                                   second, length, index, startRing, endRing);
}

bool CLineRenderInfo::IsSameAxisDisplacement(const CVector& start, const CVector& end) const {
  return start.IsEqual(m_startDisplacement, kEpsilon) && end.IsEqual(m_endDisplacement, kEpsilon);
}

bool CLineRenderInfo::SetAxisDisplacement(const CVector& start, const CVector& end) {
  m_startDisplacement = start.CopyAsPoint();
  m_endDisplacement = end.CopyAsPoint();
  return true;
}

bool CLineRenderInfo::IsSameMarks(int options, double distance) const {
  // Only the mark bits are compared, so 0x11 matches a stored 0x10.
  return (DWORD(options) & kMarkOptions) == (m_options & kMarkOptions) &&
         IsWithin(distance, m_marksDistance, kEpsilon);
}

// Each bit is set or cleared on its own, so the modified flag keeps its value.
void CLineRenderInfo::SetMarks(int options, double distance) {
  SetStartMark((options & kStartMark) != 0);
  SetEndMark((options & kEndMark) != 0);
  SetFlexible((options & kFlexible) != 0);
  SetMarksDistance(distance);
}
