// Command "Limpiar dibujo": the whole model analysed for entities whose handle another entity
// already has, entities that report themselves defective and entities that overlap a later one of
// their layer; the user sees them in a dialog and, on OK, they are removed.
#include <algorithm>
#include <map>
#include <vector>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/res/OperationStrings.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ProgressDlg.h"

namespace {

constexpr UINT kAnalysingCaption = 15046, kConfirmCancel = 13231, kCleanCommand = 33805;

std::vector<CEntity*> EntitiesOf(const CLayer& layer) {
  std::vector<CEntity*> entities;
  layer.VisitEntities([&](CEntity* entity) {
    entities.push_back(entity);
    return true;
  });
  return entities;
}

// The first later entity of a layer that an entity overlaps. Only pairs whose boxes meet are
// asked, found through the boxes sorted by their lowest x: the answer is the one a walk over
// every later entity would give.
class COverlapSearch {
 public:
  explicit COverlapSearch(const std::vector<CEntity*>& entities) : m_entities(entities) {
    m_byX.resize(entities.size());
    for (std::size_t i = 0; i < entities.size(); ++i) {
      m_byX[i] = i;
      const CBoundingCube& box = entities[i]->GetBox();
      m_widest = std::max(m_widest, box.m_max.x - box.m_min.x);
    }
    std::sort(m_byX.begin(), m_byX.end(), [&](std::size_t a, std::size_t b) { return MinX(a) < MinX(b); });
  }

  bool OverlapsALaterOne(std::size_t index) const {
    const CBoundingCube& box = m_entities[index]->GetBox();
    const double low = box.m_min.x - m_widest - kEpsilon, high = box.m_max.x + kEpsilon;
    auto at = std::lower_bound(m_byX.begin(), m_byX.end(), low, [&](std::size_t i, double x) { return MinX(i) < x; });
    m_candidates.clear();
    for (; at != m_byX.end() && MinX(*at) <= high; ++at)
      if (*at > index && box.Intersects(m_entities[*at]->GetBox())) m_candidates.push_back(*at);
    std::sort(m_candidates.begin(), m_candidates.end());
    CVector point;
    for (std::size_t later : m_candidates)
      if (m_entities[index]->KindQuery57(*m_entities[later], point)) return true;
    return false;
  }

 private:
  double MinX(std::size_t i) const { return m_entities[i]->GetBox().m_min.x; }

  const std::vector<CEntity*>& m_entities;
  std::vector<std::size_t> m_byX;
  double m_widest = 0;
  mutable std::vector<std::size_t> m_candidates;
};

}  // namespace

bool CIGDoc::CleanDrawing(CWnd* view) {
  CWaitCursor wait;
  kv::CProgressDlg progress;
  progress.Create(view);
  progress.SetWindowText(OperationString(kAnalysingCaption));
  progress.SetRange(0, 100);
  progress.SetPos(0);
  progress.SetStep(1);
  progress.PumpMessages();

  const std::vector<CLayer*> layers = m_layers.GetLayersInOrder();
  std::map<int, CEntity*> byHandle;
  std::vector<CEntity*> invalidIds, defective, overlapping;
  for (const CLayer* layer : layers)
    for (CEntity* entity : EntitiesOf(*layer))
      if (!byHandle.emplace(entity->GetHandle(), entity).second) invalidIds.push_back(entity);

  if (const int count = m_layers.GetEntityCount(); count > 0) {
    progress.SetRange(0, count);
    bool cancelled = false;
    for (const CLayer* layer : layers) {
      const std::vector<CEntity*> entities = EntitiesOf(*layer);
      const COverlapSearch overlaps(entities);
      for (std::size_t i = 0; i < entities.size(); ++i) {
        if (progress.StepIt() && AfxMessageBox(OperationString(kConfirmCancel), MB_YESNO | MB_ICONQUESTION) == IDYES)
          cancelled = true;
        if (entities[i]->IsDegenerate()) defective.push_back(entities[i]);
        else if (overlaps.OverlapsALaterOne(i)) overlapping.push_back(entities[i]);
      }
      if (cancelled) {
        progress.DestroyWindow();
        return false;
      }
    }
  }

  IDocumentDialogs* dialogs = DocumentDialogs();
  const bool accepted = dialogs && dialogs->ConfirmCleanUp(view, overlapping, defective, invalidIds);
  progress.DestroyWindow();
  if (!accepted) return false;

  // Each such entity leaves its own layer as the very object it is (and is deleted there): a
  // look-up of its handle in the model finds the one that keeps the handle.
  for (CEntity* entity : invalidIds) RemoveEntityFromModel(entity);
  if (overlapping.empty() && defective.empty()) return false;
  CString previousName;
  CTool* moveTool = AnnounceOperation(SecondLineOf(kCleanCommand).GetString(), previousName);
  if (!moveTool) return false;
  std::vector<int> handles;
  for (const std::vector<CEntity*>* list : {&overlapping, &defective})
    for (CEntity* entity : *list) {
      if (std::find(invalidIds.begin(), invalidIds.end(), entity) != invalidIds.end()) continue;  // deleted
      const int handle = entity->GetHandle();
      if (m_layers.FindEntity(handle) == entity && std::find(handles.begin(), handles.end(), handle) == handles.end())
        handles.push_back(handle);
    }
  RemoveEntities(handles.data(), int(handles.size()), true);
  SetModifiedFlag();
  moveTool->SetName(previousName);
  ReportToolDone(tool_ids::kMove);
  return true;
}
