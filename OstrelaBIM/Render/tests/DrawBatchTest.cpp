// The draw batch: how entities are ordered and grouped, what each drawing pass draws (read back
// off screen) and that drawing leaves the GL state as it found it.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// One log shared by all the squares and all the tests, so a test that reads it must start from an
// empty one.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A flat square at a height, filling the unit square (-1..1) of an orthographic view; named in
// the log when it draws itself or calls its list.
class CSquare : public CEntity {
 public:
  // Only the pointer to the name is kept, so the name must outlive the square; the tests pass
  // literals.
  CSquare(const char* name, double z, short colour) : m_name(name) {
    SetColor(colour);
    // The box has no thickness, so its z is the one height that sorting and drawing can use.
    m_box.m_min = CVector(-1, -1, z);
    m_box.m_max = CVector(1, 1, z);
  }
  bool IsFace3D() const override { return true; }
  bool IsFaceLike() const override { return true; }
  bool IsSurfaceLike() const override { return true; }
  bool IsPrism() const override { return prism; }
  bool IsSurfaceKind() const override { return surface; }
  // Emits bare vertices of two counter-clockwise triangles, so the caller must have opened a
  // triangle block with glBegin. The normal faces the viewer on +z.
  void EmitTriangles() const override {
    const double z = m_box.m_max.z;
    glNormal3d(0, 0, 1);
    glVertex3d(-1, -1, z), glVertex3d(1, -1, z), glVertex3d(1, 1, z);
    glVertex3d(-1, -1, z), glVertex3d(1, 1, z), glVertex3d(-1, 1, z);
  }
  // One segment through the middle of the view, also without a glBegin of its own.
  void EmitEdgeLines() const override {
    const double z = m_box.m_max.z;
    glVertex3d(-0.9, 0, z), glVertex3d(0.9, 0, z);
  }
  // This and CallDisplayList only write to the log and draw nothing, so a coloured pixel can only
  // come from the emitted vertices.
  void Draw(DWORD, const CMat4x4*) override { Log().push_back(std::string("draw ") + m_name); }
  void CallDisplayList(DWORD, const int*) override { Log().push_back(std::string("list ") + m_name); }
  bool prism = false;
  bool surface = false;

 private:
  const char* m_name;
};

CMat4x4 Identity() {
  CMat4x4 m;
  m.SetIdentity();
  return m;
}

// Turns a list into its handles as text, which makes a failed order readable in the test's output.
std::vector<std::string> Names(const CDrawBatch::EntityList& list) {
  std::vector<std::string> names;
  for (const CEntity* entity : list) names.push_back(std::to_string(entity->GetHandle()));
  return names;
}

// Adding a, b, c and d in turn gives 1, then 2 1, then 2 3 1, then 2 4 3 1. An equal depth goes in
// front of those already there. The 1e-9 in d counts as equal; compared exactly, d would be the
// deepest and come last.
TEST(DrawBatch, TransparentListsKeepAscendingDepthWithTheLaterOfEqualDepthsFirst) {
  CSquare a("a", 2, 1), b("b", 1, 1), c("c", 2, 1), d("d", 2 + 1e-9, 1);
  a.SetHandle(1), b.SetHandle(2), c.SetHandle(3), d.SetHandle(4);
  const CMat4x4 m = Identity();
  CDrawBatch batch;
  for (CSquare* s : {&a, &b, &c, &d}) batch.AddEntity(s, &m, false);
  EXPECT_EQ(Names(batch.GetTransparent()), (std::vector<std::string>{"2", "4", "3", "1"}));
  // Sorting also leaves the computed depth on the entity; under the identity matrix it is just the
  // square's z.
  EXPECT_DOUBLE_EQ(a.GetSortDepth(), 2.0);
  // Without a matrix: appended as they come.
  batch.Clear();
  for (CSquare* s : {&a, &b, &c}) batch.AddEntity(s, nullptr, false);
  EXPECT_EQ(Names(batch.GetTransparent()), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(DrawBatch, KindSplitFilesPrismsAndLevelSurfacesApart) {
  CSquare prism("p", 0, 1), surface("s", 0, 1), other("o", 0, 1);
  prism.prism = true;
  surface.surface = true;
  CDrawBatch batch;
  // With false as the last argument all three stay in the general list, whatever their kind.
  for (CSquare* s : {&prism, &surface, &other}) batch.AddEntity(s, nullptr, false);
  EXPECT_EQ(batch.GetTransparent().size(), 3u);
  EXPECT_TRUE(batch.GetTransparentPrisms().empty());

  CDrawBatch merged;
  // The split happens while merging: the same three entities now land in three separate lists.
  merged.MergeEntityLists(batch, nullptr);
  EXPECT_EQ(merged.GetTransparentPrisms(), CDrawBatch::EntityList{&prism});
  EXPECT_EQ(merged.GetTransparentSurfaces(), CDrawBatch::EntityList{&surface});
  EXPECT_EQ(merged.GetTransparent(), CDrawBatch::EntityList{&other});
}

TEST(DrawBatch, ColourGroupsFileByEffectiveColourAndClearKeepsNothing) {
  CLayer layer;
  layer.SetColor(4);
  // Three ways to a colour: own has 9 itself, byLayer gets 4 from its owner, and byKey with colour
  // 0 gets the 6 passed as the last argument.
  CSquare own("own", 0, 9), byLayer("layer", 0, kColorByLayer), byKey("key", 0, 0);
  own.SetOwner(&layer), byLayer.SetOwner(&layer), byKey.SetOwner(&layer);
  CDrawBatch batch;
  batch.AddToColourGroup(&own, IDrawBatch::Group::kTriangles, -1);
  batch.AddToColourGroup(&byLayer, IDrawBatch::Group::kTriangles, -1);
  batch.AddToColourGroup(&byKey, IDrawBatch::Group::kLines, 6);
  // Triangles and lines are counted apart, so byKey does not add to the first count.
  EXPECT_EQ(batch.GetTriangleCount(), 2);
  EXPECT_EQ(batch.GetLineCount(), 1);
  EXPECT_EQ(batch.GetTriangleGroups().at(9), CDrawBatch::EntityList{&own});
  EXPECT_EQ(batch.GetTriangleGroups().at(4), CDrawBatch::EntityList{&byLayer});
  EXPECT_EQ(batch.GetLineGroups().at(6), CDrawBatch::EntityList{&byKey});
  batch.Clear();
  EXPECT_EQ(batch.GetTriangleCount() + batch.GetLineCount(), 0);
  // The groups themselves must go, not only their contents, or colours 9 and 4 would remain as
  // empty entries.
  EXPECT_TRUE(batch.GetTriangleGroups().empty());
}

// The GL state a pass must leave as it found it.
struct CGlState {
  // The two stack depths reveal a push without its pop, which the other values could hide.
  GLfloat colour[4];
  GLboolean lighting, normalize, blend, texture;
  GLint matrixMode, modelviewDepth, attribDepth;
  bool operator==(const CGlState& o) const {
    // Exact comparison of the floats is right here, since a restored colour must be the very same
    // value.
    return std::equal(colour, colour + 4, o.colour) && lighting == o.lighting && normalize == o.normalize &&
           blend == o.blend && texture == o.texture && matrixMode == o.matrixMode &&
           modelviewDepth == o.modelviewDepth && attribDepth == o.attribDepth;
  }
};
// Needs a current GL context; without one the queries return nothing useful.
CGlState ReadState() {
  CGlState s{};
  glGetFloatv(GL_CURRENT_COLOR, s.colour);
  s.lighting = glIsEnabled(GL_LIGHTING);
  s.normalize = glIsEnabled(GL_NORMALIZE);
  s.blend = glIsEnabled(GL_BLEND);
  s.texture = glIsEnabled(GL_TEXTURE_2D);
  glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelviewDepth);
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attribDepth);
  return s;
}

// Gives each test its own 64 by 64 off-screen context, cleared to white, with a view that the
// squares fill edge to edge. Entities need m_layer as their owner to find the colours set here.
class DrawBatchPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    // A machine that cannot create the context skips the test instead of failing it; the macro
    // also leaves SetUp, so no GL call follows.
    if (!m_context.Create(64, 64)) GTEST_SKIP() << m_context.LastError();
    LoadOrthoView(64, -1, 1, -1, 1, -10, 10);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Full ambient light with the material following glColor makes a lit face show its colour
    // undimmed. A red group can then be compared with RGB(255, 0, 0) exactly.
    const GLfloat ambient[4] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    m_colours.SetColor(1, RGB(255, 0, 0));
    m_colours.SetColor(2, RGB(0, 0, 255));
    m_layer.SetColorTable(&m_colours);
    // The log is static and may still hold entries from an earlier test in the same run.
    Log().clear();
  }
  void TearDown() override { kv::gl::COffscreenContext::ReleaseCurrent(); }
  // Reads back the pixel in the middle, which a square covers at whatever height it lies.
  COLORREF Centre() {
    BTCImageData picture;
    EXPECT_TRUE(m_context.ReadPixels(picture));
    COLORREF c = 0;
    picture.GetColorFromPixel(32, 32, c);
    return c;
  }

  kv::gl::COffscreenContext m_context;
  CColorTable m_colours;
  CLayer m_layer;
};

TEST_F(DrawBatchPicture, AnEmptyBatchChangesNoState) {
  // An unusual colour, so that a pass resetting it to white or black is noticed as well.
  glColor4f(0.25f, 0.5f, 0.75f, 1.0f);
  const CGlState before = ReadState();
  CDrawBatch batch;
  batch.Draw(0x8);
  batch.DrawDirect(0x8);
  // Differs from both the current colour and the background, so using it with nothing to draw
  // would show in the state or the pixel.
  const BYTE grey[3] = {9, 9, 9};
  batch.DrawLinesInColour(grey);
  batch.DrawTrianglesInColour(grey);
  batch.DrawEntityLists(0x8);
  EXPECT_TRUE(ReadState() == before);
  EXPECT_EQ(Centre(), RGB(255, 255, 255));
  EXPECT_TRUE(Log().empty());
}

TEST_F(DrawBatchPicture, TrianglesTakeTheirGroupsColourAndTheStateComesBack) {
  CSquare red("red", 0, 1);
  red.SetOwner(&m_layer);
  CDrawBatch batch;
  batch.AddToColourGroup(&red, IDrawBatch::Group::kTriangles, -1);
  // Green is neither the group's colour nor the background: red at the centre proves the group set
  // its own, and the equal state proves green came back.
  glColor3ub(0, 255, 0);
  const CGlState before = ReadState();
  batch.Draw(0x8);
  EXPECT_TRUE(ReadState() == before);
  EXPECT_EQ(Centre(), RGB(255, 0, 0));
}

TEST_F(DrawBatchPicture, HighlightDrawsGroupsInOneColourAndLeavesTheListsAlone) {
  // The two grouped squares have different colours and heights, so yellow at the centre means the
  // one in front was recoloured too.
  CSquare red("red", 0, 1), blue("blue", 0.5, 2), self("self", 0, 1), glass("glass", 0, 1);
  for (CSquare* s : {&red, &blue, &self, &glass}) s->SetOwner(&m_layer);
  CDrawBatch batch;
  batch.AddToColourGroup(&red, IDrawBatch::Group::kTriangles, -1);
  batch.AddToColourGroup(&blue, IDrawBatch::Group::kTriangles, -1);
  batch.AddSelfDrawn(&self);
  batch.AddEntity(&glass, nullptr, true);
  const BYTE yellow[3] = {255, 255, 0};
  batch.DrawTrianglesInColour(yellow);
  EXPECT_EQ(Centre(), RGB(255, 255, 0));
  // Self and glass are in the batch, yet neither may be asked to draw or to call its list.
  EXPECT_TRUE(Log().empty());
}

TEST_F(DrawBatchPicture, TransparentListsComeAfterGroupsAndSelfDrawnInKindOrder) {
  CSquare group("group", 0, 1), self("self", 0, 1), prism("prism", 0, 1), surface("surface", 0, 1),
      glass("glass", 0, 1);
  for (CSquare* s : {&group, &self, &prism, &surface, &glass}) s->SetOwner(&m_layer);
  prism.prism = true;
  surface.surface = true;
  CDrawBatch batch;
  // Added as prism, glass, surface, an order unlike the expected one, so the result can only come
  // from sorting by kind.
  batch.AddEntity(&prism, nullptr, true);
  batch.AddEntity(&glass, nullptr, true);
  batch.AddEntity(&surface, nullptr, true);
  batch.AddSelfDrawn(&self);
  batch.AddToColourGroup(&group, IDrawBatch::Group::kLines, -1);
  batch.Draw(0);
  // The group is absent because Draw asks it for neither Draw nor its list. Self-drawn entities
  // come first, then surfaces, general ones and prisms.
  EXPECT_EQ(Log(), (std::vector<std::string>{"list self", "list surface", "list glass", "list prism"}));
  Log().clear();
  // Without display lists every entity, the grouped one included, logs its own Draw. The kinds
  // must keep the same order as above.
  batch.DrawDirect(0);
  batch.DrawEntityLists(0);
  EXPECT_EQ(Log(), (std::vector<std::string>{"draw group", "draw self", "draw surface", "draw glass", "draw prism"}));
}

}  // namespace
