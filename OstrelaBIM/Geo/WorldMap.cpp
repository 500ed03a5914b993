// The world map: base and downloaded map textures, the UTM zone grid with its numbers and band
// letters, two reference-system frames and the site's marker; and the window the map shows.
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <filesystem>

#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/Quadric.h"
#include "OstrelaBIM/Render/TextureTable.h"
#include "OstrelaBIM/Render/ViewText.h"
#include "OstrelaBIM/Ui/Helpers.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/App.h"

namespace {

constexpr double kBaseDepth = 0.1;
constexpr DWORD kMapTextureFlags = 0x10000;
// The area the UTM zones cover.
constexpr double kWest = -180, kEast = 180, kSouth = -80, kNorth = 84;
constexpr double kZoomStep = 0.1;

struct ReferenceFrame {
  const char* label;
  float west, east, south, north;
  unsigned char red, green, blue;
};
constexpr ReferenceFrame kReferenceFrames[] = {
    {"EPSG:4258", -10.67f, 31.55f, 34.5f, 71.05f, 255, 0, 0},
    {"EPSG:32628", -18, -12, 0, 84, 0, 192, 192},
};

CString MapTextureName(const CString& name) { return "~" + name; }

CString BaseMapFile(const CString& name) {
  CString file;
  file.Format("%s%s.png", (GetCommonComponentsFolder() + "\\Texturas\\UTM").GetString(), name.GetString());
  return file;
}

void Vertex(double x, double y, double z) { glVertex3d(x, y, z); }

}  // namespace

CWorldLocation::~CWorldLocation() = default;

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
  glVertex2f(west, firstLatitude);
  glVertex2f(west, secondLatitude);
  glVertex2f(east, secondLatitude);
  glVertex2f(east, firstLatitude);
  glEnd();
  glDisable(GL_LINE_STIPPLE);
  DrawTextAt(label, west, firstLatitude, 1, 0, 0);
}

void CWorldLocation::DrawWorldMap(IWorldMapDocument& document) {
  if (m_texturedMaps.empty()) {
    AddTexturedMap("WMW", -180, 0, kSouth, kNorth, kBaseDepth);
    AddTexturedMap("WME", 0, 180, kSouth, kNorth, kBaseDepth);
  }
  CTextureTable& textures = document.MapTextures();
  for (const auto& map : m_texturedMaps) {
    if (textures.HasName(MapTextureName(map->name))) continue;
    const CString file = BaseMapFile(map->name);
    std::error_code error;
    if (!std::filesystem::exists(kv::NativePath(file), error)) continue;
    const CWaitCursor wait;
    textures.AddFromFile(file, MapTextureName(map->name), kMapTextureFlags);
  }

  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glShadeModel(GL_SMOOTH);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(m_mapMinLongitude, m_mapMaxLongitude, m_mapMinLatitude, m_mapMaxLatitude, -15, 5);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  static const GLdouble kNoPlane[4] = {0, 0, 0, 0};
  for (int plane = 0; plane < 6; ++plane) {
    glClipPlane(GLenum(GL_CLIP_PLANE0 + plane), kNoPlane);
    glDisable(GLenum(GL_CLIP_PLANE0 + plane));
  }

  glEnable(GL_TEXTURE_2D);
  glColor3ub(255, 255, 255);
  for (const auto& map : m_texturedMaps) {
    const int id = textures.GetIdByName(MapTextureName(map->name));
    if (id < 0) continue;
    glBindTexture(GL_TEXTURE_2D, GLuint(id));
    glBegin(GL_TRIANGLE_FAN);
    glTexCoord2d(0, 0), Vertex(map->minLongitude, map->minLatitude, map->depth);
    glTexCoord2d(1, 0), Vertex(map->maxLongitude, map->minLatitude, map->depth);
    glTexCoord2d(1, 1), Vertex(map->maxLongitude, map->maxLatitude, map->depth);
    glTexCoord2d(0, 1), Vertex(map->minLongitude, map->maxLatitude, map->depth);
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);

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
  for (int longitude = -174; longitude <= 174; longitude += 6)
    Vertex(longitude, kSouth, 0.5), Vertex(longitude, kNorth, 0.5);
  for (int latitude = -72; latitude <= 76; latitude += 8) Vertex(kWest, latitude, 0.5), Vertex(kEast, latitude, 0.5);
  glEnd();
  if (multisample) glEnable(GL_MULTISAMPLE);

  glColor4ub(0, 0, 127, 200);
  for (int zone = 1; zone <= 60; ++zone) {
    CString number;
    number.Format("%d", zone);
    const double longitude = -183 + 6 * zone;
    DrawTextAt(number, longitude, -81.2, 3, 0, kTextCentre);
    DrawTextAt(number, longitude, 85.2, 3, 0, kTextCentre | kTextBaseline);
  }
  int band = 0;
  for (char letter = 'C'; letter <= 'X'; ++letter) {
    if (letter == 'I' || letter == 'O') continue;
    const char text[2] = {letter, 0};
    const double latitude = -76 + 8 * band++;
    DrawTextAt(text, -181.2, latitude, 3, 0, kTextRight | kTextMiddle);
    DrawTextAt(text, 181.2, latitude, 3, 0, kTextMiddle);
  }
  for (const ReferenceFrame& frame : kReferenceFrames)
    DrawMapFrame(frame.label, frame.west, frame.south, frame.east, frame.north, frame.red, frame.green, frame.blue);

  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  const double w = m_mapMaxLongitude - m_mapMinLongitude, h = m_mapMaxLatitude - m_mapMinLatitude;
  glTranslated(m_longitude, m_latitude, 1);
  glScaled(1, document.MapViewAspect() / (w / h), 1);
  const QuadricPtr quadric = NewQuadric();
  glColor4ub(255, 0, 0, 200);
  gluSphere(quadric.get(), 0.0025 * w, 12, 12);
  glColor4ub(255, 255, 0, 25);
  gluSphere(quadric.get(), 0.025 * w, 12, 12);

  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
}

void CWorldLocation::ZoomMapExtent(const CRect& window, const CPoint& point, int wheelDelta) {
  const double g = wheelDelta <= 0 ? -kZoomStep : kZoomStep;
  const int w = window.Width(), h = window.Height();
  const double e = w ? double(point.x - w / 2) / w : 0, f = h ? double(point.y - h / 2) / h : 0;
  // Widen or narrow both edges, then shift so that what is under the point stays there.
  const auto zoom = [g](double& low, double& high, double fraction) {
    const double span = high - low, centre = (low + high) / 2;
    const double newSpan = (1 + 2 * g) * span;
    const double shift = (centre + span * fraction) - (centre + newSpan * fraction);
    low = low - g * span + shift;
    high = high + g * span + shift;
  };
  zoom(m_mapMinLongitude, m_mapMaxLongitude, e);
  zoom(m_mapMinLatitude, m_mapMaxLatitude, -f);
}

void CWorldLocation::PanMapExtent(const CRect& window, const CPoint& from, const CPoint& to) {
  const int w = window.Width(), h = window.Height();
  const double dx = w ? double(from.x - to.x) / w * (m_mapMaxLongitude - m_mapMinLongitude) : 0;
  const double dy = h ? double(to.y - from.y) / h * (m_mapMaxLatitude - m_mapMinLatitude) : 0;
  m_mapMinLongitude += dx;
  m_mapMaxLongitude += dx;
  m_mapMinLatitude += dy;
  m_mapMaxLatitude += dy;
}
