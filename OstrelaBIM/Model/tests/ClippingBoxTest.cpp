/*
 * Checks a box that cuts a 3D model, from its stored settings to its behaviour on screen. The
 * plain tests cover flags, face moves, the options dialog and the solid sections, and need no GL.
 * The ClippingBoxView tests draw into an off-screen context, project model points to client pixels
 * and feed those pixels back as mouse input. Faces are numbered bottom, top, front, right, back,
 * left from 0 to 5, for planes and for MoveFace alike. The profile and the registered dialog are
 * shared by the whole process, so tests that depend on them set them first.
 */
#include "OstrelaBIM/Model/ClippingBox.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "Platform/Core/Profile.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// One profile object serves all tests here, and values written by one test can be seen by the
// next. A test that expects particular values therefore writes them before it builds its box.
const kv::Profile& TestProfile() {
  static const kv::Profile profile("Ostrela", "OstrelaBIMPruebas");
  return profile;
}

void ExpectBox(const CBoundingCube& box, CVector low, CVector high) {
  EXPECT_DOUBLE_EQ(box.m_min.x, low.x);
  EXPECT_DOUBLE_EQ(box.m_min.y, low.y);
  EXPECT_DOUBLE_EQ(box.m_min.z, low.z);
  EXPECT_DOUBLE_EQ(box.m_max.x, high.x);
  EXPECT_DOUBLE_EQ(box.m_max.y, high.y);
  EXPECT_DOUBLE_EQ(box.m_max.z, high.z);
}

// Every plane keeps the box's centre on its positive side and its own face on it.
void ExpectPlanesFaceInward(const CClippingBox& clip) {
  const CBoundingCube& box = clip.GetBox();
  // The order must match the plane indices, because faces[i] is checked against plane i.
  const CVector faces[6] = {box.GetBottomCenter(), box.GetTopCenter(),  box.GetFrontCenter(),
                            box.GetRightCenter(),  box.GetBackCenter(), box.GetLeftCenter()};
  for (int i = 0; i < 6; ++i) {
    EXPECT_GT(clip.GetPlane(i).GetDistance(box.GetCenter()), 0.0) << "plane " << i;
    EXPECT_NEAR(clip.GetPlane(i).GetDistance(faces[i]), 0.0, 1e-12) << "plane " << i;
  }
}

// Half the length of the summed cross products of neighbouring vertices. This holds for a flat
// polygon at any tilt and any distance from the origin, and the modulo closes the last edge. A 4 x
// 3 rectangle sums to a vector of length 24, which gives 12.
double PolygonArea(const CCSGPolygon& polygon) {
  CVector sum;
  const auto& v = polygon.m_vertices;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const CCSGVector& a = *v[i]->position;
    const CCSGVector& b = *v[(i + 1) % v.size()]->position;
    sum = sum + CVector(a.x, a.y, a.z).CrossProduct(CVector(b.x, b.y, b.z));
  }
  return sum.Length() / 2;
}

}  // namespace

TEST(ClippingBox, NewBoxIsDisabledWithAllFacesWhateverTheProfileHolds) {
  // The stored word has the 0xC00 bits, which must come through, while the enabled state and the
  // face bits are set by the constructor whatever is stored.
  ASSERT_TRUE(TestProfile().WriteProfileInt("Settings\\ClippingBox", "Opts", 0x0C01));
  ASSERT_TRUE(TestProfile().WriteProfileInt("Settings\\ClippingBox", "Color", 0x123456));
  CClippingBox clip(&TestProfile());
  EXPECT_FALSE(clip.IsEnabled());
  EXPECT_TRUE(clip.TestFlags(CClippingBox::kAllFaces));
  EXPECT_TRUE(clip.TestFlags(0xC00)) << "the other options come from the profile";
  EXPECT_TRUE(clip.TestNoFlags(CClippingBox::kDrawBox | CClippingBox::kCentrePivot));
  EXPECT_EQ(clip.GetSectionColor(), 0x123456u);
  ExpectBox(clip.GetBox(), CVector(-12, -12, 0), CVector(12, 12, 12));
  ExpectPlanesFaceInward(clip);

  // Without a profile the box falls back to its built-in defaults, and loading and saving report
  // false.
  CClippingBox alone(nullptr);
  EXPECT_EQ(alone.GetFlags(), CClippingBox::kDefaultFlags);
  EXPECT_EQ(alone.GetSectionColor(), CClippingBox::kDefaultSectionColor);
  EXPECT_FALSE(alone.LoadSettings());
  EXPECT_FALSE(alone.SaveSettings());
}

TEST(ClippingBox, MovingFacesReordersAndKeepsThePlanesInward) {
  struct Case {
    int face;
    double distance;
    CVector low, high;
  };
  // Distances count outwards from the face. Moving the top by 2 gives 12 + 2 = 14, and moving the
  // right face by -4 gives 12 - 4 = 8. In the second row the bottom goes outwards by -20, that is
  // up to 20 and past the top at 12, so the two swap and the box spans 12 to 20.
  const Case cases[] = {
      {1, 2, {-12, -12, 0}, {12, 12, 14}},
      {0, -20, {-12, -12, 12}, {12, 12, 20}},
      {2, 1, {-12, -13, 0}, {12, 12, 12}},
      {3, -4, {-12, -12, 0}, {8, 12, 12}},
      {4, 3, {-12, -12, 0}, {12, 15, 12}},
      {5, 0.5, {-12.5, -12, 0}, {12, 12, 12}},
  };
  for (const Case& c : cases) {
    CClippingBox clip(nullptr);
    EXPECT_EQ(clip.MoveFace(c.face, c.distance), 1);
    ExpectBox(clip.GetBox(), c.low, c.high);
    ExpectPlanesFaceInward(clip);
  }
  CClippingBox clip(nullptr);
  // An index outside 0 to 5 is handed back as the result and leaves the box as it was.
  EXPECT_EQ(clip.MoveFace(6, 3), 6);
  EXPECT_EQ(clip.MoveFace(-1, 3), -1);
  ExpectBox(clip.GetBox(), CVector(-12, -12, 0), CVector(12, 12, 12));
}

TEST(ClippingBox, SetFromBoxAddsTheMarginAndNeverInverts) {
  CClippingBox clip(nullptr);
  CBoundingCube box;
  // Minimum and maximum are reversed on purpose. Sorted, x runs from 0 to 1, and the default
  // margin of 0.5 widens that to -0.5 and 1.5.
  box.m_min = CVector(1, 2, 3);
  box.m_max = CVector(0, 0, 0);
  clip.SetFromBox(box);
  ExpectBox(clip.GetBox(), CVector(-0.5, -0.5, -0.5), CVector(1.5, 2.5, 3.5));
  ExpectPlanesFaceInward(clip);

  // A negative margin wider than the box.
  ClippingBoxDialog previous = SetClippingBoxDialog([](CWnd*, ClippingBoxOptions& options) {
    options.margin = -2;
    return true;
  });
  ASSERT_TRUE(clip.ShowDialog(nullptr));
  SetClippingBoxDialog(previous);
  clip.SetFromBox(box);
  // A margin of -2 turns x from 0..1 into 2..-1, which is sorted to -1..2. In the same way y
  // becomes 0..2 and z becomes 1..2.
  ExpectBox(clip.GetBox(), CVector(-1, 0, 1), CVector(2, 2, 2));
}

TEST(ClippingBox, DialogEditsItsOptionsAndSavesThemOnOkOnly) {
  CClippingBox clip(&TestProfile());
  // This bit lies outside kDialogFlags, so it must survive the confirmed dialog below although the
  // answer there leaves it out.
  clip.SetFlags(CClippingBox::kSectionOutlines, true);
  ClippingBoxOptions seen;
  SetClippingBoxDialog([&](CWnd*, ClippingBoxOptions& options) {
    seen = options;
    return false;
  });
  const DWORD before = clip.GetFlags();
  EXPECT_FALSE(clip.ShowDialog(nullptr));
  EXPECT_EQ(clip.GetFlags(), before);
  EXPECT_EQ(seen.flags, before & CClippingBox::kDialogFlags);
  EXPECT_EQ(seen.margin, 0.5);

  SetClippingBoxDialog([](CWnd*, ClippingBoxOptions& options) {
    // The last bit is not one the dialog may edit and has to be dropped from the answer.
    options.flags = CClippingBox::kEnabled | CClippingBox::kTopFace | 0x40000000;
    options.sectionColor = 0x00FF00;
    options.margin = 1.5;
    return true;
  });
  EXPECT_TRUE(clip.ShowDialog(nullptr));
  SetClippingBoxDialog(nullptr);
  EXPECT_EQ(clip.GetFlags(), DWORD(CClippingBox::kEnabled | CClippingBox::kTopFace | CClippingBox::kSectionOutlines))
      << "bits the dialog does not edit stay as they were";
  EXPECT_EQ(clip.GetMargin(), 1.5);
  EXPECT_EQ(TestProfile().GetProfileInt("Settings\\ClippingBox", "Color", 0), 0x00FF00u);
  EXPECT_EQ(TestProfile().GetProfileInt("Settings\\ClippingBox", "Opts", 0), clip.GetFlags());
  EXPECT_FALSE(clip.ShowDialog(nullptr)) << "no dialog registered";

  CClippingBox copy(nullptr);
  copy = clip;
  EXPECT_EQ(copy.GetFlags(), clip.GetFlags());
  EXPECT_EQ(copy.GetSectionColor(), 0x00FF00u);
  EXPECT_EQ(copy.GetMargin(), 1.5);
}

TEST(ClippingBox, TopSlabCutsTheSectionOnTheTopFace) {
  CClippingBox clip(nullptr);
  clip.SetFlags(CClippingBox::kAllFaces, false);
  clip.SetFlags(CClippingBox::kTopFace, true);
  // Sections are cut here before the test has called BuildFaceSlabs. The temporary vector lives
  // until the end of the statement, long enough to receive a result that is not read.
  EXPECT_EQ(clip.ClipSolids({MakeCSGBox(-1, -1, 10, 1, 1, 14)}, *std::make_unique<std::vector<CCSGPtr>>()), 1);
  EXPECT_EQ(clip.BuildFaceSlabs(0.0025), 1);
  ASSERT_EQ(clip.GetFaceSlabs().size(), 1u);
  const CCSGVector& normal = *clip.GetFaceNormals()[0];
  EXPECT_EQ(normal.x, 0.0);
  EXPECT_EQ(normal.y, 0.0);
  EXPECT_EQ(normal.z, 1.0);
  double low = 1e9, high = -1e9;
  for (const auto& p : clip.GetFaceSlabs()[0]->m_polygons) {
    for (const auto& v : p->m_vertices) {
      low = std::min(low, v->position->z);
      high = std::max(high, v->position->z);
    }
  }
  // The slab lies inside the box, from the face down by the given thickness, so its outer side is
  // exactly the cutting plane.
  EXPECT_DOUBLE_EQ(low, 12 - 0.0025);
  EXPECT_DOUBLE_EQ(high, 12);

  std::vector<CCSGPtr> sections;
  // The first solid measures 4 x 3 and crosses the top at 12. The null entry must be skipped, and
  // the last solid starts at x = 20, beyond the box's 12.
  ASSERT_EQ(clip.ClipSolids({MakeCSGBox(-1, -2, 10, 3, 1, 14), nullptr, MakeCSGBox(20, 20, 0, 21, 21, 1)}, sections), 1);
  ASSERT_EQ(sections.size(), 1u) << "the solid outside the box gives nothing";
  double area = 0;
  ASSERT_FALSE(sections[0]->m_polygons.empty());
  // The cut face may come as several polygons, so their areas are added up.
  for (const auto& p : sections[0]->m_polygons) {
    for (const auto& v : p->m_vertices) EXPECT_NEAR(v->position->z, 12, 1e-9);
    area += PolygonArea(*p);
  }
  EXPECT_NEAR(area, 12.0, 1e-9) << "the cut face is 4 x 3";

  clip.SetFlags(CClippingBox::kAllFaces, true);
  clip.BuildFaceSlabs(0.0025);
  EXPECT_EQ(clip.GetFaceSlabs().size(), 6u) << "the face bits count whether or not the box is enabled";
  // Slabs come in the order left, right, front, back, bottom, top, which is not the numbering of
  // the planes and of MoveFace.
  const double expected[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
  for (int i = 0; i < 6; ++i) {
    const CCSGVector& n = *clip.GetFaceNormals()[std::size_t(i)];
    EXPECT_EQ(n.x, expected[i][0]);
    EXPECT_EQ(n.y, expected[i][1]);
    EXPECT_EQ(n.z, expected[i][2]);
  }
}

namespace {

// A 200 x 200 off-screen view looking at the default box from the front and above.
class ClippingBoxView : public ::testing::Test {
 protected:
  void SetUp() override {
    // A machine without off-screen GL skips these tests instead of failing them.
    if (!m_context.Create(kSize, kSize)) GTEST_SKIP() << "no off-screen GL: " << m_context.LastError();
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1, 1, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The view is aimed at (0, 0, 6), the centre of the default box.
    gluLookAt(30, -45, 35, 0, 0, 6, 0, 0, 1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Runs before the fixture destroys m_context, so the context is no longer current when it goes.
  void TearDown() override { kv::gl::COffscreenContext::ReleaseCurrent(); }

  // The client point (y down) where a model point shows.
  static POINT WindowPoint(const CVector& p) {
    // The matrices come from ProjectionCache() and not from GL, so the answer is only as current
    // as that cache. The tests here call Draw before they use it.
    double wx = 0, wy = 0, wz = 0;
    ScreenProjectionCache& c = ProjectionCache();
    gluProject(p.x, p.y, p.z, c.modelView, c.projection, c.viewport, &wx, &wy, &wz);
    return POINT{LONG(std::lround(wx)), LONG(kSize - std::lround(wy))};
  }
  static bool ClipPlaneOn(int i) { return glIsEnabled(GL_CLIP_PLANE0 + i) == GL_TRUE; }

  static constexpr int kSize = 200;
  kv::gl::COffscreenContext m_context;
};

}  // namespace

TEST_F(ClippingBoxView, ClipPlanesFollowTheEnableBitAndTheFaces) {
  CClippingBox clip(nullptr);
  clip.ApplyClipPlanes();
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(ClipPlaneOn(i)) << "a disabled box cuts nothing";
  clip.SetFlags(CClippingBox::kBackFace, false);
  // Enable and Disable switch the GL planes themselves, as no ApplyClipPlanes call follows. Plane
  // 4 is the back face, whose bit was cleared above.
  clip.Enable();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ClipPlaneOn(i), i != 4) << i;
  clip.Disable();
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(ClipPlaneOn(i)) << i;
}

TEST_F(ClippingBoxView, GripsArePickedAndDraggedAlongTheirAxis) {
  CClippingBox clip(nullptr);
  clip.Enable();
  clip.Draw();
  const POINT top = WindowPoint(clip.GetBox().GetTopCenter());
  const POINT right = WindowPoint(clip.GetBox().GetRightCenter());
  clip.HitTestGrips(right.x, right.y);
  EXPECT_EQ(clip.GetSelectedGrip(), DWORD(CClippingBox::kRightFace));
  clip.HitTestGrips(2, 2);
  EXPECT_EQ(clip.GetSelectedGrip(), 0u);

  clip.OnLButtonDown(0, top.x, top.y);
  ASSERT_TRUE(clip.IsDragging());
  ASSERT_EQ(clip.GetSelectedGrip(), DWORD(CClippingBox::kTopFace));
  // Client y grows downwards, so 20 pixels less raises the top. The other five sides must stay
  // where they are.
  clip.OnMouseMove(0, POINT{top.x, top.y - 20});
  const double raised = clip.GetBox().m_max.z;
  EXPECT_GT(raised, 13.0);
  ExpectBox(clip.GetBox(), CVector(-12, -12, 0), CVector(12, 12, raised));
  ExpectPlanesFaceInward(clip);

  // Following this point would take the top below the bottom. A drag is refused there, whereas
  // MoveFace would swap the two faces.
  const POINT bottom = WindowPoint(clip.GetBox().GetBottomCenter());
  clip.OnMouseMove(0, POINT{bottom.x, bottom.y + 15});
  EXPECT_EQ(clip.GetBox().m_max.z, raised) << "the top may not pass the bottom";

  // A point the ray reaches just above the bottom: move the bottom to 1e-9 below it.
  clip.OnMouseMove(0, POINT{top.x, top.y + 5});
  const double reached = clip.GetBox().m_max.z;
  clip.OnMouseMove(0, POINT{top.x, top.y});
  // The bottom is still at 0, so this outward distance puts it at reached - 1e-9. The top was
  // dragged back up first, so the next move has to bring it down to a gap of 1e-9, less than the
  // 1e-8 allowed.
  clip.MoveFace(0, -(reached - 1e-9));
  const CBoundingCube before = clip.GetBox();
  clip.OnMouseMove(0, POINT{top.x, top.y + 5});
  EXPECT_EQ(clip.GetBox().m_max.z, before.m_max.z) << "a face may not come within 1e-8 of the opposite one";
  EXPECT_EQ(clip.GetBox().m_min.z, before.m_min.z);

  clip.OnLButtonUp(0, POINT{0, 0});
  EXPECT_FALSE(clip.IsDragging());
  EXPECT_EQ(clip.GetSelectedGrip(), 0u);
  clip.OnMouseMove(0, POINT{top.x, top.y - 30});
  EXPECT_EQ(clip.GetBox().m_max.z, before.m_max.z) << "no drag after the button is up";
}

TEST_F(ClippingBoxView, DrawsDashedEdgesAndGripsOnlyWhenEnabled) {
  CClippingBox clip(nullptr);
  clip.Draw();
  std::array<unsigned char, 4 * kSize * kSize> pixels{};
  glFinish();
  glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // An assertion stops at the first lit pixel instead of reporting up to 40000 of them. Alpha is
  // left out because the clear colour sets it to 1.
  for (std::size_t i = 0; i < pixels.size(); i += 4) ASSERT_EQ(pixels[i] + pixels[i + 1] + pixels[i + 2], 0) << i;

  clip.Enable();
  clip.MoveFace(1, -2);  // the top at 10
  clip.Draw();
  clip.HitTestGrips(WindowPoint(clip.GetBox().GetTopCenter()).x, WindowPoint(clip.GetBox().GetTopCenter()).y);
  clip.Draw();
  glFinish();
  glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const auto at = [&](POINT p) {
    // glReadPixels delivers the bottom row first, so client row 0 is row 199 of the buffer.
    const std::size_t i = 4 * (std::size_t(kSize - 1 - p.y) * kSize + std::size_t(p.x));
    return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
  };
  // Five pixels right of a grip's centre, in its coloured ring.
  const auto ring = [](POINT p) { return POINT{p.x + 5, p.y}; };
  const std::array<int, 3> zGrip = at(ring(WindowPoint(clip.GetBox().GetTopCenter())));
  EXPECT_GT(zGrip[2], 200) << "the z grip is blue";
  EXPECT_LT(zGrip[0], 120);
  const std::array<int, 3> xGrip = at(ring(WindowPoint(clip.GetBox().GetRightCenter())));
  EXPECT_GT(xGrip[0], 200) << "the x grip is red";
  EXPECT_LT(xGrip[2], 120);
  int grey = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4) grey += pixels[i] == 192 && pixels[i + 1] == 192 && pixels[i + 2] == 192;
  EXPECT_GT(grey, 200) << "the dashed edges";

  auto picture = std::make_unique<BTCImageData>();
  ASSERT_TRUE(m_context.ReadPixels(*picture));
  BTCImageObject image;
  image.Attach(std::move(picture));
  // For a person to look at, with the other tests' screenshots.
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(image.Save((folder / "clipping-box.png").c_str(), BTCODEC_PNG));
  // Has to come while the context is still current, before TearDown lets go of it.
  FreeClippingBoxGripImages();
}
