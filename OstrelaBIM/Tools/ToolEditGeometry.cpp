// The editing tools whose geometry the document and the entities do: parallel copies, extension,
// corner, break, explode and join.
#include <GL/gl.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/ToolEdit.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Bits of the 64-bit type mask. The external link is bit 35, so a test through a 32-bit type would
// lose it.
constexpr std::uint64_t kLineKinds = 0x8 | 0x10, kExternalLinkKind = 0x800000000;
constexpr DWORD kKeptWholeFlags = 1024 | 256;

// A snapshot of the selection as non-owning pointers. Callers can clear or change the selection
// while they go through the vector.
std::vector<CEntity*> SelectedEntities(const CIGDoc& document) {
  CPtrArray selected;
  document.m_selection.GetEntities(selected);
  std::vector<CEntity*> entities;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) entities.push_back(static_cast<CEntity*>(selected[i]));
  return entities;
}

// The parallel copies of a selected line or polyline through the point (owned by the caller).
std::vector<std::unique_ptr<CEntity>> ParallelsThrough(const CEntity& entity, const CVector& through) {
  std::vector<std::unique_ptr<CEntity>> copies;
  const auto* line = dynamic_cast<const CLine*>(&entity);
  // Both tests must pass: the cast gives access to MakeParallel, and the kind bits turn away other
  // entities that derive from CLine. The result is then empty, which callers treat as nothing to
  // copy.
  if (!line || !(entity.GetEntityType64() & kLineKinds)) return copies;
  CVector foot;
  CObArray made;
  line->MakeParallel(through, foot, made);
  // CObArray does not delete its elements, so each one gets an owner here.
  for (INT_PTR i = 0; i < made.GetSize(); ++i) copies.emplace_back(static_cast<CEntity*>(made[i]));
  return copies;
}

}  // namespace

void CToolParallel::DrawRubberBand(CIGView& view) {
  CIGDoc* document = Document();
  if (!document) return;
  glPushAttrib(GL_ENABLE_BIT);
  glEnable(GL_DEPTH_TEST);
  for (const CEntity* entity : SelectedEntities(*document)) {
    // Built again on each repaint and freed at the end of the pass; the preview never enters the
    // document.
    const auto copies = ParallelsThrough(*entity, m_cursorPoint);
    if (copies.empty()) continue;
    DrawToolLine(m_basePoint, m_cursorPoint);
    for (const auto& copy : copies) copy->Draw(document->ViewOptions(view.PaneIndex()), nullptr);
  }
  glPopAttrib();
}

bool CToolParallel::FinishInput(CIGView& view) {
  if (CIGDoc* document = Document()) {
    std::vector<CEntity*> collected;
    for (const CEntity* entity : SelectedEntities(*document)) {
      // Either of the two flags is enough to leave the entity out.
      if (entity->GetFlags() & kKeptWholeFlags) continue;
      for (auto& copy : ParallelsThrough(*entity, m_cursorPoint)) {
        copy->SetToolData(entity->GetToolData());
        // Ownership leaves the smart pointer here, ahead of the hand-over to AddEntities.
        collected.push_back(copy.release());
      }
    }
    if (!collected.empty()) {
      document->AddEntities(collected, true);
      // Reached only if a copy was made; otherwise the old selection stays. The copies are added
      // first because selecting looks them up in the document by handle.
      document->ClearSelection(0);
      for (const CEntity* copy : collected) {
        const int handle = copy->GetHandle();
        document->SelectEntityByHandle(&handle);
      }
    }
  }
  ReportAndRestart(&view);
  return true;
}

void CToolExtend::DrawRubberBand(CIGView&) {
  CIGDoc* document = Document();
  CEntity *first = nullptr, *second = nullptr;
  CVector from, to;
  if (document && document->FindNearestSelectedIntersection(m_cursorPoint, first, second, from, to))
    DrawToolLine(from, to);
}

// Repeats the search of DrawRubberBand at the clicked point, so it extends along the line the
// preview showed there. Without an intersection the document stays as it is, but the tool still
// reports and restarts.
bool CToolExtend::FinishInput(CIGView& view) {
  CIGDoc* document = Document();
  CEntity *first = nullptr, *second = nullptr;
  CVector from, to;
  if (document && document->FindNearestSelectedIntersection(m_cursorPoint, first, second, from, to))
    document->ExtendLine(*first, *second, m_cursorPoint, from, to);
  ReportAndRestart(&view);
  return true;
}

bool CToolCorner::PrepareContextMenu(CMenu& popup, CMenu&) {
  // Same id, new text: the item still switches m_createCopy, which this tool's FinishInput passes
  // to MakeCorner.
  popup.ModifyMenu(tool_menus::kCreateCopy, MF_BYCOMMAND | MF_STRING, tool_menus::kCreateCopy, "&Crear unión");
  return true;
}

bool CToolCorner::FinishInput(CIGView& view) {
  CIGDoc* document = Document();
  CEntity *first = nullptr, *second = nullptr;
  CVector from, to;
  if (document && document->FindNearestSelectedIntersection(m_cursorPoint, first, second, from, to))
    document->MakeCorner(*first, *second, m_cursorPoint, m_createCopy != 0);
  ReportAndRestart(&view);
  return true;
}

bool CToolBreak::FinishInput(CIGView& view) {
  if (CIGDoc* document = Document()) document->BreakEntity(document->m_selection, m_cursorPoint);
  ReportAndRestart(&view);
  return true;
}

bool CToolExplode::Activate(CIGDoc& document) {
  // Attached ahead of CTool::Activate because the question below can end the tool before that call
  // is reached.
  AttachDocument(&document);
  const std::vector<CEntity*> collected = SelectedEntities(document);
  bool complex = false;
  // One external link anywhere in the selection is enough to ask; without one no message box
  // appears.
  for (const CEntity* entity : collected) complex = complex || (entity->GetEntityType64() & kExternalLinkKind);
  if (complex && AfxMessageBox(ToolText(tool_texts::kExplodeComplex), MB_YESNO | MB_ICONQUESTION) != IDYES) {
    EndTool(document.GetView(), true);
    return true;
  }
  if (!CTool::Activate(document)) return true;
  std::vector<int> handles;
  // Handles are read before the explosion, since an entity it removes could no longer be asked for
  // its own.
  for (const CEntity* entity : collected) handles.push_back(entity->GetHandle());
  document.InsertEntitiesFromSet(collected);
  // What was exploded is gone from the model.
  bool exploded = false;
  // One missing handle is enough. With handles 12 and 15, losing only 15 counts as exploded, so
  // the done event is fired.
  for (const int handle : handles) exploded = exploded || !document.FindEntity(handle);
  if (exploded)
    ReportAndRestart(document.GetView());
  else
    EndTool(document.GetView(), true);
  return true;
}

bool CToolJoin::Activate(CIGDoc& document) {
  if (!CTool::Activate(document)) return true;
  // A count of zero means nothing was joined, and the tool ends without firing the done event
  // itself.
  if (document.JoinSelectedBars(document.m_selection) > 0)
    ReportAndRestart(document.GetView());
  else
    EndTool(document.GetView(), true);
  return true;
}
