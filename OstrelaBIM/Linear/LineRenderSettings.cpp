// How a host gives a linear element its solid look: a section of any shape with holes, its
// offsets and trims, stiffeners, axis displacements, or one of the tube, pipe, duct and block
// presets; and the tests with which the document skips a request that changes nothing.
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Model/BlockTable.h"

namespace {

// A circle is held as a single point whose x is the radius. The outer point goes in first, because
// CLineSection chooses a hole's flags by comparing it with the outer radius. An inner radius of
// kEpsilon or less makes a solid bar and removes the holes left from before.
void SetCircularSection(CLineRenderInfo& info, double outer, double inner, short color) {
  const double outerPoint[2] = {outer, 0};
  info.SetSection(1, outerPoint, 0, nullptr, 0, color);
  const double innerPoint[2] = {inner, 0};
  if (inner > kEpsilon)
    info.SetOnlyHole(1, innerPoint);
  else
    info.DeleteHoles();
}

// Leaves the colour out: callers hand it over with the section, or through SetColor for a block.
void SetPlacement(CLineRenderInfo& info, const RenderPlacement& placement) {
  info.SetStartTrim(placement.startOffset);
  info.SetEndTrim(placement.endOffset);
  info.SetOffsetX(placement.sectionX);
  info.SetOffsetY(placement.sectionY);
  info.SetSectionAngle(placement.rotation);
}

// Must cover what SetPlacement writes, plus the colour; a value written there but not compared
// here would let a real change be skipped as the same.
bool IsSamePlacement(const CLineRenderInfo& info, const RenderPlacement& placement) {
  return IsWithin(info.GetStartTrim(), placement.startOffset, kEpsilon) &&
         IsWithin(info.GetEndTrim(), placement.endOffset, kEpsilon) &&
         IsWithin(info.GetOffsetX(), placement.sectionX, kEpsilon) &&
         IsWithin(info.GetOffsetY(), placement.sectionY, kEpsilon) &&
         IsWithin(info.GetSectionAngle(), placement.rotation, kEpsilon) && info.GetColor() == placement.color;
}

// Drops z, and with a count of 0 does not read the pointer, so a null array gives an empty list.
std::vector<double> ToPairs(int count, const CVector* points) {
  std::vector<double> pairs;
  for (int i = 0; i < count; ++i) pairs.insert(pairs.end(), {points[i].x, points[i].y});
  return pairs;
}

int PairCount(const std::vector<double>& pairs) { return int(pairs.size() / 2); }

}  // namespace

int CLine::ClearRenderInfo() {
  m_renderInfo.reset();
  return 1;
}

bool CLine::CleanRenderInfo() {
  const bool had = m_renderInfo != nullptr;
  ClearRenderInfo();
  return had;
}

// Keeps the render info that is there; once this has run, the setters can use m_renderInfo without
// a test.
int CLine::EnsureRenderInfo() {
  if (!m_renderInfo) m_renderInfo = std::make_unique<CLineRenderInfo>();
  return 1;
}

// Without an outer contour the section is cleared but the render info stays, and none is created
// merely to be emptied.
bool CLine::SetSectionRenderInfo(int outerCount, const double* outer, int innerCount, const double* inner,
                                 double angle, short color) {
  if (outerCount > 0 && outer) {
    EnsureRenderInfo();
    m_renderInfo->SetSection(outerCount, outer, innerCount, inner, angle, color);
  } else if (m_renderInfo) {
    m_renderInfo->ClearSection();
  }
  if (innerCount == 0 && m_renderInfo) m_renderInfo->DeleteHoles();
  return true;
}

bool CLine::SetEndSectionRenderInfo(int outerCount, const double* outer, int innerCount, const double* inner) {
  if (outerCount > 0 && outer) {
    EnsureRenderInfo();
    m_renderInfo->SetEndSection(outerCount, outer, innerCount, inner);
  } else if (m_renderInfo) {
    m_renderInfo->ClearSection();
  }
  // The holes set with the start section go too when the inner count is 0, so the end section of a
  // tapered tube has to bring its inner contour.
  if (innerCount == 0 && m_renderInfo) m_renderInfo->DeleteHoles();
  return true;
}

// A call with no points is the way to remove the holes; otherwise one hole is added. Null
// endPoints leave it without an end contour, so it keeps its shape along the element.
int CLine::AddRenderHole(int count, const double* points, const double* endPoints) {
  if (count > 0 && points) {
    EnsureRenderInfo();
    m_renderInfo->AddHole(count, points, endPoints);
  } else if (m_renderInfo) {
    m_renderInfo->DeleteHoles();
  }
  return 1;
}

void CLine::SetSectionOffsets(double x, double y) {
  // Leaves before EnsureRenderInfo, so repeating the present offsets creates no render info and
  // does not set the modified mark.
  if (IsWithin(GetSectionOffsetX(), x, kEpsilon) && IsWithin(GetSectionOffsetY(), y, kEpsilon)) return;
  EnsureRenderInfo();
  m_renderInfo->SetOffsetX(x);
  m_renderInfo->SetOffsetY(y);
  // While the render info is modified, the preset tests below answer false, so the same preset is
  // applied again and not skipped.
  m_renderInfo->SetModified(true);
}

int CLine::SetRenderOffsets(double start, double end) {
  if (IsWithin(GetStartTrim(), start, kEpsilon) && IsWithin(GetEndTrim(), end, kEpsilon)) return 1;
  EnsureRenderInfo();
  m_renderInfo->SetStartTrim(start);
  m_renderInfo->SetEndTrim(end);
  m_renderInfo->SetModified(true);
  return 1;
}

bool CLine::SetRenderStiffeners(int count, double thickness, double memberLength, double memberOffset,
                                int refNode) {
  if (count < 0) {
    if (m_renderInfo) m_renderInfo->DeleteStiffeners();
    return true;
  }
  EnsureRenderInfo();
  return m_renderInfo->SetStiffeners(count, thickness, memberLength, memberOffset, refNode);
}

bool CLine::IsSameRenderDisplacement(const CVector& start, const CVector& end) const {
  return IsRenderable() && m_renderInfo->IsSameAxisDisplacement(start, end);
}

// Unlike the offsets, a displacement does not create render info: an element that is not
// renderable is refused with 0.
int CLine::SetRenderDisplacement(const CVector& start, const CVector& end) {
  if (!IsRenderable()) return 0;
  return m_renderInfo->SetAxisDisplacement(start, end) ? 1 : 0;
}

bool CLine::IsSameRenderOffsets(double start, double end) const {
  return IsRenderable() && IsWithin(m_renderInfo->GetStartTrim(), start, kEpsilon) &&
         IsWithin(m_renderInfo->GetEndTrim(), end, kEpsilon);
}

// ---- Presets

bool CLine::IsSameTubeRenderInfo(double outer, double inner, short color, DWORD flags) const {
  // IsRenderable has to come first, since the tests after it dereference m_renderInfo.
  return IsRenderable() && !m_renderInfo->IsModified() && m_renderInfo->IsSameCircularSection(outer, inner) &&
         m_renderInfo->GetColor() == color && GetFlags() == flags;
}

int CLine::SetTubeRenderInfo(double outer, double inner, short color, DWORD flags) {
  SetAllFlags(flags);
  EnsureRenderInfo();
  SetCircularSection(*m_renderInfo, outer, inner, color);
  return 1;
}

bool CLine::IsSamePipeRenderInfo(const PipeRenderInfo& pipe) const {
  return IsRenderable() && !m_renderInfo->IsModified() &&
         m_renderInfo->IsSameCircularSection(pipe.outerRadius, pipe.innerRadius) &&
         IsSamePlacement(*m_renderInfo, pipe.placement) &&
         m_renderInfo->GetCircleDivisions() == pipe.circleDivisions && GetFlags() == pipe.flags &&
         m_renderInfo->IsSameMarks(pipe.options, pipe.marksLength);
}

void CLine::SetPipeRenderInfo(const PipeRenderInfo& pipe) {
  // A pipe of no radius loses its solid look and returns before SetAllFlags, so its flags stay as
  // they were.
  if (IsNearZero(pipe.outerRadius)) {
    ClearRenderInfo();
    return;
  }
  SetAllFlags(pipe.flags);
  EnsureRenderInfo();
  SetCircularSection(*m_renderInfo, pipe.outerRadius, pipe.innerRadius, pipe.placement.color);
  m_renderInfo->SetCircleDivisions(pipe.circleDivisions);
  // Comes after the section, which was set with an angle of 0, so that the pipe's own rotation is
  // the one that remains.
  SetPlacement(*m_renderInfo, pipe.placement);
  m_renderInfo->SetMarks(pipe.options, pipe.marksLength);
}

bool CLine::IsSameDuctRenderInfo(const DuctRenderInfo& duct) const {
  return IsRenderable() && !m_renderInfo->IsModified() &&
         m_renderInfo->IsSameRectangularSection(duct.width, duct.height, duct.thickness) &&
         IsSamePlacement(*m_renderInfo, duct.placement) && GetFlags() == duct.flags &&
         m_renderInfo->IsSameMarks(duct.options, duct.marksLength);
}

void CLine::SetDuctRenderInfo(const DuctRenderInfo& duct) {
  SetAllFlags(duct.flags);
  EnsureRenderInfo();
  // CLineSection appends a new inner contour to the holes it has. Left in place, an old hole would
  // make two, and the section would no longer pass IsRectangularDuct.
  m_renderInfo->DeleteHoles();
  // Width 0.4, height 0.3 and thickness 0.02 give an outer half size of 0.2 by 0.15 and an inner
  // one of 0.18 by 0.13, which is the 0.36 by 0.26 bore that IsSameRectangularSection looks for.
  const double w = duct.width / 2, h = duct.height / 2, t = duct.thickness;
  const double outer[8] = {-w, -h, w, -h, w, h, -w, h};
  // Listed in the same direction as outer; NormalizeOrientation turns a hole the other way when it
  // is stored.
  const double inner[8] = {-(w - t), -(h - t), w - t, -(h - t), w - t, h - t, -(w - t), h - t};
  // An empty or inverted inset would cross the outer contour: such a duct is solid.
  const bool hollow = w - t > kEpsilon && h - t > kEpsilon;
  m_renderInfo->SetSection(4, outer, hollow ? 4 : 0, hollow ? inner : nullptr, duct.placement.rotation,
                           duct.placement.color);
  SetPlacement(*m_renderInfo, duct.placement);
  m_renderInfo->SetMarks(duct.options, duct.marksLength);
}

int CLine::SetBlockRenderInfo(const CString& name, const double* parameters, int count,
                              const RenderPlacement& placement, DWORD flags, const CBlockTable& blocks) {
  // Checked first, so that a block that cannot be placed changes nothing.
  const CBlock* block = blocks.FindBlockByName(name);
  if (!block || !IsLine()) return 0;
  SetAllFlags(flags);
  EnsureRenderInfo();
  m_renderInfo->DeleteHoles();
  // The block is drawn in place of the section.
  m_renderInfo->ClearSection();
  SetPlacement(*m_renderInfo, placement);
  // SetPlacement carries no colour, and here no section call brings it.
  m_renderInfo->SetColor(placement.color);
  m_renderInfo->BuildBlock(m_owner, m_document, block, parameters, count, V(0), V(1));
  return 1;
}

int CLine::GetRenderInfoAxisPoints(CVector& start, CVector& end) const {
  if (!m_renderInfo || m_vertices.size() < 2) return 0;
  m_renderInfo->GetAxisPoints(V(0), V(1), start, end);
  return 1;
}

// ---- The document's road

bool CLine::IsSameTubeRenderInfo(const TubeRenderInfo& tube) const {
  return IsSameTubeRenderInfo(tube.outerRadius, tube.innerRadius, tube.color, tube.flags);
}

void CLine::SetTubeRenderInfo(const TubeRenderInfo& tube) {
  SetTubeRenderInfo(tube.outerRadius, tube.innerRadius, tube.color, tube.flags);
}

// An unknown block name, or an element that is not a line, leaves everything unchanged; the 0 that
// tells so is not passed on.
void CLine::SetBlockRenderInfo(const BlockRenderInfo& block, const CBlockTable& blocks) {
  SetBlockRenderInfo(block.blockName, block.parameters.data(), int(block.parameters.size()), block.placement,
                     block.flags, blocks);
}

void CLine::SetSweptSection(const SweptSection& section) {
  const int outerCount = PairCount(section.outer), innerCount = PairCount(section.inner);
  // Empty contours go on as null, which the setters take as no contour.
  const double* outer = section.outer.empty() ? nullptr : section.outer.data();
  const double* inner = section.inner.empty() ? nullptr : section.inner.data();
  // The short form sets the end contour; its rotation and colour are not read.
  if (section.shortForm)
    SetEndSectionRenderInfo(outerCount, outer, innerCount, inner);
  else
    SetSectionRenderInfo(outerCount, outer, innerCount, inner, section.rotation, section.color);
}

// Without a first outline the count falls to 0, and AddRenderHole then removes the holes instead
// of adding one.
void CLine::AddRenderOpening(int count, const CVector* first, const CVector* second) {
  const std::vector<double> start = ToPairs(first ? count : 0, first);
  const std::vector<double> end = ToPairs(second ? count : 0, second);
  AddRenderHole(PairCount(start), start.empty() ? nullptr : start.data(), end.empty() ? nullptr : end.data());
}

void CLine::GetSectionOffsets(double& x, double& y) const {
  x = GetSectionOffsetX();
  y = GetSectionOffsetY();
}

void CLine::GetEndOffsets(double& start, double& end) const {
  start = GetStartTrim();
  end = GetEndTrim();
}

void CLine::SetStiffeners(short count, double thickness, double memberLength, double memberOffset, int refNode) {
  SetRenderStiffeners(count, thickness, memberLength, memberOffset, refNode);
}

std::unique_ptr<CEntity> CLine::MakePiece(const CVector& p0, const CVector& p1) const {
  auto piece = std::make_unique<CLine>(p0, p1);
  piece->CopyAttributes(*this);
  // The piece gets a render info of its own, so replacing or clearing it there does not reach this
  // element.
  if (m_renderInfo) piece->m_renderInfo = std::make_unique<CLineRenderInfo>(*m_renderInfo);
  return piece;
}
