// The automation methods that give a linear element of the active document its solid look (any
// section, tube, pipe, duct or block swept along its axis, with offsets, hinges, stiffeners and
// openings) and read back its rendered axis, box and section matrix.
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/LinearElement.h"

namespace {

// Used by the pipe methods whose signatures carry no division count; SetLinePipeRenderInfo3 takes
// the host's own.
constexpr short kCircleDivisions = 25;

// x, y pairs of a contour; none for a null array or a count that is not positive.
std::vector<double> ContourOf(const double* points, SHORT count) {
  // The count is in points, not doubles: 4 points copy 8 values.
  if (!points || count <= 0) return {};
  return std::vector<double>(points, points + 2 * std::size_t(count));
}

std::vector<CVector> PointsOf(const double* xyz, LONG count) {
  std::vector<CVector> points;
  // The null test sits in the loop condition, so a null array or a count of 0 or less gives an
  // empty list. Point i takes values 3i to 3i + 2: point 2 reads 6, 7 and 8.
  for (LONG i = 0; xyz && i < count; ++i) points.emplace_back(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
  return points;
}

// The offsets, shifts and turn of a placement within what a model holds.
bool IsModelPlacement(double dOi, double dOj, double dXo, double dYo, double dTheta) {
  // Shared by the pipe, duct and block methods, so one bad value among the five refuses the whole
  // call before anything is built.
  return bim::AreModelValues({dOi, dOj, dXo, dYo, dTheta});
}

// Each contour's x, y pairs within what a model holds.
bool AreModelContours(const double* outer, SHORT outerCount, const double* inner, SHORT innerCount) {
  // Runs on the host's raw arrays, before ContourOf copies them.
  return bim::AreModelPlanPoints(outer, outerCount) && bim::AreModelPlanPoints(inner, innerCount);
}

// The braces fill members by position. The five doubles have one type, so a changed member order
// in RenderPlacement would still compile and swap offsets silently.
RenderPlacement PlacementOf(double dOi, double dOj, double dXo, double dYo, double dTheta, SHORT nColor) {
  return RenderPlacement{dOi, dOj, dXo, dYo, dTheta, nColor};
}

// The contours are copied into the section, so the document is never handed the host's arrays.
// FALSE means either a refusal here or the document's own answer.
BOOL SetLineRenderInfo(COstrelaBIMCtrl& control, LONG hEnt, SHORT nExtPoints, double* pExtPoints, SHORT nIntPoints,
                       double* pIntPoints, double fTheta, SHORT nColor) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !AreModelContours(pExtPoints, nExtPoints, pIntPoints, nIntPoints) || !bim::IsModelValue(fTheta))
    return FALSE;
  SweptSection section;
  section.outer = ContourOf(pExtPoints, nExtPoints);
  section.inner = ContourOf(pIntPoints, nIntPoints);
  section.rotation = fTheta;
  section.color = nColor;
  return document->SetLineRenderInfo(hEnt, section);
}

BOOL SetLineRenderInfo2(COstrelaBIMCtrl& control, LONG hEnt, SHORT nExtPoints, double* pExtPoints, SHORT nIntPoints,
                        double* pIntPoints) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !AreModelContours(pExtPoints, nExtPoints, pIntPoints, nIntPoints)) return FALSE;
  SweptSection section;
  section.outer = ContourOf(pExtPoints, nExtPoints);
  section.inner = ContourOf(pIntPoints, nIntPoints);
  // This form receives no turn and no colour: both members keep the defaults of SweptSection, and
  // the flag tells the document which form was used.
  section.shortForm = true;
  return document->SetLineRenderInfo(hEnt, section);
}

BOOL SetLineRenderInfoOffsetSection(COstrelaBIMCtrl& control, LONG hEnt, double fXo, double dYo) {
  CIGDoc* document = control.ActiveDocument();
  // The && order matters: without a document the chain ends before the pointer is used, and values
  // out of range end it before the element is touched.
  return document && bim::AreModelValues({fXo, dYo}) && document->SetLineRenderInfoOffsetSection(hEnt, fXo, dYo);
}

BOOL SetLineRenderInfoRigidizadores(COstrelaBIMCtrl& control, LONG hEnt, SHORT nRig, double fEspesor) {
  CIGDoc* document = control.ActiveDocument();
  return document && bim::IsModelValue(fEspesor) && document->SetLineRenderInfoRigidizadores(hEnt, nRig, fEspesor);
}

BOOL SetLineRenderInfoRotulas(COstrelaBIMCtrl& control, LONG hEnt, SHORT bNi, SHORT bNj) {
  CIGDoc* document = control.ActiveDocument();
  // Two SHORTs and a handle hold no coordinates or lengths, hence no range test as in the
  // neighbouring methods.
  return document && document->SetLineRenderInfoRotulas(hEnt, bNi, bNj);
}

BOOL AddLineRenderInfoOpening(COstrelaBIMCtrl& control, LONG hLine, LONG nPts, double* pPts1, double* pPts2) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return FALSE;
  // The openings need both outlines. One null array, or a negative nPts, makes the count 0: nPts =
  // 4 with pPts2 null counts as 0, not 4.
  const LONG count = pPts1 && pPts2 ? std::max<LONG>(nPts, 0) : 0;
  if (!bim::AreModelPoints(pPts1, count) || !bim::AreModelPoints(pPts2, count)) return FALSE;
  const std::vector<CVector> first = PointsOf(pPts1, count), second = PointsOf(pPts2, count);
  // An empty vector's data() may or may not be null, so null is passed explicitly for a count of
  // 0. The pointers are valid only until this call returns, as both vectors are local.
  return document->AddLineRenderInfoOpening(hLine, int(count), count ? first.data() : nullptr,
                                            count ? second.data() : nullptr);
}

BOOL SetLineRenderInfoAxisDisplacement(COstrelaBIMCtrl& control, LONG hEnt, double* dNiDisplacement,
                                       double* dNjDisplacement) {
  CIGDoc* document = control.ActiveDocument();
  // Both ends are tested before either is converted, so a bad second point cannot leave the first
  // one applied.
  if (!document || !bim::AreGivenModelPoints({dNiDisplacement, dNjDisplacement})) return FALSE;
  return document->SetLineRenderInfoAxisDisplacement(hEnt, bim::PointOf(dNiDisplacement),
                                                     bim::PointOf(dNjDisplacement));
}

// The widest pipe form: the two shorter ones end here, so their checks are these and a new rule
// needs adding only once.
BOOL SetLinePipeRenderInfo3(COstrelaBIMCtrl& control, LONG hLine, double dRExt, double dRInt, double dOi, double dOj,
                            double dXo, double dYo, double dTheta, SHORT nColor, SHORT nCircleDivs, LONG dwFlags,
                            LONG nOpts, double dLMarks) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !bim::AreModelValues({dRExt, dRInt, dLMarks}) || !IsModelPlacement(dOi, dOj, dXo, dYo, dTheta))
    return FALSE;
  // DWORD is unsigned and braces reject a narrowing conversion, hence the explicit cast. It keeps
  // the bit pattern: -1 becomes a value with every bit set.
  const PipeRenderInfo pipe{dRExt,   dRInt, PlacementOf(dOi, dOj, dXo, dYo, dTheta, nColor), nCircleDivs,
                            DWORD(dwFlags), nOpts, dLMarks};
  return document->SetLinePipeRenderInfo(hLine, pipe);
}

// The full duct form, to which SetLineDuctRenderInfo forwards. It has no division count, since a
// width and a height describe the section.
BOOL SetLineDuctRenderInfo2(COstrelaBIMCtrl& control, LONG hLine, double dWidth, double dHeight, double dThickness,
                            double dOi, double dOj, double dXo, double dYo, double dTheta, SHORT nColor, LONG dwFlags,
                            LONG nOpts, double dLMarks) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !bim::AreModelValues({dWidth, dHeight, dThickness, dLMarks}) ||
      !IsModelPlacement(dOi, dOj, dXo, dYo, dTheta))
    return FALSE;
  // Filled by position like the pipe: size first, then placement, flags, options and marks.
  const DuctRenderInfo duct{dWidth, dHeight, dThickness, PlacementOf(dOi, dOj, dXo, dYo, dTheta, nColor),
                            DWORD(dwFlags), nOpts, dLMarks};
  return document->SetLineDuctRenderInfo(hLine, duct);
}

BOOL SetLinePipeRenderInfo(COstrelaBIMCtrl& control, LONG hLine, double dRExt, double dRInt, double dOi, double dOj,
                           double dXo, double dYo, double dTheta, SHORT nColor, LONG dwFlags) {
  // The closing zeros stand for nOpts and dLMarks, which this signature lacks.
  return SetLinePipeRenderInfo3(control, hLine, dRExt, dRInt, dOi, dOj, dXo, dYo, dTheta, nColor, kCircleDivisions,
                                dwFlags, 0, 0);
}

BOOL SetLinePipeRenderInfo2(COstrelaBIMCtrl& control, LONG hLine, double dRExt, double dRInt, double dOi, double dOj,
                            double dXo, double dYo, double dTheta, SHORT nColor, LONG dwFlags, LONG nOpts,
                            double dLMarks) {
  // Only the division count is fixed here; options and marks go through as the host gave them.
  return SetLinePipeRenderInfo3(control, hLine, dRExt, dRInt, dOi, dOj, dXo, dYo, dTheta, nColor, kCircleDivisions,
                                dwFlags, nOpts, dLMarks);
}

BOOL SetLineDuctRenderInfo(COstrelaBIMCtrl& control, LONG hLine, double dWidth, double dHeight, double dThickness,
                           double dOi, double dOj, double dXo, double dYo, double dTheta, SHORT nColor, LONG dwFlags) {
  // Adds 0 for nOpts and dLMarks, as the shortest pipe form does.
  return SetLineDuctRenderInfo2(control, hLine, dWidth, dHeight, dThickness, dOi, dOj, dXo, dYo, dTheta, nColor,
                                dwFlags, 0, 0);
}

BOOL SetLineBlockRenderInfo(COstrelaBIMCtrl& control, LONG hLine, const CString& strBlockName, double* pParams,
                            SHORT nParams, double dOi, double dOj, double dXo, double dYo, double dTheta, SHORT nColor,
                            LONG dwFlags) {
  CIGDoc* document = control.ActiveDocument();
  // The parameters are tested in the host's array, before the copy below.
  if (!document || !bim::AreModelValues(pParams, nParams) || !IsModelPlacement(dOi, dOj, dXo, dYo, dTheta))
    return FALSE;
  BlockRenderInfo block;
  block.blockName = strBlockName;
  // A null array or a count of 0 or less leaves the default parameters; nParams = 3 copies three
  // doubles.
  if (pParams && nParams > 0) block.parameters.assign(pParams, pParams + nParams);
  block.placement = PlacementOf(dOi, dOj, dXo, dYo, dTheta, nColor);
  block.flags = DWORD(dwFlags);
  return document->SetLineBlockRenderInfo(hLine, block);
}

BOOL GetLineRenderInfoAxisPoints(COstrelaBIMCtrl& control, LONG hLine, double* P1, double* P2, LONG) {
  CIGDoc* document = control.ActiveDocument();
  // The cast gives null both for an unknown handle and for an entity that is not a CLine, so
  // either answers FALSE. The box and matrix methods below accept other entity kinds.
  const auto* line = document ? dynamic_cast<const CLine*>(document->m_layers.FindEntity(hLine)) : nullptr;
  CVector start, end;
  // The output pointers are tested before the axis is asked for, and the host's arrays are written
  // only once it is known.
  if (!line || !P1 || !P2 || !line->GetRenderInfoAxisPoints(start, end)) return FALSE;
  bim::StorePoint(start, P1);
  bim::StorePoint(end, P2);
  return TRUE;
}

BOOL GetLineRenderInfoBoundingCube(COstrelaBIMCtrl& control, LONG hLine, double* dXmin, double* dXmax, double* dYmin,
                                   double* dYmax, double* dZmin, double* dZmax) {
  CIGDoc* document = control.ActiveDocument();
  // The order, minimum then maximum for x, y and z, must match that of the box array below,
  // because the two are paired by index: outputs[3] is dYmax and box[3] is m_max.y.
  double* outputs[6] = {dXmin, dXmax, dYmin, dYmax, dZmin, dZmax};
  CEntity* entity = document ? document->m_layers.FindEntity(hLine) : nullptr;
  // All six outputs are required: a single null pointer refuses the call before the entity is
  // updated.
  if (!entity || std::find(std::begin(outputs), std::end(outputs), nullptr) != std::end(outputs)) return FALSE;
  // An element not rendered yet answers the box of its vertices.
  entity->UpdateBoundingCube();
  const CBoundingCube& vertices = *entity->GetBoundingCube();
  // A local copy, so the document's call can overwrite the values without changing the entity's
  // own cube.
  double box[6] = {vertices.m_min.x, vertices.m_max.x, vertices.m_min.y,
                   vertices.m_max.y, vertices.m_min.z, vertices.m_max.z};
  // The box goes in holding the vertices' extent and comes out as the answer. On FALSE the host's
  // six values stay untouched.
  if (!document->GetLineRenderInfoBoundingCube(hLine, box)) return FALSE;
  for (int i = 0; i < 6; ++i) *outputs[i] = box[i];
  return TRUE;
}

BOOL GetEntityRenderInfoLocalToGlobalMatrix(COstrelaBIMCtrl& control, LONG hEnt, double* dM) {
  CIGDoc* document = control.ActiveDocument();
  const CEntity* entity = document ? document->m_layers.FindEntity(hEnt) : nullptr;
  if (!entity || !dM) return FALSE;
  CMat4x4 m;
  const int done = entity->GetRenderInfoMatrix(m);
  // Row by row: element i comes from row i / 4 and column i % 4, so dM[6] is m.m[1][2]. The host's
  // array must hold 16 doubles.
  for (int i = 0; i < 16; ++i) dM[i] = m.m[i / 4][i % 4];
  // The copy above runs whatever the result, so the return value, not a change in dM, tells
  // whether the entity gave a matrix.
  return done != 0;
}

}  // namespace

namespace bim {

std::span<const MethodBinding> RenderInfoMethods() {
  // Static, because the returned span only points at the table; a plain local array would be gone
  // when the caller reads it. Each row ties a dispatch id to one function, so the pipe's three
  // forms are reached by 2310, 2314 and 2317.
  static constexpr MethodBinding kMethods[] = {
      BIM_METHOD(2301, SetLineRenderInfo),
      BIM_METHOD(2302, SetLineRenderInfo2),
      BIM_METHOD(2304, SetLineRenderInfoOffsetSection),
      BIM_METHOD(2305, SetLineRenderInfoRigidizadores),
      BIM_METHOD(2306, SetLineRenderInfoRotulas),
      BIM_METHOD(2308, AddLineRenderInfoOpening),
      BIM_METHOD(2309, SetLineRenderInfoAxisDisplacement),
      BIM_METHOD(2310, SetLinePipeRenderInfo),
      BIM_METHOD(2311, SetLineDuctRenderInfo),
      BIM_METHOD(2312, GetLineRenderInfoAxisPoints),
      BIM_METHOD(2313, GetLineRenderInfoBoundingCube),
      BIM_METHOD(2314, SetLinePipeRenderInfo2),
      BIM_METHOD(2315, SetLineDuctRenderInfo2),
      BIM_METHOD(2316, SetLineBlockRenderInfo),
      BIM_METHOD(2317, SetLinePipeRenderInfo3),
      BIM_METHOD(2318, GetEntityRenderInfoLocalToGlobalMatrix),
  };
  return kMethods;
}

}  // namespace bim
