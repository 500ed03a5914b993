#include "OstrelaBIM/Exchange/DxfWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Core/Shell.h"

namespace {

constexpr double kTolerance = 1e-8;
constexpr short kDefaultColour = 7;

// A colour index the format accepts on an entity: 1 to 255, or 256 (the layer's).
int EntityColour(short colour) { return colour >= 1 && colour <= 255 ? colour : 256; }
int LayerColour(short colour) { return colour >= 1 && colour <= 255 ? colour : kDefaultColour; }

double Length(const CVector& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double Dot(const CVector& a, const CVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
CVector Cross(const CVector& a, const CVector& b) {
  return CVector(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
CVector Scaled(const CVector& v, double s) { return CVector(v.x * s, v.y * s, v.z * s); }

// The x axis of the object coordinate system of a unit normal by the format's arbitrary-axis rule.
CVector ArbitraryXAxis(const CVector& n) {
  const CVector x = std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64 ? Cross(CVector(0, 1, 0), n)
                                                                           : Cross(CVector(0, 0, 1), n);
  return Scaled(x, 1 / Length(x));
}

}  // namespace

CDxfWriter::CDxfWriter(const CString& path) : m_path(path) { AddLayer("0", kDefaultColour); }

CString CDxfWriter::SafeName(const CString& name) {
  CString safe = name;
  for (int i = 0; i < safe.GetLength(); ++i) {
    const unsigned char c = static_cast<unsigned char>(safe[i]);
    if (c < 0x20 || std::string_view("<>/\\\":;?*|=`").find(char(c)) != std::string_view::npos) safe.SetAt(i, '_');
  }
  return safe.IsEmpty() ? CString("0") : safe;
}

void CDxfWriter::AddLayer(const CString& name, short colour) {
  const CString safe = SafeName(name);
  if (m_layerNames.insert(safe).second) m_layers.emplace_back(safe, short(LayerColour(colour)));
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

void CDxfWriter::Point(int code, const CVector& p) {
  Group(code, p.x);
  Group(code + 10, p.y);
  Group(code + 20, p.z);
}

void CDxfWriter::Include(const CVector& p) {
  if (m_inBlock) return;
  if (!m_hasExtent) {
    m_min = m_max = p;
    m_hasExtent = true;
    return;
  }
  m_min = CVector(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
  m_max = CVector(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
}

void CDxfWriter::Entity(const char* kind, const CString& layer, short colour) {
  AddLayer(layer, kDefaultColour);
  Group(0, kind);
  Group(8, SafeName(layer));
  Group(62, EntityColour(colour));
}

void CDxfWriter::BeginBlock(const CString& name, const CVector& base) {
  EndBlock();
  m_inBlock = true;
  const CString safe = SafeName(name);
  m_blockNames.insert(safe);
  Group(0, "BLOCK");
  Group(8, "0");
  Group(2, safe);
  Group(70, safe[0] == '*' ? 1 : 0);  // a name starting with '*' is an anonymous block
  Point(10, base);
  Group(3, safe);
}

void CDxfWriter::EndBlock() {
  if (!m_inBlock) return;
  Group(0, "ENDBLK");
  Group(8, "0");
  m_inBlock = false;
}

void CDxfWriter::AddFace(const CVector* corners, int count, short colour, const CString& layer) {
  if (!corners || count < 3 || count > 4) return;
  Entity("3DFACE", layer, colour);
  for (int i = 0; i < 4; ++i) {
    const CVector& corner = corners[std::min(i, count - 1)];
    Point(10 + i, corner);
    Include(corner);
  }
}

void CDxfWriter::AddLine(const CVector& a, const CVector& b, short colour, const CString& layer) {
  Entity("LINE", layer, colour);
  Point(10, a);
  Point(11, b);
  Include(a);
  Include(b);
}

void CDxfWriter::AddPolyline(const std::vector<CVector>& points, bool closed, bool flat, short colour,
                             const CString& layer) {
  if (points.size() < 2) return;
  Entity("POLYLINE", layer, colour);
  Group(66, 1);
  Point(10, CVector(0, 0, 0));
  Group(70, (closed ? 1 : 0) | (flat ? 0 : 8));
  for (const CVector& point : points) {
    const CVector p = flat ? CVector(point.x, point.y, 0) : point;
    Group(0, "VERTEX");
    Group(8, SafeName(layer));
    Point(10, p);
    Group(70, flat ? 0 : 32);
    Include(p);
  }
  Group(0, "SEQEND");
  Group(8, SafeName(layer));
}

bool CDxfWriter::AddInsert(const CString& block, const CMat4x4& placement, const CString& layer) {
  const CString name = SafeName(block);
  if (!m_blockNames.count(name)) return false;
  const CVector ax(placement.m[0][0], placement.m[0][1], placement.m[0][2]);
  const CVector ay(placement.m[1][0], placement.m[1][1], placement.m[1][2]);
  const CVector az(placement.m[2][0], placement.m[2][1], placement.m[2][2]);
  const double sx = Length(ax), sy = Length(ay), sz = Length(az);
  if (sx < kTolerance || sy < kTolerance || sz < kTolerance) return false;
  // Only scalings along the block's own axes, turned and moved, have an insert of their own.
  const CVector ux = Scaled(ax, 1 / sx), uy = Scaled(ay, 1 / sy), uz = Scaled(az, 1 / sz);
  if (std::fabs(Dot(ux, uy)) > 1e-6 || std::fabs(Dot(ux, uz)) > 1e-6 || std::fabs(Dot(uy, uz)) > 1e-6) return false;
  if (Dot(Cross(ux, uy), uz) < 0) return false;
  const CVector ocsX = ArbitraryXAxis(uz);
  const CVector ocsY = Cross(uz, ocsX);
  const CVector at(placement.m[3][0], placement.m[3][1], placement.m[3][2]);
  Entity("INSERT", layer, 256);
  Group(2, name);
  Point(10, CVector(Dot(at, ocsX), Dot(at, ocsY), Dot(at, uz)));
  Group(41, sx);
  Group(42, sy);
  Group(43, sz);
  Group(50, std::atan2(Dot(ux, ocsY), Dot(ux, ocsX)) * 180 / M_PI);
  Point(210, uz);
  Include(at);
  return true;
}

void CDxfWriter::SetViewDirection(const CVector& direction) {
  if (Length(direction) > kTolerance) m_viewDirection = direction;
}

bool CDxfWriter::Save() {
  EndBlock();
  std::string body = std::move(m_entities);
  const std::string blocks = std::move(m_blocks);
  m_entities.clear();
  std::string& out = m_entities;  // the groups below go into a fresh text
  Group(0, "SECTION");
  Group(2, "HEADER");
  Group(9, "$ACADVER");
  Group(1, "AC1009");
  Group(9, "$DWGCODEPAGE");
  Group(3, "ANSI_1252");
  Group(9, "$INSBASE");
  Point(10, CVector(0, 0, 0));
  Group(9, "$EXTMIN");
  Point(10, m_min);
  Group(9, "$EXTMAX");
  Point(10, m_max);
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
  Group(12, (m_min.x + m_max.x) / 2);
  Group(22, (m_min.y + m_max.y) / 2);
  // The direction from the target towards the viewer.
  Point(16, Scaled(m_viewDirection, -1 / Length(m_viewDirection)));
  Point(17, CVector((m_min.x + m_max.x) / 2, (m_min.y + m_max.y) / 2, (m_min.z + m_max.z) / 2));
  Group(40, std::max({m_max.x - m_min.x, m_max.y - m_min.y, m_max.z - m_min.z, 1.0}));
  Group(41, 1.0);
  Group(42, 50.0);
  Group(0, "ENDTAB");
  Group(0, "TABLE");
  Group(2, "LTYPE");
  Group(70, 1);
  Group(0, "LTYPE");
  Group(2, "CONTINUOUS");
  Group(70, 0);
  Group(3, "Solid line");
  Group(72, 65);
  Group(73, 0);
  Group(40, 0.0);
  Group(0, "ENDTAB");
  Group(0, "TABLE");
  Group(2, "LAYER");
  Group(70, int(m_layers.size()));
  for (const auto& [name, colour] : m_layers) {
    Group(0, "LAYER");
    Group(2, name);
    Group(70, 0);
    Group(62, int(colour));
    Group(6, "CONTINUOUS");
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
  return kv::WriteFileAtomically(m_path, bytes);
}
