/*
 * Gathers clicked points into a fence and cuts the document's selection along it. Clicks add
 * points on m_plane, and each redraw of the rubber band runs a trial cut whose pieces are drawn
 * and then deleted. Finishing runs the real cut through the document, deletes the fence and
 * restarts the tool. m_fence owns its points, except for the cursor that DrawRubberBand lends it
 * while drawing.
 */
#include "OstrelaBIM/Tools/ToolTrim.h"

#include <GL/gl.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/TrimCut.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"

namespace {

constexpr double kTolerance = 1e-8, kPostLength = 5;
constexpr std::uint64_t kPreviewedKinds = 0x100 | 0x200;
// Either of these flags keeps an entity out of the preview.
constexpr DWORD kKeptWholeFlags = 1024 | 256;

// The edge offsets of surfaces and solids set for the preview and given back on every path.
class CPreviewOffsets {
 public:
  // Both offsets are shared state reached by reference; exchange saves the old value and sets the
  // new one in one step.
  explicit CPreviewOffsets(float value)
      : m_surface(std::exchange(CSurface::PolygonOffset(), value)), m_solid(std::exchange(SolidPolygonOffset(), value)) {}
  ~CPreviewOffsets() {
    CSurface::PolygonOffset() = m_surface;
    SolidPolygonOffset() = m_solid;
  }
  // A copy would write the saved offsets back a second time.
  CPreviewOffsets(const CPreviewOffsets&) = delete;
  CPreviewOffsets& operator=(const CPreviewOffsets&) = delete;

 private:
  float m_surface, m_solid;
};

void Vertex(const CVector& p) { glVertex3d(p.x, p.y, p.z); }

}  // namespace

CToolTrim::~CToolTrim() { DeleteFence(); }

void CToolTrim::DeleteFence() {
  // The array holds plain pointers, so emptying it alone would leak the points.
  for (INT_PTR i = 0; i < m_fence.GetSize(); ++i) delete m_fence[i];
  m_fence.RemoveAll();
}

void CToolTrim::ResetInput() {
  CToolEdit::ResetInput();
  DeleteFence();
  // With the plane no longer fixed, the next fence can fix its own.
  m_closed = m_planeFixed = 0;
}

void CToolTrim::OnLButtonDown(CIGView& view, UINT flags, POINT point) {
  if (!TakeClickReferencePoint(view, flags, point)) return;
  if (GetInputState() == 0) {
    // The first click starts from the pane's work plane, and the point is projected before
    // StartAtCursor so that the input begins on the plane.
    if (view.Pane()) m_plane.SetFromArray(view.Pane()->m_workPlane.m_plane);
    m_cursorPoint = m_plane.ProjectPoint(m_cursorPoint);
    StartAtCursor();
    SetInputState(1);
  } else {
    if (m_cursorPoint.IsEqual(m_basePoint, kTolerance)) return;
    m_cursorPoint = m_plane.ProjectPoint(m_cursorPoint);
    m_baseWindow = m_cursorWindow;
    m_basePoint = m_cursorPoint;
  }
  m_fence.Add(new CVector(m_cursorPoint));
  // Tried after each point until it succeeds; from then on later points are projected onto that
  // plane.
  if (!m_planeFixed) m_planeFixed = m_plane.SetFromPolygon(m_fence) ? 1 : 0;
}

void CToolTrim::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  if (GetInputState() != 1 || (m_cursorWindow.x == m_anchorWindow.x && m_cursorWindow.y == m_anchorWindow.y)) return;
  if (m_planeFixed) {
    m_cursorPoint = m_plane.ProjectPoint(m_cursorPoint);
    // Projection moves the point, so its window position is worked out again.
    m_cursorWindow = WindowPointOf(view, m_cursorPoint);
  }
  Invalidate(view);
  UpdateAnchors();
}

void CToolTrim::OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) {
  if (key == VK_RETURN) {
    // Enter is consumed even with fewer than two points, when there is nothing to cut.
    if (m_fence.GetSize() >= 2) FinishInput(view);
    return;
  }
  if (key == VK_ESCAPE) {
    // Escape takes back one point at a time: with three points, the fourth press ends the tool.
    if (m_fence.GetSize() > 0)
      UndoLastPoint(view);
    else
      EndTool(&view, true);
    return;
  }
  CTool::OnKeyDown(view, key, repeat, flags);
}

bool CToolTrim::UndoLastPoint(CIGView& view) {
  if (m_fence.GetSize() == 0) return true;
  const INT_PTR last = m_fence.GetSize() - 1;
  // The cursor returns to the point taken back, read before it is deleted.
  m_cursorPoint = *m_fence[last];
  m_cursorWindow = WindowPointOf(view, m_cursorPoint);
  delete m_fence[last];
  m_fence.RemoveAt(last);
  if (m_fence.GetSize() > 0) {
    m_basePoint = *m_fence[m_fence.GetSize() - 1];
    m_baseWindow = WindowPointOf(view, m_basePoint);
  } else {
    // With no points left, the next click counts as a first one and takes the work plane again.
    SetInputState(0);
  }
  Invalidate(view);
  return true;
}

bool CToolTrim::CloseInput(CIGView& view) {
  // Set first, because FinishInput passes it on to the cut.
  m_closed = 1;
  return FinishInput(view);
}

bool CToolTrim::FinishInput(CIGView& view) {
  if (m_fence.GetSize() < 2) return false;
  CIGDoc* document = Document();
  const CVector direction = m_plane.Normal();
  const int pieces = document ? document->TrimEntities(document->m_selection, direction, m_fence, m_closed) : 0;
  // Only after the cut, which reads the fence.
  DeleteFence();
  // No piece, or no document: the end is reported, and continuous drawing is switched off before
  // the restart.
  if (pieces <= 0) {
    Invalidate(view);
    FireToolEvent(host_event::kToolEnded);
    view.SetInputToGridTool(false);
    ContinuousTool() = 0;
    RestartTool(&view);
  } else {
    ReportAndRestart(&view);
  }
  return true;
}

bool CToolTrim::PrepareContextMenu(CMenu& popup, CMenu&) {
  using namespace tool_menus;
  if (m_fence.GetSize() > 2) InsertMenuItemBefore(popup, kCancel, kClose, ToolText(kClose));
  if (m_fence.GetSize() > 1) {
    InsertMenuItemBefore(popup, kCancel, kFinish, ToolText(kFinish));
    // Close needs three points and finish two, so this one separator serves both.
    InsertMenuItemBefore(popup, kCancel, 0, CString());
  }
  if (m_fence.GetSize() >= 1) InsertMenuItemAt(popup, 1, kUndoLastPoint, ToolText(kUndoLastPoint));
  return true;
}

void CToolTrim::DrawRubberBand(CIGView& view) {
  if (GetInputState() != 1 || m_fence.GetSize() == 0) return;
  CVector up = m_plane.Normal();
  // Keeps the posts from pointing down when the plane's normal does.
  if (up.z < -kTolerance) up = up.Negated();
  CVector cursor = m_cursorPoint;
  // The cursor stands for the next point while the fence is drawn.
  m_fence.Add(&cursor);
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glColor3ub(GetRValue(kToolColour), GetGValue(kToolColour), GetBValue(kToolColour));
  glBegin(GL_LINE_STRIP);
  // One strip draws fence and posts: for A, B and the cursor C it runs A + 5 up, A, B, C, C + 5
  // up, C.
  Vertex(*m_fence[0] + up * kPostLength);
  for (INT_PTR i = 0; i < m_fence.GetSize(); ++i) Vertex(*m_fence[i]);
  Vertex(cursor + up * kPostLength);
  Vertex(cursor);
  glEnd();
  glPopAttrib();
  // Called while the cursor is still in the fence, so the trial cut includes the next point.
  PreviewPieces(view, up);
  // The last entry points at a local variable. It must come off before returning, or DeleteFence
  // would later delete it.
  m_fence.RemoveAt(m_fence.GetSize() - 1);
}

std::vector<short> CToolTrim::PreviewPieces(CIGView& view, const CVector& direction) {
  std::vector<short> colours;
  CIGDoc* document = Document();
  if (!document) return colours;
  glPushAttrib(GL_ENABLE_BIT);
  glEnable(GL_DEPTH_TEST);
  // Its destructor puts the shared offsets back when the method returns.
  const CPreviewOffsets offsets(kPreviewOffset);
  CTrimCut cut;
  cut.direction = direction;
  cut.path.Copy(m_fence);
  cut.pathClosed = m_closed != 0;
  CPtrArray selected;
  document->m_selection.GetEntities(selected);
  const DWORD options = document->ViewOptions(view.PaneIndex());
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    const auto* entity = static_cast<const CEntity*>(selected[i]);
    if (!(entity->GetEntityType64() & kPreviewedKinds) || (entity->GetFlags() & kKeptWholeFlags)) continue;
    CObArray pieces;
    entity->TrimByPolyline(cut, pieces);
    for (INT_PTR j = 0; j < pieces.GetSize(); ++j) {
      // Takes over the piece, which is deleted once drawn.
      std::unique_ptr<CEntity> piece(static_cast<CEntity*>(pieces[j]));
      // j starts again for each entity: its first piece takes 201, the second 73, and from the
      // twentieth on all take 132.
      const short colour = PieceColour(std::size_t(j));
      piece->SetColor(colour);
      piece->Draw(options, nullptr);
      colours.push_back(colour);
    }
  }
  glPopAttrib();
  return colours;
}
