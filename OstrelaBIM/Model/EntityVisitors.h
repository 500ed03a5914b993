#pragma once
// The visitors the model's walks over entity sets call (CEntitySet::ForEach): each gets the walk's
// context, the entity, the walk's data (most often a pointer to the view options) and an extra
// argument, tests the entity and acts on it; 0 goes on.
#include <map>

#include "OstrelaBIM/Model/EntitySet.h"

// Draw visitors: data is a const DWORD* of view options, extra (where used) a const CMat4x4*.
int VisitDrawSolid(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawOutline(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawOutlineWireframe(void* context, CEntity* entity, void* options, void* extra);
// context: the light vector (const CVector*).
int VisitDrawShadowCaster(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawForPicking(void* context, CEntity* entity, void* options, void* extra);
int VisitPickVisible(void* context, CEntity* entity, void* options, void* extra);
int VisitPickCalculation(void* context, CEntity* entity, void* options, void* extra);
// context: the block's name (const char*).
int VisitPickBlockRefs(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawLocalAxes(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawUnselected(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawUnselectedHook(void* context, CEntity* entity, void* options, void* extra);
// data: the argument PlacedHook2 is given.
int VisitLargeOnScreen(void* context, CEntity* entity, void* data, void* extra);
// data: a const int* 1 for modifiable entities' markers, 0 for the others'.
int VisitDrawMarkers(void* context, CEntity* entity, void* data, void* extra);
int VisitDrawNamedCalculation(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawNamedPointsCloud(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawNamedVisible(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawNamedCalcLayer(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawNamedBlockRefs(void* context, CEntity* entity, void* options, void* extra);
int VisitDraw(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawEdges(void* context, CEntity* entity, void* options, void* extra);
int VisitDrawFaces(void* context, CEntity* entity, void* options, void* extra);

// Collecting visitors. context: a CEntityVector* (similar, bit 16) or a CEntsGroup* (editable,
// solid); data: the reference entity (similar) or the view options (solid).
int VisitCollectSimilar(void* context, CEntity* entity, void* reference, void* extra);
int VisitCollectEditable(void* context, CEntity* entity, void* data, void* extra);
int VisitCollectSolid(void* context, CEntity* entity, void* options, void* extra);
int VisitCollectBit16(void* context, CEntity* entity, void* data, void* extra);
// context: a CTextureIdMap* (each id as key and value).
using CTextureIdMap = std::map<int, int>;
int VisitCollectTextures(void* context, CEntity* entity, void* data, void* extra);
// data: a const int* block handle; the references to that block rebuild their lists.
int VisitRefreshBlockRefs(void* context, CEntity* entity, void* data, void* extra);

// context: a CBlockReplacements*; the references to a mapped block take the other block's name
// and are bound to their document's block table again; 1 for each one replaced.
using CBlockReplacements = std::map<const CEntitySet*, const CEntitySet*>;
int VisitReplaceBlock(void* context, CEntity* entity, void* data, void* extra);

// The pixel size below which entities draw no vertex markers.
int& MarkerThreshold();
