#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>

#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/ViewTextLists.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

// The view's lists as the labels use them: the disc is a large point; the fonts record where and
// in which colour they would draw. Every glyph is 2 wide; "1" is 3 high, the others 1.
class CRecordingTextLists : public IViewTextLists {
 public:
  struct Text {
    CString text;
    std::array<double, 3> at;
    double scale;
    std::array<float, 3> color;
  };

  void DrawBitmapString(const CString& text) override {
    GLdouble raster[4];
    glGetDoublev(GL_CURRENT_RASTER_POSITION, raster);
    bitmap.push_back({text, {raster[0], raster[1], raster[2]}, 1, Color()});
  }
  void DrawOutlineString(const CString& text) override {
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    outline.push_back({text, {m[12], m[13], m[14]}, m[0], Color()});
  }
  void GetOutlineGlyph(unsigned char c, float& cellIncX, float& blackBoxY) const override {
    cellIncX = 2;
    blackBoxY = c == '1' ? 3 : 1;
  }
  void CallNodeDisc() override {
    glPointSize(5);
    glBegin(GL_POINTS);
    glVertex3d(0, 0, 0);
    glEnd();
  }
  double GetPointSize() const override { return 20; }

  static std::array<float, 3> Color() {
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    return {c[0], c[1], c[2]};
  }

  std::vector<Text> bitmap, outline;
};

class NodeLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m_context.Create(100, 100)) GTEST_SKIP() << "no off-screen GL: " << m_context.LastError();
    LoadOrthoView(100, -5, 5, -5, 5, -50, 50);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_previous = SetViewTextLists(&m_lists);
    m_layer.SetFlags(layer_flags::kVisible, true, 0);
    AddNode(1, "1", CVector(1, 1, 0), 0);
    AddNode(2, "22", CVector(-2, 0, 0), 0);
    AddNode(3, "3", CVector(0, -3, 0), 0x40);            // an extra node
    AddNode(4, "4", CVector(3, 3, 0), entity_flags::kHidden);
    m_layer.AddEntity(NewKind(5, {CVector(0, 0, 0)}));  // no node
  }
  void TearDown() override {
    SetViewTextLists(m_previous);
    kv::gl::COffscreenContext::ReleaseCurrent();
  }
  void AddNode(int handle, const char* label, const CVector& at, DWORD flags) {
    auto* node = new CTestNode;
    node->SetHandle(handle);
    node->SetLabel(label);
    node->points = {at};
    node->AddFlags(flags);
    m_layer.AddEntity(node);
  }
  static std::array<unsigned char, 4> Pixel(int x, int y) {
    std::array<unsigned char, 4> rgba{};
    glFinish();
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  }
  const CRecordingTextLists::Text* Find(const std::vector<CRecordingTextLists::Text>& texts, const char* label) {
    for (const auto& text : texts)
      if (text.text == label) return &text;
    return nullptr;
  }

  kv::gl::COffscreenContext m_context;
  CRecordingTextLists m_lists;
  IViewTextLists* m_previous = nullptr;
  CLayer m_layer{"Node Layer"};
};

}  // namespace

TEST_F(NodeLabels, BitmapLabelsStandAtTheNodes) {
  m_layer.DrawNodeLabels(0, 0);
  ASSERT_EQ(m_lists.bitmap.size(), 2u);  // neither the extra nor the hidden node
  const auto* one = Find(m_lists.bitmap, "1");
  ASSERT_NE(one, nullptr);
  EXPECT_NEAR(one->at[0], 60, 0.01);  // x 1 of -5..5 over 100 pixels
  EXPECT_NEAR(one->at[1], 60, 0.01);
  EXPECT_NEAR(one->color[2], 0.5, 0.01);
  EXPECT_EQ(one->color[0], 0);

  m_lists.bitmap.clear();
  m_layer.DrawNodeLabels(0x10000, 0);  // every node
  EXPECT_EQ(m_lists.bitmap.size(), 3u);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST) == GL_FALSE);  // as it was: the state is restored

  m_lists.bitmap.clear();
  m_layer.DrawNodeLabels(0x10000, 1);  // the layer is hidden in pane 1
  EXPECT_TRUE(m_lists.bitmap.empty());
}

TEST_F(NodeLabels, OutlineLabelsAreCentredOnDiscsFacingTheViewer) {
  glEnable(GL_DEPTH_TEST);
  glTranslated(1, 0, 0);  // the model view moves the model one unit right
  m_layer.DrawNodeLabels3D(0, 0);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  ASSERT_EQ(m_lists.outline.size(), 2u);
  // Text scale 20 * 0.1 = 2; "1" is 2 wide and 3 high, "22" 4 wide and 1 high.
  const auto* one = Find(m_lists.outline, "1");
  ASSERT_NE(one, nullptr);
  EXPECT_NEAR(one->at[0], 2 + 2 * -1.0, 1e-6);
  EXPECT_NEAR(one->at[1], 1 + 2 * -1.5, 1e-6);
  EXPECT_NEAR(one->at[2], 2 * 0.1, 1e-6);
  EXPECT_NEAR(one->scale, 2, 1e-6);
  const auto* two = Find(m_lists.outline, "22");
  ASSERT_NE(two, nullptr);
  EXPECT_NEAR(two->at[0], -1 + 2 * -2.0, 1e-6);
  EXPECT_NEAR(two->at[1], 0 + 2 * -0.5, 1e-6);
  EXPECT_NEAR(two->color[0], 239 / 255.0, 0.01);

  // The discs are drawn in purple at the nodes' eye positions: (2, 1) is pixel (70, 60).
  const auto disc = Pixel(70, 60);
  EXPECT_EQ(disc[0], 147);
  EXPECT_EQ(disc[1], 6);
  EXPECT_EQ(disc[2], 152);
  EXPECT_EQ(Pixel(90, 90)[0], 0);
}

TEST(NodeLabelsWithoutLists, DrawNothing) {
  CLayer layer;
  layer.SetFlags(layer_flags::kVisible, true, 0);
  auto* node = new CTestNode;
  node->points = {CVector(0, 0, 0)};
  layer.AddEntity(node);
  IViewTextLists* previous = SetViewTextLists(nullptr);
  layer.DrawNodeLabels3D(0, 0);  // no GL context is needed: nothing is drawn
  layer.DrawNodeLabels(0, 0);
  SetViewTextLists(previous);
}
