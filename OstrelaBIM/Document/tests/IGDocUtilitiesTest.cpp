// Discretised points for the host, the work entities, the exploded view's displacement and the
// OpenGL and edge settings of the options sheet.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Document/ViewOptions.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "SnapTestScene.h"

namespace {

// Samples `count` points along x; with `own` the points stay the entity's.
class CSampledFace : public CFace3D {
 public:
  // The corners handed to the base class only make a valid face; the sampled points come from
  // `count`. Point i is (i, 2i, 3i), so a mixed-up coordinate or order shows.
  CSampledFace(int count, bool own) : CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0), m_count(count) {
    if (own)
      for (int i = 0; i < count; ++i) m_own.push_back(std::make_unique<CVector>(i, 2 * i, 3 * i));
  }
  // `borrowed` tells the caller who owns the points. When false, they were allocated here and the
  // caller has to delete them; when true, they stay with this face and must not be deleted
  // outside.
  int Discretize(int mode, double spacing, std::vector<CVector*>& points, CVector&, bool& borrowed, int) override {
    lastMode = mode;
    lastSpacing = spacing;
    borrowed = !m_own.empty();
    for (int i = 0; i < m_count; ++i)
      points.push_back(borrowed ? m_own[size_t(i)].get() : new CVector(i, 2 * i, 3 * i));
    // An arbitrary number that lets the test see the result handed on unchanged.
    return 7;
  }
  int lastMode = 0;
  double lastSpacing = 0;

 private:
  int m_count;
  std::vector<std::unique_ptr<CVector>> m_own;
};

class CUtilitiesScene : public CSnapScene {
 protected:
  // The displacement is kept outside the document, so it is set back to 0 or the next test would
  // start displaced.
  void TearDown() override {
    SetEntitiesDisplacement(0, CVector());
    CSnapScene::TearDown();
  }
  // Takes the handle from the document's own counter, so it can't clash with later entities, and
  // places the entity straight into the current layer.
  int Add(CEntity* entity) {
    entity->SetHandle(m_doc.m_nextEntityHandle++);
    m_doc.m_layers.GetCurrentLayer()->AddEntity(entity);
    return entity->GetHandle();
  }
};

}  // namespace

TEST_F(CUtilitiesScene, TheLastDiscretisedPointsGoToTheCallerOfAnyEntity) {
  auto* sampled = new CSampledFace(5, false);
  const int handle = Add(sampled);
  const int other = AddFace(0, 0, 1, 1)->GetHandle();
  // An unknown handle gives 0, and the face's own result passes through for a known one, with mode
  // and spacing handed on as given.
  EXPECT_EQ(m_doc.ComputeEntityDiscretizedPoints(4711, 1, 0.5), 0);
  EXPECT_EQ(m_doc.ComputeEntityDiscretizedPoints(handle, 3, 0.5), 7);
  EXPECT_EQ(sampled->lastMode, 3);
  EXPECT_DOUBLE_EQ(sampled->lastSpacing, 0.5);

  // Any entity's handle reads the points; the answer is always 0.
  for (const int asked : {handle, other}) {
    // Five points are stored and the buffer has room for four, but three are asked for: nine
    // values are written and the last three keep their -1.
    std::vector<double> xyz(12, -1.0);
    EXPECT_EQ(m_doc.GetEntityDiscretizedPoints(asked, xyz.data(), 3), 0);
    EXPECT_EQ(xyz, (std::vector<double>{0, 0, 0, 1, 2, 3, 2, 4, 6, -1, -1, -1})) << "max points, no more";
  }
  std::vector<double> untouched(15, -1.0);
  // The points are still stored at this stage; it is the unknown handle that keeps them from being
  // copied.
  EXPECT_EQ(m_doc.GetEntityDiscretizedPoints(4711, untouched.data(), 5), 0);
  EXPECT_EQ(untouched, std::vector<double>(15, -1.0));
  EXPECT_EQ(m_doc.GetEntityDiscretizedPoints(handle, nullptr, 5), 0);
  EXPECT_EQ(m_doc.FreeDiscretizedPoints(), 1);
  // After the release a known handle leaves the buffer as it was, too.
  EXPECT_EQ(m_doc.GetEntityDiscretizedPoints(handle, untouched.data(), 5), 0);
  EXPECT_EQ(untouched, std::vector<double>(15, -1.0));

  // Points that stay the entity's are not deleted with the array.
  const int owning = Add(new CSampledFace(2, true));
  EXPECT_EQ(m_doc.ComputeEntityDiscretizedPoints(owning, 0, 1), 7);
  // The face holds these points in unique_ptrs. This flag is what keeps the release from deleting
  // them a second time.
  EXPECT_TRUE(m_doc.m_discretizedPointsBorrowed);
  EXPECT_EQ(m_doc.FreeDiscretizedPoints(), 1);
  EXPECT_TRUE(m_doc.m_discretizedPoints.empty());
}

TEST_F(CUtilitiesScene, WorkEntitiesKeepTheHandlesOfEntities) {
  const int first = AddFace(0, 0, 1, 1)->GetHandle();
  CFace3D* second = AddFace(2, 2, 3, 3);
  // The caller's order is kept and the unknown 4711 is dropped, so three handles leave two.
  const int handles[3] = {second->GetHandle(), 4711, first};
  EXPECT_EQ(m_doc.SetWorkEntitiesGroup(handles, 3), 1);
  EXPECT_EQ(m_doc.m_workEntities, (std::vector<int>{second->GetHandle(), first}));
  CEntsGroup group;
  EXPECT_EQ(m_doc.GetWorkEntities(group), 2);
  // The list stores handles and not pointers, and they are looked up on each call. The removed
  // face therefore just drops out, and the count falls from 2 to 1.
  m_doc.m_layers.GetCurrentLayer()->RemoveEntity(second);
  CEntsGroup after;
  EXPECT_EQ(m_doc.GetWorkEntities(after), 1);
  EXPECT_EQ(after.GetAt(0)->GetHandle(), first);
  EXPECT_EQ(m_doc.SetWorkEntitiesGroup(nullptr, 0), 1);
  EXPECT_TRUE(m_doc.m_workEntities.empty());
}

TEST_F(CUtilitiesScene, TheDisplacementScaleStopsAtTwo) {
  // The two faces span x from 0 to 30 and y from 0 to 20, with heights 2 and 6. The centre is thus
  // (15, 10) at height 2, not at the mean height of 4.
  AddFace(0, 0, 10, 20, 2);
  AddFace(10, 0, 30, 20, 6);
  // From 0 the centre is the middle of the model's box at the height of its lowest point.
  EXPECT_EQ(m_doc.SetViewEntitiesDisplacementScale(1), 1);
  EXPECT_DOUBLE_EQ(EntitiesDisplacementScale(), 1);
  EXPECT_TRUE(EntitiesDisplacementCentre().IsEqual(CVector(15, 10, 2), 1e-9));

  SetEntitiesDisplacement(1.95, CVector());
  // One step is 0.1. From 1.95 it would pass 2, so the scale stays where it is and the call still
  // returns 1; from 1.9 it lands on 2.
  EXPECT_EQ(m_doc.IncreaseViewEntitiesDisplacementScale(), 1);
  EXPECT_DOUBLE_EQ(EntitiesDisplacementScale(), 1.95);
  SetEntitiesDisplacement(1.9, CVector());
  m_doc.IncreaseViewEntitiesDisplacementScale();
  EXPECT_NEAR(EntitiesDisplacementScale(), 2.0, 1e-12);

  // With a selection the centre is its box's middle.
  SetEntitiesDisplacement(0, CVector());
  m_doc.m_selection.AddEntity(AddFace(40, 40, 50, 60, 1));
  m_doc.SetViewEntitiesDisplacementScale(0.5);
  EXPECT_TRUE(EntitiesDisplacementCentre().IsEqual(CVector(45, 50, 1), 1e-9));
  m_doc.SetViewEntitiesDisplacementScale(0.7);
  EXPECT_TRUE(EntitiesDisplacementCentre().IsEqual(CVector(45, 50, 1), 1e-9)) << "kept while displaced";
}

TEST_F(CUtilitiesScene, ViewOptionsFromTheDriverAndBackToTheProfile) {
  EXPECT_FALSE(m_doc.PixelFormatDialog(nullptr, 0)) << "no visible view of pane 0";

  CViewOptionsFields fields;
  FillViewOptions(m_view.DeviceContext(), m_profile, fields);
  EXPECT_GT(fields.pixelFormat, 0);
  EXPECT_EQ(fields.formats.size(), kv::gl::PixelFormats().size());
  EXPECT_EQ(fields.samples.size(), fields.formats.size());
  // Pixel formats are numbered from 1 while the list starts at 0, hence the - 1.
  EXPECT_EQ(fields.descriptor.cColorBits, fields.formats[size_t(fields.pixelFormat - 1)].cColorBits);
  EXPECT_TRUE(fields.hasPixelFormatQueries);
  EXPECT_EQ(fields.accelerated, 1);
  // The field holds hundredths of the width: 250 stands for 2.5, in the profile too.
  EXPECT_EQ(fields.edgeWidth, int(std::lround(EdgeStyle().width * 100)));

  // The edge style is shared state, kept here and put back at the end of the test.
  const CEdgeStyle saved = EdgeStyle();
  fields.edgeWidth = 250;
  fields.blendFuncS = 0x1234;  // no blend factor
  fields.blendFuncD = GL_ONE;
  // An unknown source factor is replaced by GL_SRC_ALPHA, while the valid GL_ONE is taken as it
  // is. Edge settings apply at once, so they ask for a redraw and not for a restart.
  ViewOptionsChanges changes = ApplyViewOptions(m_profile, fields);
  EXPECT_FALSE(changes.needsRestart);
  EXPECT_TRUE(changes.edgesRedrawn);
  EXPECT_DOUBLE_EQ(EdgeStyle().width, 2.5);
  EXPECT_EQ(EdgeStyle().blendFuncS, UINT(GL_SRC_ALPHA));
  EXPECT_EQ(EdgeStyle().blendFuncD, UINT(GL_ONE));
  EXPECT_EQ(m_profile.GetProfileInt("Settings\\Edges", "Width", 0), 250u);

  fields.edgeWidth = -40;
  // Unlike the edge settings, multisampling needs a restart to take effect.
  fields.multisample = 0;
  changes = ApplyViewOptions(m_profile, fields);
  EXPECT_TRUE(changes.needsRestart);
  EXPECT_DOUBLE_EQ(EdgeStyle().width, 1.0) << "a width of 0 or less is the default";
  EXPECT_EQ(m_profile.GetProfileInt("Settings\\OpenGL", "Multisample", 1), 0u);

  // What the profile holds comes back clamped when a document starts.
  m_profile.WriteProfileInt("Settings\\Edges", "Width", 0);
  // Written straight to the profile, past the checks of ApplyViewOptions, to show that loading
  // does its own: 99 is no blend factor and becomes GL_ONE_MINUS_SRC_ALPHA.
  m_profile.WriteProfileInt("Settings\\Edges", "BlendFuncD", 99);
  LoadEdgeStyle(m_profile);
  EXPECT_DOUBLE_EQ(EdgeStyle().width, 1.0);
  EXPECT_EQ(EdgeStyle().blendFuncD, UINT(GL_ONE_MINUS_SRC_ALPHA));
  EdgeStyle() = saved;
}
