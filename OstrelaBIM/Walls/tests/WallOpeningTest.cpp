// Doors and windows: defaults, records, copies, the host link, the filling block, placement on a
// panel with its reveal sides, following the wall, fitting under its top and the box, and the
// filling's edges in the selection outline.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Linear/PointSymbol.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"
#include "Platform/Core/tests/ArchiveBytes.h"

// A filling that records what the opening asks of it.
class CTestFiller : public CEntity, public IPointSymbol {
  // Lets an archive create the filling again by its class when an opening's record is read, which
  // needs the default constructor and the IMPLEMENT_SERIAL below.
  DECLARE_SERIAL(CTestFiller)

 public:
  bool IsBlockRef() const override { return true; }
  const CString& GetBlockName() const override { return name; }
  CString GetRefBlockName() const override { return name; }
  // Whatever is not "Ha" goes to the height, and GetParamValue reads back by the same rule.
  bool SetParamValue(const char* parameter, double value) override {
    (CString(parameter) == "Ha" ? width : height) = value;
    return true;
  }
  int GetParamValue(const char* parameter, double& value) const override {
    value = CString(parameter) == "Ha" ? width : height;
    return 1;
  }
  // Keeps the last matrix given. DrawEdges draws from it, and the outline test reads from it where
  // the opening put the filling.
  void SetMatrix(const CMat4x4& m) override { placement = m; }
  // A vertical segment at its insertion point.
  void DrawEdges(DWORD) const override {
    glBegin(GL_LINES);
    // The translation is in the fourth row of the matrix, so m[3][0] to m[3][2] is the insertion
    // point.
    glVertex3d(placement.m[3][0], placement.m[3][1], placement.m[3][2]);
    glVertex3d(placement.m[3][0], placement.m[3][1], placement.m[3][2] + 1);
    glEnd();
  }
  // The name alone follows the entity's own part, so a filling read back has its default sizes and
  // placement.
  void Serialize(CArchive& ar) override {
    CEntity::Serialize(ar);
    if (ar.IsStoring()) ar << name;
    else ar >> name;
  }

  CString name;
  double width = 0, height = 0;
  CMat4x4 placement;
};
IMPLEMENT_SERIAL(CTestFiller, CEntity, 0)

namespace {

// A wall from (0, 0) to (4, 0), 3 high, hosting what the document adds.
struct Fixture {
  Fixture() {
    wall = &document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
  }
  ~Fixture() {
    // The tests keep references to entities in this list, so none may be used after the fixture is
    // gone.
    for (CEntity* entity : document.entities) delete entity;
  }
  template <typename T>
  T& Place(const CVector& point) {
    // Only x is passed on; the y and z of the point have no effect.
    T& opening = document.PlaceOpening<T>(*wall, point.x);
    // Built at once, so that the box and the reveal sides can be read straight after placing.
    opening.BuildSolid(nullptr);
    return opening;
  }
  CWallTestDocument document;
  CWall* wall = nullptr;
};

// The opening is not const because Serialize both stores and loads. Two openings with equal bytes
// have equal records, which is how the round trip is compared.
std::vector<BYTE> Store(CWallOpening& opening) {
  return kv::test::StoreBytes([&](CArchive& ar) { opening.Serialize(ar); });
}

// Expects z = 0 as well, so it suits points on the base line of the fixture's wall.
void ExpectPoint(const CVector& p, double x, double y, const char* what) {
  EXPECT_TRUE(p.IsEqual(CVector(x, y, 0), 1e-12)) << what << ": " << p.x << ", " << p.y << ", " << p.z;
}

// Sets the maker of fillings for the length of a scope and clears it on the way out, also when an
// ASSERT returns early, so that later tests do not get this filling.
struct FillerMakerScope {
  FillerMakerScope() {
    // The matrix is not used here: the filling learns its place through SetMatrix alone.
    SetOpeningFillerMaker([](const CBlock& block, const CMat4x4&) {
      auto filler = std::make_unique<CTestFiller>();
      filler->name = block.GetName();
      return filler;
    });
  }
  ~FillerMakerScope() { SetOpeningFillerMaker(nullptr); }
};

}  // namespace

TEST(WallOpening, DefaultsAndIdentity) {
  const CWallOpening plain;
  const CWallOpeningDoor door;
  const CWallOpeningWindow window;
  struct Case {
    const CWallOpening* opening;
    double width, height, thickness, elevation;
    const char* block;
    DWORD kind;
  };
  // A plain opening has no sizes and no block, and reports the entity kind of the base class; the
  // door and the window each have their own.
  const Case cases[] = {{&plain, 0, 0, 0, 0, "", CEntity().GetEntityType()},
                        {&door, 0.92, 2.2, 0.3, 0, "P01", entity_kinds::kDoor},
                        {&window, 1.2, 1.0, 0.3, 0.8, "V01", entity_kinds::kWindow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    EXPECT_DOUBLE_EQ(c.opening->GetWidth(), c.width);
    EXPECT_DOUBLE_EQ(c.opening->GetHeight(), c.height);
    EXPECT_DOUBLE_EQ(c.opening->GetThickness(), c.thickness);
    EXPECT_DOUBLE_EQ(c.opening->GetElevation(), c.elevation);
    EXPECT_EQ(c.opening->GetBlockName(), CString(c.block));
    EXPECT_EQ(c.opening->GetEntityType(), c.kind);
    // Before an opening is placed on a wall, all the bits are set. Placing and building narrow
    // them to the sides that have wall beside them.
    EXPECT_EQ(c.opening->GetRevealSides(), 255);
    EXPECT_TRUE(c.opening->IsWallOpening());
  }
  EXPECT_TRUE(door.IsDoor() && !door.IsWindow());
  EXPECT_TRUE(window.IsWindow() && !window.IsDoor());
  EXPECT_EQ(door.GetTypeName(), CString("Puerta"));
  EXPECT_EQ(window.GetTypeName(), CString("Ventana"));
}

// The ends lie half a width to each side of the given point: 2 - 0.46 = 1.54 and 2 + 0.46 = 2.46.
// The thickness comes from the wall and replaces the door's default of 0.3.
TEST(WallOpening, PlacedMidPanel) {
  Fixture f;
  const CWallOpeningDoor& door = f.Place<CWallOpeningDoor>(CVector(2, 0, 0));
  ExpectPoint(door.GetStartPoint(), 1.54, 0, "P1");
  ExpectPoint(door.GetEndPoint(), 2.46, 0, "P2");
  // No sill, since the door stands on the wall's base.
  EXPECT_EQ(door.GetRevealSides(), CWallOpening::kRevealStart | CWallOpening::kRevealEnd | CWallOpening::kRevealHead);
  EXPECT_DOUBLE_EQ(door.GetThickness(), 0.2) << "the wall's";
  const CWallOpeningWindow& window = f.Place<CWallOpeningWindow>(CVector(2, 0, 0));
  // All four sides: the window spans 0.8 to 1.8 in a wall 3 high, with wall to its left and right.
  EXPECT_EQ(window.GetRevealSides(), 15);
  // The box: the right face at -0.1, the sill at 0.8.
  const CVector* bottom = window.GetBaseOutline();
  // Corners follow the wall's layout: 0 is the right face at the start, 2 the left face at the
  // end. In x they are 2 - 0.6 and 2 + 0.6, and the top is at 0.8 + 1.0.
  EXPECT_TRUE(bottom[0].IsEqual(CVector(1.4, -0.1, 0.8), 1e-12));
  EXPECT_TRUE(bottom[2].IsEqual(CVector(2.6, 0.1, 0.8), 1e-12));
  EXPECT_TRUE(window.GetTopOutline()[0].IsEqual(CVector(1.4, -0.1, 1.8), 1e-12));
}

TEST(WallOpening, ClampedToThePanel) {
  Fixture f;
  // Centred at 0.2 the door would run from -0.26 to 0.66. The part before the panel is cut off
  // instead of the door being moved along, which leaves a width of 0.66 and no wall at its start.
  const CWallOpeningDoor& door = f.Place<CWallOpeningDoor>(CVector(0.2, 0, 0));
  ExpectPoint(door.GetStartPoint(), 0, 0, "P1");
  EXPECT_NEAR(door.GetWidth(), 0.66, 1e-12);
  EXPECT_EQ(door.GetRevealSides() & CWallOpening::kRevealStart, 0);
  // As wide as the panel: neither jamb has wall beside it.
  CWallOpeningWindow& window = f.Place<CWallOpeningWindow>(CVector(2, 0, 0));
  // The window may cover the door placed above: the width is held to the panel, not to the
  // neighbours.
  window.SetWidth(4);
  // Built again before the reveal sides are read, as they belong to the new width.
  window.BuildSolid(nullptr);
  EXPECT_EQ(window.GetRevealSides(), CWallOpening::kRevealHead | CWallOpening::kRevealSill);
  window.SetWidth(5);
  // The width is already limited by the setter, without another build.
  EXPECT_NEAR(window.GetWidth(), 4, 1e-12) << "clamped";
}

TEST(WallOpening, FollowsAStretchedPanel) {
  Fixture f;
  CWallOpeningDoor& door = f.Place<CWallOpeningDoor>(CVector(1, 0, 0));
  // The panel's end goes from x = 4 to x = 8. The door's centre keeps its share of the length, a
  // quarter, and so goes from 1 to 2, while the width stays as it was.
  ASSERT_EQ(f.wall->MoveBasePoints({{1, 0}}, {CVector(8, 0, 0)}), 1);
  EXPECT_NEAR((door.GetStartPoint() + door.GetEndPoint()).x / 2, 2, 1e-12);
  EXPECT_NEAR(door.GetWidth(), 0.92, 1e-12);
  EXPECT_EQ(CWallOpeningDoor().FollowWallPoint(1, CVector()), 0) << "no host";
}

TEST(WallOpening, FitUnderWallTop) {
  Fixture f;
  struct Case {
    double elevation, height, newElevation, newHeight;
  };
  // Too high by its elevation: the height is cut to end 0.1 under the top, 3 - 1.0 - 0.1 = 1.9. An
  // elevation at the top itself goes to 0 with a height of 2.9. One that ends at 2.7 is left
  // alone, and the answer is 1 for it too.
  const Case cases[] = {{1.0, 2.2, 1.0, 1.9}, {3.0, 2.2, 0, 2.9}, {0.5, 2.2, 0.5, 2.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elevation);
    CWallOpeningDoor door;
    // The door has no host; the wall it is fitted to comes as the argument.
    door.StoreElevation(c.elevation);
    door.StoreHeight(c.height);
    EXPECT_EQ(door.FitUnderWallTop(*f.wall), 1);
    EXPECT_NEAR(door.GetElevation(), c.newElevation, 1e-12);
    EXPECT_NEAR(door.GetHeight(), c.newHeight, 1e-12);
  }
}

TEST(WallOpening, WallHeightClearsTheOpenings) {
  Fixture f;
  f.Place<CWallOpeningWindow>(CVector(2, 0, 0));  // top at 1.8
  EXPECT_EQ(f.wall->SetHeight(1.8), 0);
  // The wall has to end above the openings by more than a small tolerance: 1e-9 over the window's
  // top is refused and 2e-8 is enough. A refused height leaves the old one in force.
  EXPECT_EQ(f.wall->SetHeight(1.8 + 1e-9), 0);
  EXPECT_DOUBLE_EQ(f.wall->GetHeight(), 3);
  EXPECT_EQ(f.wall->SetHeight(1.8 + 2e-8), 1);
  EXPECT_DOUBLE_EQ(f.wall->GetHeight(), 1.8 + 2e-8);
}

TEST(WallOpening, ThicknessFollowsTheWall) {
  Fixture f;
  const CWallOpeningDoor& door = f.Place<CWallOpeningDoor>(CVector(2, 0, 0));
  const int current = 0;
  // Marks the surface models as current, so that the last check can show the edits marking them
  // stale again.
  f.wall->SetSurfaceModelsStale(&current);
  f.wall->SetThickness(0.4);
  f.wall->SetEccentricity(0.1);
  // The door was not touched or built again: the wall's setters pass both values on to its
  // openings.
  EXPECT_DOUBLE_EQ(door.GetThickness(), 0.4);
  EXPECT_DOUBLE_EQ(door.GetEccentricity(), 0.1);
  EXPECT_EQ(f.wall->IsSurfaceModelsStale(), 1);
}

TEST(WallOpening, RecordRoundTripAndFilling) {
  Fixture f;
  CWallOpeningWindow& window = f.Place<CWallOpeningWindow>(CVector(2, 0, 0));
  // Stored before a filling is attached, so this record has the block's name alone.
  const std::vector<BYTE> bytes = Store(window);
  CWallOpeningWindow back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(Store(back), bytes);
  EXPECT_EQ(back.GetBlockName(), CString("V01")) << "as stored, without a filling";
  // The record has the host's handle and no pointer. The pointer stays null until the opening is
  // resolved against a document, as KindQuery45 does in the host link test.
  EXPECT_EQ(back.GetHostWallHandle(), f.wall->GetHandle());
  EXPECT_EQ(back.GetHostWall(), nullptr);
  EXPECT_NEAR(back.GetWidth(), 1.2, 1e-12);
  EXPECT_TRUE(back.GetEndPoint().IsEqual(window.GetEndPoint(), 0));

  // With a filling the name is the filling's own.
  FillerMakerScope maker;
  CBlock block;
  block.SetName("V07");
  ASSERT_EQ(window.AttachBlock(&block, &f.document), 1);
  const auto* filler = dynamic_cast<const CTestFiller*>(window.GetBlockRef());
  ASSERT_NE(filler, nullptr);
  // Attaching passes the opening's sizes to the filling as parameters.
  EXPECT_DOUBLE_EQ(filler->width, 1.2);
  EXPECT_DOUBLE_EQ(filler->height, 1.0);
  // The stored name differs from the filling's on purpose: after loading, the name read is V07,
  // the filling's.
  window.SetBlockName("stored beside it");
  CWallOpeningWindow filled;
  kv::test::LoadBytes(Store(window), [&](CArchive& ar) { filled.Serialize(ar); });
  EXPECT_EQ(filled.GetBlockName(), CString("V07"));
  ASSERT_NE(filled.GetBlockRef(), nullptr);
  // The same block again keeps the filling; none removes it.
  window.AttachBlock(&block, &f.document);
  // The same object, not an equal one: attaching a block of the same name does not make the
  // filling anew.
  EXPECT_EQ(window.GetBlockRef(), filler);
  window.AttachBlock(nullptr, &f.document);
  EXPECT_EQ(window.GetBlockRef(), nullptr);
  // The name goes with the filling; it does not fall back to the V01 the window began with.
  EXPECT_EQ(window.GetBlockName(), CString());
}

// The selection outline of a filled opening: the filling's edges where it is drawn, on the right
// face in the solid display, moved back onto the base line in the axis display.
TEST(WallOpening, TheFillingsEdgesWhereItIsDrawn) {
  ASSERT_TRUE(EnsureGlContext());
  Fixture f;
  CWallOpeningWindow& window = f.Place<CWallOpeningWindow>(CVector(2, 0, 0));
  FillerMakerScope maker;
  CBlock block;
  block.SetName("V07");
  ASSERT_EQ(window.AttachBlock(&block, &f.document), 1);
  // Read from the filling itself, so the expected positions follow from where the opening put it.
  const double onTheRightFace = dynamic_cast<const CTestFiller*>(window.GetBlockRef())->placement.m[3][1];
  struct Case {
    const char* name;
    DWORD viewOptions;
    double y;
  };
  // The wall is 0.2 thick without eccentricity, so its right face is 0.1 from the base line and
  // the axis display adds that back.
  const Case cases[] = {{"solid", kViewSolid, onTheRightFace}, {"axis", 0, onTheRightFace + 0.1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CCapture capture = CaptureDrawing([&] { window.DrawEdges(c.viewOptions); });
    ASSERT_FALSE(capture.empty());
    // The filling's segment is taken as the last primitive drawn, and its first vertex is the
    // insertion point.
    const CCapturedVertex& filling = capture.back().vertices.front();
    EXPECT_NEAR(filling.y, c.y, 1e-3);
  }
}

TEST(WallOpening, AnArrayOfOtherThanOneFillingIsIgnored) {
  CWallOpeningDoor door;
  // Writes a door's record by hand, field by field, in the order Serialize reads it. A field added
  // to the door's record has to be added here too, or everything after it is read out of place.
  auto record = [&](std::vector<CObject*> objects) {
    return kv::test::StoreBytes([&](CArchive& ar) {
      // The qualified call writes the entity's part alone, without the door's own fields.
      door.CEntity::Serialize(ar);
      ar << 1 << 0 << 0.92 << 2.2 << 0.3 << 0.0 << 0.0 << CString("P01") << 0 << 0;
      // The array of fillings: a count, then that number of objects. A door stores none or one, so
      // these arrays cannot come from Store.
      ar.WriteCount(objects.size());
      for (CObject* object : objects) ar.WriteObject(object);
      for (int i = 0; i < 3; ++i) CVector().Serialize(ar);
      ar << 1 << 0;
    });
  };
  CTestFiller first, second;
  first.name = "P02";
  CVector notAFiller;
  // Two fillings, then one object that is not a filling. Both records load to the end, with no
  // filling and the stored name kept.
  for (const auto& objects : {std::vector<CObject*>{&first, &second}, std::vector<CObject*>{&notAFiller}}) {
    CWallOpeningDoor back;
    kv::test::LoadBytes(record(objects), [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.GetBlockRef(), nullptr);
    EXPECT_EQ(back.GetBlockName(), CString("P01"));
  }
}

TEST(WallOpening, CopiesAndTheHostLink) {
  Fixture f;
  CWallOpeningDoor& door = f.Place<CWallOpeningDoor>(CVector(2, 0, 0));
  CWallOpeningDoor assigned;
  // The cast selects assignment from a plain entity. It takes the sizes over but not the link to
  // the wall, while Copy below keeps the host's handle.
  assigned = static_cast<const CEntity&>(door);
  EXPECT_EQ(assigned.GetHostWallHandle(), 0);
  EXPECT_EQ(assigned.GetPanelIndex(), 0);
  EXPECT_NEAR(assigned.GetWidth(), 0.92, 1e-12);
  CWallOpeningDoor copied;
  copied.Copy(door);
  EXPECT_EQ(copied.GetHostWallHandle(), f.wall->GetHandle());
  EXPECT_EQ(copied.GetBlockName(), CString()) << "a copy without a filling has no block name";
  // An unresolved host keeps its handle but drops the pointer.
  CWallTestDocument empty;
  // Looks the host up by its handle in the given document and answers whether it was found. Since
  // the handle survives a miss, a later call with the right document restores the pointer.
  EXPECT_EQ(door.KindQuery45(empty), 0);
  EXPECT_EQ(door.GetHostWall(), nullptr);
  EXPECT_EQ(door.GetHostWallHandle(), f.wall->GetHandle());
  EXPECT_EQ(door.KindQuery45(f.document), 1);
  EXPECT_EQ(door.GetHostWall(), f.wall);
  // A paste maps the host to the pasted wall.
  door.RemapHandles({{f.wall->GetHandle(), 5000}});
  EXPECT_EQ(door.GetHostWallHandle(), 5000);
  EXPECT_EQ(door.GetHostWall(), nullptr);
}

TEST(WallOpening, EditingAndQueries) {
  Fixture f;
  CWallOpeningDoor& door = f.Place<CWallOpeningDoor>(CVector(2, 0, 0));
  CMat4x4 twice;
  twice.m[0][0] = twice.m[1][1] = twice.m[2][2] = 2;
  // Scaling moves the door but does not size it: the centre goes from 2 to 4 and the width stays
  // 0.92.
  door.Transform(twice);
  EXPECT_NEAR(door.GetWidth(), 0.92, 1e-12);
  EXPECT_NEAR((door.GetStartPoint() + door.GetEndPoint()).x / 2, 4, 1e-12);
  // The centre is now at the end of the panel, so the placement is cut at x = 4. The width of 3
  // below depends on it: the start is dragged to 1 and the end stays at 4.
  door.UpdatePlacement();
  // A lower corner dragged along the panel.
  ASSERT_TRUE(door.MovePoint(door.GetStartPoint(), CVector(1, 0.5, 0.7)));
  ExpectPoint(door.GetStartPoint(), 1, 0, "P1 moved");
  EXPECT_NEAR(door.GetWidth(), 3, 1e-12);
  EXPECT_FALSE(door.MovePoint(CVector(9, 9, 9), CVector()));
  // Points on the opening's rectangle go, the others stay in order.
  std::vector<CVector> points{CVector(0.5, 0, 1), CVector(2, 0, 1), CVector(4, 0, 2.2), CVector(3.5, 0, 2.3)};
  EXPECT_EQ(door.RemovePointsInside(points), 2);
  EXPECT_TRUE(points[1].IsEqual(CVector(3.5, 0, 2.3), 0));
  // Two openings overlap on one panel, with a point between them at mid height.
  CWallOpeningWindow& window = f.Place<CWallOpeningWindow>(CVector(3.5, 0, 0));
  CVector between;
  // The window runs from 2.9 to the panel's end, within the door's span. The heights they share
  // are 0.8 to 1.8, so the point comes at 1.3.
  EXPECT_EQ(door.KindQuery57(window, between), 1);
  EXPECT_NEAR(between.z, (0.8 + 1.8) / 2, 1e-12);
  // The span along the panel is unchanged, but a sill at 2.3 clears the door's top at 2.2.
  window.StoreElevation(2.3);
  EXPECT_EQ(door.KindQuery57(window, between), 0) << "above the door";
}
