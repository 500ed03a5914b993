// The 3D view in its frame on a real screen: the canvas gets the chosen format and paints the
// document's scene with the view-point icon; recording reads each frame; the frame fires the help
// event and keeps its floating bar. Writes bin/screenshots/view-frame.png and view-capture.png for
// a person to look at.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <vector>

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewDocument.h"
#include "OstrelaBIM/Render/ViewPointIcon.h"
#include "OstrelaBIM/Render/tests/FrameInHost.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/HtmlHelp.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/PrintDialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"
#include "Platform/Video/AviClip.h"
#include "TempConfigHome.h"
#include "TestScene.h"

namespace {

// In the recorded clip, whose pixels carry red in the higher byte, this colour reads 0xE6ECF5; as
// a COLORREF the bytes are the other way round.
constexpr COLORREF kBackground = RGB(230, 236, 245);

class CSceneDocument : public CViewDocument {
 public:
  // The index is not checked: only 0 to 2 are valid.
  CIGPane* GetPane(int index) override { return &panes[index]; }
  void DrawScene(CIGView& view, int) override {
    // This count is how the tests learn that a paint took place; PaintedAgain and several waits
    // watch it grow.
    ++scenes;
    DrawTestScene(NorthAngle(), view.ViewportWidth(), view.ViewportHeight());
  }
  void SetHostWindows(CWnd* control, CFrameWnd* frame) override {
    hostControl = control;
    hostFrame = frame;
  }
  // The flag is taken at the moment of the call, since a context made current later would hide a
  // call that came too early.
  void SwitchLightOn() override { lightOnWithContext = wglGetCurrentContext() != nullptr; }
  // Compares with the view's own context, so another context being current does not count as
  // ready.
  void OnViewContextReady(CIGView& view) override { readyWithContext = wglGetCurrentContext() == view.RenderingContext(); }
  double NorthAngle() const override { return 30; }
  // The point is filled in even without a tool; the result tells the caller whether to use it.
  bool GetToolCursor(CPoint& point) const override {
    point = cursor;
    return hasTool;
  }
  void ReleaseViewResources() override { ++releases; }

  CIGPane panes[3];
  int scenes = 0, releases = 0;
  bool readyWithContext = false, lightOnWithContext = false, hasTool = false;
  CPoint cursor;
  CWnd* hostControl = nullptr;
  CFrameWnd* hostFrame = nullptr;
};

// The control's window as the frame sees it: its events and its floating bar.
class CHostWindow : public CWnd, public CFrameHost {
 public:
  void FireControlEvent(DISPID id, std::span<const CComVariant> args) override {
    events.push_back(id);
    // The event passes its argument by reference, as a SHORT. The value is copied out here because
    // the test looks at it after the event has returned; with no arguments it stays 0.
    if (!args.empty()) helpArgument = *static_cast<SHORT*>(args[0].Reference());
  }
  // Keeps the whole sequence, so a test can see both the bar being handed over and the null that
  // withdraws it.
  void SetFloatingBar(CFloatingBar* bar) override { floatingBars.push_back(bar); }
  std::vector<DISPID> events;
  SHORT helpArgument = 0;
  std::vector<CFloatingBar*> floatingBars;
};

// A global, because the bar is gone along with its frame by the time the count is read. Other
// tests' bars add to it too, so a test sets it to 0 first.
int g_barsDestroyed = 0;
class CRecordedBar : public CFloatingBar {
 public:
  bool Create(CFrameWnd* frame, CViewDocument* document) override { return frame && document; }
  void DestroyWindow() override { ++g_barsDestroyed; }
};

class CFrameCapture : public CVideoFrameSink {
 public:
  explicit CFrameCapture(RECT r) : rect(r) {}
  RECT CaptureRect() const override { return rect; }
  // Keeps only the latest frame, as rows of blue, green and red bytes; the counter tells whether
  // any frame arrived.
  void AddFrame(const std::vector<BYTE>& bgr) override {
    last = bgr;
    ++frames;
  }
  RECT rect;
  std::vector<BYTE> last;
  int frames = 0;
};

class GuiIGView : public ::testing::Test {
 protected:
  void SetUp() override {
    // The capabilities and the bar factory are global, so both are set before the frame is created
    // and cannot carry over from an earlier test.
    GlCapabilities() = CGlCapabilities{};
    SetFloatingBarFactory([]() -> std::unique_ptr<CFloatingBar> { return std::make_unique<CRecordedBar>(); });
    ASSERT_TRUE(bim::test::CreateFrameInHost(m_host, m_frame, m_document));
    m_view = m_frame.MainView();
    ASSERT_NE(m_view, nullptr);
    // The camera, the background and the projection are set before the first update, so the scene
    // is framed from the start.
    LookAtTestScene(m_document.panes[0]);
    m_view->SetBackgroundColor(GetRValue(kBackground), GetGValue(kBackground), GetBValue(kBackground));
    m_view->UpdateProjection();
    m_frame.InitialUpdateFrame(&m_document, TRUE);
  }
  void TearDown() override {
    // The factory outlives the fixture and is cleared for later tests. Destroying the host takes
    // the child frame and its view along; the handle is checked because SetUp may have failed
    // before creating it.
    SetFloatingBarFactory(nullptr);
    if (m_host.GetSafeHwnd()) m_host.DestroyWindow();
  }
  bool PaintedAgain() {
    // The count is taken before the window is invalidated, so only a paint that starts afterwards
    // satisfies the wait. The result is false if none comes in time.
    const int before = m_document.scenes;
    m_view->Invalidate(FALSE);
    return kv::WaitUntil([&] { return m_document.scenes > before; });
  }

  // The order of these members matters. The temporary configuration folder comes first, so it is
  // there before anything uses the profile, and the document and host come before the frame, so
  // they are destroyed after it.
  CTempConfigHome m_home;
  CSceneDocument m_document;
  CHostWindow m_host;
  CIGFrame m_frame;
  CIGView* m_view = nullptr;
};

TEST_F(GuiIGView, TheFrameMakesAViewOnPaneZeroWithItsContextCurrent) {
  EXPECT_EQ(m_view->Pane(), &m_document.panes[0]);
  EXPECT_EQ(m_frame.GetActiveView(), m_view);
  EXPECT_EQ(m_view->ActiveView(), m_view);
  EXPECT_EQ(wglGetCurrentContext(), m_view->RenderingContext());
  EXPECT_TRUE(m_document.readyWithContext);
  EXPECT_TRUE(m_document.lightOnWithContext);
  EXPECT_EQ(m_document.hostControl, &m_host);
  EXPECT_EQ(m_document.hostFrame, &m_frame);
  EXPECT_GT(GlCapabilities().PixelFormatIndex, 0);
  EXPECT_TRUE(GlCapabilities().DoubleBuffered);
  EXPECT_NE(m_view->Profile().GetProfileString("Settings\\OpenGL", "Renderer", ""), "");
  EXPECT_FALSE(m_view->Has3DMouse()) << "no driver of a 3D mouse on this system";
  // The view fills the frame, and its viewport follows it.
  ASSERT_TRUE(kv::WaitUntil([&] { return m_view->ViewportWidth() > 0; }));
  CRect client;
  m_frame.GetClientRect(&client);
  EXPECT_EQ(m_view->ViewportWidth(), client.Width());
  EXPECT_EQ(m_view->ViewportHeight(), client.Height());
  // A window squeezed to 10 pixels or less keeps its viewport.
  m_frame.MoveWindow(0, 0, client.Width(), 8);
  // Nothing is expected to change here, so there is no condition to wait for; the test lets the
  // resize be handled and then checks that the old height stayed.
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_EQ(m_view->ViewportHeight(), client.Height());
  m_frame.MoveWindow(0, 0, 300, 200);
  EXPECT_TRUE(kv::WaitUntil([&] { return m_view->ViewportWidth() == 300 && m_view->ViewportHeight() == 200; }));
  // 300 / 200 = 1.5: the pane's ratio is width over height.
  EXPECT_NEAR(m_document.panes[0].m_aspectRatio, 1.5, 1e-12);
  // Switching the shading paints again by itself.
  ASSERT_TRUE(kv::WaitForIdle());
  // Counted only once the window is idle, so that a paint still due from the resize is not taken
  // for the one the shading asks for.
  const int before = m_document.scenes;
  m_view->ToggleSmoothShading();
  EXPECT_TRUE(kv::WaitUntil([&] { return m_document.scenes > before; }));
  // The layout is kept; the frame keeps its one view.
  m_frame.SetLayout(3);
  EXPECT_EQ(m_frame.Layout(), 3);
  EXPECT_EQ(m_frame.MainView(), m_view);
}

TEST_F(GuiIGView, PaintsTheSceneAndRecordsItsFrames) {
  ASSERT_TRUE(PaintedAgain());
  const int w = m_view->ViewportWidth(), h = m_view->ViewportHeight();
  CFrameCapture capture(RECT{0, 0, w, h});
  m_view->StartVideoCapture(&capture);
  // Frames reach the sink only while it is set, so a paint is needed between starting and
  // stopping.
  ASSERT_TRUE(PaintedAgain());
  m_view->StopVideoCapture();
  ASSERT_GE(capture.frames, 1);
  // Rows are padded to a multiple of four bytes: a width of 401 gives 1203 bytes, rounded up to
  // 1204.
  const std::size_t row = (std::size_t(w) * 3 + 3) / 4 * 4;
  ASSERT_EQ(capture.last.size(), row * std::size_t(h));
  auto pixel = [&](int x, int y) {  // y from the top
    // The rows are stored from the bottom up, so y = 0 reads the last one, and the bytes run blue,
    // green, red.
    const BYTE* p = &capture.last[std::size_t(h - 1 - y) * row + std::size_t(x) * 3];
    return RGB(p[2], p[1], p[0]);
  };
  EXPECT_EQ(pixel(2, h - 3), kBackground);
  const COLORREF centre = pixel(w / 2, h / 2);
  // The background cannot pass this, with red 230 against blue 245, so the middle must show
  // something drawn.
  EXPECT_GT(GetRValue(centre), 2 * GetBValue(centre)) << "the cylinder in the middle";
  int icon = 0;
  const int side = ViewPointIconSide(w);
  for (int y = 0; y < side; ++y)
    for (int x = w - side; x < w; ++x) icon += pixel(x, y) != kBackground;
  EXPECT_GT(icon, side * side / 10) << "the view-point icon in the upper-right corner";
  // glIsTexture asks the current context, and is true only for a name that has already been bound,
  // so this shows that painting the icon created its six pictures.
  for (GLuint face = 90; face <= 95; ++face) EXPECT_TRUE(glIsTexture(face)) << "the house's picture " << face;

  BTCImageData picture;
  ASSERT_TRUE(picture.Create(w, h, 32));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) picture.SetPixel(x, y, pixel(x, y));
  BTCImageObject image;
  image.Attach(std::make_unique<BTCImageData>(picture));
  EXPECT_TRUE(image.Save(kv::test::ScreenshotPath("view-capture.png").c_str(), BTCODEC_PNG));
  EXPECT_TRUE(kv::CaptureWindow(m_host.m_hWnd, kv::test::ScreenshotPath("view-frame.png")));
}

TEST_F(GuiIGView, TheToolsCursorOverTheIconHoversItsPart) {
  ASSERT_TRUE(PaintedAgain());
  const int w = m_view->ViewportWidth(), side = ViewPointIconSide(w);
  // The hovered part is a global that outlives a test. It is cleared so that an old value cannot
  // pass for the one found here.
  ViewPointIconHover() = 0;
  m_document.hasTool = true;
  // The middle of the square in the upper-right corner: with a side of 80 in a view 400 wide it
  // would be (360, 40).
  m_document.cursor = CPoint(w - side / 2, side / 2);
  ASSERT_TRUE(PaintedAgain());
  EXPECT_NE(ViewPointIconHover(), 0) << "the house's roof is in the middle of the icon";
  m_document.cursor = CPoint(5, 5);
  // The hovered part is worked out while painting, so moving the cursor shows only after another
  // paint.
  ASSERT_TRUE(PaintedAgain());
  EXPECT_EQ(ViewPointIconHover(), 0);
}

TEST_F(GuiIGView, HelpFiresTheControlsEventAndTheFloatingBarGoesWithTheFrame) {
  EXPECT_TRUE(kv::RequestHelp(m_view->GetSafeHwnd()));
  ASSERT_EQ(m_host.events.size(), 1u);
  EXPECT_EQ(m_host.events[0], kHelpRequestedEvent);
  EXPECT_EQ(m_host.helpArgument, 1);

  ASSERT_NE(m_frame.FloatingBar(), nullptr);
  ASSERT_EQ(m_host.floatingBars.size(), 1u);
  EXPECT_EQ(m_host.floatingBars[0], m_frame.FloatingBar());
  g_barsDestroyed = 0;
  // The test compares with the count so far, so releases made before this point do not matter.
  const int releasesBefore = m_document.releases;
  m_frame.DestroyWindow();
  EXPECT_EQ(g_barsDestroyed, 1);
  EXPECT_EQ(m_host.floatingBars.back(), nullptr);
  EXPECT_EQ(m_document.releases, releasesBefore + 1) << "the view's context was current: its resources went";
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

namespace fs = std::filesystem;

// A folder of its own for a test's files, gone with it.
struct CScratchFolder {
  // The process number in the name keeps test programs running at the same time out of each
  // other's files.
  CScratchFolder() : path(fs::temp_directory_path() / ("kvguiview" + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
  ~CScratchFolder() { fs::remove_all(path); }
  fs::path path;
};

// Answers the save dialog with the path, the compressor dialog with full frames or a cancel, and
// the question after the recording with the answer; notes what the desktop was asked to open.
struct CRecordingAnswers {
  // Installs the three answers for as long as the object lives. The path is captured by value
  // because the hook is called after the constructor's argument may be gone. The opener's hook
  // captures this object's address, so the object must stay where it was built.
  CRecordingAnswers(const fs::path& file, bool cancelCompressor)
      : fileHook(kv::SetFileDialogHook([file](CFileDialog& d) {
          d.SetChosenPaths({file.c_str()});
          return INT_PTR(IDOK);
        })),
        compressor([cancelCompressor](CWnd& dialog) {
          kv::WaitForIdle();
          // Entry 0 of the compressor list is the one for uncompressed full frames.
          dialog.SendDlgItemMessage(1001, CB_SETCURSEL, 0, 0);
          const int button = cancelCompressor ? IDCANCEL : IDOK;
          dialog.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), LPARAM(dialog.GetDlgItem(button)->m_hWnd));
        }),
        opener(kv::SetDesktopOpenerHook([this](const CString& path) {
          // Notes the path and reports success, so no player is started during the test.
          opened.push_back(path);
          return true;
        })) {}
  // Puts back the hooks that were there before; the compressor's hook is undone by its own scope
  // object.
  ~CRecordingAnswers() {
    kv::SetFileDialogHook(fileHook);
    kv::SetDesktopOpenerHook(opener);
  }
  kv::FileDialogHook fileHook;
  kv::test::ModalHookScope compressor;
  kv::DesktopOpener opener;
  std::vector<CString> opened;
};

// 'V' twice: a recording of the painted frames at ten a second under the name chosen with ".avi"
// added, and the offer to play it, which opens it on the desktop.
TEST_F(GuiIGView, RecordingTheViewWritesItsFramesAndOffersToPlayThem) {
  CScratchFolder folder;
  // Sizes that are not multiples of four, to bring out the trimming: 403 - 8 = 395 is cut to 392,
  // and 301 - 8 = 293 to 292.
  m_frame.MoveWindow(0, 0, 403, 301);
  ASSERT_TRUE(kv::WaitUntil([&] { return m_view->ViewportWidth() == 403; }));
  CRecordingAnswers answers(folder.path / "navidad.mpg", false);
  EXPECT_EQ(m_view->ToggleVideoRecording(), 1);
  ASSERT_TRUE(m_view->IsRecording());
  EXPECT_EQ(m_view->VideoPath(), (folder.path / "navidad.mpg.avi").c_str());
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(PaintedAgain());
  kv::MessageBoxScript boxes;
  // The answer is queued before the second toggle because the question is asked inside that call.
  boxes.Answer(IDYES);
  EXPECT_EQ(m_view->ToggleVideoRecording(), 1);
  EXPECT_FALSE(m_view->IsRecording());
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Vídeo grabado correctamente. ¿ Desea visualizarlo ahora ?");
  EXPECT_EQ(answers.opened, std::vector<CString>{m_view->VideoPath()});
  kv::AviClip clip;
  std::string error;
  ASSERT_TRUE(kv::ReadAviFile(m_view->VideoPath(), clip, error)) << error;
  EXPECT_EQ(clip.width, 392) << "the client area 4 pixels in, cut to fours";
  EXPECT_EQ(clip.height, 292);
  EXPECT_EQ(clip.microsecondsPerFrame, 100000u);
  // At least five, not exactly five: the window may be painted again for reasons of its own while
  // recording.
  EXPECT_GE(clip.frames.size(), 5u);
  // The clip's rows run from the top, so the first pixel of the last row is at 291 x 392 = 114072.
  // The mask drops the alpha byte before comparing.
  EXPECT_EQ(clip.frames[0][std::size_t(clip.height - 1) * std::size_t(clip.width)] & 0xFFFFFF,
            std::uint32_t(0xE6ECF5))
      << "the lower-left corner shows the background";
}

TEST_F(GuiIGView, ACancelledCompressorStartsNoRecordingAndKeepsTheOldFile) {
  CScratchFolder folder;
  // The name already ends with the extension, in capitals, so nothing is added and the recording
  // would go to this very file.
  const fs::path old = folder.path / "viaje.AVI";
  std::ofstream(old) << "old";
  CRecordingAnswers answers(old, true);
  EXPECT_EQ(m_view->ToggleVideoRecording(), 0);
  EXPECT_FALSE(m_view->IsRecording());
  EXPECT_EQ(fs::file_size(old), 3u);
  // One entry in the folder means that no temporary file was left beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
  EXPECT_TRUE(PaintedAgain()) << "painting goes on without a recording";
}

// A page of A4 at 600 dpi under a view twice as wide as high: the picture is the page's width and
// half of it shrunk by three steps of 1.1 (about 3730 x 1865), and it lies across the page's
// middle, as a printer sees the PDF.
TEST_F(GuiIGView, PrintingPutsThePictureAcrossThePage) {
  CScratchFolder folder;
  const fs::path pdf = folder.path / "vista.pdf";
  m_frame.MoveWindow(0, 0, 400, 200);
  ASSERT_TRUE(kv::WaitUntil([&] { return m_view->ViewportWidth() == 400 && m_view->ViewportHeight() == 200; }));
  int dialogs = 0;
  // Fills in what a user would choose: the output file, A4 paper in millimetres and 600 dpi. The
  // page range must offer page 1 alone.
  const kv::PrintDialogHook previous = kv::SetPrintDialogHook([&](CPrintDialog& d) {
    ++dialogs;
    EXPECT_EQ(d.m_pd.nMinPage, 1);
    EXPECT_EQ(d.m_pd.nMaxPage, 1);
    d.SetFileName(pdf.c_str());
    d.SetPaper(210, 297);
    d.SetResolution(600);
    return INT_PTR(IDOK);
  });
  m_view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  // Restored before the checks: the hook refers to local variables, and a failed ASSERT leaves the
  // function at once.
  kv::SetPrintDialogHook(previous);
  ASSERT_EQ(dialogs, 1);
  ASSERT_TRUE(fs::exists(pdf));
  const fs::path list = folder.path / "images.txt";
  ASSERT_EQ(kv::RunProcess({"pdfimages", "-list", pdf.c_str()}, true, list.c_str()).exitCode, 0);
  std::ifstream listed(list);
  std::string line, picture;
  // pdfimages prints two heading lines first, so the line with index 2 describes the first
  // picture.
  for (int i = 0; std::getline(listed, line); ++i)
    if (i == 2) picture = line;
  std::istringstream fields(picture);
  std::string pageNumber, imageNumber, type;
  int width = 0, height = 0;
  fields >> pageNumber >> imageNumber >> type >> width >> height;
  const fs::path probe = folder.path / "probe.pdf";
  // A second, empty PDF serves only to ask for the page's size in device pixels. A4 is about 4961
  // wide at 600 dpi, and 4961 / 1.331 is about 3727.
  const CPdfDC a4(probe.c_str(), 210, 297, 600);
  const SIZE expected = PrintImageSize(a4.GetDeviceCaps(HORZRES), a4.GetDeviceCaps(VERTRES), 0.5);
  EXPECT_NEAR(expected.cx, 3730, 10);
  // The PDF's picture carries a few pixels of padding that cairo adds around a stretched picture.
  EXPECT_NEAR(width, expected.cx, 6) << picture;
  EXPECT_NEAR(height, expected.cx / 2, 6) << picture;
  // At 20 dpi the page is 165 x 234 pixels; the picture spans its width and its middle rows.
  const fs::path raster = folder.path / "pagina";
  // With -singlefile the output name gets no page number, only ".png", which is why it can be
  // loaded by a fixed name.
  ASSERT_EQ(kv::RunProcess({"pdftoppm", "-r", "20", "-png", "-singlefile", pdf.c_str(), raster.c_str()}, true).exitCode, 0);
  BTCImageObject page;
  ASSERT_TRUE(page.Load((raster.string() + ".png").c_str()));
  const BTCImageData& pixels = *page.GetObjectDataPtr();
  // The limits start inside out, so the first coloured pixel sets all four, and a blank page
  // leaves values that fail the checks below.
  int top = pixels.GetHeight(), bottom = -1, left = pixels.GetWidth(), right = -1;
  for (int y = 0; y < pixels.GetHeight(); ++y)
    for (int x = 0; x < pixels.GetWidth(); ++x) {
      COLORREF colour = 0;
      pixels.GetColorFromPixel(x, y, colour);
      // Only the paper is pure white. The view's background is tinted, so it counts as part of the
      // picture and the limits found are those of the whole picture.
      if (colour == RGB(255, 255, 255)) continue;
      top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
    }
  EXPECT_LE(left, 1);
  EXPECT_GE(right, pixels.GetWidth() - 2);
  // The picture is half as high as the page is wide, so it reaches a quarter of the width above
  // and below the middle: 117 - 41 = 76 to 117 + 41 = 158.
  const int middle = pixels.GetHeight() / 2, half = pixels.GetWidth() / 4;
  EXPECT_NEAR(top, middle - half, 3);
  EXPECT_NEAR(bottom, middle + half, 3);
  EXPECT_TRUE(kv::CaptureWindow(m_host.m_hWnd, kv::test::ScreenshotPath("view-printed-frame.png")));
  // Without the overwrite option the copy would throw on a second run, when the screenshot already
  // exists.
  fs::copy_file(raster.string() + ".png", kv::test::ScreenshotPath("view-printed-page.png"),
                fs::copy_options::overwrite_existing);
}

// The preview asks no dialog: the page goes to a PDF that the desktop is asked to open.
TEST_F(GuiIGView, ThePreviewOpensThePageOnTheDesktop) {
  int dialogs = 0;
  // Installed only to count: a dialog that did appear would be cancelled and make the count 1.
  const kv::PrintDialogHook previous = kv::SetPrintDialogHook([&](CPrintDialog&) {
    ++dialogs;
    return INT_PTR(IDCANCEL);
  });
  std::vector<CString> opened;
  const kv::DesktopOpener opener = kv::SetDesktopOpenerHook([&](const CString& path) {
    opened.push_back(path);
    return true;
  });
  m_view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  // Both hooks refer to local variables, so they are put back before any ASSERT can end the test.
  kv::SetDesktopOpenerHook(opener);
  kv::SetPrintDialogHook(previous);
  EXPECT_EQ(dialogs, 0);
  ASSERT_EQ(opened.size(), 1u);
  const fs::path pdf = opened[0].GetString();
  EXPECT_EQ(pdf.extension(), ".pdf");
  ASSERT_TRUE(fs::exists(pdf));
  std::ifstream file(pdf, std::ios::binary);
  std::string start(5, '\0');
  file.read(start.data(), 5);
  EXPECT_EQ(start, "%PDF-");
  // The file is made outside any scratch folder of the test, so it has to be removed by hand.
  fs::remove(pdf);
}

TEST(GuiIGFrame, AFrameWithoutAControlFiresNothingAndGoesWithoutABar) {
  CTempConfigHome home;
  // With no factory the frame has nothing to make a bar with, and must still be created and
  // destroyed normally.
  SetFloatingBarFactory(nullptr);
  CSceneDocument document;
  CIGFrame frame;
  CCreateContext context{RUNTIME_CLASS(CIGView), &document};
  ASSERT_TRUE(frame.Create(nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 300, 240), nullptr, &context));
  EXPECT_EQ(frame.FloatingBar(), nullptr);
  EXPECT_TRUE(kv::RequestHelp(frame.MainView()->GetSafeHwnd()));  // nobody to tell; nothing breaks
  frame.DestroyWindow();
}

// The host's own off-screen context, current before the view made its context current for good,
// is current again when the view goes, and draws.
TEST(GuiIGFrame, TheContextCurrentBeforeTheViewIsCurrentAgainAfterIt) {
  CTempConfigHome home;
  kv::gl::COffscreenContext offscreen;
  ASSERT_TRUE(offscreen.Create(16, 16)) << offscreen.LastError();
  const HGLRC before = wglGetCurrentContext();
  // Makes sure that the handle compared at the end really is the off-screen context's, not null.
  ASSERT_EQ(before, offscreen.Handle());
  {
    // The inner block ends the lives of the frame and the document before the current context is
    // looked at again.
    CSceneDocument document;
    CIGFrame frame;
    CCreateContext context{RUNTIME_CLASS(CIGView), &document};
    ASSERT_TRUE(frame.Create(nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 300, 240), nullptr, &context));
    EXPECT_EQ(wglGetCurrentContext(), frame.MainView()->RenderingContext());
    // Waits for a scene, so the view has really drawn with its own context before it goes.
    EXPECT_TRUE(kv::WaitUntil([&] { return document.scenes > 0; }));
    frame.DestroyWindow();
  }
  EXPECT_EQ(wglGetCurrentContext(), before);
  // An equal handle alone would not show that the context still works, so it is cleared to blue
  // and a pixel from the middle of its 16 x 16 surface is read back.
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  BTCImageData picture;
  ASSERT_TRUE(offscreen.ReadPixels(picture));
  COLORREF colour = 0;
  picture.GetColorFromPixel(8, 8, colour);
  EXPECT_EQ(colour, RGB(0, 0, 255));
}

}  // namespace
