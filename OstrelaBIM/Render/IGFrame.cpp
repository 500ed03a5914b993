/*
 * Builds the control's child frame with its 3D views and floating tool bar, and links them to the
 * host window. OnCreateClient finds the control window and makes the main view; the bar follows,
 * as it needs that window and the document. Switching panes goes through a posted message that
 * creates or destroys the side views, places the windows and then sets the layout. Whether
 * m_paneViews is empty tells which of the two states the frame is in.
 */
#include "OstrelaBIM/Render/IGFrame.h"

#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewDocument.h"

namespace {

// A static inside the function is set up at first use, so a factory can be installed even during
// the start-up of another file's globals.
FloatingBarFactory& InstalledFloatingBarFactory() {
  static FloatingBarFactory factory = nullptr;
  return factory;
}

// Null when there is no control window or it is not a host; callers test for it.
CFrameHost* HostOf(CWnd* control) { return dynamic_cast<CFrameHost*>(control); }

// The frame's background between the views, so each pane shows where it ends.
constexpr int kPaneGap = 2;
constexpr UINT kTogglePanesMessage = WM_APP + 1;

}  // namespace

void SetFloatingBarFactory(FloatingBarFactory factory) { InstalledFloatingBarFactory() = factory; }

FloatingBarFactory GetFloatingBarFactory() { return InstalledFloatingBarFactory(); }

IMPLEMENT_DYNCREATE(CIGFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CIGFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_MESSAGE(kTogglePanesMessage, &CIGFrame::OnTogglePanes)
END_MESSAGE_MAP()

CIGFrame::CIGFrame() = default;

CIGFrame::~CIGFrame() = default;

BOOL CIGFrame::PreCreateWindow(CREATESTRUCT& cs) {
  cs.dwExStyle &= ~(WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE);
  return CFrameWnd::PreCreateWindow(cs);
}

int CIGFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CFrameWnd::OnCreate(cs) == -1) return -1;
  ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  // Comes after the base class's OnCreate, which runs OnCreateClient and so sets m_controlWindow
  // and the active view that gives the document.
  CreateFloatingBar();
  return 0;
}

BOOL CIGFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  m_controlWindow = GetParent();
  auto* document = context ? dynamic_cast<CViewDocument*>(context->m_pCurrentDoc) : nullptr;
  // The document learns its windows before the view exists, so they are known while the view is
  // being created.
  if (document) document->SetHostWindows(m_controlWindow, this);
  m_mainView = dynamic_cast<CIGView*>(CreateView(context, AFX_IDW_PANE_FIRST));
  // The frame is still created when the view is not; the other methods therefore test m_mainView.
  if (!m_mainView) return TRUE;
  m_mainView->SetPane(0);
  SetActiveView(m_mainView, TRUE);
  // OnViewContextReady is called with the view's context already current.
  m_mainView->MakeCurrentRC();
  if (document) document->OnViewContextReady(*m_mainView);
  return TRUE;
}

void CIGFrame::CreateFloatingBar() {
  const FloatingBarFactory factory = GetFloatingBarFactory();
  std::unique_ptr<CFloatingBar> bar = factory ? factory() : nullptr;
  if (!bar) return;
  auto* document = dynamic_cast<CViewDocument*>(GetActiveDocument());
  // A bar that fails to create is dropped here, and the host never hears of it.
  if (!bar->Create(this, document)) return;
  m_floatingBar = std::move(bar);
  // The host gets a plain pointer; the frame keeps ownership and takes the pointer back in
  // OnDestroy.
  if (CFrameHost* host = HostOf(m_controlWindow)) host->SetFloatingBar(m_floatingBar.get());
}

void CIGFrame::OnDestroy() {
  // The main view goes last, giving back the lists its views shared.
  ClosePaneViews();
  CFrameWnd::OnDestroy();
  if (!m_floatingBar) return;
  // The host lets go first, so no command can reach a bar that is being destroyed.
  if (CFrameHost* host = HostOf(m_controlWindow)) host->SetFloatingBar(nullptr);
  m_floatingBar->DestroyWindow();
  m_floatingBar.reset();
}

// Records the number and refreshes the projection; it opens or closes no view.
void CIGFrame::SetLayout(int layout) {
  m_layout = layout;
  if (m_mainView) m_mainView->UpdateProjection();
}

void CIGFrame::TogglePanes() {
  if (GetSafeHwnd()) PostMessage(kTogglePanesMessage);
}

LRESULT CIGFrame::OnTogglePanes(WPARAM, LPARAM) {
  if (!m_mainView) return 0;
  if (m_paneViews.empty()) {
    ShowPaneViews();
  } else {
    ClosePaneViews();
    // The focus may have been in a pane that has just gone.
    m_mainView->SetFocus();
  }
  // Places the windows first, so the projection is updated after the main view has its new size.
  RecalcLayout();
  SetLayout(m_paneViews.empty() ? kOnePane : kSeveralPanes);
  return 0;
}

void CIGFrame::ShowPaneViews() {
  CViewDocument* document = m_mainView->ViewDocument();
  CCreateContext context{RUNTIME_CLASS(CIGView), m_mainView->GetDocument()};
  // Panes are numbered from 1 here, 0 being the main view's, and the first missing number ends the
  // loop. The pane number also keeps the child window ids apart.
  for (int pane = 1; document && document->GetPane(pane); ++pane) {
    auto* view = dynamic_cast<CIGView*>(CreateView(&context, AFX_IDW_PANE_FIRST + UINT(pane)));
    if (!view) break;
    view->SetPane(pane);
    // Called by hand, because these views are made after the frame's own initial update.
    view->OnInitialUpdate();
    m_paneViews.push_back(view);
  }
  m_mainView->MakeCurrentRC();
}

void CIGFrame::ClosePaneViews() {
  if (m_paneViews.empty()) return;
  // The active view must not be one that is about to be destroyed, or the frame would keep a
  // dangling pointer.
  if (GetActiveView() != m_mainView) SetActiveView(m_mainView);
  // With the main view's context current the views that go release nothing they shared.
  if (m_mainView) m_mainView->MakeCurrentRC();
  for (CIGView* view : m_paneViews) view->DestroyWindow();
  // The views delete themselves with their windows, so the pointers are dead by now.
  m_paneViews.clear();
}

// With side views it places all panes itself. A 1000 x 600 client with two side views gives the
// main view 499 x 600 at x 0, and the others 499 wide at x 501: one at y 0, 298 high, and one at y
// 300, 300 high.
void CIGFrame::RecalcLayout(BOOL notify) {
  if (m_paneViews.empty() || !m_mainView) {
    CFrameWnd::RecalcLayout(notify);
    return;
  }
  CRect client;
  GetClientRect(&client);
  const int half = client.Width() / 2, count = int(m_paneViews.size());
  m_mainView->MoveWindow(0, 0, half - kPaneGap / 2, client.Height());
  for (int i = 0; i < count; ++i) {
    // Multiplying before dividing spreads the remainder and ends the last pane exactly at the
    // bottom: 601 over three panes gives edges 0, 200, 400 and 601.
    const int top = client.Height() * i / count, bottom = client.Height() * (i + 1) / count;
    m_paneViews[std::size_t(i)]->MoveWindow(half + kPaneGap / 2, top, client.Width() - half - kPaneGap / 2,
                                            bottom - top - (i + 1 < count ? kPaneGap : 0));
  }
}

void CIGFrame::WinHelp(DWORD_PTR, UINT) {
  CFrameHost* host = HostOf(m_controlWindow);
  if (!host) return;
  SHORT requested = 1;
  // The variant holds the address of the local, so it is valid only until this method returns.
  const CComVariant args[] = {CComVariant(&requested)};
  host->FireControlEvent(kHelpRequestedEvent, args);
}
