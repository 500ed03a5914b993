// Labels of entities: the information labels the selection toggles, the label that follows the
// cursor with the host's tooltip text, and the text that names a prism in plan (the room's name
// inside its outline).
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Render/Primitives/ClipPlanes.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Messages.h"

namespace {

constexpr double kLevelTolerance = 1e-8;

// The texts among entities collected by the text kind.
std::vector<const CText*> TextsOf(const CEntsGroup& candidates) {
  std::vector<const CText*> texts;
  for (const CEntity* entity : candidates.Entities())
    if (const auto* text = dynamic_cast<const CText*>(entity)) texts.push_back(text);
  return texts;
}

// The greater size wins; on equal sizes the text that reads more like a name.
bool NamesBetter(const CText& text, const CText* best) {
  if (!best) return true;
  const double difference = text.GetHeight() - best->GetHeight();
  if (difference > kLevelTolerance) return true;
  return std::abs(difference) <= kLevelTolerance && text.GetLabelScore() > best->GetLabelScore();
}

}  // namespace

int CIGDoc::FindLabelForEntity(int handle, int layerHandle) {
  auto* prism = dynamic_cast<CPrism*>(m_layers.FindEntity(handle));
  if (!prism) return 0;
  CEntsGroup candidates;
  if (CLayer* layer = m_layers.FindLayer(layerHandle)) layer->CollectOfKinds(candidates, entity_kinds::kText);
  else m_layers.CollectEntitiesOfKind(candidates, entity_kinds::kText);
  const int count = prism->BuildRenderPoints(nullptr);
  const CVector* base = prism->GetBaseOutline();
  const CVector* top = prism->GetTopOutline();
  if (count < 3 || !base || !top) return 0;
  double zmin = base[0].z, zmax = base[0].z;
  for (int i = 0; i < count; ++i) {
    zmin = std::min({zmin, base[i].z, top[i].z});
    zmax = std::max({zmax, base[i].z, top[i].z});
  }
  const CText* best = nullptr;
  for (const CText* text : TextsOf(candidates)) {
    const CVector& at = text->GetInsertion();
    if (at.z < zmin - kLevelTolerance || at.z > zmax + kLevelTolerance) continue;
    if (IsPointInPolygon2DVec(at.x, at.y, base, count) && NamesBetter(*text, best)) best = text;
  }
  return best ? best->GetHandle() : 0;
}

CQ4Label& CIGDoc::InformationLabel() {
  if (!m_infoLabel) {
    m_infoLabel = std::make_shared<CQ4Label>();
    m_infoLabel->ExchangeStyle(m_profile, 0, true);
  }
  return *m_infoLabel;
}

void CIGDoc::DrawInformationLabel(CIGView&) { DrawToolTipLabel(); }

void CIGDoc::DrawToolTipLabel() {
  constexpr int kFollowsCursor = 1;
  if (!(m_docFlags & kDocInformationLabel) || m_infoLabelState != kFollowsCursor || (GetKeyState(VK_CONTROL) & 0x8000))
    return;
  CQ4Label& label = InformationLabel();
  if (m_currentTool) {
    const POINT cursor = m_currentTool->GetCursorWindowPoint();
    CVector nearPoint;
    GetPickRay(nearPoint, cursor.x, cursor.y);
    label.SetAnchor(nearPoint);
  }
  const CString& text = m_infoLabelTexts[0];
  if (text != m_infoLabelTexts[1] || (!text.IsEmpty() && !label.HasBitmap())) {
    label.SetLabelFlags(CQ4Label::kOnTop | CQ4Label::kKeptInView, true);
    label.SetTitleAndText(text);
    label.BuildBitmap();
    m_infoLabelTexts[1] = text;
  }
  if (text.IsEmpty()) return;
  glPushAttrib(GL_TRANSFORM_BIT | GL_ENABLE_BIT);
  ResetClipPlanes();
  label.Draw(0, nullptr);
  glPopAttrib();
}

int CIGDoc::ToggleSelectionLabels() {
  if (m_selection.IsEmpty()) {
    for (const auto& [handle, labelled] : m_labelledEntities)
      if (CEntity* entity = m_layers.FindEntity(handle); entity && entity->HasLabelObject()) entity->DeleteLabelObject();
    m_labelledEntities.clear();
    UpdateAllViews(nullptr);
    return 1;
  }
  CPtrArray selected;
  m_selection.GetEntities(selected);
  bool anyLabelled = false;
  for (INT_PTR i = 0; i < selected.GetSize() && !anyLabelled; ++i)
    anyLabelled = static_cast<CEntity*>(selected[i])->HasLabelObject();
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(selected[i]);
    if (anyLabelled && entity->HasLabelObject()) {
      entity->DeleteLabelObject();
      m_labelledEntities.erase(entity->GetHandle());
    } else if (!anyLabelled) {
      entity->CreateLabelObject(InformationLabel());
      m_labelledEntities[entity->GetHandle()] = entity;
    }
  }
  UpdateAllViews(nullptr);
  return 1;
}
