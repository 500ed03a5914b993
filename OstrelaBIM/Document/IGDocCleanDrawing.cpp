// Command "Limpiar dibujo": the whole model analysed for entities whose handle another entity
// already has, entities that report themselves defective and entities that overlap a later one of
// their layer; the user sees them in a dialog and, on OK, they are removed.
#include <algorithm>
#include <cmath>
#include <unordered_set>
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
// asked, found through a grid of plan cells over the layer (each entity listed in every cell its
// box covers, in layer order; one too large for that in a list every search reads), and in the
// order of the layer: the answer is the one a walk over every later entity would give.
class COverlapSearch {
 public:
  explicit COverlapSearch(const std::vector<CEntity*>& entities) : m_entities(entities) {
    if (entities.empty()) return;
    // Each box read once from its entity: the passes below read them many times.
    m_boxes.reserve(entities.size());
    for (const CEntity* entity : entities) m_boxes.push_back(entity->GetBox());
    CVector low = m_boxes[0].m_min, high = m_boxes[0].m_max;
    for (const CBoundingCube& box : m_boxes) {
      low = CVector(std::min(low.x, box.m_min.x), std::min(low.y, box.m_min.y), 0);
      high = CVector(std::max(high.x, box.m_max.x), std::max(high.y, box.m_max.y), 0);
    }
    m_origin = low;
    // About one entity per cell when they spread over the plan, and never more cells than a few
    // per entity when they do not.
    const double width = high.x - low.x, depth = high.y - low.y;
    const double n = double(entities.size());
    m_cell = std::max({std::sqrt(width * depth / n), std::max(width, depth) / n, kEpsilon});
    m_columns = int(width / m_cell) + 1;
    m_rows = int(depth / m_cell) + 1;
    std::vector<Cells> cells(entities.size());
    m_starts.assign(std::size_t(m_columns) * std::size_t(m_rows) + 1, 0);
    for (std::size_t i = 0; i < entities.size(); ++i) {
      cells[i] = CellsOf(m_boxes[i]);
      if (cells[i].Count() > kMostCells) m_large.push_back(i);
      else ForEachCell(cells[i], [&](std::size_t cell) { ++m_starts[cell + 1]; });
    }
    for (std::size_t cell = 1; cell < m_starts.size(); ++cell) m_starts[cell] += m_starts[cell - 1];
    m_listed.resize(m_starts.back());
    std::vector<std::size_t> filled(m_starts.begin(), m_starts.end() - 1);
    for (std::size_t i = 0; i < entities.size(); ++i)
      if (cells[i].Count() <= kMostCells) ForEachCell(cells[i], [&](std::size_t cell) { m_listed[filled[cell]++] = i; });
  }

  bool OverlapsALaterOne(std::size_t index) const {
    const CBoundingCube& box = m_boxes[index];
    m_candidates.clear();
    const auto offer = [&](std::size_t other) {
      if (other > index && box.Intersects(m_boxes[other])) m_candidates.push_back(other);
    };
    for (std::size_t other : m_large) offer(other);
    const Cells cells = CellsOf(box);
    if (cells.Count() > kMostCells) {
      for (std::size_t other = index + 1; other < m_entities.size(); ++other) offer(other);
    } else {
      ForEachCell(cells, [&](std::size_t cell) {
        for (std::size_t k = m_starts[cell]; k < m_starts[cell + 1]; ++k) offer(m_listed[k]);
      });
    }
    std::sort(m_candidates.begin(), m_candidates.end());
    m_candidates.erase(std::unique(m_candidates.begin(), m_candidates.end()), m_candidates.end());
    CVector point;
    for (std::size_t later : m_candidates)
      if (m_entities[index]->KindQuery57(*m_entities[later], point)) return true;
    return false;
  }

 private:
  static constexpr long long kMostCells = 64;
  struct Cells {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    long long Count() const { return (long long)(x1 - x0 + 1) * (y1 - y0 + 1); }
  };
  // The cells a box covers, widened by the tolerance the box test allows.
  Cells CellsOf(const CBoundingCube& box) const {
    const auto at = [&](double value, double origin, int cells) {
      return int(std::clamp(std::floor((value - origin) / m_cell), 0.0, double(cells - 1)));
    };
    return {at(box.m_min.x - kEpsilon, m_origin.x, m_columns), at(box.m_max.x + kEpsilon, m_origin.x, m_columns),
            at(box.m_min.y - kEpsilon, m_origin.y, m_rows), at(box.m_max.y + kEpsilon, m_origin.y, m_rows)};
  }
  template <class Visit>
  void ForEachCell(const Cells& cells, Visit&& visit) const {
    for (int y = cells.y0; y <= cells.y1; ++y)
      for (int x = cells.x0; x <= cells.x1; ++x) visit(std::size_t(y) * std::size_t(m_columns) + std::size_t(x));
  }

  const std::vector<CEntity*>& m_entities;
  std::vector<CBoundingCube> m_boxes;
  CVector m_origin;
  double m_cell = 1;
  int m_columns = 1, m_rows = 1;
  // Cell c lists m_listed[m_starts[c]] up to m_listed[m_starts[c + 1]].
  std::vector<std::size_t> m_starts, m_listed;
  std::vector<std::size_t> m_large;
  mutable std::vector<std::size_t> m_candidates;
};

// The handles met so far: a flag per handle when they lie close together, as the model's do.
class CHandlesSeen {
 public:
  CHandlesSeen(int lowest, int highest, std::size_t count) : m_lowest(lowest) {
    const long long range = (long long)highest - lowest + 1;
    if (range <= 16 * (long long)count + 1024) m_flags.assign(std::size_t(range), false);
  }
  // False when the handle was met before.
  bool Insert(int handle) {
    if (m_flags.empty()) return m_others.insert(handle).second;
    const std::size_t at = std::size_t((long long)handle - m_lowest);
    if (m_flags[at]) return false;
    m_flags[at] = true;
    return true;
  }

 private:
  int m_lowest;
  std::vector<bool> m_flags;
  std::unordered_set<int> m_others;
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
  std::vector<std::vector<CEntity*>> entitiesOf;
  std::vector<int> handlesMet;
  for (const CLayer* layer : layers) {
    entitiesOf.push_back(EntitiesOf(*layer));
    for (const CEntity* entity : entitiesOf.back()) handlesMet.push_back(entity->GetHandle());
  }
  const auto [lowest, highest] = std::minmax_element(handlesMet.begin(), handlesMet.end());
  CHandlesSeen seen(handlesMet.empty() ? 0 : *lowest, handlesMet.empty() ? 0 : *highest, handlesMet.size());
  std::vector<CEntity*> invalidIds, defective, overlapping;
  std::size_t next = 0;
  for (const std::vector<CEntity*>& entities : entitiesOf)
    for (CEntity* entity : entities)
      if (!seen.Insert(handlesMet[next++])) invalidIds.push_back(entity);

  if (const int count = m_layers.GetEntityCount(); count > 0) {
    progress.SetRange(0, count);
    bool cancelled = false;
    for (const std::vector<CEntity*>& entities : entitiesOf) {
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
