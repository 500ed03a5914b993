/*
 * Ties a view's window to its document and frame. Creation adds the view to the document named in
 * the creation context, the destroy message withdraws it as the frame's active view, and the
 * destructor takes it off the document. An update only invalidates the client area; drawing waits
 * for the next paint message, which calls OnDraw.
 */
#include "Platform/Ui/View.h"

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Document.h"
#include "Platform/Ui/FrameWnd.h"
#include "Platform/Ui/Peer.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const {
  for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
    if (auto* frame = dynamic_cast<CFrameWnd*>(parent)) return frame;
  return nullptr;
}

int CView::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  const auto* context = cs ? static_cast<const CCreateContext*>(cs->lpCreateParams) : nullptr;
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnDestroy() {
  // Clears the frame's active view only when it is this one, so the frame is not left pointing at
  // a view that PostNcDestroy deletes.
  if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  CWnd::OnDestroy();
}

void CView::OnPaint() {
  CRect update;
  auto* cairo = static_cast<cairo_t*>(kv::CurrentPaintCairo(m_hWnd, &update));
  CRect client;
  GetClientRect(&client);
  // A view that paints itself another way (an OpenGL canvas) gets a context with no surface.
  if (!cairo) {
    CDC dc;
    OnDraw(&dc);
    return;
  }
  CDC dc(cairo, client.Width(), client.Height());
  OnDraw(&dc);
  dc.Detach();
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL activate, CView* activateView, CView*) {
  if (activate && activateView == this) SetFocus();
}
