/*
 * Writes KML geometry as text straight to the file, building larger elements from smaller ones: a
 * polygon opens its boundaries, these write rings, and a ring writes one line per point. Each
 * point passes through the writer's site location, which turns model coordinates into longitude,
 * latitude and height. The caller must keep opened and closed names paired, since the writer does
 * not track them.
 */
#include "OstrelaBIM/Model/KmlWriter.h"

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Encoding.h"

namespace {

// Must not exceed 17, the limit for which kFixedCMaxChars is large enough.
constexpr int kCoordinateDecimals = 15;

// Lets plain ASCII text be written without building a string. The cast matters where char is
// signed: bytes from 0x80 on would be negative and never pass the comparison.
bool NeedsEscapeOrConversion(std::string_view text) {
  for (const char c : text)
    if (c == '<' || c == '>' || c == '&' || c == '"' || c == '\'' || static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  // Converting last does no harm to the escapes, which are pure ASCII.
  return kv::Cp1252ToUtf8(out);
}

}  // namespace

void CKmlWriter::Write(std::string_view bytes) { m_file.Write(bytes.data(), UINT(bytes.size())); }

void CKmlWriter::Open(const char* name) {
  Write("<");
  Write(name);
  Write(">\r\n");
}

void CKmlWriter::Close(const char* name) {
  Write("</");
  Write(name);
  Write(">\r\n");
}

// The text follows the tag with no line break, so no white space gets into the value.
void CKmlWriter::TextElement(const char* name, std::string_view text) {
  Write("<");
  Write(name);
  Write(">");
  if (NeedsEscapeOrConversion(text)) Write(Escaped(text));
  else Write(text);
  Close(name);
}

// Without a site nothing is written and the result is 0; a ring then keeps an empty coordinates
// element.
int WriteKMLCoordinate(CKmlWriter& file, const CVector& point) {
  const IKmlSiteLocation* site = file.Site();
  if (!site) return 0;
  double longitude = 0, latitude = 0, height = 0;
  site->ModelToGeographic(point, longitude, latitude, height);
  // With 15 decimals a number takes at most 309 + 2 + 15 = 326 characters. Three of them, the
  // indent of 5, two commas and the line end make 987, within the 998 available.
  char line[3 * kFixedCMaxChars + 8] = "     ";
  char* const last = line + sizeof line;
  char* out = WriteFixedC(line + 5, last, longitude, kCoordinateDecimals);
  *out++ = ',';
  out = WriteFixedC(out, last, latitude, kCoordinateDecimals);
  *out++ = ',';
  out = WriteFixedC(out, last, height, kCoordinateDecimals);
  *out++ = '\r';
  *out++ = '\n';
  file.Write(std::string_view(line, std::size_t(out - line)));
  return 1;
}

void WriteKMLLinearRing(CKmlWriter& file, std::span<const CVector> points) {
  file.Open("LinearRing");
  file.Open("coordinates");
  for (const CVector& point : points) WriteKMLCoordinate(file, point);
  // KML rings must end on their first point, so four corners give five lines; callers pass the
  // corners without the repetition.
  if (!points.empty()) WriteKMLCoordinate(file, points.front());
  file.Close("coordinates");
  file.Close("LinearRing");
}

void WriteKMLLinearRingQuad(CKmlWriter& file, const CVector& p0, const CVector& p1, const CVector& p2,
                            const CVector& p3) {
  const CVector quad[] = {p0, p1, p2, p3};
  WriteKMLLinearRing(file, quad);
}

void WriteKMLOuterBoundary(CKmlWriter& file, std::span<const CVector> points) {
  file.Open("outerBoundaryIs");
  WriteKMLLinearRing(file, points);
  file.Close("outerBoundaryIs");
}

void WriteKMLPolygonArray(CKmlWriter& file, std::span<const CVector> points) { WriteKMLPolygonWithHoles(file, points, {}); }

// Holes are passed as open point lists like the outer ring, and an empty list of holes gives a
// plain polygon.
void WriteKMLPolygonWithHoles(CKmlWriter& file, std::span<const CVector> outer,
                              const std::vector<std::span<const CVector>>& holes) {
  file.Open("Polygon");
  file.TextElement("altitudeMode", "relativeToGround");
  WriteKMLOuterBoundary(file, outer);
  for (std::span<const CVector> hole : holes) {
    file.Open("innerBoundaryIs");
    WriteKMLLinearRing(file, hole);
    file.Close("innerBoundaryIs");
  }
  file.Close("Polygon");
}

void WriteKMLPolygon(CKmlWriter& file, const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3) {
  const CVector quad[] = {p0, p1, p2, p3};
  WriteKMLPolygonArray(file, quad);
}
