// The view owns no editing: its mouse and keys go to the document's current tool, the middle
// button and Ctrl-clicks to the dynamic-view tool, after the clipping box and the view-point icon
// had their turn. Also selection-mode picking and the 3D mouse's events.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <vector>

#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "OstrelaBIM/Render/Primitives/ListReplay.h"
#include "OstrelaBIM/Render/ViewCursors.h"
#include "OstrelaBIM/Render/ViewDocument.h"
#include "Platform/Core/Profile.h"
#include "Platform/Ui/FrameWnd.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Render/ViewPointIcon.h"
#include "OstrelaBIM/Render/ViewTool.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Mouse3D.h"
#include "Platform/Ui/PopupMenuCmdUI.h"

namespace {

constexpr UINT kHitClient = 1;
constexpr UINT kRelayEvent = WM_USER + 7;  // the tool tip's relay of a mouse message
constexpr DWORD kDocToolTips = 0x8, kDocNoRightClicks = 0x80;
constexpr int kViewIconCursor = 603, kClippingGripCursor = 604;
// The nearest pick looks at a square of 10 by 10 pixels around the point. Its kind, 4, lies within
// the 2 to 5 that PickEntities draws.
constexpr int kNearestPickWords = 256, kNearestPickKind = 4, kNearestPickSide = 10;
// A full buffer is retried with a bigger one up to this many words.
constexpr int kLargestPickWords = 1 << 20;

bool Held(UINT flags, UINT key) { return (flags & key) != 0; }
// GetKeyState sets the top bit of its short for a key that is down, which makes the value
// negative.
bool KeyDown(int key) { return GetKeyState(key) < 0; }

constexpr DWORD kPaneGlobe = 0x1000000;
// A wheel notch of 120 is a zoom step of 6.
constexpr int kWheelPerGlobeStep = 20;

// The globe view follows the mouse with the left button alone, or the middle one without Ctrl
// and Shift.
bool DragsGlobe(UINT flags) {
  const bool left = Held(flags, MK_LBUTTON) && !Held(flags, MK_RBUTTON);
  const bool middle = Held(flags, MK_MBUTTON) && !Held(flags, MK_CONTROL) && !Held(flags, MK_SHIFT);
  return left || middle;
}

// The grid-definition tool while the view lends it the input, else the current tool.
IViewTool* CurrentTool(CViewDocument* document, bool toGridTool) {
  // A tool is returned only if there is a document, so callers that have tested the tool use the
  // document without a test of its own.
  if (!document) return nullptr;
  return toGridTool ? document->GetGridTool() : document->GetCurrentTool();
}
IViewTool* DynamicViewTool(CViewDocument* document) { return document ? document->GetDynamicViewTool() : nullptr; }

// Ctrl lends the dynamic-view tool's clicks to every other tool.
IViewTool& ClickTarget(CViewDocument& document, IViewTool& tool, UINT flags) {
  // Hands back the very tool it was given unless the click is lent; OnRButtonDown compares
  // addresses to tell the two cases apart.
  IViewTool* dynamicView = document.GetDynamicViewTool();
  return dynamicView && Held(flags, MK_CONTROL) && tool.GetToolNumber() != kDynamicViewToolNumber ? *dynamicView
                                                                                                    : tool;
}

}  // namespace

bool CIGView::ShowsGlobe() const { return m_pane && m_pane->HasFlags(kPaneGlobe); }

CRect CIGView::ClientRectangle() const {
  CRect client(0, 0, 0, 0);
  // Before the window exists the rectangle is empty.
  if (m_hWnd) GetClientRect(&client);
  return client;
}

// One loader shared by all views, returned by reference so that it can be replaced. If it is set
// to null, OnSetCursor leaves the cursor as it is.
CIGView::CursorLoader& CIGView::ViewCursorLoader() {
  static CursorLoader loader = &LoadViewCursor;
  return loader;
}

// ---- Mouse

void CIGView::OnMouseMove(UINT flags, CPoint point) {
  CViewDocument* document = ViewDocument();
  // Read before the member is overwritten: the globe is panned from the previous point to this
  // one.
  const CPoint previous = m_lastMousePoint;
  m_lastMousePoint = point;
  // While the globe is dragged neither the tool tip nor a tool hears of the move.
  if (document && ShowsGlobe() && DragsGlobe(flags)) {
    document->PanGlobeExtent(ClientRectangle(), previous, point);
    Invalidate();
    CView::OnMouseMove(flags, point);
    return;
  }
  if (!Held(flags, MK_CONTROL)) {
    // The tool tip gets a pointer to this message, so it is kept in a member and filled as Windows
    // would, with client coordinates packed into lParam. With Ctrl down nothing is relayed.
    m_relay = MSG{m_hWnd, WM_MOUSEMOVE, flags, MAKELPARAM(WORD(point.x), WORD(point.y)), 0, point};
    if (HWND tips = document && document->HasDocFlags(kDocToolTips) ? document->GetToolTipWindow() : nullptr)
      ::SendMessage(tips, kRelayEvent, 0, reinterpret_cast<LPARAM>(&m_relay));
  }
  IViewTool* tool = CurrentTool(document, m_inputToGridTool);
  // During a grip's drag the box alone follows the mouse; the tool is only asked to redraw.
  if (tool && m_pane && m_pane->m_clippingBox.IsDragging()) {
    m_pane->m_clippingBox.OnMouseMove(flags, point);
    tool->Invalidate(*this);
  } else if (tool) {
    IViewTool* dynamicView = document->GetDynamicViewTool();
    if (dynamicView && tool->GetToolNumber() != kDynamicViewToolNumber &&
        (Held(flags, MK_CONTROL) || Held(flags, MK_MBUTTON))) {
      // The current tool does not see a borrowed move. It is told the cursor's new position
      // afterwards, so that its own idea of it keeps up.
      dynamicView->OnMouseMove(*this, flags | kBorrowedMoveFlags, point);
      tool->UpdateCursorPosition(*this, point);
    } else {
      tool->OnMouseMove(*this, flags, point);
    }
  }
  CView::OnMouseMove(flags, point);
}

void CIGView::ActivateInFrame() {
  // Tested first, so that a click in the view that is already active does not activate it again.
  if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() != this) frame->SetActiveView(this);
}

void CIGView::OnLButtonDown(UINT flags, CPoint point) {
  ActivateInFrame();
  CViewDocument* document = ViewDocument();
  if (IViewTool* tool = CurrentTool(document, m_inputToGridTool)) {
    // The first that applies takes the click: the view-point icon under the cursor, then a
    // selected grip of the clipping box, then a tool. Without a current tool none of them reacts.
    if (const int hover = ViewPointIconHover())
      document->SetPredefinedView(m_paneIndex, PredefinedViewOfHover(hover, Held(flags, MK_SHIFT)), 0);
    else if (m_pane && m_pane->m_clippingBox.HasSelectedGrip())
      m_pane->m_clippingBox.OnLButtonDown(flags, point.x, point.y);
    else
      ClickTarget(*document, *tool, flags).OnLButtonDown(*this, flags, point);
  }
  CView::OnLButtonDown(flags, point);
}

void CIGView::OnLButtonUp(UINT flags, CPoint point) {
  CViewDocument* document = ViewDocument();
  if (IViewTool* tool = CurrentTool(document, m_inputToGridTool)) {
    // Asks for a running drag, not for a selected grip as the button's press does, so the release
    // goes to the box only if it really is dragging.
    if (m_pane && m_pane->m_clippingBox.IsDragging()) {
      m_pane->m_clippingBox.OnLButtonUp(flags, point);
      // Moving the box changes what it cuts, so the cut faces are marked before the redraw is
      // asked for.
      ViewListsDirty() |= kCutFacesDirty;
      tool->Invalidate(*this);
    } else {
      ClickTarget(*document, *tool, flags).OnLButtonUp(*this, flags, point);
    }
  }
  CView::OnLButtonUp(flags, point);
}

void CIGView::OnRButtonDown(UINT flags, CPoint point) {
  ActivateInFrame();
  CViewDocument* document = ViewDocument();
  if (IViewTool* tool = CurrentTool(document, m_inputToGridTool)) {
    IViewTool& target = ClickTarget(*document, *tool, flags);
    // A click lent to the dynamic-view tool by Ctrl goes straight there, and the host is not told
    // of it.
    if (&target != tool) {
      target.OnRButtonDown(*this, flags, point);
    } else {
      // The host may keep the click from the tool.
      BOOL answer = TRUE;
      // answer starts as TRUE, so a host that does not reply lets the click through. The event is
      // fired even with kDocNoRightClicks set; that flag only keeps the click from the tool.
      document->FireRightClick(point.x, point.y, m_paneIndex, short(tool->GetToolNumber()), answer);
      if (!document->HasDocFlags(kDocNoRightClicks) && answer) tool->OnRButtonDown(*this, flags, point);
    }
  }
  CView::OnRButtonDown(flags, point);
}

void CIGView::OnRButtonUp(UINT flags, CPoint point) {
  CViewDocument* document = ViewDocument();
  if (IViewTool* tool = CurrentTool(document, m_inputToGridTool))
    ClickTarget(*document, *tool, flags).OnRButtonUp(*this, flags, point);
  CView::OnRButtonUp(flags, point);
}

void CIGView::OnMButtonDown(UINT flags, CPoint point) {
  ActivateInFrame();
  // The middle button does not depend on the current tool or on the grid tool having the input:
  // press, release and double click go to the dynamic-view tool if there is one.
  if (IViewTool* dynamicView = DynamicViewTool(ViewDocument())) dynamicView->OnMButtonDown(*this, flags, point);
  CView::OnMButtonDown(flags, point);
}

void CIGView::OnMButtonUp(UINT flags, CPoint point) {
  if (IViewTool* dynamicView = DynamicViewTool(ViewDocument())) dynamicView->OnMButtonUp(*this, flags, point);
  CView::OnMButtonUp(flags, point);
}

void CIGView::OnMButtonDblClk(UINT flags, CPoint point) {
  if (IViewTool* dynamicView = DynamicViewTool(ViewDocument())) dynamicView->OnMButtonDblClk(*this, flags, point);
  CView::OnMButtonDblClk(flags, point);
}

void CIGView::OnLButtonDblClk(UINT flags, CPoint point) {
  // Double clicks are not lent: even with Ctrl down they go to the current tool.
  if (IViewTool* tool = CurrentTool(ViewDocument(), m_inputToGridTool)) tool->OnLButtonDblClk(*this, flags, point);
  CView::OnLButtonDblClk(flags, point);
}

BOOL CIGView::OnMouseWheel(UINT flags, short delta, CPoint point) {
  CViewDocument* document = ViewDocument();
  if (document && ShowsGlobe()) {
    // Wheel messages carry screen coordinates, while the zoom is centred on a point of the client
    // area.
    if (m_hWnd) ScreenToClient(&point);
    const bool reversed = kv::Profile("Ostrela", "OstrelaBIM").GetProfileInt("Settings\\Configuration", "MouseWheelZoomMode", 0) != 0;
    const int step = delta / kWheelPerGlobeStep;
    // A delta of 120 gives a step of 6, or -6 with the reversed setting; less than 20 either way
    // gives 0.
    document->ZoomGlobeExtent(ClientRectangle(), point, reversed ? -step : step);
    Invalidate();
    return TRUE;
  }
  IViewTool* tool = CurrentTool(document, m_inputToGridTool);
  if (tool) {
    if (m_hWnd) ScreenToClient(&point);
    // The wheel works the dynamic-view tool whatever the current tool is, and the current one then
    // learns where the cursor stands.
    if (IViewTool* dynamicView = document->GetDynamicViewTool()) dynamicView->OnMouseWheel(*this, flags, delta, point);
    tool->UpdateCursorPosition(*this, point);
  }
  return CView::OnMouseWheel(flags, delta, point);
}

void CIGView::OnContextMenu(CWnd* window, CPoint point) {
  CViewDocument* document = ViewDocument();
  // The base class is not called, so without a tool nothing happens.
  if (IViewTool* tool = CurrentTool(document, m_inputToGridTool)) tool->OnContextMenu(*this, window, point);
}

// ---- Keys and menus

void CIGView::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  CViewDocument* document = ViewDocument();
  IViewTool* tool = CurrentTool(document, m_inputToGridTool);
  // ChooseCursorId depends on both keys, so pressing one must refresh the cursor although the
  // mouse has not moved. The tool is not told of them.
  if (key == VK_SHIFT || key == VK_CONTROL) {
    RefreshCursor();
  } else if (key == 'W' && KeyDown(VK_CONTROL) && KeyDown(VK_SHIFT) && m_pane) {
    // Ctrl+Shift+W switches the globe view on and off; a W without both keys goes to the tool like
    // other letters.
    m_pane->SetFlags(m_pane->GetFlags() ^ kPaneGlobe);
    Invalidate();
    return;
  } else if (key >= '1' && key <= '9' && document && ShowsGlobe()) {
    // Digits are taken only while the globe shows, '3' giving 3; otherwise they reach the tool.
    document->AddGlobeWmsTexture(int(key - '0'));
    Invalidate();
    return;
  } else if (key == 'V') {
    // V is used up here, with or without a document, so a tool does not see it pressed.
    if (document) document->ToggleVideoRecording(*this);
    return;
  } else if (tool) {
    tool->OnKeyDown(*this, key, repeat, flags);
  }
  CView::OnKeyDown(key, repeat, flags);
}

void CIGView::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  CViewDocument* document = ViewDocument();
  IViewTool* tool = CurrentTool(document, m_inputToGridTool);
  // Letting go of Shift or Ctrl changes the choice of cursor back, so it is refreshed here too.
  if (key == VK_SHIFT || key == VK_CONTROL) RefreshCursor();
  else if (tool) tool->OnKeyUp(*this, key, repeat, flags);
  CView::OnKeyUp(key, repeat, flags);
}

LRESULT CIGView::OnMenuSelect(WPARAM wParam, LPARAM lParam) {
  CViewDocument* document = ViewDocument();
  // WM_MENUSELECT packs the item into the low word and the menu flags into the high word of
  // wParam, with the menu's handle in lParam.
  if (IViewTool* tool = CurrentTool(document, m_inputToGridTool))
    tool->OnMenuSelect(*this, LOWORD(wParam), HIWORD(wParam), CMenu::FromHandle(reinterpret_cast<HMENU>(lParam)));
  return 0;
}

// The tools' context menus show the commands' states for the view (a command without a handler is
// disabled) in the flat style, with the commands' pictures.
void CIGView::OnInitMenuPopup(CMenu* popup, UINT, BOOL systemMenu) {
  UpdatePopupMenuCmdUI(this, popup, systemMenu);
  // The system menu gets its command states above but keeps its ordinary look.
  if (systemMenu || !popup) return;
  if (CViewDocument* document = ViewDocument()) document->MapMenuCommandImages(*popup);
  PrepareOwnerDrawPopup(*popup);
}

// ---- Cursor

int CIGView::ChooseCursorId() const {
  CViewDocument* document = ViewDocument();
  IViewTool* tool = CurrentTool(document, m_inputToGridTool);
  // 0 stands for no tool. Otherwise the first match wins: the dynamic-view tool while Ctrl or the
  // middle button is down, the view-point icon, a selected grip, and last the tool's own cursor.
  // The keys are asked for directly, since no mouse flags come with this call.
  if (!tool) return 0;
  IViewTool* dynamicView = document->GetDynamicViewTool();
  if (dynamicView && (KeyDown(VK_CONTROL) || KeyDown(VK_MBUTTON))) return dynamicView->GetToolId();
  if (ViewPointIconHover()) return kViewIconCursor;
  if (m_pane && m_pane->m_clippingBox.HasSelectedGrip()) return kClippingGripCursor;
  const int id = tool->GetToolId();
  // A snapping tool shows the snap variant of its cursor, and holding Shift brings back the plain
  // one.
  return tool->AcceptsSnapping() && !KeyDown(VK_SHIFT) ? document->GetSnapCursorId(id) : id;
}

BOOL CIGView::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
  CViewDocument* document = ViewDocument();
  if (hitTest != kHitClient || !document || !document->GetCurrentTool())
    return CView::OnSetCursor(window, hitTest, message);
  if (CursorLoader loader = ViewCursorLoader())
    if (HCURSOR cursor = loader(ChooseCursorId())) ::SetCursor(cursor);
  // TRUE ends the handling, so the window class's cursor is not put over this one. It is returned
  // even if no cursor was loaded, and the former one then stays.
  return TRUE;
}

void CIGView::RefreshCursor() {
  POINT cursor{};
  GetCursorPos(&cursor);
  CViewDocument* document = ViewDocument();
  // The cursor may be over another view of the same document, the one with the focus being this
  // one or not; in either case this view makes the choice.
  for (CIGView* view : DocumentViews(document)) {
    if (!view->m_hWnd) continue;
    CRect client;
    view->GetClientRect(&client);
    // GetCursorPos answers in screen coordinates, so the client area is converted to match.
    view->ClientToScreen(&client);
    if (client.PtInRect(cursor)) {
      OnSetCursor(this, kHitClient, 0);
      return;
    }
  }
  // Outside all the views a hit test of 0, which is not kHitClient, sends the request to the base
  // class.
  OnSetCursor(this, 0, 0);
}

// ---- Picking

int CIGView::PickEntities(unsigned* buffer, int size, POINT point, int width, int height, int kind) {
  CMakeCurrent guard(m_dc, RenderingContext());
  // OpenGL wants the selection buffer named before selection mode is entered, so this stays ahead
  // of the pass.
  glSelectBuffer(size, buffer);
  return RunSelectOrFeedbackPass(GL_SELECT, [&] {
    glPushAttrib(GL_TRANSFORM_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The pick matrix goes in before the camera's projection, so that it narrows the finished
    // picture to the square around the point. Windows counts y from the top and OpenGL from the
    // bottom: in a viewport 600 high, y 100 becomes 500.
    gluPickMatrix(point.x, viewport[3] - point.y, width, height, viewport);
    if (const CZoom* zoom = m_pane ? m_pane->CurrentZoom() : nullptr)
      zoom->SetProjection(m_pane->m_aspectRatio, m_pane->m_fieldOfView, m_pane->LacksFlags(kPanePerspective));
    glMatrixMode(GL_MODELVIEW);
    glInitNames();
    // glLoadName can only replace a name that is already on the stack, so one is put there first.
    glPushName(0);
    // Any other kind draws nothing and so finds nothing.
    if (CViewDocument* document = ViewDocument(); document && kind >= 2 && kind <= 5) document->DrawNamed(*this, kind);
    glPopName();
    // Drawing ran in modelview mode, so the projection stack is selected again before its matrix
    // is popped. glPopAttrib then restores the matrix mode the caller had.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
  });
}

bool CIGView::PickNearestEntity(POINT point, int& handle) {
  CViewDocument* document = ViewDocument();
  if (!document) return false;
  // Overlapping entities fill a small buffer: the pick is made again with a bigger one.
  std::vector<unsigned> buffer(kNearestPickWords);
  int hits = PickEntities(buffer.data(), int(buffer.size()), point, kNearestPickSide, kNearestPickSide,
                          kNearestPickKind);
  // A negative count means the records did not fit. The buffer grows fourfold, from 256 words to
  // 1024 and on to 1048576 after six retries, and each retry draws the pick afresh.
  while (hits < 0 && int(buffer.size()) < kLargestPickWords) {
    buffer.resize(buffer.size() * 4);
    hits = PickEntities(buffer.data(), int(buffer.size()), point, kNearestPickSide, kNearestPickSide,
                        kNearestPickKind);
  }
  // Covers both an empty pick and one that overflowed even the largest buffer; handle is left
  // untouched.
  if (hits <= 0) return false;
  const CEntity* nearest = nullptr;
  unsigned nearestDepth = 0;
  // Each record: its name count, the minimum and maximum depth, then the names.
  std::size_t at = 0;
  // The header is checked here and the names below, so a count that does not agree with the buffer
  // cannot lead the walk past its end. A record with one name takes four words: the first at 0,
  // the next at 4.
  for (int i = 0; i < hits && at + 3 <= buffer.size(); ++i) {
    const unsigned names = buffer[at], depth = buffer[at + 1];
    const std::size_t next = at + 3 + names;
    if (next > buffer.size()) break;
    if (names > 0) {
      // The first name is taken as the entity's handle; names the document does not know are
      // passed over.
      const CEntity* entity = document->FindEntity(int(buffer[at + 3]));
      // The minimum depth is the entity's closest point, and smaller is nearer. Of two at equal
      // depth the earlier record stays.
      if (entity && (!nearest || depth < nearestDepth)) {
        nearest = entity;
        nearestDepth = depth;
      }
    }
    at = next;
  }
  if (!nearest) return false;
  handle = nearest->GetHandle();
  return true;
}

// ---- 3D mouse

LRESULT CIGView::On3DMouseEvent(WPARAM, LPARAM) {
  // Motion and button presses are passed on. Other events, and messages the device does not
  // recognise, are dropped, with the same answer of 1.
  kv::mouse3d::DeviceEvent event;
  if (!kv::mouse3d::GetDeviceEvent(m_3dMouse, event)) return 1;
  if (event.type == kv::mouse3d::kMotionEvent) {
    const long* m = event.motion;
    On3DMouseMotion(Mouse3DMotion{m[0], m[1], m[2], m[3], m[4], m[5]});
  } else if (event.type == kv::mouse3d::kButtonPressEvent) {
    On3DMouseButton(event.button);
  }
  return 1;
}
