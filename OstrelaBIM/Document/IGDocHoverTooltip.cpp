// The hover tooltip: the host's text (event 16) for the entity under the cursor, shown by the
// view's tool tip, and the entity drawn highlighted under the cursor.
#include "OstrelaBIM/Document/IGDoc.h"

#include <array>
#include <cstdlib>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/UiKit/XTooltip.h"

namespace {

constexpr int kNoMoveRadius = 4;  // pixels the cursor may wander before the pick is made again
constexpr int kPickBufferEntries = 200;
constexpr int kPickPass = 2;
constexpr UINT kHeldKeys = MK_LBUTTON | MK_SHIFT | MK_CONTROL;

}  // namespace

HWND CIGDoc::GetToolTipWindow() const {
  const CIGView* view = const_cast<CIGDoc*>(this)->GetView();
  const CXTooltip* tip = view ? view->ToolTip() : nullptr;
  return tip ? tip->GetSafeHwnd() : nullptr;
}

// Returns whether there is a tooltip to show. Within the radius on both axes (3 pixels off, not 4)
// the earlier answer is reused without a pick or a host event.
bool CIGDoc::UpdateHoverTooltip(CIGView& view, UINT keys, POINT point) {
  const POINT& older = m_toolTipPicks[0];
  if (std::abs(point.x - older.x) < kNoMoveRadius && std::abs(point.y - older.y) < kNoMoveRadius)
    return m_toolTipEntity != 0;
  // Kept for the comparison further down, so that an unchanged text does not update the tip again.
  // The label and entity are cleared before the keys are tested, so a drag leaves neither behind.
  const CString kept = m_infoLabelTexts[0];
  m_infoLabelTexts[0].Empty();
  m_toolTipEntity = 0;
  if (keys & kHeldKeys) return false;

  std::array<unsigned, kPickBufferEntries> buffer{};
  const int size = GetSnapDistance();
  const int hitCount = view.PickEntities(buffer.data(), int(buffer.size()), point, size, size, kPickPass);
  std::vector<int> hits;
  if (hitCount > 0) ParsePickHits(hitCount, buffer.data(), int(buffer.size()), hits);
  if (hits.empty()) {
    // Redraws only if something was highlighted, which spares a redraw for every move over empty
    // space.
    if (m_hoverHighlighted) {
      m_hoverHighlighted = 0;
      RedrawViews();
    }
    return false;
  }

  m_toolTipPicks[0] = m_toolTipPicks[1];
  m_toolTipPicks[1] = point;
  const auto askHost = [&](int handle) {
    m_toolTipEntity = handle;
    const CComVariant args[] = {LONG(handle), SHORT(view.PaneIndex())};
    FireEvent(host_event::kEntityToolTip, args);
  };
  int candidate = 0;
  for (const int handle : hits) {
    const CEntity* entity = m_layers.FindEntity(handle);
    if (!entity) continue;
    // Every selected entity under the cursor is asked about, and m_toolTipEntity ends as the last
    // one asked. The highlight goes to the first hit that wants it, selected or not.
    if (entity->IsSelected()) askHost(handle);
    if (!candidate && entity->WantsHoverHighlight()) candidate = handle;
  }
  // With hits 12 and 30 and only 30 selected, the host is asked about 30 first, and about 12 only
  // if the label is still empty.
  if (m_infoLabelTexts[0].IsEmpty()) askHost(hits.front());

  if (CXTooltip* tip = view.ToolTip(); tip && !m_infoLabelTexts[0].IsEmpty() && !m_toolTipsSuppressed) {
    tip->Activate(TRUE);
    if (m_infoLabelTexts[0] != kept) tip->UpdateTipText(m_infoLabelTexts[0], &view, CIGView::kToolTipId);
  }
  if (candidate != m_hoverHighlighted) {
    m_hoverHighlighted = candidate;
    RedrawViews();
  }
  return !m_infoLabelTexts[0].IsEmpty();
}

bool CIGDoc::HasTooltipInfo(const CEntity* entity, int handle) {
  if (!entity) return false;
  // The label doubles as the buffer for this question, so the text on show is put aside and
  // restored before returning.
  const CString kept = m_infoLabelTexts[0];
  m_infoLabelTexts[0].Empty();
  const CComVariant args[] = {LONG(handle), SHORT(0)};
  FireEvent(host_event::kEntityToolTip, args);
  entity->AppendToolTipInfo(m_infoLabelTexts[0]);
  const bool any = !m_infoLabelTexts[0].IsEmpty();
  m_infoLabelTexts[0] = kept;
  return any;
}
