// The block reference in the outputs: the plan on a device context, the shadow volumes and the
// sun chart's obstacles, the drawing, SketchUp, KML placemarks and styles and the hidden-line
// projection, each part in the reference's colour where its own is the owner's.
#include <memory>

#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ColourSubstitution.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/SKP.h"

template <typename Op>
void CBlockRef::ForEachPlacedInColour(Op&& op) const {
  if (!m_block) return;
  const short colour = ResolvedColour();
  const auto visit = [&](CEntity& part) {
    const CColourSubstitution substitution(part, colour, true);
    op(part);
  };
  if (!m_instances.empty()) {
    for (const auto& instance : m_instances) visit(*instance);
    return;
  }
  // The block's own passes know no placement: its entities are placed for the call instead.
  CObArray placed;
  m_block->CloneTransformedInto(&m_insertion, &m_params, placed, 0);
  for (INT_PTR i = 0; i < placed.GetSize(); ++i) {
    std::unique_ptr<CEntity> part(static_cast<CEntity*>(placed[i]));
    part->SetOwner(m_block);
    visit(*part);
  }
}

int CBlockRef::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  if (!m_block) return 0;
  if (IsAlwaysSolid()) viewOptions |= kViewSolid;
  ForEachPlacedInColour([&](CEntity& part) { part.DrawAsShadowCaster(light, viewOptions, m); });
  return 1;
}

void CBlockRef::DrawObstacles(const ObstacleView* const* views, int count) {
  ForEachPlacedInColour([&](CEntity& part) { part.DrawObstacles(views, count); });
}

int CBlockRef::ProjectObstacles(const ObstacleView* const* views, int count) {
  if (!m_block) return 0;
  ForEachPlacedInColour([&](CEntity& part) { part.ProjectObstacles(views, count); });
  return 1;
}

int CBlockRef::ExportGeometry(bim::COpenDWG* target, int options, int argument) const {
  if (!m_block) return 0;
  if (!IsInstanced()) return 1;
  if (m_instances.empty()) return m_block->ExportToDrawing(target, options, argument, &m_params);
  for (const auto& instance : m_instances) {
    if (instance->IsDegenerate()) continue;
    const CColourSubstitution substitution(*instance, m_color, true);
    instance->ExportGeometry(target, options, argument);
  }
  return 1;
}

int CBlockRef::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  if (!m_block) return 0;
  const bool grouped = skp.CreateGroup(GetRGBA(m_color));
  ForEachPlacedInColour([&](CEntity& part) { part.WriteSKP(skp, m); });
  if (grouped) skp.LeaveGroup();
  return 1;
}

void CBlockRef::DrawToDC(CDC* dc, int mode, const CMat4x4* m) const {
  ForEachPlacedInColour([&](CEntity& part) { part.DrawToDC(dc, mode, m); });
}

int CBlockRef::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  if (!m_block) return 0;
  ForEachPlacedInColour([&](CEntity& part) { part.WriteKML(file, m); });
  return 1;
}

void CBlockRef::CollectKMLStyles(CKmlStyles& styles) const {
  ForEachPlacedInColour([&](CEntity& part) { part.CollectKMLStyles(styles); });
}

int CBlockRef::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const {
  if (!m_block) return 0;
  ForEachPlacedInColour([&](CEntity& part) {
    if (!part.IsUsedInProjectionDetails()) return;
    // The projected lines belong to the reference.
    const int own = part.GetHandle();
    part.SetHandle(m_handle);
    part.AddToProjection(projector, m, viewOptions);
    part.SetHandle(own);
  });
  return 1;
}
