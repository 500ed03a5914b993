// The automation methods over an entity's simple dimensions and geometry (points, plane, normal,
// axes, angle, volume, shafts, contained and containing entities) and the queries of the layer
// table's and the document's work buffers: entities in a plane, at a point, of the calculation.
// All on the active document; getters leave their outputs alone when they fail.
#include <algorithm>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/LinearElement.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

using bim::FindEntity;
using bim::kMethodTolerance;
using bim::PointOf;
using bim::PointOfEntity;
using bim::StorePoint;

// Straight means that vertex 1 exists and vertex 2 does not, so a linear element with three or
// more vertices is refused. The point p only receives the probes and is thrown away.
bool IsStraightElement(const CEntity& entity) {
  CVector p;
  return AsLinearElement(entity) && entity.GetVertex(1, p) && !entity.GetVertex(2, p);
}

BOOL AreThereEntities(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->AreThereEntities();
}

BOOL AreThereCalcEntities(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->m_layers.HasCalculationEntities();
}

BOOL GetEntityPoint(COstrelaBIMCtrl& control, LONG hEnt, LONG iIndex, double* dPt) {
  const CEntity* entity = FindEntity(control, hEnt);
  CVector point;
  // The negative index is refused before PointOfEntity sees it. The point is read into a local, so
  // dPt is written only on success.
  if (!entity || !dPt || iIndex < 0 || !PointOfEntity(*entity, int(iIndex), point)) return FALSE;
  StorePoint(point, dPt);
  return TRUE;
}

BOOL GetEntityPointEx(COstrelaBIMCtrl& control, LONG hEnt, LONG iIndex, double* dPt, LONG* nConnectorKey) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !dPt || iIndex < 0) return FALSE;
  int connector = 0;
  double point[3];
  // The document gets a null connector pointer when the caller did not ask for the key. Point and
  // key are received in locals and copied out only after success.
  if (!document->GetEntityPointEx(hEnt, iIndex, point, nConnectorKey ? &connector : nullptr)) return FALSE;
  std::copy(point, point + 3, dPt);
  if (nConnectorKey) *nConnectorKey = connector;
  return TRUE;
}

// The handle is the caller's from now on: the counter has moved past it.
LONG GetNextFreeEntityHandle(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  // The increment comes after the read: with the counter at 57 the caller gets 57 and the counter
  // becomes 58. Each call uses up a handle, whether or not an entity is ever made with it. Without
  // a document the answer is 0.
  return document ? document->m_nextEntityHandle++ : 0;
}

// The pointer is not tested here. Both callers check it for null before they build the plane.
CPlane PlaneOf(const double* abcd) {
  CPlane plane;
  plane.SetFromArray(abcd);
  return plane;
}

BOOL IsEntityInPlane(COstrelaBIMCtrl& control, LONG hEnt, double* fABCDPlane) {
  const CEntity* entity = FindEntity(control, hEnt);
  return entity && fABCDPlane && entity->IsInPlane(PlaneOf(fABCDPlane)) != 0;
}

BOOL IsPointInPlane(COstrelaBIMCtrl&, double* pt3D, double* pABCDPlane, double dPrec) {
  if (!pt3D || !pABCDPlane) return FALSE;
  // This is the plane equation's value, which equals the distance only when the normal has unit
  // length. For the plane 0, 0, 2, -6 and a point at z = 3.01 it is 0.02, although the point lies
  // 0.01 away, so dPrec has to be scaled to the coefficients.
  const double value = pABCDPlane[0] * pt3D[0] + pABCDPlane[1] * pt3D[1] + pABCDPlane[2] * pt3D[2] + pABCDPlane[3];
  // The band includes both ends, so a dPrec of 0 accepts only an exact zero and a negative one
  // accepts nothing.
  return -dPrec <= value && value <= dPrec;
}

// This is the first of two steps: the layer table computes the set here, and GetEntitiesInPlane
// then copies the handles out of the same table. Any nonzero flag limits the set to calculation
// entities.
LONG ComputeEntitiesInPlane(COstrelaBIMCtrl& control, double* fPlane, SHORT bOnlyCalcEnts) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !fPlane) return 0;
  return document->m_layers.ComputeEntitiesInPlane(PlaneOf(fPlane), bOnlyCalcEnts != 0);
}

// Works like the plane query with a point in its place, and its handles are fetched through the
// same getter.
LONG ComputeEntitiesInPoint(COstrelaBIMCtrl& control, double* d3DPoint, SHORT bOnlyCalcEnts) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !d3DPoint) return 0;
  return document->m_layers.ComputeEntitiesInPoint(PointOf(d3DPoint), bOnlyCalcEnts != 0);
}

// All or nothing: a room smaller than the buffer copies nothing.
BOOL GetEntitiesInPlane(COstrelaBIMCtrl& control, LONG* hEnts, LONG nEnts) {
  CIGDoc* document = control.ActiveDocument();
  // The method takes no plane, because it reads what an earlier computation left in the layer
  // table. The Compute call therefore has to come first.
  return document && hEnts && nEnts >= 0 && document->m_layers.GetComputedHandles(hEnts, nEnts);
}

LONG ComputeAllCalcEntities(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeAllCalcEntities() : 0;
}

LONG ComputeEntityContainedEntities(COstrelaBIMCtrl& control, LONG hContainerEntity) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeEntityContainedEntities(hContainerEntity) : 0;
}

LONG ComputeAbacusPillarPointsNodes(COstrelaBIMCtrl& control, LONG hAbacus) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeAbacusPillarPointsNodes(hAbacus) : 0;
}

double GetEntityShaftsArea(COstrelaBIMCtrl& control, LONG hEnt) {
  const CEntity* entity = FindEntity(control, hEnt);
  // An unknown handle gives 0, as does an entity without shaft area. GetEntityVolume follows the
  // same rule.
  return entity ? entity->GetShaftsArea() : 0;
}

double GetEntityVolume(COstrelaBIMCtrl& control, LONG hEnt) {
  const CEntity* entity = FindEntity(control, hEnt);
  return entity ? entity->GetVolume() : 0;
}

// The axis of a straight element, each end carried fExtLen beyond itself.
BOOL GetEntityAxes(COstrelaBIMCtrl& control, LONG hEnt, double fExtLen, double* fE1, double* fE2) {
  const CEntity* entity = FindEntity(control, hEnt);
  CVector a, b;
  // IsStraightElement comes before the vertex reads, so vertices 0 and 1 are known to be the two
  // ends and not just the first segment of a longer line.
  if (!entity || !fE1 || !fE2 || !IsStraightElement(*entity) || !entity->GetVertex(0, a) || !entity->GetVertex(1, b))
    return FALSE;
  CVector along = b - a;
  const double length = along.Length();
  // The vector is rescaled to the length fExtLen: ends at x = 0 and x = 4 with an extension of 1
  // give a vector of 1 along X, and the stored ends are -1 and 5. A negative extension shortens
  // the axis. Ends closer than the tolerance have no usable direction, so they are stored as they
  // are and no division by zero takes place.
  if (length > kMethodTolerance) along = along * (fExtLen / length);
  else along = CVector(0, 0, 0);
  StorePoint(a - along, fE1);
  StorePoint(b + along, fE2);
  return TRUE;
}

// The projection onto the plane normal to one of a straight bar's local axes, from the point
// fDOrg along it; other kinds are refused.
BOOL GetEntityLocalAxesProjectMatrix(COstrelaBIMCtrl& control, LONG hEnt, SHORT nAxes, double fDOrg, double* fMT) {
  const auto* line = bim::FindEntityOf<CLine>(control, hEnt);
  return line && fMT && line->GetLocalAxesProjectMatrix(nAxes, fDOrg, fMT);
}

// A slab's frame turned so that its span direction runs along +X; no translation.
BOOL GetXAxesAlignTransformMatrix(COstrelaBIMCtrl& control, LONG hEnt, double* fM) {
  const auto* surface = bim::FindEntityOf<CSurface>(control, hEnt);
  return surface && fM && surface->GetXAxesAlignMatrix(fM);
}

// Shared body of the two plane getters below, which differ only in the index: GetEntityPlane fixes
// it at 0. The coefficients are written only after GetPlane succeeds.
BOOL PlaneOfEntity(COstrelaBIMCtrl& control, LONG hEnt, LONG nIndex, double* fPlane) {
  const CEntity* entity = FindEntity(control, hEnt);
  CPlane plane;
  if (!entity || !fPlane || !entity->GetPlane(plane, int(nIndex))) return FALSE;
  plane.GetCoefficients(fPlane);
  return TRUE;
}

BOOL GetEntityPlane(COstrelaBIMCtrl& control, LONG hEnt, double* fPlane) { return PlaneOfEntity(control, hEnt, 0, fPlane); }

BOOL GetEntityPlaneEx(COstrelaBIMCtrl& control, LONG hEnt, LONG nIndex, double* fPlane) {
  return PlaneOfEntity(control, hEnt, nIndex, fPlane);
}

BOOL GetEntityNormalVectorEx(COstrelaBIMCtrl& control, LONG hEnt, double* vN, LONG nIndex) {
  const CEntity* entity = FindEntity(control, hEnt);
  CVector normal;
  if (!entity || !vN || !entity->GetNormal(int(nIndex), normal)) return FALSE;
  StorePoint(normal, vN);
  return TRUE;
}

BOOL GetEntityNormalVector(COstrelaBIMCtrl& control, LONG hEnt, double* vN) {
  // Index 0 is the default normal here, and the other form takes the index last, after the output.
  return GetEntityNormalVectorEx(control, hEnt, vN, 0);
}

// Surfaces: the angle of their normal with the vertical; linear elements, raster images and
// walls answer their own.
BOOL GetEntityOZAngle(COstrelaBIMCtrl& control, LONG hEnt, double* fAngle) {
  const CEntity* entity = FindEntity(control, hEnt);
  if (!entity || !fAngle) return FALSE;
  // Surfaces are handled first because their angle is worked out from the normal, while the kinds
  // admitted further down supply one through GetOZAngle.
  if (entity->IsSurface()) {
    CVector normal;
    if (!entity->GetNormal(0, normal)) return FALSE;
    // A normal of (0, 3, 4) has length 5, so the cosine is 0.8 and the angle about 0.6435 radians;
    // one pointing straight down gives pi, not 0. The clamp is needed because rounding can push
    // the quotient just past 1, where acos returns NaN. A normal of no length answers 0 instead of
    // dividing by zero.
    const double length = normal.Length();
    *fAngle = std::fabs(length) <= kMethodTolerance ? 0 : std::acos(std::clamp(normal.z / length, -1.0, 1.0));
    return TRUE;
  }
  // Other kinds are refused before the output is touched.
  if (!AsLinearElement(*entity) && !entity->IsRasterImage() && !entity->IsWall()) return FALSE;
  *fAngle = entity->GetOZAngle();
  return TRUE;
}

BOOL SetLineVerticesColor(COstrelaBIMCtrl& control, LONG hEnt, SHORT* aColors, SHORT nColors) {
  CIGDoc* document = control.ActiveDocument();
  const CEntity* entity = document ? document->FindEntity(hEnt) : nullptr;
  // Only two-vertex elements are accepted. A positive count needs an array, while a count of 0 may
  // come with a null one.
  if (!entity || !IsStraightElement(*entity) || nColors < 0 || (nColors > 0 && !aColors)) return FALSE;
  return document->SetLineVerticesColor(hEnt, aColors, nColors);
}

BOOL InvertEntity(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->InvertEntity(hEnt);
}

BOOL EditEntity(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->EditEntity(document->FindEntity(hEnt)) != 0;
}

BOOL SetEntityHighlightedColors(COstrelaBIMCtrl& control, LONG hEnt, SHORT nColor1, SHORT nColor2) {
  CEntity* entity = FindEntity(control, hEnt);
  if (!entity) return FALSE;
  // Colours already in force skip the display list rebuild and still answer TRUE, so repeated
  // calls cost little. When they differ they must be set before the rebuild, or the list would be
  // made with the old ones.
  if (!entity->HasHighlightColors(nColor1, nColor2)) {
    entity->SetHighlightColors(nColor1, nColor2);
    entity->UpdateDisplayList();
  }
  return TRUE;
}

BOOL UpdateEntityDraw(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->UpdateEntityDraw(hEnt);
}

BOOL SetLineSurfaceTexture(COstrelaBIMCtrl& control, LONG hEnt, LONG hTexture, double dFactor) {
  CIGDoc* document = control.ActiveDocument();
  const CEntity* entity = document ? document->FindEntity(hEnt) : nullptr;
  // The kind is tested here, before the document is called, so an entity that is not a surface is
  // left alone.
  return entity && entity->IsSurface() && document->SetLineSurfaceTexture(hEnt, hTexture, dFactor);
}

// Circles keep the count (at least one); other kinds ignore it.
BOOL SetEntityDrawDivs(COstrelaBIMCtrl& control, LONG hEnt, LONG nDivs) {
  CIGDoc* document = control.ActiveDocument();
  CEntity* entity = document ? document->FindEntity(hEnt) : nullptr;
  if (!entity) return FALSE;
  if (auto* circle = dynamic_cast<CCircle*>(entity)) {
    // The circle is recorded for undo before its divisions change. Recorded afterwards, it would
    // hold the new value and undo would bring back nothing.
    document->AddObjectToUndoAction(circle);
    // Counts below one are raised, not refused: 0 and -5 both become 1.
    circle->SetDrawDivisions(std::max<LONG>(nDivs, 1));
    circle->UpdateDisplayList();
  }
  // This is reached for every entity found, so a kind that ignores the count still marks the
  // document as modified and answers TRUE.
  document->SetModifiedFlag(TRUE);
  return TRUE;
}

// ---- Dimensions: each kind answers those it has

bool HasWidth(const CEntity& entity) { return entity.IsWallOpening(); }
// This test decides for thickness and eccentricity, and through HasElevation for elevation too.
// Admitting another kind here opens all three getters to it.
bool HasThickness(const CEntity& entity) { return entity.IsSurface() || entity.IsWall() || entity.IsWallOpening(); }
bool HasElevation(const CEntity& entity) { return entity.IsPrism() || HasThickness(entity); }

// Common body of the four dimension getters: one function says whether the kind has the measure,
// and a member pointer names the getter to call. A kind that is not admitted gets FALSE with its
// output untouched, so a measure that does not apply is never reported as 0.
BOOL GetMeasure(COstrelaBIMCtrl& control, LONG hEnt, double* dVal, bool (*answers)(const CEntity&),
                double (CEntity::*measure)() const) {
  const CEntity* entity = FindEntity(control, hEnt);
  if (!entity || !dVal || !answers(*entity)) return FALSE;
  *dVal = (entity->*measure)();
  return TRUE;
}

BOOL GetEntityWidth(COstrelaBIMCtrl& control, LONG hEnt, double* dVal) {
  return GetMeasure(control, hEnt, dVal, HasWidth, &CEntity::GetWidth);
}
BOOL GetEntityThickness(COstrelaBIMCtrl& control, LONG hEnt, double* dVal) {
  return GetMeasure(control, hEnt, dVal, HasThickness, &CEntity::GetThickness);
}
BOOL GetEntityEccentricity(COstrelaBIMCtrl& control, LONG hEnt, double* dVal) {
  return GetMeasure(control, hEnt, dVal, HasThickness, &CEntity::GetEccentricity);
}
BOOL GetEntityElevation(COstrelaBIMCtrl& control, LONG hEnt, double* dVal) {
  return GetMeasure(control, hEnt, dVal, HasElevation, &CEntity::GetElevation);
}

// Counterpart of GetMeasure for writing. It checks the value but not the kind, so whether the
// entity can take the measure rests on the document's own answer.
BOOL SetMeasure(COstrelaBIMCtrl& control, LONG hEnt, double dVal, bool (CIGDoc::*set)(int, double)) {
  CIGDoc* document = control.ActiveDocument();
  return document && bim::IsModelValue(dVal) && (document->*set)(hEnt, dVal);
}

BOOL SetEntityWidth(COstrelaBIMCtrl& control, LONG hEnt, double dVal) {
  return SetMeasure(control, hEnt, dVal, &CIGDoc::SetEntityWidth);
}
BOOL SetEntityThickness(COstrelaBIMCtrl& control, LONG hEnt, double dVal) {
  return SetMeasure(control, hEnt, dVal, &CIGDoc::SetEntityThickness);
}
BOOL SetEntityEccentricity(COstrelaBIMCtrl& control, LONG hEnt, double dVal) {
  return SetMeasure(control, hEnt, dVal, &CIGDoc::SetEntityEccentricity);
}
BOOL SetEntityElevation(COstrelaBIMCtrl& control, LONG hEnt, double dVal) {
  return SetMeasure(control, hEnt, dVal, &CIGDoc::SetEntityElevation);
}

LONG RemoveEntityClosePoints(COstrelaBIMCtrl& control, LONG hEnt, double dPrec) {
  CIGDoc* document = control.ActiveDocument();
  // Without a document the answer is -1, which keeps it apart from a result of 0.
  return document ? document->RemoveEntityClosePoints(hEnt, dPrec) : -1;
}

LONG SplitLine(COstrelaBIMCtrl& control, LONG hEnt, SHORT nNode, double fD, SHORT nDivs, SHORT) {
  CIGDoc* document = control.ActiveDocument();
  // A piece of no length would divide by zero.
  if (!document || !(fD > kMethodTolerance)) return 0;
  return document->SplitLine(hEnt, nNode, fD, nDivs);
}

// ---- Containment

// The entity's contour in its own plane (the world's when its normal is +Z), with the matrix
// that takes model points there.
struct LocalPolygon {
  // Coordinates lie flat as x0, y0, x1, y1, so the number of points is half the size of the
  // vector.
  std::vector<double> xy;
  // The matrix is left as constructed when the contour already lies in the world's plane. The
  // callers apply it in either case, so a fresh matrix has to leave points unchanged.
  CMat4x4 toLocal;
};

bool ContourInOwnPlane(const CEntity& entity, LocalPolygon& polygon) {
  const int count = entity.GetPointCount();
  CVector normal(0, 0, 1);
  // Fewer than three points enclose no area, and without a normal there is no plane to work in.
  if (count < 3 || !entity.GetNormal(0, normal)) return false;
  // Only a normal along +Z counts as flat. For -Z the last test gives |-1 - 1| = 2, so a contour
  // facing down goes through the matrix like a sloping one.
  const bool flat = std::fabs(normal.x) <= kMethodTolerance && std::fabs(normal.y) <= kMethodTolerance &&
                    std::fabs(normal.z - 1) <= kMethodTolerance;
  // The frame keeps the world's origin, so the contour's local z is generally not zero.
  // GetEntityInteriorMediaPoint has to recover it before going back to model space.
  if (!flat) polygon.toLocal.SetWorldToOCS(CVector(0, 0, 0), normal);
  for (int i = 0; i < count; ++i) {
    CVector p;
    // A failure here leaves the polygon partly filled. Both callers give up on false and never
    // read it.
    if (!entity.GetPoint(i, p)) return false;
    if (!flat) p.TransformPoint(polygon.toLocal);
    polygon.xy.insert(polygon.xy.end(), {p.x, p.y});
  }
  return true;
}

BOOL GetEntityInteriorMediaPoint(COstrelaBIMCtrl& control, LONG hEnt, double* fPt) {
  const CEntity* entity = FindEntity(control, hEnt);
  LocalPolygon polygon;
  if (!entity || !fPt || !(entity->IsPrism() || entity->IsSurface()) || !ContourInOwnPlane(*entity, polygon))
    return FALSE;
  double x = 0, y = 0;
  // The search runs on two coordinates only, so x and y are local to the contour's plane and are
  // not yet a model point.
  if (!GetPolygonInteriorPoint2D(polygon.xy.data(), int(polygon.xy.size() / 2), x, y)) return FALSE;
  CVector first;
  entity->GetPoint(0, first);
  // Any contour point supplies the plane's height in the local frame, since all points of a flat
  // contour share it. For a horizontal contour at z = 3 with its normal up, the local z is 3 and
  // the answer is (x, y, 3).
  CVector onPlane = first;
  onPlane.TransformPoint(polygon.toLocal);
  CVector point(x, y, onPlane.z);
  // A copy is inverted, and the inverse takes the local point back to model space.
  CMat4x4 back = polygon.toLocal;
  back.Invert();
  point.TransformPoint(back);
  StorePoint(point, fPt);
  return TRUE;
}

// The answer is -1 for an unknown handle, 1 for a point inside, and 0 for one outside, for a null
// point and for an entity without a usable contour.
LONG ComputePointInsideEntity(COstrelaBIMCtrl& control, double* pt3D, LONG hEnt, LONG) {
  const CEntity* entity = FindEntity(control, hEnt);
  if (!entity) return -1;
  LocalPolygon polygon;
  if (!pt3D || !entity->IsSurfaceContained() || !ContourInOwnPlane(*entity, polygon)) return 0;
  CVector point = PointOf(pt3D);
  // Only the local x and y are compared, so the point is in effect projected along the normal. A
  // point high above a horizontal slab still counts as inside, and a caller who cares about height
  // has to test it separately.
  point.TransformPoint(polygon.toLocal);
  return IsPointInPolygon2D(point.x, point.y, polygon.xy.data(), int(polygon.xy.size() / 2)) ? 1 : 0;
}

LONG GetEntityContainerEntity(COstrelaBIMCtrl& control, LONG hContainedEntity) {
  const CEntity* entity = FindEntity(control, hContainedEntity);
  const CEntity* container = entity ? entity->GetContainerEntity() : nullptr;
  // The answer 0 covers both an unknown handle and an entity that has no container.
  return container ? container->GetHandle() : 0;
}

LONG ComputeEntityInsideOtherEntity(COstrelaBIMCtrl& control, LONG hEnt, LONG hOtherEnt, LONG nOpts) {
  const CEntity* entity = FindEntity(control, hEnt);
  const CEntity* other = FindEntity(control, hOtherEnt);
  // The -1 is returned when either handle is unknown. Otherwise the answer is whatever
  // IsInsideEntity gives, passed on unchanged.
  if (!entity || !other) return -1;
  return entity->IsInsideEntity(*other, int(nOpts));
}

// Identifiers that name no associated document name the main one.
LONG ComputeEntityInsideOtherEntityAD(COstrelaBIMCtrl& control, LONG nAD, LONG hEnt, LONG nOtherAD, LONG hOtherEnt,
                                      LONG nOpts) {
  // The search starts from the main document and not the active one, so the answer does not depend
  // on which document is active.
  CIGDoc* main = control.MainDocument();
  return main ? main->ComputeEntityInsideOtherEntityAD(nAD, hEnt, nOtherAD, hOtherEnt, nOpts) : -1;
}

// GetEntitiesInPlane is bound twice, under 150 and 343, next to the plane and point computations
// whose handles it fetches. A change to it is seen by the hosts of both ids.
const bim::MethodBinding kMethods[] = {
    BIM_METHOD(20, AreThereEntities),
    BIM_METHOD(36, GetEntityPoint),
    BIM_METHOD(37, GetEntityPointEx),
    BIM_METHOD(60, GetNextFreeEntityHandle),
    BIM_METHOD(74, IsEntityInPlane),
    BIM_METHOD(137, AreThereCalcEntities),
    BIM_METHOD(149, ComputeEntitiesInPlane),
    BIM_METHOD(150, GetEntitiesInPlane),
    BIM_METHOD(152, GetEntityShaftsArea),
    BIM_METHOD(168, GetEntityAxes),
    BIM_METHOD(171, SplitLine),
    BIM_METHOD(180, GetXAxesAlignTransformMatrix),
    BIM_METHOD(186, GetEntityPlane),
    BIM_METHOD(198, GetEntityNormalVector),
    BIM_METHOD(211, ComputeAllCalcEntities),
    BIM_METHOD(232, SetLineVerticesColor),
    BIM_METHOD(242, GetEntityOZAngle),
    BIM_METHOD(243, GetEntityLocalAxesProjectMatrix),
    BIM_METHOD(244, InvertEntity),
    BIM_METHOD(261, EditEntity),
    BIM_METHOD(331, SetEntityHighlightedColors),
    BIM_METHOD(335, UpdateEntityDraw),
    BIM_METHOD(342, ComputeEntitiesInPoint),
    BIM_METHOD(343, GetEntitiesInPlane),
    BIM_METHOD(353, SetLineSurfaceTexture),
    BIM_METHOD(374, GetEntityVolume),
    BIM_METHOD(377, SetEntityDrawDivs),
    BIM_METHOD(395, SetEntityWidth),
    BIM_METHOD(396, SetEntityThickness),
    BIM_METHOD(397, SetEntityEccentricity),
    BIM_METHOD(399, SetEntityElevation),
    BIM_METHOD(401, GetEntityWidth),
    BIM_METHOD(402, GetEntityThickness),
    BIM_METHOD(403, GetEntityEccentricity),
    BIM_METHOD(405, GetEntityElevation),
    BIM_METHOD(468, RemoveEntityClosePoints),
    BIM_METHOD(470, GetEntityPlaneEx),
    BIM_METHOD(471, IsPointInPlane),
    BIM_METHOD(484, GetEntityInteriorMediaPoint),
    BIM_METHOD(486, GetEntityContainerEntity),
    BIM_METHOD(487, ComputeEntityContainedEntities),
    BIM_METHOD(488, ComputePointInsideEntity),
    BIM_METHOD(489, ComputeEntityInsideOtherEntity),
    BIM_METHOD(490, ComputeEntityInsideOtherEntityAD),
    BIM_METHOD(492, ComputeAbacusPillarPointsNodes),
    BIM_METHOD(529, GetEntityNormalVectorEx),
};

}  // namespace

// Gives a view of the static table without copying it, so the rows must not move or be destroyed
// while a caller holds the span.
std::span<const bim::MethodBinding> bim::EntityQueryMethods() { return kMethods; }
