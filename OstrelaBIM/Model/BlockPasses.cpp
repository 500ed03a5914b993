// The passes a block reference forwards through its block to each entity: document output, sun
// study, layer pass, projection, drawing export and output, SketchUp and KML. The block adds only
// the parameters, the counted test and the colour around each entity's own operation.
#include <map>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ColourSubstitution.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/SKP.h"

// Runs op on the block's entities under one rule. The order per entity is parameters, count test,
// colour, operation, so an entity that the count test skips has already taken the parameter table.
void CBlock::ForwardToEntities(const PassRule& rule, const CParamTable* params, short colour,
                               const std::function<void(CEntity&)>& op) {
  // Only kOwnWhenNone falls back on the block's own table. Under kAsGiven a null params reaches
  // ApplyParamTable as null.
  const CParamTable* applied = rule.params == PassParams::kOwnWhenNone && !params ? &m_params : params;
  VisitEntities([&](CEntity* entity) {
    if (rule.params != PassParams::kNone) entity->ApplyParamTable(applied);
    if (rule.countedOnly && entity->GetInstanceCount() <= 0) return true;
    // Has to be a named object: it then lives until the lambda returns and spans op, while an
    // unnamed temporary would be destroyed before op runs.
    const CColourSubstitution substitution(*entity, colour, rule.substituteColour);
    op(*entity);
    return true;
  });
}

int CBlock::ForwardDocumentOutput(void* output, int options, const CParamTable* params) {
  ForwardToEntities({PassParams::kAsGiven, true, false}, params, 0,
                    [&](CEntity& entity) { entity.OutputForDocument(output, options); });
  return 1;
}

int CBlock::ForwardSunStudy(void* study, const CParamTable* params) {
  ForwardToEntities({PassParams::kAsGiven, true, false}, params, 0, [&](CEntity& entity) { entity.AddToSunStudy(study); });
  return 1;
}

// With applyParams 0 the params argument is ignored and the entities keep the values they have.
// Otherwise a null params stands for the block's own table.
int CBlock::ForwardLayerPass(void* context, int options, const CParamTable* params, int applyParams) {
  ForwardToEntities({applyParams ? PassParams::kOwnWhenNone : PassParams::kNone, true, false}, params, 0,
                    [&](CEntity& entity) { entity.LayerPass(context, options); });
  return 1;
}

int CBlock::ForwardProjection(IHiddenLineProjector* projection, const CParamTable* params, short colour,
                              DWORD viewOptions) {
  ForwardToEntities({PassParams::kOwnWhenNone, true, true}, params, colour, [&](CEntity& entity) {
    if (!entity.TakesPartInProjection()) return;
    // The projection reports what it hides by the handle of the reference's block.
    const int own = entity.GetHandle();
    // The entity's own handle has to be read before this line and put back after the call. An
    // entity that takes no part has returned earlier, so its handle is not touched.
    entity.SetHandle(GetHandle());
    if (projection) entity.AddToProjection(*projection, nullptr, viewOptions);
    entity.SetHandle(own);
  });
  return 1;
}

int CBlock::ForwardDrawingExport(bim::COpenDWG* target, int options, int argument, const CParamTable* params) {
  ForwardToEntities({PassParams::kOwnWhenNone, true, false}, params, 0,
                    [&](CEntity& entity) { entity.ExportGeometry(target, options, argument); });
  return 1;
}

int CBlock::ExportToDrawing(bim::COpenDWG* target, int options, int argument, const CParamTable* params) {
  return ForwardDrawingExport(target, options, argument, params);
}

int CBlock::ForwardDrawingOutput(void* output, const CMat4x4* m, int placement, const CParamTable* params) {
  ForwardToEntities({PassParams::kAsGiven, true, false}, params, 0,
                    [&](CEntity& entity) { entity.OutputDrawing(output, m, placement); });
  return 1;
}

// Goes through the entities twice: the first pass only gathers the 3D faces by colour, the second
// writes everything else. The faces are therefore handed over before the other entities, and the
// parameters are applied in both passes.
int CBlock::ForwardSketchUpExport(CSKP* model, const CMat4x4* m, const CParamTable* params, short colour,
                                  const SketchUpFaceWriter& faces) {
  std::map<short, std::vector<CEntity*>> byColour;
  ForwardToEntities({PassParams::kOwnWhenNone, true, true}, params, colour, [&](CEntity& entity) {
    // The colour is read while the substitution object exists; by the time the groups are written
    // it is gone, so the colour travels as the map key. Faces answering 7, 3, 7 give two groups:
    // colour 3 with one face, then colour 7 with two.
    if (entity.IsFace3D()) byColour[entity.GetColor()].push_back(&entity);
  });
  if (faces)
    for (const auto& [faceColour, group] : byColour) faces(model, group, faceColour, m);
  ForwardToEntities({PassParams::kOwnWhenNone, true, true}, params, colour, [&](CEntity& entity) {
    if (model && !entity.IsFace3D()) entity.WriteSKP(*model, m);
  });
  return 1;
}

int CBlock::ForwardKmlGeometry(CKmlWriter& writer, const CParamTable* params, short colour) {
  ForwardToEntities({PassParams::kOwnWhenNone, true, true}, params, colour,
                    [&](CEntity& entity) { entity.WriteKML(writer, nullptr); });
  return 1;
}

// Applies no parameters and does not ask for the instance count, so an entity that
// ForwardKmlGeometry skips as uncounted still contributes its styles.
int CBlock::ForwardKmlStyles(CKmlStyles& styles, short colour) {
  ForwardToEntities({PassParams::kNone, false, true}, nullptr, colour,
                    [&](CEntity& entity) { entity.CollectKMLStyles(styles); });
  return 1;
}
