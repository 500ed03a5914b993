/*
 * Turns clicks into linear elements, either one polyline built at the end or one line per segment.
 * Clicks collect in m_points while the input state goes from 0 to 1; the base point follows the
 * last click, and the rubber band runs from there to the cursor. The polyline tool creates nothing
 * until FinishInput, which CloseInput also goes through after setting m_closed. The line tool
 * creates its element on each click after the first through CreateSegment, so finishing adds at
 * most the closing segment. With multiple lines on, m_segments keeps the parallel lines of each
 * segment, because the next segment trims or extends the ends of the last one.
 */
#include "OstrelaBIM/Tools/ToolPolyline.h"

#include <GL/gl.h>

#include <cmath>
#include <memory>

#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"
#include "OstrelaBIM/UiKit/MeasureDialogs.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Points closer than kSame count as one point, so a repeated click or a zero-length segment is
// dropped. JoinWithPrevious also uses it as its tolerance for parallel lines.
constexpr double kSame = 1e-8, kMarkRadius = 0.04;
// The event with which UndoLastPoint asks the host whether the point may go.
constexpr DISPID kBeforeUndoPoint = 101;

void Vertex(const CVector& p) { glVertex3d(p.x, p.y, p.z); }

// Compares the absolute cosine with 1, so opposite directions count as parallel too. A tolerance
// of 0.001 accepts angles up to about 2.6 degrees, and 1e-8 up to about 0.008. A zero-length
// vector counts as parallel, which avoids the division by zero and sends callers to their
// fallback.
bool Parallel(const CVector& a, const CVector& b, double tolerance) {
  const double length = a.Length() * b.Length();
  return length <= 0 || std::abs(std::abs(a.Dot(b) / length) - 1) <= tolerance;
}

}  // namespace

// ---- Polyline

void CToolPolyline::ResetInput() {
  // The closed flag must go with the points, or the next outline would start as a loop and its
  // band would leave out the cursor.
  CToolDraw::ResetInput();
  m_points.clear();
  m_closed = false;
}

void CToolPolyline::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (IsInProgress()) {
    // A second click on the base point would add a zero-length segment. The comparison is with the
    // last point, so returning to an earlier one is allowed.
    if (m_cursorPoint.IsEqual(m_basePoint, kSame)) return;
    m_basePoint = m_cursorPoint;
    m_baseWindow = m_cursorWindow;
  } else {
    StartAtCursor();
    SetInputState(1);
  }
  m_points.push_back(m_cursorPoint);
}

void CToolPolyline::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  // The band needs a base point, which exists from the first click on.
  if (GetInputState() == 1) FollowCursor(view);
}

void CToolPolyline::OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) {
  if (key == VK_RETURN) {
    if (m_points.size() >= 2) FinishInput(view);
  } else if (key == VK_ESCAPE) {
    // Esc steps back one point at a time and ends the tool once none is left.
    if (!m_points.empty())
      UndoLastPoint(view);
    else
      EndTool(&view, true);
  } else if (key == 'C') {
    if (m_points.size() >= 3) CloseInput(view);
  } else {
    CToolDraw::OnKeyDown(view, key, repeat, flags);
  }
}

void CToolPolyline::DropLastPoint(CIGView& view) {
  // The list must not be empty here, since back() has no meaning on an empty vector; UndoLastPoint
  // checks this in both classes.
  m_anchorPoint = m_points.back();
  m_anchorWindow = WindowPointOf(view, m_anchorPoint);
  m_points.pop_back();
  if (!m_points.empty()) {
    m_basePoint = m_points.back();
    m_baseWindow = WindowPointOf(view, m_basePoint);
  } else {
    // Without points there is no base, so the state goes back to 0 and the next click starts a new
    // input.
    SetInputState(0);
  }
  Invalidate(view);
}

void CToolPolyline::DrawPointMarks(const std::vector<CVector>& points) {
  // The picture is loaded on the first draw that needs it; when the images can't be drawn, spheres
  // stand in.
  if (!HasPointImage()) SetPointImageFromCursor(GetCursorId());
  if (!DrawPointImages(points)) DrawPointSpheres(points, kAxisYColour, kAxisYColour, kMarkRadius);
}

void CToolPolyline::RefuseInput(CIGView& view, UINT message) {
  AfxMessageBox(ToolText(message), MB_OK);
  m_points.clear();
  // The qualified call does not dispatch to an EndTool override of a derived tool.
  CTool::EndTool(&view, true);
}

bool CToolPolyline::UndoLastPoint(CIGView& view) {
  if (!m_points.empty()) DropLastPoint(view);
  return true;
}

bool CToolPolyline::PrepareContextMenu(CMenu& popup, CMenu&) {
  using namespace tool_menus;
  // Each item goes in just before Cancel, so with three points the order is Close, Finish, the
  // item with id 0, Cancel.
  if (m_points.size() >= 3) InsertMenuItemBefore(popup, kCancel, kClose, ToolText(kClose));
  if (m_points.size() >= 2) {
    InsertMenuItemBefore(popup, kCancel, kFinish, ToolText(kFinish));
    InsertMenuItemBefore(popup, kCancel, 0, CString());
  }
  // Asks the virtual HasPoints instead of the list, so a derived tool can set its own threshold
  // for offering the undo.
  if (HasPoints()) InsertMenuItemAt(popup, 1, kUndoLastPoint, ToolText(kUndoLastPoint));
  return true;
}

bool CToolPolyline::FinishInput(CIGView& view) {
  // One point makes no line; the input stays as it is and the user can go on clicking.
  if (m_points.size() < 2) return false;
  CVectorPtrArray vertices;
  for (const CVector& p : m_points) vertices.Add(new CVector(p));
  AddEntityAndRestart(view, new CLine(vertices, m_closed ? 1 : 0));
  return true;
}

bool CToolPolyline::CloseInput(CIGView& view) {
  // The flag is set before the virtual FinishInput, so each derived tool closes in its own way:
  // the polyline makes a closed element, the line tool adds a last segment.
  m_closed = true;
  return FinishInput(view);
}

void CToolPolyline::DrawPointsBand() const {
  if (!IsInProgress() || m_points.empty()) return;
  // A closed outline is drawn as a loop through the points alone; an open one ends at the cursor,
  // the point the next click would add.
  glBegin(m_closed ? GL_LINE_LOOP : GL_LINE_STRIP);
  for (const CVector& p : m_points) Vertex(p);
  if (!m_closed) Vertex(m_cursorPoint);
  glEnd();
}

void CToolPolyline::DrawRubberBand(CIGView&) { DrawPointsBand(); }

// ---- Line

void CToolDrawLine::ResetInput() {
  // The segment records belong to one chain. If they were kept, the first segment of the next
  // chain would be joined to lines it does not touch.
  CToolPolyline::ResetInput();
  m_referenceIndex = 0;
  m_segments.clear();
}

void CToolDrawLine::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (IsInProgress()) {
    if (m_cursorPoint.IsEqual(m_basePoint, kSame)) return;
    // The segment is created before the base moves, because it runs from the old base to the
    // cursor.
    CreateSegment(view, m_basePoint, m_cursorPoint);
    FireToolEvent(host_event::kOperationDone);
    if (ContinuousTool()) {
      // The next click starts a new line, not joined to this one.
      RestartTool(&view);
      return;
    }
    if (!AskToContinue()) {
      EndTool(Document() ? Document()->GetView() : &view, true);
      return;
    }
  }
  // Base and anchor both move to the click, so the next segment starts where this one ended. The
  // first click arrives here directly and creates nothing.
  m_anchorWindow = m_baseWindow = m_cursorWindow;
  m_anchorPoint = m_basePoint = m_cursorPoint;
  SetInputState(1);
  m_points.push_back(m_cursorPoint);
}

void CToolDrawLine::OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) {
  if (key == VK_RETURN) {
    EndTool(&view, true);
  } else if (key == VK_SPACE && IsMultipleLines()) {
    // Space moves the reference line, the one that passes through the clicked points, and Shift
    // goes backwards. The index wraps at both ends: with 2x1 lines it goes 0, 1, 0, and Shift at 0
    // leads to 1.
    const int last = m_countAcross * m_countUp - 1;
    m_referenceIndex += GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
    if (m_referenceIndex > last) m_referenceIndex = 0;
    if (m_referenceIndex < 0) m_referenceIndex = last;
    Invalidate(view);
  } else {
    // Esc ends the line tool: the polyline's keys are skipped.
    CToolDraw::OnKeyDown(view, key, repeat, flags);
  }
}

// Tells the host that the tool ended, asks whether the point may be undone, and then announces the
// tool as starting again, whatever the answer was. Without a document there is nobody to ask and
// nothing is undone.
bool CToolDrawLine::UndoLastPoint(CIGView& view) {
  if (m_points.empty()) return false;
  // Every tool built on the line tool reports itself as the line tool here.
  const LONG line = tool_ids::kLine;
  CIGDoc* document = Document();
  bool undone = false;
  if (document) {
    const CComVariant ended[] = {line};
    document->FireEvent(host_event::kToolEnded, ended);
    // The host can write its answer through the pointer; zero lets the undo go ahead, and anything
    // else keeps the point.
    LONG answer = host_event::Preset(kBeforeUndoPoint);
    const CComVariant asked[] = {line, &answer};
    document->FireEvent(kBeforeUndoPoint, asked);
    if (answer == 0) {
      // Points and segment records go back together, so the next segment joins the one that is now
      // last. In single-line mode no records are made, hence the check.
      if (!m_segments.empty()) m_segments.pop_back();
      DropLastPoint(view);
      undone = true;
    }
    SHORT allow = 0;
    const CComVariant started[] = {SHORT(line), &allow};
    document->FireEvent(host_event::kToolStarting, started);
  }
  return undone;
}

bool CToolDrawLine::FinishInput(CIGView& view) {
  // Closing needs three points, since with two the closing segment would lie on the first one. The
  // base is the last point clicked, so this segment leads back to the start. CTool::FinishInput is
  // named outright because the polyline's version would add one more element through all the
  // points.
  if (m_closed && m_points.size() > 2) {
    CreateSegment(view, m_basePoint, m_points.front());
    CTool::FinishInput(view);
    return RestartTool(&view);
  }
  return EndTool(&view, true);
}

bool CToolDrawLine::PrepareContextMenu(CMenu& popup, CMenu&) {
  using namespace tool_menus;
  // Tools built on the line tool under another number get none of these items.
  if (!IsToolNumber(tool_ids::kLine)) return false;
  if (m_points.size() > 1) {
    // Cancel itself becomes Finish once there is a segment. No item with the Cancel id is then
    // left to insert before, so Close is placed before Finish, and the multiple-line items below
    // belong to the case of one point or none.
    popup.ModifyMenu(kCancel, MF_BYCOMMAND | MF_STRING, kFinish, ToolText(kFinish));
    if (m_points.size() > 2) InsertMenuItemBefore(popup, kFinish, kClose, ToolText(kClose));
  }
  if (HasPoints()) InsertMenuItemAt(popup, 1, kUndoLastPoint, ToolText(kUndoLastPoint));
  if (m_points.size() <= 1) {
    CString multiple;
    multiple.Format("%s (%dx%d)", ToolText(kMultipleLines), m_countAcross, m_countUp);
    InsertMenuItemBefore(popup, kCancel, kMultipleLines, multiple);
    InsertMenuItemBefore(popup, kCancel, kConfigureMultipleLines, ToolText(kConfigureMultipleLines));
    InsertMenuItemBefore(popup, kCancel, 0, CString());
  }
  return true;
}

bool CToolDrawLine::OnToolCommand(CIGView& view, UINT id) {
  if (id == tool_menus::kMultipleLines) {
    m_multipleLines = !m_multipleLines;
    return true;
  }
  if (id != tool_menus::kConfigureMultipleLines || !IsToolNumber(tool_ids::kLine)) return false;
  CDlgMultiline dialog(&view);
  dialog.m_nCountX = m_countAcross;
  dialog.m_nCountY = m_countUp;
  dialog.m_dSpacingX = m_spacingAcross;
  dialog.m_dSpacingY = m_spacingUp;
  if (dialog.DoModal() == IDOK) {
    m_countAcross = dialog.m_nCountX;
    m_countUp = dialog.m_nCountY;
    m_spacingAcross = dialog.m_dSpacingX;
    m_spacingUp = dialog.m_dSpacingY;
    Invalidate(view);
    // Accepting more than one line turns the mode on. Accepting 1x1 leaves the switch alone, but
    // IsMultipleLines is then false and single lines are drawn.
    if (m_countAcross > 1 || m_countUp > 1) m_multipleLines = 1;
  }
  return true;
}

bool CToolDrawLine::OnUpdateToolCommand(CIGView&, CCmdUI& state) {
  if (state.m_nID == tool_menus::kMultipleLines) {
    state.SetCheck(m_multipleLines ? 1 : 0);
    return true;
  }
  if (state.m_nID == tool_menus::kConfigureMultipleLines) {
    state.Enable(TRUE);
    return true;
  }
  state.Enable(FALSE);
  return false;
}

void CToolDrawLine::CreateSingleLine(CIGView&, const CVector& start, const CVector& end) {
  if (!start.IsEqual(end, kSame)) AddLineAndSelect(new CLine(start, end), GetSplitMode());
}

// In multiple mode the steps are ordered: compute the lines, join them to the last segment, move
// the ends of its existing elements, add the new elements, and store the record last. Stored any
// earlier, the record would be taken for its own predecessor.
void CToolDrawLine::CreateSegment(CIGView& view, const CVector& start, const CVector& end) {
  if (!IsMultipleLines()) {
    CreateSingleLine(view, start, end);
    return;
  }
  CIGDoc* document = Document();
  SegmentRecord record;
  if (!document || !ComputeMultipleLines(start, end, record)) return;
  JoinWithPrevious(record);
  document->ClearSelection(0);
  if (!m_segments.empty())
    for (LineRecord& previous : m_segments.back().lines) {
      // Skips lines that have no element and those whose end the join left in place.
      if (!previous.handle || previous.end.IsEqual(previous.joinedEnd, kSame)) continue;
      // The cast gives null when the handle leads to no CLine, and that line is passed over.
      if (auto* element = dynamic_cast<CLine*>(document->FindEntity(previous.handle))) {
        element->SetVertex(element->GetVertexCount() - 1, previous.joinedEnd);
        element->UpdateBoundingCube();
      }
    }
  for (LineRecord& line : record.lines) {
    // The unique_ptr frees the element if AddLine refuses it, and lets go of it once AddLine has
    // accepted it.
    auto element = std::make_unique<CLine>(line.joinedStart, line.joinedEnd);
    element->SetToolData(GetToolData());
    std::vector<int> added;
    if (!document->AddLine(element.get(), added, false, true, nullptr, int(GetAuxState()))) continue;
    element.release();
    if (added.empty()) continue;
    // Keeps the first handle, so that the next segment can find this element and move its end.
    line.handle = added.front();
    document->SelectEntityByHandle(&line.handle);
  }
  m_segments.push_back(std::move(record));
  document->UpdateAllViews(nullptr);
}

bool CToolDrawLine::ComputeMultipleLines(const CVector& start, const CVector& end, SegmentRecord& record) const {
  if (start.IsEqual(end, kSame)) return false;
  CVector d = end - start;
  d.Normalize();
  CVector across, up;
  const SegmentRecord* previous = m_segments.empty() ? nullptr : &m_segments.back();
  // The previous frame is carried on to keep each line on the same side through a bend. This fails
  // if the new direction runs along the old up axis, where the projection below would vanish. A
  // straight continuation also takes a fresh frame.
  if (previous && previous->lines.size() > 1 && !Parallel(d, previous->direction, 0.001) &&
      !Parallel(d, previous->up, 0.001)) {
    // The cross axis goes on from the previous segment's frame.
    up = previous->up - d * previous->up.Dot(d);
    up.Normalize();
    across = up.CrossProduct(d);
  } else {
    // The frame's y' axis of the direction; x' across the segment.
    CMat4x4::GetArbitraryAxis(d.x, d.y, d.z, up.x, up.y, up.z);
    across = up.CrossProduct(d);
  }
  record.direction = d;
  record.across = across;
  record.up = up;
  // The index counts across first, then up. With 3 across and 2 up, index 4 gives up 1 and across
  // 1. That line gets a zero offset and the others are placed around it: with 2x1 at 0.2 and index
  // 1, the offsets are -0.2 and 0.
  const int referenceUp = m_referenceIndex / m_countAcross;
  const int referenceAcross = m_referenceIndex - referenceUp * m_countAcross;
  for (int i = 0; i < m_countAcross; ++i)
    for (int j = 0; j < m_countUp; ++j) {
      const CVector offset =
          across * (double(i - referenceAcross) * m_spacingAcross) + up * (double(j - referenceUp) * m_spacingUp);
      LineRecord line;
      line.across = i;
      line.up = j;
      line.start = line.joinedStart = start + offset;
      line.end = line.joinedEnd = end + offset;
      record.lines.push_back(line);
    }
  return true;
}

// Pairs lines by their place across and up and moves both ends to the crossing. With up along Z
// and 0.2 spacing, a segment from (0,0) to (5,0) followed by one to (5,3) has second lines on y =
// 0.2 and x = 4.8. The old line then ends, and the new one starts, at (4.8, 0.2). Parallel lines,
// or lines passing more than 0.001 apart, keep their computed ends. It changes the stored previous
// segment as well as the record.
void CToolDrawLine::JoinWithPrevious(SegmentRecord& record) {
  if (m_segments.empty()) return;
  for (LineRecord& line : record.lines)
    for (LineRecord& previous : m_segments.back().lines) {
      if (previous.across != line.across || previous.up != line.up) continue;
      CVector onPrevious, onLine;
      const bool crossing = !Parallel(previous.end - previous.start, line.end - line.start, kSame) &&
                            GetLinesClosestPoints(previous.start, previous.end, line.start, line.end, onPrevious, onLine) &&
                            onPrevious.IsEqual(onLine, 0.001);
      line.joinedStart = crossing ? onLine : line.start;
      previous.joinedEnd = crossing ? onLine : previous.end;
    }
}

void CToolDrawLine::DrawRubberBand(CIGView& view) {
  if (!IsInProgress()) return;
  glBegin(GL_LINES);
  SegmentRecord record;
  // With the cursor on the base point there is no direction to compute from, and the plain line
  // below is drawn instead.
  if (IsMultipleLines() && ComputeMultipleLines(m_basePoint, m_cursorPoint, record)) {
    // The new lines are shown with their computed ends, as the join is made in CreateSegment on
    // the click. The last segment is shown as joined so far.
    for (const LineRecord& line : record.lines) {
      Vertex(line.start);
      Vertex(line.end);
    }
    if (!m_segments.empty())
      for (const LineRecord& line : m_segments.back().lines) {
        Vertex(line.joinedStart);
        Vertex(line.joinedEnd);
      }
  } else {
    Vertex(m_basePoint);
    Vertex(m_cursorPoint);
  }
  glEnd();
  // Stays after glEnd, since OpenGL allows few calls between glBegin and glEnd.
  if (m_hoverEntity > 0) DrawHoverEntity(view);
}
