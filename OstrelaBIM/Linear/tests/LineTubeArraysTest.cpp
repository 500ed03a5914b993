// Round tubes drawn in their colour alone keep their strips in arrays instead of a display list:
// off screen, the same tubes drawn through lists compiled from their drawing, as they were, and
// through their own calls give the same pixels and the same picks. Two radii, holes, an open
// tube, two colours and a selected tube that stays with its list; the tubes are set twice, as the
// host resets them, before they are drawn. The picture is bin/screenshots/tube_arrays.png. Then
// the same through the view's draw batch, the plain ones joined into its arrays.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>
#include <memory>
#include <vector>

#include "../../Render/Primitives/tests/LitScene.h"
#include "../../Render/Primitives/tests/PassCompare.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Primitives/ListReplay.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kWidth = 400, kHeight = 300;
constexpr DWORD kShowHighlight = 0x40;
constexpr DWORD kOptions = kViewSolid | kShowHighlight;

struct TubeCase {
  CVector start, end;
  double outer, inner;
  short colour;
  bool selected;
};
const TubeCase kTubes[] = {
    {{-2, 0, 0}, {2, 0, 0}, 0.30, 0.20, 150, false},
    {{-2, 1, 0}, {2, 1.5, 0.6}, 0.20, 0.10, 30, false},
    {{-2, -1.2, 0}, {2, -1.2, 0}, 0.25, 0.15, 150, true},
    {{-2, 2.4, 0}, {2, 2.4, 0}, 0.15, 0.15, 30, false},  // open: the bore has no caps
};

// An off-screen context with the shared tessellators and a layer of tubes in its colour table.
class TubeScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
    CreateSharedTessellators();
    layer.SetColorTable(&colours);
  }
  void TearDown() override { DeleteSharedTessellators(); }
  // A tube of the layer by its owner link, under the next handle from 101.
  CLine* NewTube(const CVector& start, const CVector& end) {
    auto* tube = new CLine(start, end);
    tube->SetOwner(&layer);
    tube->SetHandle(++m_lastHandle);
    return tube;
  }

  kv::gl::COffscreenContext context;
  CColorTable colours;
  CLayer layer{"Tuberias"};

 private:
  int m_lastHandle = 100;
};

class LineTubeArrays : public TubeScene {
 protected:
  void SetUp() override {
    TubeScene::SetUp();
    if (HasFatalFailure()) return;
    for (const TubeCase& c : kTubes) {
      std::unique_ptr<CLine> tube(NewTube(c.start, c.end));
      tube->SetTubeRenderInfo(c.outer * 0.9, c.inner * 0.9, c.colour, 0);
      tube->CallDisplayList(kOptions, nullptr);
      tube->SetTubeRenderInfo(c.outer, c.inner, c.colour, 0);
      tube->UpdateDisplayList();
      if (c.selected) tube->SetHighlighted(true);
      tubes.push_back(std::move(tube));
    }
  }
  void Scene() const { SetUpLitScene(kWidth, kHeight, CVector(0.5, -6, 4), CVector(0, 0.6, 0), false); }

  // What the tube's list held before: its drawing compiled, then called.
  static void DrawThroughCompiledList(CLine& tube) {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    tube.Draw(kOptions, nullptr);
    glEndList();
    glCallList(list);
    glDeleteLists(list, 1);
  }

  BTCImageData Picture(const std::function<void(CLine&)>& draw) const {
    Scene();
    for (const auto& tube : tubes) {
      // Mesa keeps the colour material of the tube before after the attributes are popped (the
      // next colour alone does not move it, in lists and at once alike); each tube starts afresh.
      glDisable(GL_COLOR_MATERIAL);
      glEnable(GL_COLOR_MATERIAL);
      draw(*tube);
    }
    BTCImageData picture;
    EXPECT_TRUE(context.ReadPixels(picture));
    return picture;
  }

  // The hit records of a select pass through the 3-pixel box at the picture point.
  std::vector<GLuint> Picks(int x, int y, const std::function<void(CLine&)>& draw) const {
    Scene();
    NarrowProjectionToPickBox(x, y, kHeight);
    std::vector<GLuint> buffer(512);
    glSelectBuffer(GLsizei(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    // The selected tube's list is left out: a list called while selecting ends llvmpipe.
    for (const auto& tube : tubes)
      if (!tube->IsHighlighted()) draw(*tube);
    const GLint hits = glRenderMode(GL_RENDER);
    EXPECT_GE(hits, 0) << "the select buffer overflowed";
    std::size_t used = 0;
    for (GLint h = 0; h < hits; ++h) used += 3 + buffer[used];
    buffer.resize(used);
    return buffer;
  }

  std::vector<std::unique_ptr<CLine>> tubes;
};

}  // namespace

TEST_F(LineTubeArrays, DrawTheSamePixelsAsTheirLists) {
  const BTCImageData before = Picture(DrawThroughCompiledList);
  const BTCImageData after = Picture([](CLine& tube) { tube.CallDisplayList(kOptions, nullptr); });
  EXPECT_TRUE(SaveScreenshot(after, "tube_arrays.png"));
  for (std::size_t i = 0; i < tubes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(tubes[i]->HasDisplayList());
    EXPECT_EQ(tubes[i]->GetDisplayList() != 0, kTubes[i].selected) << "a selected tube keeps its list";
  }
  int differing = 0, inked = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      COLORREF a = 0, b = 0;
      before.GetColorFromPixel(x, y, a);
      after.GetColorFromPixel(x, y, b);
      if (a != b) ++differing;
      if (b != RGB(255, 255, 255)) ++inked;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(inked, kWidth * kHeight / 20) << "the tubes fill the picture";
}

TEST_F(LineTubeArrays, PickTheSameAsTheirDrawing) {
  int hit = 0;
  for (int y = 5; y < kHeight; y += 10)
    for (int x = 5; x < kWidth; x += 10) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      const std::vector<GLuint> drawn = Picks(x, y, [](CLine& tube) {
        glLoadName(GLuint(tube.GetHandle()));
        tube.Draw(kOptions, nullptr);
      });
      const std::vector<GLuint> named = Picks(x, y, [](CLine& tube) { tube.DrawNamed(kOptions); });
      EXPECT_EQ(named, drawn);
      if (!named.empty()) ++hit;
    }
  EXPECT_GT(hit, 50) << "the picks reach the tubes";
}

TEST_F(LineTubeArrays, GiveWayToTheirListsInTheExplodedView) {
  SetEntitiesDisplacement(0.5, CVector(0, 0, 0));
  Scene();
  tubes.front()->CallDisplayList(kOptions, nullptr);
  SetEntitiesDisplacement(0, CVector(0, 0, 0));
  EXPECT_NE(tubes.front()->GetDisplayList(), 0u) << "the list moves the tube as it calls it";
}

// ---- Through the view's draw batch

namespace {

// Tubes of two radii in two colours on a layer, one selected, one hidden, set twice as the host
// sets them, filled into a draw batch as the view fills it: each tube through its own arrays or
// list (the batch's self-drawn list), or the plain ones joined into one strip a colour
// (bin/screenshots/tube_batch.png). Faces are culled, so a join that turned a face would show.
// The batch draws first, while no tube has drawn itself yet, as in the view.
struct BatchTube {
  CVector start, end;
  double outer, inner;
  short colour;
  DWORD flags;
  bool selected;
};
// The selected tube last: on Mesa a plain tube drawn through its own arrays after a highlighted
// one's list keeps that one's colour material (colour and lighting pushed in one), so the
// reference pass would show it in the highlight's red.
const BatchTube kBatchTubes[] = {
    {{-2, 0, 0}, {2, 0, 0}, 0.30, 0.20, 150, 0, false},
    {{-2, 1, 0}, {2, 1.5, 0.6}, 0.20, 0.10, 30, 0, false},
    {{-2, -2.4, 0}, {2, -2.4, 0}, 0.20, 0.10, 150, 0, false},
    {{-2, 2.4, 0}, {2, 2.4, 0}, 0.20, 0.10, 30, entity_flags::kHidden, false},
    {{-2, 3.3, 0.4}, {2, 3.3, 0.4}, 0.30, 0.20, 30, 0, false},
    {{-2, -1.2, 0}, {2, -1.2, 0}, 0.30, 0.20, 150, 0, true},
};

class LineTubeBatch : public TubeScene {
 protected:
  void SetUp() override {
    TubeScene::SetUp();
    if (HasFatalFailure()) return;
    for (const BatchTube& c : kBatchTubes) {
      CLine* tube = NewTube(c.start, c.end);
      // Set twice as the host sets a tube, never drawn through its own call: the view draws it
      // from the batch.
      for (const double scale : {0.9, 1.0}) {
        tube->SetTubeRenderInfo(c.outer * scale, c.inner * scale, c.colour, 0);
        tube->UpdateDisplayList();
      }
      tube->SetFlags(c.flags, true);
      if (c.selected) tube->SetHighlighted(true);
      ASSERT_TRUE(layer.AddEntity(tube));
      tubes.push_back(tube);
    }
  }
  void Fill(CDrawBatch& batch, bool solidArrays) {
    batch.Clear();
    batch.SetSolidArrays(solidArrays);
    layer.AddToDrawBatch(kOptions, batch, nullptr);
  }
  static void Scene() { SetUpLitScene(kWidth, kHeight, CVector(0.5, -6, 5), CVector(0, 0.6, 0), true); }
  // The batch's opaque pass, read back. The current colour is set afresh, as the view's background
  // sets it before the model: Mesa leaves the material a list's colour tracked (see PrismBatch).
  BTCImageData Frame(const CDrawBatch& batch) const {
    Scene();
    glColor3ub(0, 0, 0);
    glColor3ub(255, 255, 255);
    batch.CallSelfDrawnLists(kOptions);
    BTCImageData picture;
    EXPECT_TRUE(context.ReadPixels(picture));
    return picture;
  }
  // A freshly filled batch's frame, its arrays written anew.
  BTCImageData FreshFrame() {
    CDrawBatch batch;
    Fill(batch, true);
    return Frame(batch);
  }
  // The hit records of a select pass of the batch through the 3-pixel box at each point of a grid,
  // each tube drawn named as the view's pick draws them, then through the batch unnamed.
  std::vector<GLuint> Picks(const CDrawBatch& batch) const {
    std::vector<GLuint> picks;
    for (int y = 10; y < kHeight; y += 20)
      for (int x = 10; x < kWidth; x += 20) {
        Scene();
        NarrowProjectionToPickBox(x, y, kHeight);
        GLuint hits[256];
        glSelectBuffer(256, hits);
        const GLint count = RunSelectOrFeedbackPass(GL_SELECT, [&] {
          glInitNames();
          glPushName(0);
          for (CLine* tube : tubes)
            if (tube->IsVisible()) tube->DrawNamed(kOptions);
          glLoadName(0);
          batch.CallSelfDrawnLists(kOptions);
        });
        EXPECT_GE(count, 0) << "the select buffer overflowed";
        for (GLint h = 0, at = 0; h < count; ++h) {
          picks.insert(picks.end(), hits + at, hits + at + 3 + hits[at]);
          at += 3 + int(hits[at]);
        }
        picks.push_back(~0u);
      }
    return picks;
  }

  std::vector<CLine*> tubes;  // the layer's
};

}  // namespace

TEST_F(LineTubeBatch, PlainTubesJoinIntoOneStripAColourWithThePicturePicksAndFeedbackOfTheirOwn) {
  CDrawBatch lists, batch;
  Fill(lists, false);
  Fill(batch, true);
  // The selected tube (5) draws itself, the hidden one (3) is left out, the rest join.
  EXPECT_EQ(batch.GetSelfDrawn(), CDrawBatch::EntityList{tubes[5]});
  EXPECT_EQ(batch.GetSolids().GetEntities().size(), 4u);
  Frame(batch);
  const BTCImageData joined = Frame(batch);  // the second frame from the kept arrays
  EXPECT_TRUE(SaveScreenshot(joined, "tube_batch.png"));
  const std::vector<GLuint> picks = Picks(batch);
  EXPECT_EQ(CountDifferentPixels(Frame(lists), joined, kWidth, kHeight), 0);
  // Two tubes a colour: their 4 strips of 2n + 2 vertices each, joined by 2 vertices at each of the
  // 7 joins.
  const int n = int(tubes[0]->RenderRings(nullptr).size() / 2);
  EXPECT_EQ(batch.GetSolids().GetArrayVertexCount(), 2 * (2 * (8 * n + 8) + 7 * 2));
  EXPECT_GT(picks.size(), 300u + 4 * 60) << "the picks reach the tubes: 300 points, 4 values a hit";
  EXPECT_EQ(picks, Picks(lists));
  Scene();
  const std::vector<std::vector<float>> feedback = FeedbackPrimitives([&] { batch.CallSelfDrawnLists(kOptions); });
  EXPECT_FALSE(feedback.empty());
  EXPECT_EQ(feedback, FeedbackPrimitives([&] { lists.CallSelfDrawnLists(kOptions); }));
  SetEntitiesDisplacement(0.5, CVector(0, 0, 0));
  EXPECT_EQ(CountDifferentPixels(Frame(batch), Frame(lists), kWidth, kHeight), 0) << "the exploded view";
  SetEntitiesDisplacement(0, CVector(0, 0, 0));
}

// Each change as the host makes it, with the batch kept from the frame before: the next frame is
// the picture of a fresh fill (the same as the tubes' own drawing, above). No tube draws itself
// here, so a set moves no list of its own: the batch must still see it.
TEST_F(LineTubeBatch, KeptStripsFollowTheChangesOfTheirTubes) {
  const struct {
    const char* change;
    int tube;
    std::function<void(CLine&)> make;
  } cases[] = {
      {"widened", 0, [](CLine& t) { t.SetTubeRenderInfo(0.4, 0.2, 150, 0), t.UpdateDisplayList(); }},
      {"narrowed", 0, [](CLine& t) { t.SetTubeRenderInfo(0.25, 0.2, 150, 0), t.UpdateDisplayList(); }},
      {"recoloured", 2, [](CLine& t) { t.SetTubeRenderInfo(0.2, 0.1, 30, 0), t.UpdateDisplayList(); }},
      {"hidden", 1, [](CLine& t) { t.SetFlags(entity_flags::kHidden, true); }},
      {"selected", 4, [](CLine& t) { t.SetHighlighted(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    CDrawBatch batch;
    Fill(batch, true);
    const BTCImageData before = Frame(batch);
    c.make(*tubes[std::size_t(c.tube)]);
    const BTCImageData after = Frame(batch);
    const BTCImageData reference = FreshFrame();
    EXPECT_GT(CountDifferentPixels(before, reference, kWidth, kHeight), 0) << "the change shows";
    EXPECT_EQ(CountDifferentPixels(after, reference, kWidth, kHeight), 0);
  }
}
