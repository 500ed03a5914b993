// The view's pictures off screen: their size from the view's shape, the frame-buffer road and the
// road through a context of its own giving the same picture, the background changed for one
// picture and given back, files by their extension, pictures fitted into a size, the page's
// picture size and the saved views.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewDocument.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Core/Profile.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"
#include "TempConfigHome.h"

namespace {

namespace fs = std::filesystem;

// Drives a view through an off-screen context and checks the pictures it gives: sizes, single
// pixels, file headers and the state left behind. The fixture ties one view to one document, whose
// scene is a fixed square and whose overrides record each request, so a test renders first and
// then reads both the pixels and the records. The road a picture takes is chosen by a flag in the
// global capabilities, which the tests switch by hand and SetUp resets. The tests declared with
// TEST need no context, as they check plain size sums or work on image data alone.
constexpr COLORREF kScreenBackground = RGB(20, 30, 40), kPictureBackground = RGB(250, 240, 230);

// A square in the middle of the view in the document's colour, on the background the view clears
// to; the document notes what the pictures ask of it.
class CPictureDocument : public CViewDocument {
 public:
  CIGPane* GetPane(int) override { return &pane; }
  void DrawScene(CIGView&, int flag) override {
    flags.push_back(flag);
    // Noted at drawing time, since the colour may be given back before RenderImage returns and
    // could not be seen afterwards.
    backgroundsDrawn.push_back(background);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    // Without lighting the colour set below reaches the picture unchanged, so tests can compare it
    // exactly.
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    // With both matrices at identity the square ignores the camera and covers the middle half of
    // any picture: in 1000 x 500 it spans columns 250 to 750 and rows 125 to 375.
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor3ub(200, 40, 60);
    glRectd(-0.5, -0.5, 0.5, 0.5);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    // The attributes pushed above do not include the matrix mode, so glPopAttrib would leave it at
    // projection; it is set by hand.
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
  }
  COLORREF GetBackgroundColour() const override { return background; }
  void SetBackgroundColour(COLORREF colour) override {
    background = colour;
    // Counts calls, not differences: setting the same colour again would show up too.
    ++backgroundChanges;
  }
  void ReleaseViewResources() override { ++releases; }
  // The flag picks which of the two counters goes up, so a call counts as textures or as lists,
  // not as both.
  void RebuildViewResources(bool textures) override { (textures ? texturesRebuilt : listsRebuilt)++; }
  void UpdateAllViews(CView* sender, LPARAM, CObject*) override { updatesFrom.push_back(sender); }

  CIGPane pane;
  COLORREF background = kScreenBackground;
  std::vector<int> flags;
  std::vector<COLORREF> backgroundsDrawn;
  int backgroundChanges = 0, releases = 0, listsRebuilt = 0, texturesRebuilt = 0;
  std::vector<CView*> updatesFrom;
};

class IGViewImage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The capabilities are global, so a test that switched the frame buffer off must not pass that
    // on to the next one.
    GlCapabilities() = CGlCapabilities{};
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    ASSERT_TRUE(context->Create(400, 200)) << context->LastError();
    // The context moves into the view, and the local pointer is empty from here on.
    ASSERT_EQ(m_view.InitializeOpenGL(m_dc, std::move(context), m_profile), 1);
    m_view.SetPane(&m_document.pane, 0);
    m_view.MakeCurrentRC({&m_view});
    m_document.AddView(&m_view);
    // 400 x 200 gives the shape of 2.0 on which the expected sizes rest: longest side 1000 gives
    // 1000 x 500, 2048 gives 2048 x 1024.
    m_view.SetViewportSize(400, 200);
    // The process number keeps test programs that run side by side out of each other's folder.
    m_folder = fs::temp_directory_path() / ("kvviewimage" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
  }
  void TearDown() override {
    m_document.RemoveView(&m_view);
    fs::remove_all(m_folder);
  }
  // The picture's colour at a point, and how many pixels of two pictures differ.
  static COLORREF At(const BTCImageObject& image, int x, int y) {
    COLORREF colour = 0;
    image.GetObjectDataPtr()->GetColorFromPixel(x, y, colour);
    return colour;
  }
  // Walks the size of the first picture and reads the second at the same points, so the caller
  // must have checked that both sizes agree.
  static int Differences(const BTCImageData& a, const BTCImageData& b) {
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
      for (int x = 0; x < a.GetWidth(); ++x) {
        COLORREF p = 0, q = 0;
        a.GetColorFromPixel(x, y, p);
        b.GetColorFromPixel(x, y, q);
        count += p != q;
      }
    return count;
  }

  // Declared before the profile, so it is in place when the profile is made and goes after it.
  CTempConfigHome m_home;
  kv::Profile m_profile{"Ostrela", "OstrelaBIM"};
  CImageDC m_dc{400, 200};
  CPictureDocument m_document;
  CIGView m_view;
  fs::path m_folder;
};

TEST(IGViewImageSize, TheLongestSideFollowsTheViewsShape) {
  struct Case {
    double aspect;
    int longest;
    LONG width, height;
  };
  for (const Case& c : {Case{2.0, 1000, 1000, 500}, Case{1.0, 640, 640, 640}, Case{0.5, 1000, 500, 1000},
                        Case{1.0 + 1e-9, 300, 300, 300}, Case{4.0 / 3.0, 2048, 2048, 1536}}) {
    // The longest side goes to the larger dimension and the other follows from the ratio: 2048 /
    // (4/3) = 1536. The shape just above 1 guards the rounding: 300 / (1 + 1e-9) is slightly under
    // 300 and must not be cut to 299.
    const SIZE size = ImageSizeForAspect(c.aspect, c.longest);
    EXPECT_EQ(size.cx, c.width) << c.aspect;
    EXPECT_EQ(size.cy, c.height) << c.aspect;
  }
}

TEST(IGViewPrintSize, ALargePageShrinksBySteps) {
  struct Case {
    int pageWidth, pageHeight;
    double ratio;  // client height / width
    LONG width, height;
  };
  // A4 at 600 dpi under a view twice as wide as high: 4960 x 2480 is 36.9 MB, three steps of 1.1
  // bring it under 25 MB; a small page keeps the page's size.
  for (const Case& c : {Case{4960, 7016, 0.5, 3726, 1862}, Case{1000, 1400, 0.5, 1000, 500},
                        Case{1000, 400, 0.5, 800, 400}, Case{7016, 4960, 2.0, 1862, 3726}}) {
    // The expected 1862 shows the cut to whole pixels at each step: 2480, 2254, 2049, 1862, where
    // one division by 1.331 would give 1863. In the third case the height limits: 1000 wide would
    // need 500, the page has 400, so the width becomes 800.
    const SIZE size = PrintImageSize(c.pageWidth, c.pageHeight, c.ratio);
    EXPECT_EQ(size.cx, c.width) << c.pageWidth << " x " << c.pageHeight;
    EXPECT_EQ(size.cy, c.height) << c.pageWidth << " x " << c.pageHeight;
    EXPECT_LE(std::int64_t(size.cx) * size.cy * 3, 25000000);
  }
}

TEST_F(IGViewImage, BothRoadsGiveTheSamePictureOfTheViewsShape) {
  // Without a frame buffer both renderings below would take the same road and the comparison would
  // prove nothing.
  ASSERT_TRUE(GlCapabilities().FrameBufferAvailable);
  BTCImageObject throughFrameBuffer;
  // The colour asked for equals the document's own, which is why no call of SetBackgroundColour is
  // expected further down.
  ASSERT_TRUE(m_view.RenderImage(throughFrameBuffer, 1000, kScreenBackground));
  ASSERT_EQ(throughFrameBuffer.GetObjectDataPtr()->GetWidth(), 1000);
  ASSERT_EQ(throughFrameBuffer.GetObjectDataPtr()->GetHeight(), 500);
  EXPECT_EQ(throughFrameBuffer.GetObjectDataPtr()->GetBitsPerPixel(), 24);
  EXPECT_EQ(At(throughFrameBuffer, 500, 250), RGB(200, 40, 60));
  EXPECT_EQ(At(throughFrameBuffer, 10, 10), kScreenBackground);
  EXPECT_EQ(m_document.flags, std::vector<int>{0}) << "pictures draw the scene with flag 0";
  EXPECT_EQ(m_document.backgroundChanges, 0) << "the background is the document's own";

  // Clearing the flag is enough to send the next picture down the other road.
  GlCapabilities().FrameBufferAvailable = false;
  BTCImageObject throughBitmap;
  ASSERT_TRUE(m_view.RenderImage(throughBitmap, 1000, kScreenBackground));
  GlCapabilities().FrameBufferAvailable = true;
  ASSERT_EQ(throughBitmap.GetObjectDataPtr()->GetWidth(), 1000);
  ASSERT_EQ(throughBitmap.GetObjectDataPtr()->GetHeight(), 500);
  // The allowance is 500 pixels, as much as one long edge of the 500 x 250 square shifted by a
  // row, or both short edges shifted by a column.
  EXPECT_LE(Differences(*throughFrameBuffer.GetObjectDataPtr(), *throughBitmap.GetObjectDataPtr()), 1000 * 500 / 1000)
      << "at most the square's edge may be resolved differently";
  // The bitmap road made everything again in its own context and once more in the view's.
  EXPECT_EQ(m_document.releases, 2);
  EXPECT_EQ(m_document.texturesRebuilt, 2);
  EXPECT_EQ(m_document.updatesFrom, std::vector<CView*>{&m_view});
  EXPECT_EQ(wglGetCurrentContext(), m_view.RenderingContext());
  // glIsList answers for the current context, so this check leans on the one before it.
  EXPECT_TRUE(glIsList(ViewListBase())) << "the shared lists are in the view's context again";
  EXPECT_EQ(m_document.pane.m_workPlane.m_gridList, ViewListBase() + kWorkPlaneList);
  EXPECT_NEAR(m_document.pane.m_aspectRatio, 2.0, 1e-12);
  EXPECT_EQ(m_view.m_paintSuppression, 0);
}

TEST_F(IGViewImage, AnotherBackgroundIsTheDocumentsForThePictureOnly) {
  for (bool frameBuffer : {true, false}) {
    SCOPED_TRACE(frameBuffer ? "frame buffer" : "own context");
    GlCapabilities().FrameBufferAvailable = frameBuffer;
    m_document.backgroundsDrawn.clear();
    // This mark is global and the recorded colours pile up, so both are cleared for each road;
    // what is found afterwards comes from this picture.
    ViewListsDirty() = 0;
    BTCImageObject image;
    ASSERT_TRUE(m_view.RenderImage(image, 300, kPictureBackground));
    // In a 300 x 150 picture the square starts at column 75, so this point shows plain background.
    EXPECT_EQ(At(image, 2, 2), kPictureBackground);
    EXPECT_EQ(m_document.backgroundsDrawn, std::vector<COLORREF>{kPictureBackground});
    EXPECT_EQ(m_document.background, kScreenBackground);
    if (frameBuffer) {
      // The model's list was compiled in the picture's colours: marked again for the screen.
      EXPECT_TRUE(ViewListsDirty() & kModelListDirty);
      // This counter is not cleared between the two passes, hence the comparison in the first one
      // only.
      EXPECT_EQ(m_document.listsRebuilt, 2);
    }
  }
  GlCapabilities().FrameBufferAvailable = true;
}

TEST_F(IGViewImage, FilesTakeTheCodecOfTheirExtension) {
  struct Case {
    const char* name;
    const char* start;
  };
  // The extension is matched whatever its case, and an unknown or absent one gives PNG. The hex
  // escape ends at the P because that is no hex digit; a start that goes on with A to F would need
  // splitting.
  for (const Case& c : {Case{"view.bmp", "BM"}, Case{"view.PNG", "\x89PNG"}, Case{"view.jpg", "\xFF\xD8"},
                        Case{"view.unknown", "\x89PNG"}, Case{"view", "\x89PNG"}}) {
    const fs::path path = m_folder / c.name;
    ASSERT_TRUE(m_view.SaveViewImage(path.c_str(), 2048, kPictureBackground)) << c.name;
    std::ifstream file(path, std::ios::binary);
    // Filled with zeros to the expected length, so a file that is too short fails the comparison.
    // The length stops at the first zero byte, so no expected start may contain one.
    std::string start(std::char_traits<char>::length(c.start), '\0');
    file.read(start.data(), std::streamsize(start.size()));
    EXPECT_EQ(start, c.start) << c.name;
    BTCImageObject read;
    // Reading the file back shows that the whole of it decodes, not just its first bytes. Only the
    // size is compared, as JPEG does not keep colours exactly.
    ASSERT_TRUE(read.Load(path.c_str())) << c.name;
    EXPECT_EQ(read.GetObjectDataPtr()->GetWidth(), 2048) << c.name;
    EXPECT_EQ(read.GetObjectDataPtr()->GetHeight(), 1024) << c.name;
  }
  for (const auto& entry : fs::directory_iterator(m_folder))
    EXPECT_EQ(entry.path().filename().string().rfind("view", 0), 0u) << "no temporary file left: " << entry.path();
}

TEST_F(IGViewImage, NoPictureWritesNoFile) {
  const fs::path path = m_folder / "none.png";
  // A longest side of 0 gives no picture, and the failure has to come before the file is created;
  // the empty image below tries the same one step later, at the saving itself.
  EXPECT_FALSE(m_view.SaveViewImage(path.c_str(), 0, kPictureBackground));
  BTCImageObject empty;
  EXPECT_FALSE(SaveImageFile(empty, path.c_str()));
  EXPECT_FALSE(fs::exists(path));
}

TEST(IGViewFitImage, ThePictureIsCentredInTheFillColour) {
  struct Case {
    int width, height;
    SIZE box;
    int left, top, fittedWidth, fittedHeight;
  };
  // Pictures are enlarged as well as reduced: 200 x 100 in a box of 100 x 100 becomes 100 x 50
  // with (100 - 50) / 2 = 25 rows above, while 50 x 50 in 200 x 100 doubles to 100 x 100 with 50
  // columns at the left.
  for (const Case& c : {Case{200, 100, {100, 100}, 0, 25, 100, 50}, Case{100, 200, {100, 100}, 25, 0, 50, 100},
                        Case{50, 50, {200, 100}, 50, 0, 100, 100}}) {
    auto picture = std::make_unique<BTCImageData>();
    ASSERT_TRUE(picture->Create(c.width, c.height, 24));
    picture->Fill(0, 0, c.width, c.height, RGB(0, 0, 255));
    BTCImageObject image;
    image.Attach(std::move(picture));
    ASSERT_TRUE(FitImage(image, c.box, RGB(255, 255, 255)));
    // Taken after FitImage, so that it refers to the fitted picture and not to the one attached.
    const BTCImageData& fitted = *image.GetObjectDataPtr();
    ASSERT_EQ(fitted.GetWidth(), c.box.cx);
    ASSERT_EQ(fitted.GetHeight(), c.box.cy);
    COLORREF inside = 0, outside = 0;
    fitted.GetColorFromPixel(c.left + c.fittedWidth / 2, c.top + c.fittedHeight / 2, inside);
    EXPECT_EQ(inside, RGB(0, 0, 255));
    // Samples the pixel just outside the picture, in the left bar or else in the upper one: the
    // first case reads (50, 24). A new case therefore needs a bar on one of these sides.
    if (c.left > 0) fitted.GetColorFromPixel(c.left - 1, c.box.cy / 2, outside);
    else fitted.GetColorFromPixel(c.box.cx / 2, c.top - 1, outside);
    EXPECT_EQ(outside, RGB(255, 255, 255));
  }
  BTCImageObject empty;
  EXPECT_FALSE(FitImage(empty, {10, 10}, 0));
}

TEST_F(IGViewImage, SavedViewsKeepTheCameraAndNotTheShape) {
  // SetUp gave this same pane to the view, so writing the observer here moves the camera that
  // SaveView stores.
  CIGPane& pane = m_document.pane;
  pane.m_observer = CVector(1, 2, 3);
  m_view.SaveView(1);
  m_view.SaveView(3);  // no such slot
  ASSERT_NE(m_view.SavedView(1), nullptr);
  EXPECT_EQ(m_view.SavedView(0), nullptr);
  EXPECT_EQ(m_view.SavedView(3), nullptr);
  pane.m_observer = CVector(7, 8, 9);
  m_view.RestoreView(0);  // never saved: nothing changes
  EXPECT_EQ(pane.m_observer, CVector(7, 8, 9));
  // Slot 1 was saved at a shape of 2.0; the view is now square, so a restore that brought the old
  // shape back would show.
  m_view.SetViewportSize(300, 300);
  m_view.RestoreView(1);
  EXPECT_EQ(pane.m_observer, CVector(1, 2, 3));
  EXPECT_NEAR(pane.m_aspectRatio, 1.0, 1e-12) << "the pane keeps the view's shape";
  pane.m_observer = CVector(4, 5, 6);
  m_view.SaveView(1);  // a later save overwrites the slot
  // Moved away from the saved position, so that only the restore can bring 4, 5, 6 back.
  pane.m_observer = CVector();
  m_view.RestoreView(1);
  EXPECT_EQ(pane.m_observer, CVector(4, 5, 6));
}

}  // namespace
