// The selection and the isolated entities: order, flags, the highlight list recorded once per
// change, and the stippled highlight's dashes read back off screen.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <memory>

#include "OstrelaBIM/Render/Selection.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

using namespace entity_flags;

namespace {

// A horizontal line across the view that joins the line groups of a batch.
class CLineKind : public CEntity {
 public:
  explicit CLineKind(int handle) { SetHandle(handle); }
  bool IsSurfaceLike() const override { return true; }
  // Emits bare vertices without a glBegin of its own, so the caller must already have a line
  // primitive open.
  void EmitEdgeLines() const override {
    ++emitted;
    glVertex3d(-1, 0, 0), glVertex3d(1, 0, 0);
  }
  // Goes up by one per call of EmitEdgeLines, which is const, hence mutable. Replaying a display
  // list makes no such call, so an unchanged count tells replay from recording.
  mutable int emitted = 0;
};

// A label that tells where labels were last placed.
class CRecordingLabel : public CEntity {
  DECLARE_SERIAL(CRecordingLabel)
 public:
  void PlaceAsLabelObject(const CVector& at, bool) override { lastAnchor = at; }
  // Static because the test holds no pointer to the label made from its template and can only ask
  // the class.
  static inline CVector lastAnchor;
};
IMPLEMENT_SERIAL(CRecordingLabel, CEntity, 1)

// An entity whose label point is its one point.
class CPointKind : public CLineKind {
 public:
  using CLineKind::CLineKind;
  void GetLabelPoint(CVector& out) const override { out = at; }
  CVector at;
};

// Reads exactly four places whatever the selection holds. A place past the end gives handle 0, so
// three entities read as {5, 3, 9, 0}, and a fifth would not show.
std::vector<int> Order(const CSelection& selection) {
  std::vector<int> handles;
  for (UINT i = 0; i < 4; ++i) handles.push_back(selection.GetHandleAt(i));
  return handles;
}

TEST(Selection, KeepsTheSelectionOrderAndTheFlags) {
  CLineKind five(5), three(3), nine(9), locked(7);
  locked.AddFlags(kLocked);
  CSelection selection;
  for (CLineKind* e : {&five, &three, &nine}) EXPECT_EQ(selection.AddEntity(e), 1);
  EXPECT_EQ(selection.AddEntity(&locked), 0);
  EXPECT_FALSE(locked.IsSelected());
  EXPECT_EQ(Order(selection), (std::vector<int>{5, 3, 9, 0}));
  CPtrArray entities;
  EXPECT_EQ(selection.GetEntities(entities), 3);
  EXPECT_EQ(entities[0], &five);
  EXPECT_EQ(entities[2], &nine);

  // Added again: filed once, listed twice; removed: both places go.
  EXPECT_EQ(selection.AddEntity(&three), 1);
  EXPECT_EQ(selection.GetCount(), 3);
  EXPECT_EQ(Order(selection), (std::vector<int>{5, 3, 9, 3}));
  entities.RemoveAll();
  // GetEntities follows the order list, so it answers 4 where GetCount answers 3, and the same
  // pointer comes out twice. A caller that toggles something on each entry would toggle this
  // entity twice.
  EXPECT_EQ(selection.GetEntities(entities), 4);
  EXPECT_EQ(entities[3], &three);
  EXPECT_EQ(selection.RemoveFromSelection(&three), 1);
  EXPECT_EQ(Order(selection), (std::vector<int>{5, 9, 0, 0}));
  EXPECT_FALSE(three.IsSelected());

  CLineKind stranger(11);
  // Set by hand, without AddEntity, so the flag and the selection disagree. Removal answers 0
  // because nothing was filed, yet still clears the flag.
  stranger.AddFlags(kSelected);
  EXPECT_EQ(selection.RemoveFromSelection(&stranger), 0);
  EXPECT_FALSE(stranger.IsSelected());

  // The 1 is not a number of entities: two are selected here, and the empty selection below
  // answers 1 as well.
  EXPECT_EQ(selection.Clear(), 1);
  EXPECT_FALSE(five.IsSelected());
  EXPECT_TRUE(selection.IsEmpty());
  ViewListsDirty() = 0;
  EXPECT_EQ(selection.Clear(), 1);  // empty: nothing changes, the list stays valid
  EXPECT_EQ(ViewListsDirty(), 0u);
}

TEST(IsolatedEntities, IsolateWithoutASelectionOrder) {
  CLineKind a(1), b(2), c(3), locked(4);
  locked.AddFlags(kLocked);
  {
    // The inner scope destroys the set while the entities live on. They are on the stack, so a set
    // that deleted its contents would free memory that was never allocated.
    CIsolatedEntities isolated;
    ViewListsDirty() = 0;
    for (CLineKind* e : {&a, &b, &c}) EXPECT_EQ(isolated.AddEntity(e), 1);
    EXPECT_EQ(isolated.AddEntity(&locked), 0);
    EXPECT_EQ(isolated.GetCount(), 3);
    EXPECT_EQ(ViewListsDirty(), 0u);
    CPtrArray entities;
    // Answers 0 although GetCount is 3, because this set keeps no selection order to list from.
    EXPECT_EQ(isolated.GetEntities(entities), 0);
    EXPECT_TRUE(b.IsIsolated());
    EXPECT_NE(isolated.DetachEntity(&b), 0);
    EXPECT_FALSE(b.IsIsolated());
  }
  // The set went without deleting what it held.
  EXPECT_TRUE(a.IsIsolated());
}

class SelectionPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m_context.Create(64, 16)) GTEST_SKIP() << m_context.LastError();
    glViewport(0, 0, 64, 16);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  void TearDown() override {
    // Display lists belong to the GL context, so they have to go while it is still current.
    DeleteViewLists();
    kv::gl::COffscreenContext::ReleaseCurrent();
  }
  // The colours along the middle row.
  std::vector<COLORREF> Row() {
    BTCImageData picture;
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(m_context.ReadPixels(picture));
    std::vector<COLORREF> row;
    for (int x = 0; x < 64; ++x) {
      COLORREF c = 0;
      picture.GetColorFromPixel(x, 8, c);
      row.push_back(c);
    }
    return row;
  }
  kv::gl::COffscreenContext m_context;
};

TEST_F(SelectionPicture, DashesAlternateWithTheBackgroundInAColourThatStandsOut) {
  CLineKind line(1);
  CSelection selection;
  selection.AddEntity(&line);
  // One selection is drawn on both backgrounds, so the second pass also shows that the dash colour
  // follows the background handed in and does not stick at the first one: light green on black,
  // purple on white.
  for (const auto& [background, dash] : {std::pair{RGB(0, 0, 0), RGB(192, 255, 192)},
                                         std::pair{RGB(255, 255, 255), RGB(192, 0, 192)}}) {
    const BYTE rgb[3] = {GetRValue(background), GetGValue(background), GetBValue(background)};
    glClearColor(rgb[0] / 255.f, rgb[1] / 255.f, rgb[2] / 255.f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    selection.DrawHighlightStippled(0, 0, rgb);
    const std::vector<COLORREF> row = Row();
    const int dashes = int(std::count(row.begin(), row.end(), dash));
    const int gaps = int(std::count(row.begin(), row.end(), background));
    EXPECT_GT(dashes, 20) << dash;
    EXPECT_GT(gaps, 10) << dash;
    // Together they must fill the row of 64 exactly, so a blended pixel or a third colour fails
    // even when both minimums above are met.
    EXPECT_EQ(dashes + gaps, 64);
  }
}

TEST_F(SelectionPicture, TheHighlightIsRecordedOncePerChangeAndThenReplayed) {
  CLineKind line(1), other(2);
  CSelection selection;
  selection.AddEntity(&line);
  const BYTE black[3] = {0, 0, 0};
  selection.DrawHighlight(0, 0, black, 0);
  EXPECT_EQ(line.emitted, 2);  // both dash patterns
  // Wipes the first drawing, so the dashes counted below can only come from the second call.
  glClear(GL_COLOR_BUFFER_BIT);
  selection.DrawHighlight(0, 0, black, 0);
  EXPECT_EQ(line.emitted, 2);
  const std::vector<COLORREF> replayed = Row();
  EXPECT_GT(std::count(replayed.begin(), replayed.end(), RGB(192, 255, 192)), 20);
  selection.AddEntity(&other);
  selection.DrawHighlight(0, 0, black, 0);
  // The added entity makes the old recording stale. Recording again emits this line twice more, 2
  // + 2 = 4.
  EXPECT_EQ(line.emitted, 4);
}

}  // namespace

namespace {

// A grey box drawn by itself, with faces and edges the highlight draws over it.
class CBox : public CEntity {
 public:
  // The x given is the box's centre. In the 400 x 200 view one unit is 200 pixels, so a side of
  // 0.7 is 140 pixels and centres -0.5 and 0.5 land at pixels 100 and 300.
  explicit CBox(int handle, double x) : m_x(x) { SetHandle(handle); }
  void Draw(DWORD options, const CMat4x4*) override {
    if (options & kViewSolid) DrawFaces(options);
    DrawEdges(options);
  }
  void DrawOutline(DWORD options, const CMat4x4*) override { DrawEdges(options); }
  void DrawFaces(DWORD) const override {
    glBegin(GL_QUADS);
    glNormal3d(0, 0, 1);
    glVertex3d(m_x - 0.35, -0.35, 0), glVertex3d(m_x + 0.35, -0.35, 0);
    glVertex3d(m_x + 0.35, 0.35, 0), glVertex3d(m_x - 0.35, 0.35, 0);
    glEnd();
  }
  void DrawEdges(DWORD) const override {
    glBegin(GL_LINE_LOOP);
    glVertex3d(m_x - 0.35, -0.35, 0), glVertex3d(m_x + 0.35, -0.35, 0);
    glVertex3d(m_x + 0.35, 0.35, 0), glVertex3d(m_x - 0.35, 0.35, 0);
    glEnd();
  }

 private:
  double m_x;
};

// Both highlight styles side by side on a dark and a light background, written for a person to
// look at (bin/screenshots/selection-highlight.png).
TEST(SelectionScreenshot, StippledAndOutlinedHighlights) {
  kv::gl::COffscreenContext context;
  if (!context.Create(400, 200)) GTEST_SKIP() << context.LastError();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1, 1, -0.5, 0.5, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_LIGHT0);
  BTCImageData halves[2];
  for (int light = 0; light < 2; ++light) {
    const BYTE background[3] = {BYTE(light ? 255 : 20), BYTE(light ? 255 : 30), BYTE(light ? 255 : 60)};
    SetSelectionPaletteFor(RGB(background[0], background[1], background[2]));
    glViewport(0, 0, 400, 200);
    glClearColor(background[0] / 255.f, background[1] / 255.f, background[2] / 255.f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Declared before the selections that will refer to them, so the selections are destroyed
    // first.
    CBox stippled(1, -0.5), outlined(2, 0.5);
    for (CBox* box : {&stippled, &outlined}) {
      glColor3ub(150, 150, 150);
      box->Draw(kViewSolid, nullptr);
    }
    CSelection first, second;
    first.AddEntity(&stippled);
    second.AddEntity(&outlined);
    // The last argument picks the style for the whole selection, 0 stippled and 1 outlined, which
    // is why each box needs a selection of its own.
    first.DrawHighlightStyle(kViewSolid, kViewSolid, background, 0);
    second.DrawHighlightStyle(kViewSolid, kViewSolid, background, 1);
    ASSERT_TRUE(context.ReadPixels(halves[light]));
  }
  BTCImageData picture;
  ASSERT_TRUE(picture.Create(400, 400, 24));
  for (int light = 0; light < 2; ++light)
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 400; ++x) {
        COLORREF c = 0;
        halves[light].GetColorFromPixel(x, y, c);
        // Stacks the two views: the dark one fills rows 0 to 199, the light one rows 200 to 399.
        picture.SetPixel(x, y + 200 * light, c);
      }
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  BTCImageObject image;
  image.Attach(std::make_unique<BTCImageData>(picture));
  EXPECT_TRUE(image.Save((folder / "selection-highlight.png").string().c_str(), BTCODEC_PNG));
  // The palette is set outside any object here, so it is put back to black for whatever runs next.
  SetSelectionPaletteFor(0);
  kv::gl::COffscreenContext::ReleaseCurrent();
}

}  // namespace

TEST_F(SelectionPicture, IsolatedEntitiesPlaceTheirLabelsWhereTheyAreNow) {
  CPointKind entity(7);
  entity.at = CVector(1, 2, 3);
  const CRecordingLabel labelTemplate;
  ASSERT_EQ(entity.CreateLabelObject(labelTemplate), 1);
  CIsolatedEntities isolated;
  isolated.AddEntity(&entity);
  // Moved after the label was made and after the entity was isolated. Drawing has to ask
  // GetLabelPoint again; an anchor kept from either earlier step would still be (1, 2, 3).
  entity.at = CVector(4, 5, 6);
  isolated.DrawEntities(0);
  EXPECT_EQ(CRecordingLabel::lastAnchor, CVector(4, 5, 6));
  isolated.DetachEntity(&entity);
}
