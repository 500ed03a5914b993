// The frame, its view and the document, without a display: creation through the creation
// context, the views of a document and their updates, activation, layout and help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Ui/Document.h"
#include "Platform/Ui/FrameWnd.h"
#include "Platform/Ui/HtmlHelp.h"

namespace {

// Exercises a frame window, its views and a document, and checks which callbacks pass between
// them. CNoteView writes its callbacks into g_log, so a test can compare the order of events as a
// list of strings; the fixture empties that list before each of its tests because it outlives
// them. CHelpFrame collects help requests in place of the usual help call. Views come from a
// CCreateContext that names the runtime class and the document. They go when the frame's window is
// destroyed, except in the last test, where the document goes first.
std::vector<std::string> g_log;

class CNoteView : public CView {
  DECLARE_DYNCREATE(CNoteView)
 public:
  // Logs the end of the view object itself, so a test can tell that destroying the window also
  // deletes the view.
  ~CNoteView() override { g_log.push_back("gone"); }
  void OnDraw(CDC*) override { g_log.push_back("draw"); }
  // The hint becomes part of the entry: UpdateAllViews(first, 7) leaves "update7", and the initial
  // update, with hint 0, leaves "update0".
  void OnUpdate(CView*, LPARAM hint, CObject*) override { g_log.push_back("update" + std::to_string(hint)); }
  void OnActivateView(BOOL activate, CView*, CView*) override { g_log.push_back(activate ? "on" : "off"); }
};
IMPLEMENT_DYNCREATE(CNoteView, CView)

class CHelpFrame : public CFrameWnd {
 public:
  std::vector<DWORD_PTR> requests;
  void WinHelp(DWORD_PTR data, UINT) override { requests.push_back(data); }
};

class FrameWnd : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  // Needs the frame's window to exist already. The result is null if creation fails or the object
  // is not a CView. A second view in the same frame takes its own id, as the callers do with
  // AFX_IDW_PANE_FIRST + 1.
  CView* MakeView(UINT id = AFX_IDW_PANE_FIRST) {
    CCreateContext context{RUNTIME_CLASS(CNoteView), &m_document};
    return dynamic_cast<CView*>(m_frame.CreateView(&context, id));
  }
  // Declared before the frame, so it is destroyed after it; members go in reverse order.
  CDocument m_document;
  CHelpFrame m_frame;
};

TEST_F(FrameWnd, TheFrameMakesItsViewOfTheDocumentAndLaysItOverTheClientArea) {
  CCreateContext context{RUNTIME_CLASS(CNoteView), &m_document};
  ASSERT_TRUE(m_frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, &context));
  ASSERT_EQ(m_document.Views().size(), 1u);
  CView* view = m_document.Views()[0];
  EXPECT_EQ(view->GetDocument(), &m_document);
  EXPECT_EQ(view->GetParentFrame(), &m_frame);
  EXPECT_EQ(view->GetDlgCtrlID(), int(AFX_IDW_PANE_FIRST));
  // A size other than the one given at creation, so the comparison below checks that the view
  // follows a resize.
  m_frame.MoveWindow(0, 0, 400, 250);
  CRect client, pane;
  m_frame.GetClientRect(&client);
  view->GetClientRect(&pane);
  EXPECT_EQ(pane.Size(), client.Size());

  m_frame.InitialUpdateFrame(&m_document, FALSE);
  EXPECT_EQ(g_log, std::vector<std::string>{"update0"});
  // The view goes with the frame's window, and leaves the document.
  m_frame.DestroyWindow();
  EXPECT_TRUE(m_document.Views().empty());
  EXPECT_EQ(g_log.back(), "gone");
}

TEST_F(FrameWnd, TheDocumentWalksAndUpdatesItsViewsButTheSender) {
  ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CView* first = MakeView();
  CView* second = MakeView(AFX_IDW_PANE_FIRST + 1);
  ASSERT_TRUE(first && second);
  std::vector<CView*> walked;
  // GetNextView moves p on, and p becomes null after the last view, which ends the loop.
  for (POSITION p = m_document.GetFirstViewPosition(); p;) walked.push_back(m_document.GetNextView(p));
  EXPECT_EQ(walked, (std::vector<CView*>{first, second}));

  // The first view is the sender and is passed over, so two views give a single entry.
  m_document.UpdateAllViews(first, 7);
  EXPECT_EQ(g_log, std::vector<std::string>{"update7"});
  EXPECT_FALSE(m_document.IsModified());
  m_document.SetModifiedFlag();
  EXPECT_TRUE(m_document.IsModified());

  // Adding twice keeps one entry; a removed view no longer hears of changes.
  m_document.AddView(first);
  m_document.RemoveView(second);
  EXPECT_EQ(m_document.Views().size(), 1u);
  EXPECT_EQ(second->GetDocument(), nullptr);
  g_log.clear();
  m_document.UpdateAllViews(nullptr, 1);
  EXPECT_EQ(g_log, std::vector<std::string>{"update1"});
  m_frame.DestroyWindow();
}

TEST_F(FrameWnd, ActivationTellsBothViewsAndADestroyedActiveViewIsForgotten) {
  ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CView* first = MakeView();
  CView* second = MakeView(AFX_IDW_PANE_FIRST + 1);
  m_frame.SetActiveView(first);
  m_frame.SetActiveView(second);
  // The first view goes on; the switch then tells it "off" before the second hears "on".
  EXPECT_EQ(g_log, (std::vector<std::string>{"on", "off", "on"}));
  EXPECT_EQ(m_frame.GetActiveDocument(), &m_document);
  m_frame.SetActiveView(second);  // already active: nobody hears of it
  EXPECT_EQ(g_log.size(), 3u);
  second->DestroyWindow();
  EXPECT_EQ(m_frame.GetActiveView(), nullptr);
  EXPECT_EQ(m_frame.GetActiveDocument(), nullptr);
  m_frame.DestroyWindow();
}

TEST_F(FrameWnd, F1InTheViewReachesTheFramesHelpRequest) {
  ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CView* view = MakeView();
  // The request starts at the view's window, so a count of one shows that it climbed to the frame
  // and arrived there once.
  EXPECT_TRUE(kv::RequestHelp(view->GetSafeHwnd()));
  EXPECT_EQ(m_frame.requests.size(), 1u);
  m_frame.DestroyWindow();
}

TEST(Document, GoingFirstLeavesItsViewsWithoutADocument) {
  CHelpFrame frame;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CView* view = nullptr;
  {
    // The inner block ends the document's life while the frame and the view still exist.
    CDocument document;
    CCreateContext context{RUNTIME_CLASS(CNoteView), &document};
    view = dynamic_cast<CView*>(frame.CreateView(&context));
    ASSERT_NE(view, nullptr);
  }
  EXPECT_EQ(view->GetDocument(), nullptr);
  frame.DestroyWindow();
}

}  // namespace
