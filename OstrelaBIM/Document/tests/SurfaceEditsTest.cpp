// Slabs from the host's points and the host's settings on them: too few points make nothing, a
// setting equal to the surface's own files no undo state, each setter answers as the host expects
// for equal values, and two changes in one undo step keep the state before the first.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/AppearanceDoubles.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

// Drives the document's slab setters and reads the results back from the slab itself. Floor makes
// a slab through the document, SurfaceOf turns its handle into the live object, and RecordStep
// gives a view of the states filed for undo, keyed by handle. That view is taken before a setter
// runs and read after it, so its size shows how many states the calls in between have filed.
class SurfaceEdits : public DocumentTest {
 protected:
  // The host's floor: a rectangle at -0.466.
  int Floor() {
    // Four corners as flat x, y, z triples, so the count 4 needs 12 numbers. The 17 is read back
    // as tool data.
    const double corners[] = {-5, -5, -0.466, 5, -5, -0.466, 5, 5, -0.466, -5, 5, -0.466};
    return doc.CreateSurface(4, corners, 17, false);
  }
  // The cast result is dereferenced at once, so the handle must belong to a CSurface.
  CSurface& SurfaceOf(int handle) { return *dynamic_cast<CSurface*>(doc.m_layers.FindEntity(handle)); }
};

}  // namespace

TEST_F(SurfaceEdits, MadeFromTheHostsPoints) {
  const double two[] = {0, 0, 0, 1, 0, 0};
  EXPECT_EQ(doc.CreateSurface(2, two, 0, false), 0);
  // A good count does not help when there are no points: the answer is again handle 0, which
  // stands for no slab.
  EXPECT_EQ(doc.CreateSurface(3, nullptr, 0, false), 0);
  EXPECT_EQ(plain->GetCount(), 0) << "nothing added";
  const int floor = Floor();
  ASSERT_NE(floor, 0);
  EXPECT_EQ(SurfaceOf(floor).GetToolData(), 17);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(SurfaceEdits, EqualValuesFileNothing) {
  const int floor = Floor();
  SurfaceRenderInfo info;
  // One value moved away from a new slab's is enough to make the first call a real change.
  info.fh[0] = 0.3;
  const auto& filed = RecordStep(doc.m_actions);
  ASSERT_TRUE(doc.SetSurfaceRenderInfo(floor, info));
  EXPECT_EQ(filed.size(), 1u);
  EXPECT_TRUE(SurfaceOf(floor).IsSameRenderInfo(info));
  const auto& again = RecordStep(doc.m_actions);
  EXPECT_TRUE(doc.SetSurfaceRenderInfo(floor, info)) << "equal render values answer true";
  EXPECT_TRUE(again.empty());
  // False here means an unknown handle; true does not tell whether anything changed, as the equal
  // values above also gave it.
  EXPECT_FALSE(doc.SetSurfaceRenderInfo(floor + 100, info));

  struct Case {
    const char* what;
    // Held as a closure so that the setter runs inside the step opened for it in the loop, not
    // while the table is built.
    std::function<bool()> set;
  };
  const CSurfaceCellsTable& cells = SurfaceOf(floor).GetCellsTable();
  // Copied out of the live table, so that a + 1 below is still counted from the values the slab
  // started with.
  const double auxiliary = cells.auxiliaryDimension, zone = cells.cofferZoneSize, depth = cells.cofferDepth;
  const int a = cells.cofferCountA, b = cells.cofferCountB, hollow = cells.hollowCoffers;
  const Case equal[] = {
      {"cells", [&] { return doc.SetSurfaceCellInfo(floor, auxiliary, zone, depth, a, b, hollow); }},
      {"waffle", [&] { return doc.SetSurfaceReticularParams(floor, SurfaceOf(floor).GetReticularParams()); }},
  };
  for (const Case& c : equal) {
    const auto& step = RecordStep(doc.m_actions);
    EXPECT_FALSE(c.set()) << c.what << ": equal values answer false";
    EXPECT_TRUE(step.empty()) << c.what;
  }
  const auto& changed = RecordStep(doc.m_actions);
  EXPECT_TRUE(doc.SetSurfaceCellInfo(floor, auxiliary, zone, depth, a + 1, b, hollow));
  EXPECT_EQ(changed.size(), 1u);
  EXPECT_FALSE(doc.SetSurfaceCellInfo(floor + 100, 0, 0, 0, 0, 0, 0));
}

TEST_F(SurfaceEdits, LineTexture) {
  const int floor = Floor();
  EXPECT_TRUE(doc.SetLineSurfaceTexture(floor, 1101, 0.5));
  EXPECT_EQ(SurfaceOf(floor).GetLineTexture(), 1101);
  // 0.5 has an exact binary form, so comparing for equality holds.
  EXPECT_EQ(SurfaceOf(floor).GetLineTextureFactor(), 0.5);
  EXPECT_FALSE(doc.SetLineSurfaceTexture(floor + 100, 1, 1));
}

TEST_F(SurfaceEdits, TwoChangesInOneStepKeepTheStateBeforeTheFirst) {
  const int floor = Floor();
  // Opened after Floor, so the creation of the slab is not counted.
  const auto& filed = RecordStep(doc.m_actions);
  SurfaceRenderInfo info;
  info.fh[0] = 0.3;
  ASSERT_TRUE(doc.SetSurfaceRenderInfo(floor, info));
  ASSERT_TRUE(doc.SetLineSurfaceTexture(floor, 1101, 0.5));
  ASSERT_EQ(filed.size(), 1u);
  const auto* before = dynamic_cast<const CSurface*>(filed.at(floor).get());
  ASSERT_TRUE(before);
  // Had the second setter filed the slab again, the state would already hold the 0.3 and this
  // would be true.
  EXPECT_FALSE(before->IsSameRenderInfo(info)) << "the render values before the first change";
  EXPECT_EQ(before->GetLineTexture(), 0);
}
