// The entities' KML output (rings, polygons, placemarks and their styles, escaped text, numbers in
// the C format whatever the locale) and their obstacle patterns in the XML document.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"

namespace {

// Longitude, latitude and height are the model's x, y and z.
class CPlainSite : public IKmlSiteLocation {
 public:
  void ModelToGeographic(const CVector& point, double& longitude, double& latitude, double& height) const override {
    longitude = point.x;
    latitude = point.y;
    height = point.z;
  }
};

// What a writer puts in the file.
class KmlText {
 public:
  // The writer works on the archive and the archive on the file. Members are initialised in the
  // order they are declared, so that order must stay file, archive, writer.
  explicit KmlText(const IKmlSiteLocation* site) : m_archive(&m_file, CArchive::store), m_writer(m_archive, site, kViewSolid) {}
  CKmlWriter& Writer() { return m_writer; }
  std::string Text() {
    // Buffered output reaches the file only after the flush. Detach then takes the bytes out of
    // the file, so the tests ask once for the text and keep it.
    m_archive.Flush();
    const std::vector<BYTE> bytes = m_file.Detach();
    return std::string(bytes.begin(), bytes.end());
  }

 private:
  CMemFile m_file;
  CArchive m_archive;
  CKmlWriter m_writer;
};

int Count(const std::string& text, const std::string& piece) {
  int count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

const CPlainSite kSite;

TEST(EntityKml, RingsCloseOnTheirFirstPointAndNeedASiteForCoordinates) {
  const CVector ring[] = {CVector(0, 0, 0), CVector(1.5, 0, 0), CVector(1.5, 2, 0.25)};
  KmlText located(&kSite);
  WriteKMLLinearRing(located.Writer(), ring);
  const std::string text = located.Text();
  // The five spaces of indentation mark a coordinate line, so counting them counts points: three
  // corners and the first one again.
  EXPECT_EQ(Count(text, "     "), 4) << text;
  EXPECT_EQ(text.rfind("<LinearRing>\r\n<coordinates>\r\n     0.000000000000000,0.000000000000000,0.000000000000000\r\n", 0), 0u);
  EXPECT_NE(text.find("     1.500000000000000,2.000000000000000,0.250000000000000\r\n"), std::string::npos) << text;
  EXPECT_EQ(Count(text, "     0.000000000000000,0.000000000000000"), 2) << "the first point again";

  // Without a site there is no geographic position, so a coordinate writes nothing and returns 0,
  // while the elements around it still come out, with an empty coordinate list.
  KmlText nowhere(nullptr);
  EXPECT_EQ(WriteKMLCoordinate(nowhere.Writer(), ring[0]), 0);
  WriteKMLPolygonArray(nowhere.Writer(), ring);
  EXPECT_EQ(nowhere.Text(),
            "<Polygon>\r\n<altitudeMode>relativeToGround</altitudeMode>\r\n<outerBoundaryIs>\r\n<LinearRing>\r\n"
            "<coordinates>\r\n</coordinates>\r\n</LinearRing>\r\n</outerBoundaryIs>\r\n</Polygon>\r\n");
}

TEST(EntityKml, TextElementsAreEscapedUtf8) {
  KmlText file(nullptr);
  // The input byte E9 is an accented e in the single-byte code page, and must come out as the two
  // UTF-8 bytes C3 A9.
  file.Writer().TextElement("name", "<&\xE9\">");
  EXPECT_EQ(file.Text(), "<name>&lt;&amp;\xC3\xA9&quot;&gt;</name>\r\n");
}

TEST(EntityKml, StyleKeysGatherTheirBits) {
  CKmlStyles styles;
  CEntity::AddStyleKey(5, 1, styles);
  CEntity::AddStyleKey(5, 4, styles);
  CEntity::AddStyleKey(3, 2, styles);
  // Keys stand in the order they were first added, and flags run parallel to them: key 5 collects
  // 1 | 4 = 5, key 3 only 2.
  EXPECT_EQ(styles.keys, (std::vector<int>{5, 3}));
  EXPECT_EQ(styles.flags, (std::vector<int>{5, 2}));

  CEntity plain;
  plain.SetColor(9);
  plain.CollectKMLStyles(styles);
  CFace3D face(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0), 0);
  // Same colour as the plain entity, so both share the one key 9, whose flags end up as 1 | 6 = 7.
  face.SetColor(9);
  face.AddFlags(entity_flags::kTransparent);
  face.CollectKMLStyles(styles);
  EXPECT_EQ(styles.keys, (std::vector<int>{5, 3, 9}));
  EXPECT_EQ(styles.flags[2], 1 | 6);
}

TEST(EntityKml, OutlinesAsPolygonsOrLines) {
  const CVector base[] = {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)};
  const CVector top[] = {CVector(0, 0, 3), CVector(1, 0, 3), CVector(1, 1, 3)};
  CEntity entity;
  entity.SetHandle(7);
  // The "<" in a style is the start of the closing styleUrl tag, so it proves that no S follows
  // the colour. The solid prism has two caps and three sides. The open wire prism has the same sum
  // in lines: two outlines and three uprights.
  struct Case {
    const char* what;
    const CVector* top;
    bool closed, filled, solid;
    const char* style;
    int polygons, lines;
  } const cases[] = {
      {"solid prism", top, true, false, true, "#ostrela_4S", 2 + 3, 0},
      {"open wire prism", top, false, false, false, "#ostrela_4<", 0, 2 + 3},
      {"filled outline", nullptr, true, true, false, "#ostrela_4<", 1, 0},
      {"solid open outline", nullptr, false, false, true, "#ostrela_4<", 0, 1},
  };
  for (const Case& c : cases) {
    KmlText file(&kSite);
    EXPECT_EQ(entity.WriteKMLOutline(file.Writer(), base, c.top, 3, 4, c.closed, c.filled, c.solid), 1);
    const std::string text = file.Text();
    EXPECT_NE(text.find("<Placemark>\r\n<name>7</name>\r\n<styleUrl>" + std::string(c.style)), std::string::npos)
        << c.what << "\n" << text;
    EXPECT_EQ(Count(text, "<Polygon>"), c.polygons) << c.what;
    EXPECT_EQ(Count(text, "<LineString>"), c.lines) << c.what;
    // 32 is the length of these two closing tags with their line ends, 18 + 14.
    EXPECT_EQ(text.substr(text.size() - 32), "</MultiGeometry>\r\n</Placemark>\r\n") << c.what;
  }
  KmlText sides(&kSite);
  // Three points left open have two sides. The negative colour goes into the style's name with its
  // sign.
  entity.WriteKMLSides(sides.Writer(), base, top, 3, false, -2);
  const std::string text = sides.Text();
  EXPECT_EQ(Count(text, "<Polygon>"), 2);
  EXPECT_NE(text.find("#ostrela_-2S"), std::string::npos);
  KmlText points(&kSite);
  entity.WriteKMLPoints(points.Writer(), base, 3, 4, true);
  // Three points give four coordinate lines, because the closed outline returns to its first
  // point.
  EXPECT_EQ(Count(points.Text(), "     "), 4);
}

// A face's placemark in a whole KML file is well-formed XML.
TEST(EntityKml, AFacesFileIsWellFormed) {
  CFace3D face(CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 5, 2), CVector(0, 5, 2), 0);
  face.SetHandle(7);
  face.SetColor(3);
  // The angle brackets, the ampersand and the accented letter would each break the file if they
  // were written as they are.
  face.SetLabel("Cubierta <sur> & \xE9");
  KmlText file(&kSite);
  CKmlWriter& kml = file.Writer();
  kml.Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\r\n");
  kml.Open("Document");
  kml.TextElement("name", face.GetLabel()->GetString());
  EXPECT_EQ(face.WriteKML(kml, nullptr), 1);
  kml.Close("Document");
  kml.Close("kml");
  const std::string text = file.Text();
  EXPECT_EQ(Count(text, "<Polygon>"), 1);
  // Four corners and the closing one.
  EXPECT_EQ(Count(text, "     "), 5);
  EXPECT_NE(text.find("#ostrela_3S"), std::string::npos);
  const auto path = std::filesystem::temp_directory_path() / "kv-face.kml";
  // Binary mode keeps the line ends as they were written. The stream is a temporary, so it is
  // closed at the end of this statement and the file is complete before xmllint reads it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  // The check by xmllint runs only where the shell finds that tool; elsewhere the counts above are
  // all that is tested.
  if (std::system("command -v xmllint > /dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("xmllint --noout " + path.string()).c_str()), 0) << text;
  }
  std::filesystem::remove(path);
}

TEST(EntityKml, ObstaclesWriteTheirPatternInTheCFormat) {
  // The nodes below belong to one current document, so it has to exist before the root is appended
  // with 0 as its parent.
  ASSERT_EQ(xmlNewDocument(), 1);
  DWORD root = xmlAppendChildNode(0, "Obstacles");
  CEntity entity;
  entity.SetHandle(12);
  // The x goes to "as" and the y to "hs", each with three decimals and a point: 45.0004 is there
  // to show the rounding to 45.000.
  CVector outline[] = {CVector(-30.5, 10.25, 0), CVector(45.0004, 0.0, 0)};
  int count = 2;
  EXPECT_EQ(WriteObstacleXML(&root, &entity, outline, &count), 0);
  const DWORD obstacle = xmlGetFirstChildNode(root);
  CString name, value;
  int number = 0;
  ASSERT_TRUE(xmlGetNodeName(obstacle, name));
  EXPECT_EQ(name, "Obstacle");
  ASSERT_TRUE(xmlGetIntAttribute(obstacle, "Id", number));
  EXPECT_EQ(number, 12);
  const DWORD pattern = xmlGetFirstChildNode(obstacle);
  ASSERT_TRUE(xmlGetIntAttribute(pattern, "Count", number));
  EXPECT_EQ(number, 2);
  const DWORD vertex = xmlGetFirstChildNode(pattern);
  ASSERT_TRUE(xmlGetTextAttribute(vertex, "as", value));
  EXPECT_EQ(value, "-30.500");
  ASSERT_TRUE(xmlGetTextAttribute(vertex, "hs", value));
  EXPECT_EQ(value, "10.250");
  // The sibling is the second vertex, so the order of the outline is checked as well.
  ASSERT_TRUE(xmlGetTextAttribute(xmlGetNextSiblingNode(vertex), "as", value));
  EXPECT_EQ(value, "45.000");
}

}  // namespace
