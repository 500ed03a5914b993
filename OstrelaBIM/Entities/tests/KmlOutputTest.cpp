// What the round and extruded entities write to a KML export: one placemark each, lines for a flat
// arc, polygons for the solids and their sides.
#include <gtest/gtest.h>

#include <string>

#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/tests/KmlCapture.h"

namespace {

using kml_test::Count;
using kml_test::KmlOf;

// Each entity is exported alone and its opening tags are counted, so the test fixes the number of
// elements and leaves their coordinates unchecked.
TEST(KmlOutput, PlacemarksByKind) {
  const double square[] = {0, 0, 1, 0, 1, 1, 0, 1};
  const CArc flatArc(CVector(0, 0, 0), 1, 0, kPi / 2, CVector(0, 0, 1), 0);
  const CArc band(CVector(0, 0, 0), 1, 0, kPi / 2, CVector(0, 0, 1), 2);
  const CCircle flat(CVector(0, 0, 0), 1, CVector(0, 0, 1), 0, 12);
  // With 12 divisions and a thickness of 2 the sides give 12 polygons and the two ends 2 more, 14
  // in all; the prism's four corners give 4 + 2 = 6 in the same way.
  const CCircle cylinder(CVector(0, 0, 0), 1, CVector(0, 0, 1), 2, 12);
  const CPrism prism(square, 4, 0, 3);
  struct Case {
    const char* name;
    const CEntity* entity;
    int lines, polygons;
  };
  const Case cases[] = {
      {"a flat arc: its line", &flatArc, 1, 0},
      {"a thick arc: both arcs and the band's ten sides", &band, 2, 10},
      {"a flat circle: its closed line", &flat, 1, 0},
      {"a cylinder: both polygons and twelve sides", &cylinder, 0, 14},
      {"a prism: both polygons and four sides", &prism, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = KmlOf(*c.entity);
    // The tag is left open so that a placemark with attributes is counted too; the whole text is
    // printed if this count fails.
    EXPECT_EQ(Count(text, "<Placemark"), 1) << text;
    EXPECT_EQ(Count(text, "<LineString>"), c.lines);
    EXPECT_EQ(Count(text, "<Polygon>"), c.polygons);
  }
}

}  // namespace
