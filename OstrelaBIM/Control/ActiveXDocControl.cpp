/*
 * Ties the life of a hosted document to the window messages of the control. WM_CREATE runs the
 * derived class's own step, opens the document through the template and starts the refresh timer;
 * sizing and timer messages then keep the frame fitted and its commands current. Closing takes two
 * steps: WM_DESTROY cuts the links while the child windows still exist, and PostNcDestroy frees
 * the document once they are gone. m_frame is the shared sign that a document is open, and
 * m_created records that the derived class's creation step must be matched by its destruction
 * step.
 */
#include "OstrelaBIM/Control/ActiveXDocControl.h"

#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "Platform/Ui/Messages.h"

namespace {

// The hit-test code of a window's client area.
constexpr UINT kHitClient = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CActiveXDocControl, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_DESTROY()
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CActiveXDocControl::CActiveXDocControl() = default;

// Virtual calls made from here no longer reach a derived class. One that overrides
// OnControlDestroyed has to destroy the window in its own destructor to have that override run.
CActiveXDocControl::~CActiveXDocControl() {
  if (GetSafeHwnd()) DestroyWindow();
}

bool CActiveXDocControl::CreateControlWindow(CWnd* parent, const RECT& rect, UINT id) {
  if (GetSafeHwnd() || !parent || !parent->GetSafeHwnd()) return false;
  // m_created is set at the end of OnCreate, during CreateEx, so it is tested after the call.
  return CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id) && m_created;
}

CWnd* CActiveXDocControl::ControlWindow() const { return GetSafeHwnd() ? const_cast<CActiveXDocControl*>(this) : nullptr; }

void CActiveXDocControl::DestroyControlWindow() {
  if (GetSafeHwnd()) DestroyWindow();
}

CIGDoc* CActiveXDocControl::MainDocument() const { return m_frame ? m_template.Document() : nullptr; }

// The arguments are first converted to the kinds declared for the event; when that conversion
// fails, the event is not fired.
void CActiveXDocControl::FireControlEvent(DISPID id, std::span<const CComVariant> args) {
  std::vector<CComVariant> values;
  if (host_event::ToEventKinds(id, args, values)) OnEvent(id, values);
}

int CActiveXDocControl::OnCreate(LPCREATESTRUCT) {
  // Returning -1 makes the window creation fail. m_created is still false then, so PostNcDestroy
  // does not call OnControlDestroyed for a step that did not succeed.
  if (!OnControlCreated()) return -1;
  m_template.SetParentWindow(this);
  m_frame = nullptr;
  // A document that cannot be opened does not fail the control: the window stays, with a null
  // frame that the other handlers test for.
  if (CIGDoc* document = m_template.OpenNewDocument()) {
    document->SetEventSink(this);
    m_frame = m_template.Frame();
    m_frame->ShowWindow(SW_SHOWNORMAL);
  }
  SetTimer(kRefreshTimer, kRefreshPeriodMs);
  m_created = true;
  return 0;
}

void CActiveXDocControl::OnSize(UINT, int, int) {
  if (!m_frame) return;
  CRect client;
  GetClientRect(&client);
  m_frame->MoveWindow(&client, TRUE);
}

void CActiveXDocControl::OnTimer(UINT_PTR) {
  SendMessageToDescendants(WM_IDLEUPDATECMDUI, 1, 0, TRUE, FALSE);
  CWnd* bar = m_floatingBar ? m_floatingBar->Window() : nullptr;
  // The floating bar gets a send of its own, and just while it is visible, so a hidden bar costs
  // no updates.
  if (bar && bar->GetSafeHwnd() && bar->IsWindowVisible()) bar->SendMessageToDescendants(WM_IDLEUPDATECMDUI, 1, 0, TRUE, FALSE);
}

void CActiveXDocControl::OnDestroy() {
  KillTimer(kRefreshTimer);
  m_template.SaveDocumentFile();
  // The sink is removed while the document is still alive, so nothing it does during the rest of
  // the teardown is reported to the host.
  if (CIGDoc* document = m_template.Document()) document->SetEventSink(nullptr);
  m_frame = nullptr;
}

BOOL CActiveXDocControl::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
  // The hosted view sets its own cursor.
  if (window == this && hitTest == kHitClient) return TRUE;
  return CWnd::OnSetCursor(window, hitTest, message);
}

void CActiveXDocControl::PostNcDestroy() {
  // The window tree is gone, views first: now the document may go.
  m_template.ReleaseDocument();
  if (m_created) OnControlDestroyed();
  m_created = false;
}
