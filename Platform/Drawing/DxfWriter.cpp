/*
 * Turns a drawing into the text of an ASCII drawing-exchange file, in the layout of R12 or of
 * 2000. The Add methods write their entities as code and value pairs into text held in memory, and
 * on the way gather what the tables need later: layers, line types, block records and the box
 * around the geometry. Save comes last: it closes an open block, writes the tables from what was
 * gathered, puts blocks and entities behind them and adds the header in front. Handles, owners and
 * subclass markers belong to the 2000 layout; the helpers for them write nothing for R12.
 */
#include "Platform/Drawing/DxfWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "Platform/Core/AtomicFile.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/String.h"
#include "Platform/Drawing/DrawingTexts.h"

namespace kv::drawing {

namespace {

// Below this a vector counts as having no length, and a normal's x and y count as zero.
constexpr double kTolerance = 1e-8;
constexpr int kDefaultColour = 7;
constexpr const char* kContinuous = "CONTINUOUS";
// The space names go straight to BlockBegin and BlockRecords. SafeName would turn their '*' into
// '_', so a caller's block of the same name becomes "_Model_Space" and does not collide with this
// one.
constexpr const char* kModelSpace = "*Model_Space";
constexpr const char* kPaperSpace = "*Paper_Space";

// The patterns written for the line types of the 2D drawing's pen styles: name, description,
// dash lengths (negative: a gap).
struct Pattern {
  const char* name;
  const char* description;
  // A zero length is a dot. Tables writes the count, the sum of the absolute lengths and then each
  // length.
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
// A layer's colour, negative for a layer that is off.
int LayerColour(const Layer& layer) {
  // The sign carries the off state, so the index itself has to be positive: 0 or 256 becomes 7,
  // and an off layer of colour 3 gives -3.
  const int colour = layer.colour >= 1 && layer.colour <= 255 ? layer.colour : kDefaultColour;
  return layer.off ? -colour : colour;
}
// Types of the export dialogs: DWG and DXF, each newest first; the places of 2000 and of R12.
constexpr int kTypesPerFormat = 9, kIndex2000 = 5, kIndexR12 = 8;
bool IsExportType(int type) { return type >= 1 && type <= 2 * kTypesPerFormat; }
// Folds both formats onto one list of versions: types 6 and 15 both give 5, the place of 2000.
int VersionIndex(int type) { return (type - 1) % kTypesPerFormat; }

double Length(const Point& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double Dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point Cross(const Point& a, const Point& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Point Scaled(const Point& v, double s) { return {v.x * s, v.y * s, v.z * s}; }

// The x axis of the object coordinate system of a unit normal by the format's arbitrary-axis rule.
Point ArbitraryXAxis(const Point& n) {
  // Crossing with a world axis nearly parallel to the normal would give a vector close to zero,
  // and the scaling below would divide by its length. So y is taken for a normal close to z, and z
  // otherwise: (0,0,1) gives (1,0,0), and (1,0,0) gives (0,1,0).
  const Point x = std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64 ? Cross({0, 1, 0}, n) : Cross({0, 0, 1}, n);
  return Scaled(x, 1 / Length(x));
}

}  // namespace

// Places after 2000 in the newest-first list are older versions and fall to R12; everything else,
// a type out of range included, is written as 2000. Type 16 has place 6 and gives R12, type 12 has
// place 2 and gives 2000.
DxfVersion DxfVersionOfExportType(int type) {
  return IsExportType(type) && VersionIndex(type) > kIndex2000 ? DxfVersion::R12 : DxfVersion::R2000;
}

// Null means there is nothing to tell: the type is out of range or names exactly a version that is
// written. The cases must stay in step with DxfVersionOfExportType, or the notice would name a
// different version than the file has.
const char* WrittenVersionNotice(int type) {
  if (!IsExportType(type) || VersionIndex(type) == kIndex2000 || VersionIndex(type) == kIndexR12) return nullptr;
  return VersionIndex(type) < kIndex2000 ? texts::kWrittenIn2000 : texts::kWrittenInR12;
}

void CDxfWriter::Box::Include(const Point& p) {
  // The first point replaces both corners, so whatever they held before, such as the origin, does
  // not widen the box.
  if (empty) {
    min = max = p;
    empty = false;
    return;
  }
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

// These handles are drawn up front because the objects refer to each other across sections: a
// model space entity names m_modelRecord as its owner long before Tables writes that record, and
// records and layouts name one another.
CDxfWriter::CDxfWriter(DxfVersion version) : m_version(version) {
  if (Handles()) {
    m_blockRecordTable = NewHandle();
    m_modelRecord = NewHandle();
    m_paperRecord = NewHandle();
    m_layouts = NewHandle();
    m_modelLayout = NewHandle();
    m_paperLayout = NewHandle();
  }
  // Layer "0" must be in the table, since BlockBegin and BlockEnd put their entries on it without
  // calling AddLayer.
  AddLayer("0", kDefaultColour);
}

// Replaces control characters and the characters the format bars from names with '_'. Different
// names can become equal: "a/b" and "a:b" both give "a_b" and then share one layer or block.
// Definitions and references must both pass through here, or an entity would name a layer that the
// table lacks.
std::string CDxfWriter::SafeName(const std::string& name) {
  std::string safe = name;
  for (char& c : safe)
    if (static_cast<unsigned char>(c) < 0x20 || std::string_view("<>/\\\":;?*|=`").find(c) != std::string_view::npos) c = '_';
  return safe.empty() ? std::string("0") : safe;
}

// A style outside 0 to 4 gives an empty name, for which Entity leaves out the line type group, so
// that the layer's line type applies.
const char* CDxfWriter::LineTypeOfPenStyle(int style) {
  static constexpr const char* kStyles[] = {kContinuous, "DASHED", "DOT", "DASHDOT", "DIVIDE"};
  return style >= 0 && style <= 4 ? kStyles[style] : "";
}

// The angle in degrees, from -180 to 180, counted from the x axis that the format derives from the
// normal. With normal (0,0,1) the axes are the world's, and direction (0,1,0) gives 90. The
// direction need not have unit length, as atan2 depends on the ratio alone; a normal without
// length gives 0.
double CDxfWriter::AngleInPlane(const Point& direction, const Point& normal) {
  const double length = Length(normal);
  if (length < kTolerance) return 0;
  const Point n = Scaled(normal, 1 / length);
  const Point x = ArbitraryXAxis(n), y = Cross(n, x);
  return std::atan2(Dot(direction, y), Dot(direction, x)) * 180 / M_PI;
}

// Besides choosing the name, this records the pattern as used, and Tables writes the patterns
// recorded here. The comparison is exact: an unknown name, an empty one or "dashed" in lower case
// becomes CONTINUOUS.
std::string CDxfWriter::LineType(const std::string& name) {
  for (const Pattern& pattern : Patterns())
    if (name == pattern.name) {
      m_lineTypes.insert(name);
      return name;
    }
  return kContinuous;
}

void CDxfWriter::AddLayer(const Layer& layer) {
  Layer safe = layer;
  safe.name = SafeName(layer.name);
  safe.lineType = LineType(layer.lineType);
  // The first definition of a name wins and later ones are dropped. Entity adds unknown layers
  // with the default colour, so a layer with its own colour, line type or state has to be added
  // before the first entity on it.
  if (m_layerNames.insert(safe.name).second) m_layers.push_back(std::move(safe));
}

// Each pair takes two lines, the code and then the value. The value is not escaped, so a line
// break within it would shift all the pairs that follow; SafeName and AddText remove breaks before
// they call this.
void CDxfWriter::Group(int code, const char* text) {
  std::string& out = Out();
  out += std::to_string(code);
  out += '\n';
  out += text;
  out += '\n';
}

void CDxfWriter::Group(int code, int value) { Group(code, std::to_string(value).c_str()); }

void CDxfWriter::Group(int code, double value) {
  // The shortest form of a double takes at most 24 characters, so the buffer holds it with the
  // terminator. Infinities and NaN have no number in the format and are written as 0.
  char text[32];
  // Shortest form that reads back the same, with a point whatever the locale.
  const auto end = std::to_chars(text, text + sizeof text - 1, std::isfinite(value) ? value : 0.0).ptr;
  *end = '\0';
  Group(code, text);
}

// The format spaces a point's coordinates ten codes apart: code 11 writes x, y and z under 11, 21
// and 31, code 210 under 210, 220 and 230.
void CDxfWriter::PointGroup(int code, const Point& p) {
  Group(code, p.x);
  Group(code + 10, p.y);
  Group(code + 20, p.z);
}

// Handles are upper-case hexadecimal numbers from one counter shared by the whole file, which
// keeps them distinct.
std::string CDxfWriter::NewHandle() {
  char text[16];
  std::snprintf(text, sizeof text, "%X", m_nextHandle++);
  return text;
}

// For R12 this draws no number and returns an empty string, so callers can pass the result on as
// an owner without asking for the version.
std::string CDxfWriter::Handle(int code) {
  if (!Handles()) return {};
  const std::string handle = NewHandle();
  Group(code, handle);
  return handle;
}

void CDxfWriter::Owner(const std::string& handle) {
  if (Handles()) Group(330, handle.empty() ? std::string("0") : handle);
}

void CDxfWriter::Subclass(const char* name) {
  if (Handles() && name) Group(100, name);
}

// The order matters: kind, handle, owner, and after them the subclass markers that the caller
// adds. Tables passes 105 as the code of the dimension style's handle in place of the usual 5.
std::string CDxfWriter::Object(const char* kind, const std::string& owner, int handleCode) {
  Group(0, kind);
  const std::string handle = Handle(handleCode);
  Owner(owner);
  return handle;
}

std::string CDxfWriter::Entity(const char* kind, const char* subclass, const std::string& layer, int colour,
                               const std::string& lineType) {
  // Makes sure that the layer table covers every layer an entity names; for a layer already known
  // it changes nothing.
  AddLayer(layer, kDefaultColour);
  // The owner is the record of the open block, or that of model space when no block is open.
  const std::string handle = Object(kind, m_inBlock ? m_blockExtents[m_block].record : m_modelRecord);
  Subclass("AcDbEntity");
  Group(8, SafeName(layer));
  if (!lineType.empty()) Group(6, LineType(lineType));
  // Colours outside 1 to 255 are written as 256, by layer. The marker of the entity's own class
  // follows these common groups, because a reader assigns the groups to the class named last.
  Group(62, EntityColour(colour));
  Subclass(subclass);
  return handle;
}

void CDxfWriter::BlockBegin(const std::string& name, const std::string& record, const Point& base) {
  const bool paper = name == kPaperSpace, layout = paper || name == kModelSpace;
  Object("BLOCK", record);
  Subclass("AcDbEntity");
  if (paper) Group(67, 1);
  Group(8, "0");
  Subclass("AcDbBlockBegin");
  Group(2, name);
  Group(70, name[0] == '*' && !layout ? 1 : 0);  // a name starting with '*' is an anonymous block
  PointGroup(10, base);
  Group(3, name);
  if (Handles()) Group(1, "");
}

void CDxfWriter::BlockEnd(const std::string& record) {
  Object("ENDBLK", record);
  Subclass("AcDbEntity");
  if (record == m_paperRecord) Group(67, 1);
  Group(8, "0");
  Subclass("AcDbBlockEnd");
}

// A block left open is closed first, so blocks do not nest. Entities added until EndBlock belong
// to this one, and its box and base point are kept for AddInsert.
void CDxfWriter::BeginBlock(const std::string& name, const Point& base) {
  EndBlock();
  m_inBlock = true;
  m_block = SafeName(name);
  if (!m_blockExtents.count(m_block)) m_blockOrder.push_back(m_block);
  m_blockExtents[m_block] = {Box{}, base, Handles() ? NewHandle() : std::string()};
  BlockBegin(m_block, m_blockExtents[m_block].record, base);
}

void CDxfWriter::EndBlock() {
  if (!m_inBlock) return;
  BlockEnd(m_blockExtents[m_block].record);
  m_inBlock = false;
}

void CDxfWriter::AddFace(const Point* corners, int count, int colour, const std::string& layer) {
  if (!corners || count < 3 || count > 4) return;
  Entity("3DFACE", "AcDbFace", layer, colour);
  for (int i = 0; i < 4; ++i) {
    // The format's face has four corners, and a triangle repeats its third: for count 3, the index
    // 3 becomes 2.
    const Point& corner = corners[std::min(i, count - 1)];
    PointGroup(10 + i, corner);
    Include(corner);
  }
}

void CDxfWriter::AddLine(const Point& a, const Point& b, int colour, const std::string& layer,
                         const std::string& lineType) {
  Entity("LINE", "AcDbLine", layer, colour, lineType);
  PointGroup(10, a);
  PointGroup(11, b);
  Include(a);
  Include(b);
}

void CDxfWriter::AddPolyline(const std::vector<Point>& points, bool closed, bool flat, int colour,
                             const std::string& layer, const std::string& lineType) {
  if (points.size() < 2) return;
  const std::string polyline =
      Entity("POLYLINE", flat ? "AcDb2dPolyline" : "AcDb3dPolyline", layer, colour, lineType);
  // Announces that vertex entries follow; they run until the SEQEND written after the loop.
  Group(66, 1);
  PointGroup(10, Point{0, 0, 0});
  // Bit 1 closes the curve and bit 8 marks it as three-dimensional, so a closed spatial curve gets
  // 9 and a closed flat one 1. The vertices of a spatial curve need the matching flag 32.
  Group(70, (closed ? 1 : 0) | (flat ? 0 : 8));
  // Starts a vertex or the end mark: both are owned by the polyline and repeat its layer.
  const auto closing = [&](const char* kind) {
    Object(kind, polyline);
    Subclass("AcDbEntity");
    Group(8, SafeName(layer));
  };
  for (const Point& point : points) {
    // A flat curve loses its heights here, and the box takes the point as written, not as given.
    const Point p = flat ? Point{point.x, point.y, 0} : point;
    closing("VERTEX");
    Subclass("AcDbVertex");
    Subclass(flat ? "AcDb2dVertex" : "AcDb3dPolylineVertex");
    PointGroup(10, p);
    Group(70, flat ? 0 : 32);
    Include(p);
  }
  closing("SEQEND");
}

void CDxfWriter::AddText(const std::string& text, const Point& at, double height, double degrees, int colour,
                         const std::string& layer, const Point& normal) {
  // Written as a negated comparison so that a NaN height is refused along with zero and negative
  // ones.
  if (text.empty() || !(height > 0)) return;
  const double length = Length(normal);
  // A normal without length falls back to straight up.
  const Point n = length > kTolerance ? Scaled(normal, 1 / length) : Point{0, 0, 1};
  // For a normal straight up the object system equals the world's, so the point goes out unchanged
  // and the normal, the format's default, is left out.
  const bool up = std::fabs(n.x) < kTolerance && std::fabs(n.y) < kTolerance && n.z > 0;
  Entity("TEXT", "AcDbText", layer, colour);
  // The insertion point in the object system of the normal.
  const Point x = ArbitraryXAxis(n), y = Cross(n, x);
  PointGroup(10, up ? at : Point{Dot(at, x), Dot(at, y), Dot(at, n)});
  Group(40, height);
  // One line per text: the format's text ends at a line break.
  Group(1, text.substr(0, text.find_first_of("\r\n")));
  if (std::fabs(degrees) > kTolerance) Group(50, degrees);
  if (!up) PointGroup(210, n);
  Subclass("AcDbText");
  // The box grows by the insertion point alone; the extent of the letters is not counted.
  Include(at);
}

void CDxfWriter::AddPoint(const Point& at, int colour, const std::string& layer) {
  Entity("POINT", "AcDbPoint", layer, colour);
  PointGroup(10, at);
  Include(at);
}

// Places a defined block by the images of its axes and origin. False means that nothing was
// written, as every check comes before Entity, and the caller has to draw the content another way.
// An insert can express three scales, a turn and a normal; sheared, mirrored or collapsed
// placements are refused.
bool CDxfWriter::AddInsert(const std::string& block, const Axes& placement, const std::string& layer) {
  const std::string name = SafeName(block);
  const auto defined = m_blockExtents.find(name);
  // The block must have been begun earlier and must not be the one now open, which would contain
  // itself. Any other known block is already closed, so its box is complete.
  if (defined == m_blockExtents.end() || (m_inBlock && name == m_block)) return false;
  const double sx = Length(placement.x), sy = Length(placement.y), sz = Length(placement.z);
  // Also guards the divisions by these lengths below.
  if (sx < kTolerance || sy < kTolerance || sz < kTolerance) return false;
  // Only scalings along the block's own axes, turned and moved, have an insert of their own.
  const Point ux = Scaled(placement.x, 1 / sx), uy = Scaled(placement.y, 1 / sy), uz = Scaled(placement.z, 1 / sz);
  if (std::fabs(Dot(ux, uy)) > 1e-6 || std::fabs(Dot(ux, uz)) > 1e-6 || std::fabs(Dot(uy, uz)) > 1e-6) return false;
  // A negative triple product means a mirrored placement, which positive scales and a turn cannot
  // give: with x reversed to (-1,0,0) and the other axes unchanged it is -1.
  if (Dot(Cross(ux, uy), uz) < 0) return false;
  const Point ocsX = ArbitraryXAxis(uz);
  const Point ocsY = Cross(uz, ocsX);
  const Point& at = placement.origin;
  Entity("INSERT", "AcDbBlockReference", layer, 256);
  Group(2, name);
  // The format expects the insertion point in the object system of the normal, so it is projected
  // onto the three axes.
  PointGroup(10, Point{Dot(at, ocsX), Dot(at, ocsY), Dot(at, uz)});
  Group(41, sx);
  Group(42, sy);
  Group(43, sz);
  // The turn of the block's x axis within the object system. The axes (0,2,0), (-2,0,0), (0,0,2)
  // give scales of 2 and a turn of 90 degrees.
  Group(50, std::atan2(Dot(ux, ocsY), Dot(ux, ocsX)) * 180 / M_PI);
  PointGroup(210, uz);
  // The block's box placed: its eight corners, taken from the block's base point, which the
  // insert puts at its insertion point.
  const Box& box = defined->second.box;
  const Point& base = defined->second.base;
  if (!box.empty)
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of the index choose the side per axis: corner 5 takes the largest x, the smallest
      // y and the largest z. The placement's axes used below are not normalised, so they bring the
      // scales with them.
      const Point p{(corner & 1 ? box.max.x : box.min.x) - base.x, (corner & 2 ? box.max.y : box.min.y) - base.y,
                    (corner & 4 ? box.max.z : box.min.z) - base.z};
      Include({at.x + p.x * placement.x.x + p.y * placement.y.x + p.z * placement.z.x,
               at.y + p.x * placement.x.y + p.y * placement.y.y + p.z * placement.z.y,
               at.z + p.x * placement.x.z + p.y * placement.y.z + p.z * placement.z.z});
    }
  return true;
}

void CDxfWriter::SetViewDirection(const Point& direction) {
  // A direction without length is ignored and the former one stays, since Tables divides by the
  // length.
  if (Length(direction) > kTolerance) m_viewDirection = direction;
}

void CDxfWriter::Header() {
  const Point min = m_extent.min, max = m_extent.max;
  Group(0, "SECTION");
  Group(2, "HEADER");
  Group(9, "$ACADVER");
  // The format's version marks for 2000 and R12; readers interpret the rest of the file by them.
  Group(1, Handles() ? "AC1015" : "AC1009");
  Group(9, "$DWGCODEPAGE");
  Group(3, "ANSI_1252");
  Group(9, "$INSBASE");
  PointGroup(10, Point{0, 0, 0});
  Group(9, "$EXTMIN");
  PointGroup(10, min);
  Group(9, "$EXTMAX");
  PointGroup(10, max);
  if (Handles()) {
    Group(9, "$HANDSEED");
    Group(5, NewHandle());  // past every handle given
  }
  Group(0, "ENDSEC");
}

// Opens a table and returns its handle, which the entries name as their owner. The count is
// written before the entries, so it must be known by then, and the caller closes the table with
// ENDTAB.
std::string CDxfWriter::BeginTable(const char* name, int count, const char* subclass) {
  Group(0, "TABLE");
  Group(2, name);
  const std::string handle = Handle();
  Owner("0");
  Subclass("AcDbSymbolTable");
  Group(70, count);
  Subclass(subclass);
  return handle;
}

// Must run after all entities have been added, because layers, line types, block records and the
// extents are gathered while adding.
void CDxfWriter::Tables() {
  const Point min = m_extent.min, max = m_extent.max;
  Group(0, "SECTION");
  Group(2, "TABLES");
  // An entry of a table: its kind, handle, owner and subclasses, then its name and flags.
  const auto entry = [&](const char* kind, const std::string& table, const char* subclass, const std::string& name,
                         int flags, int handleCode = 5) {
    Object(kind, table, handleCode);
    Subclass("AcDbSymbolTableRecord");
    Subclass(subclass);
    Group(2, name);
    Group(70, flags);
  };

  std::string table = BeginTable("VPORT", 1);
  entry("VPORT", table, "AcDbViewportTableRecord", "*ACTIVE", 0);
  Group(10, 0.0);
  Group(20, 0.0);
  Group(11, 1.0);
  Group(21, 1.0);
  Group(12, (min.x + max.x) / 2);
  Group(22, (min.y + max.y) / 2);
  // The direction from the target towards the viewer.
  PointGroup(16, Scaled(m_viewDirection, -1 / Length(m_viewDirection)));
  PointGroup(17, Point{(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2});
  // The view's height is the largest side of the box, but at least 1, so that a drawing of a
  // single point does not get a view of height zero.
  Group(40, std::max({max.x - min.x, max.y - min.y, max.z - min.z, 1.0}));
  Group(41, 1.0);
  Group(42, 50.0);
  Group(0, "ENDTAB");

  // The 2000 layout names the by-block and by-layer line types as entries too.
  const std::vector<const char*> byReference = Handles() ? std::vector<const char*>{"ByBlock", "ByLayer"}
                                                         : std::vector<const char*>{};
  // Must equal the number of lineType calls below. With DASHED and DOT in use that is 2 + 1 + 2 =
  // 5 for 2000 and 3 for R12.
  table = BeginTable("LTYPE", int(byReference.size() + 1 + m_lineTypes.size()));
  const auto lineType = [&](const char* name, const char* description, const std::vector<double>& dashes) {
    entry("LTYPE", table, "AcDbLinetypeTableRecord", name, 0);
    Group(3, description);
    Group(72, 65);
    Group(73, int(dashes.size()));
    double length = 0;
    // The pattern's full length counts gaps as well: DASHDOT gives 0.5 + 0.25 + 0 + 0.25 = 1.
    for (const double dash : dashes) length += std::fabs(dash);
    Group(40, length);
    for (const double dash : dashes) {
      Group(49, dash);
      if (Handles()) Group(74, 0);
    }
  };
  for (const char* name : byReference) lineType(name, "", {});
  lineType(kContinuous, "Solid line", {});
  for (const Pattern& pattern : Patterns())
    if (m_lineTypes.count(pattern.name)) lineType(pattern.name, pattern.description, pattern.dashes);
  Group(0, "ENDTAB");

  table = BeginTable("LAYER", int(m_layers.size()));
  for (const Layer& layer : m_layers) {
    entry("LAYER", table, "AcDbLayerTableRecord", layer.name, layer.frozen ? 1 : 0);
    Group(62, LayerColour(layer));
    Group(6, layer.lineType);
  }
  Group(0, "ENDTAB");

  table = BeginTable("STYLE", 1);
  entry("STYLE", table, "AcDbTextStyleTableRecord", "STANDARD", 0);
  Group(40, 0.0);
  Group(41, 1.0);
  Group(50, 0.0);
  Group(71, 0);
  Group(42, 2.5);
  Group(3, "txt");
  Group(4, "");
  Group(0, "ENDTAB");

  // These tables belong to the 2000 layout; views and coordinate systems are written even though
  // they are empty.
  if (Handles()) {
    for (const char* empty : {"VIEW", "UCS"}) {
      BeginTable(empty, 0);
      Group(0, "ENDTAB");
    }
    table = BeginTable("APPID", 1);
    entry("APPID", table, "AcDbRegAppTableRecord", "ACAD", 0);
    Group(0, "ENDTAB");
    table = BeginTable("DIMSTYLE", 1, "AcDbDimStyleTable");
    entry("DIMSTYLE", table, "AcDbDimStyleTableRecord", "STANDARD", 0, 105);
    Group(0, "ENDTAB");
    BlockRecords();
  }
  Group(0, "ENDSEC");
}

void CDxfWriter::BlockRecords() {
  Group(0, "TABLE");
  Group(2, "BLOCK_RECORD");
  // Written by hand and not through BeginTable, which would draw a new handle; this one was fixed
  // in the constructor.
  Group(5, m_blockRecordTable);
  Owner("0");
  Subclass("AcDbSymbolTable");
  Group(70, int(2 + m_blockOrder.size()));
  const auto record = [&](const std::string& handle, const std::string& name, const std::string& layout) {
    Group(0, "BLOCK_RECORD");
    Group(5, handle);
    Owner(m_blockRecordTable);
    Subclass("AcDbSymbolTableRecord");
    Subclass("AcDbBlockTableRecord");
    Group(2, name);
    // Model and paper space point to their layouts, and each layout points back to its record in
    // Objects. Ordinary blocks have no layout and omit the group.
    if (!layout.empty()) Group(340, layout);
  };
  record(m_modelRecord, kModelSpace, m_modelLayout);
  record(m_paperRecord, kPaperSpace, m_paperLayout);
  for (const std::string& name : m_blockOrder) record(m_blockExtents[name].record, name, {});
  Group(0, "ENDTAB");
}

void CDxfWriter::Objects() {
  Group(0, "SECTION");
  Group(2, "OBJECTS");
  // Both handles are drawn before any dictionary is written, because the root names the group
  // dictionary ahead of its definition.
  const std::string root = NewHandle(), groups = NewHandle();
  // A dictionary of (name, handle) entries, owned by the root (the root by none).
  const auto dictionary = [&](const std::string& handle, const std::string& owner,
                              const std::vector<std::pair<const char*, std::string>>& entries) {
    Group(0, "DICTIONARY");
    Group(5, handle);
    Owner(owner);
    Subclass("AcDbDictionary");
    Group(281, 1);
    for (const auto& [name, entry] : entries) {
      Group(3, name);
      Group(350, entry);
    }
  };
  // The root dictionary has to come first in the section: readers find the others through it.
  dictionary(root, "0", {{"ACAD_GROUP", groups}, {"ACAD_LAYOUT", m_layouts}});
  dictionary(groups, root, {});
  dictionary(m_layouts, root, {{"Layout1", m_paperLayout}, {"Model", m_modelLayout}});
  const auto layout = [&](const std::string& handle, const char* name, int order, const std::string& record) {
    Group(0, "LAYOUT");
    Group(5, handle);
    Owner(m_layouts);
    Subclass("AcDbPlotSettings");
    Group(1, "");
    Group(2, "none_device");
    Group(4, "");
    Group(6, "");
    Group(70, 0);
    Subclass("AcDbLayout");
    Group(1, name);
    Group(70, 1);
    Group(71, order);
    Group(330, record);
  };
  layout(m_modelLayout, "Model", 0, m_modelRecord);
  layout(m_paperLayout, "Layout1", 1, m_paperRecord);
  Group(0, "ENDSEC");
}

bool CDxfWriter::Save(const std::string& path) {
  // Has to precede the copy of m_blocks below, so that the last block has its end entry.
  EndBlock();
  // The sections after the header first: the header's handle seed comes after all their handles.
  std::string sections, file;
  m_out = &sections;
  Tables();
  Group(0, "SECTION");
  Group(2, "BLOCKS");
  // The 2000 layout defines both spaces as blocks too. They stay empty here, as the model's
  // entities go into the ENTITIES section.
  if (Handles()) {
    BlockBegin(kModelSpace, m_modelRecord, {});
    BlockEnd(m_modelRecord);
    BlockBegin(kPaperSpace, m_paperRecord, {});
    BlockEnd(m_paperRecord);
  }
  sections += m_blocks;
  Group(0, "ENDSEC");
  Group(0, "SECTION");
  Group(2, "ENTITIES");
  sections += m_entities;
  Group(0, "ENDSEC");
  if (Handles()) Objects();
  Group(0, "EOF");
  // Header draws the handle seed from the same counter, so it runs after Objects, the last to take
  // handles, though its text goes in front.
  m_out = &file;
  Header();
  file += sections;
  // The pointer referred to strings local to this method and must not outlive them.
  m_out = nullptr;
  kv::AtomicFileWriter writer{CString(path.c_str())};
  // Commit is reached after a complete write; if either step fails, the reason is kept in
  // m_failure and the result is false.
  if (writer.Write(file.data(), file.size()) && writer.Commit()) return true;
  m_failure =
      CFileException(CFileException::OsErrorToCause(writer.Error()), writer.Error(), CString(path.c_str()))
          .GetErrorMessage()
          .GetString();
  return false;
}

}  // namespace kv::drawing
