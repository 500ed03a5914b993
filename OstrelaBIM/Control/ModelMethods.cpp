// The automation methods that build and change the model, on the active document.
#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaBIM/Control/HostValues.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

// Bounds the zero test of IsZero and the rotation test of CreateBlockRef. The comparison in IsZero
// is strict, so a component of exactly 1e-8 already counts as non-zero.
constexpr double kTolerance = 1e-8;

CVector PointOf(const double* p) { return CVector(p[0], p[1], p[2]); }

// Block coordinates moved so that connection point `index` takes the place of the first one.
void ShiftToConnectionPoint(const CBlock& block, LONG index, CMat4x4& placement) {
  // A CMat4x4 starts as the identity and its translation sits in row 3, as row vectors need. With
  // the first point at (0,0,0) and the chosen one at (5,0,0) the shift is (-5,0,0), which brings
  // the chosen point to where the first was.
  const auto& points = block.GetConnectionPointArray();
  // Index 0 is the first point itself and needs no shift; an index out of range leaves the
  // placement as it is. The sign is tested before the cast, which would turn a negative index into
  // a huge one, and passing both tests means the array is not empty, so front() is valid.
  if (index <= 0 || std::size_t(index) >= points.size()) return;
  const CVector shift = *points.front() - *points[std::size_t(index)];
  CMat4x4 translation;
  translation.m[3][0] = shift.x;
  translation.m[3][1] = shift.y;
  translation.m[3][2] = shift.z;
  // The translation stands on the left so that it acts first, in block coordinates; on the right
  // it would shift along the world axes instead.
  placement = translation * placement;
}

// Tests component by component, not by length. Callers use it to refuse normals, axes and area
// vectors that give no direction.
bool IsZero(const CVector& v) { return std::fabs(v.x) < kTolerance && std::fabs(v.y) < kTolerance && std::fabs(v.z) < kTolerance; }

// The polygon's area vector (Newell): zero for points that enclose nothing.
CVector AreaVector(const double* points, LONG count) {
  // The result is normal to the polygon and twice its area long: the unit square (0,0), (1,0),
  // (1,1), (0,1) at z = 0 gets 2 from its third edge and 0 from the others, so (0,0,2). The caller
  // passes at least three points of three doubles each.
  CVector sum(0, 0, 0);
  for (LONG i = 0; i < count; ++i) {
    const double* a = points + 3 * i;
    // The remainder closes the outline: with four points the last edge runs from point 3 back to
    // point 0.
    const double* b = points + 3 * ((i + 1) % count);
    sum.x += (a[1] - b[1]) * (a[2] + b[2]);
    sum.y += (a[2] - b[2]) * (a[0] + b[0]);
    sum.z += (a[0] - b[0]) * (a[1] + b[1]);
  }
  return sum;
}

}  // namespace

// Answers TRUE even when there is no document or the list is null or empty, so the host can't tell
// from it whether anything was removed.
BOOL COstrelaBIMCtrl::RemoveEntities(LONG* pEntitiesList, LONG nEntitiesList, SHORT bNotify) {
  CIGDoc* document = ActiveDocument();
  if (document && pEntitiesList && nEntitiesList > 0) document->RemoveEntities(pEntitiesList, nEntitiesList, bNotify != 0);
  return TRUE;
}

// Marks the document modified on each call, even when the flags already had the state asked for.
void COstrelaBIMCtrl::SetFlagState(LONG nFlags, SHORT bState) {
  CIGDoc* document = ActiveDocument();
  if (!document) return;
  document->SetDocFlags(DWORD(nFlags), bState != 0);
  document->SetModifiedFlag(TRUE);
}

// The host must give five doubles in fh and, when nRC is not null, three shorts there; neither
// length is passed, so neither can be checked.
BOOL COstrelaBIMCtrl::SetSurfaceRenderInfo(LONG hEnt, double* fh, SHORT nL1Pts, double* pL1Pts, SHORT nL2Pts,
                                           double* pL2Pts, SHORT* nRC, LONG nRFlags) {
  CIGDoc* document = ActiveDocument();
  auto* surface = document ? dynamic_cast<CSurface*>(document->FindEntity(hEnt)) : nullptr;
  if (!surface || !fh) return FALSE;
  SurfaceRenderInfo info;
  std::copy(fh, fh + 5, info.fh);
  // A missing array or a negative count becomes a count of 0, so that the count never promises
  // points the pointer doesn't have; nL1Pts = 4 with a null pL1Pts gives 0. The same holds for the
  // second list below.
  info.nL1Pts = pL1Pts ? std::max<SHORT>(nL1Pts, 0) : 0;
  info.pL1Pts = pL1Pts;
  info.nL2Pts = pL2Pts ? std::max<SHORT>(nL2Pts, 0) : 0;
  info.pL2Pts = pL2Pts;
  if (nRC) std::copy(nRC, nRC + 3, info.nRC);
  info.nRFlags = nRFlags;
  // Unchanged settings succeed without a new display list and without marking the document
  // modified.
  if (surface->IsSameRenderInfo(info)) return TRUE;
  surface->SetRenderInfo(info);
  // Comes after SetRenderInfo, so that the list is brought up to date with the new settings.
  surface->UpdateDisplayList();
  document->SetModifiedFlag(TRUE);
  return TRUE;
}

// The value is checked before the document is asked, so a refused one changes nothing and answers
// FALSE.
BOOL COstrelaBIMCtrl::SetEntityParamValue(LONG hEnt, const CString& strParam, double fValue) {
  CIGDoc* document = ActiveDocument();
  return document && bim::IsModelValue(fValue) && document->SetEntityParamValue(hEnt, strParam, fValue);
}

BOOL COstrelaBIMCtrl::ComputeEntityParams(LONG hEnt) {
  CIGDoc* document = ActiveDocument();
  return document && document->ComputeEntityParams(hEnt);
}

// Answers whether it transformed: a read-only or missing entity is left alone and answers FALSE.
BOOL COstrelaBIMCtrl::TransformEntity(LONG hEnt, double* fM) {
  CIGDoc* document = ActiveDocument();
  return document && bim::IsModelMatrix(fM) && document->TransformEntity(hEnt, fM) != 0;
}

BOOL COstrelaBIMCtrl::GetBoundingCube(LONG nWhat, double* ptMin, double* ptMax) {
  CIGDoc* document = ActiveDocument();
  return document && ptMin && ptMax && document->GetBoundingCube(nWhat, ptMin, ptMax);
}

// Without a document the answer is -1, as for SetCurrentLayer and GetEntityType, whereas the
// methods that create entities answer 0.
LONG COstrelaBIMCtrl::CreateLayer(const CString& lpctstrName, SHORT nColor, LONG nFlags) {
  CIGDoc* document = ActiveDocument();
  return document ? document->CreateLayer(lpctstrName, nColor, DWORD(nFlags)) : -1;
}

LONG COstrelaBIMCtrl::SetCurrentLayer(LONG hLay) {
  CIGDoc* document = ActiveDocument();
  return document ? document->SetCurrentLayer(hLay) : -1;
}

// Always answers TRUE: the outcome of RemoveLayer is not passed on, nor is the lack of a document.
BOOL COstrelaBIMCtrl::RequestForRemoveLayerEntities(LONG hLay) {
  if (CIGDoc* document = ActiveDocument()) document->RemoveLayer(hLay, false);
  return TRUE;
}

LONG COstrelaBIMCtrl::GetEntityType(LONG hEnt) {
  CIGDoc* document = ActiveDocument();
  const CEntity* entity = document ? document->FindEntity(hEnt) : nullptr;
  return entity ? LONG(entity->GetEntityType()) : -1;
}

BOOL COstrelaBIMCtrl::SetEntityState(LONG hEnt, LONG nFlags, BOOL bState) {
  CIGDoc* document = ActiveDocument();
  return document && document->SetEntityState(hEnt, DWORD(nFlags), bState != 0);
}

BOOL COstrelaBIMCtrl::SetEntityColor(LONG hEnt, SHORT nColor) {
  CIGDoc* document = ActiveDocument();
  return document && document->SetEntityColor(hEnt, nColor);
}

BOOL COstrelaBIMCtrl::SetEntityTransparencyLevel(LONG hEnt, SHORT nLevel) {
  CIGDoc* document = ActiveDocument();
  return document && document->SetEntityTransparencyLevel(hEnt, nLevel);
}

namespace {

// A block reference placed by the matrix, with its tool data, added to the model; 0 when the
// document has no block of that name or the model refuses it.
LONG AddBlockRef(CIGDoc& document, const CString& name, LONG connectionPoint, CMat4x4 placement, LONG toolData,
                 BOOL notify) {
  CBlock* block = document.GetBlockTable()->FindBlockByName(name);
  if (!block) return 0;
  // Works on this function's own copy of the placement, as the matrix is passed by value.
  ShiftToConnectionPoint(*block, connectionPoint, placement);
  std::unique_ptr<CBlockRef> reference = document.CreateBlockRefFromBlock(*block, placement);
  if (!reference) return 0;
  // Set before the entity is added, so that the data is already there when the host is told of the
  // new entity.
  reference->SetToolData(toolData);
  const int handle = document.AddEntity(reference.get(), notify != 0, nullptr, 0);
  // A non-zero handle means the model now owns the reference, so the pointer must let go of it or
  // it would be freed twice. On 0 it keeps the reference and frees it on return.
  if (handle) reference.release();
  return handle;
}

}  // namespace

LONG COstrelaBIMCtrl::CreateBlockRef(const CString& strName, LONG nAsa, double* fO, double* vN, double fRot,
                                     LONG nToolData, BOOL bNotify) {
  CIGDoc* document = ActiveDocument();
  // The null tests come first because PointOf reads three doubles at once. A zero normal is
  // refused here since it can't be normalised below.
  if (!document || !fO || !vN || IsZero(PointOf(vN))) return 0;
  if (!bim::IsModelPoint(fO) || !bim::IsModelPoint(vN) || !bim::IsModelValue(fRot)) return 0;
  CMat4x4 placement;
  CVector normal = PointOf(vN);
  normal.Normalize();
  placement.SetWorldToOCS(PointOf(fO), normal);
  // SetWorldToOCS gives the way from the world into the block's system; AddBlockRef needs the way
  // from the block to the world, hence the inverse.
  placement.Invert();
  if (std::fabs(fRot) > kTolerance) {
    CMat4x4 rotation;
    rotation.SetRotationZ(fRot);
    // On the left the rotation acts before the placement, so the block turns about its own Z axis
    // and not the world's. AddBlockRef then puts the connection point shift in front of both,
    // which makes the order shift, rotate, place.
    placement = rotation * placement;
  }
  return AddBlockRef(*document, strName, nAsa, placement, nToolData, bNotify);
}

// Like CreateBlockRef, but the turn about Z comes from a given Y axis in place of an angle. Any
// missing or unusable argument answers 0.
LONG COstrelaBIMCtrl::CreateBlockRefZY(const CString& strName, LONG nAsa, double* fO, double* vZ, double* vY,
                                       LONG nToolData, BOOL bNotify) {
  CIGDoc* document = ActiveDocument();
  if (!document || !fO || !vZ || !vY) return 0;
  if (!bim::IsModelPoint(fO) || !bim::IsModelPoint(vZ) || !bim::IsModelPoint(vY)) return 0;
  const CVector z = PointOf(vZ), y = PointOf(vY);
  // Zero axes, or a Y along Z, give no system to place the block in.
  if (IsZero(z) || IsZero(y) || IsZero(z.CrossProduct(y))) return 0;
  CMat4x4 placement;
  // The axes are handed over as given, neither normalised nor made perpendicular here. The check
  // above refuses, for example, Z (0,0,1) with Y (0,0,2), whose cross product is zero. The result
  // is inverted for the same reason as in CreateBlockRef.
  placement.SetFromAxes(PointOf(fO), z, y);
  placement.Invert();
  return AddBlockRef(*document, strName, nAsa, placement, nToolData, bNotify);
}

BOOL COstrelaBIMCtrl::SetLineRenderInfoOffsets(LONG hEnt, double fOi, double fOj) {
  CIGDoc* document = ActiveDocument();
  return document && bim::AreModelValues({fOi, fOj}) && document->SetLineRenderInfoOffsets(hEnt, fOi, fOj);
}

BOOL COstrelaBIMCtrl::SetLineTubeRenderInfo(LONG hLine, double dRExt, double dRInt, SHORT nColor, LONG dwFlags) {
  CIGDoc* document = ActiveDocument();
  return document && bim::AreModelValues({dRExt, dRInt}) &&
         document->SetLineTubeRenderInfo(hLine, TubeRenderInfo{dRExt, dRInt, nColor, DWORD(dwFlags)});
}

LONG COstrelaBIMCtrl::CreateSurface(LONG nPts, double* pPts, LONG nToolData, BOOL bNotify) {
  CIGDoc* document = ActiveDocument();
  // Points that enclose nothing (a model without extent gives four equal corners) make no surface.
  if (!document || !pPts || nPts < 3 || !bim::AreModelPoints(pPts, nPts) || IsZero(AreaVector(pPts, nPts))) return 0;
  // The count is widened before the multiplication, so the product is not formed in the narrower
  // LONG; four points make a span of 12 doubles.
  auto surface = std::make_unique<CSurface>(std::span<const double>(pPts, std::size_t(nPts) * 3), int(nPts));
  surface->SetToolData(nToolData);
  const int handle = document->AddEntity(surface.get(), bNotify != 0, nullptr, 0);
  // The model owns the surface once it has a handle; on 0 the surface is freed on return.
  if (handle) surface.release();
  return handle;
}

// The view's two popup menus belong to the main document, whichever document is active.
BOOL COstrelaBIMCtrl::ResetPopupMenu(SHORT nMenu) {
  CIGDoc* document = MainDocument();
  return document && document->ResetPopupMenu(nMenu);
}

BOOL COstrelaBIMCtrl::SetPopupMenuName(SHORT nMenu, const CString& strName) {
  CIGDoc* document = MainDocument();
  return document && document->SetPopupMenuName(nMenu, strName);
}

BOOL COstrelaBIMCtrl::SetPopupMenuOptions(SHORT nMenu, LONG nOptions) {
  CIGDoc* document = MainDocument();
  return document && document->SetPopupMenuOptions(nMenu, int(nOptions));
}

// The item's image list and image index are the host's, kept with the item and never drawn from.
BOOL COstrelaBIMCtrl::AddPopupMenuItem(SHORT nMenu, SHORT nData1, LONG nData2, const CString& strText, LONG nData3,
                                       LONG nData4) {
  CIGDoc* document = MainDocument();
  return document && document->AddPopupMenuItem(nMenu, nData1, int(nData2), strText, int(nData3), int(nData4));
}

BOOL COstrelaBIMCtrl::AddPopupMenuSeparator(SHORT nMenu) {
  CIGDoc* document = MainDocument();
  return document && document->AddPopupMenuSeparator(nMenu);
}
