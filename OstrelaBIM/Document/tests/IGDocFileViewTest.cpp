// The model's record with a view shown: the picture it stores, where a load leaves the view, the
// host's main-document load, the light it sets in the views and the views' projections set again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <GL/gl.h>

#include <cstring>
#include <vector>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/RecordFiles.h"
#include "OstrelaBIM/Document/tests/SnapTestScene.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// Fields 1 to 8 take 30 bytes, then the marker's length and the marker.
constexpr std::size_t kPictureSizeAt = 30 + 4 + 30;

// The snapping scene's view, shown by a document of the test's own.
class IGDocFileViewTest : public CSnapScene {
 protected:
  void SetUp() override {
    CSnapScene::SetUp();
    doc.ResetDocument();
    m_view.SetPane(&doc.m_panes[0], 0);
    doc.shown = &m_view;
  }
  void TearDown() override {
    doc.shown = nullptr;
    CSnapScene::TearDown();
  }

  // Faces of 1 x 1 from x on, 2 apart.
  void AddFaces(CIGDoc& target, double x, int count) {
    for (int i = 0; i < count; ++i) AddFace(target, x + i * 2.0, 0, x + i * 2.0 + 1, 1);
  }

  CViewedDocument doc;
};

TEST_F(IGDocFileViewTest, AStoreKeepsTheViewsPictureAndALoadSkipsIt) {
  AddFaces(doc, 0, 3);
  const std::vector<BYTE> record = StoreRecord(doc);
  ASSERT_GT(record.size(), kPictureSizeAt + 4);
  int size = 0;
  std::memcpy(&size, record.data() + kPictureSizeAt, 4);
  ASSERT_GT(size, 0);
  ASSERT_GE(record.size(), kPictureSizeAt + 4 + std::size_t(size));
  const BYTE* picture = record.data() + kPictureSizeAt + 4;
  BTCImageObject decoded;
  ASSERT_TRUE(decoded.LoadFromMemory(picture, std::size_t(size)));
  EXPECT_EQ(BTCImageObject::GetCodecIdFromContents(picture, std::size_t(size)), BTCODEC_JPEG);
  EXPECT_EQ(decoded.GetObjectDataPtr()->GetWidth(), 256);
  EXPECT_EQ(decoded.GetObjectDataPtr()->GetHeight(), 256);
  EXPECT_EQ(m_view.m_paintSuppression, 0) << "painting comes back after the store";

  CIGDoc loaded;
  ASSERT_TRUE(LoadRecord(loaded, record)) << CIGDoc::LastFileError().GetString();
  EXPECT_EQ(loaded.m_layers.GetEntityCount(), 3);
}

// Beyond 100 from the loaded model's centre the view is brought to it; within, it stays.
TEST_F(IGDocFileViewTest, ALoadBringsTheViewOnlyToADistantModel) {
  struct Case {
    double x;
    bool moves;
  } const cases[] = {{1000, true}, {40, false}};
  for (const Case& c : cases) {
    CIGDoc source;
    source.ResetDocument();
    AddFaces(source, c.x, 2);
    source.m_previewMaker = [](CIGDoc&) { return std::vector<BYTE>{}; };
    const std::vector<BYTE> record = StoreRecord(source);
    doc.ResetDocument();
    const CVector before = doc.m_panes[0].m_target;
    ASSERT_TRUE(LoadRecord(doc, record)) << CIGDoc::LastFileError().GetString();
    // The loaded panes are the source's, whose target was where the reset put it.
    const CVector centre = doc.m_modelExtents.GetCenter();
    if (c.moves) {
      EXPECT_GT(before.Distance(centre), 100.0);
      EXPECT_LT(doc.m_panes[0].m_target.Distance(centre), 100.0) << c.x;
    } else {
      EXPECT_TRUE(doc.m_panes[0].m_target.IsEqual(before, 1e-9)) << c.x;
    }
  }
}

TEST_F(IGDocFileViewTest, TheHostsMainLoadTakesItsChapterAndDrawingColour) {
  AddFaces(doc, 0, 1);
  doc.m_previewMaker = [](CIGDoc&) { return std::vector<BYTE>{}; };
  const std::vector<BYTE> record = StoreRecord(doc);
  const int fd = NewMemoryFile();
  ASSERT_EQ(::write(fd, record.data(), record.size()), ssize_t(record.size()));
  ::lseek(fd, 0, SEEK_SET);
  ViewListsDirty() &= ~kSceneryDirty;
  ASSERT_TRUE(doc.LoadMainDoc(3, fd, 5, 9));
  ::close(fd);
  EXPECT_EQ(doc.m_chapterKind, 3);
  EXPECT_EQ(doc.m_chapterId, 9);
  EXPECT_EQ(doc.m_drawColourOverride, 5);
  EXPECT_TRUE(ViewListsDirty() & kSceneryDirty);
  EXPECT_EQ(doc.m_layers.GetEntityCount(), 1);
}

TEST_F(IGDocFileViewTest, ALoadSetsTheLoadedLightInTheViews) {
  CIGDoc source;
  source.ResetDocument();
  source.m_previewMaker = [](CIGDoc&) { return std::vector<BYTE>{}; };
  const std::vector<BYTE> record = StoreRecord(source);
  const GLfloat dark[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_DIFFUSE, dark);
  glDisable(GL_LIGHT0);
  doc.AddView(&m_view);
  const bool loaded = LoadRecord(doc, record);
  doc.RemoveView(&m_view);
  ASSERT_TRUE(loaded) << CIGDoc::LastFileError().GetString();
  // The record's light comes back with the intensities a light starts with.
  GLfloat diffuse[4] = {};
  glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  EXPECT_FLOAT_EQ(diffuse[0], CLight::kDefaultDiffuse);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
}

// A model deeper than the loaded zoom, centred where the view looks: the view is not moved, but its
// depth takes the whole model in.
TEST_F(IGDocFileViewTest, ALoadWidensTheViewsDepthToTheModel) {
  CIGDoc source;
  source.ResetDocument();
  auto* standing = new CFace3D({0, 0, -300}, {1, 0, -300}, {1, 0, 300}, {0, 0, 300}, 0);
  standing->SetHandle(source.m_nextEntityHandle++);
  source.m_layers.GetCurrentLayer()->AddEntity(standing);
  source.m_previewMaker = [](CIGDoc&) { return std::vector<BYTE>{}; };
  const CVector target = source.m_panes[0].m_target;
  ASSERT_LT(target.Distance(CVector(0.5, 0, 0)), 100.0);
  ASSERT_LT(source.m_panes[0].CurrentZoom()->m_depth, 300);
  const std::vector<BYTE> record = StoreRecord(source);
  doc.AddView(&m_view);
  const bool loaded = LoadRecord(doc, record);
  doc.RemoveView(&m_view);
  ASSERT_TRUE(loaded) << CIGDoc::LastFileError().GetString();
  EXPECT_TRUE(doc.m_panes[0].m_target.IsEqual(target, 1e-9)) << "near the model: not centred again";
  EXPECT_GE(doc.m_panes[0].CurrentZoom()->m_depth, 300);
}

TEST_F(IGDocFileViewTest, TheViewsTakeTheGivenLightAndTheirPanesProjectionsAgain) {
  doc.AddView(&m_view);
  CLight light;
  light.SetIntensities(0.125f, 0.375f, 0.5f);
  glDisable(GL_LIGHT0);
  doc.ApplyLightToViews(light);
  GLfloat diffuse[4] = {};
  glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  EXPECT_FLOAT_EQ(diffuse[0], 0.375f) << "the light given, not the document's";
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));

  // Perspective with fog (pane flag 0x20000), then parallel.
  const struct {
    DWORD flags;
    bool fog;
  } cases[] = {{kPanePerspective | 0x20000, true}, {kPanePerspective, false}, {0x20000, false}};
  for (const auto& c : cases) {
    doc.m_panes[0].SetFlags(c.flags);
    doc.m_panes[0].LoadProjection();
    GLdouble expected[16];
    glGetDoublev(GL_PROJECTION_MATRIX, expected);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glScaled(3, 3, 3);
    glMatrixMode(GL_MODELVIEW);
    c.fog ? glDisable(GL_FOG) : glEnable(GL_FOG);
    EXPECT_EQ(doc.ResetViewProjections(), 1);
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(projection[i], expected[i]) << c.flags << " at " << i;
    EXPECT_EQ(bool(glIsEnabled(GL_FOG)), c.fog) << c.flags;
  }
  doc.RemoveView(&m_view);
}

}  // namespace
