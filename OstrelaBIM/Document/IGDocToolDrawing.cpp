// What the tools draw in the scene's pass.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Render/IGView.h"

namespace {
// The square behind a snap glyph.
constexpr COLORREF kSnapMarkerColour = RGB(0, 0, 0);
}  // namespace

void CIGDoc::DrawToolHook(ToolHook hook, CIGView& view, COLORREF) {
  CTool* tool = m_currentTool;
  if (!tool) return;
  if (hook == ToolHook::AfterSelection) {
    tool->DrawScene(view);
    return;
  }
  if (hook != ToolHook::Overlay) return;
  CTool* drawing = view.IsInputToGridTool() ? GetTool(tool_ids::kGridDefinition) : tool;
  if (drawing) {
    drawing->DrawOverlay(view);
    drawing->DrawSnapMarker(view, kSnapMarkerColour);
  }
  tool->DrawCursorLines(view);
}
