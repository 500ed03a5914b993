// A layer of solids and a face drawn by the view off screen, editable and then locked
// (bin/screenshots/layer-editable.png, layer-locked.png): a locked layer's entities keep no lists
// of their own, yet the picture is the same, also after a change that marks the locked layers'
// drawing.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/SceneRenderTest.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/Layer.h"

namespace {

class LockedLayerPictureTest : public COffScreenScene {
 protected:
  LockedLayerPictureTest() : COffScreenScene(320, 240) {}
  void SetUp() override {
    COffScreenScene::SetUp();
    if (IsSkipped()) return;
    m_layer = doc.m_layers.CreateLayer("Bloqueada", 3, layer_flags::kVisible);
    const double plain[8] = {0, 0, 2, 0, 2, 1.5, 0, 1.5};
    doc.AddEntity(new CPrism(plain, 4, 0, 1.2), false, m_layer, 0);
    // Outlined edges: this prism draws itself rather than joining the colour's arrays.
    const double outlined[8] = {3, 0, 4.5, 0, 4.5, 1, 3, 1};
    auto* edged = new CPrism(outlined, 4, 0, 2);
    edged->SetFlags(entity_flags::kHighlightEdges, true);
    doc.AddEntity(edged, false, m_layer, 0);
    m_sphere = new CSphere(CVector(1.5, 3.5, 1), CVector(2.5, 3.5, 1));
    doc.AddEntity(m_sphere, false, m_layer, 0);
    // A little below the solids: an outlined edge lying on the face would show as the depth test
    // happens to settle it.
    auto* face = new CFace3D({-1, -1, -0.05}, {6, -1, -0.05}, {6, 5, -0.05}, {-1, 5, -0.05}, 0);
    doc.AddEntity(face, false, m_layer, 0);
    // Added in the layer's colour; each its own, so that none hides in another.
    edged->SetColor(1);
    m_sphere->SetColor(5);
    face->SetColor(8);
    doc.m_panes[0].SetFlag(kViewSolid, true);
    const CVector target(2.5, 2, 0.5), eye = target + CVector(-4, -5.5, 5);
    ASSERT_TRUE(doc.SetViewPoint(eye, target - eye, CVector(0, 0, 1), (target - eye).Length(), 0, &view));
  }
  void Lock(bool on) { ASSERT_TRUE(doc.SetLayerState(m_layer->GetHandle(), layer_flags::kLocked, on, 0, false)); }
  // Every entity's list made afresh, as when the view's context comes back.
  void RemakeLists() {
    doc.ReleaseDisplayLists();
    doc.RebuildDisplayLists();
  }
  // The pixels of two pictures of one size that differ by more than a rounding.
  static int Differing(const BTCImageData& a, const BTCImageData& b) {
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
      for (int x = 0; x < a.GetWidth(); ++x) count += !Near(Pixel(a, x, y), Pixel(b, x, y), 2);
    return count;
  }
  static int Drawn(const BTCImageData& picture) {
    int count = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
      for (int x = 0; x < picture.GetWidth(); ++x) count += !Near(Pixel(picture, x, y), RGB(40, 40, 40));
    return count;
  }

  CLayer* m_layer = nullptr;
  CSphere* m_sphere = nullptr;
};

TEST_F(LockedLayerPictureTest, ALockedLayerLooksAsItDidEditable) {
  RemakeLists();
  const BTCImageData* shown = Render("layer-editable.png");
  ASSERT_NE(shown, nullptr);
  const BTCImageData editable = *shown;
  ASSERT_GT(Drawn(editable), 320 * 240 / 4) << "the face and the solids fill much of the picture";

  Lock(true);
  RemakeLists();
  const BTCImageData* locked = Render("layer-locked.png");
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(Differing(editable, *locked), 0);

  // Hiding an entity of the locked layer marks that layer's drawing alone: the next frame, with
  // no other list marked, leaves the sphere out.
  ASSERT_TRUE(doc.SetEntityState(m_sphere->GetHandle(), entity_flags::kHidden, true));
  ASSERT_TRUE(view.RenderImage(m_image, 320, doc.m_background));
  const BTCImageData lockedHidden = *m_image.GetObjectDataPtr();
  Lock(false);
  const BTCImageData* shownHidden = Render("layer-editable-hidden.png");
  ASSERT_NE(shownHidden, nullptr);
  EXPECT_GT(Differing(editable, *shownHidden), 500) << "the sphere is gone";
  EXPECT_EQ(Differing(lockedHidden, *shownHidden), 0);
}

// The view keeps its batch of the editable layers from frame to frame: an entity removed must leave
// it, or the next frame would draw, through a pointer to freed memory, what is no longer there.
TEST_F(LockedLayerPictureTest, AnEntityRemovedLeavesTheViewsKeptDrawing) {
  const BTCImageData* shown = Render("layer-editable.png");
  ASSERT_NE(shown, nullptr);
  const BTCImageData before = *shown;
  ASSERT_TRUE(doc.SetEntityState(m_sphere->GetHandle(), entity_flags::kHidden, true));
  const BTCImageData* hidden = Render("layer-editable-hidden.png");
  ASSERT_NE(hidden, nullptr);
  const BTCImageData withoutSphere = *hidden;
  ASSERT_GT(Differing(before, withoutSphere), 500);
  ASSERT_TRUE(doc.SetEntityState(m_sphere->GetHandle(), entity_flags::kHidden, false));
  ASSERT_NE(Render("layer-editable.png"), nullptr);

  // Nothing marked but what the removal marks.
  ViewListsDirty() = 0;
  ASSERT_NE(doc.RemoveEntityByHandle(m_sphere->GetHandle()), 0);
  m_sphere = nullptr;
  ASSERT_TRUE(view.RenderImage(m_image, 320, doc.m_background));
  EXPECT_EQ(Differing(withoutSphere, *m_image.GetObjectDataPtr()), 0);
}

}  // namespace
