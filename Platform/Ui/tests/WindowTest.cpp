/*
 * Exercises windows through both the CWnd methods and the handle functions: message delivery,
 * command routing, family, lifetime, timers, error reports and posting from other threads. Most
 * tests create recorder windows with the fixture's Make, act on them, and compare the shared log
 * with the exact order expected. Creation itself logs a size, so tests clear the log before the
 * part they check. Posted messages and timers stand still until the test calls PumpPostedMessages
 * or ElapseTimers, which keeps the results independent of the clock. The fixture also checks that
 * each test leaves as many windows as it found.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Core/Exception.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/WindowPlacement.h"
#include "Platform/Ui/WxPeer.h"

namespace {

constexpr UINT WM_PING = WM_USER + 10;
constexpr UINT WM_PONG = WM_USER + 11;
constexpr UINT ID_FILE_SAVE = 100;
// Both ends belong to the range: the tests send 204, which is handled, and 210, the first id past
// it, which is not.
constexpr UINT ID_EDIT_FIRST = 200;
constexpr UINT ID_EDIT_LAST = 209;
constexpr UINT ID_LOCKED = 300;
constexpr int IDC_LIST = 1001;

// Records every message it handles, in order, as "name:wParam:lParam".
class CRecorder : public CWnd {
 public:
  // Not owned. Windows of one test point at the same vector, so the order between windows shows as
  // well as the order within one.
  std::vector<std::string>* log = nullptr;
  // Not owned; null means that a ping is answered here instead of being passed on.
  CRecorder* partner = nullptr;
  std::string name;

  // Does nothing without a log, so a recorder can be used before one is attached.
  void Note(const std::string& what) {
    if (log) log->push_back(name + ":" + what);
  }

 protected:
  // The count in wParam falls by one at each hop, which ends the recursion even when two windows
  // are each other's partners. The last window returns lParam, and each one before it adds 10.
  LRESULT OnPing(WPARAM wParam, LPARAM lParam) {
    Note("ping" + std::to_string(wParam));
    // A handler may send further messages; the answer comes back before this one returns.
    if (partner && wParam > 0) return 10 + partner->SendMessage(WM_PING, wParam - 1, lParam);
    return LRESULT(lParam);
  }
  LRESULT OnPong(WPARAM wParam, LPARAM) {
    Note("pong" + std::to_string(wParam));
    return 0;
  }
  void OnSize(UINT type, int cx, int cy) {
    Note("size" + std::to_string(type) + "," + std::to_string(cx) + "," + std::to_string(cy));
  }
  void OnLButtonDown(UINT flags, CPoint point) {
    Note("down" + std::to_string(flags) + "," + std::to_string(point.x) + "," + std::to_string(point.y));
  }
  void OnDestroy() { Note("destroy"); }
  void OnTimer(UINT_PTR id) { Note("timer" + std::to_string(id)); }
  void OnFileSave() { Note("save"); }
  void OnEditRange(UINT id) { Note("edit" + std::to_string(id)); }
  void OnLocked() { Note("locked"); }
  // Refuses the command each time it is asked, so OnLocked should not run; a "locked" entry in the
  // log would show that the update handler was not consulted.
  void OnUpdateLocked(CCmdUI* cmdUi) { cmdUi->Enable(FALSE); }
  // The value stored through the result pointer is what the sender of WM_NOTIFY gets back; 7 is
  // told apart from the 0 of an unhandled notification.
  void OnListChanged(NMHDR* header, LRESULT* result) {
    Note("changed" + std::to_string(header->idFrom));
    *result = 7;
  }
  // The repeat count is the low word of lParam: MAKELPARAM(2, 0) is logged as "x2".
  void OnKeyDown(UINT key, UINT repeat, UINT) { Note("key" + std::to_string(key) + "x" + std::to_string(repeat)); }

  DECLARE_MESSAGE_MAP()
};

// Messages reach the handlers only through these entries; a handler without its entry is not
// called. ON_NOTIFY matches the notification code and the control's id together, so the same code
// from another control goes unhandled.
BEGIN_MESSAGE_MAP(CRecorder, CWnd)
  ON_MESSAGE(WM_PING, &CRecorder::OnPing)
  ON_MESSAGE(WM_PONG, &CRecorder::OnPong)
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_DESTROY()
  ON_WM_TIMER()
  ON_WM_KEYDOWN()
  ON_COMMAND(ID_FILE_SAVE, &CRecorder::OnFileSave)
  ON_COMMAND_RANGE(ID_EDIT_FIRST, ID_EDIT_LAST, &CRecorder::OnEditRange)
  ON_COMMAND(ID_LOCKED, &CRecorder::OnLocked)
  ON_UPDATE_COMMAND_UI(ID_LOCKED, &CRecorder::OnUpdateLocked)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, &CRecorder::OnListChanged)
END_MESSAGE_MAP()

// A derived class handles one message itself and leaves the rest to its base's map.
class CDerivedRecorder : public CRecorder {
 protected:
  // Hides the base's method rather than overriding a virtual one: the map entry below is what
  // selects it. The answer 99 differs from the base's 0, so the result tells which one ran.
  LRESULT OnPong(WPARAM wParam, LPARAM) {
    Note("derived-pong" + std::to_string(wParam));
    return 99;
  }
  DECLARE_MESSAGE_MAP()
};

// The second argument names the map searched when this one has no entry, which is how WM_PING
// still arrives at CRecorder::OnPing.
BEGIN_MESSAGE_MAP(CDerivedRecorder, CRecorder)
  ON_MESSAGE(WM_PONG, &CDerivedRecorder::OnPong)
END_MESSAGE_MAP()

// Fails the handling of its messages and timers in the way wParam (the timer id) says.
class CFaulty : public CRecorder {
 protected:
  // Values other than 1 to 4 throw nothing, so 0 serves as the message that succeeds after the
  // failing ones.
  static void Fail(UINT_PTR how) {
    if (how == 1) AfxThrowFileException(CFileException::fileNotFound, 0, "tabla.tcl");
    if (how == 2) AfxThrowUserException();
    if (how == 3) throw std::runtime_error("fallo");
    if (how == 4) AfxThrowArchiveException(CArchiveException::endOfFile);
  }
  // Noted before failing, so the log proves delivery even when the handler is left by an
  // exception.
  LRESULT OnPing(WPARAM wParam, LPARAM) {
    Note("ping" + std::to_string(wParam));
    Fail(wParam);
    return 0;
  }
  void OnTimer(UINT_PTR id) {
    Note("timer" + std::to_string(id));
    // Must come before Fail: a throw skips the rest of the handler, and the timer would stay alive
    // and fail again at its next due time.
    KillTimer(id);
    Fail(id);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFaulty, CRecorder)
  ON_MESSAGE(WM_PING, &CFaulty::OnPing)
  ON_WM_TIMER()
END_MESSAGE_MAP()

class WindowTest : public ::testing::Test {
 protected:
  // Empties the queue of what an earlier test may have left, since the tests compare the number of
  // messages delivered.
  void SetUp() override { kv::PumpPostedMessages(); }
  // Runs after the test's body has returned, when its local windows are already destroyed; a
  // difference means that a window outlived its object.
  void TearDown() override { EXPECT_EQ(kv::WindowCount(), m_windowsBefore); }

  // The log and name are set before CreateEx because creation already sends WM_SIZE to the
  // handler. With a parent the window is a visible child, without one a popup that is not shown. A
  // failed ASSERT_TRUE here leaves only Make, and the test goes on.
  void Make(CRecorder& window, const char* name, CWnd* parent = nullptr, int id = 0,
            const CRect& rect = CRect(0, 0, 100, 50)) {
    window.log = &log;
    window.name = name;
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_POPUP;
    ASSERT_TRUE(window.CreateEx(0, "Recorder", name, style, rect, parent, UINT(id)));
  }

  std::vector<std::string> log;
  // Taken while the fixture is constructed, before SetUp and before the test creates a window.
  int m_windowsBefore = kv::WindowCount();
};

// The answer is built on the way back: b answers ping 0 with 5, then a makes it 15, b 25 and a 35.
// Were sending deferred, neither this sum nor the nested order of the log could come out.
TEST_F(WindowTest, SendMessageIsSynchronousInOrderAndReentrant) {
  CRecorder a, b;
  Make(a, "a");
  Make(b, "b");
  a.partner = &b;
  b.partner = &a;
  log.clear();

  // a -> b -> a -> b: each answer is 10 more than the inner one, and the log shows the nesting.
  EXPECT_EQ(::SendMessage(a.m_hWnd, WM_PING, 3, 5), 35);
  EXPECT_EQ(log, (std::vector<std::string>{"a:ping3", "b:ping2", "a:ping1", "b:ping0"}));

  log.clear();
  a.SendMessage(WM_PONG, 1);
  a.SendMessage(WM_PONG, 2);
  b.SendMessage(WM_PONG, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"a:pong1", "a:pong2", "b:pong3"}));
}

TEST_F(WindowTest, PostedMessagesWaitForThePumpAndKeepTheirOrder) {
  CRecorder a, b;
  Make(a, "a");
  Make(b, "b");
  log.clear();
  // Posting through the handle and through the object must share one queue, or the order across a
  // and b would be lost.
  EXPECT_TRUE(::PostMessage(a.m_hWnd, WM_PONG, 1, 0));
  EXPECT_TRUE(b.PostMessage(WM_PONG, 2));
  EXPECT_TRUE(a.PostMessage(WM_PONG, 3));
  EXPECT_TRUE(log.empty());
  // The pump returns how many messages it delivered; a dropped one does not count, as the 0
  // further down shows.
  EXPECT_EQ(kv::PumpPostedMessages(), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"a:pong1", "b:pong2", "a:pong3"}));

  // A message posted to a window destroyed before delivery is dropped; posting to a dead handle fails.
  log.clear();
  b.PostMessage(WM_PONG, 4);
  // Copied first, because destroying the window clears the object's own handle.
  const HWND gone = b.m_hWnd;
  b.DestroyWindow();
  EXPECT_EQ(kv::PumpPostedMessages(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"b:destroy"}));
  EXPECT_FALSE(::PostMessage(gone, WM_PONG, 5, 0));
  // A living recorder would answer this ping with its lParam, 42; the 0 shows that no handler ran.
  EXPECT_EQ(::SendMessage(gone, WM_PING, 0, 42), 0);
}

TEST_F(WindowTest, StandardMessagesUnpackTheirParameters) {
  CRecorder a;
  Make(a, "a", nullptr, 0, CRect(10, 20, 110, 70));
  EXPECT_EQ(log, (std::vector<std::string>{"a:size0,100,50"}));  // creation tells the size once
  log.clear();
  a.MoveWindow(10, 20, 100, 50);  // same size: no WM_SIZE
  a.MoveWindow(0, 0, 300, 200);
  // The flags 1 and 4 make the 5 in the log. WORD(-5) is 0xFFFB, which has to be sign-extended on
  // unpacking: a point left of the window would otherwise arrive as 65531.
  a.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(WORD(-5), 17));
  a.SendMessage(WM_KEYDOWN, VK_ESCAPE, MAKELPARAM(2, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"a:size0,300,200", "a:down5,-5,17", "a:key27x2"}));
  CRect client;
  a.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 300, 200));
}

TEST_F(WindowTest, CommandsRouteByIdAndUpdateHandlersCanDisableThem) {
  CRecorder a;
  Make(a, "a");
  log.clear();
  a.SendMessage(WM_COMMAND, ID_FILE_SAVE);
  a.SendMessage(WM_COMMAND, ID_EDIT_FIRST + 4);
  a.SendMessage(WM_COMMAND, ID_EDIT_LAST + 1);  // outside the range: nobody
  a.SendMessage(WM_COMMAND, ID_LOCKED);          // disabled by its update handler: swallowed
  EXPECT_EQ(log, (std::vector<std::string>{"a:save", "a:edit204"}));

  // The header carries its own id and code, and wParam repeats the id.
  NMHDR header{nullptr, IDC_LIST, LVN_ITEMCHANGED};
  EXPECT_EQ(a.SendMessage(WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&header)), 7);
  // No map entry has id 1002: the answer is 0, and the last log entry is still that of the first
  // notification.
  header.idFrom = IDC_LIST + 1;
  EXPECT_EQ(a.SendMessage(WM_NOTIFY, IDC_LIST + 1, reinterpret_cast<LPARAM>(&header)), 0);
  EXPECT_EQ(log.back(), "a:changed1001");
}

// Pong is answered by the derived map with 99. Ping has no entry there and falls back to the base,
// which returns the 8 passed as lParam.
TEST_F(WindowTest, DerivedMapsOverrideAndFallBackToTheBase) {
  CDerivedRecorder d;
  Make(d, "d");
  log.clear();
  EXPECT_EQ(d.SendMessage(WM_PONG, 1), 99);
  EXPECT_EQ(d.SendMessage(WM_PING, 0, 8), 8);
  EXPECT_EQ(log, (std::vector<std::string>{"d:derived-pong1", "d:ping0"}));
}

TEST_F(WindowTest, FamilyAndHandles) {
  CRecorder frame, child, grandchild;
  Make(frame, "frame");
  // A child's rectangle is given relative to its parent. The frame stands at (0, 0), so the screen
  // rectangle checked below has the same numbers.
  Make(child, "child", &frame, IDC_LIST, CRect(5, 6, 55, 36));
  Make(grandchild, "grandchild", &child, 7);
  EXPECT_TRUE(::IsWindow(child.m_hWnd));
  EXPECT_EQ(::GetParent(child.m_hWnd), frame.m_hWnd);
  EXPECT_EQ(::GetParent(frame.m_hWnd), nullptr);
  EXPECT_EQ(child.GetParent(), &frame);
  EXPECT_EQ(frame.GetDlgItem(IDC_LIST), &child);
  EXPECT_EQ(::GetDlgItem(frame.m_hWnd, 7), nullptr);  // only direct children
  EXPECT_EQ(grandchild.GetTopLevelParent(), &frame);
  EXPECT_TRUE(frame.IsChild(&grandchild));
  EXPECT_EQ(CWnd::FromHandle(grandchild.m_hWnd), &grandchild);

  CRect rect;
  child.GetWindowRect(&rect);
  EXPECT_EQ(rect, CRect(5, 6, 55, 36));
  CPoint p(1, 1);
  grandchild.ClientToScreen(&p);
  // Offsets add up along the parents: (1, 1) plus the grandchild's (0, 0), the child's (5, 6) and
  // the frame's (0, 0).
  EXPECT_EQ(p, CPoint(6, 7));

  frame.ShowWindow(SW_HIDE);
  EXPECT_FALSE(child.IsWindowVisible());  // hidden with its parent
  frame.ShowWindow(SW_SHOW);
  // The child was not shown again itself: its own visible state lasted while the parent was
  // hidden.
  EXPECT_TRUE(child.IsWindowVisible());

  child.SetWindowText("Válvula");
  CString text;
  child.GetWindowText(text);
  EXPECT_EQ(text, "Válvula");
  char buffer[4];
  // The count leaves out the terminating zero. Three characters and that zero fill the four bytes,
  // so "á" has to be a single byte in the character set used here.
  EXPECT_EQ(::GetWindowText(child.m_hWnd, buffer, 4), 3);  // cut to the buffer, terminated
  EXPECT_STREQ(buffer, "Vál");
}

TEST_F(WindowTest, AWindowWithoutPeerKeepsTheBoundsOfWhatWasInvalidatedUntilValidated) {
  CRecorder frame;
  Make(frame, "frame");
  CRect update;
  // A new window has nothing to repaint, so the rectangles below are due to the test's own calls.
  EXPECT_FALSE(::GetUpdateRect(frame.m_hWnd, &update, FALSE));
  const CRect a(10, 10, 20, 20), b(30, 5, 40, 15);
  ::InvalidateRect(frame.m_hWnd, &a, TRUE);
  EXPECT_TRUE(::GetUpdateRect(frame.m_hWnd, &update, FALSE));
  EXPECT_EQ(update, a);
  ::InvalidateRect(frame.m_hWnd, &b, TRUE);
  ::GetUpdateRect(frame.m_hWnd, &update, FALSE);
  // One rectangle is kept, not a list: the smallest left and top (10 and 5) with the largest right
  // and bottom (40 and 20). It also covers ground that neither a nor b touched.
  EXPECT_EQ(update, CRect(10, 5, 40, 20));
  ::ValidateRect(frame.m_hWnd, nullptr);
  EXPECT_FALSE(::GetUpdateRect(frame.m_hWnd, &update, FALSE));
  ::InvalidateRect(frame.m_hWnd, nullptr, TRUE);  // the whole client area
  ::GetUpdateRect(frame.m_hWnd, &update, FALSE);
  EXPECT_EQ(update, CRect(0, 0, 100, 50));
}

TEST_F(WindowTest, DestroyingNotifiesParentFirstAndRetiresEveryHandle) {
  CRecorder frame, child, grandchild;
  Make(frame, "frame");
  Make(child, "child", &frame, 1);
  Make(grandchild, "grandchild", &child, 2);
  // Copied before the destruction, which sets m_hWnd of the objects to null.
  const HWND handles[] = {frame.m_hWnd, child.m_hWnd, grandchild.m_hWnd};
  log.clear();
  EXPECT_TRUE(frame.DestroyWindow());
  EXPECT_EQ(log, (std::vector<std::string>{"frame:destroy", "child:destroy", "grandchild:destroy"}));
  for (HWND h : handles) EXPECT_FALSE(::IsWindow(h));
  EXPECT_EQ(child.m_hWnd, nullptr);
  // With no window left, a second call reports failure and the log gets no second "destroy".
  EXPECT_FALSE(frame.DestroyWindow());

  // A new window never gets an old handle back.
  CRecorder again;
  Make(again, "again");
  for (HWND h : handles) EXPECT_NE(again.m_hWnd, h);
}

TEST_F(WindowTest, AnObjectGoingOutOfScopeTakesItsWindowAlong) {
  // Declared outside the block so that the handle can be tested once its object is gone.
  HWND hwnd = nullptr;
  {
    CRecorder scoped;
    Make(scoped, "scoped");
    hwnd = scoped.m_hWnd;
  }
  EXPECT_FALSE(::IsWindow(hwnd));
}

TEST_F(WindowTest, SubclassingMovesTheMessagesToTheNewObject) {
  CRecorder frame;
  Make(frame, "frame");
  CWnd plain;
  ASSERT_TRUE(plain.Create("Edit", "before", WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 55));
  // Separates the object from its window without destroying it; the window lives on as the frame's
  // child 55 and can be taken over.
  const HWND hwnd = plain.Detach();
  CRecorder taken;
  // Set by hand, because Make would create a second window instead of leaving the object free for
  // the existing one.
  taken.log = &log;
  taken.name = "taken";
  ASSERT_TRUE(taken.SubclassDlgItem(55, &frame));
  EXPECT_EQ(taken.m_hWnd, hwnd);
  CString text;
  taken.GetWindowText(text);
  EXPECT_EQ(text, "before");  // the state stayed with the handle
  log.clear();
  ::SendMessage(hwnd, WM_PONG, 6, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"taken:pong6"}));
}

// Time moves only by the amounts given to ElapseTimers, and they add up: 99 and 201 reach 300. One
// call may fire a timer several times, interleaved with others by due time.
TEST_F(WindowTest, TimersFireInDueOrderUntilKilled) {
  CRecorder a;
  Make(a, "a");
  log.clear();
  a.SetTimer(1, 100);
  a.SetTimer(2, 250);
  kv::ElapseTimers(99);
  EXPECT_TRUE(log.empty());
  kv::ElapseTimers(201);  // now at 300 ms: timer 1 at 100, 200, 300 and timer 2 at 250
  EXPECT_EQ(log, (std::vector<std::string>{"a:timer1", "a:timer1", "a:timer2", "a:timer1"}));
  log.clear();
  EXPECT_TRUE(a.KillTimer(1));
  EXPECT_FALSE(a.KillTimer(1));
  // Runs from 300 to 600 ms, where timer 2 is due once, at 500; the killed timer 1 would have
  // fired three times.
  kv::ElapseTimers(300);
  EXPECT_EQ(log, (std::vector<std::string>{"a:timer2"}));
}

// The framework's error report: an error leaving one message's handling is shown to the user (a
// user exception was shown by whoever threw it) and the next message is still delivered.
TEST_F(WindowTest, AnErrorLeavingAPostedMessageOrATimerIsReportedAndTheLoopGoesOn) {
  CFaulty a;
  Make(a, "a");
  log.clear();
  kv::MessageBoxScript boxes;
  // Two answers are enough: only the file error and the end of file put up a box here. Neither the
  // user exception nor the std::runtime_error does.
  boxes.Answer(IDOK).Answer(IDOK);
  for (WPARAM how : {1, 2, 3, 0}) a.PostMessage(WM_PING, how);
  // Messages whose handlers threw count as delivered too, and the last one, which does not throw,
  // proves that the loop went on.
  EXPECT_EQ(kv::PumpPostedMessages(), 4);
  a.SetTimer(4, 10);
  kv::ElapseTimers(10);
  EXPECT_EQ(log, (std::vector<std::string>{"a:ping1", "a:ping2", "a:ping3", "a:ping0", "a:timer4"}));
  EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"No se encuentra el fichero: tabla.tcl", "Fin de archivo inesperado."}));
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
}

TEST_F(WindowTest, DialogItemIntegers) {
  CRecorder frame;
  Make(frame, "frame");
  CWnd edit;
  ASSERT_TRUE(edit.Create("Edit", "", WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 10));
  struct Case {
    const char* text;
    BOOL isSigned;
    BOOL translated;
    UINT value;
  };
  const Case cases[] = {
      {"42", TRUE, TRUE, 42},         {" -7 ", TRUE, TRUE, UINT(-7)}, {"-7", FALSE, FALSE, 0},
      {"12abc", TRUE, FALSE, 0},      {"", TRUE, FALSE, 0},           {"99999999999", TRUE, FALSE, 0},
      {"4294967295", FALSE, TRUE, 4294967295u},
  };
  for (const Case& c : cases) {
    frame.SetDlgItemText(10, c.text);
    // Neither TRUE nor FALSE, so a call that leaves the flag untouched fails the check.
    BOOL translated = -1;
    // A failed conversion returns 0, which only the flag tells from a real zero. Surrounding
    // blanks are accepted, while trailing letters, an empty text, overflow and a minus sign in an
    // unsigned reading are not. A signed -7 comes back as its unsigned bit pattern, 4294967289.
    EXPECT_EQ(frame.GetDlgItemInt(10, &translated, c.isSigned), c.value) << c.text;
    EXPECT_EQ(translated, c.translated) << c.text;
  }
}

// Names are compared without regard to case. Registered numbers start at 0xC000, far above the
// WM_USER messages used here, and 0 reports a refused name.
TEST_F(WindowTest, RegisteredMessagesAreSharedByName) {
  const UINT first = ::RegisterWindowMessage("OstrelaCADClipboardDataFormat");
  EXPECT_GE(first, 0xC000u);
  EXPECT_EQ(::RegisterWindowMessage("ostrelacadclipboarddataformat"), first);
  EXPECT_NE(::RegisterWindowMessage("Another"), first);
  EXPECT_EQ(::RegisterWindowMessage(""), 0u);
}

// A placement read from one window puts another where the first was; a record of another length
// (an older or foreign layout) is refused and moves nothing.
TEST_F(WindowTest, APlacementRecordMovesAWindowWhereAnotherWas) {
  CRecorder first, second;
  Make(first, "first", nullptr, 0, CRect(30, 40, 330, 240));
  Make(second, "second");
  WINDOWPLACEMENT placement{};
  ASSERT_TRUE(GetWindowPlacement(first.m_hWnd, &placement));
  // Three 4-byte integers, two points of 8 bytes and a rectangle of 16 make 44. The record was
  // passed in zeroed, so the length was filled in by the call.
  EXPECT_EQ(placement.length, 44u);
  EXPECT_EQ(placement.showCmd, UINT(SW_SHOWNORMAL));
  EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(30, 40, 330, 240));
  WINDOWPLACEMENT shorter = placement;
  shorter.length = 40;
  EXPECT_FALSE(SetWindowPlacement(second.m_hWnd, &shorter));
  CRect rect;
  second.GetWindowRect(&rect);
  // Still Make's default rectangle: the refused record changed nothing.
  EXPECT_EQ(rect, CRect(0, 0, 100, 50));
  ASSERT_TRUE(SetWindowPlacement(second.m_hWnd, &placement));
  second.GetWindowRect(&rect);
  EXPECT_EQ(rect, CRect(30, 40, 330, 240));
  EXPECT_FALSE(GetWindowPlacement(nullptr, &placement));
  first.DestroyWindow();
  second.DestroyWindow();
}

}  // namespace

#include <thread>

namespace {

// Counts the messages of several workers and checks their order. Its fields need no lock, because
// the handler runs inside PumpPostedMessages on the test's thread while the workers only post.
class CCounter : public CWnd {
 public:
  // One slot per worker, so wParam has to stay below 4. Starting at -1 makes sequence 0 the
  // expected first message.
  std::vector<int> last = std::vector<int>(4, -1);
  bool ordered = true;
  int received = 0;

 protected:
  LRESULT OnWork(WPARAM worker, LPARAM sequence) {
    // Once false it stays false, so a single gap, repeat or swap is still visible at the end.
    ordered = ordered && int(sequence) == last[worker] + 1;
    last[worker] = int(sequence);
    ++received;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCounter, CWnd)
  ON_MESSAGE(WM_USER + 1, &CCounter::OnWork)
END_MESSAGE_MAP()

// Workers post to a window while the UI thread creates and destroys others; every message posted
// to the living window arrives, in each worker's order.
TEST(WindowThreadsTest, WorkersPostWhileTheTableChanges) {
  CCounter counter;
  ASSERT_TRUE(counter.CreateEx(0, "Counter", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
  // The workers capture the handle by value and do not touch the window object.
  const HWND target = counter.m_hWnd;
  constexpr int kPerWorker = 2000;
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([target, w] {
      for (int i = 0; i < kPerWorker; ++i) ::PostMessage(target, WM_USER + 1, WPARAM(w), LPARAM(i));
    });
  // Creating and destroying windows keeps changing the window table while the workers' posts look
  // up their target in it.
  for (int round = 0; round < 500; ++round) {
    CWnd churn;
    churn.CreateEx(0, "Churn", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
    churn.DestroyWindow();
    kv::PumpPostedMessages();
  }
  for (std::thread& worker : workers) worker.join();
  // Messages posted after the last round are still queued. Only once the workers have been joined
  // can one more pump bring the count to its final 8000.
  kv::PumpPostedMessages();
  EXPECT_EQ(counter.received, 4 * kPerWorker);
  EXPECT_TRUE(counter.ordered);
}

}  // namespace

// The toolkit's key codes become the virtual keys accelerator tables and the drawing engine read:
// the keypad's operators apart from the main keys, whose punctuation is never a command key.
TEST(ToolkitKeys, BecomeTheVirtualKeysTablesAndTheEngineRead) {
  // '+' and '=' give one virtual key, and the keypad's arrow joins the main one, whereas the
  // keypad's plus and minus keep codes of their own.
  const std::pair<int, UINT> casos[] = {
      {WXK_NUMPAD_ADD, VK_ADD},       {WXK_NUMPAD_SUBTRACT, VK_SUBTRACT}, {'+', VK_OEM_PLUS},
      {'=', VK_OEM_PLUS},             {'-', VK_OEM_MINUS},                {'.', VK_OEM_PERIOD},
      {',', VK_OEM_COMMA},            {WXK_RIGHT, VK_RIGHT},              {WXK_NUMPAD_RIGHT, VK_RIGHT},
      {WXK_F6, VK_F6},                {WXK_DELETE, VK_DELETE},            {'G', 'G'},
  };
  for (const auto& [codigo, tecla] : casos) EXPECT_EQ(kv::KeyCodeToVirtualKey(codigo), tecla) << codigo;
}
