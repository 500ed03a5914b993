// The wall for the outputs and the view's questions: its section solid without its openings, the
// KML style, a panel's face and plane, its top, storeys, extents and picking.
#include <gtest/gtest.h>

#include "OstrelaBIM/Geometry/CSGPolygon.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// The volume the solid's outward polygons enclose.
double Volume(const CCSG& solid) {
  // Each polygon is cut into a fan of triangles from its first vertex, and each triangle adds six
  // times the signed volume of its tetrahedron with the origin. The parts outside the solid cancel
  // only if all polygons face outwards.
  double six = 0;
  for (const CCSGPolygonPtr& polygon : solid.m_polygons) {
    const auto& v = polygon->m_vertices;
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
      const CVector a(v[0]->position->x, v[0]->position->y, v[0]->position->z);
      const CVector b(v[i]->position->x, v[i]->position->y, v[i]->position->z);
      const CVector c(v[i + 1]->position->x, v[i + 1]->position->y, v[i + 1]->position->z);
      six += a.Dot(b.CrossProduct(c));
    }
  }
  return six / 6;
}

}  // namespace

TEST(WallExports, SectionSolidWithoutItsOpenings) {
  CWallTestDocument document;
  CWall& wall = document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
  CCSGPtr solid;
  ASSERT_EQ(wall.GetSectionSolid(solid, nullptr), 1);
  ASSERT_TRUE(solid);
  // 4 × 3 × 0.2 for the whole wall; the door then takes out 0.92 × 2.2 × 0.2 = 0.4048, leaving
  // 1.9952.
  EXPECT_NEAR(Volume(*solid), 2.4, 1e-9);
  CWallOpeningDoor& door = document.Add(*new CWallOpeningDoor);
  door.PlaceOnWall(&wall, 0, CVector(2, 0, 0));
  door.AttachToWall(&wall, 0);
  wall.AddOpening(&door);
  ASSERT_EQ(wall.GetSectionSolid(solid, nullptr), 1);
  EXPECT_NEAR(Volume(*solid), 2.4 - 0.92 * 2.2 * 0.2, 1e-9);
  const CBoundingCube far(std::vector<CVector>{CVector(10, 10, 10), CVector(11, 11, 11)}.data(), nullptr, 2);
  EXPECT_EQ(wall.GetSectionSolid(solid, &far), 0) << "a clip box it does not touch";
  const std::vector<CVector> square{CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0), CVector(0, 4, 0)};
  CWall closed(square, 1, CVector(0, 0, 1), 3, 0.2, 0);
  CCSGPtr ring;
  ASSERT_EQ(closed.GetSectionSolid(ring, nullptr), 1);
  ASSERT_TRUE(ring);
  // The axis square of 4 grows and shrinks by half the thickness on each side, giving rings of 4.2
  // and 3.8: (17.64 - 14.44) × 3 = 9.6.
  EXPECT_NEAR(Volume(*ring), (4.2 * 4.2 - 3.8 * 3.8) * 3, 1e-9) << "the inner ring's solid taken out";
  for (CEntity* entity : document.entities) delete entity;
}

TEST(WallExports, KmlStyle) {
  CWall wall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0);
  wall.SetColor(5);
  CKmlStyles styles;
  wall.CollectKMLStyles(styles);
  // The same wall is collected twice, changed in between, so both lists gain a second entry. The
  // key is the colour, and transparency turns the flags from 2 into 6.
  wall.AddFlags(entity_flags::kTransparent);
  wall.SetColor(6);
  wall.CollectKMLStyles(styles);
  EXPECT_EQ(styles.keys, (std::vector<int>{5, 6}));
  EXPECT_EQ(styles.flags, (std::vector<int>{2, 6}));
}

TEST(WallExports, PanelFacesLevelsAndPicking) {
  const std::vector<CVector> square{CVector(0, 0, 1), CVector(4, 0, 1), CVector(4, 4, 1), CVector(0, 4, 1)};
  CWall wall(square, 1, CVector(0, 0, 1), 3, 0.2, 0);
  double outline[8];
  CMat4x4 frame;
  // A closed wall of four points has panels 0 to 3, the last from (0, 4) back to (0, 0). Index 4
  // is already past the end.
  ASSERT_EQ(wall.GetPanelFaceOutline(3, outline, frame), 1) << "the closing panel";
  // The outline holds x, y pairs in the panel's own frame, so its first two corners are the
  // panel's length apart.
  EXPECT_NEAR(std::hypot(outline[2] - outline[0], outline[3] - outline[1]), 4, 1e-12);
  EXPECT_EQ(wall.GetPanelFaceOutline(4, outline, frame), 0);
  EXPECT_EQ(wall.IsPointOnPanelFace(CVector(0, 2, 2), 3), 1);
  // In the panel's plane, but 1 past its end at y = 4.
  EXPECT_EQ(wall.IsPointOnPanelFace(CVector(0, 5, 2), 3), 0);
  CPlane plane;
  ASSERT_EQ(wall.GetPanelPlane(plane, 1), 1);
  EXPECT_TRUE(plane.IsPointInTol(CVector(4, 2, 3), 1e-9));
  EXPECT_DOUBLE_EQ(wall.GetTopValue(nullptr), 1) << "the base elevation without a matrix";
  const CMat4x4 identity;
  // With a matrix the height counts as well: 1 + 3 = 4.
  EXPECT_DOUBLE_EQ(wall.GetTopValue(&identity), 4);
  const double floors[] = {0, 1.005}, ceilings[] = {3, 4};
  // The second storey fits, with its floor within 0.005 of the base and its ceiling at the top.
  // With a count of 1 only the storey from 0 to 3 is offered, and it does not match.
  EXPECT_EQ(wall.FindBuildingStoreys(floors, ceilings, 2, 0, 0, 1), 1);
  EXPECT_EQ(wall.FindBuildingStoreys(floors, ceilings, 1, 0, 0, 1), 0);
  double extents[6];
  ASSERT_TRUE(wall.GetExtents(kViewSolid, identity, extents));
  // Slot 0 is the least x and slot 5 the greatest z. Solid extents include half the thickness,
  // 0.1; without the solid flag they follow the axis.
  EXPECT_NEAR(extents[0], -0.1, 1e-12);
  EXPECT_NEAR(extents[5], 4, 1e-12);
  ASSERT_TRUE(wall.GetExtents(0, identity, extents));
  EXPECT_NEAR(extents[0], 0, 1e-12) << "the axis";
  EXPECT_TRUE(wall.HitTest(CVector(2, 0.05, 2), 0.1));
  // The middle of the square is 2 away from every panel.
  EXPECT_FALSE(wall.HitTest(CVector(2, 2, 2), 0.1));
}

TEST(WallExports, AnOpeningsPlacemarkHoldsItsReveals) {
  CWallTestDocument document;
  CWall& wall = document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
  CWallOpeningDoor& door = document.PlaceOpening<CWallOpeningDoor>(wall, 2);
  door.SetColor(3);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) {
    CKmlWriter file(ar, nullptr, kViewSolid);
    door.WriteKML(file, nullptr);
  });
  const std::string text(bytes.begin(), bytes.end());
  std::size_t polygons = 0;
  // The search resumes one character after each match, so no tag is counted twice. The tag is left
  // open in the pattern to match with or without attributes.
  for (std::size_t at = text.find("<Polygon"); at != std::string::npos; at = text.find("<Polygon", at + 1)) ++polygons;
  EXPECT_EQ(polygons, 3u) << "both jambs and the head, no sill on the floor";
  EXPECT_EQ(text.find("<Placemark"), text.rfind("<Placemark")) << "one placemark";
  CKmlStyles styles;
  door.CollectKMLStyles(styles);
  EXPECT_EQ(styles.flags, std::vector<int>{2});
  for (CEntity* entity : document.entities) delete entity;
}
