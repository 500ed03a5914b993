// Prisms read and written through the interface, the discretised points of entities and of the
// working cloud's relation outline, the room distribution's point finders and the fit of
// building elements to their storey.
#include <algorithm>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Walls/RoomDistribution.h"

namespace {

CIGDoc* Document(COstrelaBIMCtrl& control) { return control.ActiveDocument(); }

// Normal, elevation and height always; the base's x, y pairs only when nPts is its vertex count.
BOOL GetPrismParams(COstrelaBIMCtrl& control, LONG hEnt, double* pPts, LONG nPts, double* vN, double* fE,
                    double* fT) {
  auto* prism = bim::FindEntityOf<CPrism>(control, hEnt);
  if (!prism) return FALSE;
  if (vN) bim::StorePoint(prism->GetNormalRef(), vN);
  if (fE) *fE = prism->GetElevation();
  if (fT) *fT = prism->GetHeight();
  if (pPts && nPts == prism->GetVertexCount()) std::copy_n(prism->GetBase(), 2 * nPts, pPts);
  return TRUE;
}

// A vertex count other than the prism's is refused: the base is not resized by a host's guess.
BOOL SetPrismParams(COstrelaBIMCtrl& control, LONG hEnt, double* pPts, LONG nPts, double* vN, double fE, double fT,
                    double* pStratumsSizes, SHORT* pStratumsColors, LONG* pStratumsTextures, double* pStratumsTexFcts,
                    LONG nStratumsCount) {
  CIGDoc* document = Document(control);
  auto* prism = bim::FindEntityOf<CPrism>(control, hEnt);
  if (!prism || !pPts || !vN || nPts != prism->GetVertexCount()) return FALSE;
  if (!bim::AreModelPlanPoints(pPts, nPts) || !bim::IsModelPoint(vN) || !bim::AreModelValues({fE, fT}) ||
      !bim::AreModelValues(pStratumsSizes, nStratumsCount))
    return FALSE;
  std::vector<CPrism::Stratum> strata;
  for (LONG i = 0; i < nStratumsCount; ++i) {
    CPrism::Stratum stratum;
    if (pStratumsSizes) stratum.thickness = pStratumsSizes[i];
    if (pStratumsColors) stratum.colour = pStratumsColors[i];
    if (pStratumsTextures) stratum.texture = pStratumsTextures[i];
    if (pStratumsTexFcts) stratum.textureFactor = pStratumsTexFcts[i];
    strata.push_back(stratum);
  }
  document->AddObjectToUndoAction(prism);
  prism->SetParams(bim::PointOf(vN), fE, fT, pPts, int(nPts), std::move(strata));
  prism->UpdateBoundingCube();
  prism->UpdateDisplayList();
  document->NoteEntityChange(prism);
  document->SetModifiedFlag();
  return TRUE;
}

LONG GetDiscretizedPointsRelations(COstrelaBIMCtrl& control, double* ptO, double* dAzimut, double* dTilt,
                                   double* pPts, LONG nPts) {
  CIGDoc* document = Document(control);
  return document && nPts > 0 ? document->GetDiscretizedPointsRelations(ptO, dAzimut, dTilt, pPts, int(nPts)) : 0;
}

LONG ComputeEntityDiscretizedPoints(COstrelaBIMCtrl& control, LONG hEnt, LONG nIndex, double dSep, LONG) {
  CIGDoc* document = Document(control);
  return document ? document->ComputeEntityDiscretizedPoints(hEnt, int(nIndex), dSep) : 0;
}

// Always 0, whatever was copied.
LONG GetEntityDiscretizedPoints(COstrelaBIMCtrl& control, LONG hEnt, double* pPts, LONG nPts) {
  CIGDoc* document = Document(control);
  return document ? document->GetEntityDiscretizedPoints(hEnt, pPts, int(nPts)) : 0;
}

// At most nPts points are written.
LONG GetDiscretizedPointsRelations3DPts(COstrelaBIMCtrl& control, double* p3DPts, LONG nPts) {
  CIGDoc* document = Document(control);
  return document && nPts > 0 ? document->GetDiscretizedPointsRelations3DPts(p3DPts, int(nPts)) : 0;
}

CRoomDistribution* RoomDistribution(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  return document ? document->m_roomDistribution.get() : nullptr;
}

// The next connection box beside the room's first wall: x, y and the wall's angle.
BOOL RoomDistributionFindConnectionBoxPoints(COstrelaBIMCtrl& control, LONG nItems, double* pBuffer, LONG) {
  CRoomDistribution* distribution = RoomDistribution(control);
  if (!distribution || nItems < 1 || !pBuffer) return FALSE;
  return distribution->FindConnectionBoxPoint(pBuffer[0], pBuffer[1], pBuffer[2]);
}

BOOL RoomDistributionFindLightingPoints(COstrelaBIMCtrl& control, LONG nItems, double* pBuffer, LONG) {
  CRoomDistribution* distribution = RoomDistribution(control);
  if (!distribution || nItems < 1 || !pBuffer) return FALSE;
  return distribution->FindLightingPoints(int(nItems), pBuffer,
                                          std::size_t(nItems) * CRoomDistribution::kLightingRecord);
}

BOOL RoomDistributionFindOutletPoints(COstrelaBIMCtrl& control, LONG nItems, double* pBuffer, LONG nOutletType,
                                      LONG) {
  CRoomDistribution* distribution = RoomDistribution(control);
  if (!distribution || nItems < 1 || !pBuffer) return FALSE;
  return distribution->FindOutletPoints(int(nItems), pBuffer, std::size_t(nItems) * CRoomDistribution::kOutletRecord,
                                        int(nOutletType));
}

// Prisms, walls and surfaces align themselves to the storey's levels; the options are no kind's.
BOOL FixBuildingElement(COstrelaBIMCtrl& control, LONG hEnt, double dFloorElevation, double dFloorHeight,
                        double dPrec, LONG) {
  CIGDoc* document = Document(control);
  return document && bim::AreModelValues({dFloorElevation, dFloorHeight, dPrec}) &&
         document->FixBuildingElement(hEnt, dFloorElevation, dFloorHeight, dPrec);
}

// A count other than the prism's vertex count is refused and nothing is written.
BOOL GetPrismGeometry(COstrelaBIMCtrl& control, LONG hEnt, double* pPts2D, LONG nPts, double* vN, double* dE,
                      double* dH, VARIANT_BOOL* bClosed) {
  auto* prism = bim::FindEntityOf<CPrism>(control, hEnt);
  if (!prism || nPts < 2 || nPts != prism->GetVertexCount()) return FALSE;
  if (pPts2D) std::copy_n(prism->GetBase(), 2 * nPts, pPts2D);
  if (vN) bim::StorePoint(prism->GetNormalRef(), vN);
  if (dE) *dE = prism->GetElevation();
  if (dH) *dH = prism->GetHeight();
  if (bClosed) *bClosed = prism->IsClosed() ? VARIANT_TRUE : VARIANT_FALSE;
  return TRUE;
}

constexpr bim::MethodBinding kMethods[] = {
    BIM_METHOD(2410, GetPrismParams),
    BIM_METHOD(2411, SetPrismParams),
    BIM_METHOD(2417, GetDiscretizedPointsRelations),
    BIM_METHOD(2420, ComputeEntityDiscretizedPoints),
    BIM_METHOD(2421, GetEntityDiscretizedPoints),
    BIM_METHOD(2423, GetDiscretizedPointsRelations3DPts),
    BIM_METHOD(2425, RoomDistributionFindConnectionBoxPoints),
    BIM_METHOD(2426, RoomDistributionFindLightingPoints),
    BIM_METHOD(2427, RoomDistributionFindOutletPoints),
    BIM_METHOD(2428, FixBuildingElement),
    BIM_METHOD(2429, GetPrismGeometry),
};

}  // namespace

std::span<const bim::MethodBinding> bim::PrismMethods() { return kMethods; }
