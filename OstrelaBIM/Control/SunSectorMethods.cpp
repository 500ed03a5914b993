// The automation methods of block-definition parameters by block name, the sun (date, hour,
// position, the year's positions, shadow factors), sectors measured as prisms and against what
// closes them, walls and their openings, connected surfaces, a surface's temporary lines, the
// nodes of block references, the entities synchronised from an associated document, the text the
// host passes back, and the distance between two places.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

// The LONG getters of block parameters answer this when the block or parameter is not found, since
// 0 can be a real count, type or set of flags. FindWallConnections answers it when the host gives
// no array or no room.
constexpr LONG kMissing = -1;
// In metres, and the only length in the great-circle formula, so the distance comes out in metres
// too. The Earth is taken as a sphere of this radius.
constexpr double kEarthRadius = 6378137.0;

// ---- Block definitions by name

CBlock* BlockNamed(COstrelaBIMCtrl& control, const CString& name) {
  // The name is looked up in the block table of the active document, so the same call can give
  // another block once another document is active.
  CIGDoc* document = control.ActiveDocument();
  return document ? document->GetBlockTable()->FindBlockByName(name) : nullptr;
}

// Both steps can end in null, and the getters below test only this one pointer, so a missing
// document, block or parameter all give the same default.
const CItemParam* BlockParam(COstrelaBIMCtrl& control, const CString& csBlock, LONG nIndex) {
  const CBlock* block = BlockNamed(control, csBlock);
  return block ? block->GetParamTable().GetAt(nIndex) : nullptr;
}

// -1 means no such block, 0 a block without parameters. A host that loops from 0 while the index
// is below the count runs no turn in either case.
LONG GetBlockDefParamCount(COstrelaBIMCtrl& control, const CString& csBlock) {
  const CBlock* block = BlockNamed(control, csBlock);
  return block ? block->GetParamTable().GetCount() : kMissing;
}

// An empty text stands for a missing parameter and for one whose name is empty; only the getters
// of type and flags answer a missing one with -1.
CString GetBlockDefParamName(COstrelaBIMCtrl& control, const CString& csBlock, LONG nIndex) {
  const CItemParam* param = BlockParam(control, csBlock, nIndex);
  return param ? param->name : CString();
}

CString GetBlockDefParamDesc(COstrelaBIMCtrl& control, const CString& csBlock, LONG nIndex) {
  const CItemParam* param = BlockParam(control, csBlock, nIndex);
  return param ? param->description : CString();
}

LONG GetBlockDefParamType(COstrelaBIMCtrl& control, const CString& csBlock, LONG nIndex) {
  const CItemParam* param = BlockParam(control, csBlock, nIndex);
  return param ? param->type : kMissing;
}

// The host has to compare the answer with -1 before it tests single flags, because -1 has every
// bit set.
LONG GetBlockDefParamFlags(COstrelaBIMCtrl& control, const CString& csBlock, LONG nIndex) {
  const CItemParam* param = BlockParam(control, csBlock, nIndex);
  return param ? param->flags : kMissing;
}

CString GetBlockDefParamExpresion(COstrelaBIMCtrl& control, const CString& csBlock, LONG nIndex) {
  const CItemParam* param = BlockParam(control, csBlock, nIndex);
  return param ? param->expression : CString();
}

// A missing parameter reads as 0, just like one whose value is 0. Where the difference matters,
// the type getter tells them apart with its -1.
double GetBlockDefParamValue(COstrelaBIMCtrl& control, const CString& csBlock, LONG nIndex) {
  const CItemParam* param = BlockParam(control, csBlock, nIndex);
  return param ? param->value : 0;
}

// Block, parameter and number are checked before anything is written, so a refused call changes
// neither the block nor the document's modified flag.
BOOL SetBlockDefParamValue(COstrelaBIMCtrl& control, const CString& csBlock, const CString& csParam, double dValue) {
  CBlock* block = BlockNamed(control, csBlock);
  // SetParamValue's outcome is not read below, so the existence of the parameter has to be settled
  // here for FALSE to be answered.
  if (!block || !block->GetParamTable().FindParam(csParam) || !bim::IsModelValue(dValue)) return FALSE;
  block->GetParamTable().SetParamValue(csParam, dValue);
  // The active document needs no second null test: BlockNamed could not have given a block without
  // one. The flag is set even when the new value equals the old.
  control.ActiveDocument()->SetModifiedFlag(TRUE);
  return TRUE;
}

// ---- Surface loads and walls

LONG GetSLoadLinkedSurface(COstrelaBIMCtrl& control, LONG hSLoad) {
  const auto* load = bim::FindEntityOf<CSLoad>(control, hSLoad);
  return load ? load->GetSurfaceHandle() : 0;
}

// The wall's openings, all or those of one side, in the work buffer; their number. The buffer is
// emptied whatever the handle names.
LONG ComputeWallOpenings(COstrelaBIMCtrl& control, LONG hEnt, LONG nLado) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return 0;
  // The buffer belongs to the document and is refilled by other collecting methods too, so the
  // host has to read these openings before it calls another of them.
  CEntsGroup& buffer = document->m_collected;
  // Emptying comes before the wall is looked up, so a wrong handle leaves an empty buffer that
  // agrees with the answer 0.
  buffer.RemoveAll();
  const auto* wall = bim::FindEntityOf<CWall>(control, hEnt);
  if (!wall) return 0;
  // A negative nLado takes every opening, any other value only those with that panel index. With
  // openings on panels 0, 1 and 1, nLado 1 passes two of them and -1 passes all three.
  for (CWallOpening* opening : wall->GetOpenings())
    if (nLado < 0 || opening->GetPanelIndex() == nLado) buffer.Add(opening);
  return buffer.GetSize();
}

LONG GetWallOpeningLinkedWall(COstrelaBIMCtrl& control, LONG hOpeningWall) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->GetWallOpeningLinkedWall(hOpeningWall) : 0;
}

LONG FindWallConnections(COstrelaBIMCtrl& control, LONG hWall, double dPrec, double dSearchDistance, LONG dwOpts,
                         double* pRet, LONG szRet) {
  CIGDoc* document = control.ActiveDocument();
  // The array is tested before the document, so a call without room answers -1 even when no
  // document is open, while a proper call without a document answers 0.
  if (szRet < 1 || !pRet) return kMissing;
  // The document takes the options and the array first and the two distances last, unlike the
  // host's order. Both distances are doubles, so swapping them would still compile.
  return document ? document->FindWallConnections(hWall, DWORD(dwOpts), pRet, szRet, dPrec, dSearchDistance) : 0;
}

// ---- Surfaces

BOOL IsEntityIntoSurfaceBorder(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->IsEntityIntoSurfaceBorder(hEnt);
}

short ComputeSurfaceVectorFromBorderToInside(COstrelaBIMCtrl& control, LONG hSurface, double* dP, double* vR) {
  const auto* surface = bim::FindEntityOf<CSurface>(control, hSurface);
  if (!surface || !dP || !vR) return 0;
  CVector inside;
  const short answer = surface->ComputeVectorFromBorderToInside(bim::PointOf(dP), inside);
  // The host's array is written only for a nonzero answer and keeps its old values otherwise. The
  // answer goes out as the surface gave it, not reduced to yes or no.
  if (answer) bim::StorePoint(inside, vR);
  return answer;
}

LONG ComputeConnectedSurfaces(COstrelaBIMCtrl& control, LONG hSurface) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeConnectedSurfaces(hSurface) : 0;
}

double GetSectorAlturaMediaSuperficie(COstrelaBIMCtrl& control, LONG hSector, LONG hSurface, double dPrec) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->GetSectorAlturaMediaSuperficie(hSector, hSurface, dPrec) : 0;
}

double GetSurfacesAngle(COstrelaBIMCtrl& control, LONG hSurface1, LONG hSurface2) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->GetSurfacesAngle(hSurface1, hSurface2) : 0;
}

// ---- Sectors: prisms measure themselves

double GetSectorAreaEnPlanta(COstrelaBIMCtrl& control, LONG hSector) {
  const auto* sector = bim::FindEntityOf<CPrism>(control, hSector);
  if (!sector) return 0;
  // The surfaces inside the sector's volume are what it measures its plan against.
  CIGDoc& document = *control.ActiveDocument();
  // The entities found are left in m_collected, which the next line reads, so nothing that refills
  // the buffer may come between the two. Whatever an earlier call had collected there for the host
  // is replaced.
  document.ComputeEntitiesInsideEntityVolume(hSector, entity_kinds::kSurface);
  return sector->GetFloorAreaWithSlabs(document.m_collected.Entities());
}

// The measure is a template argument, so this one body serves six entries of the method table. The
// handle is looked up as a plain CEntity, not as a CPrism, and an entity that is found answers for
// itself; 0 is for a handle that names none.
template <double (CEntity::*Measure)() const>
double SectorMeasure(COstrelaBIMCtrl& control, LONG hSector) {
  const CEntity* sector = bim::FindEntity(control, hSector);
  return sector ? (sector->*Measure)() : 0;
}

LONG IsEntitySectorAreaCierre(COstrelaBIMCtrl& control, LONG hEnt, LONG hSector, LONG nTipoCierre) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->IsEntitySectorAreaCierre(hEnt, hSector, nTipoCierre) : 0;
}

// A contact into the host's room: its normal, then its area.
void StoreContact(const CPrism::Contact& contact, double* out) {
  // The point fills the first three places and the area the fourth, so the room must be four
  // doubles: normal (0, 0, 1) with area 12.5 gives 0, 0, 1, 12.5.
  bim::StorePoint(contact.normal, out);
  out[3] = contact.area;
}

// The sector and the entity of the kind, with a spacing that is a length (a sampling at none
// would not end) and room for the answer.
template <typename Kind>
bool ContactArguments(COstrelaBIMCtrl& control, LONG hSector, LONG hEnt, double dPrec, const double* pRet,
                      const CPrism*& sector, Kind*& entity) {
  // Both pointers are set before the test and either may be null when the answer is false, so
  // callers use them only after true.
  sector = bim::FindEntityOf<CPrism>(control, hSector);
  entity = bim::FindEntityOf<Kind>(control, hEnt);
  // The comparison with 0 already refuses NaN, but infinity would pass it; isfinite stops both.
  return sector && entity && pRet && std::isfinite(dPrec) && dPrec > 0;
}

// The surface's, or the opening's, contact with the sector into pRet (normal and area): 1.
template <typename Kind>
LONG FaceContact(COstrelaBIMCtrl& control, LONG hSector, LONG hEnt, double dPrec, double dSearchDistance,
                 double* pRet) {
  // The type of this pointer selects the lookup in ContactArguments, so a handle of another kind,
  // such as a wall's given to the CSurface version, ends in 0.
  const CPrism* sector = nullptr;
  Kind* entity = nullptr;
  if (!ContactArguments(control, hSector, hEnt, dPrec, pRet, sector, entity)) return 0;
  // The 1 that follows says the contact was worked out, not that the two touch: it does not depend
  // on the area stored here.
  StoreContact(sector->ComputeSurfaceContact(*entity, dPrec, dSearchDistance), pRet);
  return 1;
}

// Each panel's contact with the sector into pRet, four values a panel: the number of panels, 0
// when the wall is not near the sector.
LONG GetSectorAreaCerramiento(COstrelaBIMCtrl& control, LONG hSector, LONG hWall, double dPrec,
                              double dSearchDistance, double* pRet) {
  const CPrism* sector = nullptr;
  CWall* wall = nullptr;
  if (!ContactArguments(control, hSector, hWall, dPrec, pRet, sector, wall)) return 0;
  std::vector<CPrism::Contact> contacts;
  const int parts = sector->ComputePartsContact(*wall, dPrec, dSearchDistance, contacts);
  // Panel i starts at value 4 * i. Three panels fill values 0 to 11, so the host must bring room
  // for four times the wall's panels; no length is passed that could limit the writing.
  for (std::size_t i = 0; i < contacts.size(); ++i) StoreContact(contacts[i], pRet + 4 * i);
  return parts;
}

// ---- The sun

void UpdateViews(CIGDoc& document) { document.UpdateAllViews(nullptr); }

// The views are updated after the document has its new date, so that they are drawn with it. The
// same order holds in SetHour.
void SetDate(COstrelaBIMCtrl& control, LONG nDay, LONG nMonth, LONG nYear) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return;
  // COleDateTime takes year, month, day, the reverse of the host's order. The time stays at 0
  // because the hour reaches the document separately, through SetHour.
  document->SetDate(COleDateTime(nYear, nMonth, nDay, 0, 0, 0));
  UpdateViews(*document);
}

// Day zero of an OLE date is 30 December 1899, so only the fraction of the day is left: 18:00:00
// becomes 0.75.
void SetHour(COstrelaBIMCtrl& control, LONG nHour, LONG nMin, LONG nSeg) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return;
  // A time of the day alone: the day part of the date is 0.
  document->SetHour(COleDateTime(1899, 12, 30, nHour, nMin, nSeg));
  UpdateViews(*document);
}

void GetSunPosition(COstrelaBIMCtrl& control, double* ptPos) {
  CIGDoc* document = control.ActiveDocument();
  // What is stored is a direction in three values, not a place. Without a document or an array
  // nothing is written, and the host gets no sign of it.
  if (document && ptPos) bim::StorePoint(document->GetWorldLocation().SunDirection(), ptPos);
}

LONG ComputeEntityShadowFcts(COstrelaBIMCtrl& control, LONG hEnt, LONG nIndex, double dPrec, LONG dwOpts,
                             double dLatitude, double dNorthRadians, double* dFcts, LONG nSzFcts) {
  CIGDoc* document = control.ActiveDocument();
  // The array and its room are tested here; the entity, index, precision and angles go on as the
  // host gave them.
  if (!document || !dFcts || nSzFcts < 1) return 0;
  return document->ComputeEntityShadowFcts(hEnt, nIndex, dPrec, DWORD(dwOpts), dLatitude, dNorthRadians, dFcts,
                                           nSzFcts);
}

// The control is not used: the positions come from the latitude alone, so this also works with no
// document open. The one size nSzFcts is given for both arrays, so each of them needs that room.
LONG Compute24HoursDay365DaysYearSunPositions(COstrelaBIMCtrl&, double dLatitude, double* dhs, double* das,
                                              LONG nSzFcts) {
  if (!dhs || !das || nSzFcts < 1) return 0;
  return CIGDoc::Compute24HoursDay365DaysYearSunPositions(dLatitude, dhs, das, nSzFcts);
}

// The great circle through both places, by the half-angle form of its cosine law: the cosine of
// the angle rounds below 1 at some latitudes, which turned one place into a tenth of a metre.
double GetDistanceBetweenTwoPlaces(COstrelaBIMCtrl&, double dLatDegrees1, double dLonDegrees1, double dLatDegrees2,
                                   double dLonDegrees2) {
  // The host gives degrees, while the sine and cosine functions take radians.
  constexpr double kRadians = std::numbers::pi / 180;
  const double phi1 = dLatDegrees1 * kRadians, phi2 = dLatDegrees2 * kRadians;
  const double latitudeHalf = std::sin((phi2 - phi1) / 2);
  // The difference needs no wrapping at the 180th meridian. From 179 to -179 degrees it is -358,
  // half is -179, and the square of its sine equals that of 1 degree, the true half difference.
  const double longitudeHalf = std::sin((dLonDegrees2 - dLonDegrees1) * kRadians / 2);
  // From latitude 0, longitude 0 to latitude 0, longitude 180 the first term is 0 and the second 1
  // * 1 * 1, so the value is 1. Then asin gives pi / 2 and the distance is pi * 6378137, about
  // 20037508 metres. Two equal places give exactly 0.
  const double haversine =
      latitudeHalf * latitudeHalf + std::cos(phi1) * std::cos(phi2) * longitudeHalf * longitudeHalf;
  // Rounding can carry the value of nearly opposite places just above 1, where asin would answer
  // NaN; the clamp keeps it in range.
  return 2 * std::asin(std::sqrt(std::clamp(haversine, 0.0, 1.0))) * kEarthRadius;
}

// The surface's temporary family of lines along the direction; its line count.
LONG ComputeTempSurfaceLines(COstrelaBIMCtrl& control, LONG hSurface, double* vDir, double dSep, double dOffset,
                             double dCut, LONG nFlags) {
  auto* surface = bim::FindEntityOf<CSurface>(control, hSurface);
  // A missing surface and a missing direction both answer 0. The spacing, offset and cut pass to
  // the surface as given.
  return surface && vDir ? surface->ComputeTempLines(bim::PointOf(vDir), dSep, dOffset, dCut, int(nFlags)) : 0;
}

// ---- The host's texts, the site dialog and synchronised entities

BOOL SetStringBuffer(COstrelaBIMCtrl& control, const CString& bstrString) {
  CIGDoc* main = control.MainDocument();
  if (!main) return FALSE;
  // The document that asked may be the active associated one.
  main->SetStringBuffer(bstrString);
  // The comparison keeps the text from being set twice when the main document is itself the active
  // one.
  if (CIGDoc* active = control.ActiveDocument(); active != main) active->SetStringBuffer(bstrString);
  return TRUE;
}

BOOL LocationDialog(COstrelaBIMCtrl& control, LONG hWnd) {
  CIGDoc* document = control.ActiveDocument();
  // When the dialog answers false the document is not marked as modified, and the host gets the
  // same FALSE as with no document.
  if (!document || !document->LocationDialog(bim::HostWindow(control, hWnd))) return FALSE;
  document->SetModifiedFlag(TRUE);
  return TRUE;
}

BOOL SyncEntities(COstrelaBIMCtrl& control, LONG nAssDocID, LONG hLay, LONG* pEnts, LONG nEnts, LONG nOpts,
                  LONG nToolData, SHORT bNotify) {
  CIGDoc* document = control.ActiveDocument();
  // A missing array turns the count into 0, so the document is never given a length without the
  // entities to go with it.
  return document && document->SyncEntities(nAssDocID, hLay, pEnts, pEnts ? nEnts : 0, nOpts, nToolData, bNotify);
}

// The handle is computed from the two numbers alone, so no document has to be open.
LONG ComputeSyncEntityHandle(COstrelaBIMCtrl&, LONG hOrg, SHORT nInverse) {
  return CIGDoc::ComputeSyncEntityHandle(hOrg, nInverse);
}

// ---- The nodes of block references

LONG WalkNodes(COstrelaBIMCtrl& control, LONG hEnt, LONG* pConnectorKey,
               int (CLayerTable::*step)(int, int*)) {
  CIGDoc* document = control.ActiveDocument();
  // The key starts at 0 on every call and the host's variable is never read, so it is purely an
  // output. The local int is needed because the layer table writes through an int pointer and the
  // host's is a LONG pointer.
  int key = 0;
  // The step is a pointer to a member of CLayerTable, which lets the four methods below share the
  // null tests and the handling of the key.
  const LONG found = document ? (document->m_layers.*step)(hEnt, &key) : 0;
  // The key is written only on a find, so after a walk has ended the host still holds the key of
  // the last entity found. A host that does not want it may pass null.
  if (found && pConnectorKey) *pConnectorKey = key;
  return found;
}

LONG FindFirstNodeOfBlockRef(COstrelaBIMCtrl& control, LONG hEnt, LONG* pConnectorKey) {
  return WalkNodes(control, hEnt, pConnectorKey, &CLayerTable::FindFirstNodeOfBlockRef);
}

// No position is kept between calls here: a next step has only the handle and what the layer table
// itself knows.
LONG FindNextNodeOfBlockRef(COstrelaBIMCtrl& control, LONG hEnt, LONG* pConnectorKey) {
  return WalkNodes(control, hEnt, pConnectorKey, &CLayerTable::FindNextNodeOfBlockRef);
}

LONG FindFirstBlockRefByNode(COstrelaBIMCtrl& control, LONG hEnt, LONG* pConnectorKey) {
  return WalkNodes(control, hEnt, pConnectorKey, &CLayerTable::FindFirstBlockRefByNode);
}

LONG FindNextBlockRefByNode(COstrelaBIMCtrl& control, LONG hEnt, LONG* pConnectorKey) {
  return WalkNodes(control, hEnt, pConnectorKey, &CLayerTable::FindNextBlockRefByNode);
}

}  // namespace

namespace bim {

// The table is static, so the returned span stays valid after the call. FaceContact and
// SectorMeasure appear in several entries, each a separate instance of the template. The numbers
// are not fully in order, 392 standing after 394, so a search may not assume they are.
std::span<const MethodBinding> SunSectorMethods() {
  static constexpr MethodBinding kMethods[] = {
      BIM_METHOD(322, GetBlockDefParamCount),
      BIM_METHOD(323, GetBlockDefParamName),
      BIM_METHOD(324, GetBlockDefParamDesc),
      BIM_METHOD(325, GetBlockDefParamType),
      BIM_METHOD(326, GetBlockDefParamFlags),
      BIM_METHOD(327, GetBlockDefParamExpresion),
      BIM_METHOD(328, GetBlockDefParamValue),
      BIM_METHOD(334, GetSLoadLinkedSurface),
      BIM_METHOD(351, IsEntityIntoSurfaceBorder),
      BIM_METHOD(357, SetDate),
      BIM_METHOD(362, SetHour),
      BIM_METHOD(363, GetSunPosition),
      BIM_METHOD(379, GetSectorAreaEnPlanta),
      BIM_METHOD(380, SectorMeasure<&CEntity::GetSectorAreaEnvolvente>),
      BIM_METHOD(381, SectorMeasure<&CEntity::GetSectorAreaCierreLateral>),
      BIM_METHOD(382, SectorMeasure<&CEntity::GetSectorAreaCierreSuperior>),
      BIM_METHOD(383, SectorMeasure<&CEntity::GetSectorAreaCierreInferior>),
      BIM_METHOD(384, SectorMeasure<&CEntity::GetSectorVolumen>),
      BIM_METHOD(385, SectorMeasure<&CEntity::GetSectorAlturaMaxima>),
      BIM_METHOD(386, GetSectorAlturaMediaSuperficie),
      BIM_METHOD(388, IsEntitySectorAreaCierre),
      BIM_METHOD(389, FaceContact<CSurface>),
      BIM_METHOD(390, SetStringBuffer),
      BIM_METHOD(393, ComputeTempSurfaceLines),
      BIM_METHOD(394, GetSectorAreaCerramiento),
      BIM_METHOD(392, LocationDialog),
      BIM_METHOD(400, ComputeWallOpenings),
      BIM_METHOD(414, FaceContact<CWallOpening>),
      BIM_METHOD(418, ComputeSurfaceVectorFromBorderToInside),
      BIM_METHOD(423, FindFirstNodeOfBlockRef),
      BIM_METHOD(424, FindNextNodeOfBlockRef),
      BIM_METHOD(425, FindFirstBlockRefByNode),
      BIM_METHOD(426, FindNextBlockRefByNode),
      BIM_METHOD(432, SyncEntities),
      BIM_METHOD(444, ComputeSyncEntityHandle),
      BIM_METHOD(450, ComputeConnectedSurfaces),
      BIM_METHOD(451, GetSurfacesAngle),
      BIM_METHOD(466, GetWallOpeningLinkedWall),
      BIM_METHOD(505, SetBlockDefParamValue),
      BIM_METHOD(506, FindWallConnections),
      BIM_METHOD(532, ComputeEntityShadowFcts),
      BIM_METHOD(533, Compute24HoursDay365DaysYearSunPositions),
      BIM_METHOD(553, GetDistanceBetweenTwoPlaces),
  };
  return kMethods;
}

}  // namespace bim
