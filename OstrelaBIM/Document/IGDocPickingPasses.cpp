// The four passes a GL_SELECT pick of the view draws, each entity under its handle as the GL name
// so that the hit records say what lies under the cursor: every entity of the layers one may
// edit, the calculation model, the host chapter's block references, and the calculation layers
// with the point clouds. While entities are isolated only they are drawn.
#include <GL/gl.h>

#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/ScreenNeighbourhood.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/EntityVisitors.h"
#include "OstrelaBIM/Model/PickMarkers.h"
#include "OstrelaBIM/Render/IGView.h"

namespace {

// The pick kinds the view asks for.
constexpr int kEditable = 2, kCalculation = 3, kChapter = 4, kCalculationLayers = 5;
// Pane flag: entities are drawn for picking as they are, not through their display lists.
constexpr DWORD kPaneDirectPick = 0x400000;
// The first pane's state of the layers whose calculation entities the last pass draws.
constexpr DWORD kVisibleCalculationLayer = 0x1 | 0x10000;
constexpr DWORD kVisibleLayer = 0x1;

struct ChapterPick {
  int chapter;
  bool direct;
};

// The index of the chapter id's one bit, -1 when it has none or several (every chapter then).
int ChapterIndex(int chapterId) {
  const unsigned id = unsigned(chapterId);
  if (id == 0 || (id & (id - 1)) != 0) return -1;
  int index = 0;
  while (!(id & (1u << index))) ++index;
  return index;
}

// An entity of the calculation model whose block the host made for the chapter.
int VisitChapterEntity(void* pick, CEntity* entity, void* options, void*) {
  const auto& chapter = *static_cast<const ChapterPick*>(pick);
  const auto* block = dynamic_cast<const CBlock*>(entity->GetBlockDefinition());
  if (!entity->IsVisible() || !entity->IsInCalculationLayer(0) || !block || !block->IsSmartForChapter(chapter.chapter))
    return 0;
  const DWORD viewOptions = *static_cast<const DWORD*>(options);
  if (!chapter.direct) {
    entity->DrawNamed(viewOptions);
    return 0;
  }
  glLoadName(GLuint(entity->GetHandle()));
  entity->DrawForPicking(viewOptions);
  return 0;
}

}  // namespace

void CIGDoc::DrawNamed(CIGView& view, int pickKind) {
  if (!IsMainDocument() || pickKind < kEditable || pickKind > kCalculationLayers) return;
  const short pane = view.PaneIndex();
  DWORD options = ViewOptions(pane);
  const bool direct = (options & kPaneDirectPick) != 0;
  const bool isolated = !m_isolated.IsEmpty();
  const CScreenNeighbourhood pickWindow = CScreenNeighbourhood::OfCurrentView();
  switch (pickKind) {
    case kEditable: {
      const EntityCallback visit = direct ? VisitPickVisible : VisitDrawNamedVisible;
      if (isolated) {
        m_isolated.ForEach(visit, nullptr, &options, nullptr);
        break;
      }
      // Only what the pick window may hold: a click on a large model draws a few entities, and
      // the markers of a large selection a few of them.
      std::vector<CEntity*> pickable, selected;
      m_snapIndex.CollectPickable(m_layers, pickWindow, pickable, &selected);
      for (CEntity* entity : pickable) visit(nullptr, entity, &options, nullptr);
      DrawMarkersForPicking(selected);
      return;
    }
    case kCalculation: {
      const EntityCallback visit = direct ? VisitPickCalculation : VisitDrawNamedCalcLayer;
      isolated ? m_isolated.ForEach(visit, nullptr, &options, nullptr)
               : m_layers.ForEachEditableCalcEntity(visit, nullptr, &options, nullptr);
      break;
    }
    case kChapter: {
      ChapterPick chapter{ChapterIndex(m_chapterId), direct};
      isolated ? m_isolated.ForEach(VisitChapterEntity, &chapter, &options, nullptr)
               : m_layers.ForEachVisibleCalcEntity(VisitChapterEntity, &chapter, &options, nullptr);
      // The chapter's pick leaves the grips out.
      return;
    }
    case kCalculationLayers: {
      const EntityCallback visit = direct ? VisitPickCalculation : VisitDrawNamedCalculation;
      if (isolated) {
        m_isolated.ForEach(visit, nullptr, &options, nullptr);
        break;
      }
      m_layers.ForEachEntityOfFlaggedLayers(visit, nullptr, &options, nullptr, kVisibleCalculationLayer);
      m_layers.ForEachEntityOfFlaggedLayers(VisitDrawNamedPointsCloud, nullptr, &options, nullptr, kVisibleLayer);
      break;
    }
  }
  m_selection.DrawMarkersForPicking(pickWindow);
}
