// Thumbnails of entities drawn off screen: a lone point still shows, sizes kept to multiples of
// four, the plan view whatever the pane shows, the grey frame, each entity's extra pass over its
// drawing, and the entities found kept for the next picture of the very same list only.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"

namespace {

// Draws known shapes into small bitmaps through CreateEntsThumbnail and checks single pixels of
// the result. Add puts an entity on the calculation layer under a handle, Thumbnail asks the
// document for a picture of a list of handles, and Take copies the pixels into a CPicture and
// deletes the bitmap, so a bitmap handle serves once. White, black and red tell the background,
// the drawing and the extra pass apart. The last test does without the fixture and its view.
constexpr int kSide = 64;
constexpr COLORREF kBackground = RGB(255, 255, 255);

// Its points in black: one point large, more as a filled polygon.
class CFlatKind : public CTestKind {
 public:
  void Draw(DWORD, const CMat4x4*) override {
    glColor3ub(0, 0, 0);
    glPointSize(6);
    glBegin(points.size() == 1 ? GL_POINTS : GL_POLYGON);
    for (const CVector& p : points) glVertex3d(p.x, p.y, p.z);
    glEnd();
  }
};

struct CPicture {
  int width = 0, height = 0;
  std::vector<BYTE> bits;
  COLORREF At(int x, int y) const {
    // Rows run from the top, four bytes a pixel in the order blue, green, red, so the red is p[2].
    // In a picture 64 wide, (32, 32) starts at byte (32 * 64 + 32) * 4 = 8320.
    const BYTE* p = &bits[std::size_t((y * width + x) * 4)];
    return RGB(p[2], p[1], p[0]);
  }
};

// The bitmap's pixels, also as bin/screenshots/<name> when named; the bitmap is deleted.
CPicture Take(HBITMAP handle, const char* name = nullptr) {
  std::unique_ptr<CBitmap> bitmap(CBitmap::FromHandle(handle));
  BITMAP info{};
  bitmap->GetBitmap(&info);
  if (name) {
    const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    CImageDC target(info.bmWidth, info.bmHeight);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* previous = memory.SelectObject(bitmap.get());
    target.BitBlt(0, 0, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
    // GDI does not delete a bitmap still selected into a device context, so the previous one goes
    // back before this one is read and released.
    memory.SelectObject(previous);
    target.SaveAsPng((folder / name).c_str());
  }
  CPicture picture{info.bmWidth, info.bmHeight, std::vector<BYTE>(std::size_t(info.bmWidth * info.bmHeight * 4))};
  bitmap->GetBitmapBits(DWORD(picture.bits.size()), picture.bits.data());
  return picture;
}

class Thumbnails : public OffScreenViewTest {
 protected:
  Thumbnails() : OffScreenViewTest(kSide, kSide) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    // A skip in the base SetUp returns from that function only, so this one has to stop by itself.
    if (IsSkipped()) return;
    layer = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  }
  int Add(int handle, std::vector<CVector> points) {
    auto* entity = new CFlatKind;
    entity->SetHandle(handle);
    entity->points = std::move(points);
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    // The points were moved into the entity, so the box is made from its copy and not from the
    // moved-from parameter.
    entity->GetBoundingCube()->SetFromPoints(entity->points.data(), nullptr, int(entity->points.size()));
    return handle;
  }
  HBITMAP Thumbnail(const std::vector<int>& handles, DWORD flags, int width = kSide, int height = kSide) {
    return doc.CreateEntsThumbnail(width, height, kBackground, 1.0, 0, 0, int(handles.size()), handles.data(), nullptr,
                                   flags);
  }
  CLayer* layer = nullptr;
};

}  // namespace

TEST_F(Thumbnails, ALonePointShows) {
  const int point = Add(901, {CVector(3, 4, 5)});
  const CPicture picture = Take(Thumbnail({point}, 0));
  EXPECT_EQ(picture.width, kSide);
  EXPECT_EQ(picture.At(kSide / 2, kSide / 2), RGB(0, 0, 0)) << "the point size stands in for the empty box";
  EXPECT_EQ(picture.At(2, 2), kBackground);
}

TEST_F(Thumbnails, SizesInMultiplesOfFour) {
  const int point = Add(901, {CVector(0, 0, 0)});
  const CPicture picture = Take(Thumbnail({point}, CIGDoc::kThumbnailMultipleOf4 | CIGDoc::kThumbnailRebuild, 130, 66));
  // Both sides round down to a multiple of four: 130 to 128 and 66 to 64.
  EXPECT_EQ(picture.width, 128);
  EXPECT_EQ(picture.height, 64);
}

TEST_F(Thumbnails, PlanViewWhateverThePaneShows) {
  // A unit square in the plane z = 0, and a point above it so the box has height.
  const int square = Add(901, {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0)});
  const int above = Add(902, {CVector(0, 0, 1)});
  doc.m_panes[0].m_orientation = CQuaternion(std::sqrt(0.5), 0, 0, std::sqrt(0.5));  // the pane looks from the side
  // (0.75, 0.75, 0) in plan lies at 0.644 of the width and 0.356 of the height from the top.
  const int x = int(0.644 * kSide), y = int(0.356 * kSide);
  const CPicture plan =
      Take(Thumbnail({square, above}, CIGDoc::kThumbnailPlan | CIGDoc::kThumbnailRebuild | CIGDoc::kThumbnailFrame),
           "thumbnail-plan.png");
  const CPicture side = Take(Thumbnail({square, above}, CIGDoc::kThumbnailRebuild), "thumbnail-side.png");
  EXPECT_EQ(plan.At(x, y), RGB(0, 0, 0)) << "the square seen from above";
  EXPECT_EQ(side.At(x, y), kBackground) << "the square seen edge-on";
}

TEST_F(Thumbnails, TheGreyFrame) {
  const int point = Add(901, {CVector(0, 0, 0)});
  const CPicture picture = Take(Thumbnail({point}, CIGDoc::kThumbnailFrame));
  for (const POINT p : {POINT{0, 0}, POINT{kSide - 1, 0}, POINT{0, kSide - 1}, POINT{kSide - 1, kSide - 1}})
    EXPECT_EQ(picture.At(int(p.x), int(p.y)), RGB(220, 220, 220)) << p.x << "," << p.y;
  EXPECT_EQ(picture.At(1, 1), kBackground);
}

TEST_F(Thumbnails, TheEntitiesFoundAreKeptForTheSameListOnly) {
  const int a = Add(901, {CVector(0, 0, 0)}), b = Add(902, {CVector(1, 0, 0)}), c = Add(903, {CVector(0, 1, 0)});
  const auto kept = [&] {
    std::vector<int> handles;
    for (const CEntity* entity : doc.m_thumbnailGroups[0].Entities()) handles.push_back(entity->GetHandle());
    return handles;
  };
  Take(Thumbnail({a, b}, 0));
  EXPECT_EQ(kept(), (std::vector<int>{a, b}));
  Take(Thumbnail({a, c}, 0));
  EXPECT_EQ(kept(), (std::vector<int>{a, c})) << "the same first entity and count, yet another list";
}

// Its extra pass marks its first point in red, over what its drawing left there.
class CMarkedKind : public CFlatKind {
 public:
  void Draw(DWORD flags, const CMat4x4* m) override {
    drawnWith.push_back(flags);
    CFlatKind::Draw(flags, m);
  }
  void PlacedHook1(DWORD flags) override {
    passedWith.push_back(flags);
    // Saves what the pass changes, the depth test, the colour and the point size, so that
    // glPopAttrib puts them back for whatever is drawn next.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POINT_BIT);
    // The red point lies at the same depth as the black one and could fail the depth test against
    // it.
    glDisable(GL_DEPTH_TEST);
    glColor3ub(255, 0, 0);
    glPointSize(2);
    glBegin(GL_POINTS);
    glVertex3d(points[0].x, points[0].y, points[0].z);
    glEnd();
    glPopAttrib();
  }
  std::vector<DWORD> drawnWith, passedWith;
};

TEST_F(Thumbnails, EachEntityRunsItsExtraPassAfterTheDrawingWithThePanesOwnFlags) {
  auto* entity = new CMarkedKind;
  entity->SetHandle(901);
  entity->points = {CVector(0, 0, 0)};
  layer->AddEntity(entity);
  entity->SetOwner(layer);
  const DWORD pane = 0x40 | 0x8 | 0x2;
  doc.m_panes[0].SetFlags(pane);
  struct Case {
    DWORD thumbnail, drawn;
  };
  // The pane's word is 0x4A. The drawing gets it without 0x40, thus 0x0A; clearing 8 leaves 0x02,
  // and forcing 8 changes nothing here as it is already set. The extra pass gets 0x4A each time.
  for (const Case c : {Case{0, 0x8 | 0x2}, Case{CIGDoc::kThumbnailClearFlag8, 0x2}, Case{CIGDoc::kThumbnailForceFlag8, 0x8 | 0x2}}) {
    SCOPED_TRACE(c.thumbnail);
    // One entity serves all three cases; with the lists emptied, the one-element comparisons also
    // show that each call ran once for the picture.
    entity->drawnWith.clear();
    entity->passedWith.clear();
    const CPicture picture = Take(Thumbnail({901}, c.thumbnail), "thumbnail-extra-pass.png");
    EXPECT_EQ(entity->drawnWith, std::vector<DWORD>{c.drawn});
    EXPECT_EQ(entity->passedWith, std::vector<DWORD>{pane}) << "the pane's word as it stands";
    EXPECT_EQ(picture.At(kSide / 2, kSide / 2), RGB(255, 0, 0)) << "on top of the drawing";
    // The black point is 6 pixels wide and the red one 2, so two pixels from the centre is past
    // the red and still on the black.
    EXPECT_EQ(picture.At(kSide / 2 + 2, kSide / 2), RGB(0, 0, 0)) << "the drawing round it";
  }
}

TEST(ThumbnailsWithoutView, DrawInAContextOfTheirOwn) {
  // Declared before the document so that it is destroyed after it.
  CTempConfigHome home;
  CIGDoc doc;
  doc.m_layers.Reset();
  CLayer* layer = doc.m_layers.GetCurrentLayer();
  auto* entity = new CFlatKind;
  entity->SetHandle(901);
  entity->points = {CVector(0, 0, 0)};
  layer->AddEntity(entity);
  entity->SetOwner(layer);
  const int handles[] = {901};
  HBITMAP bitmap = doc.CreateEntsThumbnail(32, 32, kBackground, 1.0, 0, 0, 1, handles, nullptr, 0);
  // A null bitmap is taken as no GL context; the test leaves before Take, which reads the bitmap.
  if (!bitmap) GTEST_SKIP() << "no off-screen GL";
  const CPicture picture = Take(bitmap);
  EXPECT_EQ(picture.At(16, 16), RGB(0, 0, 0));
  EXPECT_EQ(picture.At(1, 1), kBackground);
}
