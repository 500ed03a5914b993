// Round tubes drawn in their colour alone keep their strips in arrays instead of a display list:
// off screen, the same tubes drawn through lists compiled from their drawing, as they were, and
// through their own calls give the same pixels and the same picks. Two radii, holes, an open
// tube, two colours and a selected tube that stays with its list; the tubes are set twice, as the
// host resets them, before they are drawn. The picture is bin/screenshots/tube_arrays.png.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <functional>
#include <memory>
#include <vector>

#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/Layer.h"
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

class LineTubeArrays : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
    CreateSharedTessellators();
    layer.SetColorTable(&colours);
    int handle = 100;
    for (const TubeCase& c : kTubes) {
      auto tube = std::make_unique<CLine>(c.start, c.end);
      tube->SetOwner(&layer);
      tube->SetHandle(++handle);
      tube->SetTubeRenderInfo(c.outer * 0.9, c.inner * 0.9, c.colour, 0);
      tube->CallDisplayList(kOptions, nullptr);
      tube->SetTubeRenderInfo(c.outer, c.inner, c.colour, 0);
      tube->UpdateDisplayList();
      if (c.selected) tube->SetHighlighted(true);
      tubes.push_back(std::move(tube));
    }
  }
  void TearDown() override { DeleteSharedTessellators(); }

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
    GLint viewport[4];
    double projection[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPickMatrix(x, kHeight - 1 - y, 3, 3, viewport);
    glMultMatrixd(projection);
    glMatrixMode(GL_MODELVIEW);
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

  kv::gl::COffscreenContext context;
  CColorTable colours;
  CLayer layer{"Tuberias"};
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
