/*
 * Hosts a document's view in a frame window. The context given to Create arrives in OnCreate,
 * which has OnCreateClient build the view and then lays it out. RecalcLayout finds that view by
 * its control id, while the active view is a separate pointer set through SetActiveView.
 */
#include "Platform/Ui/FrameWnd.h"

#include <memory>

#include "Platform/Ui/Document.h"
#include "Platform/Ui/HtmlHelp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       CCreateContext* context) {
  return CreateEx(0, className, windowName, style, rect, parent, 0, context);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
  // Returning -1 makes the window's creation fail. A context without a view class is no failure:
  // the frame just stays empty.
  if (!OnCreateClient(cs, context)) return -1;
  RecalcLayout();
  return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  if (context && context->m_pNewViewClass) return CreateView(context) != nullptr;
  return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  if (!context || !context->m_pNewViewClass) return nullptr;
  // Owns the object until its window exists, so the early returns delete it.
  std::unique_ptr<CObject> object(context->m_pNewViewClass->CreateObject());
  auto* view = dynamic_cast<CWnd*>(object.get());
  if (!view) return nullptr;
  // A copy, so the caller's context does not get this frame written into it.
  CCreateContext forView = *context;
  forView.m_pCurrentFrame = this;
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, id, &forView)) return nullptr;
  // The window owns the object from here: it goes with the frame's children.
  object.release();
  return view;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* previous = m_pViewActive;
  if (view == previous) return;
  // Set before the notifications, so a view that asks for the active view from OnActivateView gets
  // the new one.
  m_pViewActive = view;
  if (!notify) return;
  if (previous) previous->OnActivateView(FALSE, view, previous);
  if (view) view->OnActivateView(TRUE, view, previous);
}

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

void CFrameWnd::RecalcLayout(BOOL) {
  CWnd* pane = GetDlgItem(int(AFX_IDW_PANE_FIRST));
  // A size message can arrive before the view exists.
  if (!pane) return;
  CRect client;
  GetClientRect(&client);
  pane->MoveWindow(&client);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  RecalcLayout();
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible) {
  // Loops over a copy of the list, so OnInitialUpdate may add views to the document or remove
  // them. Views shown in other frames are passed over.
  if (document)
    for (CView* view : std::vector<CView*>(document->Views()))
      if (view->GetParentFrame() == this) view->OnInitialUpdate();
  if (makeVisible) ShowWindow(SW_SHOW);
}

BOOL CFrameWnd::OnHelpInfo(HELPINFO* info) {
  WinHelp(info ? info->dwContextId : 0, HELP_CONTEXT);
  return TRUE;
}

// Empty on purpose of overriding: a derived frame answers the help request here.
void CFrameWnd::WinHelp(DWORD_PTR, UINT) {}
