// The world map: base and downloaded map textures, the UTM zone grid with its numbers and band
// letters, two reference-system frames and the site's marker; and the window the map shows.
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "OstrelaBIM/Geo/FlatOverlay.h"
#include "OstrelaBIM/Geo/GeodataClient.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Geo/Wmts.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/Quadric.h"
#include "OstrelaBIM/Render/TextureTable.h"
#include "OstrelaBIM/Render/ViewText.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/App.h"

namespace {

constexpr double kBaseDepth = 0.1;
constexpr DWORD kMapTextureFlags = 0x10000;
// The area the UTM zones cover.
constexpr double kWest = -180, kEast = 180, kSouth = -80, kNorth = 84;
// The share of the span each edge moves, so one step changes the span by a fifth: 100 degrees
// becomes 120 or 80, and a step out followed by a step in leaves 96.
constexpr double kZoomStep = 0.1;
constexpr double kTolerance = 1e-8;
constexpr double kDownloadedDepth = 1.0;
constexpr int kWmsImageWidth = 1024;
// Metres, so GroundWidth gives metres too.
constexpr double kEarthRadius = 6378137;
constexpr char kOrthophotoPath[] = "/wmts/pnoa-ma";
constexpr char kOrthophotoSet[] = "InspireCRS84Quad";

// Edges in degrees. The fields run west, east, south, north, while DrawMapFrame takes west, south,
// east, north.
struct ReferenceFrame {
  const char* label;
  float west, east, south, north;
  unsigned char red, green, blue;
};
constexpr ReferenceFrame kReferenceFrames[] = {
    {"EPSG:4258", -10.67f, 31.55f, 34.5f, 71.05f, 255, 0, 0},
    {"EPSG:32628", -18, -12, 0, 84, 0, 192, 192},
};

// Both the loading and the drawing find a map's texture under this prefixed name; a texture stored
// under the bare name would never be drawn.
CString MapTextureName(const CString& name) { return "~" + name; }

// No separator follows "UTM", so it begins the file name: "WMW" gives UTMWMW.png in the Texturas
// folder.
CString BaseMapFile(const CString& name) {
  CString file;
  file.Format("%s%s.png", (GetCommonComponentsFolder() + "\\Texturas\\UTM").GetString(), name.GetString());
  return file;
}

void Vertex(double x, double y, double z) { glVertex3d(x, y, z); }

// A downloaded picture's temporary file: "RIdiz" with the picture's extension, gone afterwards.
class CMapImageFile {
 public:
  // The path can come back empty, which the callers test before downloading.
  CMapImageFile() : m_path(MakeTempFileName("RIdiz", 1, "png")) {}
  ~CMapImageFile() { DeleteFileIfExists(m_path); }
  // A copy would delete the file while the other object still uses its path.
  CMapImageFile(const CMapImageFile&) = delete;
  CMapImageFile& operator=(const CMapImageFile&) = delete;
  const CString& Path() const { return m_path; }

 private:
  CString m_path;
};

// The window's width on the ground along the equator, in twenty steps as the arc between them.
double GroundWidth(double minLongitude, double maxLongitude) {
  // An arc cosine gives at most half a turn, so a single step would measure a 370 degree window as
  // 10. Twenty steps of 18.5 degrees add up to the full width.
  constexpr int kSteps = 20;
  const double step = (maxLongitude - minLongitude) / kSteps;
  double width = 0;
  for (int i = 0; i < kSteps; ++i) {
    const double a = (minLongitude + i * step) * kPi / 180, b = (minLongitude + (i + 1) * step) * kPi / 180;
    // The sum is the cosine of b - a. For narrow steps rounding can push it just past 1, where
    // acos would return NaN.
    width += kEarthRadius * std::acos(std::clamp(std::cos(b) * std::cos(a) + std::sin(b) * std::sin(a), -1.0, 1.0));
  }
  return width;
}

}  // namespace

CWorldLocation::~CWorldLocation() = default;

// Adds only the record. The picture is tied to it by name through the texture table, and
// DrawWorldMap passes over a record that has no texture.
void CWorldLocation::AddTexturedMap(const char* name, double minLongitude, double maxLongitude, double minLatitude,
                                    double maxLatitude, double depth) {
  auto map = std::make_unique<tagTexturedMap>();
  map->name = name;
  map->minLongitude = minLongitude;
  map->maxLongitude = maxLongitude;
  map->minLatitude = minLatitude;
  map->maxLatitude = maxLatitude;
  map->depth = depth;
  m_texturedMaps.push_back(std::move(map));
}

void CWorldLocation::DrawMapFrame(const CString& label, float west, float secondLatitude, float east,
                                  float firstLatitude, unsigned char red, unsigned char green,
                                  unsigned char blue) const {
  glColor3ub(red, green, blue);
  glLineWidth(2);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(1, 0xF0F0);
  glBegin(GL_LINE_LOOP);
  // DrawWorldMap passes the north edge as firstLatitude, so the loop and the label start at the
  // north-west corner.
  glVertex2f(west, firstLatitude);
  glVertex2f(west, secondLatitude);
  glVertex2f(east, secondLatitude);
  glVertex2f(east, firstLatitude);
  glEnd();
  glDisable(GL_LINE_STIPPLE);
  DrawTextAt(label, west, firstLatitude, 1, 0, 0);
}

void CWorldLocation::DrawWorldMap(IWorldMapDocument& document) {
  // The base maps are added only while the list is empty, so a map added before the first draw
  // keeps them out.
  if (m_texturedMaps.empty()) {
    AddTexturedMap("WMW", -180, 0, kSouth, kNorth, kBaseDepth);
    AddTexturedMap("WME", 0, 180, kSouth, kNorth, kBaseDepth);
  }
  CTextureTable& textures = document.MapTextures();
  for (const auto& map : m_texturedMaps) {
    // A picture file is looked for once: the map is drawn on every paint of the pane.
    if (textures.HasName(MapTextureName(map->name)) || !m_mapFilesLookedFor.insert(map->name).second) continue;
    const CString file = BaseMapFile(map->name);
    // The name is already marked as looked for, so a file that is missing now is not tried again
    // by this object. The error code keeps a failed test from throwing in the middle of a paint.
    std::error_code error;
    if (!std::filesystem::exists(kv::NativePath(file), error)) continue;
    const CWaitCursor wait;
    textures.AddFromFile(file, MapTextureName(map->name), kMapTextureFlags);
  }

  // From here on x is longitude and y latitude, both in degrees.
  const CFlatOverlay overlay(m_mapMinLongitude, m_mapMaxLongitude, m_mapMinLatitude, m_mapMaxLatitude, -15, 5);

  glEnable(GL_TEXTURE_2D);
  glColor3ub(255, 255, 255);
  for (const auto& map : m_texturedMaps) {
    const int id = textures.GetIdByName(MapTextureName(map->name));
    if (id < 0) continue;
    glBindTexture(GL_TEXTURE_2D, GLuint(id));
    glBegin(GL_TRIANGLE_FAN);
    // The picture is stretched evenly over its degrees, with texture origin at the south-west
    // corner. It therefore fits only pictures whose pixels are evenly spaced in longitude and
    // latitude, as those requested in EPSG:4326 are.
    glTexCoord2d(0, 0), Vertex(map->minLongitude, map->minLatitude, map->depth);
    glTexCoord2d(1, 0), Vertex(map->maxLongitude, map->minLatitude, map->depth);
    glTexCoord2d(1, 1), Vertex(map->maxLongitude, map->maxLatitude, map->depth);
    glTexCoord2d(0, 1), Vertex(map->minLongitude, map->maxLatitude, map->depth);
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);

  // Kept so that multisampling comes back after the grid only if it was on before.
  const bool multisample = glIsEnabled(GL_MULTISAMPLE);
  glDisable(GL_MULTISAMPLE);
  glColor3ub(0, 0, 0);
  glLineWidth(3);
  glBegin(GL_LINE_LOOP);
  Vertex(kWest, kSouth, 0.1), Vertex(kEast, kSouth, 0.1), Vertex(kEast, kNorth, 0.1), Vertex(kWest, kNorth, 0.1);
  glEnd();
  glColor4ub(0, 0, 127, 127);
  glLineWidth(0.5f);
  glBegin(GL_LINES);
  // 59 inner meridians, which with the border's two sides bound the 60 zones.
  for (int longitude = -174; longitude <= 174; longitude += 6)
    Vertex(longitude, kSouth, 0.5), Vertex(longitude, kNorth, 0.5);
  // The last parallel falls on 72, as the next would be 80. The top band is therefore 12 degrees
  // high, up to 84, and the others 8.
  for (int latitude = -72; latitude <= 76; latitude += 8) Vertex(kWest, latitude, 0.5), Vertex(kEast, latitude, 0.5);
  glEnd();
  if (multisample) glEnable(GL_MULTISAMPLE);

  glColor4ub(0, 0, 127, 200);
  for (int zone = 1; zone <= 60; ++zone) {
    CString number;
    number.Format("%d", zone);
    // The zone's central meridian: -177 for zone 1, -3 for zone 30, 177 for zone 60.
    const double longitude = -183 + 6 * zone;
    DrawTextAt(number, longitude, -81.2, 3, 0, kTextCentre);
    DrawTextAt(number, longitude, 85.2, 3, 0, kTextCentre | kTextBaseline);
  }
  int band = 0;
  for (char letter = 'C'; letter <= 'X'; ++letter) {
    if (letter == 'I' || letter == 'O') continue;
    const char text[2] = {letter, 0};
    // The counter moves only for letters that are drawn, so H at -36 is followed by J at -28. X
    // gets 76, four degrees above its lower edge like the rest.
    const double latitude = -76 + 8 * band++;
    DrawTextAt(text, -181.2, latitude, 3, 0, kTextRight | kTextMiddle);
    DrawTextAt(text, 181.2, latitude, 3, 0, kTextMiddle);
  }
  for (const ReferenceFrame& frame : kReferenceFrames)
    DrawMapFrame(frame.label, frame.west, frame.south, frame.east, frame.north, frame.red, frame.green, frame.blue);

  glEnable(GL_LIGHTING);
  // Lets glColor set the material of the lit spheres; without it their colours would be ignored.
  glEnable(GL_COLOR_MATERIAL);
  const double w = m_mapMaxLongitude - m_mapMinLongitude, h = m_mapMaxLatitude - m_mapMinLatitude;
  // The translation and scale stay on the matrix, so anything drawn after this point would land in
  // the marker's coordinates.
  glTranslated(m_longitude, m_latitude, 1);
  // Makes up for a degree covering different pixel lengths across and up, so the marker looks
  // round. With an aspect of 2 and a window of 370 by 174 degrees the factor is about 0.94.
  glScaled(1, document.MapViewAspect() / (w / h), 1);
  const QuadricPtr quadric = NewQuadric();
  glColor4ub(255, 0, 0, 200);
  // Radii follow the window's width, so the marker keeps its size on screen at every zoom.
  gluSphere(quadric.get(), 0.0025 * w, 12, 12);
  glColor4ub(255, 255, 0, 25);
  gluSphere(quadric.get(), 0.025 * w, 12, 12);
}

void CWorldLocation::AddWmsMapTexture(IWorldMapDocument& document, int service, int layerMask) {
  const auto inside = [](double value, double limit, bool above) {
    return above ? value > limit && std::fabs(value - limit) > kTolerance
                 : value < limit && std::fabs(value - limit) > kTolerance;
  };
  // In longitude the window need only overlap the zones, but in latitude it must lie wholly
  // between -80 and 84, edges excluded. The whole-world window, -85 to 89, is thus turned away
  // until the user zooms in.
  if (!inside(m_mapMaxLongitude, kWest, true) || !inside(m_mapMinLongitude, kEast, false) ||
      !inside(m_mapMinLatitude, kSouth, true) || !inside(m_mapMaxLatitude, kNorth, false))
    return;
  const CWaitCursor wait;
  CString name;
  // The number counts every record, orthophoto tiles included: after the two base maps alone the
  // first name is U03.
  name.Format("U%02d", int(m_texturedMaps.size()) + 1);
  AddTexturedMap(name, m_mapMinLongitude, m_mapMaxLongitude, m_mapMinLatitude, m_mapMaxLatitude, kDownloadedDepth);
  // Height follows the window's shape in degrees: 40 by 20 degrees gives 1024 by 512 pixels.
  const CImageSize size{kWmsImageWidth, int(kWmsImageWidth * (m_mapMaxLatitude - m_mapMinLatitude) /
                                            (m_mapMaxLongitude - m_mapMinLongitude))};
  CString url, error;
  if (!BuildWmsGetMapUrl(service, m_mapMinLongitude, m_mapMinLatitude, m_mapMaxLongitude, m_mapMaxLatitude,
                         "EPSG:4326", size, "png", layerMask, url, error))
    return;
  // Must outlive AddFromFile below, since its destructor removes the picture.
  const CMapImageFile file;
  if (file.Path().IsEmpty() || !DownloadUrlToFile(url, file.Path(), error, kGeodataTimeoutMs) ||
      !CFile::Exists(file.Path()))
    return;
  document.MapTextures().AddFromFile(file.Path(), MapTextureName(name), 0);
}

void CWorldLocation::AddOrthophotoTiles(IWorldMapDocument& document) {
  const CWaitCursor wait;
  CWmtsCapabilities capabilities(GeodataOrigin(GeodataHost::NationalMaps, "https") + kOrthophotoPath);
  CString error;
  if (!capabilities.Load(error)) return;
  CString matrixId = "2";
  double left = -180, top = -90;
  // The grid used when the set or a matrix for the scale is not found: tiles 45 degrees square.
  int columns = 8, rows = 4;
  if (const CTileMatrixSet* set = capabilities.FindTileMatrixSet(kOrthophotoSet))
    if (const CTileMatrix* matrix = set->FindTileMatrixForScale(GroundWidth(m_mapMinLongitude, m_mapMaxLongitude))) {
      matrixId = matrix->identifier;
      left = matrix->topLeftX;
      top = matrix->topLeftY;
      columns = matrix->matrixWidth;
      rows = matrix->matrixHeight;
    }
  // Guards the divisions below against an empty matrix.
  if (columns <= 0 || rows <= 0) return;
  const double dx = 360.0 / columns, dy = 180.0 / rows;
  // A window starting beyond the grid's edge gives a negative cell, which becomes 0: -185 with 45
  // degree tiles from -180 floors to -1.
  const auto firstOf = [](double cells) {
    const int first = int(std::floor(cells));
    return first < 1 ? 0 : first;
  };
  const int c0 = firstOf((m_mapMinLongitude - left) / dx);
  // Loses no column that lies whole inside the window. For 10 to 110 degrees with 45 degree tiles
  // from -180, columns 4 to 6 are tried and only column 5, 45 to 90, passes the test below.
  const int c1 = std::min(columns, c0 + int(std::ceil((m_mapMaxLongitude - m_mapMinLongitude) / dx)));
  const int r0 = firstOf((top - m_mapMaxLatitude) / dy);
  const int r1 = std::min(rows, r0 + int(std::ceil((m_mapMaxLatitude - m_mapMinLatitude) / dy)));
  for (int c = c0; c < c1; ++c)
    for (int r = r0; r < r1; ++r) {
      const double west = c * dx + left, east = west + dx, north = 90 - r * dy, south = north - dy;
      // Whole tiles across the window's width only, overlapping it in height.
      if (!(west > m_mapMinLongitude && east < m_mapMaxLongitude && south < m_mapMaxLatitude &&
            north > m_mapMinLatitude))
        continue;
      const CString url = capabilities.GetTileUrl(kOrthophotoSet, matrixId, r, c);
      if (url.IsEmpty()) continue;
      const CMapImageFile file;
      // A tile that fails is skipped and the others still come.
      if (file.Path().IsEmpty() || !DownloadTileToFile(url, file.Path(), error)) continue;
      CString name;
      name.Format("%s %s(%dx%d)", kOrthophotoSet, matrixId.GetString(), r, c);
      // Unlike a WMS picture, a tile gets its record only once its texture is loaded.
      if (document.MapTextures().AddFromFile(file.Path(), MapTextureName(name), kMapTextureFlags) >= 1)
        AddTexturedMap(name, west, east, south, north, kDownloadedDepth);
    }
}

void CWorldLocation::ZoomMapExtent(const CRect& window, const CPoint& point, int wheelDelta) {
  // A positive delta widens the window; zero narrows it, as a negative one does.
  const double g = wheelDelta <= 0 ? -kZoomStep : kZoomStep;
  const int w = window.Width(), h = window.Height();
  // The point's offset from the middle as a share of the window, about -0.5 to 0.5. An empty
  // window gives 0, a zoom about the centre.
  const double e = w ? double(point.x - w / 2) / w : 0, f = h ? double(point.y - h / 2) / h : 0;
  // Widen or narrow both edges, then shift so that what is under the point stays there.
  const auto zoom = [g](double& low, double& high, double fraction) {
    const double span = high - low, centre = (low + high) / 2;
    const double newSpan = (1 + 2 * g) * span;
    // For 0 to 100, fraction 0.25 and g 0.1, the point shows 75. The new span of 120 would put 80
    // there, so the shift is -5 and the window becomes -15 to 105, with 75 under the point again.
    const double shift = (centre + span * fraction) - (centre + newSpan * fraction);
    low = low - g * span + shift;
    high = high + g * span + shift;
  };
  zoom(m_mapMinLongitude, m_mapMaxLongitude, e);
  // Pixels count downwards and latitude upwards, hence the sign.
  zoom(m_mapMinLatitude, m_mapMaxLatitude, -f);
}

void CWorldLocation::PanMapExtent(const CRect& window, const CPoint& from, const CPoint& to) {
  const int w = window.Width(), h = window.Height();
  // The window moves against the drag so that the map follows the mouse: 80 pixels to the right in
  // 800, over 370 degrees, moves both edges 37 degrees west. The spans are unchanged and nothing
  // holds the window to the world's edges.
  const double dx = w ? double(from.x - to.x) / w * (m_mapMaxLongitude - m_mapMinLongitude) : 0;
  const double dy = h ? double(to.y - from.y) / h * (m_mapMaxLatitude - m_mapMinLatitude) : 0;
  m_mapMinLongitude += dx;
  m_mapMaxLongitude += dx;
  m_mapMinLatitude += dy;
  m_mapMaxLatitude += dy;
}
