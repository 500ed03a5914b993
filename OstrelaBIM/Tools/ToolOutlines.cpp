/*
 * Turns a drawn outline into a measured area, a shaft, a surface load or a drop panel. The outline
 * gathers in m_points, and FinishInput checks that it has enough points, hands it to the document
 * and restarts the tool. Where the result needs a host surface and none is found, the input is
 * refused with a message and the new object is dropped. The drop panel tool can also skip the
 * outline and generate panels for the selected slabs.
 */
#include "OstrelaBIM/Tools/ToolOutlines.h"

#include <GL/gl.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr COLORREF kAreaColour = RGB(61, 127, 0);
// OpenGL reads the pattern from the lowest bit: 4 pixels off, then 12 on.
constexpr WORD kAreaPattern = 0xFFF0;
constexpr char kAutomaticPanelsQuestion[] =
    "¿ Desea generar de forma automática los ábacos para las superficies seleccionadas ?.\n"
    "Esta operación eliminará los ábacos automáticos actuales.";

// The selected waffle slabs, whose drop panels can be made automatically.
std::vector<CEntity*> SelectedWaffleSlabs(CIGDoc& document) {
  CPtrArray selected;
  document.m_selection.GetEntities(selected);
  std::vector<CEntity*> slabs;
  // The selection yields untyped pointers, and dynamic_cast cannot start from void*, hence the
  // cast to CEntity first. The entities still belong to the document.
  for (INT_PTR i = 0; i < selected.GetSize(); ++i)
    if (auto* surface = dynamic_cast<CSurface*>(static_cast<CEntity*>(selected[i])); surface && surface->HasCells())
      slabs.push_back(surface);
  return slabs;
}

}  // namespace

// ---- Area

bool CToolArea::Activate(CIGDoc& document) {
  m_pointRule = kRuleOrthogonalToOutline;
  // No plane is carried over from an earlier outline.
  m_planeKnown = false;
  return CToolPolyline::Activate(document);
}

void CToolArea::DrawRubberBand(CIGView&) {
  if (!IsInProgress() || m_points.empty()) return;
  // The three groups cover the stipple switch, the pattern and width, and the colour. They are
  // restored before the point marks, which are thus drawn without the dashes.
  glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(1, kAreaPattern);
  glLineWidth(3);
  glColor3ub(GetRValue(kAreaColour), GetGValue(kAreaColour), GetBValue(kAreaColour));
  DrawPointsBand();
  glPopAttrib();
  DrawPointMarks(m_points);
}

bool CToolArea::FinishInput(CIGView& view) {
  // False leaves the outline as it is, so more points can be added.
  if (m_points.size() < 3) return false;
  if (m_closed) Invalidate(view);
  if (CIGDoc* document = Document()) document->MeasureArea(&view, m_points);
  ReportAndRestart(view);
  return true;
}

// ---- Shaft

bool CToolShaft::FinishInput(CIGView& view) {
  if (m_points.size() < 3) return false;
  CIGDoc* document = Document();
  CSurface* surface = document ? document->CreateShaft(m_points, nullptr, true) : nullptr;
  if (!surface) {
    // Returns true after a refusal as well: the input has been dealt with, unlike the case of too
    // few points.
    RefuseInput(view, tool_texts::kNoShaftHost);
    return true;
  }
  // The cut surface's display list is renewed before the views repaint from it.
  surface->UpdateDisplayList();
  document->UpdateAllViews(nullptr);
  m_points.clear();
  ReportAndRestart(view);
  return true;
}

// ---- Surface load

bool CToolSLoad::PrepareContextMenu(CMenu& popup, CMenu&) {
  using namespace tool_menus;
  // With three points the popup ends in close, finish, separator, cancel, because these inserts
  // all aim at the cancel command. With one or two there is no close entry. Undo goes to position
  // 1, right under the first entry.
  if (m_points.size() > 2) InsertMenuItemBefore(popup, kCancel, kClose, ToolText(kClose));
  if (HasPoints()) {
    InsertMenuItemBefore(popup, kCancel, kFinish, ToolText(kFinish));
    InsertMenuItemBefore(popup, kCancel, 0, CString());
    InsertMenuItemAt(popup, 1, kUndoLastPoint, ToolText(kUndoLastPoint));
  }
  return true;
}

bool CToolSLoad::FinishInput(CIGView& view) {
  if (m_points.empty()) return false;
  CIGDoc* document = Document();
  std::unique_ptr<CSLoad> load = document ? document->AddSurfaceLoad(m_points, m_closed) : nullptr;
  // The load knows its host by handle. The cast turns away a handle that finds no surface, and the
  // unique_ptr then frees the load.
  auto* surface = load ? dynamic_cast<CSurface*>(document->m_layers.FindEntity(load->GetSurfaceHandle())) : nullptr;
  if (!surface) {
    RefuseInput(view, tool_texts::kNoLoadHost);
    return true;
  }
  // The surface is looked up beforehand because the load is moved away here; the callback attaches
  // the added entity to it.
  AddToSurfaceAndRestart(view, std::move(load), [surface](CEntity* added) { surface->AddSurfaceLoad(added); });
  return true;
}

// ---- Drop panel

bool CToolSurfaceContainedAbacus::Activate(CIGDoc& document) {
  // Yes makes the panels without an outline, cancel ends the tool, and no, like an empty
  // selection, goes on to drawing one.
  const std::vector<CEntity*> slabs = SelectedWaffleSlabs(document);
  if (!slabs.empty()) {
    const int answer = AfxMessageBox(kAutomaticPanelsQuestion, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES) {
      // Calls the root activation directly, past the outline classes, since no points will be
      // drawn.
      if (CTool::Activate(document)) {
        document.CreateAbacus(slabs, GetToolData());
        FireToolEvent(host_event::kOperationDone);
        RestartTool(document.GetView());
      }
      return true;
    }
    if (answer == IDCANCEL) {
      CTool::EndTool(document.GetView(), true);
      return true;
    }
  }
  return CToolSurfaceContained::Activate(document);
}

bool CToolSurfaceContainedAbacus::FinishInput(CIGView& view) {
  // Two points are enough here, where the area and the shaft need three.
  if (m_points.size() < 2) return false;
  CIGDoc* document = Document();
  std::unique_ptr<CSurfaceContainedAbacus> panel = document ? document->AddSurfaceAbacus(m_points) : nullptr;
  CSurface* surface = panel ? panel->GetOwnerSurface() : nullptr;
  if (!surface) {
    RefuseInput(view, tool_texts::kNoDropPanelHost);
    return true;
  }
  AddToSurfaceAndRestart(view, std::move(panel), [surface, document](CEntity* added) {
    surface->AddContained(added);
    // The slab's cells and lines follow its drop panels.
    document->RebuildMarkedEntities(1);
  });
  return true;
}
