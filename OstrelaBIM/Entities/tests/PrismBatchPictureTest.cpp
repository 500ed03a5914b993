// A model of prisms drawn off screen as the view draws it, once with every prism through its own
// display list and once with the plain ones through the batch's per-colour arrays
// (bin/screenshots/prism_batch.png): the pictures, the picks and the feedback the same, also after
// changes made while the arrays are kept.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "../../Render/Primitives/tests/LitScene.h"
#include "../../Render/Primitives/tests/PassCompare.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/QuietModelDocument.h"
#include "OstrelaBIM/Render/Primitives/ListReplay.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr DWORD kTextures = 0x100, kHighlightShown = 0x40;
constexpr DWORD kOptions = kViewSolid | kTextures | kHighlightShown;
constexpr int kColumns = 4, kRows = 3;

struct ViewDocument : CQuietModelDocument {
  bool HasTexture(int id) const override { return id == texture; }
  DWORD GetViewOptions(int) const override { return kOptions; }
  int texture = 0;
};

// Prism i of the grid, in the colours 1, 3, 5 and by layer.
CPrism* GridPrism(int i) {
  const double x = 2.0 * (i % kColumns), y = 2.0 * (i / kColumns);
  const double base[8] = {x, y, x + 1.4, y, x + 1.4, y + 1.2, x, y + 1.2};
  auto* prism = new CPrism(base, 4, 0, 1 + 0.3 * (i % 3));
  prism->SetHandle(i + 1);
  prism->SetColor(i % 4 == 3 ? kColorByLayer : short(1 + 2 * (i % 4)));
  return prism;
}

CVector CentreOfTop(const CPrism& prism) {
  const CBoundingCube& box = prism.GetBox();
  return CVector((box.m_min.x + box.m_max.x) / 2, (box.m_min.y + box.m_max.y) / 2, box.m_max.z);
}

class PrismBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m_context.Create(kWidth, kHeight)) GTEST_SKIP() << m_context.LastError();
    CreateSharedTessellators();
    SetUpLitScene(kWidth, kHeight, CVector(3, -7, 12), CVector(3, 2, 0), false);
    m_colours.SetColor(2, RGB(200, 120, 40));
    m_layer.SetColorTable(&m_colours);
    m_layer.SetColor(2);
    m_document.texture = int(MakeCheckerTexture());
    for (int i = 0; i < kColumns * kRows; ++i) {
      CPrism* prism = GridPrism(i);
      prism->SetDocument(&m_document);
      prism->SetOwner(&m_layer);
      m_prisms.push_back(prism);
    }
    m_prisms[4]->SetFlags(entity_flags::kHidden, true);
    m_prisms[5]->SetFlags(entity_flags::kTransparent, true);
    // First in the pass: on Mesa a textured prism's neutral white does not reach the colour
    // material after the list of a highlighted or outlined prism (colour and lighting pushed in
    // one), and the pass through lists would show it in that one's colour.
    m_prisms[0]->SetTexture(m_document.texture);
    m_prisms[7]->SetHighlighted(true);
    m_prisms[8]->Select();
    m_prisms[9]->SetFlags(entity_flags::kHighlightEdges, true);
    for (CPrism* prism : m_prisms) ASSERT_TRUE(m_layer.AddEntity(prism));
  }
  void TearDown() override {
    if (!m_context.IsValid()) return;
    DeleteSharedTessellators();
  }

  // The batch as the view fills it from the layer.
  void Fill(CDrawBatch& batch, bool solidArrays) {
    batch.Clear();
    batch.SetSolidArrays(solidArrays);
    m_layer.AddToDrawBatch(kOptions, batch, nullptr);
  }
  // One frame of the batch, the opaque pass then the transparent lists, read back.
  BTCImageData Frame(const CDrawBatch& batch) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The colour and the material it tracks set afresh, as the view's backgrounds set them before
    // the model: Mesa restores the colour a list pushed but leaves the material at the list's
    // colour, and would skip a white equal to the colour restored (the read makes black current).
    GLfloat current[4];
    glColor3ub(0, 0, 0);
    glGetFloatv(GL_CURRENT_COLOR, current);
    glColor3ub(255, 255, 255);
    batch.CallSelfDrawnLists(kOptions);
    batch.DrawEntityLists(kOptions);
    BTCImageData picture;
    EXPECT_TRUE(m_context.ReadPixels(picture));
    return picture;
  }
  // A freshly filled batch through the prisms' own lists: what the picture must be.
  BTCImageData Reference() {
    CDrawBatch batch;
    Fill(batch, false);
    return Frame(batch);
  }

  // The nearest prism's handle under the point, as the view's pick draws the entities named.
  int PickAt(const CVector& at) {
    const POINT p = PicturePointOf(at, kHeight);
    GLuint hits[256];
    glSelectBuffer(256, hits);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPickMatrix(p.x + 0.5, kHeight - 1 - p.y + 0.5, 3, 3, viewport);
    gluPerspective(40, double(kWidth) / kHeight, 0.5, 100);
    glMatrixMode(GL_MODELVIEW);
    const GLint count = RunSelectOrFeedbackPass(GL_SELECT, [&] {
      glInitNames();
      glPushName(0);
      for (CPrism* prism : m_prisms)
        if (prism->IsVisible()) prism->DrawNamed(kOptions);
    });
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    int nearest = 0;
    GLuint depth = ~0u;
    for (GLint i = 0, at = 0; i < count; ++i) {
      const GLuint names = hits[at], zMin = hits[at + 1];
      if (names && zMin <= depth) depth = zMin, nearest = int(hits[at + 3 + names - 1]);
      at += 3 + int(names);
    }
    return nearest;
  }
  std::vector<int> Picks() {
    std::vector<int> picks;
    for (const CPrism* prism : m_prisms) picks.push_back(PickAt(CentreOfTop(*prism)));
    picks.push_back(PickAt(CVector(20, 20, 0)));
    return picks;
  }

  // The feedback of the batch's opaque drawing: lines and polygons, never none here.
  std::vector<std::vector<float>> Feedback(const CDrawBatch& batch) {
    std::vector<std::vector<float>> primitives = FeedbackPrimitives([&] { batch.CallSelfDrawnLists(kOptions); });
    EXPECT_FALSE(primitives.empty());
    if (!primitives.empty()) EXPECT_GE(primitives.front().front(), 0) << "token " << primitives.front().back();
    return primitives;
  }

  kv::gl::COffscreenContext m_context;
  CColorTable m_colours;
  CLayer m_layer{"Prismas"};
  ViewDocument m_document;
  std::vector<CPrism*> m_prisms;  // the layer's
};

int CountDifferentPixels(const BTCImageData& a, const BTCImageData& b) {
  return CountDifferentPixels(a, b, kWidth, kHeight);
}

TEST_F(PrismBatch, PlainPrismsGoToTheArraysAndTheOthersDrawThemselves) {
  CDrawBatch batch;
  Fill(batch, true);
  // Hidden (4) left out, transparent (5) with the transparent prisms, the textured (0), the
  // highlighted (7) and the outlined (9) drawing themselves; the selected one (8) is plain.
  const std::vector<CEntity*> plain = batch.GetSolids().GetEntities();
  EXPECT_EQ(plain.size(), 7u);
  EXPECT_EQ(batch.GetSelfDrawn(), (CDrawBatch::EntityList{m_prisms[0], m_prisms[7], m_prisms[9]}));
  EXPECT_EQ(batch.GetTransparentPrisms(), CDrawBatch::EntityList{m_prisms[5]});
  EXPECT_NE(std::find(plain.begin(), plain.end(), m_prisms[8]), plain.end());
  Frame(batch);
  EXPECT_EQ(batch.GetSolids().GetArrayVertexCount(), 7 * 36);
}

TEST_F(PrismBatch, TheBatchDrawsThePicturePicksAndFeedbackOfTheLists) {
  const BTCImageData lists = Reference();
  const std::vector<int> listPicks = Picks();
  CDrawBatch batch;
  Fill(batch, true);
  Frame(batch);
  const BTCImageData arrays = Frame(batch);  // the second frame from the kept arrays
  EXPECT_TRUE(SaveScreenshot(arrays, "prism_batch.png"));
  EXPECT_EQ(CountDifferentPixels(lists, arrays), 0);
  EXPECT_EQ(Picks(), listPicks);
  for (const int i : {0, 3, 5, 6, 8, 11}) EXPECT_EQ(listPicks[size_t(i)], i + 1) << "prism " << i;
  EXPECT_EQ(listPicks[4], 0) << "the hidden prism";
  EXPECT_EQ(listPicks.back(), 0) << "off the model";
  // The checker's squares, half a unit each, on the textured prism's top.
  const double top = m_prisms[0]->GetBox().m_max.z;
  EXPECT_NE(PicturePixelAt(arrays, CVector(0.25, 0.25, top), kHeight),
            PicturePixelAt(arrays, CVector(0.75, 0.25, top), kHeight));
  EXPECT_EQ(PicturePixelAt(arrays, CVector(20, 20, 0), kHeight), RGB(255, 255, 255));
  CDrawBatch reference;
  Fill(reference, false);
  EXPECT_EQ(Feedback(batch), Feedback(reference));
}

// Each change of a plain prism as the document makes it (the entity's list updated where it
// updates it), with the batch kept from before: the next frame is the picture of a fresh fill.
TEST_F(PrismBatch, KeptArraysFollowTheChangesOfTheirPrisms) {
  CMat4x4 shift;
  shift.m[3][1] = 0.5;
  const struct {
    const char* change;
    int prism;
    std::function<void(CPrism&)> make;
  } cases[] = {
      {"recoloured", 1, [](CPrism& p) { p.SetColor(5), p.UpdateDisplayList(); }},
      {"moved", 2, [&](CPrism& p) { p.Transform(shift), p.UpdateDisplayList(); }},
      {"raised", 3, [](CPrism& p) { p.SetHeight(3), p.UpdateDisplayList(); }},
      {"edges outlined", 10, [](CPrism& p) { p.SetFlags(entity_flags::kHighlightEdges, true), p.UpdateDisplayList(); }},
      {"highlighted", 11, [](CPrism& p) { p.SetHighlighted(true); }},
      {"hidden", 8, [](CPrism& p) { p.SetFlags(entity_flags::kHidden, true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    CDrawBatch batch;
    Fill(batch, true);
    const BTCImageData before = Frame(batch);
    c.make(*m_prisms[size_t(c.prism)]);
    const BTCImageData reference = Reference();
    EXPECT_GT(CountDifferentPixels(before, reference), 0) << "the change shows";
    EXPECT_EQ(CountDifferentPixels(Frame(batch), reference), 0);
  }
}

}  // namespace
