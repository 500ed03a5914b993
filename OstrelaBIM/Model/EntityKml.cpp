/*
 * Writes entities as KML placemarks and projected obstacle outlines as XML nodes. For KML,
 * CollectKMLStyles registers the colours in use, and a placemark then refers to its style by a
 * name built from the colour number. The geometry writers put their polygons and line strings
 * between WriteKMLPlacemarkBegin and WriteKMLPlacemarkEnd, which must be paired. The XML part is a
 * callback that receives outlines already turned into chart coordinates.
 */
#include <algorithm>
#include <charconv>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaXML/OstrelaXML.h"

namespace {

// The sides between the base and top rings: count of them when closed, one fewer when open.
int SideCount(int count, bool closed) { return closed ? count : count - 1; }

// The corners go along the base and back along the top, which keeps the quad's outline from
// crossing itself. The modulo closes the last side onto point 0.
void WriteSidePolygon(CKmlWriter& file, const CVector* base, const CVector* top, int count, int i) {
  const int next = (i + 1) % count;
  WriteKMLPolygon(file, base[i], base[next], top[next], top[i]);
}

}  // namespace

void CEntity::CollectKMLStyles(CKmlStyles& styles) const {
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  // 5 contains bit 1 as well as bit 4, so a transparent entity asks for what an opaque one does
  // and more.
  AddStyleKey(colour, IsTransparent() ? 5 : 1, styles);
}

// keys and flags are parallel arrays and must grow together. A repeated key merges its bits: key 7
// added with 1 and then with 5 keeps one entry with flags 5, in whichever order they come.
void CEntity::AddStyleKey(int key, int bits, CKmlStyles& styles) {
  for (std::size_t i = 0; i < styles.keys.size(); ++i)
    if (styles.keys[i] == key) {
      styles.flags[i] |= bits;
      return;
    }
  styles.keys.push_back(key);
  styles.flags.push_back(bits);
}

void CEntity::WriteKMLPlacemarkBegin(CKmlWriter& file, bool styleFlag, short colour) const {
  file.Open("Placemark");
  char handle[16];
  file.TextElement("name", std::string_view(handle, std::to_chars(handle, handle + sizeof handle, m_handle).ptr));
  // The prefix is 9 characters long, so the digits start at style + 9, and the reduced end leaves
  // room for the S. Colour 7 gives "#ostrela_7", or "#ostrela_7S" with the flag.
  char style[32] = "#ostrela_";
  char* end = std::to_chars(style + 9, style + sizeof style - 1, int(colour)).ptr;
  if (styleFlag) *end++ = 'S';
  file.TextElement("styleUrl", std::string_view(style, end));
  file.Open("MultiGeometry");
}

void CEntity::WriteKMLPlacemarkEnd(CKmlWriter& file) const {
  file.Close("MultiGeometry");
  file.Close("Placemark");
}

void CEntity::WriteKMLLineString(CKmlWriter& file, const CVector* points, int count, bool closed) const {
  file.Open("LineString");
  file.TextElement("altitudeMode", "relativeToGround");
  file.Open("coordinates");
  for (int i = 0; i < count; ++i) WriteKMLCoordinate(file, points[i]);
  // A LineString does not close itself, so the first point is repeated; the count test keeps an
  // empty list from being read.
  if (closed && count > 0) WriteKMLCoordinate(file, points[0]);
  file.Close("coordinates");
  file.Close("LineString");
}

int CEntity::WriteKMLSides(CKmlWriter& file, const CVector* base, const CVector* top, int count, bool closed,
                           short colour) const {
  WriteKMLPlacemarkBegin(file, true, colour);
  for (int i = 0; i < SideCount(count, closed); ++i) WriteSidePolygon(file, base, top, count, i);
  WriteKMLPlacemarkEnd(file);
  return 1;
}

// Closed rings become polygons when solid or filled; open rings stay line strings in either case.
// With a top, a closed outline of 4 points gives 2 rings and 4 side quads as faces, or 2 closed
// lines and 4 upright edges as wireframe.
int CEntity::WriteKMLOutline(CKmlWriter& file, const CVector* base, const CVector* top, int count, short colour,
                             bool closed, bool filled, bool solid) const {
  WriteKMLPlacemarkBegin(file, solid && (top || (filled && closed)), colour);
  const bool faces = solid || filled;
  auto ring = [&](const CVector* points) {
    // A negative count would become a huge size in the conversion, hence the clamp to 0.
    if (faces && closed) WriteKMLPolygonArray(file, std::span<const CVector>(points, std::size_t(std::max(count, 0))));
    else WriteKMLLineString(file, points, count, closed);
  };
  ring(base);
  if (top) {
    ring(top);
    for (int i = 0; faces && i < SideCount(count, closed); ++i) WriteSidePolygon(file, base, top, count, i);
    // Uprights stand at the points and not between them, so an open outline still gets count of
    // them.
    for (int i = 0; !faces && i < count; ++i) {
      const CVector edge[] = {base[i], top[i]};
      WriteKMLLineString(file, edge, 2, false);
    }
  }
  WriteKMLPlacemarkEnd(file);
  return 1;
}

int CEntity::WriteKMLPoints(CKmlWriter& file, const CVector* points, int count, short colour, bool closed) const {
  WriteKMLPlacemarkBegin(file, false, colour);
  WriteKMLLineString(file, points, count, closed);
  WriteKMLPlacemarkEnd(file);
  return 1;
}

int CEntity::WriteObstaclePattern(DWORD node, const CVector* points, int count) const {
  const DWORD pattern = xmlAppendChildNode(node, "Pattern");
  xmlAppendIntAttribute(pattern, "Count", count);
  for (int i = 0; i < count; ++i) {
    const DWORD vertex = xmlAppendChildNode(pattern, "Vertex");
    xmlAppendTextAttribute(vertex, "as", FormatFixedC(points[i].x, 3).c_str());
    xmlAppendTextAttribute(vertex, "hs", FormatFixedC(points[i].y, 3).c_str());
  }
  return 1;
}

// The context must point to the DWORD of the parent node. ProjectOutlineAsObstacle calls back
// twice for an outline split at the chart's seam, so one entity can produce several Obstacle nodes
// with the same Id.
int WriteObstacleXML(void* context, CEntity* entity, CVector* points, int* count) {
  const DWORD obstacle = xmlAppendChildNode(*static_cast<const DWORD*>(context), "Obstacle");
  xmlAppendIntAttribute(obstacle, "Id", entity->GetHandle());
  entity->WriteObstaclePattern(obstacle, points, *count);
  return 0;
}
