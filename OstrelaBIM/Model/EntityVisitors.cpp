/*
 * Adapts entity calls to the untyped callback signature of the entity set walks: a visitor casts
 * the pointers it needs, tests the entity, then draws it, names it for picking or adds it to a
 * collection. The casts are unchecked, so the caller must pass the pointer types each visitor
 * expects. Every visitor returns 0 except VisitReplaceBlock, which returns 1 for a reference it
 * has changed. The marker threshold is the only state kept between calls.
 */
#include "OstrelaBIM/Model/EntityVisitors.h"

#include <GL/gl.h>

#include "OstrelaBIM/Model/ModelDocument.h"

namespace {

// A null pointer stands for no option bits set, so a walk may leave the options out.
DWORD Options(const void* options) { return options ? *static_cast<const DWORD*>(options) : 0; }
const CMat4x4* Matrix(const void* extra) { return static_cast<const CMat4x4*>(extra); }

void PickName(CEntity* entity, const void* options) {
  // glLoadName replaces the top of the GL name stack, so a name must have been pushed before the
  // walk; hits then carry the entity's handle.
  glLoadName(GLuint(entity->GetHandle()));
  entity->DrawForPicking(Options(options));
}

bool InCalculationLayer(const CEntity* entity) {
  return entity->IsVisible() && entity->IsInCalculationLayer(0);
}

// The vertex marker: a filled 6 x 6 square.
constexpr BYTE kMarker[6] = {0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0xFC};

}  // namespace

// Returns a reference to the one stored value, so assigning to the result changes the threshold
// for later walks; it starts at 4 pixels.
int& MarkerThreshold() {
  static int pixels = 4;
  return pixels;
}

int VisitDrawSolid(void*, CEntity* entity, void* options, void*) {
  if (entity->IsDrawable()) entity->DrawSolidNoMatrix(Options(options));
  return 0;
}

int VisitDrawOutline(void*, CEntity* entity, void* options, void* extra) {
  if (entity->IsDrawable()) entity->DrawOutline(Options(options), Matrix(extra));
  return 0;
}

int VisitDrawOutlineWireframe(void*, CEntity* entity, void* options, void* extra) {
  // Takes only wall openings that the current options do not already draw solid; unlike
  // VisitDrawOutline it does not test IsDrawable.
  if (!entity->IsDrawnSolid(Options(options)) && entity->IsWallOpening())
    entity->DrawOutline(Options(options), Matrix(extra));
  return 0;
}

int VisitDrawShadowCaster(void* light, CEntity* entity, void* options, void* extra) {
  // A null light draws nothing, because the vector is dereferenced for the call.
  if (light && entity->IsDrawable() && entity->CastsNoShadowClear())
    entity->DrawAsShadowCaster(*static_cast<const CVector*>(light), Options(options), Matrix(extra));
  return 0;
}

// Draws the picking geometry without loading a name; the VisitPick visitors go through PickName
// for that.
int VisitDrawForPicking(void*, CEntity* entity, void* options, void*) {
  if (entity->IsDrawable()) entity->DrawForPicking(Options(options));
  return 0;
}

int VisitPickVisible(void*, CEntity* entity, void* options, void*) {
  if (entity->IsVisible()) PickName(entity, options);
  return 0;
}

int VisitPickCalculation(void*, CEntity* entity, void* options, void*) {
  if (InCalculationLayer(entity) && entity->IsCalculationEntity()) PickName(entity, options);
  return 0;
}

int VisitPickBlockRefs(void* blockName, CEntity* entity, void* options, void*) {
  if (InCalculationLayer(entity) && entity->IsBlockRefOf(static_cast<const char*>(blockName))) PickName(entity, options);
  return 0;
}

int VisitDrawLocalAxes(void*, CEntity* entity, void*, void*) {
  if (entity->AreLocalAxesDrawn() && entity->IsDrawable()) entity->DrawLocalAxes();
  return 0;
}

int VisitDrawUnselected(void*, CEntity* entity, void* options, void*) {
  if (entity->IsSelected() || !entity->IsDrawable()) return 0;
  // The colour has to be applied before the draw call that is meant to use it.
  entity->ApplyColor(short(0x8000), 200);
  entity->DrawForPicking(Options(options));
  return 0;
}

int VisitDrawUnselectedHook(void*, CEntity* entity, void*, void*) {
  if (!entity->IsSelected() && entity->IsDrawable()) entity->PlacedHook3();
  return 0;
}

int VisitLargeOnScreen(void*, CEntity* entity, void* data, void*) {
  // A local variable is needed because IsLargerOnScreen takes the pixel limit by address.
  const int pixels = 64;
  if (entity->IsLargerOnScreen(&pixels)) entity->PlacedHook2(data);
  return 0;
}

int VisitDrawMarkers(void*, CEntity* entity, void* data, void*) {
  // Null data counts as 0, so it selects the entities that cannot be modified. Drawing both groups
  // takes two walks, one with 0 and one with 1.
  const bool modifiable = data && *static_cast<const int*>(data);
  if (entity->HasMarker() && entity->IsLargerOnScreen(&MarkerThreshold()) && entity->CanBeModified() == modifiable)
    entity->DrawMarker(6, 6, 3.0f, 3.0f, kMarker, 0);
  return 0;
}

int VisitDrawNamedCalculation(void*, CEntity* entity, void* options, void*) {
  if (entity->IsCalculationEntity() && entity->IsDrawable()) entity->DrawNamed(Options(options));
  return 0;
}

int VisitDrawNamedPointsCloud(void*, CEntity* entity, void* options, void*) {
  if (entity->IsPointsCloud() && entity->IsDrawable()) entity->DrawNamed(Options(options));
  return 0;
}

int VisitDrawNamedVisible(void*, CEntity* entity, void* options, void*) {
  if (entity->IsVisible()) entity->DrawNamed(Options(options));
  return 0;
}

// Filters exactly as VisitPickCalculation does, but calls DrawNamed and loads no GL name itself.
int VisitDrawNamedCalcLayer(void*, CEntity* entity, void* options, void*) {
  if (InCalculationLayer(entity) && entity->IsCalculationEntity()) entity->DrawNamed(Options(options));
  return 0;
}

int VisitDrawNamedBlockRefs(void* blockName, CEntity* entity, void* options, void*) {
  if (InCalculationLayer(entity) && entity->IsBlockRefOf(static_cast<const char*>(blockName)))
    entity->DrawNamed(Options(options));
  return 0;
}

// Applies no filter, like the edge and face visitors below: whatever the walk delivers is asked to
// draw.
int VisitDraw(void*, CEntity* entity, void* options, void* extra) {
  entity->Draw(Options(options), Matrix(extra));
  return 0;
}

int VisitDrawEdges(void*, CEntity* entity, void* options, void*) {
  entity->DrawEdges(Options(options));
  return 0;
}

int VisitDrawFaces(void*, CEntity* entity, void* options, void*) {
  entity->DrawFaces(Options(options));
  return 0;
}

int VisitCollectSimilar(void* context, CEntity* entity, void* reference, void*) {
  // The reference must not be null, as it is dereferenced for each candidate that is visible and
  // unlocked. Block definitions are compared by address, so two entities without a block agree on
  // that test. The reference itself is collected too if the walk reaches it.
  const auto* like = static_cast<const CEntity*>(reference);
  if (entity->IsVisible() && !entity->IsLocked() && entity->GetEntityType64() == like->GetEntityType64() &&
      entity->GetToolData() == like->GetToolData() && entity->GetBlockDefinition() == like->GetBlockDefinition())
    static_cast<CEntityVector*>(context)->push_back(entity);
  return 0;
}

int VisitCollectEditable(void* context, CEntity* entity, void*, void*) {
  if (!entity->IsSynchronised() && entity->CanBeModified() && entity->KindTestA())
    static_cast<CEntsGroup*>(context)->Add(entity);
  return 0;
}

int VisitCollectSolid(void* context, CEntity* entity, void*, void*) {
  if (entity->IsDrawable() && entity->IsSolidInView()) static_cast<CEntsGroup*>(context)->Add(entity);
  return 0;
}

int VisitCollectBit16(void* context, CEntity* entity, void*, void*) {
  if (entity->TestBit16()) static_cast<CEntityVector*>(context)->push_back(entity);
  return 0;
}

int VisitCollectTextures(void* context, CEntity* entity, void*, void*) {
  const int id = entity->GetTexture();
  // Ids of 0 or less are left out. Repeated ids collapse into one entry: two entities with texture
  // 7 leave the single pair 7, 7.
  if (id > 0) (*static_cast<CTextureIdMap*>(context))[id] = id;
  return 0;
}

int VisitRefreshBlockRefs(void*, CEntity* entity, void* data, void*) {
  const CEntitySet* block = entity->GetBlockDefinition();
  // The block is matched by handle, not by address; null data or an entity without a block changes
  // nothing.
  if (block && data && block->GetHandle() == *static_cast<const int*>(data)) entity->UpdateDisplayList();
  return 0;
}

int VisitReplaceBlock(void* context, CEntity* entity, void*, void*) {
  const CEntitySet* block = entity->GetBlockDefinition();
  if (!block || !context) return 0;
  const auto& replacements = *static_cast<const CBlockReplacements*>(context);
  // The map is searched by the address of the current definition, so its keys must be the very
  // objects the entities refer to, and its values must not be null.
  const auto found = replacements.find(block);
  if (found == replacements.end()) return 0;
  // The new name is set before the references are resolved, so that the binding works from it. An
  // entity without a document resolves against a null table.
  entity->SetBlockName(found->second->GetName());
  const IModelDocument* document = entity->GetDocument();
  entity->ResolveReferences(document ? document->GetBlockTable() : nullptr, 0);
  return 1;
}
