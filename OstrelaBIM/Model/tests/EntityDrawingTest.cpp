// What every entity inherits for drawing: colours as GL state, when its display list is built,
// the exploded view's shift and which part of a draw batch it joins.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>
#include <string>
#include <vector>

#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

using namespace entity_flags;

namespace {

// A kind whose list draws a point at its own origin, and whose kind answers the tests set.
class CDrawnKind : public CEntity {
 public:
  // Counts its calls, so that a test can tell a kept list from a rebuilt one even if GL hands out
  // the same list name again.
  void BuildDisplayList() override {
    ++builds;
    const UINT list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_POINTS);
    glVertex3d(0, 0, 0);
    glEnd();
    glEndList();
    SetDisplayList(list);
  }
  bool IsSurfaceLike() const override { return surfaceLike; }
  bool IsFace3D() const override { return face; }
  bool IsFaceLike() const override { return face; }
  bool IsNode() const override { return node; }
  void SetBox(const CVector& min, const CVector& max) { m_box.m_min = min, m_box.m_max = max; }
  BYTE HighlightState() const { return m_highlightState; }

  int builds = 0;
  bool surfaceLike = false, face = false, node = false;
};

// Sets up the colour chain the tests rely on: the entity's owner is a layer of colour 3, and the
// layer's table maps 3 to RGB 10, 20, 30.
class EntityDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m_context.Create(41, 41)) GTEST_SKIP() << m_context.LastError();
    m_colours.SetColor(3, RGB(10, 20, 30));
    m_layer.SetColorTable(&m_colours);
    m_layer.SetColor(3);
    m_entity.SetOwner(&m_layer);
  }
  void TearDown() override {
    // The list has to go while the context is still current, since deleting it is itself a GL
    // call.
    m_entity.DeleteDisplayList();
    kv::gl::COffscreenContext::ReleaseCurrent();
  }
  static std::vector<int> CurrentColour() {
    GLfloat rgba[4];
    glGetFloatv(GL_CURRENT_COLOR, rgba);
    // GL keeps the colour as fractions of 1. Adding 0.5 before the cut to int rounds to the
    // nearest byte, so a 20 stored as 20/255 comes back as 20 and not 19.
    return {int(rgba[0] * 255 + 0.5), int(rgba[1] * 255 + 0.5), int(rgba[2] * 255 + 0.5), int(rgba[3] * 255 + 0.5)};
  }

  kv::gl::COffscreenContext m_context;
  CColorTable m_colours;
  CLayer m_layer;
  CDrawnKind m_entity;
};

TEST_F(EntityDrawing, TransparencyBecomesAlphaAndTheOwnersColourApplies) {
  // Colour 0 takes the owner's colour, so the layer's 3 is what gets resolved below.
  m_entity.SetColor(0);
  m_entity.SetTransparencyValue(21);
  m_entity.AddFlags(kTransparent);
  // The alpha sits in the top byte and the colour in the lower three. 202 is 255 less 53, the
  // whole part of 21 percent of 255 (53.55).
  EXPECT_EQ(m_entity.GetRGBA(3) >> 24, 202u);
  EXPECT_EQ(m_entity.GetRGBA(3) & 0xFFFFFF, DWORD(RGB(10, 20, 30)));
  // With 0x8000 as the colour, the entity's own alpha of 202 wins over the 200 passed in. With an
  // explicit colour, as in the next call, the passed alpha is the one used.
  m_entity.ApplyColor(short(0x8000), 200);
  EXPECT_EQ(CurrentColour(), (std::vector<int>{10, 20, 30, 202}));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  m_entity.ApplyColor(3, 128);
  EXPECT_EQ(CurrentColour()[3], 128);
  // Opaque: the layer sets the colour, alpha untouched.
  m_entity.RemoveFlags(kTransparent);
  EXPECT_EQ(m_entity.GetRGBA(3) >> 24, 255u);
  // Black with full alpha is a known start: the colour must change to the layer's, while an alpha
  // of 200 afterwards would show that the argument had been applied.
  glColor4ub(0, 0, 0, 255);
  m_entity.ApplyColor(short(0x8000), 200);
  EXPECT_EQ(CurrentColour(), (std::vector<int>{10, 20, 30, 255}));
}

TEST(EntityColour, ByOwnerColoursResolveThroughDefaultOrOwner) {
  CLayer layer;
  layer.SetColor(3);
  CEntity entity;
  // Colour 0 goes to the owner (3). Colour 256 goes to the default, 5, even though the entity has
  // an owner, and ends at 7 when the default is -1 and there is no owner. Any other colour, such
  // as 9, stands as it is.
  struct Case {
    short colour, defaultColour;
    bool owned;
    short expected;
  } cases[] = {{0, -1, true, 3}, {256, 5, true, 5}, {256, -1, false, 7}, {9, 5, true, 9}};
  for (const Case& c : cases) {
    entity.SetColor(c.colour);
    entity.SetOwner(c.owned ? &layer : nullptr);
    EXPECT_EQ(entity.GetEffectiveColor(c.defaultColour), c.expected) << c.colour << " " << c.defaultColour;
  }
}

TEST_F(EntityDrawing, DisplayListsFollowVisibilityLocksAndTheKeepFlag) {
  m_entity.UpdateDisplayList();
  EXPECT_TRUE(m_entity.HasDisplayList());
  const UINT first = m_entity.GetDisplayList();
  // With the flag set an update must leave both the list and the build count alone.
  m_entity.AddFlags(kKeepDisplayList);
  m_entity.UpdateDisplayList();
  EXPECT_EQ(m_entity.GetDisplayList(), first);
  EXPECT_EQ(m_entity.builds, 1);
  m_entity.RemoveFlags(kKeepDisplayList);

  m_entity.AddFlags(kHidden);
  m_entity.UpdateDisplayList();
  EXPECT_FALSE(m_entity.HasDisplayList());
  // The entity forgetting its list is not enough: the GL list itself must be deleted too, or it
  // would leak.
  EXPECT_FALSE(glIsList(first));
  m_entity.RemoveFlags(kHidden);

  // The hidden step left the entity without a list, so a 0 after the next update means that none
  // was built.
  m_layer.SetFlags(layer_flags::kLocked, true, 0);
  m_entity.UpdateDisplayList();
  EXPECT_EQ(m_entity.GetDisplayList(), 0u);  // drawn from the locked layers' batch
  // Transparency outweighs the lock: the entity gets a list of its own again although its layer is
  // still locked.
  m_entity.AddFlags(kTransparent);
  m_entity.UpdateDisplayList();
  EXPECT_TRUE(m_entity.HasDisplayList());
}

TEST_F(EntityDrawing, HighlightingRebuildsOnlyWhenTheListWasBuiltOtherwise) {
  // The cached state needs both the option and the flag: with 0x40 but no highlight on the entity
  // it stays 0.
  m_entity.CacheRenderState(0x40);
  EXPECT_EQ(m_entity.HighlightState(), 0);
  EXPECT_TRUE(m_entity.SetHighlighted(true));
  EXPECT_EQ(m_entity.builds, 1);
  m_entity.CacheRenderState(0x40);
  ASSERT_EQ(m_entity.HighlightState(), 1);
  // Clears the flag behind the cached state's back, which stays 1. The next call therefore reports
  // a change of flag but finds the list already built for highlighting.
  m_entity.RemoveFlags(kHighlighted);
  EXPECT_TRUE(m_entity.SetHighlighted(true));  // the flag changes, the list stays
  EXPECT_EQ(m_entity.builds, 1);
  EXPECT_FALSE(m_entity.SetHighlighted(true));

  int changed = 0;
  // Without 0x40 the state falls from 1 to 0 and the change is reported through the second
  // argument. The test sets that back to 0 by hand before the next call, so that an old 1 can't be
  // taken for a new one.
  m_entity.HighlightStateChanged(0, changed);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(m_entity.HighlightState(), 0);
  changed = 0;
  m_entity.SolidStateChanged(0, changed);
  EXPECT_EQ(changed, 0);
  m_entity.SolidStateChanged(0x8, changed);
  EXPECT_EQ(changed, 1);
}

// The column of the lit pixel in the middle row of an orthographic view of x from -20 to 20.
int LitColumn(const kv::gl::COffscreenContext& context) {
  BTCImageData picture;
  EXPECT_TRUE(context.ReadPixels(picture));
  for (int x = 0; x < 41; ++x) {
    COLORREF c = 0;
    picture.GetColorFromPixel(x, 20, c);
    if (c != 0) return x;
  }
  return -1;
}

TEST_F(EntityDrawing, TheExplodedViewShiftsByScaleTimesTheOffsetFromTheModelCentre) {
  // 41 units over 41 pixels, with bounds at the halves, put whole coordinates on pixel centres, so
  // a point at x = 5 lights column 25 without rounding doubts.
  LoadOrthoView(41, -20.5, 20.5, -20.5, 20.5, -1, 1);
  glColor3ub(255, 255, 255);
  // The box's centre is (10, 0, 0). At scale 0.5 the shift from the model centre at the origin is
  // 0.5 * 10 = 5, which moves the point from column 20 to 25.
  m_entity.SetBox(CVector(9, -1, 0), CVector(11, 1, 0));
  const int noRebuild = 0;
  for (const auto& [scale, expected] : {std::pair{0.0, 20}, std::pair{0.5, 25}}) {
    SetEntitiesDisplacement(scale, CVector(0, 0, 0));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // No update has run before this, so the call itself has to see that a list exists.
    m_entity.CallDisplayList(0, &noRebuild);
    EXPECT_EQ(LitColumn(m_context), expected) << scale;
  }
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  // 1 is the depth of an untouched stack, so whatever the shift pushed has been popped again.
  EXPECT_EQ(depth, 1);
  // The displacement is shared by all entities and outlives this test, so it is set back to zero
  // for those that follow.
  SetEntitiesDisplacement(0, CVector());
}

// Where each call of the sorting slots went.
class CRecordingBatch : public IDrawBatch {
 public:
  void AddToColourGroup(CEntity*, Group group, short key) override {
    log.push_back((group == Group::kLines ? "lines " : "triangles ") + std::to_string(key));
  }
  void AddEntity(CEntity*, const CMat4x4*, bool split) override { log.push_back(split ? "sorted split" : "sorted"); }
  void InsertTransparentByDepth(CEntity*, const CMat4x4*) override { log.push_back("transparent"); }
  void AddSelfDrawn(CEntity*) override { log.push_back("self"); }
  std::vector<std::string> log;
};

TEST(EntityBatch, SortingSlotsPickTheBatchPartTheEntityNeeds) {
  // The two sorts differ in two rows: a transparent face goes to the split sorted part or to the
  // depth-ordered one, and a face in wireframe to the lines or to the triangles. The face column
  // answers both IsFace3D and IsFaceLike.
  struct Case {
    const char* name;
    bool surfaceLike, face, transparent, highlighted, textured;
    DWORD options;
    const char* drawing;    // SortForDrawing
    const char* drawingEx;  // SortForDrawingEx
  } cases[] = {
      {"surface in wireframe", true, false, false, false, false, 0, "lines -1", "lines -1"},
      {"surface drawn solid", true, false, false, false, false, 0x8, "self", "self"},
      {"transparent face", false, true, true, false, false, 0x8, "sorted split", "transparent"},
      {"transparent solid", false, false, true, false, false, 0x8, "sorted split", "sorted split"},
      {"face in wireframe", false, true, false, false, false, 0, "lines -1", "triangles -1"},
      {"solid face", false, true, false, false, false, 0x8, "triangles -1", "triangles -1"},
      {"textured face", false, true, false, false, true, 0x108, "self", "self"},
      {"highlighted face", false, true, false, true, false, 0x48, "self", "self"},
  };
  CRecordingDocument document;
  for (const Case& c : cases) {
    CDrawnKind entity;
    entity.SetDocument(&document);
    entity.surfaceLike = c.surfaceLike;
    entity.face = c.face;
    entity.SetFlags(kTransparent, c.transparent);
    entity.SetFlags(kHighlighted, c.highlighted);
    entity.SetTexture(c.textured ? document.texture : 0);
    CRecordingBatch batch;
    entity.SortForDrawing(c.options, batch, nullptr);
    entity.SortForDrawingEx(c.options, batch, nullptr);
    // Comparing the whole log also shows that each sort files the entity exactly once.
    EXPECT_EQ(batch.log, (std::vector<std::string>{c.drawing, c.drawingEx})) << c.name;
  }
}

TEST(EntityBatch, PassSortingSkipsNodesAndHonoursForceAndLines) {
  CDrawnKind face;
  face.face = true;
  CRecordingBatch batch;
  // Five calls but four entries: the first argument alone picks the lines, none picks the
  // triangles, and the second or the fourth makes the entity draw itself. The last call repeats
  // the second argument for a node and must add nothing.
  face.SortForPass(true, false, false, false, false, 4, batch);
  face.SortForPass(false, false, false, false, false, 4, batch);
  face.SortForPass(false, false, false, true, false, 4, batch);
  face.SortForPass(false, true, false, false, false, 4, batch);
  face.node = true;
  face.SortForPass(false, true, false, false, false, 4, batch);
  EXPECT_EQ(batch.log, (std::vector<std::string>{"lines 4", "triangles 4", "self", "self"}));
}

}  // namespace

namespace {

// Triangles GL drew, read back through feedback mode.
int CountTriangles(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(1 << 16);
  // The buffer has to be given before feedback mode is entered. Going back to GL_RENDER returns
  // the number of values written, or a negative number if they didn't fit, in which case the loop
  // doesn't run and the count is 0.
  glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint size = glRenderMode(GL_RENDER);
  int triangles = 0;
  for (GLint i = 0; i < size;) {
    const GLint token = GLint(buffer[std::size_t(i)]);
    if (token == GL_POLYGON_TOKEN) {
      const GLint n = GLint(buffer[std::size_t(i) + 1]);
      // A polygon record is its token, the vertex count n and n vertices of three values, 11
      // values for a triangle. One of n corners counts as n - 2 triangles.
      triangles += n - 2;
      i += 2 + 3 * n;
    } else {
      i += token == GL_PASS_THROUGH_TOKEN ? 2 : 1 + 3;
    }
  }
  return triangles;
}

TEST_F(EntityDrawing, ExtrusionsDrawAQuadPerSideAndTwoCaps) {
  CreateSharedTessellators();
  // Culled faces never reach the feedback buffer, so culling would lower the counts.
  glDisable(GL_CULL_FACE);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The volume holds the whole prism. Clipping would add corners to the triangles and so raise the
  // count.
  glOrtho(-5, 5, -5, 5, -5, 5);
  const CVector base[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  const CVector top[] = {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}};
  const auto draw = [&](bool bothFaces) {
    return CountTriangles([&] {
      // DrawExtrusion is called between glBegin and glEnd, so it may issue only vertex data, as
      // separate triangles.
      glBegin(GL_TRIANGLES);
      m_entity.DrawExtrusion(base, top, 4, bothFaces);
      glEnd();
    });
  };
  // Two caps of two triangles each, then two triangles per side quad.
  EXPECT_EQ(draw(false), 4 + 2 * 3);
  EXPECT_EQ(draw(true), 4 + 4 * 3);
  m_entity.AddFlags(kClosed);
  EXPECT_EQ(draw(false), 4 + 2 * 4);
  EXPECT_EQ(draw(true), 4 + 4 * 4);
  DeleteSharedTessellators();
}

}  // namespace
