// The geometry verification's findings: nodes that stand less than a millimetre over or under a
// surface they project onto, written in the user's number format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>

#include "OstrelaBIM/Document/GeometryVerification.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

// The fixture adds the surfaces a search runs against to the calculation layer; the nodes come
// from NetworkTest's Node.
class GeometryVerification : public NetworkTest {
 protected:
  // A square slab of side 10 at height z.
  CSurface* Slab(double z) {
    // Three numbers a corner, going round the square: (0, 0), (10, 0), (10, 10), (0, 10), all at
    // z, so 12 numbers make the 4 points.
    const double corners[] = {0, 0, z, 10, 0, z, 10, 10, z, 0, 10, z};
    auto* slab = new CSurface(std::span<const double>(corners, 12), 4);
    doc.AddEntity(slab, false, calculation, 0);
    return slab;
  }
  // A wall face standing on the x axis.
  CSurface* WallFace() {
    const double corners[] = {0, 0, 0, 10, 0, 0, 10, 0, 3, 0, 0, 3};
    auto* face = new CSurface(std::span<const double>(corners, 12), 4);
    doc.AddEntity(face, false, calculation, 0);
    return face;
  }
};

}  // namespace

TEST_F(GeometryVerification, OnlyNodesLessThanAMillimetreOffASurfaceAreReported) {
  const CSurface* slab = Slab(3);
  struct Case {
    const char* name;
    CVector node;
    bool reported;
  };
  // The row at 3 and the row at 3.001 fix both ends of the range as not reported. The node at x =
  // 12 has the right height but projects beyond the slab, which ends at x = 10; a node at x = 10
  // itself still counts.
  const Case cases[] = {
      {"0.5 mm above", {5, 5, 3.0005}, true},
      {"0.5 mm below", {5, 5, 2.9995}, true},
      {"on the slab", {5, 5, 3}, false},
      {"exactly 1 mm above", {5, 5, 3.001}, false},
      {"2 mm above", {5, 5, 3.002}, false},
      {"0.5 mm above, outside the slab", {12, 5, 3.0005}, false},
      {"0.5 mm above the border", {10, 5, 3.0005}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double distance = bim::NearMissDistance(c.node, *slab);
    // A negative distance means no near miss, so the sign alone gives the yes or no.
    EXPECT_EQ(distance >= 0, c.reported);
    if (c.reported) {
      // The distance has no direction: 3.0005 and 2.9995 both give 0.0005. The tolerance absorbs
      // the rounding of such heights in binary.
      EXPECT_NEAR(distance, 0.0005, 1e-9);
    }
  }
  // The node is half a millimetre from the wall's plane, y = 0, and within its outline, yet it is
  // no finding.
  EXPECT_LT(bim::NearMissDistance({5, 0.0005, 1}, *WallFace()), 0) << "a vertical surface";
}

// The unit tests run a second time under a Spanish locale, where the half millimetre is "0,50".
TEST_F(GeometryVerification, AFindingNamesTheNodeAndTheSlabWithTheMillimetresInTheUsersFormat) {
  const char* locale = std::getenv("LC_ALL");
  if (locale && std::string(locale).starts_with("es_ES")) {
    // The expected line below takes its separator from the same function, so without this check a
    // locale that failed to load would go unnoticed.
    EXPECT_EQ(nuGetSDecimal(), ",");
  }
  CSurface* slab = Slab(3);
  CNode* near = Node({5, 5, 3.0005});
  CNode* on = Node({2, 2, 3});
  std::vector<CString> lines;
  // Returning true keeps the search going through the other pairs, so a wrong extra finding would
  // also land in lines.
  bim::FindNearMisses({on, near}, {WallFace(), slab}, [&](const CEntity& node, const CEntity& surface, double d) {
    lines.push_back(bim::NearMissLine(node.GetHandle(), surface.GetHandle(), d));
    return true;
  });
  CString expected;
  expected.Format("Punto %d muy próximo a superficie %d (0%s50 mm)\n", near->GetHandle(), slab->GetHandle(),
                  nuGetSDecimal().GetString());
  EXPECT_EQ(lines, std::vector<CString>{expected});
}

TEST_F(GeometryVerification, ACancelAfterAFindingEndsTheSearch) {
  Node({5, 5, 3.0005});
  Node({6, 6, 3.0002});
  const std::vector<CEntity*> nodes = {doc.m_layers.FindNodeAtPoint({5, 5, 3.0005}, 1e-6),
                                       doc.m_layers.FindNodeAtPoint({6, 6, 3.0002}, 1e-6)};
  int findings = 0;
  // Two nodes over two slabs make four pairs, all under a millimetre. False must end the whole
  // search: leaving only the inner loop would count 2.
  bim::FindNearMisses(nodes, {Slab(3), Slab(3)}, [&](const CEntity&, const CEntity&, double) {
    ++findings;
    return false;
  });
  EXPECT_EQ(findings, 1);
}
