// The progress window with a log, with real widgets: the owner disabled while it is up, the
// percentage, the log's styles saved as RTF, the elapsed time, cancel with and without its
// confirmation, the keys before and after the job's end, a cancel while paused and the buttons'
// pictures. The screenshots are written for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "OstrelaBIM/UiKit/DlgTextProgress.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Beep.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Exercises the progress window as a running job would, without a modal loop: a test creates it
// over a real owner frame, calls its methods directly and sends it the commands and keys of a
// user. The fixture answers message boxes through a hook that records each question and returns
// the current answer, so a test sets the answer before the cancel that may ask. A cancel stays
// pending until IsCancelRequested takes it. The pause command holds its sender until another
// message ends the pause, so the tests post that message before they send the pause.
class GuiDlgTextProgress : public ::testing::Test {
 protected:
  // The dialog's resources and strings are linked before any test creates the dialog, and the
  // frame becomes the application's main window.
  void SetUp() override {
    module.Link(bimui::ColorChooserResources());
    module.Link({bimui::UiStringTable(), {}});
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "Kelvora", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 700, 500, nullptr, nullptr));
    app.m_pMainWnd = &frame;
    // The hook captures the fixture, so it must not stay installed after the test; the earlier one
    // is kept for TearDown.
    previousHook = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& request) {
      questions.push_back(request.text);
      return answer;
    });
  }
  // Undoes SetUp in reverse order, so the application does not keep a pointer to the destroyed
  // frame.
  void TearDown() override {
    kv::SetMessageBoxHook(previousHook);
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
  }
  CString Percent(CDlgTextProgress& dialog) {
    CString text;
    dialog.GetDlgItemText(bimui::IDC_LOG_PERCENT, text);
    return text;
  }
  // Hands the key, addressed to the log, straight to PreTranslateMessage, where a message loop
  // would offer it before dispatching. The key is not dispatched afterwards, so what follows comes
  // from that method alone.
  static void Press(CDlgTextProgress& dialog, WPARAM key) {
    MSG msg{dialog.m_Log.m_hWnd, WM_KEYDOWN, key, 0, 0, {0, 0}};
    dialog.PreTranslateMessage(&msg);
  }

  // Members are built in this order and destroyed in reverse, so the module exists before its
  // scope and outlives it.
  kv::Module module{"Host", {}};
  kv::ModuleScope scope{module};
  CWinApp app{"Kelvora"};
  CWnd frame;
  kv::MessageBoxAnswerer previousHook;
  std::vector<CString> questions;
  // Refuses by default, so a test that wants a confirmed cancel has to say so.
  int answer = IDNO;
};

TEST_F(GuiDlgTextProgress, RunsWithItsOwnerDisabledAndSavesTheLogWithItsColours) {
  const auto report = std::filesystem::temp_directory_path() / "bim91-informe_Log.rtf";
  {
    // The inner block destroys the dialog before the owner and the saved file are checked.
    CDlgTextProgress dialog(0);
    dialog.m_bShowSave = 1;
    ASSERT_TRUE(dialog.Create(&frame));
    EXPECT_FALSE(frame.IsWindowEnabled());
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_STREQ(caption.GetString(), "Progreso");

    struct Case {
      int pos;
      const char* shown;
    };
    // Positions beyond the end wrap round, while exactly 100 stays at 100%: 150 leaves a remainder
    // of 50, and 200 leaves 0.
    for (const Case& c : {Case{40, "40%"}, Case{100, "100%"}, Case{150, "50%"}, Case{200, "0%"}}) {
      dialog.ShowProgressPercent(c.pos);
      EXPECT_STREQ(Percent(dialog).GetString(), c.shown) << c.pos;
    }
    dialog.ShowProgressPercent(37);
    for (const int upper : {0, -10}) {  // an empty or inverted range divides by nothing
      dialog.m_nUpper = upper;
      dialog.ShowProgressPercent(5);
      EXPECT_STREQ(Percent(dialog).GetString(), "100%") << upper;
    }
    dialog.m_nUpper = 100;

    dialog.AddStyledText("Cálculo de la red\r\n", 1);
    dialog.AddStyledText("Tramo T-1\t12,5 bar\r\n", 3);
    dialog.AddStyledText("Tramo T-2 sin diámetro\r\n", 4);
    // 3661 seconds are 3600 + 60 + 1, one of each unit, which also checks the singular names; the
    // zero days must be left out.
    dialog.AppendElapsedTime(1000, 1000 + 3661);
    dialog.m_Progress.SetPos(60);
    dialog.SetFinished();
    EXPECT_TRUE(dialog.GetDlgItem(bimui::IDC_LOG_SAVE)->IsWindowEnabled());
    EXPECT_TRUE(kv::WaitForIdle());
    EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath("text-progress.png")));

    CString log;
    dialog.m_Log.GetWindowText(log);
    EXPECT_NE(log.Find("Tiempo total transcurrido: 1 hora, 1 minuto, 1 segundo."), -1) << log.GetString();
    EXPECT_EQ(log.Find("día"), -1);

    // Saved while the window still exists, since the log's text and styles live in its control.
    ASSERT_TRUE(dialog.SaveReport(report.string().c_str()));
  }
  // Destroying the dialog gives the owner back its input.
  EXPECT_TRUE(frame.IsWindowEnabled());
  std::ifstream file(report, std::ios::binary);
  std::stringstream rtf;
  rtf << file.rdbuf();
  const std::string text = rtf.str();
  // A search backwards from position 0 can match only at the very start, so this tests the file's
  // prefix.
  EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u);
  // The closing semicolon makes each string match a complete colour table entry.
  for (const char* colour : {"\\red0\\green0\\blue255;", "\\red255\\green0\\blue0;", "\\red0\\green0\\blue127;"})
    EXPECT_NE(text.find(colour), std::string::npos) << colour;
  EXPECT_NE(text.find("Tramo T-2"), std::string::npos) << text;
  std::filesystem::remove(report);
}

TEST_F(GuiDlgTextProgress, ElapsedTimeNamesOnlyWhatIsNotZero) {
  CDlgTextProgress dialog(0);
  ASSERT_TRUE(dialog.Create(&frame));
  dialog.AppendElapsedTime(0, 0);
  // 172800 + 120 seconds give 2 days and 2 minutes. The zero hours are skipped, but seconds are
  // named even when they are zero.
  dialog.AppendElapsedTime(0, 2 * 86400 + 120);
  CString log;
  dialog.m_Log.GetWindowText(log);
  EXPECT_NE(log.Find("transcurrido: 0 segundos."), -1) << log.GetString();
  EXPECT_NE(log.Find("transcurrido: 2 días, 2 minutos, 0 segundos."), -1) << log.GetString();
}

TEST_F(GuiDlgTextProgress, CancelIsTakenOnceAndAskedWhenConfirmationIsWanted) {
  CDlgTextProgress dialog(0);
  ASSERT_TRUE(dialog.Create(&frame));
  // SendMessage returns after the command has been handled, so the request is already pending for
  // the next line.
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_TRUE(dialog.IsCancelRequested());
  EXPECT_FALSE(dialog.IsCancelRequested()) << "the request is taken";
  EXPECT_TRUE(questions.empty());

  // From here a cancel counts only if the user agrees: a refusal uses up the request and leaves
  // nothing for a later poll, and a yes lets it through.
  dialog.m_bConfirmCancel = 1;
  answer = IDNO;
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_FALSE(dialog.IsCancelRequested());
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_STREQ(questions[0].GetString(), "¿ Confirma que desea cancelar el proceso ?");
  EXPECT_FALSE(dialog.IsCancelRequested()) << "the job goes on";
  answer = IDYES;
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_TRUE(dialog.IsCancelRequested());
}

TEST_F(GuiDlgTextProgress, ReturnOnlyBeepsUntilTheJobEndsThenCloses) {
  CDlgTextProgress dialog(0);
  dialog.m_bConfirmCancel = 1;
  ASSERT_TRUE(dialog.Create(&frame));
  // The counter may already hold earlier beeps, so only the difference is compared: one for each
  // of the two keys.
  const int beeps = kv::BeepCount();
  Press(dialog, VK_RETURN);
  Press(dialog, VK_SPACE);
  EXPECT_EQ(kv::BeepCount(), beeps + 2);
  EXPECT_FALSE(dialog.IsCancelRequested());
  dialog.SetFinished();
  CString close;
  dialog.GetDlgItemText(IDCANCEL, close);
  EXPECT_STREQ(close.GetString(), "&Cerrar");
  // The same key that only beeped before now cancels. Confirmation is still switched on, so the
  // empty list of questions shows that SetFinished makes it unnecessary.
  Press(dialog, VK_RETURN);
  EXPECT_TRUE(dialog.IsCancelRequested()) << "after the end nothing is asked";
  EXPECT_TRUE(questions.empty());
}

TEST_F(GuiDlgTextProgress, ConfirmedCancelWhilePausedEndsThePauseWithoutASecondQuestion) {
  CDlgTextProgress dialog(0);
  dialog.m_bShowPause = dialog.m_bShowSave = dialog.m_bConfirmCancel = 1;
  ASSERT_TRUE(dialog.Create(&frame));
  answer = IDYES;
  // The cancel arrives while the pause handler holds the job.
  dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  // Returns only when the pause is over. The cancel has to be in the queue already, because this
  // thread can post nothing while it waits here.
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(bimui::IDC_LOG_PAUSE, BN_CLICKED), 0);
  EXPECT_FALSE(dialog.m_bPaused);
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_TRUE(dialog.IsCancelRequested());
  // Still one question after the poll: the yes given during the pause is carried over to the job.
  EXPECT_EQ(questions.size(), 1u);
}

TEST_F(GuiDlgTextProgress, PauseAndResumeSwapTheButtonText) {
  CDlgTextProgress dialog(0);
  dialog.m_bShowPause = 1;
  ASSERT_TRUE(dialog.Create(&frame));
  CString text;
  dialog.GetDlgItemText(bimui::IDC_LOG_PAUSE, text);
  EXPECT_STREQ(text.GetString(), "Paus&a");
  // The second press, handled inside the first one's loop, resumes.
  dialog.PostMessage(WM_COMMAND, MAKEWPARAM(bimui::IDC_LOG_PAUSE, BN_CLICKED), 0);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(bimui::IDC_LOG_PAUSE, BN_CLICKED), 0);
  EXPECT_FALSE(dialog.m_bPaused);
  dialog.GetDlgItemText(bimui::IDC_LOG_PAUSE, text);
  EXPECT_STREQ(text.GetString(), "Paus&a");
  // SetFinished has not run and m_bShowSave was left at its default, so there is nothing to save
  // yet.
  EXPECT_FALSE(dialog.GetDlgItem(bimui::IDC_LOG_SAVE)->IsWindowEnabled());
}

// The picture a button of the dialog shows.
const HICON__* Picture(CDlgTextProgress& dialog, UINT id) {
  // The button returns the handle it was given, which the tests compare by address with the
  // dialog's own images.
  return reinterpret_cast<HICON>(dialog.SendDlgItemMessage(int(id), BM_GETIMAGE, IMAGE_ICON));
}

// Notes the Pause button's picture when its message comes, which is while the pause holds the job.
class CPauseWatcher : public CWnd {
 public:
  // Not owned, and it has to be set before WM_APP arrives, since the handler dereferences it.
  CDlgTextProgress* dialog = nullptr;
  const HICON__* seen = nullptr;

 protected:
  // Only WM_APP triggers the reading; every message still goes on to the base class.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_APP) seen = Picture(*dialog, bimui::IDC_LOG_PAUSE);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(GuiDlgTextProgress, EachButtonShowsThePictureOfWhatItDoesNow) {
  CDlgTextProgress dialog(0);
  dialog.m_bShowPause = dialog.m_bShowSave = 1;
  ASSERT_TRUE(dialog.Create(&frame));
  // The strip's first five pictures are the buttons'; the ones after them serve other dialogs.
  ASSERT_GE(dialog.m_ButtonImages.size(), 5u);
  for (const HICON__& image : std::span(dialog.m_ButtonImages).first(5)) {
    ASSERT_EQ(image.pixels.size(), 256u);
    // The top byte of a pixel is its opacity, so 0 in the first pixel means that the background
    // shows through.
    EXPECT_EQ(image.pixels[0] >> 24, 0u) << "black is transparent";
    // At least one pixel has to be visible, or the picture would be blank.
    EXPECT_TRUE(std::any_of(image.pixels.begin(), image.pixels.end(), [](DWORD pixel) { return pixel >> 24 != 0; }));
  }
  const auto& images = dialog.m_ButtonImages;
  struct Case {
    UINT button;
    CDlgTextProgress::ButtonImage image;
  };
  for (const Case& c : {Case{bimui::IDC_LOG_PAUSE, CDlgTextProgress::kImagePause}, Case{IDCANCEL, CDlgTextProgress::kImageCancel},
                        Case{bimui::IDC_LOG_SAVE, CDlgTextProgress::kImageSave}})
    EXPECT_EQ(Picture(dialog, c.button), &images[c.image]) << c.button;

  CPauseWatcher watcher;
  watcher.dialog = &dialog;
  ASSERT_TRUE(watcher.CreateEx(0, "Frame", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  // The order in the queue matters. The pause below starts a loop that takes WM_APP first, while
  // the job is held, and then the second press, which resumes. Swapped, the watcher would look
  // after the pause had ended.
  watcher.PostMessage(WM_APP);
  dialog.PostMessage(WM_COMMAND, MAKEWPARAM(bimui::IDC_LOG_PAUSE, BN_CLICKED), 0);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(bimui::IDC_LOG_PAUSE, BN_CLICKED), 0);
  EXPECT_EQ(watcher.seen, &images[CDlgTextProgress::kImageResume]) << "while paused";
  EXPECT_EQ(Picture(dialog, bimui::IDC_LOG_PAUSE), &images[CDlgTextProgress::kImagePause]) << "resumed";
  watcher.DestroyWindow();

  dialog.SetFinished();
  // Finishing turns the cancel button into a close button, so its picture changes as well.
  EXPECT_EQ(Picture(dialog, IDCANCEL), &images[CDlgTextProgress::kImageClose]);
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath("text-progress-buttons.png")));
}

TEST_F(GuiDlgTextProgress, APlacementWhollyOnTheScreenIsKeptForTheNextWindow) {
  CRect first;
  {
    CDlgTextProgress dialog(0);
    // Zero switches the remembering on, and both windows need it: the first to store its place,
    // the second to use it.
    dialog.m_bNoPlacementMemory = 0;
    ASSERT_TRUE(dialog.Create(&frame));
    // The two zeros for the size are ignored because of SWP_NOSIZE; only the position changes.
    dialog.SetWindowPos(nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The corner is read back instead of assuming (120, 90), so the comparison uses the place the
    // window really got. The first window must be destroyed before the second is created.
    dialog.GetWindowRect(&first);
  }
  CDlgTextProgress again(0);
  again.m_bNoPlacementMemory = 0;
  ASSERT_TRUE(again.Create(&frame));
  CRect second;
  again.GetWindowRect(&second);
  EXPECT_EQ(second.TopLeft(), first.TopLeft());
}

}  // namespace
