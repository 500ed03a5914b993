/*
 * Boils the selected entities down to one set of sheet values, and writes the sheet's answer back
 * to one entity at a time. The first entity seeds the fields; later ones either agree or turn a
 * field into its mixed mark. Transparency and texture factor have no spare value for that mark, so
 * they keep the first entity's number beside a separate flag. Applying skips whatever is mixed and
 * compares before it sets, so its result reports real changes only.
 */
#include "OstrelaBIM/Document/SelectionProperties.h"

#include <cmath>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/ParamTable.h"

namespace {
constexpr double kFactorTolerance = 1e-8;
constexpr DWORD kMixTextureFlag = entity_flags::kMixTexture;

int OnOff(const CEntity& entity, DWORD flag) { return entity.TestFlags(flag) ? 1 : 0; }

// A shared value stays; a differing one becomes the mixed mark.
template <typename T>
void Merge(T& shared, T value, T mixed) {
  // The mark sticks as long as no entity holds the mark's own value: options 0, 1, 0 give 0, then
  // 2, then 2 again.
  if (shared != value) shared = mixed;
}
}  // namespace

CSelectionProperties CollectSelectionProperties(const std::vector<CEntity*>& entities) {
  CSelectionProperties fields;
  fields.entities = entities;
  bool first = true;
  for (const CEntity* entity : entities) {
    const short colour = entity->GetColor();
    const int transparency = entity->GetTransparency();
    const int texture = entity->GetTexture();
    const double factor = entity->GetTextureFactor();
    const int mix = OnOff(*entity, kMixTextureFlag);
    // With an empty list this never runs and the sheet keeps its defaults, such as colour 256.
    if (first) {
      fields.colour = colour;
      fields.transparency = transparency;
      fields.texture = texture;
      fields.textureFactor = factor;
      fields.mixWithColour = mix;
      for (std::size_t i = 0; i < fields.options.size(); ++i)
        fields.options[i] = OnOff(*entity, CSelectionProperties::kOptionFlags[i]);
    } else {
      Merge<short>(fields.colour, colour, -1);
      fields.transparencyMixed |= fields.transparency != transparency;
      Merge(fields.texture, texture, -1);
      // Each factor is compared with the first entity's, not its neighbour's, so small steps
      // cannot add up unnoticed along the list.
      fields.factorMixed |= std::fabs(fields.textureFactor - factor) > kFactorTolerance;
      Merge(fields.mixWithColour, mix, CSelectionProperties::kMixed);
      for (std::size_t i = 0; i < fields.options.size(); ++i)
        Merge(fields.options[i], OnOff(*entity, CSelectionProperties::kOptionFlags[i]), CSelectionProperties::kMixed);
    }
    if (entity->IsParametricKind()) {
      const int table = entity->ParametricQuery1();
      // The count, not `first`, marks the start here, because the first parametric entity may come
      // after others. Tables 3, 3, 5 give 3, 3, -1, and a later 3 leaves it at -1.
      fields.paramTable = fields.parametricCount == 0 ? table : (fields.paramTable == table ? table : -1);
      ++fields.parametricCount;
    }
    first = false;
  }
  return fields;
}

bool ApplySelectionProperties(const CSelectionProperties& answer, CEntity& entity) {
  bool changed = false;
  if (answer.colour != -1 && entity.GetColor() != answer.colour) {
    entity.SetColor(answer.colour);
    changed = true;
  }
  const int transparentFaces = answer.options[CSelectionProperties::kTransparentFaces];
  // The value is taken only while transparent faces are switched on in the answer; off (0) or
  // mixed (2) leaves the entity's own transparency alone.
  if (transparentFaces == 1 && !answer.transparencyMixed && entity.GetTransparency() != answer.transparency) {
    entity.SetTransparencyValue(BYTE(answer.transparency));
    changed = true;
  }
  const auto setOption = [&](int value, DWORD flag) {
    if (value == CSelectionProperties::kMixed || OnOff(entity, flag) == value) return;
    entity.SetFlags(flag, value != 0);
    changed = true;
  };
  for (std::size_t i = 0; i < answer.options.size(); ++i) setOption(answer.options[i], CSelectionProperties::kOptionFlags[i]);
  setOption(answer.mixWithColour, kMixTextureFlag);
  if (answer.texture != -1 && entity.GetTexture() != answer.texture) {
    entity.SetTexture(answer.texture);
    changed = true;
  }
  if (!answer.factorMixed && std::fabs(entity.GetTextureFactor() - answer.textureFactor) > kFactorTolerance) {
    entity.SetTextureFactor(answer.textureFactor);
    changed = true;
  }
  // Both -1 (tables differ) and 0 fail the test for above 0. The key is set only once the table
  // has been found, so an unknown number leaves the entity as it was.
  if (entity.IsParametricKind() && answer.paramTable > 0 && answer.paramTable != entity.ParametricQuery1() && answer.paramTables)
    if (const CParamTable* table = answer.paramTables->FindTable(answer.paramTable)) {
      entity.SetParamTableKey(answer.paramTable);
      entity.ApplyParamTable(table);
      changed = true;
    }
  return changed;
}
