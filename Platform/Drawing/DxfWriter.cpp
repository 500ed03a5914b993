#include "Platform/Drawing/DxfWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "Platform/Core/Shell.h"
#include "Platform/Core/String.h"

namespace kv::drawing {

namespace {

constexpr double kTolerance = 1e-8;
constexpr int kDefaultColour = 7;
constexpr const char* kContinuous = "CONTINUOUS";

// The patterns written for the line types of the 2D drawing's pen styles: name, description,
// dash lengths (negative: a gap).
struct Pattern {
  const char* name;
  const char* description;
  std::vector<double> dashes;
};
const std::vector<Pattern>& Patterns() {
  static const std::vector<Pattern> kPatterns = {
      {"DASHED", "__ __ __ __", {0.5, -0.25}},
      {"DOT", ". . . . . .", {0, -0.25}},
      {"DASHDOT", "__ . __ . __", {0.5, -0.25, 0, -0.25}},
      {"DIVIDE", "__ . . __ . .", {0.5, -0.25, 0, -0.25, 0, -0.25}},
  };
  return kPatterns;
}

// A colour index the format accepts on an entity: 1 to 255, or 256 (the layer's).
int EntityColour(int colour) { return colour >= 1 && colour <= 255 ? colour : 256; }
int LayerColour(int colour) { return colour >= 1 && colour <= 255 ? colour : kDefaultColour; }

double Length(const Point& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double Dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point Cross(const Point& a, const Point& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Point Scaled(const Point& v, double s) { return {v.x * s, v.y * s, v.z * s}; }

// The x axis of the object coordinate system of a unit normal by the format's arbitrary-axis rule.
Point ArbitraryXAxis(const Point& n) {
  const Point x = std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64 ? Cross({0, 1, 0}, n) : Cross({0, 0, 1}, n);
  return Scaled(x, 1 / Length(x));
}

}  // namespace

void CDxfWriter::Box::Include(const Point& p) {
  if (empty) {
    min = max = p;
    empty = false;
    return;
  }
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

CDxfWriter::CDxfWriter() { AddLayer("0", kDefaultColour); }

std::string CDxfWriter::SafeName(const std::string& name) {
  std::string safe = name;
  for (char& c : safe)
    if (static_cast<unsigned char>(c) < 0x20 || std::string_view("<>/\\\":;?*|=`").find(c) != std::string_view::npos) c = '_';
  return safe.empty() ? std::string("0") : safe;
}

const char* CDxfWriter::LineTypeOfPenStyle(int style) {
  static constexpr const char* kStyles[] = {kContinuous, "DASHED", "DOT", "DASHDOT", "DIVIDE"};
  return style >= 0 && style <= 4 ? kStyles[style] : "";
}

std::string CDxfWriter::LineType(const std::string& name) {
  for (const Pattern& pattern : Patterns())
    if (name == pattern.name) {
      m_lineTypes.insert(name);
      return name;
    }
  return kContinuous;
}

void CDxfWriter::AddLayer(const std::string& name, int colour, const std::string& lineType) {
  const std::string safe = SafeName(name);
  if (m_layerNames.insert(safe).second) m_layers.push_back({safe, {LayerColour(colour), LineType(lineType)}});
}

void CDxfWriter::Group(int code, const char* text) {
  std::string& out = Out();
  out += std::to_string(code);
  out += '\n';
  out += text;
  out += '\n';
}

void CDxfWriter::Group(int code, int value) { Group(code, std::to_string(value).c_str()); }

void CDxfWriter::Group(int code, double value) {
  char text[32];
  // Shortest form that reads back the same, with a point whatever the locale.
  const auto end = std::to_chars(text, text + sizeof text - 1, std::isfinite(value) ? value : 0.0).ptr;
  *end = '\0';
  Group(code, text);
}

void CDxfWriter::PointGroup(int code, const Point& p) {
  Group(code, p.x);
  Group(code + 10, p.y);
  Group(code + 20, p.z);
}

void CDxfWriter::Entity(const char* kind, const std::string& layer, int colour, const std::string& lineType) {
  AddLayer(layer, kDefaultColour);
  Group(0, kind);
  Group(8, SafeName(layer));
  if (!lineType.empty()) Group(6, LineType(lineType));
  Group(62, EntityColour(colour));
}

void CDxfWriter::BeginBlock(const std::string& name, const Point& base) {
  EndBlock();
  m_inBlock = true;
  m_block = SafeName(name);
  m_blockExtents[m_block] = {Box{}, base};
  Group(0, "BLOCK");
  Group(8, "0");
  Group(2, m_block);
  Group(70, m_block[0] == '*' ? 1 : 0);  // a name starting with '*' is an anonymous block
  PointGroup(10, base);
  Group(3, m_block);
}

void CDxfWriter::EndBlock() {
  if (!m_inBlock) return;
  Group(0, "ENDBLK");
  Group(8, "0");
  m_inBlock = false;
}

void CDxfWriter::AddFace(const Point* corners, int count, int colour, const std::string& layer) {
  if (!corners || count < 3 || count > 4) return;
  Entity("3DFACE", layer, colour);
  for (int i = 0; i < 4; ++i) {
    const Point& corner = corners[std::min(i, count - 1)];
    PointGroup(10 + i, corner);
    Include(corner);
  }
}

void CDxfWriter::AddLine(const Point& a, const Point& b, int colour, const std::string& layer,
                         const std::string& lineType) {
  Entity("LINE", layer, colour, lineType);
  PointGroup(10, a);
  PointGroup(11, b);
  Include(a);
  Include(b);
}

void CDxfWriter::AddPolyline(const std::vector<Point>& points, bool closed, bool flat, int colour,
                             const std::string& layer, const std::string& lineType) {
  if (points.size() < 2) return;
  Entity("POLYLINE", layer, colour, lineType);
  Group(66, 1);
  PointGroup(10, Point{0, 0, 0});
  Group(70, (closed ? 1 : 0) | (flat ? 0 : 8));
  for (const Point& point : points) {
    const Point p = flat ? Point{point.x, point.y, 0} : point;
    Group(0, "VERTEX");
    Group(8, SafeName(layer));
    PointGroup(10, p);
    Group(70, flat ? 0 : 32);
    Include(p);
  }
  Group(0, "SEQEND");
  Group(8, SafeName(layer));
}

void CDxfWriter::AddText(const std::string& text, const Point& at, double height, double degrees, int colour,
                         const std::string& layer) {
  if (text.empty() || !(height > 0)) return;
  Entity("TEXT", layer, colour);
  PointGroup(10, at);
  Group(40, height);
  // One line per text: the format's text ends at a line break.
  Group(1, text.substr(0, text.find_first_of("\r\n")));
  if (std::fabs(degrees) > kTolerance) Group(50, degrees);
  Include(at);
}

void CDxfWriter::AddPoint(const Point& at, int colour, const std::string& layer) {
  Entity("POINT", layer, colour);
  PointGroup(10, at);
  Include(at);
}

bool CDxfWriter::AddInsert(const std::string& block, const Axes& placement, const std::string& layer) {
  const std::string name = SafeName(block);
  const auto defined = m_blockExtents.find(name);
  if (defined == m_blockExtents.end() || (m_inBlock && name == m_block)) return false;
  const double sx = Length(placement.x), sy = Length(placement.y), sz = Length(placement.z);
  if (sx < kTolerance || sy < kTolerance || sz < kTolerance) return false;
  // Only scalings along the block's own axes, turned and moved, have an insert of their own.
  const Point ux = Scaled(placement.x, 1 / sx), uy = Scaled(placement.y, 1 / sy), uz = Scaled(placement.z, 1 / sz);
  if (std::fabs(Dot(ux, uy)) > 1e-6 || std::fabs(Dot(ux, uz)) > 1e-6 || std::fabs(Dot(uy, uz)) > 1e-6) return false;
  if (Dot(Cross(ux, uy), uz) < 0) return false;
  const Point ocsX = ArbitraryXAxis(uz);
  const Point ocsY = Cross(uz, ocsX);
  const Point& at = placement.origin;
  Entity("INSERT", layer, 256);
  Group(2, name);
  PointGroup(10, Point{Dot(at, ocsX), Dot(at, ocsY), Dot(at, uz)});
  Group(41, sx);
  Group(42, sy);
  Group(43, sz);
  Group(50, std::atan2(Dot(ux, ocsY), Dot(ux, ocsX)) * 180 / M_PI);
  PointGroup(210, uz);
  // The block's box placed: its eight corners, taken from the block's base point, which the
  // insert puts at its insertion point.
  const Box& box = defined->second.box;
  const Point& base = defined->second.base;
  if (!box.empty)
    for (int corner = 0; corner < 8; ++corner) {
      const Point p{(corner & 1 ? box.max.x : box.min.x) - base.x, (corner & 2 ? box.max.y : box.min.y) - base.y,
                    (corner & 4 ? box.max.z : box.min.z) - base.z};
      Include({at.x + p.x * placement.x.x + p.y * placement.y.x + p.z * placement.z.x,
               at.y + p.x * placement.x.y + p.y * placement.y.y + p.z * placement.z.y,
               at.z + p.x * placement.x.z + p.y * placement.y.z + p.z * placement.z.z});
    }
  return true;
}

void CDxfWriter::SetViewDirection(const Point& direction) {
  if (Length(direction) > kTolerance) m_viewDirection = direction;
}

bool CDxfWriter::Save(const std::string& path) {
  EndBlock();
  std::string body = std::move(m_entities);
  const std::string blocks = std::move(m_blocks);
  m_entities.clear();
  std::string& out = m_entities;  // the groups below go into a fresh text
  const Point min = m_extent.min, max = m_extent.max;
  Group(0, "SECTION");
  Group(2, "HEADER");
  Group(9, "$ACADVER");
  Group(1, "AC1009");
  Group(9, "$DWGCODEPAGE");
  Group(3, "ANSI_1252");
  Group(9, "$INSBASE");
  PointGroup(10, Point{0, 0, 0});
  Group(9, "$EXTMIN");
  PointGroup(10, min);
  Group(9, "$EXTMAX");
  PointGroup(10, max);
  Group(0, "ENDSEC");

  Group(0, "SECTION");
  Group(2, "TABLES");
  Group(0, "TABLE");
  Group(2, "VPORT");
  Group(70, 1);
  Group(0, "VPORT");
  Group(2, "*ACTIVE");
  Group(70, 0);
  Group(10, 0.0);
  Group(20, 0.0);
  Group(11, 1.0);
  Group(21, 1.0);
  Group(12, (min.x + max.x) / 2);
  Group(22, (min.y + max.y) / 2);
  // The direction from the target towards the viewer.
  PointGroup(16, Scaled(m_viewDirection, -1 / Length(m_viewDirection)));
  PointGroup(17, Point{(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2});
  Group(40, std::max({max.x - min.x, max.y - min.y, max.z - min.z, 1.0}));
  Group(41, 1.0);
  Group(42, 50.0);
  Group(0, "ENDTAB");
  Group(0, "TABLE");
  Group(2, "LTYPE");
  Group(70, int(1 + m_lineTypes.size()));
  Group(0, "LTYPE");
  Group(2, kContinuous);
  Group(70, 0);
  Group(3, "Solid line");
  Group(72, 65);
  Group(73, 0);
  Group(40, 0.0);
  for (const Pattern& pattern : Patterns()) {
    if (!m_lineTypes.count(pattern.name)) continue;
    double length = 0;
    for (const double dash : pattern.dashes) length += std::fabs(dash);
    Group(0, "LTYPE");
    Group(2, pattern.name);
    Group(70, 0);
    Group(3, pattern.description);
    Group(72, 65);
    Group(73, int(pattern.dashes.size()));
    Group(40, length);
    for (const double dash : pattern.dashes) Group(49, dash);
  }
  Group(0, "ENDTAB");
  Group(0, "TABLE");
  Group(2, "LAYER");
  Group(70, int(m_layers.size()));
  for (const auto& [name, look] : m_layers) {
    Group(0, "LAYER");
    Group(2, name);
    Group(70, 0);
    Group(62, look.first);
    Group(6, look.second);
  }
  Group(0, "ENDTAB");
  Group(0, "TABLE");
  Group(2, "STYLE");
  Group(70, 1);
  Group(0, "STYLE");
  Group(2, "STANDARD");
  Group(70, 0);
  Group(40, 0.0);
  Group(41, 1.0);
  Group(50, 0.0);
  Group(71, 0);
  Group(42, 2.5);
  Group(3, "txt");
  Group(4, "");
  Group(0, "ENDTAB");
  Group(0, "ENDSEC");

  Group(0, "SECTION");
  Group(2, "BLOCKS");
  out += blocks;
  Group(0, "ENDSEC");
  Group(0, "SECTION");
  Group(2, "ENTITIES");
  out += body;
  Group(0, "ENDSEC");
  Group(0, "EOF");
  const std::vector<BYTE> bytes(out.begin(), out.end());
  return kv::WriteFileAtomically(CString(path.c_str()), bytes);
}

}  // namespace kv::drawing
