// Random colours for the selected entities, presented to the host as a run of the move tool.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Geometry/Random15.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

constexpr char kRandomColorsLabel[] = "Color aleatorio";

// 1 to 23 from the control's 15-bit generator, which a seed repeats.
int DrawColourStep() { return int(RandomUnit15() * 23 + 1); }

}  // namespace

bool CIGDoc::RandomColors() {
  if (!IsMainDocument()) return false;
  std::vector<CEntity*> selected;
  m_selection.VisitEntities([&](CEntity* entity) { return selected.push_back(entity), true; });
  if (selected.empty() || !GetTool(tool_ids::kMove)) return false;
  CString previousName;
  CTool* moveTool = AnnounceOperation(kRandomColorsLabel, previousName);
  for (std::size_t i = 0; i < selected.size(); ++i) {
    CEntity* entity = selected[i];
    AddObjectToUndoAction(entity);
    // Even positions take even indexes 10 to 230, odd positions odd ones 11 to 231.
    const auto colour = short(10 * DrawColourStep() + int(i % 2));
    entity->SetColor(colour);
    auto* line = dynamic_cast<CLine*>(entity);
    if (line && line->IsLine() && line->GetRenderInfo()) {
      line->SetRenderColor(colour);
    } else if (auto* surface = dynamic_cast<CSurface*>(entity)) {
      const int first = DrawColourStep(), second = DrawColourStep(), third = DrawColourStep();
      surface->SetRenderColors(short(10 * first + 1), short(10 * second), short(10 * third - 1));
    }
    entity->UpdateDisplayList();
  }
  UpdateAllViews(nullptr);
  EndOperation(moveTool, previousName, true);
  SetModifiedFlag();
  return true;
}
