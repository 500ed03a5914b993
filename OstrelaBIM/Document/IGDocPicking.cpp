// What the selection tool runs: toggling one entity with the rules of hidden and locked layers
// and of groups, the pick buffer and its hit records, and the window selection.
#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/PickHits.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Gl/Wgl.h"

namespace {

// The kind bit of the linear elements, which win a pick at equal depth.
constexpr DWORD kLinearKind = 0x8;
constexpr int kLinearPickPriority = 1000;
// The least number of entities the pick buffer is sized for.
constexpr int kLeastPickEntities = 32;
constexpr int kPickRecordWords = 4;
// A pick that still overflows a buffer this big is given up.
constexpr int kLargestPickBufferWords = 1 << 24;

// The view's context current while the window selection reads its matrices, the previous one given
// back afterwards. A failed switch is logged: a selection made with the mouse must never wait on a
// modal box.
class CLoggedContextSwitch {
 public:
  // The previous context is read in the initialisers, before the body replaces it.
  CLoggedContextSwitch(HDC dc, HGLRC rc) : m_previousDC(wglGetCurrentDC()), m_previousContext(wglGetCurrentContext()) {
    if (!wglMakeCurrent(dc, rc)) std::fprintf(stderr, "The window selection found no rendering context of its view\n");
  }
  // Runs on every way out of the scope. If no context was current before, the null handles leave
  // none current again.
  ~CLoggedContextSwitch() {
    if (!wglMakeCurrent(m_previousDC, m_previousContext))
      std::fprintf(stderr, "The window selection could not give the previous rendering context back\n");
  }
  CLoggedContextSwitch(const CLoggedContextSwitch&) = delete;
  CLoggedContextSwitch& operator=(const CLoggedContextSwitch&) = delete;

 private:
  HDC m_previousDC;
  HGLRC m_previousContext;
};

// A handle with no entity behind it gets priority 0, like the other kinds.
int PickPriority(const CEntity* entity) {
  return entity && (entity->GetEntityType() & kLinearKind) ? kLinearPickPriority : 0;
}

}  // namespace

// Only kActivePane is translated; another number comes back unchecked. Without a view, the active
// pane is 0.
short CIGDoc::ResolvePane(short pane) {
  if (pane != kActivePane) return pane;
  const CIGView* view = GetView();
  return view ? view->PaneIndex() : 0;
}

// Null when the entity is unknown or its layer is hidden or locked in that pane. An entity without
// a layer passes.
CEntity* CIGDoc::FindSelectableInPane(int handle, short pane) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return nullptr;
  const CLayer* layer = LayerOf(*entity);
  const short resolved = ResolvePane(pane);
  if (layer && (!layer->IsVisible(resolved) || layer->IsLocked(resolved))) return nullptr;
  return entity;
}

void CIGDoc::SetGroupSelected(const CEntity& entity, bool selected) {
  const CGroup* group = m_groups.FindGroupOf(entity.GetHandle());
  if (!group) return;
  CEntsGroup members;
  group->CollectAll(members);
  // Members already selected stay where they are in the selection order.
  for (CEntity* member : members.Entities()) {
    if (!selected) m_selection.RemoveFromSelection(member);
    else if (!member->IsSelected()) m_selection.AddEntity(member);
  }
}

void CIGDoc::ToggleSelected(CEntity& entity) {
  const bool byGroup = !HasDocFlags(kDocSelectOneByOne);
  if (entity.IsSelected()) {
    RemoveFromSelection(&entity);
    if (byGroup) SetGroupSelected(entity, false);
  } else {
    if (byGroup) SetGroupSelected(entity, true);
    // The group step above may have selected this entity already as one of the members.
    if (!entity.IsSelected()) SelectEntity(&entity);
  }
}

int CIGDoc::SelectEntity(CEntity* entity) {
  MarkSelectionPages();
  m_selectionCheckState = -1;
  return m_selection.AddEntity(entity);
}

int CIGDoc::RemoveFromSelection(CEntity* entity) {
  MarkSelectionPages();
  m_selectionCheckState = -1;
  return m_selection.RemoveFromSelection(entity);
}

// Returns 1 for a toggle in either direction and 0 when the entity cannot be picked in the pane.
// Callers that toggle many pass refresh as false and refresh the page once themselves.
int CIGDoc::ToggleEntitySelection(int handle, short pane, bool refresh) {
  CEntity* entity = FindSelectableInPane(handle, pane);
  if (!entity) return 0;
  ToggleSelected(*entity);
  if (refresh) RefreshLayersPage(0);
  return 1;
}

int CIGDoc::SelectEntityInPane(int handle, short pane) {
  CEntity* entity = FindSelectableInPane(handle, pane);
  if (!entity) return 0;
  // Already selected is a success with nothing to do, unlike the toggle, which would deselect it.
  if (entity->IsSelected()) return 1;
  SelectEntity(entity);
  if (!HasDocFlags(kDocSelectOneByOne)) SetGroupSelected(*entity, true);
  RefreshLayersPage(0);
  return 1;
}

int CIGDoc::AllocPickBuffer(short pane, unsigned*& buffer, int& size) {
  FreePickBuffer();
  // With 10 visible entities and 5 selected, the floor of 32 applies and the buffer gets 4 * (32 +
  // 5) = 148 words.
  const int entities = std::max(kLeastPickEntities, m_layers.CountVisibleLayerEntities(ResolvePane(pane)));
  return AllocPickBufferOf(kPickRecordWords * (entities + m_selection.GetCount()), buffer, size);
}

// The document owns the buffer; the caller gets a bare pointer that holds until the next
// allocation or FreePickBuffer. When memory runs out, it returns 0 with a null buffer and size 0
// instead of throwing.
int CIGDoc::AllocPickBufferOf(int words, unsigned*& buffer, int& size) {
  FreePickBuffer();
  m_pickWords.reset(new (std::nothrow) unsigned[std::size_t(words)]);
  if (!m_pickWords) {
    buffer = nullptr;
    size = 0;
    return 0;
  }
  m_pickWordCount = words;
  buffer = m_pickWords.get();
  size = words;
  return 1;
}

int CIGDoc::FreePickBuffer() {
  m_pickWords.reset();
  m_pickWordCount = 0;
  return 1;
}

int CIGDoc::PickInView(CIGView& view, POINT point, int width, int height, int kind) {
  unsigned* buffer = nullptr;
  int size = 0;
  if (!AllocPickBuffer(view.PaneIndex(), buffer, size)) return 0;
  int hits = view.PickEntities(buffer, size, point, width, height, kind);
  // An overflowing pick reports a negative count: it runs again with a buffer twice as big.
  while (hits < 0 && size < kLargestPickBufferWords) {
    // The doubled size is worked out before the call overwrites size: 148 words become 296, then
    // 592. The old buffer is freed with its partial records, so the whole pick is repeated.
    if (!AllocPickBufferOf(size * 2, buffer, size)) return 0;
    hits = view.PickEntities(buffer, size, point, width, height, kind);
  }
  // A pick still overflowing at the limit counts as no hits.
  return std::max(hits, 0);
}

// Appends to output and returns its whole size, including names that were there before the call.
int CIGDoc::ParsePickHits(int hitCount, const unsigned* buffer, int size, std::vector<int>& output) const {
  for (int name : NamesByDepth(ReadPickHits(hitCount, buffer, size))) output.push_back(name);
  return int(output.size());
}

int CIGDoc::PickNearestEntity(int hitCount, const CVector& /*point*/) {
  const std::vector<CPickHit> hits = ReadPickHits(hitCount, m_pickWords.get(), m_pickWordCount);
  // A node counts as bare when no block reference is found for its handle.
  const auto isBareNode = [&](int handle) {
    const CEntity* entity = m_layers.FindEntity(handle);
    return entity && entity->IsNode() && m_layers.FindFirstBlockRefByNode(handle, nullptr) == 0;
  };
  const auto priority = [&](int handle) { return PickPriority(m_layers.FindEntity(handle)); };
  return ChooseNearestHit(hits, isBareNode, priority);
}

std::vector<int> CIGDoc::PickedNames(int hitCount) const {
  std::vector<int> names;
  ParsePickHits(hitCount, m_pickWords.get(), m_pickWordCount, names);
  return names;
}

// Keeps the first entity of each group, in the order given, and every entity without a group. When
// entities are selected one by one, groups play no part and the list comes back whole.
std::vector<CEntity*> CIGDoc::OnePerGroup(const std::vector<CEntity*>& entities) const {
  if (HasDocFlags(kDocSelectOneByOne)) return entities;
  std::vector<CEntity*> kept;
  std::vector<const CGroup*> groupsTaken;
  for (CEntity* entity : entities) {
    const CGroup* group = m_groups.FindGroupOf(entity->GetHandle());
    if (group) {
      // Toggling one member toggles its whole group, so a second member of the same group would
      // undo the first.
      if (std::find(groupsTaken.begin(), groupsTaken.end(), group) != groupsTaken.end()) continue;
      groupsTaken.push_back(group);
    }
    kept.push_back(entity);
  }
  return kept;
}

// The result tells whether the pick had hits, not whether anything was toggled: hits on locked
// layers alone still give true.
bool CIGDoc::ToggleEntitiesFromPickBuffer(int hitCount, short pane) {
  std::vector<CEntity*> hitEntities;
  // Several hits can name the same entity; it is kept once, since toggling it twice would leave it
  // as it was.
  for (const CPickHit& hit : ReadPickHits(hitCount, m_pickWords.get(), m_pickWordCount)) {
    CEntity* entity = m_layers.FindEntity(hit.name);
    if (entity && std::find(hitEntities.begin(), hitEntities.end(), entity) == hitEntities.end())
      hitEntities.push_back(entity);
  }
  for (CEntity* entity : OnePerGroup(hitEntities)) ToggleEntitySelection(entity->GetHandle(), pane, false);
  RefreshLayersPage(0);
  return hitCount > 0;
}

bool CIGDoc::PickEntities(CIGView& view, const RECT& window, bool clear, std::vector<int>& output) {
  const CLoggedContextSwitch current(view.DeviceContext(), view.RenderingContext());
  CEntsGroup inside;
  // While some entities are isolated, only those can be caught by the window.
  if (!m_isolated.IsEmpty()) m_isolated.CollectInsideRect(view.PaneIndex(), window, inside);
  else m_layers.CollectEntitiesInsideRect(view.PaneIndex(), window, inside);
  std::vector<CEntity*> collected;
  const CIGPane* pane = view.Pane();
  const bool clipped = pane && pane->m_clippingBox.IsEnabled();
  for (CEntity* entity : inside.Entities())
    if (!clipped || entity->IntersectsBox(pane->m_clippingBox.GetBox())) collected.push_back(entity);
  // The output lists every entity caught, before groups are cut down to one member each.
  for (const CEntity* entity : collected) output.push_back(entity->GetHandle());
  // Once the selection is cleared, the toggles below can only select. Without clearing, they
  // deselect what was already selected.
  if (clear) ClearSelection(0);
  for (CEntity* entity : OnePerGroup(collected)) ToggleSelected(*entity);
  RefreshLayersPage(0);
  return !collected.empty();
}
