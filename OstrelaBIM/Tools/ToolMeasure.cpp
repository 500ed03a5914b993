/*
 * Turns two clicked points into a span direction, a distance or a work plane, and a clicked
 * polyline into a camera path. In the two-click tools the first click stores the base point and a
 * second one elsewhere calls FinishInput. The endings differ: a direction or camera path that was
 * made reports and restarts, the distance tool ends after its dialog, and the grid tool returns to
 * the grid dialog.
 */
#include "OstrelaBIM/Tools/ToolMeasure.h"

#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Render/ViewText.h"
#include "OstrelaBIM/Tools/ToolTexts.h"
#include "OstrelaBIM/UiKit/SmallInputDialogs.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

constexpr COLORREF kRising = RGB(61, 127, 0), kFalling = RGB(127, 61, 0);
constexpr WORD kMeasurePattern = 0xFFF0;
constexpr int kTextPixels = 15;

void Colour(COLORREF c) { glColor3ub(GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace

// ---- Direction

void CToolDirection::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (IsInProgress()) {
    // Compared in pixels, whereas the two-point tools below compare model points.
    if (m_cursorWindow.x == m_baseWindow.x && m_cursorWindow.y == m_baseWindow.y) return;
    FinishInput(view);
    m_anchorWindow = m_cursorWindow;
    m_anchorPoint = m_cursorPoint;
    return;
  }
  m_anchorWindow = m_baseWindow = m_cursorWindow;
  m_anchorPoint = m_basePoint = m_cursorPoint;
  SetInputState(1);
  m_points.push_back(m_cursorPoint);
}

bool CToolDirection::FinishInput(CIGView& view) {
  CIGDoc* document = Document();
  if (!document || document->CreateDirection(m_basePoint, m_cursorPoint) <= 0) {
    RefuseInput(view, tool_texts::kNoDirectionHost);
    return true;
  }
  document->UpdateAllViews(nullptr);
  ReportAndRestart(view);
  return true;
}

// ---- The two clicks

void CToolTwoPoints::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (IsInProgress()) {
    if (m_cursorPoint.IsEqual(m_basePoint, 1e-8)) return;
    // Set before FinishInput so that DrawMeasuredLine also marks the second point while the
    // distance dialog is open.
    SetInputState(2);
    Invalidate(view);
    FinishInput(view);
    return;
  }
  StartAtCursor();
  SetInputState(1);
  Invalidate(view);
}

void CToolTwoPoints::DrawMeasuredLine(COLORREF colour) {
  DrawStippledLine(m_basePoint, m_cursorPoint, kMeasurePattern, colour, 3);
  std::vector<CVector> marks{m_basePoint};
  if (GetInputState() > 1) marks.push_back(m_cursorPoint);
  DrawPointMarks(marks);
}

// ---- Distance

CString CToolDistance::MeasureText() const {
  return nuConvertFltToIntlStr(m_basePoint.Distance(m_cursorPoint), 4, 2) + "m";
}

COLORREF CToolDistance::MeasureColour() const {
  const double dx = m_cursorPoint.x - m_basePoint.x, dy = m_cursorPoint.y - m_basePoint.y;
  // The angle above the horizontal, in radians. From (0, 0, 0) to (3, 4, -5) the run is 5 and the
  // angle about -0.785, so falling; the tolerance keeps a level line with rounding noise on the
  // rising colour.
  const double elevation = std::atan2(m_cursorPoint.z - m_basePoint.z, std::sqrt(dx * dx + dy * dy));
  return elevation < -1e-8 ? kFalling : kRising;
}

void CToolDistance::DrawRubberBand(CIGView& view) {
  if (!IsInProgress()) return;
  const COLORREF colour = MeasureColour();
  DrawMeasuredLine(colour);
  CVector a = m_basePoint, b = m_cursorPoint;
  if (a.IsEqual(b, 1e-8)) return;
  ReadProjectionState();
  const double size = GetPixelWorldLength(kTextPixels);
  // The pane's view direction points out of the screen, towards the viewer.
  const CVector toViewer = view.GetViewDirection();
  // Perpendicular to the segment and in the screen plane. For a segment along +X seen from +Z it
  // is +Y, so the text sits above the line. It is taken before the swap, so turning the text round
  // does not change its side.
  CVector offset = (b - a).CrossProduct(toViewer * -1);
  // A segment seen end-on gives a zero product, which cannot be normalised; the text then stays on
  // the line.
  if (offset.Length() > 1e-12) {
    offset.Normalize();
    a = a + offset * (size / 2);
    b = b + offset * (size / 2);
  }
  // The text reads towards +X.
  if ((b - a).x < 0) std::swap(a, b);
  Colour(colour);
  // The font's lists are the view's, made with its other lists the first time one is asked for.
  ViewListBase();
  DrawText3D(a, b, toViewer, size, MeasureText());
}

bool CToolDistance::FinishInput(CIGView& view) {
  CDistanceDialog dialog(&view);
  dialog.SetPoints(m_basePoint, m_cursorPoint);
  dialog.DoModal();
  return EndTool(&view, true);
}

// ---- Work plane on the screen

void CToolDefGrid::DrawRubberBand(CIGView&) {
  if (IsInProgress()) DrawMeasuredLine(kRising);
}

void CToolDefGrid::BackToGridDialog(CIGView& view) {
  view.SetInputToGridTool(false);
  SetInputState(0);
  if (CIGDoc* document = Document()) document->GridDialog(&view, view.PaneIndex(), true);
}

// Does not call the base's ending, and the restart flag has no effect.
bool CToolDefGrid::EndTool(CIGView* view, bool) {
  if (view) BackToGridDialog(*view);
  return true;
}

bool CToolDefGrid::FinishInput(CIGView& view) {
  // Starts from the pane's plane, so whatever the two points do not determine keeps its values.
  if (CIGPane* pane = view.Pane()) m_workPlane.Copy(pane->m_workPlane);
  m_workPlane.SetThroughPoints(m_basePoint, m_cursorPoint);
  BackToGridDialog(view);
  return true;
}

// ---- Camera path

bool CToolCameraPath::FinishInput(CIGView& view) {
  // One point makes no path: false is returned and the points stay as they are.
  if (m_points.size() < 2) return false;
  AddEntityAndRestart(view, new CCameraPath(m_points, m_closed));
  return true;
}
