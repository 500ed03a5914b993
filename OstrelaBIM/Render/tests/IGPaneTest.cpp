// Panes and zooms: defaults, the stored record, the camera's walks and turns, zoom history and
// the projection they load.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "OstrelaBIM/Geometry/tests/TestSupport.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

// These tests check panes, zooms and work planes without a window. Records are tested by
// serialising an object to bytes, loading them into another object and comparing members or the
// bytes stored again. Camera and zoom arithmetic is checked directly on the members, while
// projection, clipping and model view are read back from OpenGL, so those tests first create an
// offscreen context. The information tree is checked through a recorder that keeps the items in
// the order they are added.
std::vector<BYTE> Store(CObject& object) {
  return kv::test::StoreBytes([&](CArchive& ar) { object.Serialize(ar); });
}

void Load(CObject& object, const std::vector<BYTE>& bytes) {
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { object.Serialize(ar); });
}

// Where the loaded perspective puts its far plane.
double FarPlane() {
  // GL stores matrices by columns. In a perspective, m[10] = -(f + n) / (f - n) and m[14] = -2fn /
  // (f - n), so m[10] + 1 = -2n / (f - n) and the quotient is f. This holds only while a
  // perspective is loaded; an orthographic matrix gives a meaningless number.
  double m[16];
  glGetDoublev(GL_PROJECTION_MATRIX, m);
  return m[14] / (m[10] + 1);
}

TEST(IGPane, NewPaneShowsThePlanView) {
  CIGPane pane;
  EXPECT_EQ(pane.m_orientation.w, 1);
  EXPECT_EQ(pane.m_orientation.x, 0);
  EXPECT_TRUE(pane.m_target.IsEqual(CVector(0, 0, 0), 0));
  EXPECT_TRUE(pane.m_observer.IsEqual(CVector(0, 0, 1), 0));
  EXPECT_EQ(pane.m_observerDistance, 1);
  ASSERT_EQ(pane.ZoomCount(), 1);
  EXPECT_EQ(pane.CurrentZoom()->m_height, 30);
  EXPECT_EQ(pane.CurrentZoom()->m_depth, 100);
  EXPECT_EQ(pane.GetFlags(), 0u);
  // Zoom previous on one entry changes nothing.
  EXPECT_FALSE(pane.PopZoom());
  EXPECT_EQ(pane.ZoomCount(), 1);
}

TEST(IGPane, FlagOperations) {
  CIGPane pane;
  pane.SetFlag(0x10 | 0x400, 1);
  // HasFlags needs every bit asked for, so 0x10 | 0x1 fails with only 0x10 set. LacksFlags needs
  // every one of them clear, so a single set bit makes it false.
  EXPECT_TRUE(pane.HasFlags(0x10 | 0x400));
  EXPECT_FALSE(pane.HasFlags(0x10 | 0x1));
  EXPECT_TRUE(pane.LacksFlags(0x1 | 0x2));
  EXPECT_FALSE(pane.LacksFlags(0x1 | 0x10));
  pane.RemoveFlags(0x10);
  EXPECT_EQ(pane.GetFlags(), 0x400u);
  pane.SetFlag(0x400, 0);
  EXPECT_EQ(pane.GetFlags(), 0u);
}

TEST(IGPane, RecordRoundTripsWithoutTheTransientBit) {
  CIGPane pane;
  // 0x40 is the transient bit: it is in the pane but must be in neither the stored record nor a
  // loaded pane.
  pane.SetFlags(0x40 | 0x1000 | 0x80000);
  // The offsets are fractions of the current height, with y counted downwards: from height 30 the
  // centre goes to (0.1 * 30, -0.2 * 30) = (3, -6), and the factor 0.5 makes the new height 15.
  pane.PushZoom(0.1, 0.2, 0.5);
  pane.m_target = CVector(1, 2, 3);
  pane.m_observer = CVector(4, 5, 6);
  PredefinedViewQuaternion(pane.m_orientation, 7);
  pane.m_workPlane.m_stepX = 0.5;
  const std::vector<BYTE> bytes = Store(pane);
  // flags, zoom (5 doubles), orientation (4), observer and target (3 each), work plane.
  ASSERT_GE(bytes.size(), 4u + 8 * (5 + 4 + 3 + 3));
  DWORD storedFlags = 0;
  std::memcpy(&storedFlags, bytes.data(), 4);
  EXPECT_EQ(storedFlags, 0x1000u | 0x80000u);

  CIGPane loaded;
  // The bit is set beforehand to show that loading replaces the flags instead of adding to them.
  loaded.SetFlags(0x40);
  Load(loaded, bytes);
  EXPECT_EQ(loaded.GetFlags(), 0x1000u | 0x80000u);
  EXPECT_EQ(Store(loaded), bytes);
  EXPECT_NEAR(loaded.CurrentZoom()->m_height, 15, 1e-12);
  EXPECT_NEAR(loaded.CurrentZoom()->m_centre.x, 3, 1e-12);
  EXPECT_NEAR(loaded.CurrentZoom()->m_centre.y, -6, 1e-12);
  EXPECT_EQ(loaded.m_workPlane.m_stepX, 0.5);

  // A file with the transient bit set loads without it.
  std::vector<BYTE> withBit = bytes;
  // The flags come first with their low byte in front, so 0x40 belongs in byte 0.
  withBit[0] |= 0x40;
  CIGPane fromFile;
  Load(fromFile, withBit);
  EXPECT_EQ(fromFile.GetFlags() & 0x40, 0u);
}

TEST(IGPane, LoadingReplacesOnlyTheCurrentZoom) {
  CIGPane source;
  source.CurrentZoom()->m_height = 7;
  const std::vector<BYTE> bytes = Store(source);
  CIGPane pane;
  // The heights stack up as 30, 27 and 24.3. Loading overwrites the top one with 7, and going back
  // one step must still find 27.
  pane.PushZoom(0, 0, 0.9);
  pane.PushZoom(0, 0, 0.9);
  ASSERT_EQ(pane.ZoomCount(), 3);
  Load(pane, bytes);
  EXPECT_EQ(pane.ZoomCount(), 3);
  EXPECT_EQ(pane.CurrentZoom()->m_height, 7);
  pane.PopZoom();
  EXPECT_NEAR(pane.CurrentZoom()->m_height, 27, 1e-12);
}

TEST(IGPane, ZoomRecordsThatShowNothingTakeTheDefaults) {
  struct Case {
    double height, depth;
    double expectedHeight, expectedDepth;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // Height and depth are judged separately: a zero height becomes 30 while its depth of 50 is
  // kept. Zero, negative, infinite and NaN values all count as unusable.
  const Case cases[] = {{12, 50, 12, 50}, {0, 50, 30, 50}, {-1, -5, 30, 100}, {nan, inf, 30, 100}, {inf, 0, 30, 100}};
  for (const Case& c : cases) {
    CZoom zoom;
    zoom.m_height = c.height;
    zoom.m_depth = c.depth;
    const std::vector<BYTE> bytes = Store(zoom);
    // Five doubles: three for the centre, then one each for height and depth.
    ASSERT_EQ(bytes.size(), 40u);
    CZoom loaded;
    Load(loaded, bytes);
    EXPECT_EQ(loaded.m_height, c.expectedHeight) << c.height;
    EXPECT_EQ(loaded.m_depth, c.expectedDepth) << c.depth;
  }
  // A record cut short ends in the archive's error, not in a half-read zoom being used.
  const std::vector<BYTE> cut(20, 0);
  CZoom zoom;
  EXPECT_THROW(Load(zoom, cut), CArchiveException);
}

TEST(IGPane, ZoomHistoryAndInterpolation) {
  CIGPane pane;
  // At this height zooming in by 0.9 no longer shrinks the view, but the step still enters the
  // history.
  pane.CurrentZoom()->m_height = 1e-5;
  pane.PushZoom(0, 0, 0.9);
  EXPECT_EQ(pane.ZoomCount(), 2);
  EXPECT_EQ(pane.CurrentZoom()->m_height, 1e-5);
  pane.PushZoom(1, 1, 2);
  // The centre moves by one whole height, 1 * 1e-5, with y turned over.
  EXPECT_EQ(pane.CurrentZoom()->m_centre.x, 1e-5);
  EXPECT_EQ(pane.CurrentZoom()->m_centre.y, -1e-5);

  CZoom a, b, z;
  // Two equal zooms leave nothing to interpolate, and the call reports that with 0.
  EXPECT_EQ(z.Interpolate(a, b, 0.5), 0);
  b.m_height = 50;
  b.m_centre = CVector(10, 0, 0);
  b.m_depth = 7;
  // A quarter of the way gives 30 + 0.25 * (50 - 30) = 35 for the height and 0.25 * 10 = 2.5 for
  // the centre. The depth is not interpolated: z keeps its own 100 although b has 7.
  ASSERT_EQ(z.Interpolate(a, b, 0.25), 1);
  EXPECT_EQ(z.m_height, 35);
  EXPECT_EQ(z.m_centre.x, 2.5);
  EXPECT_EQ(z.m_depth, 100);  // kept
}

TEST(IGPane, ZoomForABox) {
  CIGPane pane;
  // The box is given as minimum and maximum for x, then y, then z. This one is a single point, so
  // its height cannot come from its size and must still be above zero.
  double point[6] = {2, 2, 3, 3, 4, 4};
  CVector centre;
  double height = 0, depth = 0;
  ASSERT_EQ(pane.ComputeZoomForBox(point, centre, height, depth), 1);
  EXPECT_NEAR(height, 0.525, 1e-12);
  EXPECT_EQ(depth, 100);
  EXPECT_TRUE(centre.IsEqual(CVector(2, 3, 4), 1e-12));
  // A wide box on a square window: the height follows the width.
  double wide[6] = {0, 20, 0, 2, -100, 100};
  pane.ComputeZoomForBox(wide, centre, height, depth);
  // The width of 20 gets a margin of 5 percent: 20 * 1.05 = 21. The box is only 2 high, so its own
  // height does not decide.
  EXPECT_NEAR(height, 21, 1e-12);
  EXPECT_NEAR(depth, 150, 1e-12);
  // A window without height has no aspect: the zoom stays finite.
  pane.m_aspectRatio = 0;
  pane.ComputeZoomForBox(wide, centre, height, depth);
  EXPECT_TRUE(std::isfinite(height));
}

TEST(IGPane, WalkingAndTurning) {
  CIGPane pane;
  pane.MoveForward(2);  // orthographic: nothing
  EXPECT_TRUE(pane.m_observer.IsEqual(CVector(0, 0, 1), 0));
  pane.AddFlags(kPanePerspective);
  pane.MoveForward(2);
  // The plan view looks straight down, yet walking forward goes along +Y and leaves the eye's
  // height alone.
  EXPECT_TRUE(pane.m_observer.IsEqual(CVector(0, 2, 1), 1e-12));
  pane.MoveSideways(1, 0.5);
  EXPECT_TRUE(pane.m_observer.IsEqual(CVector(1, 2, 1.5), 1e-12));

  // An upright camera looking along +Y: a yaw keeps the horizon level, a pitch lowers the sight.
  PredefinedViewQuaternion(pane.m_orientation, 1);
  pane.TurnCamera(0, 0.3, pane.m_orientation);
  CVector back;
  pane.GetViewDirection(back);
  EXPECT_NEAR(back.z, 0, 1e-12);
  // GetViewDirection points from the scene back to the eye, so the sight is its opposite. Swapping
  // the usual arguments of atan2 measures the angle from +Y towards +X, which makes a right turn
  // positive.
  EXPECT_NEAR(std::atan2(-back.x, -back.y), 0.3, 1e-9);  // turned right, seen from above
  pane.SetPitch(0.2);
  pane.GetViewDirection(back);
  EXPECT_NEAR(back.z, std::sin(0.2), 1e-9);  // the sight points 0.2 below the horizon
}

TEST(IGPane, PredefinedViewsLookFromTheirDirections) {
  // The position in this table is the view's index, and each entry points towards the eye: 0 to 5
  // are the axes, 6 to 9 the upper corners, 10 to 13 the upper edges and 14 to 17 the level
  // diagonals. Reordering the views breaks this test.
  const double directions[18][3] = {
      {0, 0, 1},  {0, -1, 0}, {1, 0, 0},  {-1, 0, 0}, {0, 0, -1}, {0, 1, 0},  {1, -1, 1}, {1, 1, 1},   {-1, 1, 1},
      {-1, -1, 1}, {0, -1, 1}, {1, 0, 1}, {0, 1, 1},  {-1, 0, 1}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  CIGPane pane;
  for (int index = 0; index < 18; ++index) {
    PredefinedViewQuaternion(pane.m_orientation, index);
    CVector back, d(directions[index][0], directions[index][1], directions[index][2]);
    d.Normalize();
    pane.GetViewDirection(back);
    EXPECT_TRUE(back.IsEqual(d, 1e-9)) << "view " << index;
  }
}

// A camera set from a sight and an up vector gives both back; a point of the parallel view's eye
// space goes back to the model point it came from.
TEST(IGPane, UpDirectionAndEyeToModel) {
  CIGPane pane;
  // The sight is not of unit length and the up vector is not perpendicular to it. The camera must
  // keep the sight's direction and tilt the up vector until it is perpendicular, still pointing
  // upwards.
  const CVector sight(1, 1, -1), up(0, 0, 1);
  pane.m_orientation.SetFromAxes(sight, up);
  CVector back, gotUp;
  pane.GetViewDirection(back);
  pane.GetUpDirection(gotUp);
  CVector unitSight = sight;
  unitSight.Normalize();
  EXPECT_TRUE(back.Negated().IsEqual(unitSight, 1e-9));
  EXPECT_NEAR(gotUp.Dot(unitSight), 0, 1e-9);
  EXPECT_GT(gotUp.z, 0);

  pane.m_target = CVector(3, -2, 5);
  const CVector model(1, 2, 3);
  double r[3][3];
  CVector axes[3];
  pane.GetUpDirection(axes[1]);
  axes[2] = back;
  // Right is up cross back. With the three axes as rows, r turns a model offset into eye
  // coordinates.
  axes[0] = axes[1].CrossProduct(axes[2]);
  for (int i = 0; i < 3; ++i) r[i][0] = axes[i].x, r[i][1] = axes[i].y, r[i][2] = axes[i].z;
  const CVector d = model - pane.m_target;
  const CVector eye(r[0][0] * d.x + r[0][1] * d.y + r[0][2] * d.z, r[1][0] * d.x + r[1][1] * d.y + r[1][2] * d.z,
                    r[2][0] * d.x + r[2][1] * d.y + r[2][2] * d.z);
  // The parallel view turns about the target, so the eye point is passed with the target added,
  // and EyeToModel has to undo the turn around that same point.
  EXPECT_TRUE(pane.EyeToModel(eye + pane.m_target).IsEqual(model, 1e-9));
}

TEST(IGPane, ProjectionFarPlane) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(8, 8));
  CIGPane pane;
  pane.AddFlags(kPanePerspective);
  pane.LoadProjection();
  // GL keeps its matrices in floats: the far plane comes back to a fraction of a unit.
  EXPECT_NEAR(FarPlane(), 1050, 0.5);
  // The far plane does not grow in proportion to the depth: ten times the depth only doubles it.
  pane.CurrentZoom()->m_depth = 1000;
  pane.LoadProjection();
  EXPECT_NEAR(FarPlane(), 2100, 0.5);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  // Loading the projection has to switch the matrix mode, and callers that go on with the model
  // view rely on getting it back.
  EXPECT_EQ(mode, GL_MODELVIEW);  // restored
  // Orthographic: the box of the zoom's height around its centre.
  pane.RemoveFlags(kPanePerspective);
  pane.LoadProjection();
  double m[16];
  glGetDoublev(GL_PROJECTION_MATRIX, m);
  // In an orthographic matrix m[5] is 2 / (top - bottom), and the new pane's zoom is 30 high.
  EXPECT_NEAR(m[5], 2.0 / 30, 1e-7);
}

TEST(IGPane, ClippingBoxGoesWithTheCopyAndClipsTheModelView) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(8, 8));
  CIGPane a, b;
  const CVector corners[2] = {{-1, -1, -1}, {1, 1, 1}};
  a.m_clippingBox.SetFromBox(CBoundingCube(&corners[0], &corners[1], 1));
  a.m_clippingBox.Enable();
  b.Copy(a);
  EXPECT_TRUE(b.m_clippingBox.IsEnabled());
  b.LoadModelView();
  EXPECT_TRUE(glIsEnabled(GL_CLIP_PLANE0));
  CIGPane plain;
  // Clip planes are state of the context and are still on after b's model view. They are switched
  // off here so that the last check shows that a pane without a clipping box does not enable them.
  for (GLenum plane = GL_CLIP_PLANE0; plane <= GL_CLIP_PLANE5; ++plane) glDisable(plane);
  plain.LoadModelView();
  EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0));
}

TEST(IGPane, CopyKeepsTheHistoryAndCopyViewTheAspect) {
  CIGPane a, b;
  a.PushZoom(0, 0, 0.5);
  a.m_aspectRatio = 2;
  a.SetFlags(0x20);
  b.m_aspectRatio = 1.5;
  b.Copy(a);
  EXPECT_EQ(b.ZoomCount(), 2);
  EXPECT_EQ(b.m_aspectRatio, 2);
  EXPECT_EQ(b.GetFlags(), 0x20u);
  // A copy that emptied its own history before reading the source would lose both entries here.
  b.Copy(b);  // onto itself: nothing
  EXPECT_EQ(b.ZoomCount(), 2);
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(8, 8));
  CIGPane c;
  c.m_aspectRatio = 1.5;
  EXPECT_EQ(c.CopyViewFrom(a), 1);
  // Copy brought over the aspect of 2, but CopyViewFrom takes only the view and its zoom history,
  // so c stays at 1.5.
  EXPECT_EQ(c.m_aspectRatio, 1.5);
  EXPECT_EQ(c.ZoomCount(), 2);
}

TEST(IGPane, FuzzSeedsLoadAndStoreStably) {
  // Beside the tests' data folder, which this module does not have.
  const std::string data = KV_TEST_DATA_DIR;
  // The last folder of the path is replaced: "/x/tests/data" becomes "/x/tests/fuzz/panes/".
  const std::string folder = data.substr(0, data.rfind('/')) + "/fuzz/panes/";
  for (const char* name : {"DefaultPane.bin", "PerspectivePaneOldWorkPlane.bin"}) {
    std::ifstream in(folder + name, std::ios::binary);
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also reads as empty, so this catches a wrong folder as well.
    ASSERT_FALSE(bytes.empty()) << name;
    CIGPane pane;
    ASSERT_TRUE(kv::test::TryLoadBytes(bytes.data(), bytes.size(), [&](CArchive& ar) { pane.Serialize(ar); }))
        << name;
    const std::vector<BYTE> stored = Store(pane);
    CIGPane again;
    Load(again, stored);
    // The comparison is with the first stored record and not with the file, since an old work
    // plane is written again in the current layout.
    EXPECT_EQ(Store(again), stored) << name;
  }
  CIGPane old;
  kv::test::LoadBytes(
      [&] {
        std::ifstream in(folder + "PerspectivePaneOldWorkPlane.bin", std::ios::binary);
        return std::vector<BYTE>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      }(),
      [&](CArchive& ar) { old.Serialize(ar); });
  EXPECT_EQ(old.GetFlags(), kPanePerspective);
  EXPECT_EQ(old.m_workPlane.m_mode, 3);
  // The old record has no step Z, so it is taken from step X.
  EXPECT_EQ(old.m_workPlane.m_stepZ, old.m_workPlane.m_stepX);
  EXPECT_TRUE(old.m_workPlane.m_flags & CWorkPlane::kGridShown);
}

// The pane's items in the information tree, with the bold heading that a styled tree shows.
class CBoldRecordingTree : public RecordingTree {
 public:
  void SetBold(InfoTreeItem item) override { bold.push_back(item); }
  std::vector<InfoTreeItem> bold;
};

TEST(IGPane, InformationTreeItems) {
  CIGPane pane;
  pane.m_aspectRatio = 1.5;
  pane.PushZoom(0, 0, 0.5);
  pane.m_workPlane.SetPlane(0, 1, 0, -2.5);
  pane.m_workPlane.m_flags |= CWorkPlane::kSnapToGrid;
  CBoldRecordingTree tree;
  const InfoTreeItem item = pane.FillInfoTree(tree, 2, kInfoTreeRoot);
  ASSERT_EQ(tree.items.size(), 13u);
  // The parents are handles, counted from 1 in the order the items were added: "Vista 2" is 1,
  // "Zoom" is 3, "Plano de trabajo" is 7 and "Entramado" is 11. Adding an item in the middle
  // shifts every later number.
  struct Row {
    InfoTreeItem parent;
    int image;
    const char* prefix;
  } const rows[] = {{kInfoTreeRoot, 46, "Vista 2"}, {1, 28, "Relación de aspecto: 1"}, {1, 47, "Zoom"},
                    {3, 39, "Centro: ( "},           {3, 27, "Altura = 15"},          {3, 30, "Profundidad = 100"},
                    {1, 48, "Plano de trabajo"},     {7, 20, "Tipo: 1"},              {7, 40, "Vector normal: ( "},
                    {7, 30, "Distancia al origen = 2"}, {1, 49, "Entramado"},          {11, 13, "Visible: No"},
                    {11, 50, "Imantado: Si"}};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(tree.items[i].parent, rows[i].parent) << i;
    EXPECT_EQ(tree.items[i].image, rows[i].image) << i;
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // prefixes stop before the decimals: an aspect of 1.5 is matched by "1" and a distance of 2.5
    // by "2".
    EXPECT_EQ(tree.items[i].text.rfind(rows[i].prefix, 0), 0u) << tree.items[i].text;
  }
  // Only the pane's own heading is bold, none of the headings below it.
  EXPECT_EQ(tree.bold, std::vector<InfoTreeItem>{item});
  // A pane outside the document's three has no number.
  RecordingTree plain;
  pane.FillInfoTree(plain, -1, kInfoTreeRoot);
  EXPECT_EQ(plain.items[0].text, "Vista");
}

TEST(WorkPlane, RecordVersions) {
  CWorkPlane plane;
  // The flags are added to a new plane's own, which include kStepIncrements. kProjectPoints is set
  // to show that it does not come back from the record.
  plane.m_flags |= CWorkPlane::kGridShown | CWorkPlane::kOrtho | CWorkPlane::kProjectPoints;
  plane.m_rotation = 0.5;
  plane.m_stepZ = 0.7;
  plane.m_offset = 2;
  const std::vector<BYTE> bytes = Store(plane);
  ASSERT_EQ(bytes.size(), 2u + 2 + 24 + 8 + 3 + 8 * 8 + 3);
  CWorkPlane loaded;
  Load(loaded, bytes);
  EXPECT_EQ(loaded.m_flags, CWorkPlane::kGridShown | CWorkPlane::kOrtho | CWorkPlane::kStepIncrements);
  EXPECT_EQ(loaded.m_rotation, 0.5);
  // Only the offset was set on the source, so the loaded plane's last coefficient must be worked
  // out from it: offset 2 gives -2.
  EXPECT_EQ(loaded.m_plane[3], -2);
  // Version 0 stops after the sizes: no rotation, step Z from step X, increments on.
  std::vector<BYTE> old(bytes.begin(), bytes.begin() + 2 + 2 + 24 + 8 + 3 + 6 * 8);
  // Byte 2 is in the second two-byte field, which holds the version.
  old[2] = 0;
  CWorkPlane fromOld;
  // A value other than the default shows that loading resets the rotation when the record has
  // none.
  fromOld.m_rotation = 3;
  Load(fromOld, old);
  EXPECT_EQ(fromOld.m_rotation, 0);
  EXPECT_EQ(fromOld.m_stepZ, fromOld.m_stepX);
  // kOrtho was set on the source but is missing here, because version 0 ends before it.
  EXPECT_EQ(fromOld.m_flags, CWorkPlane::kGridShown | CWorkPlane::kStepIncrements);
}

}  // namespace
