// The common properties of one entity by its handle: flags, tool data, colour and transparency,
// label, text, texture, box, measures, render information, and the queries the kinds answer in
// their own way (storeys, block names, linked models' items, outlines, thumbnails).
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Control/HostBitmaps.h"
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

using bim::FindEntity;

// The kinds with a height of their own: prisms, pyramids, walls and openings, cylinders, texts.
constexpr DWORD kKindsWithHeight = 0x200 | 0x1000 | 0x40000 | 0x100000 | 0x400000 | 0x800000 | 0x20 | 0x1000000;

// May return null when no document is active, so the setters test it before each use.
CIGDoc* Document(COstrelaBIMCtrl& control) { return control.ActiveDocument(); }

// Here -1 means that no entity was found, while 0 is a real answer: an entity with no flag set.
LONG GetEntityFlags(COstrelaBIMCtrl& control, LONG hEnt) {
  CEntity* entity = FindEntity(control, hEnt);
  return entity ? LONG(entity->GetFlags()) : -1;
}

// Unlike GetEntityFlags, this cannot report an unknown handle: it answers FALSE just as for a flag
// that is not set.
BOOL GetEntityState(COstrelaBIMCtrl& control, LONG hEnt, LONG nFlag) {
  CEntity* entity = FindEntity(control, hEnt);
  return entity && entity->TestFlags(DWORD(nFlag));
}

LONG GetEntityToolData(COstrelaBIMCtrl& control, LONG hEnt) {
  CEntity* entity = FindEntity(control, hEnt);
  return entity ? LONG(entity->GetToolData()) : -1;
}

BOOL SetEntityToolData(COstrelaBIMCtrl& control, LONG hEnt, LONG nToolData) {
  CIGDoc* document = Document(control);
  return document && document->SetEntityToolData(hEnt, nToolData);
}

SHORT GetEntityColor(COstrelaBIMCtrl& control, LONG hEnt) {
  CEntity* entity = FindEntity(control, hEnt);
  return entity ? entity->GetColor() : SHORT(-1);
}

SHORT GetEntityTransparencyLevel(COstrelaBIMCtrl& control, LONG hEnt) {
  CEntity* entity = FindEntity(control, hEnt);
  // The level is narrowed to SHORT, so any fraction is lost. The -1 is kept for an unknown handle.
  return entity ? SHORT(entity->GetTransparency()) : SHORT(-1);
}

CString GetEntityLabel(COstrelaBIMCtrl& control, LONG hEnt) {
  CEntity* entity = FindEntity(control, hEnt);
  // GetLabel gives a pointer that may be null. An entity without a label and an unknown handle
  // both come back as an empty string.
  return entity && entity->GetLabel() ? *entity->GetLabel() : CString();
}

BOOL SetEntityLabel(COstrelaBIMCtrl& control, LONG hEnt, const CString& lpctstrLabel) {
  CIGDoc* document = Document(control);
  return document && document->SetEntityLabel(hEnt, lpctstrLabel);
}

BOOL GetEntityTexture(COstrelaBIMCtrl& control, LONG hEnt, LONG* hTexture, double* dFactor) {
  CEntity* entity = FindEntity(control, hEnt);
  if (!entity) return FALSE;
  // Each output is optional. With both null the call still tells whether the handle names an
  // entity.
  if (hTexture) *hTexture = entity->GetTexture();
  if (dFactor) *dFactor = entity->GetTextureFactor();
  return TRUE;
}

BOOL SetEntityTexture(COstrelaBIMCtrl& control, LONG hEnt, LONG hTexture, double dFactor) {
  CIGDoc* document = Document(control);
  return document && document->SetEntityTexture(hEnt, hTexture, dFactor);
}

BOOL GetEntityBoundingCube(COstrelaBIMCtrl& control, LONG hEnt, double* dXmin, double* dXmax, double* dYmin,
                           double* dYmax, double* dZmin, double* dZmax) {
  CEntity* entity = FindEntity(control, hEnt);
  if (!entity) return FALSE;
  const CBoundingCube& box = entity->GetBox();
  // The two arrays are paired by position, minimum before maximum for each axis. A change of order
  // in one must be made in the other, or a limit ends up in the wrong output.
  const double values[] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  double* out[] = {dXmin, dXmax, dYmin, dYmax, dZmin, dZmax};
  for (int i = 0; i < 6; ++i)
    if (out[i]) *out[i] = values[i];
  return TRUE;
}

BOOL GetEntityHeight(COstrelaBIMCtrl& control, LONG hEnt, double* dVal) {
  CEntity* entity = FindEntity(control, hEnt);
  // The entity type is tested as a bit against the mask: 0x1000 shares a bit with it and passes,
  // while 0x2000 gives zero and is refused.
  if (!entity || !(entity->GetEntityType() & kKindsWithHeight)) return FALSE;
  // A null output is allowed and still returns TRUE, so the call can serve as a test of whether
  // the kind has a height.
  if (dVal) *dVal = entity->GetHeight();
  return TRUE;
}

BOOL SetEntityHeight(COstrelaBIMCtrl& control, LONG hEnt, double dVal) {
  CIGDoc* document = Document(control);
  // The value is checked before the document is asked, so a refused number changes nothing.
  // Whether the kind accepts a height is left to the document's own answer.
  return document && bim::IsModelValue(dVal) && document->SetEntityHeight(hEnt, dVal);
}

double GetEntityLength(COstrelaBIMCtrl& control, LONG hEnt) {
  CEntity* entity = FindEntity(control, hEnt);
  // An unknown handle gives 0, the same as an entity whose length is zero. GetEntityArea below
  // answers the same way.
  return entity ? entity->GetLength() : 0;
}

double GetEntityArea(COstrelaBIMCtrl& control, LONG hEnt) {
  CEntity* entity = FindEntity(control, hEnt);
  return entity ? entity->GetBaseArea() : 0;
}

CString GetEntityText(COstrelaBIMCtrl& control, LONG hEnt) {
  CEntity* entity = FindEntity(control, hEnt);
  return entity ? entity->GetText() : CString();
}

BOOL SetEntityText(COstrelaBIMCtrl& control, LONG hEnt, const CString& lpctstrText) {
  CIGDoc* document = Document(control);
  return document && document->SetEntityText(hEnt, lpctstrText);
}

// Red, green and blue of the colour in force, alpha in the high byte.
LONG GetEntityRGBA(COstrelaBIMCtrl& control, LONG hEnt) {
  CEntity* entity = FindEntity(control, hEnt);
  if (!entity) return 0;
  // Without the transparent flag the stored level is ignored and alpha is 255. With it, a level of
  // 50 gives floor(127.5) = 127, so alpha is 128.
  const DWORD alpha =
      entity->TestFlags(entity_flags::kTransparent) ? 255 - DWORD(std::floor(entity->GetTransparency() * 2.55)) : 255;
  // The mask clears the colour's own high byte, which would otherwise mix with alpha. Colour
  // 0x102030 with alpha 128 gives 0x80102030, negative as a LONG, so the result has to be read as
  // bits and not as a number. Opaque black is 0xFF000000 and so differs from the 0 of an unknown
  // handle.
  return LONG((entity->GetColorRGB() & 0xFFFFFF) | (alpha << 24));
}

BOOL EnhancesEntityGeometry(COstrelaBIMCtrl& control, LONG hEnt, LONG nOpts, double dPrec) {
  CEntity* entity = FindEntity(control, hEnt);
  // A null entity passes through both casts and reaches the final FALSE. For a prism only the two
  // low bits of nOpts count, so 0x7 acts as 0x3, and a base of fewer than three vertices is
  // refused before it is simplified.
  if (auto* prism = dynamic_cast<CPrism*>(entity))
    return prism->GetVertexCount() >= 3 && prism->SimplifyBase(BYTE(nOpts & 0x3), dPrec) != 0;
  // A surface, unlike a prism, receives the options whole.
  if (auto* surface = dynamic_cast<CSurface*>(entity)) return surface->EnhanceGeometry(int(nOpts), dPrec) != 0;
  return FALSE;
}

// The bitmap goes to the host as a table id.
LONG CreateEntsThumbnail(COstrelaBIMCtrl& control, LONG nWidth, LONG nHeight, LONG crBkColor, double dScale,
                         double dInc, double dRot, LONG nEnts, LONG* pEnts, SHORT* pColors, LONG nOpts) {
  CIGDoc* document = Document(control);
  // A positive count needs an array, but a count of zero without one is accepted. A negative count
  // also passes here and is raised to 0 in the call below.
  if (!document || nWidth <= 0 || nHeight <= 0 || (nEnts > 0 && !pEnts)) return 0;
  HBITMAP bitmap = document->CreateEntsThumbnail(int(nWidth), int(nHeight), COLORREF(crBkColor), dScale, dInc, dRot,
                                                 std::max(0, int(nEnts)), pEnts, pColors, DWORD(nOpts));
  return bim::HostBitmaps().Keep(bitmap);
}

// Three answers: -1 when the handle names no entity, 0 when no storey was found or the level data
// is unusable, and 1 when FindBuildingStoreys succeeds. Both arrays go on with nLevels as their
// common length.
LONG IsEntityInBuildingStoreys(COstrelaBIMCtrl& control, LONG hEnt, double* dFloor, double* dCeil, LONG nLevels,
                               double dFloorOffset, double dCeilOffset, LONG) {
  CEntity* entity = FindEntity(control, hEnt);
  if (!entity) return -1;
  if (nLevels <= 0 || !dFloor || !dCeil) return 0;
  return entity->FindBuildingStoreys(dFloor, dCeil, int(nLevels), dFloorOffset, dCeilOffset, 0) ? 1 : 0;
}

BOOL WriteToXMLEntityData(COstrelaBIMCtrl& control, const CString& csFile, LONG hEnt, LONG nOpts) {
  // FindEntityOf narrows to external links, so an entity of another kind is answered like an
  // unknown handle. An empty file name is refused before any writing starts.
  auto* link = bim::FindEntityOf<CExternalLink>(control, hEnt);
  return link && !csFile.IsEmpty() && link->WriteToXML(csFile, int(nOpts)) != 0;
}

// A linked model's item shown or hidden; the change redraws it.
template <typename Change>
BOOL ChangeLinkedItems(COstrelaBIMCtrl& control, LONG hEnt, Change&& change) {
  auto* link = bim::FindEntityOf<CExternalLink>(control, hEnt);
  // The change runs before the document is told, and only a change that reports success gets that
  // far. Both visibility setters below share this order and differ only in the function they pass
  // in.
  if (!link || !change(*link)) return FALSE;
  Document(control)->NoteEntityChange(link);
  return TRUE;
}

BOOL SetEntityItemVisibilityByGuid(COstrelaBIMCtrl& control, LONG hEnt, const CString& csGuid, BOOL bVisible) {
  // The lambda holds csGuid and bVisible by reference. That works because ChangeLinkedItems runs
  // it before returning and does not keep it.
  return ChangeLinkedItems(control, hEnt,
                           [&](CExternalLink& link) { return link.SetItemVisibilityByGuid(csGuid, bVisible != 0); });
}

BOOL SetEntityItemVisibilityByClass(COstrelaBIMCtrl& control, LONG hEnt, LONG nClassID, BOOL bVisible) {
  return ChangeLinkedItems(control, hEnt,
                           [&](CExternalLink& link) { return link.SetItemClassVisibility(nClassID, bVisible != 0); });
}

BOOL CopyEntityOrientation(COstrelaBIMCtrl& control, LONG hDest, LONG hSrc, LONG) {
  CIGDoc* document = Document(control);
  // The document takes pointers to int, and LONG is a distinct type even where the size is the
  // same, so the handles are copied into int variables whose addresses can be passed.
  const int target = hDest, source = hSrc;
  return document && document->CopyEntityOrientation(&target, &source) != 0;
}

// Up to nPts points of each outline; the number written to both arrays together.
LONG GetEntityPrismBasedPoints(COstrelaBIMCtrl& control, LONG hEnt, double* BI, double* BS, LONG nPts, LONG) {
  CEntity* entity = FindEntity(control, hEnt);
  if (!entity || nPts <= 0) return 0;
  // The arrays are built before the outlines are fetched below, and the count returned, capped by
  // nPts, bounds both. Each array the caller passes needs room for 3 * nPts doubles.
  const int count = std::min(entity->BuildRenderArraysThrough(nullptr), int(nPts));
  LONG written = 0;
  for (auto [ring, out] : {std::pair{entity->GetBaseOutline(), BI}, std::pair{entity->GetTopOutline(), BS}}) {
    // A missing outline or a null array skips that side only, so a caller may ask for one outline
    // alone.
    if (!ring || !out || count <= 0) continue;
    for (int i = 0; i < count; ++i) bim::StorePoint(ring[i], out + 3 * i);
    // The total adds both sides: with 6 points built, nPts of 4 and both arrays given, 4 points go
    // to each and the answer is 8. With BS alone it is 4.
    written += count;
  }
  return written;
}

BOOL SetEntityTextureByType(COstrelaBIMCtrl& control, LONG hEnt, LONG nType, LONG hTexture, double dFactor) {
  CIGDoc* document = Document(control);
  if (!document) return FALSE;
  // Type 0 takes the ordinary texture path, which makes the call equal to SetEntityTexture. Other
  // types go to the document's typed setter.
  return nType == 0 ? document->SetEntityTexture(hEnt, hTexture, dFactor)
                    : document->SetEntityTextureByType(hEnt, nType, hTexture, dFactor);
}

CString GetEntityUniqueBlockName(COstrelaBIMCtrl& control, LONG hEnt, const CString& csModifier, LONG) {
  CEntity* entity = FindEntity(control, hEnt);
  if (!entity) return CString();
  if (auto* reference = dynamic_cast<CBlockRef*>(entity)) return reference->GetUniqueBlockName(csModifier);
  // For kinds other than a block reference the name starts empty, so the result is what
  // AppendOrientationCode makes of it with the modifier.
  CString name;
  return entity->AppendOrientationCode(name, csModifier);
}

// The test depends on the kind: a line must hold a render information object, while a surface
// answers through IsRenderable. Other kinds and unknown handles fall through both casts to FALSE.
BOOL HasEntityRenderInfo(COstrelaBIMCtrl& control, LONG hEnt) {
  CEntity* entity = FindEntity(control, hEnt);
  if (auto* line = dynamic_cast<CLine*>(entity)) return line->GetRenderInfo() != nullptr;
  if (auto* surface = dynamic_cast<CSurface*>(entity)) return surface->IsRenderable();
  return FALSE;
}

BOOL CleanEntityRenderInfo(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = Document(control);
  // The query above acts as the gate, so the document is asked to clean only an entity that
  // reports render information. With nothing to clean the answer is FALSE.
  return document && HasEntityRenderInfo(control, hEnt) && document->CleanEntityRenderInfo(hEnt);
}

BOOL HighlightEntity(COstrelaBIMCtrl& control, LONG hEnt, BOOL bHighlight) {
  CEntity* entity = FindEntity(control, hEnt);
  // FALSE also means that the entity was already in the requested state, so it is not proof of an
  // unknown handle. Comparing bHighlight with 0 first makes every nonzero value count as true.
  if (!entity || entity->IsHighlighted() == (bHighlight != 0)) return FALSE;
  // The flag is set before the redraw so that the redraw finds the new state.
  entity->SetFlags(entity_flags::kHighlighted, bHighlight != 0);
  Document(control)->UpdateEntityDraw(hEnt);
  return TRUE;
}

// The ids have gaps at 2004, 2008 and 2010, so a row's position does not give its id. Hosts call
// by these numbers, and renumbering a row would send their calls to another method.
constexpr bim::MethodBinding kMethods[] = {
    BIM_METHOD(2002, GetEntityFlags),
    BIM_METHOD(2003, GetEntityState),
    BIM_METHOD(2005, GetEntityToolData),
    BIM_METHOD(2006, SetEntityToolData),
    BIM_METHOD(2007, GetEntityColor),
    BIM_METHOD(2009, GetEntityTransparencyLevel),
    BIM_METHOD(2011, GetEntityLabel),
    BIM_METHOD(2012, SetEntityLabel),
    BIM_METHOD(2013, GetEntityTexture),
    BIM_METHOD(2014, SetEntityTexture),
    BIM_METHOD(2015, GetEntityBoundingCube),
    BIM_METHOD(2016, GetEntityHeight),
    BIM_METHOD(2017, SetEntityHeight),
    BIM_METHOD(2018, GetEntityLength),
    BIM_METHOD(2019, GetEntityArea),
    BIM_METHOD(2020, GetEntityText),
    BIM_METHOD(2021, SetEntityText),
    BIM_METHOD(2022, GetEntityRGBA),
    BIM_METHOD(2023, EnhancesEntityGeometry),
    BIM_METHOD(2024, CreateEntsThumbnail),
    BIM_METHOD(2025, IsEntityInBuildingStoreys),
    BIM_METHOD(2026, WriteToXMLEntityData),
    BIM_METHOD(2027, SetEntityItemVisibilityByGuid),
    BIM_METHOD(2028, SetEntityItemVisibilityByClass),
    BIM_METHOD(2029, CopyEntityOrientation),
    BIM_METHOD(2030, GetEntityPrismBasedPoints),
    BIM_METHOD(2031, SetEntityTextureByType),
    BIM_METHOD(2032, GetEntityUniqueBlockName),
    BIM_METHOD(2033, HasEntityRenderInfo),
    BIM_METHOD(2034, CleanEntityRenderInfo),
    BIM_METHOD(2035, HighlightEntity),
};

}  // namespace

// The span refers to the table above, which lives as long as the program, so callers may hold on
// to it.
std::span<const bim::MethodBinding> bim::EntityPropertyMethods() { return kMethods; }
