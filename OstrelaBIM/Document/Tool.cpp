// The tool base: identity, arguments, the start and end protocol with the host events, and the
// factory the tools' library installs.
#include "OstrelaBIM/Document/Tool.h"

#include <cmath>

#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/res/ToolStrings.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Render/IGView.h"

CTool::CTool(const ToolIdentity& identity)
    : m_number(identity.number), m_kind(identity.kind), m_cursor(identity.cursor), m_repeatable(identity.repeatable) {}

CTool::~CTool() = default;

// Loads the name on first use; after ResetName the next call loads it again.
const CString& CTool::GetName() {
  if (m_name.IsEmpty()) LoadDefaultName();
  return m_name;
}

void CTool::LoadDefaultName() { m_name = ToolString(kIdsFirstToolName + UINT(m_number)); }

// Takes the text between the first and second new line: "A\nLine\nB" gives "Line", and so does
// "A\nLine". Without a new line, or with an empty part, the present name stays.
void CTool::SetNameFromResource(UINT id) {
  const CString text = ToolString(id);
  const int newLine = text.Find('\n');
  if (newLine < 0) return;
  CString part = text.Mid(newLine + 1);
  const int next = part.Find('\n');
  if (next >= 0) part = part.Left(next);
  if (!part.IsEmpty()) m_name = part;
}

bool CTool::GetCurrentModifierArguments(double* distance, double* azimuth, double* elevation) const {
  if (!IsInProgress() || m_cursorPoint.IsEqual(m_basePoint, 1e-8)) return false;
  // With one pointer null none is written, so a caller can pass nulls just to ask whether there is
  // anything to measure.
  if (!distance || !azimuth || !elevation) return true;
  // An offset of (3, 4, 0) gives distance 5, azimuth 0.927 and elevation 0. A purely vertical
  // offset is no special case, since atan2 accepts a zero second argument.
  const double dx = m_cursorPoint.x - m_basePoint.x, dy = m_cursorPoint.y - m_basePoint.y,
               dz = m_cursorPoint.z - m_basePoint.z;
  *distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  *azimuth = std::atan2(dy, dx);
  *elevation = std::atan2(dz, std::sqrt(dx * dx + dy * dy));
  return true;
}

void CTool::ResetInput() {
  m_inputState = 0;
  m_baseWindow = m_anchorWindow = m_cursorWindow = m_secondWindow = POINT{0, 0};
  m_angle = 0;
  m_scale = 1.0;
  ToolSharedState& shared = ToolShared();
  // The last snap kind is kept aside so that the next mouse move without a snap sees it and
  // redraws the view.
  shared.previousSnapKind = shared.snapKind;
  shared.snapKind = 0;
  m_basePoint = m_anchorPoint = m_cursorPoint = m_secondPoint = CVector(0, 0, 0);
}

void CTool::FireToolEvent(DISPID id) {
  if (!m_document) return;
  const CComVariant args[] = {SHORT(m_number)};
  m_document->FireEvent(id, args);
}

bool CTool::AskToContinue() {
  if (!m_document) return true;
  // The host answers through the pointer in the arguments; the preset value decides when nobody
  // writes to it.
  SHORT allow = SHORT(host_event::Preset(host_event::kToolStarting));
  const CComVariant args[] = {SHORT(m_number), &allow};
  m_document->FireEvent(host_event::kToolStarting, args);
  return allow != 0;
}

bool CTool::Activate(CIGDoc& document) {
  // The document must be attached before the host is asked, because AskToContinue agrees without
  // asking when there is none.
  AttachDocument(&document);
  ResetInput();
  CIGView* view = document.GetView();
  if (view && view->GetSafeHwnd()) view->SetFocus();
  if (AskToContinue()) return true;
  EndTool(view, true);
  return false;
}

// Reports true even when the host refuses the start.
bool CTool::ActivateInView(CIGView&) {
  if (m_document) Activate(*m_document);
  return true;
}

bool CTool::EndTool(CIGView* view, bool restart) {
  if (view) Invalidate(*view);
  FireToolEvent(host_event::kToolEnded);
  // Cleared before the restart, so RestartTool goes to the selection tool. Were it still set, a
  // host that keeps refusing would send Activate and RestartTool round in circles.
  ContinuousTool() = 0;
  if (view) view->SetInputToGridTool(false);
  if (restart) return RestartTool(view);
  m_auxState = 0;
  m_hoverEntity = 0;
  return true;
}

bool CTool::CloseInput(CIGView& view) {
  Invalidate(view);
  FireToolEvent(host_event::kToolEnded);
  view.SetInputToGridTool(false);
  ContinuousTool() = 0;
  return RestartTool(&view);
}

// Only reports the operation; the input state stays as it is.
bool CTool::FinishInput(CIGView&) {
  FireToolEvent(host_event::kOperationDone);
  return true;
}

// In continuous mode the tool is activated anew, which asks the host again and keeps the auxiliary
// state; otherwise that state is cleared.
bool CTool::RestartTool(CIGView* view) {
  ResetInput();
  if (ContinuousTool()) {
    if (view) return ActivateInView(*view);
    return m_document ? Activate(*m_document) : true;
  }
  m_auxState = 0;
  // The selection tool comes back without this tool being ended a second time.
  if (m_document && m_number != tool_ids::kSelection) m_document->SetCurrentTool(tool_ids::kSelection, 0);
  return true;
}

// With all points equal, nothing is measured until the cursor moves away.
void CTool::StartAtCursor() {
  m_anchorWindow = m_baseWindow = m_secondWindow = m_cursorWindow;
  m_anchorPoint = m_basePoint = m_secondPoint = m_cursorPoint;
}

void CTool::Invalidate(CIGView& view) {
  if (view.GetSafeHwnd()) view.Invalidate(FALSE);
}

// Returned by reference so that callers can set it; a function's static also exists before its
// first use, whatever the order of start-up.
int& ContinuousTool() {
  static int on = 0;
  return on;
}

ToolSharedState& ToolShared() {
  static ToolSharedState state;
  return state;
}

// Null until a maker is installed, so test it before calling through it.
ToolMaker& ToolFactory() {
  static ToolMaker maker = nullptr;
  return maker;
}
