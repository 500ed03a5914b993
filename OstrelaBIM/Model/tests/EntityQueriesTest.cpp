// The geometric questions every entity answers from its box and its outline rings: storeys, strips,
// orientation codes, vertices, sky faces and its outline as a solar obstacle.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "Platform/Ui/Messages.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

// An extrusion from its base ring to its top ring, with local axes and vertices of its own.
class CExtrusionKind : public CEntity {
 public:
  // The top ring falls back to the base when top is empty, so both outlines have the same length.
  // A non-empty top must hold at least as many points as base, because it is indexed with the
  // base's count.
  int BuildRenderArrays() override {
    const int n = int(base.size());
    m_baseOutline = std::make_unique<CVector[]>(std::size_t(n));
    m_topOutline = std::make_unique<CVector[]>(std::size_t(n));
    for (int i = 0; i < n; ++i) {
      m_baseOutline[i] = base[std::size_t(i)];
      m_topOutline[i] = top.empty() ? base[std::size_t(i)] : top[std::size_t(i)];
    }
    return m_renderPointCount = n;
  }
  // The contour is the base ring alone, so a test that goes through the contour sees one ring
  // whether or not a top is set.
  int BuildContour() override {
    m_contour = std::make_unique<CVector[]>(base.size());
    std::copy(base.begin(), base.end(), m_contour.get());
    return m_contourPointCount = int(base.size());
  }
  bool HasTopOutline() const override { return !top.empty(); }
  // An index outside the base ring returns false and leaves out untouched. Top points are not
  // reachable here, so the vertex tests work on the base ring.
  bool GetVertex(int index, CVector& out) const override {
    if (index < 0 || index >= int(base.size())) return false;
    out = base[std::size_t(index)];
    return true;
  }
  int GetLocalAxes(CMat4x4& out) const override {
    out = axes;
    return 1;
  }
  // The plan is fixed at the unit square, since the storey tests vary nothing but the height
  // range.
  void SetBox(double zMin, double zMax) {
    m_box.m_min = CVector(0, 0, zMin);
    m_box.m_max = CVector(1, 1, zMax);
  }

  std::vector<CVector> base, top;
  CMat4x4 axes;
};

// Keeps copies of the points it is handed, so the checks can read them after the collecting call
// has returned. Quads and polygons append to the same colour list, which therefore holds the
// colours in call order. The transparent flag is taken from quads and reflects the last one
// received.
class CRecordingSkySink : public ISkyFaceSink {
 public:
  void AddQuad(const SkyFaceRecord& record, const CVector q[4], short colour) override {
    quads.push_back({q[0], q[1], q[2], q[3]});
    colours.push_back(colour);
    transparent = record.transparent;
  }
  void AddPolygon(const SkyFaceRecord&, const CVector* ring, int count, const CVector& n, short colour, int) override {
    polygons.emplace_back(ring, ring + count);
    normals.push_back(n);
    colours.push_back(colour);
  }
  std::vector<std::vector<CVector>> quads, polygons;
  std::vector<CVector> normals;
  std::vector<short> colours;
  bool transparent = false;
};

// Counter-clockwise seen from above, with the first point not repeated at the end. The sky face
// checks depend on this winding for which sides count as looking up.
std::vector<CVector> UnitSquare(double z) { return {{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}}; }

}  // namespace

// One storey from 0 to 3 is offered, so the answer is 1 when it is taken and 0 when it is not. For
// the box 1 to 4 the overlap runs from 1 to 3, which is 2, against a half height of 1.5 for both
// entity and storey. A box without height has no overlap to compare and is accepted through a
// tolerance at the ceiling instead.
TEST(EntityQueries, StoreysTakeWhatFillsMoreThanHalf) {
  const double floors[] = {0}, ceilings[] = {3};
  struct Case {
    double low, high;
    int expected;
  } const cases[] = {
      {2.5, 5, 0},     // overlap 0.5: under half of the entity (1.25) and of the storey (1.5)
      {1, 4, 1},       // overlap 2 > 1.5
      {3.0005, 3.0005, 1},  // flat, within the tolerance of the ceiling
      {3.01, 6, 0},    // above
      {-1, 0.5, 0},    // overlap 0.5 < 0.75 and < 1.5
  };
  for (const Case& c : cases) {
    CExtrusionKind entity;
    entity.SetBox(c.low, c.high);
    // The height range is streamed because the rows share this one expectation, and a failure
    // would otherwise not tell which row it was.
    EXPECT_EQ(entity.FindBuildingStoreys(floors, ceilings, 1, 0, 0, 0), c.expected) << c.low << " to " << c.high;
  }
  CExtrusionKind entity;
  entity.SetBox(1, 4);
  const double flatFloor[] = {2}, flatCeiling[] = {2};
  EXPECT_EQ(entity.FindBuildingStoreys(flatFloor, flatCeiling, 1, 0, 0, 0), 0);  // a storey of no height
  EXPECT_EQ(entity.FindBuildingStoreys(floors, ceilings, 1, 2.5, 2.5, 0), 0);    // moved up to 2.5 .. 5.5: overlap 1.5
}

// A strip 10 long and 3 wide with a cell size of 2 gives five cells along and two across, each 2
// by 1.5. The centres lie at x = 1, 3, 5, 7, 9 and y = 0.75, 2.25, ten points in all.
TEST(EntityQueries, StripIsCutIntoCellCentres) {
  CEntity entity;
  std::vector<CVector> points;
  ASSERT_EQ(entity.DiscretizeStrip(CVector(0, 0, 0), CVector(10, 0, 0), CVector(0, 1, 0), 0, 3, 2, points), 10);
  EXPECT_TRUE(points[0] == CVector(1, 0.75, 0));
  EXPECT_TRUE(points[1] == CVector(1, 2.25, 0));  // row by row along the strip
  // The index runs across the strip first: the fifth cell along is 4, the second across is 1, and
  // 4 * 2 + 1 = 9.
  EXPECT_TRUE(points[9] == CVector(9, 2.25, 0));
  entity.DiscretizeStrip(CVector(0, 0, 0), CVector(10, 0, 0), CVector(0, 1, 0), 5, -3, 2, points);
  EXPECT_TRUE(points[0] == CVector(1, 5.75, 0));  // the offset along the side, the width's size only
  // A strip 0.0005 long counts as having no length. The vector still holds the points of the call
  // before, so finding it empty shows that the refusal clears it too.
  EXPECT_EQ(entity.DiscretizeStrip(CVector(1, 1, 1), CVector(1.0005, 1, 1), CVector(0, 1, 0), 0, 3, 2, points), 0);
  EXPECT_TRUE(points.empty());
  // A cell size of 0 must be answered with no points, as it cannot divide the strip.
  EXPECT_EQ(entity.DiscretizeStrip(CVector(0, 0, 0), CVector(10, 0, 0), CVector(0, 1, 0), 0, 3, 0, points), 0);
}

// Each row sets the local X and Y axes and compares the text appended to the prefix. In the
// mirrored row X cross Y is (0, 0, -1), opposite to Z, and the code is twice that of the first
// row, which has the same X axis: 2 * 20000 = 40000.
TEST(EntityQueries, OrientationCodeNamesTheLocalXAxis) {
  // The local X and Y axes; Z stays (0, 0, 1).
  struct Case {
    CVector x, y;
    const char* expected;
  } const cases[] = {
      {{0, 1, 0}, {-1, 0, 0}, "B_O20000"},
      {{-1, 0, 0}, {0, -1, 0}, "B_O15000"},
      {{0.6, 0.8, 0}, {-0.8, 0.6, 0}, "B_O22000"},
      {{0, 1, 0}, {1, 0, 0}, "B_O40000"},  // mirrored: doubled
      {{0, 0, 0}, {0, 1, 0}, "B_O00000"},  // a degenerate axis ends, code 0
  };
  for (const Case& c : cases) {
    CExtrusionKind entity;
    // The matrix keeps its axes in rows: row 0 is X and row 1 is Y. Row 2 is left at its default,
    // which gives the Z axis.
    entity.axes.m[0][0] = c.x.x, entity.axes.m[0][1] = c.x.y, entity.axes.m[0][2] = c.x.z;
    entity.axes.m[1][0] = c.y.x, entity.axes.m[1][1] = c.y.y, entity.axes.m[1][2] = c.y.z;
    CString out;
    EXPECT_STREQ(entity.AppendOrientationCode(out, "B"), c.expected);
  }
  // With the default matrix nothing is appended, not even a zero code, so an unturned entity
  // differs from the degenerate row above.
  CExtrusionKind unturned;
  CString out;
  EXPECT_STREQ(unturned.AppendOrientationCode(out, "B"), "B");
}

TEST(EntityQueries, VerticesPointsAndTextureScale) {
  // The two rings have just (1, 1, 0) in common. The point (0, 0, 0) belongs to a alone and so is
  // not shared.
  CExtrusionKind a, b;
  a.base = UnitSquare(0);
  b.base = {{1, 1, 0}, {5, 5, 0}};
  EXPECT_EQ(a.HasVertex(CVector(1, 1, 0)), 1);
  // The comparison has no tolerance at this scale: a millionth off in z is already another point.
  EXPECT_EQ(a.HasVertex(CVector(1, 1, 1e-6)), 0);
  EXPECT_EQ(a.SharesVertex(b, CVector(1, 1, 0)), 1);
  EXPECT_EQ(a.SharesVertex(b, CVector(0, 0, 0)), 0);
  EXPECT_EQ(a.SharesVertex(a, CVector(1, 1, 0)), 0);  // never with itself

  CTestKind kind;
  double xyz[6] = {};
  // Two points are asked of an entity that has none, so the call reports failure.
  EXPECT_FALSE(kind.GetPoints(xyz, 2));
  kind.points = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  // The array has room for exactly two points while the entity has three. The requested count must
  // limit the copy; the last slot, xyz[5], is the z of the second point.
  ASSERT_TRUE(kind.GetPoints(xyz, 2));
  EXPECT_EQ(xyz[5], 6);

  CEntity textured, plain;
  textured.SetTexture(100);
  textured.SetTextureFactor(3);
  // The factor is divided by the scale, 3 / 2 = 1.5. The entity without a texture ignores the call
  // and keeps 1.0.
  textured.ScaleTextureFactor(CVector(2, 0, 0));
  plain.ScaleTextureFactor(CVector(2, 0, 0));
  EXPECT_DOUBLE_EQ(textured.GetTextureFactor(), 1.5);
  EXPECT_DOUBLE_EQ(plain.GetTextureFactor(), 1.0);
}

TEST(EntityQueries, ExtentsFollowTheRingsThroughTheMatrix) {
  CExtrusionKind entity;
  entity.base = UnitSquare(0);
  entity.top = UnitSquare(2);
  CMat4x4 shift;
  // Row 3 holds the translation, so this moves the rings by 10 along x.
  shift.m[3][0] = 10;
  double extents[6] = {};
  // The extents are ordered xmin, xmax, ymin, ymax, zmin, zmax. They start as zeros, yet xmin
  // comes out as 10, so the zero start is not merged in as if it were a point.
  ASSERT_TRUE(ExtendExtentsByRenderPoints(entity, &shift, extents));
  EXPECT_EQ(std::vector<double>(extents, extents + 6), (std::vector<double>{10, 11, 0, 1, 0, 2}));
}

TEST(EntityQueries, SkyFacesAreTheUpwardSidesAndCap) {
  // The top leans towards +x: the side at x = 0 looks up, the one at x = 1 down.
  CExtrusionKind entity;
  entity.base = UnitSquare(0);
  for (const CVector& p : entity.base) entity.top.push_back(p + CVector(1, 0, 1));
  entity.SetColor(5);
  entity.AddFlags(entity_flags::kTransparent);
  CRecordingSkySink sink;
  // Of the four sides just one is sent. The sides at y = 0 and y = 1 stay vertical under the lean,
  // so their normals have no upward part, and the side at x = 1 faces down.
  EXPECT_EQ(entity.CollectSkyFaces(sink, nullptr, 0), 1);
  ASSERT_EQ(sink.quads.size(), 1u);
  // The side at x = 0 runs from (0, y, 0) to (1, y, 1), so x equals z on it. On the opposite side
  // x would be z + 1.
  for (const CVector& corner : sink.quads[0]) EXPECT_NEAR(corner.x, corner.z, 1e-12);  // the side at x = 0
  ASSERT_EQ(sink.polygons.size(), 1u);
  EXPECT_TRUE(sink.polygons[0][0] == CVector(1, 0, 1));  // the top cap
  EXPECT_GT(sink.normals[0].z, 0);
  EXPECT_TRUE(sink.transparent);
  EXPECT_EQ(sink.colours, (std::vector<short>{5, 5}));

  // Upside down the base is the cap, with the normal turned up.
  CExtrusionKind hanging;
  hanging.base = UnitSquare(1);
  hanging.top = UnitSquare(0);
  CRecordingSkySink below;
  hanging.CollectSkyFaces(below, nullptr, 0);
  ASSERT_EQ(below.polygons.size(), 1u);
  EXPECT_TRUE(below.polygons[0][0] == CVector(0, 0, 1));
  EXPECT_TRUE(below.normals[0] == CVector(0, 0, 1));
  // The sides are vertical here, so none of them looks up and the cap is the whole result.
  EXPECT_TRUE(below.quads.empty());
}

namespace {

// Stands in for the receiver of projected outlines. The callback is a static function, so the
// record itself travels through the context pointer, which must point to an ObstacleRecord. The
// points are copied during the call.
struct ObstacleRecord {
  std::vector<std::vector<CVector>> outlines;
  static int Record(void* context, CEntity*, CVector* points, int* count) {
    static_cast<ObstacleRecord*>(context)->outlines.emplace_back(points, points + *count);
    return 0;
  }
};

}  // namespace

TEST(EntityQueries, ObstacleNeedsTwoPointsAheadBeyondTheMinimum) {
  CEntity entity;
  const CVector observer(0, 0, 0), south(0, -1, 0);
  const std::vector<CVector> ahead = {{-1, -5, 0}, {1, -5, 3}};
  EXPECT_EQ(entity.IsObstacleFrom(observer, south, 1, ahead.data(), 2), 1);
  EXPECT_EQ(entity.IsObstacleFrom(observer, south, 10, ahead.data(), 2), 0);  // nearer than the minimum
  EXPECT_EQ(entity.IsObstacleFrom(observer, south, 1, ahead.data(), 1), 0);   // one point is not enough
  const std::vector<CVector> aside = {{5, 0, 0}, {5, -0.01, 0}};  // 90 and about 89.9 degrees off
  EXPECT_EQ(entity.IsObstacleFrom(observer, south, 1, aside.data(), 2), 0);
  EXPECT_EQ(entity.IsObstacleFrom(observer, south, 1, ahead.data(), 0), 0);
}

TEST(EntityQueries, OutlineAcrossTheSeamIsSentOnBothSides) {
  CEntity entity;
  const CVector observer(0, 0, 0);
  // Around the observer: the seam (north, behind a south-facing observer) is crossed once.
  const std::vector<CVector> around = {{-5, -5, 1}, {5, -5, 1}, {5, 5, 1}, {-5, 5, 1}};
  ObstacleRecord once;
  // This ring passes in front of the observer as well as behind, and it is sent as one outline
  // with its points kept inside the chart.
  ProjectOutlineAsObstacle(&ObstacleRecord::Record, &once, &entity, observer, 40, 0, around.data(), 4);
  ASSERT_EQ(once.outlines.size(), 1u);
  for (const CVector& p : once.outlines[0]) EXPECT_TRUE(p.x >= -180 && p.x <= 180);

  // Behind the observer, straddling the seam: twice, clamped to the chart.
  const std::vector<CVector> behind = {{-2, 5, 0}, {2, 5, 0}, {2, 8, 3}, {-2, 8, 3}};
  ObstacleRecord twice;
  // The near corners lie atan(2 / 5), about 22 degrees, either side of north, so at about 158
  // degrees from south on opposite sides. Each copy keeps the corners of its own side and has the
  // others pressed onto its edge.
  ProjectOutlineAsObstacle(&ObstacleRecord::Record, &twice, &entity, observer, 40, 0, behind.data(), 4);
  ASSERT_EQ(twice.outlines.size(), 2u);
  for (const auto& outline : twice.outlines) {
    ASSERT_EQ(outline.size(), 4u);
    bool atEdge = false;
    // Exact comparison works because a clamped value is the limit itself and not a computed angle.
    for (const CVector& p : outline) atEdge = atEdge || p.x == 180 || p.x == -180;
    EXPECT_TRUE(atEdge);  // each copy runs off its own side of the chart
  }
  // The first corner has its true angle in one copy and sits on the edge in the other.
  EXPECT_NE(twice.outlines[0][0].x, twice.outlines[1][0].x);
  // A negative count is refused before any point is read.
  EXPECT_EQ(ProjectOutlineAsObstacle(&ObstacleRecord::Record, &twice, &entity, observer, 40, 0, behind.data(), -1), 0);
}

// The three entry points send different parts of the same solid: rings and sides, sides alone, or
// the contour. An open ring of three points has two sides, and the closed flag adds the one from
// the last point back to the first.
TEST(EntityQueries, ExtrusionAsObstacleSendsRingsAndSides) {
  CExtrusionKind entity;
  entity.base = {{-1, -5, 0}, {1, -5, 0}, {1, -6, 0}};
  for (const CVector& p : entity.base) entity.top.push_back(p + CVector(0, 0, 2));
  ObstacleRecord record;
  ObstacleView view;
  view.callback = &ObstacleRecord::Record;
  view.context = &record;
  view.direction = CVector(0, -1, 0);
  view.latitude = 40;
  EXPECT_EQ(entity.ProjectAsObstacle(view, 0), 1);
  EXPECT_EQ(record.outlines.size(), 2u + 2u);  // base, top, and the two sides of an open ring
  entity.AddFlags(entity_flags::kClosed);
  // The record appends, so it is emptied before each new count.
  record.outlines.clear();
  EXPECT_EQ(entity.ProjectAsObstacleEx(view, 0), 1);
  EXPECT_EQ(record.outlines.size(), 3u);  // only the sides, all three
  record.outlines.clear();
  EXPECT_EQ(entity.ProjectContourAsObstacle(view, 0), 1);
  EXPECT_EQ(record.outlines.size(), 1u);
  view.minimumDistance = 100;
  EXPECT_EQ(entity.ProjectAsObstacle(view, 0), 0);
}

TEST(EntityQueries, HelpersSortListAndClone) {
  std::vector<CEntity*> sorted;
  // Added as 5, 3, 9, 5, the handles end up as 3, 5, 5, 9, with a ahead of d.
  CEntity a, b, c, d;
  a.SetHandle(5), b.SetHandle(3), c.SetHandle(9), d.SetHandle(5);
  for (CEntity* e : {&a, &b, &c, &d}) InsertSortedByHandle(e, sorted);
  EXPECT_EQ(sorted, (std::vector<CEntity*>{&b, &a, &d, &c}));  // equal handles in arrival order

  CMap<int, int, CObject*, CObject*> map;
  // A vector can be stored as a CObject but is not an entity, so the helpers have to check the
  // class of each element before using it as one.
  CVector notAnEntity;
  map.SetAt(1, &a);
  map.SetAt(2, &notAnEntity);
  map.SetAt(3, &c);
  // Starts at -1 so that the count must really be written by the call.
  int count = -1;
  std::vector<int> handles;
  EXPECT_EQ(CollectHandlesFromMap(count, map, handles), 1);
  EXPECT_EQ(count, 2);  // what was written, not the map's size
  EXPECT_EQ(handles.size(), 2u);
  CMap<int, int, CObject*, CObject*> empty;
  EXPECT_EQ(CollectHandlesFromMap(count, empty, handles), 0);
  EXPECT_EQ(count, 0);

  CObArray source, target;
  source.Add(&a);
  source.Add(&notAnEntity);
  CloneEntities(source, target);
  ASSERT_EQ(target.GetSize(), 1);
  EXPECT_EQ(static_cast<CEntity*>(target[0])->GetHandle(), 5);
  // The copy belongs to the caller, and the array does not delete its elements.
  delete target[0];
}

TEST(EntityQueries, AssociatedEntityShadowedBySynchronisedOriginal) {
  class CAssociated : public CRecordingDocument {
   public:
    // Answers for handle 7 with the associated offset added, so the lookup succeeds only if the
    // entity's own handle has been shifted first.
    CEntity* FindMainDocumentEntity(int handle) const override { return handle == 7 + kAssociatedHandleOffset ? original : nullptr; }
    CEntity* original = nullptr;
  };
  class CSameKind : public CEntity {
   public:
    // Always equal, which leaves the synchronised flag and the kind of document to decide the
    // result.
    int IsSameAs(const CEntity&) const override { return 1; }
  };
  CAssociated document;
  document.main = false;
  CSameKind original;
  document.original = &original;
  CEntity entity;
  entity.SetHandle(7);
  entity.SetDocument(&document);
  EXPECT_FALSE(entity.IsShadowedByMainDocument());  // not synchronised
  original.AddFlags(entity_flags::kSynchronised);
  EXPECT_TRUE(entity.IsShadowedByMainDocument());
  // An entity that already lives in the main document has nothing to be shadowed by, even though
  // the lookup would still succeed.
  document.main = true;
  EXPECT_FALSE(entity.IsShadowedByMainDocument());

  CEntity boxed;
  boxed.GetBoundingCube()->m_max = CVector(2, 4, 6);
  CVector label;
  // The label sits over the middle of the box at its top: (2 / 2, 4 / 2, 6), with the lower corner
  // at the origin.
  boxed.GetLabelPoint(label);
  EXPECT_TRUE(label == CVector(1, 2, 6));
}

// The test reads the projection from a current GL context, so it is skipped where none can be
// created. The view maps 100 units onto 100 pixels, which puts the box at 10 to 20 in x.
TEST(EntityQueries, InsideRectNeedsTheWholeBox) {
  kv::gl::COffscreenContext context;
  if (!context.Create(100, 100)) GTEST_SKIP() << "no off-screen GL: " << context.LastError();
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  CEntity entity;
  entity.GetBoundingCube()->m_min = CVector(10, 10, 0);
  entity.GetBoundingCube()->m_max = CVector(20, 20, 5);
  // The rectangle spans the full height, so the direction of the window's y axis does not affect
  // the outcome.
  EXPECT_TRUE(entity.IsInsideRect(0, RECT{0, 0, 50, 100}));
  EXPECT_FALSE(entity.IsInsideRect(0, RECT{15, 0, 50, 100}));  // partly outside
  entity.GetBoundingCube()->m_max.z = 500;                     // corners outside the depth range
  EXPECT_FALSE(entity.IsInsideRect(0, RECT{0, 0, 50, 100}));
  kv::gl::COffscreenContext::ReleaseCurrent();
}

TEST(EntityQueries, PropertiesDialogWritesBackOnlyOnOk) {
  CEntity entity;
  entity.SetLabel("antes");
  entity.SetTexture(100);
  EXPECT_FALSE(entity.EditProperties(3));  // no dialog registered
  bool confirm = false;
  // The handler captures locals by reference. A later change of confirm therefore reaches it, and
  // the previous handler must be put back before the test ends or a dangling one would stay
  // registered.
  const EntityDialog previous = SetEntityDialog([&](EntitySheet& sheet) {
    EXPECT_EQ(sheet.general.label, "antes");
    EXPECT_EQ(sheet.general.entity, &entity);
    EXPECT_EQ(sheet.texture.texture, 100);
    EXPECT_TRUE(sheet.texturePage);
    EXPECT_TRUE(sheet.pages.empty());
    // The hex escape ends at the s, which is no hex digit. A letter from a to f in that place
    // would be read as part of the escape.
    sheet.general.label = "despu\xe9s";
    sheet.general.castsNoShadow = true;
    sheet.texture.factor = 2.5;
    return confirm ? IDOK : IDCANCEL;
  });
  // The handler has edited the sheet by now, so this run shows that the sheet is a copy and
  // reaches the entity on IDOK alone.
  EXPECT_FALSE(entity.EditProperties(3));
  EXPECT_EQ(*entity.GetLabel(), "antes");  // cancelled: nothing changes
  confirm = true;
  EXPECT_TRUE(entity.EditProperties(3));
  EXPECT_EQ(*entity.GetLabel(), "despu\xe9s");
  EXPECT_FALSE(entity.CastsShadow());
  EXPECT_DOUBLE_EQ(entity.GetTextureFactor(), 2.5);
  SetEntityDialog(previous);
}
