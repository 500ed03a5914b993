// The automation methods over surfaces (slabs), surface loads and shafts: how a slab is analysed
// (waffle cells, reticular and radiant-floor parameters), what it derives (cells, coffers, lines
// where bars cross it, application and pillar points, radiant pipes), where points and segments
// lie on it, the loads over its points, the contours of entities and shafts, and the last error.
// All on the active document; arrays never take more than the room the caller gives.
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/LinearElement.h"
#include "OstrelaBIM/Surfaces/Shaft.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"

namespace {

using bim::FindEntity;
using bim::FindEntityOf;
using bim::PointOf;

// ---- Contours of entities and shafts

// The entity's points: its contour, or a linear element's vertices.
std::vector<CVector> PointsOf(const CEntity& entity) {
  std::vector<CVector> points;
  const int count = entity.GetPointCount();
  CVector p;
  // A positive count bounds the loop. With a count of 0, a linear element is walked until
  // PointOfEntity refuses an index, and any other entity is not walked at all. So a contour of
  // four reads 0 to 3, and a line of three vertices stops when index 3 is refused.
  for (int i = 0; count > 0 ? i < count : AsLinearElement(entity) != nullptr; ++i) {
    // A point that cannot be read ends the list, so it can be shorter than the entity's own count.
    if (!bim::PointOfEntity(entity, i, p)) break;
    points.push_back(p);
  }
  return points;
}

// The count may not exceed the number of points, and the output needs three doubles for each: two
// points fill values 0 to 5.
void StorePoints(const std::vector<CVector>& points, std::size_t count, double* out) {
  for (std::size_t i = 0; i < count; ++i) bim::StorePoint(points[i], out + 3 * i);
}

// The points are gathered and counted rather than taken from GetPointCount, because that can be 0
// for a linear element that does have vertices.
LONG GetEntityPointsCount(COstrelaBIMCtrl& control, LONG hEnt) {
  const CEntity* entity = FindEntity(control, hEnt);
  return entity ? LONG(PointsOf(*entity).size()) : 0;
}

// Solids and slabs hand out their contour whole or not at all (a slab's without its holes); the
// others their first points.
BOOL GetEntityPointsArray(COstrelaBIMCtrl& control, LONG hEnt, double* pPts, LONG nPts) {
  CEntity* entity = FindEntity(control, hEnt);
  // Refusing a count of 0 or less here also protects the casts to size_t below, where a negative
  // number would become a huge one.
  if (!entity || !pPts || nPts <= 0) return FALSE;
  // A CSurface answers before the general path, so the IsSurface test further down matters only
  // for entities that are not of that class.
  if (auto* surface = dynamic_cast<CSurface*>(entity)) return surface->GetWorldPoints(nullptr, pPts, int(nPts));
  const std::vector<CVector> points = PointsOf(*entity);
  if (points.empty()) return FALSE;
  // These are the kinds for which a part of the contour would mislead the host, as it would
  // describe another shape.
  const bool whole = entity->IsPrism() || entity->IsSurface() || entity->IsSurfaceContained() ||
                     (entity->GetEntityType() & entity_kinds::kPyramid) != 0;
  // A contour of four points is refused for a count of 3 and also for 5, so the host asks
  // GetEntityPointsCount first.
  if (whole && std::size_t(nPts) != points.size()) return FALSE;
  // The smaller number wins: a line of five vertices asked for two gives its first two; asked for
  // eight it gives five and leaves the rest of the array untouched. The answer is TRUE both times,
  // so the host has to know the count.
  StorePoints(points, std::min(points.size(), std::size_t(nPts)), pPts);
  return TRUE;
}

BOOL SetEntityPointsArray(COstrelaBIMCtrl& control, LONG hEnt, double* pPts, LONG nPts) {
  CIGDoc* document = control.ActiveDocument();
  // A count of 0 passes on to the document, but the array must be there even then. The points are
  // checked before the document sees them.
  return document && pPts && nPts >= 0 && bim::AreModelPoints(pPts, nPts) &&
         document->SetEntityPointsArray(hEnt, pPts, nPts);
}

LONG GetEntityShaftsCount(COstrelaBIMCtrl& control, LONG hEnt) {
  const CEntity* entity = FindEntity(control, hEnt);
  return entity ? entity->GetShaftCount() : 0;
}

// Only a CSurface is measured; any other entity gives 0. Perimeters are added up, so shafts of 6
// and 4 give 10, and an index without a shaft is skipped.
double GetEntityShaftsLength(COstrelaBIMCtrl& control, LONG hEnt) {
  const auto* surface = FindEntityOf<CSurface>(control, hEnt);
  double length = 0;
  for (int i = 0; surface && i < surface->GetShaftsCount(); ++i)
    if (const CShaft* shaft = surface->GetShaft(i)) length += shaft->GetPerimeter();
  return length;
}

LONG GetEntityShaftPointsCount(COstrelaBIMCtrl& control, LONG hEnt, LONG nShaft) {
  const CEntity* entity = FindEntity(control, hEnt);
  // The index is tested before the entity is asked, so 0 covers an unknown entity, a shaft out of
  // range and a shaft without points. GetEntityShaftPointsArray builds on this.
  return entity && nShaft >= 0 && nShaft < entity->GetShaftCount() ? entity->GetShaftPointCount(int(nShaft)) : 0;
}

BOOL GetEntityShaftPoint(COstrelaBIMCtrl& control, LONG hEnt, LONG nShaft, LONG nPoint, double* fPt) {
  const CEntity* entity = FindEntity(control, hEnt);
  CVector point;
  // The order matters: the shaft index has to be known as valid before it is used to ask for the
  // number of points.
  if (!entity || !fPt || nShaft < 0 || nShaft >= entity->GetShaftCount() || nPoint < 0 ||
      nPoint >= entity->GetShaftPointCount(int(nShaft)) || !entity->GetShaftPoint(int(nShaft), int(nPoint), point))
    return FALSE;
  bim::StorePoint(point, fPt);
  return TRUE;
}

BOOL GetEntityShaftPointsArray(COstrelaBIMCtrl& control, LONG hEnt, LONG nShaft, double* pPts, LONG nPts) {
  // A positive count also proves that the entity exists and the shaft index is in range, which is
  // why FindEntity's result is used further down without a null test.
  const LONG count = GetEntityShaftPointsCount(control, hEnt, nShaft);
  if (count <= 0 || !pPts || nPts < count) return FALSE;
  // The points are read into a buffer of their own first, so a failed read leaves the host's array
  // as it was.
  std::vector<CVector> points(static_cast<std::size_t>(count));
  if (FindEntity(control, hEnt)->GetShaftPoints(int(nShaft), points.data()) <= 0) return FALSE;
  StorePoints(points, points.size(), pPts);
  return TRUE;
}

BOOL GetEntityPosition(COstrelaBIMCtrl& control, LONG hEnt, double* fP1, double* fP2, double* fT) {
  CIGDoc* document = control.ActiveDocument();
  double angle = 0;
  // The two points are written by the document directly into the host's arrays; only the angle
  // goes through a local variable and is stored after success.
  if (!document || !fP1 || !fP2 || !fT || !document->GetEntityPosition(hEnt, fP1, fP2, angle)) return FALSE;
  *fT = angle;
  return TRUE;
}

CString GetLastError(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  // Reading does not clear the text, so the same error is answered again until the document
  // changes it. It is the active document's error only.
  return document ? document->m_lastError : CString();
}

// ---- Model points of an entity (walls: one contour per surface model)

LONG GetEntityModelPointsCount(COstrelaBIMCtrl& control, LONG hEnt, LONG iModel) {
  CEntity* entity = FindEntity(control, hEnt);
  // The model index goes to the entity, which may answer null for it; that counts as 0 points,
  // like an unknown handle.
  CEntity* model = entity ? entity->GetModelEntity(int(iModel)) : nullptr;
  return model ? model->GetPointCount() : 0;
}

BOOL GetEntityModelPoint(COstrelaBIMCtrl& control, LONG hEnt, LONG iModel, LONG nPoint, double* fPt) {
  CIGDoc* document = control.ActiveDocument();
  // The range test uses the count of the same model, so an unknown entity or model, with its count
  // of 0, refuses every index here.
  if (!document || nPoint < 0 || nPoint >= GetEntityModelPointsCount(control, hEnt, iModel)) return FALSE;
  return document->GetEntityModelPoint(hEnt, iModel, nPoint, fPt);
}

BOOL GetEntityModelPointsArray(COstrelaBIMCtrl& control, LONG hEnt, LONG iModel, double* pPts, LONG nPts) {
  const LONG count = GetEntityModelPointsCount(control, hEnt, iModel);
  if (count <= 0 || !pPts || nPts < count) return FALSE;
  // Points go straight into the host's array, unlike those of a shaft, so a failure part way
  // leaves the earlier ones written. On FALSE the content of the array is not to be used.
  for (LONG i = 0; i < count; ++i)
    if (!GetEntityModelPoint(control, hEnt, iModel, i, pPts + 3 * i)) return FALSE;
  return TRUE;
}

// ---- Surfaces and the bars that meet them

LONG FindFirstSurfaceOnBar(COstrelaBIMCtrl& control, LONG hBar) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->FindFirstSurfaceOnBar(hBar) : 0;
}

// Nothing is remembered here between calls: the place in the walk is the surface handle hSur that
// the host passes.
LONG FindNextSurfaceOnBar(COstrelaBIMCtrl& control, LONG hBar, LONG hSur) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->FindNextSurfaceOnBar(hBar, hSur) : 0;
}

LONG ComputeBarsSupportingSurface(COstrelaBIMCtrl& control, LONG hSurface) {
  const auto* surface = FindEntityOf<CSurface>(control, hSurface);
  // This answer comes before the buffer is emptied, so after a 0 the buffer may still hold what an
  // earlier call collected. The host reads it only when the answer is above 0.
  if (!surface || surface->GetSupports().GetSize() == 0) return 0;
  CEntsGroup& buffer = control.ActiveDocument()->m_collected;
  buffer.RemoveAll();
  // Empty places among the supports are skipped, so the number answered can be lower than the size
  // of the support group.
  for (CEntity* bar : surface->GetSupports().Entities())
    if (bar) buffer.Add(bar);
  return buffer.GetSize();
}

BOOL GetAxesBarProjectionOverSurface(COstrelaBIMCtrl& control, LONG hBar, LONG hSurface, double* fP1, double* fP2) {
  const CEntity* bar = FindEntity(control, hBar);
  const auto* surface = FindEntityOf<CSurface>(control, hSurface);
  // Any linear element will do, whatever its kind, because only its axis is projected.
  if (!bar || !surface || !fP1 || !fP2 || !AsLinearElement(*bar)) return FALSE;
  // Both ends are first taken locally, so the host gets either the two projected points or no
  // change at all.
  double p1[3], p2[3];
  if (!surface->ProjectElementAxis(*bar, p1, p2)) return FALSE;
  std::copy(p1, p1 + 3, fP1);
  std::copy(p2, p2 + 3, fP2);
  return TRUE;
}

LONG SortSurfaceLinesNodes(COstrelaBIMCtrl& control, LONG hEnt) {
  auto* surface = FindEntityOf<CSurface>(control, hEnt);
  // -1 marks a handle that names no surface, so that it is not taken for a result of 0.
  return surface ? surface->SortLinesNodes() : -1;
}

// First step of reading lines: it gives their number and, through nMaxPts, the size the arrays
// need for the longest. GetSurfaceLineEx then fetches them one by one.
LONG BeginExtractSurfaceLinesEx(COstrelaBIMCtrl& control, LONG hEnt, SHORT nL, LONG* nMaxPts) {
  auto* surface = FindEntityOf<CSurface>(control, hEnt);
  if (!surface || !nMaxPts) return 0;
  int most = 0;
  const int lines = surface->BeginExtractLines(nL, most);
  *nMaxPts = most;
  return lines;
}

LONG BeginExtractSurfaceLines(COstrelaBIMCtrl& control, LONG hEnt, LONG* nMaxPts) {
  // The plain form is the extended one with nL 0, and GetSurfaceLine passes the same 0, so the two
  // belong together.
  return BeginExtractSurfaceLinesEx(control, hEnt, 0, nMaxPts);
}

LONG GetSurfaceLineEx(COstrelaBIMCtrl& control, LONG hEnt, SHORT nL, double* pPts, LONG* pRefs, LONG* pIndices,
                      LONG nPts) {
  auto* surface = FindEntityOf<CSurface>(control, hEnt);
  if (!surface || !pPts || !pRefs || nPts <= 0) return 0;
  // No line number is passed: which line comes next is known only to the surface, so the
  // extraction has to be begun first. The indices may be null, as GetSurfaceLine shows, but points
  // and references may not.
  return surface->GetNextLine(nL, pPts, pRefs, pIndices, nPts);
}

LONG GetSurfaceLine(COstrelaBIMCtrl& control, LONG hEnt, double* pPts, LONG* pRefs, LONG nPts) {
  return GetSurfaceLineEx(control, hEnt, 0, pPts, pRefs, nullptr, nPts);
}

BOOL ComputeSurfaceApplicationPoint(COstrelaBIMCtrl& control, LONG hEnt, double* P, LONG* nPL, LONG* nPT, LONG nFlags) {
  auto* surface = FindEntityOf<CSurface>(control, hEnt);
  if (!surface || !P || !nPL || !nPT) return FALSE;
  int first = 0, second = 0;
  // The two numbers say how large the arrays of GetSurfaceApplicationPoint have to be, and they
  // reach the host only on success.
  if (!surface->ComputeApplicationPoint(PointOf(P), first, second, int(nFlags))) return FALSE;
  *nPL = first;
  *nPT = second;
  return TRUE;
}

BOOL GetSurfaceApplicationPoint(COstrelaBIMCtrl& control, LONG hEnt, double* pPL, LONG* pPLIds, LONG nPL, double* pPT,
                                LONG* pPTIds, LONG nPT) {
  auto* surface = FindEntityOf<CSurface>(control, hEnt);
  // All four arrays are required even when a count is 0, which is itself allowed. The point P is
  // not passed again, so ComputeSurfaceApplicationPoint has to be called before.
  if (!surface || !pPL || !pPLIds || !pPT || !pPTIds || nPL < 0 || nPT < 0) return FALSE;
  return surface->GetApplicationPoint(pPL, pPLIds, nPL, pPT, pPTIds, nPT) != 0;
}

SHORT ComputeSegmentInSurface(COstrelaBIMCtrl& control, LONG hSurface, double* pt1, double* pt2) {
  CIGDoc* document = control.ActiveDocument();
  // 0 is also the answer for a missing document or point, so on its own it does not prove a result
  // of the geometry.
  return document && pt1 && pt2 ? document->ComputeSegmentInSurface(hSurface, PointOf(pt1), PointOf(pt2)) : 0;
}

SHORT ComputePointInSurface(COstrelaBIMCtrl& control, LONG hSurface, double* pt) {
  CIGDoc* document = control.ActiveDocument();
  return document && pt ? document->ComputePointInSurface(hSurface, PointOf(pt)) : 0;
}

BOOL ComputePunctualLoadOverSurface(COstrelaBIMCtrl& control, LONG hSurface, double* pt) {
  auto* surface = FindEntityOf<CSurface>(control, hSurface);
  // The point is read only when both the surface and the pointer are there, as the conditions run
  // from left to right.
  return surface && pt && surface->BuildPointLoadLines(PointOf(pt));
}

BOOL ComputeSurfaceSegmentThetaAngle(COstrelaBIMCtrl& control, LONG hSurface, double* pt1, double* pt2, double* dTheta) {
  const auto* surface = FindEntityOf<CSurface>(control, hSurface);
  double theta = 0;
  // The angle is taken into a local variable and handed over only on success, so the host's value
  // survives a FALSE.
  if (!surface || !pt1 || !pt2 || !dTheta || !surface->ComputeSegmentThetaAngle(PointOf(pt1), PointOf(pt2), theta))
    return FALSE;
  *dTheta = theta;
  return TRUE;
}

LONG ComputePillarsOverSurface(COstrelaBIMCtrl& control, LONG hSurface) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputePillarsOverSurface(hSurface) : 0;
}

LONG ComputeSurfacePillars(COstrelaBIMCtrl& control, LONG hSurface) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeSurfacePillars(hSurface) : 0;
}

// The outputs are written only when the bar meets the surface.
BOOL GetExtremeLineSurfaceInfo(COstrelaBIMCtrl& control, LONG hSurface, LONG hBar, LONG nLS, double* fd1, double* fd2,
                               SHORT* nForjs) {
  CIGDoc* document = control.ActiveDocument();
  // Local values with the types the document writes; the host's three variables are filled
  // together at the end or not at all.
  double d1 = 0, d2 = 0;
  short slabs = 0;
  if (!document || !fd1 || !fd2 || !nForjs || !document->GetExtremeLineSurfaceInfo(hSurface, hBar, nLS, d1, d2, slabs))
    return FALSE;
  *fd1 = d1;
  *fd2 = d2;
  *nForjs = slabs;
  return TRUE;
}

BOOL IsSegmentInsideEntityVolume(COstrelaBIMCtrl& control, double* dP1, double* dP2, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  return document && dP1 && dP2 && document->IsSegmentInsideEntityVolume(PointOf(dP1), PointOf(dP2), hEnt);
}

LONG ComputeEntitiesInsideEntityVolume(COstrelaBIMCtrl& control, LONG hEntityVolume, LONG nEntitiesTypesToCheck) {
  CIGDoc* document = control.ActiveDocument();
  // The kinds are bits of a mask, hence the cast: a host that passes -1 sets every bit. The
  // entities found are left in the document's m_collected.
  return document ? document->ComputeEntitiesInsideEntityVolume(hEntityVolume, DWORD(nEntitiesTypesToCheck)) : 0;
}

LONG ComputeEntityConnections(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeEntityConnections(hEnt) : 0;
}

BOOL GetFloorConnectedNodesBoundigCube(COstrelaBIMCtrl& control, LONG hEnt, double dPrec, double* pX, double* pY) {
  CIGDoc* document = control.ActiveDocument();
  return document && pX && pY && document->GetFloorConnectedNodesBoundigCube(hEnt, dPrec, pX, pY);
}

// The buffer is emptied first, whatever the answer.
LONG ComputeLinkedNodesInModelSurface(COstrelaBIMCtrl& control, LONG hSurface, LONG hNode, LONG nOpts, double dPrec) {
  CIGDoc* document = control.ActiveDocument();
  // -1 marks the lack of a document, which keeps it apart from a count of 0.
  return document ? document->ComputeLinkedNodesInModelSurface(hSurface, hNode, nOpts, dPrec) : -1;
}

// ---- Surface loads

CSLoad* FindSLoad(COstrelaBIMCtrl& control, LONG hSLoad) { return FindEntityOf<CSLoad>(control, hSLoad); }

BOOL ComputeSLoadOverSurfacePoints(COstrelaBIMCtrl& control, LONG hSLoad, LONG nFlags, LONG* nPtos) {
  CSLoad* load = FindSLoad(control, hSLoad);
  // The surface is the load's own container and not a choice of the host. The cast gives null when
  // there is no container or it is not a CSurface, and a surface that is not null also proves that
  // the load exists, so load is not tested again.
  auto* surface = load ? dynamic_cast<CSurface*>(load->GetContainerEntity()) : nullptr;
  int count = 0;
  if (!surface || !nPtos || !load->ComputeOverSurfacePoints(surface, int(nFlags), count)) return FALSE;
  *nPtos = count;
  return TRUE;
}

BOOL GetSLoadOverSurfacePoints(COstrelaBIMCtrl& control, LONG hSLoad, double* pPtos, double* pLoads, LONG* pIds,
                               LONG* pFlags, LONG nPtos) {
  CSLoad* load = FindSLoad(control, hSLoad);
  // The arrays take what the load worked out in ComputeSLoadOverSurfacePoints, whose count tells
  // the host the room to bring. All four must be given, even for a count of 0.
  if (!load || !pPtos || !pLoads || !pIds || !pFlags || nPtos < 0) return FALSE;
  return load->GetOverSurfacePoints(pPtos, pLoads, pIds, pFlags, nPtos) != 0;
}

SHORT ComputePointInSLoad(COstrelaBIMCtrl& control, LONG hSLoad, double* pt) {
  const CSLoad* load = FindSLoad(control, hSLoad);
  // The load's classification goes out as a number; 0 is also the answer when the load or the
  // point is missing.
  return load && pt ? SHORT(load->ClassifyPoint(PointOf(pt))) : 0;
}

BOOL ComputeSLoadDescomposition(COstrelaBIMCtrl& control, LONG hSLoad, double dSep) {
  CSLoad* load = FindSLoad(control, hSLoad);
  return load && load->ComputeDecomposition(dSep) != 0;
}

BOOL GetSLoadVectorAtPoint(COstrelaBIMCtrl& control, LONG hSLoad, double* pt3D, double* vLoad) {
  const CSLoad* load = FindSLoad(control, hSLoad);
  CVector vector;
  // The vector is stored only when the load gives one at that point, so FALSE leaves vLoad
  // unchanged.
  if (!load || !pt3D || !vLoad || !load->GetLoadVectorAtPoint(PointOf(pt3D), vector)) return FALSE;
  bim::StorePoint(vector, vLoad);
  return TRUE;
}

// ---- Slabs: the setters answer FALSE when nothing changes and do not mark the document

BOOL SetSurfaceReticularParams(COstrelaBIMCtrl& control, LONG hEnt, double dVal, SHORT bUsrArmPunz, SHORT bSimAbaco,
                               double dLadoMedD, double dLadoMedP) {
  CIGDoc* document = control.ActiveDocument();
  // The values fill SurfaceReticularParams by position, so a change in the order of its fields
  // would shift them without a word where the types still fit.
  return document &&
         document->SetSurfaceReticularParams(hEnt, SurfaceReticularParams{dVal, bUsrArmPunz, bSimAbaco, dLadoMedD, dLadoMedP});
}

BOOL SetSurfaceCellInfo(COstrelaBIMCtrl& control, LONG hEnt, double dAnchoSuperior, double dAnchoInferior, double dCanto,
                        LONG nFraccionL, LONG nFraccionT, SHORT bRecuperable) {
  CIGDoc* document = control.ActiveDocument();
  // The three lengths are checked before the document is asked; the fractions and the last flag
  // pass as they are.
  return document && bim::AreModelValues({dAnchoSuperior, dAnchoInferior, dCanto}) &&
         document->SetSurfaceCellInfo(hEnt, dAnchoSuperior, dAnchoInferior, dCanto, nFraccionL, nFraccionT, bRecuperable);
}

BOOL SetSurfaceRadiantSurfaceParams(COstrelaBIMCtrl& control, LONG hEnt, double* pt3D, double dOffset,
                                    double dBorderOffset, double dDiam, double dFctAmp, SHORT nC1, SHORT nC2,
                                    SHORT nRadCur, LONG nFlags, SHORT nMaxBranchs) {
  CIGDoc* document = control.ActiveDocument();
  // The point must be accepted here before PointOf reads it below, and one refused number stops
  // the whole set, so a surface never gets half of its parameters.
  if (!document || !bim::IsGivenModelPoint(pt3D) || !bim::AreModelValues({dOffset, dBorderOffset, dDiam, dFctAmp}))
    return FALSE;
  // Filled by position like the reticular parameters, so the order here has to follow that of the
  // fields.
  const SurfaceRadiantParams params{PointOf(pt3D), dOffset, dBorderOffset, dDiam, dFctAmp, nC1, nC2, nRadCur,
                                    int(nFlags), nMaxBranchs};
  return document->SetSurfaceRadiantSurfaceParams(hEnt, params);
}

LONG GetSurfaceCellsCount(COstrelaBIMCtrl& control, LONG hSurface) {
  const auto* surface = FindEntityOf<CSurface>(control, hSurface);
  return surface ? surface->GetCellsCount() : 0;
}

// The host's room of nPts values is all the cell may write.
BOOL GetSurfaceCellGeommetry(COstrelaBIMCtrl& control, LONG hSurface, LONG iCell, LONG, double* pPts, LONG nPts) {
  const auto* surface = FindEntityOf<CSurface>(control, hSurface);
  // The room counts single values and not points, unlike in GetEntityPointsArray: 12 is room for
  // four points in space.
  if (!surface || !pPts || nPts <= 0) return FALSE;
  int written = 0;
  // The number of values written is taken because GetCellGeometry asks for a place to put it, but
  // it is not passed on; the host learns only whether it worked.
  return surface->GetCellGeometry(int(iCell), pPts, &written, int(nPts)) != 0;
}

LONG GetSurfaceCoffersCount(COstrelaBIMCtrl& control, LONG hSurface, LONG iCell) {
  const auto* surface = FindEntityOf<CSurface>(control, hSurface);
  // The cell index is tested here, so GetCoffersCount sees only existing cells and any other index
  // answers 0.
  return surface && iCell >= 0 && iCell < surface->GetCellsCount() ? surface->GetCoffersCount(int(iCell)) : 0;
}

LONG GetSurfaceCofferGeommetry(COstrelaBIMCtrl& control, LONG hSurface, LONG iCell, LONG iCoffer, LONG, double* pPts,
                               LONG nPts) {
  const auto* surface = FindEntityOf<CSurface>(control, hSurface);
  // The cell is tested in the same way as for the count. Here too the room is given in single
  // values.
  if (!surface || !pPts || nPts <= 0 || iCell < 0 || iCell >= surface->GetCellsCount()) return 0;
  return surface->GetCoffer3D(int(iCell), int(iCoffer), pPts, int(nPts));
}

LONG GetSurfaceContainedAbacusAutomatic(COstrelaBIMCtrl& control, LONG hAbacus, LONG* bAutomatic) {
  const auto* abacus = FindEntityOf<CSurfaceContainedAbacus>(control, hAbacus);
  // TRUE and FALSE say only whether the question could be answered; the setting itself is in
  // bAutomatic, which a FALSE leaves unchanged.
  if (!abacus || !bAutomatic) return FALSE;
  *bAutomatic = abacus->IsAutomatic() ? 1 : 0;
  return TRUE;
}

LONG SetSurfaceContainedAbacusAutomatic(COstrelaBIMCtrl& control, LONG hAbacus, LONG bAutomatic) {
  auto* abacus = FindEntityOf<CSurfaceContainedAbacus>(control, hAbacus);
  if (!abacus) return FALSE;
  // Any nonzero value becomes 1, so the -1 that automation uses for true is stored as 1 and read
  // back as 1.
  abacus->SetAutomatic(bAutomatic != 0 ? 1 : 0);
  return TRUE;
}

LONG ComputeSurfaceAbacusWithLinesIntersections(COstrelaBIMCtrl& control, LONG hSurface) {
  auto* surface = FindEntityOf<CSurface>(control, hSurface);
  // The number found here comes first; GetSurfaceAbacusWithLinesIntersections then copies the
  // points into the room the host brings.
  return surface ? surface->ComputeAbacusLinesIntersections() : 0;
}

LONG GetSurfaceAbacusWithLinesIntersections(COstrelaBIMCtrl& control, LONG hSurface, double* pPts, LONG nPts) {
  auto* surface = FindEntityOf<CSurface>(control, hSurface);
  return surface && pPts && nPts > 0 ? surface->GetAbacusLinesIntersections(pPts, int(nPts)) : 0;
}

LONG GetSurfacePillarPointsCount(COstrelaBIMCtrl& control, LONG hSurface) {
  const auto* surface = FindEntityOf<CSurface>(control, hSurface);
  return surface ? surface->GetPillarPointsCount() : 0;
}

BOOL GetSurfacePillarPointAt(COstrelaBIMCtrl& control, LONG hSurface, LONG iPillar, LONG* hNode, LONG* pRefs,
                             LONG* nRefs) {
  const auto* surface = FindEntityOf<CSurface>(control, hSurface);
  int node = 0;
  // Without an array of references their counter is withheld as well, so a host that wants only
  // the node may pass null for pRefs and its nRefs stays as it was.
  if (!surface || !hNode || !surface->GetPillarPointAt(int(iPillar), node, pRefs, pRefs ? nRefs : nullptr)) return FALSE;
  *hNode = node;
  return TRUE;
}

LONG GetSurfaceRadiantSurfacePointsCount(COstrelaBIMCtrl& control, LONG hEnt) {
  const auto* surface = FindEntityOf<CSurface>(control, hEnt);
  return surface ? surface->GetRadiantPointsCount() : 0;
}

// The path whole or not at all.
BOOL GetSurfaceRadiantSurfacePoints(COstrelaBIMCtrl& control, LONG hEnt, double* pPts, LONG nPts,
                                    LONG* nIndexChangeColor, double* vN, double* dD) {
  const auto* surface = FindEntityOf<CSurface>(control, hEnt);
  // The count must match exactly: a path of 40 points is refused for 39 and for 41, so the host
  // asks GetSurfaceRadiantSurfacePointsCount first. A surface without a radiant layout is refused
  // before the counts are compared.
  if (!surface || !pPts || !surface->GetRadiantLayout() || nPts != surface->GetRadiantPointsCount()) return FALSE;
  int turning = 0;
  if (!surface->GetRadiantPoints(pPts, int(nPts), &turning, vN, dD)) return FALSE;
  // The index is optional and is written only after the points have been read; vN and dD go to the
  // surface as given, null included.
  if (nIndexChangeColor) *nIndexChangeColor = turning;
  return TRUE;
}

// The functions above are local to this file, so the outside reaches them only through this table:
// a new method without an entry here cannot be called by the host.
const bim::MethodBinding kMethods[] = {
    BIM_METHOD(174, BeginExtractSurfaceLines),
    BIM_METHOD(181, GetSurfaceLine),
    BIM_METHOD(183, FindFirstSurfaceOnBar),
    BIM_METHOD(184, FindNextSurfaceOnBar),
    BIM_METHOD(185, ComputeBarsSupportingSurface),
    BIM_METHOD(187, ComputePillarsOverSurface),
    BIM_METHOD(188, GetEntityShaftsLength),
    BIM_METHOD(189, GetEntityShaftsCount),
    BIM_METHOD(190, GetEntityShaftPoint),
    BIM_METHOD(191, GetEntityPointsCount),
    BIM_METHOD(192, GetEntityPointsArray),
    BIM_METHOD(193, GetEntityShaftPointsCount),
    BIM_METHOD(194, GetEntityShaftPointsArray),
    BIM_METHOD(195, GetEntityPosition),
    BIM_METHOD(196, GetExtremeLineSurfaceInfo),
    BIM_METHOD(197, GetLastError),
    BIM_METHOD(278, SetEntityPointsArray),
    BIM_METHOD(288, GetAxesBarProjectionOverSurface),
    BIM_METHOD(336, SortSurfaceLinesNodes),
    BIM_METHOD(337, BeginExtractSurfaceLinesEx),
    BIM_METHOD(338, GetSurfaceLineEx),
    BIM_METHOD(340, ComputeSurfaceApplicationPoint),
    BIM_METHOD(341, GetSurfaceApplicationPoint),
    BIM_METHOD(347, ComputeSLoadOverSurfacePoints),
    BIM_METHOD(348, GetSLoadOverSurfacePoints),
    BIM_METHOD(366, ComputeSegmentInSurface),
    BIM_METHOD(367, ComputePointInSurface),
    BIM_METHOD(368, ComputePointInSLoad),
    BIM_METHOD(369, ComputePunctualLoadOverSurface),
    BIM_METHOD(370, ComputeSLoadDescomposition),
    BIM_METHOD(371, ComputeSurfaceSegmentThetaAngle),
    BIM_METHOD(375, ComputeSurfacePillars),
    BIM_METHOD(376, ComputeEntitiesInsideEntityVolume),
    BIM_METHOD(478, IsSegmentInsideEntityVolume),
    BIM_METHOD(493, SetSurfaceReticularParams),
    BIM_METHOD(494, SetSurfaceCellInfo),
    BIM_METHOD(495, GetSurfaceCellsCount),
    BIM_METHOD(496, GetSurfaceCellGeommetry),
    BIM_METHOD(497, GetSurfaceCoffersCount),
    BIM_METHOD(498, GetSurfaceCofferGeommetry),
    BIM_METHOD(500, GetSurfaceContainedAbacusAutomatic),
    BIM_METHOD(501, SetSurfaceContainedAbacusAutomatic),
    BIM_METHOD(502, ComputeSurfaceAbacusWithLinesIntersections),
    BIM_METHOD(503, GetSurfaceAbacusWithLinesIntersections),
    BIM_METHOD(514, GetSLoadVectorAtPoint),
    BIM_METHOD(515, GetEntityModelPointsCount),
    BIM_METHOD(516, GetEntityModelPoint),
    BIM_METHOD(517, GetEntityModelPointsArray),
    BIM_METHOD(518, ComputeEntityConnections),
    BIM_METHOD(519, GetSurfacePillarPointsCount),
    BIM_METHOD(520, GetSurfacePillarPointAt),
    BIM_METHOD(524, GetFloorConnectedNodesBoundigCube),
    BIM_METHOD(526, ComputeLinkedNodesInModelSurface),
    BIM_METHOD(536, SetSurfaceRadiantSurfaceParams),
    BIM_METHOD(538, GetSurfaceRadiantSurfacePointsCount),
    BIM_METHOD(539, GetSurfaceRadiantSurfacePoints),
};

}  // namespace

// The span points at the table itself, which lives as long as the program, so callers may keep it.
std::span<const bim::MethodBinding> bim::SurfaceQueryMethods() { return kMethods; }
